// Seeded Nine-Card matches through the table scene with the human seat on autoplay.
#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "games/arranging/nine_card/rules/nine_card_rules.h"
#include "games/arranging/shared/rules/group_value.h"
#include "shell/services/scene_handler.h"
#include "tests/games/arranging/shared/table_counts.h"
#include "tests/support/log_copy.h"
#include "tests/support/whole_match.h"

namespace {

using namespace NineCard;

class NineCardFlow : public testing_support::WholeMatchTest {
protected:
    NineCardFlow() {
        registerGame = [](engine::SceneManager& scenes) { RegisterNineCard(scenes); };
        MatchCount() = 0;
    }

    static NinecardGame* Game() { return NinecardGame::instance.get(); }

    // After every step: 9 dealt cards a seat or none, 36 different cards while dealt, groups of
    // three, each hand taken by the strongest group (ties to the later player).
    void Check() {
        NinecardGame* g = Game();
        if (!g) return;
        if (g != _watched.get()) {
            _watched = g;
            g->onHandWon = [this, g](int hand, int winner) { OnHandWon(*g, hand, winner); };
        }
        std::set<int> ids;
        int holding = 0;
        for (const auto& seat : g->playerPool->allPlayers) {
            const int n = static_cast<int>(seat->dealtCards().size());
            ASSERT_TRUE(n == 0 || n == 9) << n;
            if (n == 9) ++holding;
            for (const auto& c : seat->dealtCards()) ids.insert(c.Id());
        }
        if (holding == 4) {
            ASSERT_EQ(ids.size(), 36u);
        }
    }

    void OnHandWon(NinecardGame& g, int hand, int winner) {
        std::vector<float> values;
        for (const auto& p : g.playedThisDeal) {
            if (p.hand != hand) continue;
            EXPECT_EQ(p.cards.size(), 3u);
            values.push_back(Arranging::GetCombinationValue(p.cards[0], p.cards[1], p.cards[2]));
        }
        ASSERT_EQ(values.size(), 4u);
        const int w = Arranging::GetWinnerIndex(values);
        EXPECT_EQ(g.cardPlayingOrder[static_cast<std::size_t>(w)], winner);
        ++_handsWon[static_cast<std::size_t>(winner)];
    }

    bool PlayMatches(std::uint64_t seed, int matches) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([matches] { return MatchCount() >= matches; }, 2000000,
                         [this] { Check(); });
    }

    // The table the hook is on, by handle: a new table may take a freed one's address.
    engine::Handle<NinecardGame> _watched;
    std::array<int, 4> _handsWon{};
};

TEST_F(NineCardFlow, MatchesFollowWithTwoOfThreeOrADraw) {
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatches(2, 8));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 8u);
    int draws = 0, handsInAll = 0;
    for (std::size_t m = 0; m < results.size(); ++m) {
        const std::string& line = results[m];
        EXPECT_NE(line.find("game=NineCard match=" + std::to_string(m + 1) + " "),
                  std::string::npos);
        const auto at = line.find("scores=");
        ASSERT_NE(at, std::string::npos);
        std::vector<int> hands;
        std::string rest = line.substr(at + 7);
        for (std::size_t p = 0; p <= rest.size();) {
            const auto comma = rest.find(',', p);
            hands.push_back(std::stoi(rest.substr(p, comma - p)));
            if (comma == std::string::npos) break;
            p = comma + 1;
        }
        ASSERT_EQ(hands.size(), 4u);
        const int sum = hands[0] + hands[1] + hands[2] + hands[3];
        EXPECT_EQ(sum, 3);
        handsInAll += sum;
        const int winner = MatchWinner(hands);
        if (winner < 0) {
            ++draws;
            EXPECT_NE(line.find("winner=draw"), std::string::npos);
        } else {
            EXPECT_NE(line.find("winner=seat" + std::to_string(winner)), std::string::npos);
        }
    }
    EXPECT_EQ(_handsWon[0] + _handsWon[1] + _handsWon[2] + _handsWon[3], handsInAll);
    EXPECT_GT(draws, 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // The log tells the way each deal went: every seat given its nine cards one by one, the
    // human's deal animation started, every group laid down card by card. A match is one deal.
    const int deals = static_cast<int>(results.size());
    EXPECT_EQ(log.CountStarting("Give Player = "), 4 * deals);
    EXPECT_EQ(log.CountStarting("Gave a card"), 36 * deals);
    EXPECT_EQ(log.CountStarting("Gave cards"), 4 * deals);
    EXPECT_EQ(log.CountStarting("Calling MoveCardsToPosition on player"), deals);
    EXPECT_EQ(log.CountStarting("Move card to board"), 12 * deals);
    EXPECT_EQ(log.Count(" card = "), 36 * deals);
    // Each bot values its three groups on each pass of its group order, one pass or two.
    const int valued = log.CountStarting("i ");
    EXPECT_EQ(valued % 3, 0);
    EXPECT_GE(valued, 9 * deals);
    EXPECT_LE(valued, 18 * deals);
}

