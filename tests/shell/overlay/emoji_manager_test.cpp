/*
 * Drives the emoji manager against a small table built by hand, and checks who may show an emoji,
 * when it pops in and when it goes. A zero-length frame in each fixture lets the table register
 * its anchors, so hidden clones exist before a test body starts. The tests look clones up by seat
 * and emoji, and use the log to tell a refused request from one that was carried out. The first
 * fixture wires the manager itself, while the second takes the built one with its panel and clicks
 * through it. Time moves only when a test advances it, so delays are checked without waiting.
 */
#include "shell/overlay/emoji_manager.h"

#include <gtest/gtest.h>

#include "engine/input_driver.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sdl/fonts.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "shell/table/table_widgets.h"
#include "shell/ui/basic_panel.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::Utilities::Emoji;
using Commons::Utilities::EmojiManager;
using Commons::Utilities::GameEmojisData;

namespace {

class EmojiTest : public table_testing::TableTest {
protected:
    EmojiTest() {
        SceneObject* overlay = Make("Overlay", nullptr);
        manager = overlay->AddComponent<EmojiManager>();
        for (int e = 0; e < 4; ++e) {
            SceneObject* templ = Make("EmojiTemplate", overlay, false);
            templ->AddComponent<Image>();
            manager->mEmojiITransforms.emplace_back(&templ->transform());
        }
        manager->mLaughEmojiAudioClip.mClip = table_testing::TestSound("laugh");
        table = Make("Table", nullptr);
        data = table->AddComponent<GameEmojisData>();
        // The anchors must be in the list before the frame below, because registration parents
        // each clone to the anchor of its seat. A seat without an anchor would have no clone for
        // the tests to look up.
        for (int seat = 0; seat < 4; ++seat) {
            data->mPlayerIEmojiHolderTrans.emplace_back(&Make("Anchor", table)->transform());
        }
        data->mEmojiPosition = {0, 120};
        rt->Frame(0);  // the table's start registers its anchors
    }

    // Gives null once the table's registration has been cleared, which the table-end tests rely
    // on.
    RectTransform* Clone(int seat, Emoji e) { return manager->GetEmojiTransform(seat, e); }
    // Dereferences the clone, so it may be asked only for a seat that is registered at that
    // moment.
    bool Shown(int seat, Emoji e) { return Clone(seat, e)->gameObject().activeSelf(); }

