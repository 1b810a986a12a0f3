// The five shared cards: the flop of three, the turn and the river slide from the deck to their
// places on the table and turn face up, one batch per betting round.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "games/betting/poker/player_and_ai.h"
#include "games/betting/poker/rules/poker_card.h"

namespace Poker {

class GameManager;

class CommunityCardsManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    std::vector<engine::Handle<engine::RectTransform>> mCommunityCardSlotTransforms;
    CardViews mCommunityCardTransforms;
    Cards CommunityCards;
    engine::Vec3 mCardScale{1, 1, 1};
    float mCardMoveDur = 0.5f;

    void ShowCommunityCards(int roundCount, std::function<void()> callback);
    static int GetRoundCommunityCardShowCount(int roundCount) { return roundCount == 1 ? 3 : 1; }
    static std::string GetRoundCommunityCardsName(int roundCount);
    void OnMatchRestart();
};

}  // namespace Poker
