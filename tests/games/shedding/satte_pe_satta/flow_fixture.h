// The Satte Pe Satta table through the real scene on the manual clock, with the invariants
// checked as the match goes: every answer from the seat whose turn it is, a card it holds laid
// where the rules place it (or a pass only when it has nothing to lay), the seven of hearts
// first in every round; at every deal thirteen cards to each seat and the rows empty; at every
// round's end the 52 cards all there once (on the rows or in hand), the emptied seat the one
// whose turn it was; a bot's answer between a quarter and half a second after its turn.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "games/shedding/satte_pe_satta/game_loop.h"
#include "games/shedding/satte_pe_satta/game_manager.h"
#include "games/shedding/satte_pe_satta/player.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_scene.h"
#include "games/shedding/satte_pe_satta/scoreboard_manager.h"
#include "games/shedding/satte_pe_satta/suit_stack_manager.h"
#include "tests/support/whole_match.h"

namespace satte_testing {

using namespace SattePeSatta;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterSattePeSatta(scenes); };
        ResetMatchCount();
        GameLoop::onAnswer = [this](GameLoop& loop, int seat, CardManager* card,
                                    StackCardPosition at) { CheckAnswer(loop, seat, card, at); };
        GameLoop::onTurn = [this](GameLoop&, int) { turnGivenAt = engine::Time::time(); };
        GameManager::onDealt = [this](GameManager& g) { CheckDeal(g); };
        GameManager::onRoundOver = [this](GameManager& g) { CheckRoundOver(g); };
    }
    ~FlowTest() override {
        GameLoop::onAnswer = nullptr;
        GameLoop::onTurn = nullptr;
        GameManager::onDealt = nullptr;
        GameManager::onRoundOver = nullptr;
    }

    static GameManager* Game() { return GameManager::Instance.get(); }
    static GameLoop* Loop() { return GameLoop::Instance.get(); }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static ScoreboardManager* Board() { return ScoreboardManager::instance.get(); }
    static SuitStacksManager* Rows() { return SuitStacksManager::Instance.get(); }

    // The seat in turn answered, with a card it held, where the rules lay it; the seat still
    // holds the card only if it is the human (a bot takes it out first, the human after).
    void CheckAnswer(GameLoop& loop, int seat, CardManager* card, StackCardPosition at) {
        EXPECT_EQ(seat, loop.currentSeat());
        if (answersThisRound++ == 0) {
            EXPECT_EQ(seat, 0) << "every round starts with seat 0";
        }
        const PlayerAndAI* s = Game()->Seat(seat);
        ASSERT_TRUE(s);
        if (seat != 0) {
            // A bot thinks for a quarter to half a second, laying or passing alike.
            ++botAnswers;
            const float waited = engine::Time::time() - turnGivenAt;
            EXPECT_GE(waited, 0.25f - 1e-3f) << "seat " << seat;
            EXPECT_LE(waited, 0.5f + 1e-3f) << "seat " << seat;
        }
        const SuitRows rows = Rows()->Rows();
        Hand hand = s->HandCards();
        if (card) hand.push_back(card->Card);
        const auto playable = GetPlayableCards(hand, rows, loop.mIsWaitingForSevenOfHearts);
        if (!card) {
            ++passes;
            EXPECT_EQ(at, StackCardPosition::NONE);
            EXPECT_TRUE(playable.empty()) << "seat " << seat << " passed with a card to lay";
            if (loop.mIsWaitingForSevenOfHearts) ++passesBeforeOpening;
            return;
        }
        ++plays;
        if (loop.mIsWaitingForSevenOfHearts) {
            EXPECT_TRUE(IsSevenOfHearts(card->Card)) << "the round opened with " << card->Card;
            ++openings;
        }
        EXPECT_EQ(rows.GetCardPlayPosition(card->Card), at) << card->Card;
        for (const auto& held : s->CardManagers)
            EXPECT_NE(held.get(), card) << "seat " << seat << " still holds what it laid";
        EXPECT_TRUE(laid.insert(card->Card.ToString()).second) << "laid twice: " << card->Card;
    }

    void CheckDeal(GameManager& g) {
        ++deals;
        laid.clear();
        answersThisRound = 0;
        std::set<std::string> seen;
        for (int s = 0; s < kSeatCount; ++s) {
            const PlayerAndAI* seat = g.Seat(s);
            ASSERT_TRUE(seat);
            EXPECT_EQ(seat->CardManagers.size(), 13u) << "seat " << s;
            for (const CardManager* c : Managers(*seat)) seen.insert(c->Card.ToString());
        }
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(Rows()->Rows().CardCount(), 0);
    }

    void CheckRoundOver(GameManager& g) {
        ++roundsOver;
        std::set<std::string> seen = laid;
        std::size_t count = laid.size();
        for (int s = 0; s < kSeatCount; ++s) {
            for (const CardManager* c : Managers(*g.Seat(s))) {
                EXPECT_TRUE(seen.insert(c->Card.ToString()).second) << "twice: " << c->Card;
                ++count;
            }
        }
        EXPECT_EQ(count, 52u);
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(Rows()->Rows().CardCount(), static_cast<int>(laid.size()));
        EXPECT_TRUE(g.Seat(Loop()->currentSeat())->IsAllCardsPlayed());
    }

    static std::vector<const CardManager*> Managers(const PlayerAndAI& seat) {
        std::vector<const CardManager*> out;
        for (const auto& m : seat.CardManagers) {
            EXPECT_TRUE(m);
            if (m) out.push_back(m.get());
        }
        return out;
    }

    // Starts the table with the human on autoplay and plays until the match's board shows.
    bool PlayMatch(std::uint64_t seed, int stepCap = 600000) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil(
            [] {
                return MatchCount() >= 1 && Board() && Board()->isGameOver() && Board()->isShown();
            },
            stepCap);
    }

    void ForgetCounts() {
        laid.clear();
        plays = passes = passesBeforeOpening = openings = deals = roundsOver = 0;
    }

    std::set<std::string> laid;
    int answersThisRound = 0, botAnswers = 0;
    float turnGivenAt = 0;
    int plays = 0, passes = 0, passesBeforeOpening = 0, openings = 0, deals = 0, roundsOver = 0;
};

}  // namespace satte_testing
