// Seeded whole Hazari games through the table scene with the human seat on autoplay.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/log.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/hazari/hazari_scoreboard.h"
#include "games/arranging/hazari/rules/hazari_rules.h"
#include "shell/services/scene_handler.h"
#include "tests/games/arranging/shared/table_counts.h"
#include "tests/support/log_copy.h"
#include "tests/support/whole_match.h"

namespace {

using namespace Hazari;

class HazariFlow : public testing_support::WholeMatchTest {
protected:
    HazariFlow() {
        registerGame = [](engine::SceneManager& scenes) { RegisterHazari(scenes); };
        MatchCount() = 0;
    }

    static HazariGame* Game() { return HazariGame::instance.get(); }

    // The record after every step: each seat holds its 13 dealt cards or none, the 52 cards
    // once each while a deal is held, the groups laid down of the right size, the hands' points
    // adding up to 360 a deal and the scores to 360 for every deal played.
    void Check() {
        HazariGame* g = Game();
        if (!g) return;
        if (g != _watched.get()) {
            _watched = g;
            _checked.clear();
            g->onHandWon = [this, g](int hand, int winner, int points) {
                OnHandWon(*g, hand, winner, points);
            };
        }
        // The check reads only the seats' dealt and held cards: while they stand as at the
        // last step, it would find what it found then.
        std::vector<int> table;
        for (const auto& seat : g->playerPool->allPlayers) {
            for (const Arranging::Hand* cards : {&seat->dealtCards(), &seat->allCards()}) {
                table.push_back(-1);
                for (const auto& c : *cards) table.push_back(c.Id());
            }
        }
        if (table == _checked) return;
        _checked = std::move(table);
        std::set<int> ids;
        int holding = 0;
        for (const auto& seat : g->playerPool->allPlayers) {
            const int n = static_cast<int>(seat->dealtCards().size());
            ASSERT_TRUE(n == 0 || n == 13) << n;
            if (n == 13) ++holding;
            for (const auto& c : seat->dealtCards()) ids.insert(c.Id());
            ASSERT_TRUE(seat->IsPlayable());
        }
        if (holding == 4) {
            ASSERT_EQ(ids.size(), 52u);
        }
    }

    void OnHandWon(HazariGame& g, int hand, int winner, int points) {
        std::vector<float> values;
        int sum = 0;
        for (const auto& p : g.playedThisDeal) {
            if (p.hand != hand) continue;
            EXPECT_EQ(p.cards.size(), hand == 3 ? 4u : 3u);
            values.push_back(Arranging::GetCombinationValue(p.cards[0], p.cards[1], p.cards[2]));
            sum += p.points;
        }
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(sum, points);
        const int w = Arranging::GetWinnerIndex(values, 4);
        EXPECT_EQ(g.cardPlayingOrder[static_cast<std::size_t>(w)], winner);
        _dealPoints += points;
        if (hand == 3) {
            EXPECT_EQ(_dealPoints, kPointsPerDeal);
            _dealPoints = 0;
            ++_deals;
        }
    }

    bool PlayGame(std::uint64_t seed) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([] { return MatchCount() >= 1; }, 2000000, [this] { Check(); });
    }

    static bool Logged(const std::string& part) {
        for (const std::string& line : LogTexts()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The table the hook is on, by handle: a new table may take a freed one's address.
    engine::Handle<HazariGame> _watched;
    std::vector<int> _checked;  // the seats' cards as last checked
    int _dealPoints = 0;
    int _deals = 0;
};

// One seed a test, so that each stays short under the sanitizers.
class HazariWholeGame : public HazariFlow, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(HazariWholeGame, EndsAt1000WithSoundRecords) {
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayGame(GetParam()));
    HazariScore* score = HazariScore::instance.get();
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->isGameOver);
    EXPECT_TRUE(IsGameOver(score->playerScore));
    EXPECT_EQ(std::accumulate(score->playerScore.begin(), score->playerScore.end(), 0),
              kPointsPerDeal * _deals);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("game=Hazari match=1 winner=seat"), std::string::npos);
    EXPECT_TRUE(score->scoreboardUiManager->isGameOverShown());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // Played on the table: cards tapped and dragged, the controls and the scoreboard pressed.
    for (const char* press :
         {"autoplay: press Card_", "autoplay: drag Card_", "autoplay: press GroupButton",
          "autoplay: press PlayButton", "autoplay: press NextDealButton"}) {
        EXPECT_TRUE(Logged(press)) << press;
    }
    // The log tells the way each deal went: the bots' four-card groups put in order, the
    // human's hand read out, and every group laid down card by card, its value weighed.
    EXPECT_EQ(log.CountStarting("__SortGroupCards: Done"), 3 * _deals);
    EXPECT_EQ(log.CountStarting("PlayCardAnimStart(_): Player 0 cards = "), 13 * _deals);
    EXPECT_EQ(log.CountStarting("PlayCardAnimStart(_): Round "), 4 * _deals);
    EXPECT_EQ(log.CountStarting("Got cards from player "), 16 * _deals);
    EXPECT_EQ(log.CountStarting("Move card to board"), 16 * _deals);
    EXPECT_EQ(log.Count(" card = "), 52 * _deals + log.Count("Player 0 index 9 card = "));
    EXPECT_EQ(log.CountStarting("Is winning card combo name null? = False"), 16 * _deals);
    EXPECT_GT(log.Count(" Current I score = "), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HazariWholeGame, testing::Values(1u, 5u));