    EmojiManager* manager;
    SceneObject* table;
    GameEmojisData* data;
};

// Four seats with four emojis give sixteen clones, each hidden and already at its resting scale of
// 0.2. The name joins the emoji and the seat, so "SURPRISED 3" is that emoji at the last seat.
TEST_F(EmojiTest, TheTableStartRegistersOneHiddenCloneOfEachEmojiPerSeat) {
    for (int seat = 0; seat < 4; ++seat) {
        for (int e = 0; e < 4; ++e) {
            RectTransform* c = Clone(seat, static_cast<Emoji>(e));
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(c->gameObject().activeSelf());
            EXPECT_EQ(c->parent(), data->mPlayerIEmojiHolderTrans[static_cast<size_t>(seat)].get());
            EXPECT_FLOAT_EQ(c->localScale.x, 0.2f);
        }
    }
    EXPECT_EQ(Clone(0, Emoji::LAUGH)->gameObject().name, "LAUGH 0");
    EXPECT_EQ(Clone(3, Emoji::SURPRISED)->gameObject().name, "SURPRISED 3");
}

// Peeks at the first draw of a seed, then seeds again so that the manager draws the same number.
// The emoji shows when the draw is not above the limit: with a draw of 37, limits of 36, 37, 100
// and -1 give hidden, shown, shown and hidden.
TEST_F(EmojiTest, ChanceFollowsTheSeededDraw) {
    for (std::uint64_t seed : {3u, 11u, 42u, 99u}) {
        Random::Seed(seed);
        const int draw = Random::Range(0, 101);
        struct Case {
            int limit;
            bool shows;
        };
        for (const Case c :
             {Case{draw - 1, false}, Case{draw, true}, Case{100, true}, Case{-1, false}}) {
            // Hidden again for each case, otherwise a clone left up by the case before would pass
            // as shown by this one.
            Clone(1, Emoji::CRY)->gameObject().SetActive(false);
            // Must come right before the call, because another draw in between would give the
            // manager a different number from the one peeked at.
            Random::Seed(seed);
            manager->ShowEmoji(Emoji::CRY, 1, c.limit, false);
            EXPECT_EQ(Shown(1, Emoji::CRY), c.shows && c.limit >= 0)
                << "seed " << seed << " draw " << draw << " limit " << c.limit;
        }
    }
}

// Seat 0 is the human. With the last argument false, or through the winner's reaction, nothing
// shows there even at a limit of 100, while the human's own click carries only the emoji index and
// lands on seat 0.
TEST_F(EmojiTest, NeverAutomaticOverTheHumanButAlwaysForTheHumansOwnPick) {
    manager->ShowEmoji(Emoji::LAUGH, 0, 100, false);
    manager->ShowEmojiForWinningPlayer(0, 100);
    EXPECT_FALSE(Log::Contains("__ShowEmoji: Emoji"));
    for (int e = 0; e < 4; ++e) EXPECT_FALSE(Shown(0, static_cast<Emoji>(e)));

    for (int e = 0; e < 4; ++e) {
        manager->OnClientEmojiClick(e);
        EXPECT_TRUE(Shown(0, static_cast<Emoji>(e)));
    }
    // Seat -1 is refused even with the own-pick flag set, so the count stays at the four lines
    // written by the clicks above.
    manager->ShowEmoji(Emoji::LAUGH, -1, 100, true);
    EXPECT_EQ(Log::Count("__ShowEmoji: Emoji"), 4);
}

// At half speed a tween of 0.35 s of game time takes 0.7 s of real time, while the 2 s wait before
// hiding ignores the scale. The steps add up to 0.7 + 1.3 = 2.0 s with the emoji still up, and
// then 0.72 s covers the shrink.
TEST_F(EmojiTest, PopsInAndHidesTwoSecondsLaterOnRealTime) {
    Time::SetTimeScale(0.5f);
    manager->ShowEmoji(Emoji::LAUGH, 2, 100, false);
    RectTransform* c = Clone(2, Emoji::LAUGH);
    EXPECT_TRUE(c->gameObject().activeSelf());
    // No frame has run since the call, so the clone is active but still at the start of its
    // growth.
    EXPECT_FLOAT_EQ(c->localScale.x, 0);
    EXPECT_EQ(c->anchoredPosition, (Vec2{0, 120}));
    // The last sibling is drawn over the others under the same anchor.
    EXPECT_EQ(c->gameObject().GetSiblingIndex(), c->parent()->gameObject().childCount() - 1);
    EXPECT_EQ(table_testing::PlaysOf("laugh"), 1);
    Advance(0.7);  // 0.35 s of game time
    EXPECT_FLOAT_EQ(c->localScale.x, 0.2f);
    Advance(1.3);
    EXPECT_FLOAT_EQ(c->localScale.x, 0.2f) << "still up just before 2 s of real time";
    Advance(0.72);  // scaled frames round down a little
    EXPECT_FALSE(c->gameObject().activeSelf()) << "shrunk over 0.35 s of game time and hidden";
}

// With two players and seat 1 winning, the only loser is the human, so no reaction is possible.
// With four players and seat 2 excluded, seats 1 and 3 remain; twenty draws give a wrong seat or
// emoji a fair chance to turn up.
TEST_F(EmojiTest, LosingAndWinningReactionsPickBotSeats) {
    manager->ShowEmojiForLosingPlayer(2, 1, 100);
    EXPECT_FALSE(Log::Contains("__ShowEmoji: Emoji")) << "no other bot than the winner";
    for (int i = 0; i < 20; ++i) {
        const int seat = manager->GetRandomPlayerIndex(4, 2);
        EXPECT_TRUE(seat == 1 || seat == 3) << seat;
        const Emoji e = manager->GetRandomNegativeEmoji();
        EXPECT_TRUE(e == Emoji::CRY || e == Emoji::ANGRY);
    }
    manager->ShowEmojiForWinningPlayer(3, 100);
    EXPECT_TRUE(Shown(3, Emoji::LAUGH) || Shown(3, Emoji::SURPRISED));
}

// The table is destroyed while a hide is still pending for one of its clones. Advancing past the
// due time checks that the hide does not run on an object that is gone.
TEST_F(EmojiTest, TheTablesEndClearsItsRegistrationAndPendingHides) {
    manager->ShowEmoji(Emoji::ANGRY, 1, 100, false);
    SceneObject::Destroy(table);
    Advance(0.1);
    EXPECT_EQ(Clone(1, Emoji::ANGRY), nullptr);
    Advance(3);  // the clone's hide was due here; it went with the clone
    // The first show left its own line in the log, which would defeat the check for absence below.
    Log::ClearLines();
    manager->ShowEmoji(Emoji::ANGRY, 1, 100, false);
    EXPECT_FALSE(Log::Contains("__ShowEmoji")) << "between tables no emoji shows";
}

// During a table change the new table can register before the old one is destroyed. The end of the
// old table must then leave the newer registration alone, and only the end of the current one may
// clear it.
TEST_F(EmojiTest, AnOldTableGoingAfterTheNextRegisteredKeepsTheNewTablesEmojis) {
    SceneObject* next = Make("NextTable", nullptr);
    auto* nextData = next->AddComponent<GameEmojisData>();
    // Only one anchor is given, so this test looks at seat 0 alone.
    nextData->mPlayerIEmojiHolderTrans.emplace_back(&Make("Anchor", next)->transform());
    rt->Frame(0);
    ASSERT_EQ(Clone(0, Emoji::LAUGH)->parent(), nextData->mPlayerIEmojiHolderTrans[0].get());

    SceneObject::Destroy(table);
    Advance(0.1);
    ASSERT_NE(Clone(0, Emoji::LAUGH), nullptr);
    EXPECT_EQ(Clone(0, Emoji::LAUGH)->parent(), nextData->mPlayerIEmojiHolderTrans[0].get());

    SceneObject::Destroy(next);
    Advance(0.1);
    EXPECT_EQ(Clone(0, Emoji::LAUGH), nullptr) << "the new table clears its own";
}

// The manager as scenes get it, with its emoji panel: a pick closes the panel and shows over
// the human; the table's end closes an open panel.
class EmojiPanelTest : public table_testing::TableTest {
protected:
    EmojiPanelTest() {
        sdl::InstallFonts();
        manager = Commons::BuildEmojiManager(canvas);
        SceneObject* table = Make("Table", nullptr);
        data = table->AddComponent<GameEmojisData>();
        for (int seat = 0; seat < 4; ++seat) {
            data->mPlayerIEmojiHolderTrans.emplace_back(&Make("Anchor", table)->transform());
        }
        rt->Frame(0);
    }
    EmojiManager* manager;
    GameEmojisData* data;
    InputDriver input;
};

TEST_F(EmojiPanelTest, APickFromThePanelShowsOverTheHumanAndClosesIt) {
    data->OnEmojiButtonClick();
    // Lets the panel finish opening, so that the click meets a button that is in place.
    Advance(0.4);
    ASSERT_TRUE(manager->mEmojiPanel->IsPanelOpen());
    // The number in the button's name is the emoji index, and 3 is SURPRISED.
    SceneObject* surprised = manager->mEmojiPanel->gameObject().Find("Popup/EmojiButton 3");
    ASSERT_NE(surprised, nullptr);
    input.Click(*surprised);
    EXPECT_TRUE(manager->GetEmojiTransform(0, Emoji::SURPRISED)->gameObject().activeSelf());
    Advance(0.4);
    EXPECT_FALSE(manager->mEmojiPanel->IsPanelOpen());

    // Opens the panel again, because the pick has closed it. Without this the last check would
    // hold even if the table's end did nothing.
    manager->TogglePanel();
    Advance(0.4);
    SceneObject::Destroy(&data->gameObject());
    Advance(0.4);
    EXPECT_FALSE(manager->mEmojiPanel->IsPanelOpen()) << "the table's end closes the panel";
}

}  // namespace
