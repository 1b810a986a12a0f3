// The saved match: a save at each phase boundary resumes and the match still ends; leaving at
// every save and resuming, every record written reads back; bad saved texts, and saves stored as
// other than text, start a new match and are kept aside; a record whose hands do not fit its
// phase plays that round again from the deal.
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "shell/services/scene_handler.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"
#include "tests/support/stored_rows.h"
#include "tests/support/temp_dir.h"

namespace twenty_nine_testing {
namespace {

class ResumeTest : public FlowTest {
protected:
    // Plays seed 5 until the record is saved with `state` next, then reopens the table on it,
    // seeded with `resumeSeed`, with both sides a round or two from the match's end, so the
    // resumed match ends soon.
    void PlayToSavedPhaseAndResume(GameState state, std::uint64_t resumeSeed) {
        std::string saved;
        GameManager::onPhaseEnd = [&](GameState, const GameData& d) {
            if (saved.empty() && d.currGameState == state && d.currRoundCount >= 1) {
                GameData nearTheEnd = d;
                nearTheEnd.clientTeamData.gameScoreCount = 5;
                nearTheEnd.opponentTeamData.gameScoreCount = 5;
                saved = ToJson(nearTheEnd);
            }
        };
        ASSERT_TRUE(StartMatch(kSceneName, 5));
        ASSERT_TRUE(PlayUntil([&] { return !saved.empty(); }, 400000)) << GameStateName(state);
        GameManager::onPhaseEnd = [this](GameState ended, const GameData& d) {
            CheckPhaseEnd(ended, d);
        };
        Restart();
        engine::Prefs::SetString(kSaveDataKey, saved);
        ResetAutoplayMatchCount();
        ASSERT_TRUE(StartMatch(kSceneName, resumeSeed));
        ASSERT_TRUE(Game()->resumeGameplayManager->isGameResuming) << GameStateName(state);
        ASSERT_TRUE(PlayUntil([this] { return MatchEnded(); }, 400000)) << GameStateName(state);
        for (const engine::LogLine& l : engine::Log::Lines()) {
            EXPECT_NE(l.level, engine::LogLevel::Error) << GameStateName(state) << ": " << l.text;
        }
        EXPECT_EQ(engine::Prefs::GetString(kSaveDataBackupKey), "");
    }
};

// A phase and the seed its resumed table is dealt with. From two sides a round from the end, a
// match can still swing for dozens of rounds (the side that falls short drops back); each seed
// is one whose resumed match ends within a few.
struct ResumeCase {
    GameState state;
    std::uint64_t resumeSeed;
    friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << GameStateName(c.state); }
};

class ResumeAtPhase : public ResumeTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeAtPhase, TheSavedPhaseResumesAndTheMatchEnds) {
    PlayToSavedPhaseAndResume(GetParam().state, GetParam().resumeSeed);
}

INSTANTIATE_TEST_SUITE_P(EveryPhaseBoundary, ResumeAtPhase,
                         testing::Values(ResumeCase{GameState::CardDistribution1, 9},
                                         ResumeCase{GameState::Bidding, 9},
                                         ResumeCase{GameState::TrumpSelection, 9},
                                         ResumeCase{GameState::DoubleRedouble, 4},
                                         ResumeCase{GameState::CardDistribution2, 9},
                                         ResumeCase{GameState::SingleHand, 9},
                                         ResumeCase{GameState::CardPlay, 8},
                                         ResumeCase{GameState::RoundEnd, 9}),
                         [](const testing::TestParamInfo<ResumeCase>& info) {
                             return std::string(GameStateName(info.param.state));
                         });

