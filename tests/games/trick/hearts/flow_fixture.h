// The Hearts table through the real scene on the manual clock, with the invariants checked as
// the match goes: every card played legal by the rules, the 52 cards all there after every
// trick, each pass landing with its partner, 26 points a round (unless the moon was shot, when
// the shooter adds 0 and the others 26) and the totals adding up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/log.h"
#include "games/trick/hearts/ai.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/hearts_scene.h"
#include "games/trick/hearts/player.h"
#include "games/trick/hearts/rules/hearts_rules.h"
#include "games/trick/hearts/scoreboard_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "tests/support/whole_match.h"

namespace hearts_testing {

using namespace Hearts;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterHearts(scenes); };
        ResetMatchCount();
        GameManager::onCardPlayed = [this](GameManager& g, int seat, const HeartsCard& card) {
            CheckPlay(g, seat, card);
        };
        GameManager::onCardsPassed = [this](GameManager& g) { CheckPass(g); };
        // Each table starts its match: from the chosen totals when there are some.
        GameManager::onTableStart = [this](GameManager& g) {
            if (startTotals) g._gamePlayerScores = *startTotals;
            if (atTableStart) atTableStart(g);
            totals = g._gamePlayerScores;
            tricksThisRound = 0;
        };
        GameManager::onTrickEnd = [this](GameManager& g, int winner, int points) {
            CheckTrick(g, winner, points);
        };
        GameManager::onRoundEnd = [this](GameManager& g, const SeatPoints& taken,
                                         const RoundScore& score) { CheckRound(g, taken, score); };
    }
    ~FlowTest() override {
        GameManager::onCardPlayed = nullptr;
        GameManager::onCardsPassed = nullptr;
        GameManager::onTableStart = nullptr;
        GameManager::onTrickEnd = nullptr;
        GameManager::onRoundEnd = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static ScoreboardManager* Board() { return Game() ? Game()->scoreboardManager.get() : nullptr; }
    static UIManager* Ui() { return Game() ? Game()->uiManager.get() : nullptr; }

    // The seat holds the card, it is its turn, and the rules allow it on the trick so far; the
    // first trick opens with the two of clubs.
    void CheckPlay(GameManager& g, int seat, const HeartsCard& card) {
        ++plays;
        const PlayerAndAi* s = g.Seat(seat);
        ASSERT_TRUE(s);
        const Hand trick = g.TrickInPlayOrder();
        EXPECT_TRUE(
            IsPlayable(s->distributedCards, trick, g.isPointCardPlayed, g.IsFirstTrick(), card))
            << "seat " << seat << " played " << card.ToString() << " on " << trick.size()
            << " cards";
        if (g.IsFirstTrick() && trick.empty()) {
            EXPECT_TRUE(card.IsTwoOfClubs()) << "the first lead is the two of clubs";
            ++firstLeads;
        }
        ++playsBySeat[static_cast<std::size_t>(seat)];
        if (seat == 0 || trick.empty()) return;
        if (trick.size() + 1 == kSeatCount) {
            ++botLastPlays;
        } else if (std::any_of(s->distributedCards.begin(), s->distributedCards.end(),
                               [&trick](const HeartsCard& c) {
                                   return c.cardType() == trick.front().cardType();
                               })) {
            ++botMiddleFollows;
        }
    }

    // Each seat's three cards are with its partner now, and no longer with the seat.
    void CheckPass(GameManager& g) {
        ++passes;
        const int round = g._tradeRoundCount;
        directions.push_back(round);
        for (int s = 0; s < kSeatCount; ++s) {
            const int to = GetPlayerITradePartner(round, s);
            ASSERT_GE(to, 0);
            const Hand& given = g._playerITradedCards[static_cast<std::size_t>(s)];
            EXPECT_EQ(given.size(), 3u);
            for (const HeartsCard& c : given) {
                EXPECT_GE(IndexOf(g.Seat(to)->distributedCards, c), 0) << c.ToString();
                EXPECT_LT(IndexOf(g.Seat(s)->distributedCards, c), 0) << c.ToString();
            }
            EXPECT_EQ(g.Seat(s)->distributedCards.size(), 13u);
        }
    }

    // Every card once: in the hands or among the round's played cards; the hands even; the
    // trick's points where the rules put them.
    void CheckTrick(GameManager& g, int winner, int points) {
        ++tricks;
        ++tricksThisRound;
        const Hand trick = g.TrickInPlayOrder();
        EXPECT_EQ(trick.size(), 4u);
        EXPECT_EQ(winner, g.handSequence[static_cast<std::size_t>(GetWinnerIndex(trick))]);
        EXPECT_EQ(points, PointsOf(trick));
        for (const HeartsCard& c : trick) {
            if (c.cardType() == CardType::Heart) ++heartsTaken[static_cast<std::size_t>(winner)];
            if (c.IsQueenOfSpades()) queenTaker = winner;
        }
        std::set<std::string> seen;
        std::size_t count = 0;
        auto add = [&](const Hand& cards) {
            for (const HeartsCard& c : cards) {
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
    }

    void CheckRound(GameManager& g, const SeatPoints& taken, const RoundScore& score) {
        ++rounds;
        EXPECT_EQ(tricksThisRound, kCardsPerSeat) << "round " << g._roundCount;
        tricksThisRound = 0;
        lastHeartsTaken = heartsTaken;
        lastQueenTaker = queenTaker;
        heartsTaken = {};
        queenTaker = -1;
        int sum = 0;
        for (int t : taken) sum += t;
        EXPECT_EQ(sum, kRoundPoints);
        int scored = 0;
        for (int p : score.points) scored += p;
        if (score.moonShooter >= 0) {
            ++moons;
            EXPECT_EQ(scored, 3 * kRoundPoints);
            EXPECT_EQ(score.points[static_cast<std::size_t>(score.moonShooter)], 0);
        } else {
            EXPECT_EQ(scored, kRoundPoints);
            EXPECT_EQ(score.points, taken);
        }
        for (int s = 0; s < kSeatCount; ++s) {
            const auto at = static_cast<std::size_t>(s);
            totals[at] += score.points[at];
            EXPECT_EQ(g._gamePlayerScores[at], totals[at]);
        }
        EXPECT_EQ(g.isGameOver(), IsMatchOver(totals));
    }

    // Starts the table, the human on autoplay, and plays the match.
    bool PlayMatch(std::uint64_t seed, int stepCap = 600000) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([] { return MatchCount() >= 1; }, stepCap);
    }

    // Opens the table without autoplay and runs until until() holds.
    bool OpenUntil(std::uint64_t seed, const std::function<bool()>& until, int stepCap = 40000) {
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(until, stepCap);
    }

    // The totals a match starts from (none: zero), so a test can play a match's last rounds.
    std::optional<SeatPoints> startTotals;
    // Runs as each table starts, after the totals are set.
    std::function<void(GameManager&)> atTableStart;
    // Hearts taken by each seat and the queen's taker, in the round so far and in the last one.
    SeatPoints heartsTaken{}, lastHeartsTaken{};
    int queenTaker = -1, lastQueenTaker = -1;
    int plays = 0, tricks = 0, tricksThisRound = 0, rounds = 0, passes = 0, moons = 0,
        firstLeads = 0;
    // Bot plays last to a trick, and second or third holding the led suit.
    int botLastPlays = 0, botMiddleFollows = 0;
    std::vector<int> directions;
    std::array<int, kSeatCount> playsBySeat{};
    SeatPoints totals{};
};

}  // namespace hearts_testing
