// Whole Twenty-Nine matches through the real scene on the manual clock, with the record checked
// at every phase end.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/rules/saved_match.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"
#include "tests/support/whole_match.h"

namespace twenty_nine_testing {

using namespace TwentyNine;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterTwentyNine(scenes); };
        ResetAutoplayMatchCount();
        GameManager::onPhaseEnd = [this](GameState ended, const GameData& d) {
            CheckPhaseEnd(ended, d);
        };
    }
    ~FlowTest() override { GameManager::onPhaseEnd = nullptr; }

    static GameManager* Game() { return GameManager::instance.get(); }

    // The record when a phase ends: the 32 cards once each among hands and played cards, hand
    // sizes that fit the phase, and 28 points after the eighth trick.
    void CheckPhaseEnd(GameState ended, const GameData& d) {
        ++phaseEnds;
        if (ended == GameState::RoundBegin || ended == GameState::RoundEnd) return;
        if (ended == GameState::CardPlay && d.currHandCount >= 8 && !d.IsSingleHand()) {
            EXPECT_EQ(d.clientTeamData.roundScoreCount + d.opponentTeamData.roundScoreCount, 28);
        }
        std::set<int> seen;
        size_t held = 0;
        for (const auto& [seat, hand] : d.playerToCards) {
            held += hand.size();
            for (const TwentyNineCard& c : hand) {
                EXPECT_TRUE(seen.insert(static_cast<int>(c.TnCardType) * 16 + c.CardValue).second)
                    << "held twice: " << c.ToString();
            }
        }
        const int expected = ended == GameState::CardDistribution1  ? 4
                             : ended < GameState::CardDistribution2 ? 4
                                                                    : -1;
        if (expected > 0) {
            for (const auto& [seat, hand] : d.playerToCards) {
                EXPECT_EQ(static_cast<int>(hand.size()), expected) << "seat " << seat;
            }
        }
        if (ended == GameState::CardPlay) {
            // Every seat that plays holds the same number of cards after a trick.
            std::set<size_t> sizes;
            for (const auto& [seat, hand] : d.playerToCards) {
                if (d.IsSingleHand() && seat == PartnerSeat(d.singleHandPlayerIndex)) continue;
                sizes.insert(hand.size());
            }
            EXPECT_EQ(sizes.size(), 1u);
            if (!sizes.empty()) {
                EXPECT_EQ(*sizes.begin(), static_cast<size_t>(8 - d.currHandCount));
            }
        }
        if (ended == GameState::CardDistribution2 || ended == GameState::SingleHand) {
            EXPECT_EQ(held, 32u);
        }
    }

    bool MatchEnded() const { return AutoplayMatchCount() >= 1; }

    // A match saved at the deal of its second round with both sides `score` game points up, so a
    // whole match under the sanitizers ends within a few rounds.
    static std::string NearTheEnd(int dealer, int score = 4) {
        GameData d;
        d.currGameState = GameState::CardDistribution1;
        d.currRoundCount = 1;
        d.dealerIndex = dealer;
        d.clientTeamData.gameScoreCount = score;
        d.opponentTeamData.gameScoreCount = score;
        return ToJson(d);
    }

    // Plays the seeded match to its end, from a few rounds before it (the table resumes it
    // through its resume panel).
    bool PlayMatch(std::uint64_t seed, int stepCap = 400000) {
        engine::Prefs::SetString(kSaveDataKey, NearTheEnd(static_cast<int>(seed % 4)));
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([this] { return MatchEnded(); }, stepCap);
    }

    // Every seat's requests were each answered once (the last open ones aside).
    static void ExpectRequestsAnswered() {
        for (PlayerAndAI* seat : Game()->playerScripts) {
            EXPECT_LE(seat->answersGiven(), seat->requestsMade());
            EXPECT_GE(seat->answersGiven(), seat->requestsMade() - 1);
        }
        EXPECT_EQ(engine::Log::Count("answered a request twice"), 0);
    }

    int phaseEnds = 0;
};

}  // namespace twenty_nine_testing
