// The trading phase before the play of a round: the trades that settle the previous round's
// targets, run one after another, each taker exchanging its cards with its giver.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "games/trick/two_three_five/rules/two_three_five_rules.h"

namespace TwoThreeFive {

class GameManager;
class PlayerAndAI;

class CardTradingManager : public engine::Component {
public:
    std::vector<PlayerAndAI*> mPlayerAndAis;
    GameManager* mGameManager = nullptr;
    std::vector<TradeRecord> _playerCardTradesData;

    void TradeCardsIfNeeded(const SeatCounts& playerIWonTrickCount,
                            const SeatCounts& playerITargetTrickCount,
                            std::function<void()> callback);
    void DoTrade();
    void OnTradingComplete();

    // Test hook: a trade as it starts.
    static inline std::function<void(CardTradingManager&, const TradeRecord&)> onTradeStart;

private:
    std::function<void()> _callback;
};

}  // namespace TwoThreeFive