TEST_F(HazariFlow, TenDealsLeaveNothingBehind) {
    // Counted each time arranging opens: after ten deals, over a game's end and play again, the
    // table holds what it held after one.
    std::vector<testing_support::TableCounts> counts;
    PlaySeat0([&] {
        auto* board = HazariScore::instance->scoreboardUiManager.get();
        if (!board->isShown()) counts.push_back(testing_support::CountTable(*rt));
        Game()->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    ASSERT_TRUE(PlayUntil([&] { return counts.size() >= 11; }, 4000000));
    EXPECT_GE(MatchCount(), 1);
    EXPECT_EQ(counts[10], counts[1]);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(HazariFlow, TheScoreboardWaitsWithNothingMoving) {
    // Waiting for the next deal, the table draws nothing new: the play button's shine, hidden
    // with the arranging controls, stops with them.
    bool waiting = false;
    PlaySeat0([&] {
        if (HazariScore::instance->scoreboardUiManager->isShown()) {
            waiting = true;
            return;
        }
        Game()->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([&] { return waiting; }, 400000));
    int moving = 0;
    for (int i = 0; i < 600; ++i) {
        rt->Frame(1.0 / 60);
        bool wants = false;
        rt->NextEventIn(&wants);
        moving += wants;
    }
    EXPECT_EQ(moving, 0);
}

TEST_F(HazariFlow, AHiddenControlIsReportedAndTheDealPlaysOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 1));
    ASSERT_TRUE(PlayUntil([] { return Arranging::UserInputs::instance.get() != nullptr; }, 1000));
    Arranging::UserInputs::instance->groupButton->gameObject().SetActive(false);
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->playedThisDeal.size() >= 16; }, 400000,
                          [this] { Check(); }));
    EXPECT_TRUE(Logged("autoplay: HazariGame: arranging: group: GroupButton is not active"));
    EXPECT_GT(engine::Log::ErrorCount(), 0);
}

TEST_F(HazariFlow, TheHumansGroupsArePlayedAsArranged) {
    // Seat 0 leaves its hand as dealt and presses play twice: the groups it held are the ones
    // laid down, and play starts once.
    std::vector<Arranging::Hand> held;
    PlaySeat0([&] {
        HazariGame* g = Game();
        auto* board = HazariScore::instance->scoreboardUiManager.get();
        if (board->isShown()) return board->OnNextHandButtonClick();
        Arranging::PlayerCards* human = g->playerPool->Seat(0);
        held.push_back(human->allCards());
        Arranging::UserInputs::instance->OnReadyButtonClicked();
        Arranging::UserInputs::instance->OnReadyButtonClicked();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 9));
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->dealCount >= 2; }, 400000));
    ASSERT_TRUE(PlayUntil([&] { return held.size() >= 2; }, 400000));
    Arranging::Hand expected = held[1];
    std::size_t at = 0;
    Arranging::FinishHumanHand(Arranging::Game::Hazari, expected);
    ASSERT_TRUE(PlayUntil([] { return Game()->playedThisDeal.size() >= 16; }, 400000));
    for (const auto& p : Game()->playedThisDeal) {
        if (p.seat != 0) continue;
        const Arranging::Hand group(expected.begin() + static_cast<long>(at),
                                    expected.begin() + static_cast<long>(at + p.cards.size()));
        EXPECT_EQ(p.cards, group) << "hand " << p.hand;
        at += p.cards.size();
    }
    EXPECT_EQ(at, 13u);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(HazariFlow, LeavingMidDealLeavesNothingBehind) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    // Into the second hand of the first deal, cards in flight.
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->playedThisDeal.size() >= 5; }, 400000));
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20));
    for (int i = 0; i < 600; ++i) rt->Frame(1.0 / 60);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_TRUE(MatchResults().empty());
}

TEST_F(HazariFlow, TheScoreboardsButtonsChangeSceneOnce) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->playedThisDeal.size() >= 5; }, 400000));
    HazariScoreboardUiManager* board = HazariScore::instance->scoreboardUiManager.get();
    board->OnPlayAgainButtonClick();
    board->OnHomeButtonClick();
    board->OnPlayAgainButtonClick();
    EXPECT_EQ(engine::Log::Count(std::string("__LoadScene: activeSceneName = ") + kSceneName), 1);
    for (int i = 0; i < 600; ++i) rt->Frame(1.0 / 60);
    EXPECT_FALSE(Commons::IsSceneOpen("LobbyScene"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(HazariFlow, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        MatchCount() = 0;
        _watched = nullptr;
        if (!StartMatch(kSceneName, 4)) return false;
        return PlayUntil([] { return Game() && Game()->dealCount >= 2; }, 400000);
    });
}

}  // namespace
