// Whole Indian Rummy games through the real scene on the manual clock, the human seat on
// autoplay, with the table's record checked at every turn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "games/rummy/indian_rummy/ai.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"
#include "games/rummy/indian_rummy/input_handler.h"
#include "games/rummy/indian_rummy/player.h"
#include "games/rummy/indian_rummy/player_ui_manager.h"
#include "games/rummy/indian_rummy/rules/combo_rules.h"
#include "games/rummy/indian_rummy/scoreboard_manager.h"
#include "tests/support/whole_match.h"

namespace indian_rummy_testing {

using namespace IndianRummy;

// Test base that checks the table through three static hooks of GameManager. A turn's start
// records which cards may be thrown and whose turn it is, its end checks the discard against that
// record, and the game's end checks scores and winner. A test that puts its own function in a hook
// must call the matching method here, or those checks stop and the record goes stale.
class RummyFlowTest : public testing_support::WholeMatchTest {
protected:
    // The match count is static and outlives a test, so it is reset here; a count left at 1 would
    // make GameEnded() true before the first deal.
    RummyFlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterIndianRummy(scenes); };
        GameManager::ResetMatchCount();
        GameManager::onTurnStart = [this](GameManager& g, int seat) { OnTurnStart(g, seat); };
        GameManager::onTurnEnd = [this](GameManager& g, int seat) { OnTurnEnd(g, seat); };
        GameManager::onGameOver = [this](GameManager& g, int winner) { OnGameOver(g, winner); };
    }
    // The hooks capture this, so they must be cleared before the fixture is gone. The forced
    // player count is static too and would carry over into the next test.
    ~RummyFlowTest() override {
        GameManager::onTurnStart = nullptr;
        GameManager::onTurnEnd = nullptr;
        GameManager::onGameOver = nullptr;
        GameManager::SetForcedPlayerCount(0);
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static BoardCardsManager* Board() { return BoardCardsManager::instance.get(); }
    // Null until a game exists, and also when the first seat is not a Player, so wait conditions
    // can poll it while the scene loads.
    static Player* Human() {
        GameManager* g = Game();
        return g ? dynamic_cast<Player*>(g->mAllPlayerScripts.front()) : nullptr;
    }

    // Every one of the 108 cards lies in exactly one place: stock, open pile, a hand, or aside
    // as the wild joker.
    static void ExpectEveryCardOnce(GameManager& g) {
        BoardCardsManager& b = *g.mBoardCardsManager;
        std::vector<const IndianRummyCard*> seen;
        for (const CardPtr& c : b._hiddenCards) seen.push_back(c.get());
        for (const CardPtr& c : b._discardedDeckCards) seen.push_back(c.get());
        for (const PlayerAndAi* s : g.mPlayerScripts) {
            for (const CardPair& p : s->playerCardTransToCardList) seen.push_back(p.card.get());
        }
        if (b._declaredJokerCard) seen.push_back(b._declaredJokerCard.get());
        EXPECT_EQ(seen.size(), 108u);
        // Cards are compared by address, so two cards with the same face count as two. The total
        // alone is not enough: with one card lost and another listed twice, seen still has 108
        // entries but the set only 107.
        EXPECT_EQ(std::set<const IndianRummyCard*>(seen.begin(), seen.end()).size(), seen.size());
        EXPECT_EQ(b._hiddenCards.size(), b._hiddenCardTransforms.size());
        EXPECT_EQ(b._discardedDeckCards.size(), b._discardedDeckCardTransforms.size());
    }

    void OnTurnStart(GameManager& g, int seat) {
        ++turns;
        ExpectEveryCardOnce(g);
        for (const PlayerAndAi* s : g.mPlayerScripts)
            EXPECT_EQ(s->handCount(), 13) << "seat " << s->mPlayerIndex;
        const PlayerAndAi& s = *g.mPlayerScripts[static_cast<std::size_t>(seat)];
        // The draw has not happened yet, so both cards it could bring are added to the 13 held: at
        // most 15 candidates. An empty stock or open pile adds none.
        mayDiscard = PlayerAndAi::GetAllValues(s.playerCardTransToCardList);
        if (CardPair top = g.mBoardCardsManager->StockTop()) mayDiscard.push_back(top.card);
        if (!g.mBoardCardsManager->_discardedDeckCards.empty())
            mayDiscard.push_back(g.mBoardCardsManager->_discardedDeckCards.back());
        turnSeat = seat;
    }

    void OnTurnEnd(GameManager& g, int seat) {
        EXPECT_EQ(seat, turnSeat);
        ExpectEveryCardOnce(g);
        const BoardCardsManager& b = *g.mBoardCardsManager;
        // Stops here on an empty pile, since back() below needs a card; the last one is the turn's
        // discard.
        ASSERT_FALSE(b._discardedDeckCards.empty());
        EXPECT_TRUE(Contains(mayDiscard, b._discardedDeckCards.back()))
            << "seat " << seat << " discarded a card it never held";
        EXPECT_EQ(g.mPlayerScripts[static_cast<std::size_t>(seat)]->handCount(), 13);
        // What the bots hold is the score they report.
        for (const PlayerAndAi* s : g.mPlayerScripts)
            EXPECT_EQ(s->mScore, ScoreOfGroups(s->FinalGroups())) << "seat " << s->mPlayerIndex;
    }

    void OnGameOver(GameManager& g, int winner) {
        ++gameOvers;
        ExpectEveryCardOnce(g);
        std::vector<int> scores;
        for (const PlayerAndAi* s : g.mPlayerScripts) {
            scores.push_back(s->mScore);
            EXPECT_EQ(s->mScore, ScoreOfGroups(s->FinalGroups())) << "seat " << s->mPlayerIndex;
        }
        // Scores are gathered in seat order, so the index WinnerIndex gives is a seat number.
        EXPECT_EQ(winner, WinnerIndex(scores));
        const PlayerAndAi& w = *g.mPlayerScripts[static_cast<std::size_t>(winner)];
        // A game can also end with no hand at 0, as when the stock is called out; the
        // declared-hand checks apply only to a zero score.
        if (w.mScore == 0) {
            // A declared hand is valid under the rules: 13 cards, groups scoring 0 with a life.
            EXPECT_EQ(w.handCount(), 13);
            const CardGroups groups = w.FinalGroups();
            const ComboTypes kinds = GetComboList(groups);
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), ComboType::FIRST_LIFE), kinds.end());
            EXPECT_EQ(GetScore(kinds, groups), 0);
        }
        winners.push_back(winner);
    }

    bool GameEnded() const { return GameManager::MatchCount() >= 1; }

    // The seat count must be set before the match starts. The match count is not reset here, so a
    // second call in one test needs ResetMatchCount() first, or it ends at once.
    bool PlayGame(std::uint64_t seed, int seats, int stepCap = 200000) {
        GameManager::SetForcedPlayerCount(seats);
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([this] { return GameEnded(); }, stepCap);
    }

    CardList mayDiscard;
    // No seat has number -1, so a turn that ends before any has started fails the seat check.
    int turnSeat = -1;
    int turns = 0;
    int gameOvers = 0;
    std::vector<int> winners;
};

}  // namespace indian_rummy_testing
