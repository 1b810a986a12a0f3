// The Spades table through the real scene on the manual clock, with the invariants checked as
// the match goes: every card played legal by the rules and held by its seat, the 52 cards all
// there after every trick, thirteen tricks a round, and team totals that add up.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/player.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "games/trick/spades/scoreboard_manager.h"
#include "games/trick/spades/spades_scene.h"
#include "games/trick/spades/ui_manager.h"
#include "tests/support/whole_match.h"

namespace spades_testing {

using namespace Spades;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterSpades(scenes); };
        ResetMatchCount();
        GameManager::onCardPlayed = [this](GameManager& g, int seat, const SpadesCard& card) {
            CheckPlay(g, seat, card);
        };
        GameManager::onTrickEnd = [this](GameManager& g) { CheckTrick(g); };
        GameManager::onRoundEnd = [this](GameManager& g, const TeamScores& scores) {
            CheckRound(g, scores);
        };
    }
    ~FlowTest() override {
        GameManager::onCardPlayed = nullptr;
        GameManager::onTrickEnd = nullptr;
        GameManager::onRoundEnd = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static ScoreboardManager* Board() { return Game() ? Game()->scoreboardManager.get() : nullptr; }
    static UIManager* Ui() { return Game() ? Game()->uiManager.get() : nullptr; }

    // The seat holds the card, it is that seat's turn, and the rules allow the card.
    void CheckPlay(GameManager& g, int seat, const SpadesCard& card) {
        ++plays;
        const PlayerAndAi* s = g.Seat(seat);
        ASSERT_TRUE(s);
        const std::size_t k = g.currHandPlayedCards.size();
        ASSERT_LT(k, g.handSequence.size());
        EXPECT_EQ(g.handSequence[k], seat) << "out of turn";
        EXPECT_TRUE(IsPlayable(s->distributedCards, g.currHandPlayedCards, g.isTrumpPlayed, card))
            << "seat " << seat << " played " << card.ToString() << " on " << k << " cards";
        ++playsBySeat[static_cast<std::size_t>(seat)];
    }

    // Every card once: in the hands or among the round's played cards; the hands even.
    void CheckTrick(GameManager& g) {
        ++tricks;
        ++tricksThisRound;
        std::set<std::string> seen;
        std::size_t count = 0;
        auto add = [&](const Hand& cards) {
            for (const SpadesCard& c : cards) {
                EXPECT_TRUE(seen.insert(c.ToString()).second) << "twice: " << c.ToString();
                ++count;
            }
        };
        for (int s = 0; s < kSeatCount; ++s) {
            const PlayerAndAi* seat = g.Seat(s);
            EXPECT_EQ(seat->distributedCards.size(),
                      static_cast<std::size_t>(kCardsPerSeat - tricksThisRound))
                << "seat " << s;
            EXPECT_EQ(seat->distributedCards.size(), seat->distributedCardTransforms.size());
            add(seat->distributedCards);
        }
        add(g._playedCards);
        EXPECT_EQ(count, 52u);
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(g.mCurrRoundCards.size(), g._playedCards.size());
    }

    void CheckRound(GameManager& g, const TeamScores& scores) {
        ++rounds;
        EXPECT_EQ(tricksThisRound, kCardsPerSeat) << "round " << g._roundCount;
        tricksThisRound = 0;
        int won = 0;
        for (int s = 0; s < kSeatCount; ++s) {
            const auto at = static_cast<std::size_t>(s);
            won += g.playerIHandWinCount[at];
            const int bid = g.playerIBidAmount[at];
            if (s == 0) {
                EXPECT_GE(bid, kNilBid);
                EXPECT_LE(bid, kMaxHumanBid);
            } else {
                EXPECT_GE(bid, 1);
                EXPECT_LE(bid, s == 1 ? 7 : 6);
            }
        }
        EXPECT_EQ(won, kCardsPerSeat);
        EXPECT_EQ(scores, GetTeamScores(g.playerIBidAmount, g.playerIHandWinCount));
        totals[0] += scores[0];
        totals[1] += scores[1];
        EXPECT_EQ(g.clientTeamScoreCount, totals[0]);
        EXPECT_EQ(g.opponentTeamScoreCount, totals[1]);
        EXPECT_EQ(g.isGameOver(), IsMatchOver(totals));
    }

    // Starts the table with the human on autoplay and plays one match, the teams' totals
    // starting from start (a match from 0 runs some twenty rounds: the benchmark plays those).
    bool PlayMatch(std::uint64_t seed, TeamScores start = {}, int stepCap = 1500000) {
        if (!StartMatch(kSceneName, seed)) return false;
        Game()->clientTeamScoreCount = start[0];
        Game()->opponentTeamScoreCount = start[1];
        totals = start;
        return PlayUntil([] { return MatchCount() >= 1; }, stepCap);
    }

    // Opens the table without autoplay and runs until the condition holds.
    bool OpenUntil(std::uint64_t seed, const std::function<bool()>& until, int stepCap = 40000) {
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(until, stepCap);
    }

    int plays = 0, tricks = 0, tricksThisRound = 0, rounds = 0;
    std::array<int, kSeatCount> playsBySeat{};
    TeamScores totals{};
};

}  // namespace spades_testing