TEST_F(NineCardFlow, ADisabledPlayButtonIsReportedAndTheMatchPlaysOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([] { return Arranging::UserInputs::instance.get() != nullptr; }, 1000));
    Arranging::UserInputs::instance->playButton->interactable = false;
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 1; }, 400000, [this] { Check(); }));
    bool reported = false;
    for (const std::string& line : LogTexts()) {
        reported |= line == "autoplay: NineCard: arranging: play: PlayButton is not interactable";
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(Game()->playedThisDeal.size(), 12u);
}

TEST_F(NineCardFlow, TenMatchesLeaveNothingBehind) {
    // Counted each time arranging opens: after ten matches the table holds what it held after
    // one. The cards left on the deck each match used to stay, hidden, 16 more every match.
    std::vector<testing_support::TableCounts> counts;
    PlaySeat0([&] {
        counts.push_back(testing_support::CountTable(*rt));
        Game()->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([&] { return counts.size() >= 11; }, 2000000));
    EXPECT_EQ(counts[10], counts[1]);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(NineCardFlow, DrawsRollTheirPotIntoTheNextWin) {
    // Seed 1 draws matches 2 and 3 and wins match 4.
    ASSERT_TRUE(StartMatch(kSceneName, 1));
    std::vector<std::string> banners;
    int lastDraws = 0;
    bool rolledOver = false;
    ASSERT_TRUE(PlayUntil(
        [] { return MatchCount() >= 5; }, 2000000,
        [&] {
            UiManager* ui = UiManager::instance.get();
            if (!ui) return;
            engine::CanvasGroup* g = ui->mWinnerCoinCountHolderCg.get();
            if (!g || !g->gameObject().activeSelf()) {
                lastDraws = ui->drawCount;
                return;
            }
            const std::string text = ui->mWinnerCoinCountText->text;
            if (!banners.empty() && banners.back() == text) return;
            banners.push_back(text);
            EXPECT_NE(text.find(" Won " + std::to_string(30 + 30 * lastDraws) + " Coins!"),
                      std::string::npos)
                << text;
            rolledOver |= lastDraws > 0;
        }));
    EXPECT_GE(banners.size(), 2u);
    EXPECT_TRUE(rolledOver);
}

TEST_F(NineCardFlow, PlayStartsOnceAndTapsBeforeArrangingChangeNothing) {
    int presses = 0;
    PlaySeat0([&] {
        ++presses;
        Arranging::UserInputs::instance->OnReadyButtonClicked();
        Arranging::UserInputs::instance->OnReadyButtonClicked();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    // While the cards are still flying in, taps and play do nothing.
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->dealCount >= 1; }, 100000));
    Arranging::PlayerCards* human = Game()->playerPool->Seat(0);
    const Arranging::Hand dealt = human->allCards();
    human->OnCardClick(0);
    Arranging::UserInputs::instance->OnReadyButtonClicked();
    EXPECT_TRUE(human->model().selection().empty());
    EXPECT_FALSE(Game()->isPlaying);
    EXPECT_EQ(human->allCards(), dealt);
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 1; }, 400000));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Game()->playedThisDeal.size(), 12u);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(NineCardFlow, LeavingMidMatchLeavesNothingBehind) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->playedThisDeal.size() >= 6; }, 400000));
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20));
    for (int i = 0; i < 600; ++i) rt->Frame(1.0 / 60);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(NineCardFlow, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        MatchCount() = 0;
        _watched = nullptr;
        return PlayMatches(4, 3);
    });
}

}  // namespace
