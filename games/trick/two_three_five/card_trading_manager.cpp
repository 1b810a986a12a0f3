/*
 * Runs the trades owed from the previous round strictly one after another and then reports back
 * once. TradeCardsIfNeeded turns the trick counts into a queue of records, and DoTrade takes the
 * front record, lets the taker carry it out and is called again from the taker's callback. When
 * the queue is empty, OnTradingComplete calls the stored callback, which lets the round go on. A
 * trade belonging to a round that is no longer current ends the chain silently.
 */
#include "games/trick/two_three_five/card_trading_manager.h"

#include "engine/log.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/player_and_ai.h"

namespace TwoThreeFive {

void CardTradingManager::TradeCardsIfNeeded(const SeatCounts& playerIWonTrickCount,
                                            const SeatCounts& playerITargetTrickCount,
                                            std::function<void()> callback) {
    _callback = std::move(callback);
    _playerCardTradesData = TradeRecords(playerIWonTrickCount, playerITargetTrickCount);
    // These counts go to the log alone. With 4, 2 and 4 tricks won against targets of 2, 3 and 5
    // there is one taker and two givers.
    int takers = 0, givers = 0;
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        if (playerIWonTrickCount[s] > playerITargetTrickCount[s]) ++takers;
        if (playerIWonTrickCount[s] < playerITargetTrickCount[s]) ++givers;
    }
    engine::Log::Info(
        engine::Cat("__TradeCardsIfNeeded: playersWhoWentAboveTarget len = ", takers));
    engine::Log::Info(
        engine::Cat("__TradeCardsIfNeeded: losingPlayerCardTradeCount len = ", givers));
    for (std::size_t i = 0; i < _playerCardTradesData.size(); ++i) {
        const TradeRecord& r = _playerCardTradesData[i];
        engine::Log::Info(engine::Cat(
            "__TradeCardsIfNeeded: Trade #", i + 1, " Data: Player trading cards = ", r.taker,
            ", Player giving cards = ", r.giver, ", Cards being traded = ", r.count));
    }
    DoTrade();
}

void CardTradingManager::DoTrade() {
    if (_playerCardTradesData.empty()) {
        OnTradingComplete();
        return;
    }
    // The record is copied before the erase, which would leave a reference dangling, and removed
    // before the trade runs, so the next call finds the following one.
    const TradeRecord r = _playerCardTradesData.front();
    _playerCardTradesData.erase(_playerCardTradesData.begin());
    engine::Log::Info(engine::Cat("__DoTrade: Player ", r.taker));
    // A record whose taker has no seat is dropped and the next one tried, so it cannot block the
    // queue.
    if (r.taker < 0 || r.taker >= static_cast<int>(mPlayerAndAis.size()) ||
        !mPlayerAndAis[static_cast<std::size_t>(r.taker)]) {
        DoTrade();
        return;
    }
    if (onTradeStart) onTradeStart(*this, r);
    engine::Handle<CardTradingManager> self(this);
    const engine::GenerationToken token =
        mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
    mPlayerAndAis[static_cast<std::size_t>(r.taker)]->TradeCards(r.giver, r.count, [self, token] {
        CardTradingManager* m = self.get();
        // The token dates from the start of the trade. If the round was dealt again meanwhile,
        // going on would move cards of the new deal.
        if (!m || (m->mGameManager && !token.IsCurrent())) return;
        auto again = [self] {
            if (CardTradingManager* t = self.get()) t->DoTrade();
        };
        if (m->mGameManager) {
            m->mGameManager->RoundLater(*m, 0.4f, again);
        } else {
            m->Invoke(again, 0.4f);
        }
    });
}

void CardTradingManager::OnTradingComplete() {
    engine::Log::Info("__OnTradingComplete: ");
    _playerCardTradesData.clear();
    // Moved out before the call, so the callback can start another trading phase without its new
    // callback being cleared here.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace TwoThreeFive
