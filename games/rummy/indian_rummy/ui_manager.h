// The table's notices: handing out the dealt hands, the declare or stock-out notice, and the
// winner presentation before the scoreboard.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/rummy/indian_rummy/card_pair.h"

namespace IndianRummy {

class BoardCardsManager;
class GameManager;

class UIManager : public engine::Component {
public:
    BoardCardsManager* mBoardCardsManager = nullptr;
    GameManager* mGameManager = nullptr;
    engine::Handle<engine::RectTransform> mWinnerEffectHolderTrans;
    engine::Handle<engine::CanvasGroup> mDeclarationNotificationHolderCg;
    engine::Handle<engine::Text> mDeclarationReasonText;
    float mWinnerDeclarationShowDur = 2.5f;

    void DistributeInitialCards(const std::vector<CardPairs>& hands);
    void SendCardToPlayer(const CardPairs& cards, int seatIndex);
    void OnCalledForGameOver(int seatIndex);
    void OnGameOver(int winnerIndex);
};

}  // namespace IndianRummy
