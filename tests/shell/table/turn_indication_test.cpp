/*
 * Drives the two turn signals of a card table, the highlight on a seat and the pointer for the
 * client, and checks what is seen, heard and felt. Both give a sound and a vibration when they go
 * from off to on, and stay quiet when switched on again while lit; bot seats are silent
 * throughout. The tests move time forward by exact tween lengths, so the order and size of the
 * Advance calls matter: a step of 0.35 s finishes a fade. Sounds and vibrations add up within a
 * test.
 */
#include "shell/table/turn_indication.h"

#include <gtest/gtest.h>

#include "engine/tweens.h"
#include "shell/overlay/player_profile.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::CardGameClientTurnIndicationManager;
using Commons::CardGameTurnIndicationManager;
using Commons::PlayerProfile;
using Commons::ProfileType;

namespace {

class TurnIndicationTest : public table_testing::TableTest {
protected:
    // Plain pointers to what MakeSeat built; the scene owns the objects.
    struct Seat {
        PlayerProfile* profile;
        CanvasGroup* avatarCg;
        CanvasGroup* highlightCg;
        RectTransform* glow;
        CardGameTurnIndicationManager* turn;
    };

    Seat MakeSeat(ProfileType type) {
        SceneObject* widget = Make("Seat", nullptr);
        Seat s{};
        s.profile = widget->AddComponent<PlayerProfile>();
        s.profile->mIsSettingOwnProfile = false;
        s.profile->mProfileType = type;
        s.avatarCg = Make("Avatar", widget)->AddComponent<CanvasGroup>();
        s.profile->mAvatarHolderCg = s.avatarCg;
        // The highlight starts inactive, so the first switch to on counts as lighting from off.
        SceneObject* highlight = Make("Highlight", widget, false);
        s.highlightCg = highlight->AddComponent<CanvasGroup>();
        s.glow = &Make("Glow", highlight)->transform();
        // Wired after it woke, as a scene that fills fields late would: the first toggle sets up.
        s.turn = widget->AddComponent<CardGameTurnIndicationManager>();
        s.turn->mPlayerProfile = s.profile;
        s.turn->mTurnIndicationHolderCg = s.highlightCg;
        s.turn->mGlowTrans = s.glow;
        // These two fields tie the turn manager to the profile for the test that toggles through
        // the profile. The other seat tests call the turn manager directly.
        s.profile->mCardGameTurnIndicationManager = s.turn;
        s.profile->mIsCardGame = true;
        return s;
    }
};

TEST_F(TurnIndicationTest, HumanSeatVibratesAndSoundsOnlyWhenItLightsFromOff) {
    Seat human = MakeSeat(ProfileType::Client);
    // The arguments are on, isInitial and game over. With isInitial false the change is tweened,
    // so the looks are read after 0.35 s, while the vibration and sound are there at once.
    human.turn->ToggleTurnIndication(true, false, false);
    EXPECT_EQ(vibrations, (std::vector<std::int64_t>{500}));
    EXPECT_EQ(table_testing::PlaysOf("turn"), 1);
    Advance(0.35);
    EXPECT_TRUE(human.highlightCg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(human.highlightCg->alpha, 1);
    EXPECT_FLOAT_EQ(human.highlightCg->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(human.avatarCg->alpha, 1);
    EXPECT_FLOAT_EQ(human.avatarCg->transform().localScale.x, 1.1f);
    // 0.35 + 0.65 = 1 s since lighting, half of the 2 s turn, hence 180 degrees.
    Advance(0.65);
    EXPECT_NEAR(human.glow->localEulerAngles.z, 180, 1) << "a full turn every 2 s";

    human.turn->ToggleTurnIndication(true, false, false);
    EXPECT_EQ(vibrations.size(), 1u) << "already lit: no second vibration";
    EXPECT_EQ(table_testing::PlaysOf("turn"), 1);
    EXPECT_FLOAT_EQ(human.glow->localEulerAngles.z, 0) << "the glow restarts";

    // Going off dims and shrinks the avatar to 0.7 and 0.9. The highlight object is switched off
    // once its fade has ended.
    human.turn->ToggleTurnIndication(false, false, false);
    Advance(0.35);
    EXPECT_FALSE(human.highlightCg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(human.avatarCg->alpha, 0.7f);
    EXPECT_FLOAT_EQ(human.avatarCg->transform().localScale.x, 0.9f);
    EXPECT_FALSE(tw::IsTweening(human.glow)) << "the glow stops with the highlight";

    human.turn->ToggleTurnIndication(true, true, false);
    EXPECT_EQ(vibrations.size(), 2u) << "lit again from off";
    EXPECT_EQ(table_testing::PlaysOf("turn"), 2);
    // A frame of zero length is enough to apply an initial switch; no tween time has to pass. The
    // vibration and sound come with an initial switch as well.
    rt->Frame(0);
    EXPECT_FLOAT_EQ(human.highlightCg->alpha, 1) << "isInitial switches at once";
}

TEST_F(TurnIndicationTest, BotSeatsLightSilently) {
    Seat bot = MakeSeat(ProfileType::Bot);
    bot.turn->ToggleTurnIndication(true, false, false);
    Advance(0.35);
    // The highlight is checked first, so the silence below belongs to a seat that really lit up.
    EXPECT_TRUE(bot.highlightCg->gameObject().activeSelf());
    EXPECT_TRUE(vibrations.empty());
    EXPECT_EQ(table_testing::PlaysOf("turn"), 0);
}

TEST_F(TurnIndicationTest, GameOverSwitchesOnlyTheHighlight) {
    Seat seat = MakeSeat(ProfileType::Bot);
    seat.turn->ToggleTurnIndication(true, false, false);
    Advance(0.35);
    // With the game over argument set the highlight goes off, but the avatar keeps its lit look of
    // 1 and 1.1 where a normal switch would leave 0.7 and 0.9.
    seat.turn->ToggleTurnIndication(false, false, true);
    Advance(0.35);
    EXPECT_FALSE(seat.highlightCg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(seat.avatarCg->alpha, 1);
    EXPECT_FLOAT_EQ(seat.avatarCg->transform().localScale.x, 1.1f);
}

TEST_F(TurnIndicationTest, OnGameOverStopsToggleIndication) {
    Seat human = MakeSeat(ProfileType::Client);
    // The wait lets any tween begun by OnGameOver run out, so what is read later comes from the
    // toggle. That toggle goes through the profile, which is where the game over call was made.
    human.profile->OnGameOver();
    Advance(0.35);
    human.profile->ToggleIndication(true, false, false);
    Advance(0.35);
    EXPECT_FALSE(human.highlightCg->gameObject().activeSelf());
    EXPECT_TRUE(vibrations.empty());
    EXPECT_EQ(table_testing::PlaysOf("turn"), 0);
}

class ClientPointerTest : public table_testing::TableTest {
protected:
    ClientPointerTest() {
        // The holder stays off until its fields and the pointer's position are set, so the manager
        // wakes fully wired. The pointer itself starts hidden, which makes the first switch count
        // as from off.
        SceneObject* holder = Make("PointerManager", nullptr, false);
        SceneObject* pointer = Make("Pointer", holder, false);
        pointer->transform().anchoredPosition = kHome;
        cg = pointer->AddComponent<CanvasGroup>();
        manager = holder->AddComponent<CardGameClientTurnIndicationManager>();
        manager->mTurnIndicatorCg = cg;
        manager->mTurnIndicatorTrans = &pointer->transform();
        holder->SetActive(true);
        pointerTrans = &pointer->transform();
    }
    // The resting place. The bob rises 60 above it, from y 300 to 360.
    static constexpr Vec2 kHome{0, 300};
    CanvasGroup* cg;
    RectTransform* pointerTrans;
    CardGameClientTurnIndicationManager* manager;
};

TEST_F(ClientPointerTest, ShowsWithOneSoundThenBobsUntilSwitchedOff) {
    EXPECT_EQ(CardGameClientTurnIndicationManager::Instance.get(), manager);
    manager->ToggleIndication(true, false);
    EXPECT_TRUE(pointerTrans->gameObject().activeSelf());
    EXPECT_EQ(table_testing::PlaysOf("turn"), 1);
    EXPECT_EQ(vibrations.size(), 1u);
    // Half of the 0.35 s pop, where the scale peaks at 1 + 0.2. The other half brings it back to
    // 1.
    Advance(0.175);
    EXPECT_FLOAT_EQ(pointerTrans->localScale.x, 1.2f) << "pops to its scale + 0.2 at d/2";
    Advance(0.175);
    EXPECT_FLOAT_EQ(pointerTrans->localScale.x, 1);
    EXPECT_FLOAT_EQ(cg->alpha, 1);
    // The bob starts after the pop and takes 0.4 s each way, so it is at the top 0.75 s after the
    // switch and home again at 1.15 s.
    Advance(0.4);
    EXPECT_FLOAT_EQ(pointerTrans->anchoredPosition.y, 360) << "bobbed up by the offset";
    Advance(0.4);
    EXPECT_FLOAT_EQ(pointerTrans->anchoredPosition.y, 300);

    // This lands halfway through the next climb, so the second switch catches the pointer away
    // from home.
    Advance(0.2);
    manager->ToggleIndication(true, false);
    EXPECT_EQ(table_testing::PlaysOf("turn"), 1) << "already visible: no sound";
    EXPECT_EQ(vibrations.size(), 1u);
    // The second switch stops the bob where it is. The new one begins after 0.35 s and still aims
    // for home + 60 = 360, not for 60 above this point, so repeated switches do not make the
    // pointer drift upward.
    const float stoppedAt = pointerTrans->anchoredPosition.y;
    Advance(0.35);
    EXPECT_FLOAT_EQ(pointerTrans->anchoredPosition.y, stoppedAt) << "waits d before bobbing";
    Advance(0.4);
    EXPECT_FLOAT_EQ(pointerTrans->anchoredPosition.y, 360) << "the bob restarts from there";

    manager->ToggleIndication(false, false);
    Advance(0.35);
    EXPECT_FALSE(pointerTrans->gameObject().activeSelf());
    // Read once the fade has ended. A bob still running would have 1 s to move it, longer than a
    // full 0.8 s cycle.
    const float restY = pointerTrans->anchoredPosition.y;
    Advance(1);
    EXPECT_FLOAT_EQ(pointerTrans->anchoredPosition.y, restY) << "the bob is gone";
}

}  // namespace
