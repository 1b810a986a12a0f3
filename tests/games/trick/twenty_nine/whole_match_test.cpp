// Seeded whole matches through the table scene with the human seat on autoplay.
#include <functional>
#include <map>

#include "engine/random.h"
#include "engine/sequence.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/game_registration.h"
#include "tests/games/trick/twenty_nine/table_scene_fixture.h"

namespace twenty_nine_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, EndsWithItsResultAndKeepsTheRecordSound) {
    ASSERT_TRUE(PlayMatch(static_cast<std::uint64_t>(GetParam())));
    ExpectRequestsAnswered();
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("game=TwentyNine match=1 winner=team"), std::string::npos);
    const GameData& d = Game()->gameData;
    EXPECT_TRUE(std::abs(d.clientTeamData.gameScoreCount) == 6 ||
                std::abs(d.opponentTeamData.gameScoreCount) == 6);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // A finished match leaves no saved match.
    EXPECT_EQ(engine::Prefs::GetString(kSaveDataKey), "");
    // The rare redeals the seeds below are kept for.
    const std::map<int, std::string> rareRedeal = {{4, "Everyone passed"},
                                                   {445, "Opponents do not have any Trump card"}};
    if (const auto it = rareRedeal.find(GetParam()); it != rareRedeal.end()) {
        EXPECT_TRUE(engine::Log::Contains("__DismissGame: Reason = " + it->second)) << it->second;
    }
}

// Seeds chosen for the paths their matches take between them (the rare redeals, a joker trump,
// the skip, the single hand passed, the seventh card played, scores below zero on both sides),
// most of them in a few rounds; 4 swings for long. 4 and 445 are the only ones that redeal when
// everyone passes or when the opponents are found without trump at its reveal.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch,
                         testing::Values(3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 18, 19, 52, 104, 125,
                                         151, 163, 207, 232, 445));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        engine::Prefs::DeleteKey(kSaveDataKey);
        engine::Prefs::DeleteKey("awhdiuwadhwai7ydwidyaiudwaiudawi8dyawi8d");
        ResetAutoplayMatchCount();
        return PlayMatch(7);
    });
}

TEST_F(FlowTest, MatchesFollowOneAnother) {
    // Both matches posed near their end: the second one's table finds the record when it opens.
    engine::Prefs::SetString(kSaveDataKey, NearTheEnd(2));
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    Commons::SetBeforeTableHook([](const std::string&) {
        engine::Random::Seed(3);
        if (AutoplayMatchCount() == 1) engine::Prefs::SetString(kSaveDataKey, NearTheEnd(1));
    });
    ASSERT_TRUE(PlayUntil([] { return AutoplayMatchCount() >= 2; }, 800000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].find("match=2"), std::string::npos);
}

