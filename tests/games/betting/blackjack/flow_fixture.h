// The Blackjack table opened through the real scene on the manual clock, with helpers that wait
// for the human's requests, lay out the next cards, and check the table's invariants.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs.h"
#include "engine/random.h"
#include "games/betting/blackjack/blackjack_scene.h"
#include "games/betting/blackjack/cards_holder_manager.h"
#include "games/betting/blackjack/chip_bet_manager.h"
#include "games/betting/blackjack/client_chip_manager.h"
#include "games/betting/blackjack/game_manager.h"
#include "games/betting/blackjack/player.h"
#include "games/betting/blackjack/player_ui_manager.h"
#include "games/betting/blackjack/split_manager.h"
#include "tests/support/whole_match.h"

namespace blackjack_testing {

using namespace Blackjack;
using Commons::CardType;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterBlackjack(scenes); };
        ResetAutoplayRoundCount();
        GameManager::onHandSettled = [this](const HandSettlement& s) { settled.push_back(s); };
    }
    ~FlowTest() override { GameManager::onHandSettled = nullptr; }

    // Opens the table seeded; the human seat plays itself only with autoplay.
    bool Open(std::uint64_t seed, bool autoplay) {
        if (autoplay) return StartMatch(kSceneName, seed);
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        return OpenScene(kSceneName);
    }

    static GameManager* Game() { return GameManager::Instance.get(); }
    static Player* Seat() { return Player::Instance.get(); }
    static ChipBetManager* Bet() { return Game() ? Game()->mChipBetManager.get() : nullptr; }
    static ClientChipManager* Chips_() { return ClientChipManager::Instance.get(); }
    static SplitManager* Split() { return SplitManager::Instance.get(); }
    static PlayerUIManager* Bar() { return Seat() ? Seat()->mPlayerUIManager.get() : nullptr; }
    static Chips Balance() { return Chips_() ? Chips_()->GetChipAmount() : -1; }

    bool Until(const std::function<bool()>& done, int cap = 20000) {
        return PlayUntil(done, cap, [this] { CheckInvariants(); });
    }
    bool WaitBet() {
        return Until([] { return Bet() && Bet()->IsTakingInput(); });
    }
    bool WaitTurn() {
        return Until([] { return Seat() && Seat()->IsTurnOpen() && Bar()->IsTakingInput(); });
    }
    bool WaitRounds(int n) {
        return Until([n] { return Game() && Game()->RoundsPlayed() >= n; }, 400000);
    }
    bool WaitRefillPanel() {
        return Until([] { return Seat() && Seat()->IsRefillPanelOpen(); });
    }
    // Bets the chips at these button indexes and deals, with the next cards laid out: the
    // dealer's first, the player's first, the dealer's second, the player's second, then more.
    void BetAndDeal(std::vector<int> chips, std::vector<std::pair<CardType, int>> next = {}) {
        ASSERT_TRUE(WaitBet());
        Game()->mNextCards = std::move(next);
        for (int c : chips) Bet()->OnChipBetButtonClick(c);
        Bet()->OnDealButtonClick();
    }
    void Press(PlayerTurn turn) {
        ASSERT_TRUE(WaitTurn());
        Bar()->OnTurnButtonClick(static_cast<int>(turn));
    }

    // Every card accounted for once while a round is dealt; every visual with its card; the
    // balance explained by the stakes, returns and refills.
    void CheckInvariants() {
        GameManager* g = Game();
        if (!g || !Chips_()) return;
        // A reloaded table keeps its own ledger from its start. Told apart by serial: the new
        // table may stand at the old one's address.
        if (g->TableSerial() != ledgerTable) {
            ledgerTable = g->TableSerial();
            startBalance.reset();
        }
        if (!startBalance) startBalance = Balance() + g->Ledger().staked - g->Ledger().returned;
        std::vector<const CardsHolderManager*> hands{g->mClientCardsHolderManager.get(),
                                                     g->mDealerCardsHolderManager.get()};
        if (Split()) {
            for (auto& h : Split()->mSplitPlayerICardsHolderManager) hands.push_back(h.get());
        }
        std::set<const BlackJackCard*> seen;
        std::size_t inHands = 0;
        for (const CardsHolderManager* h : hands) {
            ASSERT_TRUE(h);
            ASSERT_EQ(h->Cards.size(), h->CardTransforms.size());
            inHands += h->Cards.size();
            for (const auto& c : h->Cards) ASSERT_TRUE(seen.insert(c.get()).second);
        }
        for (const auto& c : g->_matchCards) ASSERT_TRUE(seen.insert(c.get()).second);
        if (inHands > 0) {
            ASSERT_EQ(seen.size(), 52u);
        }
        ASSERT_GE(Balance(), 0);
        ASSERT_EQ(Balance(), *startBalance - g->Ledger().staked + g->Ledger().returned +
                                 Chips_()->RefilledChips());
        ASSERT_EQ(engine::Prefs::GetInt64(ClientChipManager::ClientChipCountStoreKey), Balance());
    }

    std::optional<Chips> startBalance;
    int ledgerTable = 0;
    std::vector<HandSettlement> settled;
};

// Shorthands for laid-out cards.
inline std::pair<CardType, int> S(int v) {
    return {CardType::Spade, v};
}
inline std::pair<CardType, int> H(int v) {
    return {CardType::Heart, v};
}
inline std::pair<CardType, int> C(int v) {
    return {CardType::Club, v};
}
inline std::pair<CardType, int> D(int v) {
    return {CardType::Diamond, v};
}

}  // namespace blackjack_testing