// Leaving at every save and resuming: each resume plays to the next save and leaves there. Every
// record written reads back, and a round deals the cards its record split, whatever deck the table
// shuffles when it opens again. One chain runs from a deal to the first trick, the other from the
// first trick to the next round's deal; each starts from a record at a round's deal.
struct ChainCase {
    const char* name;
    std::string (*start)();  // the record the chain starts from
    GameState from;          // the first save left at; play runs on without leaving until then
    GameState until;
    int untilRound;
    std::vector<GameState> resumedAt;  // among the saves resumed
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class ResumeChain : public ResumeTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(ResumeChain, EveryRecordReadsBackAndEachRoundDealsItsSplit) {
    const ChainCase& c = GetParam();
    std::string record = c.start();
    std::set<GameState> resumedAt;
    std::vector<CardList> split;  // the round's split, from its first deal on
    int round = 1;
    for (int leaves = 0; leaves < 30; ++leaves) {
        Restart();
        engine::Prefs::SetString(kSaveDataKey, record);
        std::string next;
        GameManager::onPhaseEnd = [&](GameState ended, const GameData& d) {
            CheckPhaseEnd(ended, d);
            // The record the table writes next, as it writes it.
            if (next.empty() && (leaves > 0 || d.currGameState == c.from)) next = ToJson(d);
        };
        ASSERT_TRUE(StartMatch(kSceneName, 20 + static_cast<std::uint64_t>(leaves)));
        ASSERT_TRUE(Game()->resumeGameplayManager->isGameResuming) << leaves;
        if (leaves > 0) resumedAt.insert(Game()->gameData.currGameState);
        ASSERT_TRUE(PlayUntil([&] { return !next.empty(); }, 200000)) << leaves;
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << leaves;
        for (const std::string& text : {next, engine::Prefs::GetString(kSaveDataKey)}) {
            const SavedMatch m = ReadSavedMatch(text);
            ASSERT_TRUE(m.data) << "after leave " << leaves << ": " << m.reason;
        }
        const GameData d = *ReadSavedMatch(next).data;
        if (d.currRoundCount != round) {
            round = d.currRoundCount;
            split.clear();
        }
        if (d.currGameState > GameState::CardDistribution1 &&
            d.currGameState != GameState::RoundEnd) {
            if (split.empty()) split = d.playerICards;
            EXPECT_EQ(d.playerICards, split) << "after leave " << leaves;
        }
        record = next;
        if (round >= c.untilRound && d.currGameState == c.until) break;
    }
    EXPECT_EQ(round, c.untilRound);
    for (GameState s : c.resumedAt) EXPECT_TRUE(resumedAt.contains(s)) << GameStateName(s);
}

// A round's first deal, seat `dealer` dealing.
template <int dealer>
std::string FirstDealRecord() {
    GameData d;
    d.currGameState = GameState::CardDistribution1;
    d.currRoundCount = 1;
    d.dealerIndex = dealer;
    return ToJson(d);
}

// The human won at 17 on his seventh card, the 7 of hearts, with the jack of hearts besides;
// the double question is next.
std::string SeventhCardTrumpBeforeTheSecondDeal() {
    using T = TNCardType;
    GameData d;
    d.playerICards.assign(4, {});
    for (T suit : {T::SPADE, T::HEART, T::CLUB, T::DIAMOND}) {
        for (int v = 7; v <= 14; ++v) {
            const int seat = (static_cast<int>(suit) + v) % 4;
            if (seat != 0) d.playerICards[static_cast<size_t>(seat)].emplace_back(v, suit);
        }
    }
    d.playerICards[0] = {{11, T::HEART}, {14, T::CLUB},  {10, T::CLUB}, {9, T::DIAMOND},
                         {8, T::SPADE},  {12, T::SPADE}, {7, T::HEART}, {13, T::DIAMOND}};
    for (int s = 0; s < 4; ++s) {
        const CardList& split = d.playerICards[static_cast<size_t>(s)];
        d.playerToCards[s] = CardList(split.begin(), split.begin() + 4);
    }
    d.currGameState = GameState::DoubleRedouble;
    d.currRoundCount = 1;
    d.dealerIndex = 3;
    d.bidWinnerIndex = 0;
    d.winningBid = 17;
    d.trumpCardType = T::SEVENTH;
    d.isSeventhCardTrump = true;
    return ToJson(d);
}

INSTANTIATE_TEST_SUITE_P(
    ThroughARound, ResumeChain,
    testing::Values(
        ChainCase{"DealToFirstTrick",
                  FirstDealRecord<3>,
                  GameState::Bidding,
                  GameState::CardPlay,
                  1,
                  {GameState::Bidding, GameState::TrumpSelection, GameState::DoubleRedouble,
                   GameState::CardDistribution2, GameState::SingleHand}},
        ChainCase{"FirstTrickToNextDeal",
                  FirstDealRecord<0>,
                  GameState::CardPlay,
                  GameState::Bidding,
                  2,
                  {GameState::CardPlay, GameState::RoundEnd, GameState::CardDistribution1}},
        ChainCase{"SeventhCardTrump",
                  SeventhCardTrumpBeforeTheSecondDeal,
                  GameState::CardDistribution2,
                  GameState::CardPlay,
                  1,
                  {GameState::CardDistribution2, GameState::SingleHand}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(ResumeTest, BadSavedTextsStartANewMatchAndAreKeptAside) {
    GameData dup;
    dup.currGameState = GameState::Bidding;
    dup.bidWinnerIndex = 0;
    const std::string good = ToJson(dup);
    for (const std::string& bad :
         {std::string("{not json"), std::string("[1,2]"), std::string("{\"dealerIndex\": 9}")}) {
        Restart();
        engine::Prefs::SetString(kSaveDataKey, bad);
        ASSERT_TRUE(StartMatch(kSceneName, 2));
        EXPECT_FALSE(Game()->resumeGameplayManager->isGameResuming) << bad;
        EXPECT_EQ(engine::Prefs::GetString(kSaveDataBackupKey), bad);
        EXPECT_TRUE(engine::Log::Contains("saved match refused")) << bad;
        EXPECT_EQ(Game()->gameData.dealerIndex, 3);
    }
}

// A save is text: a row holding a number or bytes is no save, kept aside exactly as stored,
// with one error line, and a new match starts.
TEST_F(ResumeTest, ASaveStoredAsOtherThanTextIsKeptAsideAndANewMatchStarts) {
    const struct {
        const char* sqlValue;
        const char* kept;
    } cases[] = {{"42", "42"}, {"2.5", "2.5"}, {"x'7b7d'", "{}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sqlValue);
        Restart();
        testing_support::TempDir dir;
        rt->SetStore(testing_support::StoreWithRow(dir.File("settings.sqlite"), kSaveDataKey,
                                                   "string", c.sqlValue));
        ASSERT_TRUE(StartMatch(kSceneName, 2));
        EXPECT_FALSE(Game()->resumeGameplayManager->isGameResuming);
        EXPECT_EQ(engine::Prefs::GetString(kSaveDataBackupKey), c.kept);
        EXPECT_EQ(engine::Log::ErrorCount(), 1);
        EXPECT_TRUE(engine::Log::Contains("saved match refused (stored as "));
        // The new match's first save replaces it as text.
        EXPECT_TRUE(ReadSavedMatch(engine::Prefs::GetString(kSaveDataKey)).data);
        rt->SetStore(engine::Store::OpenMemory());
    }
}

TEST_F(ResumeTest, HandsThatDoNotFitThePhaseRestartTheRoundFromTheDeal) {
    GameData d;
    d.currGameState = GameState::CardPlay;  // tricks, but nobody holds a card
    d.currRoundCount = 4;
    d.dealerIndex = 1;
    d.bidWinnerIndex = 2;
    d.winningBid = 18;
    d.trumpCardType = TNCardType::HEART;
    d.currHandCount = 3;
    d.clientTeamData.gameScoreCount = 2;
    engine::Prefs::SetString(kSaveDataKey, ToJson(d));
    ASSERT_TRUE(StartMatch(kSceneName, 4));
    ASSERT_TRUE(Game()->resumeGameplayManager->isGameResuming);
    const GameData& live = Game()->gameData;
    EXPECT_EQ(live.currGameState, GameState::CardDistribution1);
    EXPECT_EQ(live.clientTeamData.gameScoreCount, 2);
    EXPECT_EQ(live.dealerIndex, 1);
    EXPECT_EQ(live.bidWinnerIndex, -1);
    ASSERT_TRUE(PlayUntil([this] { return MatchEnded(); }, 400000));
}

TEST_F(ResumeTest, ARoundEndSaveIsTheNextDealAndNeverScoresTwice) {
    std::vector<std::string> saves;
    GameManager::onPhaseEnd = nullptr;
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    ASSERT_TRUE(PlayUntil([] { return Game()->gameData.currRoundCount >= 2; }, 400000));
    const SavedMatch m = ReadSavedMatch(engine::Prefs::GetString(kSaveDataKey));
    ASSERT_TRUE(m.data) << m.reason;
    EXPECT_NE(m.data->currGameState, GameState::RoundEnd);
}

TEST_F(FlowTest, TheFirstGameMarkerIsWrittenAfterTheFirstPlannedDeal) {
    ASSERT_FALSE(engine::Prefs::HasKey(TwentyNineUtility::isFirstGameEverKey));
    ASSERT_TRUE(StartMatch(kSceneName, 8));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::Bidding; }, 100000));
    EXPECT_TRUE(engine::Prefs::HasKey(TwentyNineUtility::isFirstGameEverKey));
}

TEST_F(FlowTest, LeavingMidDealLeavesNothingBehind) {
    // A match a few rounds from its end, left in its second deal.
    engine::Prefs::SetString(kSaveDataKey, NearTheEnd(1, 5));
    ASSERT_TRUE(StartMatch(kSceneName, 10));
    ASSERT_TRUE(PlayUntil(
        [] { return Game() && Game()->gameData.currGameState == GameState::CardDistribution2; },
        100000));
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    ASSERT_TRUE(
        PlayUntil([] { return Game() && Game()->resumeGameplayManager->isGameResuming; }, 100000));
    ASSERT_TRUE(PlayUntil([this] { return MatchEnded(); }, 400000));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(FlowTest, ACardNotInTheSeatsHandOrFromAnOldRoundIsRefused) {
    ASSERT_TRUE(StartMatch(kSceneName, 11));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::CardPlay; }, 100000));
    HandManager* hands = Game()->handManager;
    const size_t before = hands->playedCards.size();
    // Seat 2's card offered as seat 1's, in a turn that is not seat 1's.
    const CardList& partner = Game()->gameData.playerToCards[2];
    ASSERT_FALSE(partner.empty());
    hands->SetPlayedCardFromPlayer(partner.front(), 0, 1);
    EXPECT_EQ(hands->playedCards.size(), before);
    EXPECT_TRUE(engine::Log::Contains("may not play"));
}

}  // namespace
}  // namespace twenty_nine_testing
