// Gin Rummy through the real scene on the manual clock: the table's components at hand, and the
// invariants checked after every turn and at every round's end.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "games/rummy/gin_rummy/ai.h"
#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"
#include "games/rummy/gin_rummy/input_handler.h"
#include "games/rummy/gin_rummy/player.h"
#include "games/rummy/gin_rummy/player_ui_manager.h"
#include "games/rummy/gin_rummy/rules/utilities.h"
#include "games/rummy/gin_rummy/timer_manager.h"
#include "tests/support/whole_match.h"

namespace gin_rummy_testing {

using namespace GinRummy;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterGinRummy(scenes); };
        ResetAutoplayMatchCount();
        GameManager::onTurnEnd = [this](GameManager& g) { CheckBetweenTurns(g); };
        GameManager::onRoundOver = [this](GameManager& g) { CheckRoundOver(g); };
    }
    ~FlowTest() override {
        GameManager::onTurnEnd = nullptr;
        GameManager::onRoundOver = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static Player* Human() { return Game() ? Game()->Human() : nullptr; }
    static Ai* Bot() { return Game() ? dynamic_cast<Ai*>(Game()->Seat(1)) : nullptr; }
    static BoardCardsManager* Board() { return Game() ? Game()->mBoardCardsManager : nullptr; }

    // Every card once among the stock, the open pile and the hands, each where its holder says.
    void ExpectCardsAccountedFor(GameManager& g, bool tenEach) {
        std::set<const GinRummyCard*> seen;
        std::set<int> faces;
        auto count = [&](const CardPairs& pairs, CardHolder holder, const char* where) {
            for (const CardPair& p : pairs) {
                ASSERT_TRUE(p.card);
                EXPECT_TRUE(seen.insert(p.card.get()).second) << "twice: " << p.card->ToString();
                faces.insert(static_cast<int>(p.card->GrCardType) * 16 + p.card->Value);
                EXPECT_EQ(p.card->CardHolder, holder) << where << " " << p.card->ToString();
            }
        };
        count(g.mBoardCardsManager->_hidden, CardHolder::HIDDEN_DECK, "stock");
        count(g.mBoardCardsManager->_discarded, CardHolder::DISCARDED_DECK, "open pile");
        count(g.Seat(0)->PlayerCardTransToCardList, CardHolder::PLAYER, "seat 0");
        count(g.Seat(1)->PlayerCardTransToCardList, CardHolder::AI, "seat 1");
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(faces.size(), 52u);
        for (int s = 0; s < 2; ++s) {
            const PlayerAndAi* seat = g.Seat(s);
            const CardGroup hand = CardsOf(seat->PlayerCardTransToCardList);
            if (tenEach) {
                EXPECT_EQ(hand.size(), 10u) << "seat " << s;
            }
            if (s == 0) {
                // The human's count is that of the groups its strips show.
                const Player& human = *g.Human();
                EXPECT_EQ(seat->mDeadWoodCount, Utilities::GetDeadwood(human.ShownArrangement()));
            } else {
                EXPECT_EQ(seat->mDeadWoodCount, Utilities::GetMinDeadwood(hand)) << "seat " << s;
            }
        }
    }

    void CheckBetweenTurns(GameManager& g) {
        ++turns;
        ExpectCardsAccountedFor(g, true);
    }

    void CheckRoundOver(GameManager& g) {
        ++rounds;
        ExpectCardsAccountedFor(g, true);
        const int caller = g.mRoundOverCallPlayerIndex;
        // A human who did not call is laid down with the least deadwood, as the bot always is.
        if (caller != 0) {
            EXPECT_EQ(g.Seat(0)->mDeadWoodCount,
                      Utilities::GetMinDeadwood(CardsOf(g.Seat(0)->PlayerCardTransToCardList)));
        }
        if (g.mRoundOverType == RoundOverType::GIN) {
            ++gins;
            ASSERT_GE(caller, 0);
            EXPECT_EQ(Utilities::GetMinDeadwood(CardsOf(g.Seat(caller)->PlayerCardTransToCardList)),
                      0);
        } else if (g.mRoundOverType == RoundOverType::KNOCK) {
            ++knocks;
            ASSERT_GE(caller, 0);
            EXPECT_LE(g.Seat(caller)->mDeadWoodCount, 10);
        } else {
            ++draws;
            EXPECT_TRUE(g.mBoardCardsManager->IsHiddenDeckEmpty());
        }
        const RoundPoints expected = ScoreRound(
            g.mRoundOverType, caller, {g.Seat(0)->mDeadWoodCount, g.Seat(1)->mDeadWoodCount});
        EXPECT_EQ(g.mRoundPoints.winner, expected.winner);
        EXPECT_EQ(g.mRoundPoints.total(), expected.total());
        pointsBefore = {g.Seat(0)->mPointCount, g.Seat(1)->mPointCount};
        lastRound = g.mRoundPoints;
    }

    bool MatchEnded() const { return AutoplayMatchCount() >= 1; }

    // A seeded match on autoplay to its end; with startPoints, both seats start the match with
    // that many points, so it ends in a few rounds (a whole match is many rounds long).
    bool PlayMatch(std::uint64_t seed, int startPoints = 0, int stepCap = 300000) {
        if (!StartMatch(kSceneName, seed)) return false;
        if (startPoints > 0) {
            if (!PlayUntil([] { return Game() && Game()->Seat(1); }, 100)) return false;
            for (int s = 0; s < 2; ++s) {
                Game()->Seat(s)->mPointCount = startPoints;
                Game()->Seat(s)->AddPointScoreText(0, nullptr);
            }
        }
        return PlayUntil([this] { return MatchEnded(); }, stepCap);
    }

    // Opens the table without autoplay and runs until the human is asked to act.
    bool OpenUntilHumanTurn(std::uint64_t seed) {
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil([] { return Human() && Human()->mIsPlayersTurn; }, 20000);
    }

    int turns = 0, rounds = 0, gins = 0, knocks = 0, draws = 0;
    std::array<int, 2> pointsBefore{};
    RoundPoints lastRound;
};

}  // namespace gin_rummy_testing