// Redeals whole matches seldom deal, posed at the first trick of a saved round: the table's
// redeal panel gives the reason, the round scores nothing and the next one is dealt.
TEST_F(FlowTest, TheRareRedealsShowTheirReasonAndDealAgain) {
    using T = TNCardType;
    // The human bid 16 on a seventh-card trump of hearts, the eight; his partner holds the other
    // hearts and neither opponent holds one.
    auto noTrumpForTheOpponents = [] {
        GameData d;
        d.playerToCards[0] = {{8, T::HEART}, {11, T::HEART}, {11, T::SPADE},   {9, T::SPADE},
                              {14, T::CLUB}, {7, T::CLUB},   {13, T::DIAMOND}, {12, T::DIAMOND}};
        d.playerToCards[1] = {{13, T::SPADE}, {12, T::SPADE}, {8, T::SPADE}, {7, T::SPADE},
                              {11, T::CLUB},  {9, T::CLUB},   {10, T::CLUB}, {13, T::CLUB}};
        d.playerToCards[2] = {{9, T::HEART},  {14, T::HEART}, {10, T::HEART}, {13, T::HEART},
                              {12, T::HEART}, {7, T::HEART},  {10, T::SPADE}, {14, T::SPADE}};
        d.playerToCards[3] = {{12, T::CLUB},   {8, T::CLUB},     {11, T::DIAMOND},
                              {9, T::DIAMOND}, {14, T::DIAMOND}, {10, T::DIAMOND},
                              {8, T::DIAMOND}, {7, T::DIAMOND}};
        for (int s = 0; s < 4; ++s)
            d.playerICards[static_cast<std::size_t>(s)] = d.playerToCards[s];
        d.trumpCardType = T::HEART;
        d.isSeventhCardTrump = true;
        d.seventhCard = TwentyNineCard(8, T::HEART);
        d.bidWinnerIndex = 0;
        d.winningBid = 16;
        d.dealerIndex = 3;
        d.currRoundCount = 1;
        d.currGameState = GameState::CardPlay;
        d.currHandCount = 0;
        return d;
    };
    struct Case {
        const char* name;
        std::function<GameData()> pose;
        const char* reason;
    };
    const Case cases[] = {
        {"a hand of one suit",
         [] {
             GameData d = CardPlayRecord(0, false);
             d.clientTeamData.roundScoreCount = d.opponentTeamData.roundScoreCount = 0;
             d.marriagePlayerIndex = -1;
             d.lastHandWinningCardIndex = -1;
             return d;
         },
         "You  got only One Card Type !"},
        {"a seventh-card trump the opponents lack", noTrumpForTheOpponents,
         "Opponent team got no trump card!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const GameData posed = c.pose();
        engine::Prefs::SetString(kSaveDataKey, ToJson(posed));
        ASSERT_TRUE(StartMatch(kSceneName, 3));
        ASSERT_TRUE(
            PlayUntil([] { return engine::Log::Contains("__DismissGame: Reason = "); }, 100000));
        EXPECT_TRUE(engine::Log::Contains(std::string("__DismissGame: Reason = ") + c.reason));
        ASSERT_TRUE(Game()->table.dismissText);
        EXPECT_EQ(Game()->table.dismissText->text, c.reason);
        ASSERT_TRUE(
            PlayUntil([] { return Game()->gameData.currGameState == GameState::Bidding; }, 100000));
        const GameData& d = Game()->gameData;
        EXPECT_EQ(d.clientTeamData.gameScoreCount, posed.clientTeamData.gameScoreCount);
        EXPECT_EQ(d.opponentTeamData.gameScoreCount, posed.opponentTeamData.gameScoreCount);
        EXPECT_NE(d.dealerIndex, posed.dealerIndex) << "the deal moves on";
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

}  // namespace
}  // namespace twenty_nine_testing

namespace twenty_nine_testing {
namespace {

// The objects of the open scenes and the one kept across them, by the addresses a tween may
// name as its target (the object, its transform, its components).
std::map<const void*, const engine::SceneObject*> TweenTargets(engine::SceneManager& scenes) {
    std::map<const void*, const engine::SceneObject*> out;
    std::function<void(const engine::SceneObject*)> walk = [&](const engine::SceneObject* o) {
        out[o] = o;
        out[&o->transform()] = o;
        for (const auto& c : o->components()) out[c.get()] = o;
        for (int i = 0; i < o->childCount(); ++i) walk(o->GetChild(i));
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        for (const engine::SceneObject* r : scenes.GetSceneAt(i)->GetRootObjects()) walk(r);
    }
    for (const engine::SceneObject* r : scenes.keptScene().GetRootObjects()) walk(r);
    return out;
}

// Whether a person sees the object: active, not shrunk to nothing, not faded out.
bool Shows(const engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const engine::SceneObject* up = &o; up; up = up->parent()) {
        const engine::Vec3 s = up->transform().localScale;
        if (s.x == 0 || s.y == 0) return false;
        if (const auto* g = up->GetComponent<engine::CanvasGroup>(); g && g->alpha <= 0)
            return false;
    }
    return true;
}

// Matches leave nothing behind, and a table waiting for the player rests: at the human's first
// turn of the second and of the eleventh match, once the table has waited three seconds, as many
// scene objects live and as many tweens and routines run, and every tween that never ends moves
// something in sight. Most matches are posed at their last trick, every third at the deal of its
// last round, so ten stay cheap. (The sound sources are a pool that grows to the most sounds heard
// at once, and are not counted.)
TEST_F(FlowTest, MatchesLeaveNoObjectsOrTweensBehindAndTheWaitingTableRests) {
    auto pose = [](int ended) {
        if (ended % 3 == 2) return NearTheEnd(ended % 4, 5);
        return ToJson(MatchEndRecord());
    };
    engine::Prefs::SetString(kSaveDataKey, pose(0));
    Commons::SetBeforeTableHook([pose](const std::string&) {
        engine::Random::Seed(6);
        engine::Prefs::SetString(kSaveDataKey, pose(AutoplayMatchCount()));
    });
    int sampleAfter = -1;
    bool waiting = false;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        if (AutoplayMatchCount() == sampleAfter && human->pending() == Player::Request::Card) {
            waiting = true;
            return;
        }
        human->PlayForHuman();
    });
    Commons::AutoplaySeat::SetOn(true);
    ASSERT_TRUE(OpenScene(kSceneName));
    struct Counts {
        int objects = 0;
        int tweens = 0;
        int routines = 0;
        int endless = 0;
    };
    auto countsAfter = [&](int matches) {
        Counts c;
        sampleAfter = matches;
        waiting = false;
        EXPECT_TRUE(PlayUntil([&] { return waiting; }, 400000)) << "after " << matches;
        Advance(3.0);
        c.objects = engine::SceneObject::LiveCount();
        if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
            c.objects -=
                static_cast<int>(audio->soundSources().size() + audio->musicSources().size());
        c.tweens = rt->tweens().Count();
        c.routines = rt->routines().Count();
        const auto targets = TweenTargets(rt->scenes());
        for (const engine::TweenPtr& t : rt->tweens().Live()) {
            if (!t->IsActive() || t->Duration(true) >= 0) continue;
            ++c.endless;
            std::vector<const void*> moved{t->target()};
            if (const auto* seq = dynamic_cast<const engine::Sequence*>(t.get()))
                moved = seq->Targets();
            EXPECT_FALSE(moved.empty()) << "an endless timer";
            for (const void* m : moved) {
                const auto it = targets.find(m);
                EXPECT_TRUE(it != targets.end() && Shows(*it->second))
                    << "an endless tween moves "
                    << (it == targets.end() ? std::string("nothing on the table")
                                            : it->second->name);
            }
        }
        sampleAfter = -1;
        Game()->clientScript->PlayForHuman();
        return c;
    };
    const Counts one = countsAfter(1);
    const Counts ten = countsAfter(10);
    EXPECT_EQ(ten.objects, one.objects);
    EXPECT_EQ(ten.tweens, one.tweens);
    EXPECT_EQ(ten.routines, one.routines);
    EXPECT_EQ(ten.endless, one.endless);
    // At rest only the human's turn light goes round and his pointer bobs.
    EXPECT_LE(one.endless, 2);
    // Counted by the table: the log keeps only its latest lines, not ten matches' worth.
    EXPECT_EQ(AutoplayMatchCount(), 10);
}

}  // namespace
}  // namespace twenty_nine_testing
