// The Crazy Eights table through the real scene on the manual clock, with the invariants
// checked as the match goes: every card played legal by the rules, the 52 cards each in one
// place (a hand, the draw pile or the discard pile), and the totals the sums of the hands left.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "games/shedding/crazy_eights/cards_manager.h"
#include "games/shedding/crazy_eights/crazy_eights_scene.h"
#include "games/shedding/crazy_eights/game_loop.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "games/shedding/crazy_eights/player.h"
#include "games/shedding/crazy_eights/player_ui_manager.h"
#include "games/shedding/crazy_eights/scoreboard_manager.h"
#include "tests/support/whole_match.h"

namespace crazy_eights_testing {

using namespace CrazyEights;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterCrazyEights(scenes); };
        ResetMatchCount();
        GameLoop::onCardPlayed = [this](GameLoop& loop, const PlayerTurnGiveData& data,
                                        const PlayState& state) { CheckPlay(loop, data, state); };
        GameManager::onRoundEnd = [this](GameManager& g, const std::vector<int>& hands) {
            CheckRound(g, hands);
        };
    }
    ~FlowTest() override {
        GameLoop::onCardPlayed = nullptr;
        GameManager::onRoundEnd = nullptr;
        GameManager::ForcedSeatCount = 0;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static CardsManager* Deck() { return Game() ? Game()->mCardsManager : nullptr; }
    static GameLoop* Loop() { return Game() ? Game()->mGameLoop : nullptr; }

    // Every card of the round once: in a hand, on the draw pile or on the discard pile (the
    // card being played counted apart).
    static void CheckCards(const GameManager& g, const CardManager* inFlight) {
        std::set<std::string> seen;
        std::size_t count = 0;
        auto add = [&](const CardList& cards) {
            for (const auto& c : cards) {
                ASSERT_TRUE(c);
                EXPECT_TRUE(seen.insert(c->crazyEightCard.ToString()).second)
                    << "twice: " << c->crazyEightCard.ToString();
                ++count;
            }
        };
        for (const PlayerAndAI* seat : g.PlayingPlayers) add(seat->PlayingCardManagers);
        add(g.mCardsManager->_faceDownCardManagers);
        add(g.mCardsManager->_faceUpCardManagers);
        if (inFlight) {
            EXPECT_TRUE(seen.insert(inFlight->crazyEightCard.ToString()).second);
            ++count;
        }
        EXPECT_EQ(count, 52u);
        EXPECT_EQ(g.mCardsManager->_allCardManagers.size(), 52u);
    }

    void CheckPlay(GameLoop& loop, const PlayerTurnGiveData& data, const PlayState& state) {
        ++plays;
        const CardManager* card = data.cardManager.get();
        ASSERT_TRUE(card);
        EXPECT_TRUE(IsPlayable(card->crazyEightCard, state))
            << "seat " << data.playerIndex << " played " << card->crazyEightCard.ToString()
            << " on " << state.top.ToString() << " (suit " << state.targetSuit << ", pending "
            << state.pendingDraw << ")";
        if (state.pendingDraw > 0) ++stacks;
        if (card->crazyEightCard.value() == kEight) ++eights;
        const PlayerAndAI* seat = loop.mGameManager->Seat(data.playerIndex);
        ASSERT_TRUE(seat);
        // A play that leaves one card carries the call, as the bots always make it; the human
        // may forget it, and takes the penalty.
        if (seat->CardCount() == 1 && !data.isLastCardCalled) {
            ++missedCalls;
            if (expectOneCardCalls) {
                EXPECT_EQ(data.playerIndex, 0) << "a bot forgot the call";
            }
        }
        CheckCards(*loop.mGameManager, card);
    }

    void CheckRound(GameManager& g, const std::vector<int>& hands) {
        ++rounds;
        CheckCards(g, nullptr);
        int out = 0;
        for (std::size_t i = 0; i < hands.size(); ++i) {
            EXPECT_EQ(hands[i], g.PlayingPlayers[i]->GetTotalScoreCount());
            if (g.PlayingPlayers[i]->CardCount() == 0) ++out;
            if (totals.size() <= i) totals.push_back(0);
            totals[i] += hands[i];
        }
        EXPECT_EQ(out, 1) << "one seat went out";
    }

    bool PlayMatch(int seats, std::uint64_t seed, int stepCap = 400000) {
        GameManager::ForcedSeatCount = seats;
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([] { return MatchCount() >= 1; }, stepCap);
    }

    // Opens the table without autoplay and runs until the human is asked to play.
    bool OpenUntilHumanTurn(int seats, std::uint64_t seed) {
        GameManager::ForcedSeatCount = seats;
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(
            [] {
                const Player* h = Human();
                return h && h->IsAwaitingPlay() &&
                       h->CurrPlayerTurnType == PlayerTurnType::CARD_PLAY;
            },
            40000);
    }

    // Runs the clock for that many game seconds.
    void Wait(double seconds) {
        const double until = Now() + seconds;
        PlayUntil([&] { return Now() >= until; }, 100000);
    }

    bool expectOneCardCalls = true;
    int missedCalls = 0;
    int plays = 0, stacks = 0, eights = 0, rounds = 0;
    std::vector<int> totals;
};

}  // namespace crazy_eights_testing
