// Dealing: two phases of one packet of four to each seat from the seat after the dealer, and the
// saved hands handed back on resume.
#pragma once

#include <map>

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;

class CardDistributionManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    float distributeNextPlayerCardsDelay = 0.65f;
    GameState distributionState = GameState::CardDistribution1;

    void InitCardDistribution(GameState currDistributionState);
    void DistributePlayerICards();
    void DistributeForResumingGame(const std::map<int, CardList>& playerToCards);

private:
    int _cardDistributedCount = 0;
    int _cardDistributorIndex = 0;
};

}  // namespace TwentyNine
