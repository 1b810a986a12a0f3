// The turn bar: Hit, Double, Split and Stand, offered by the rules for the hand in play and laid
// out in three or four slots; one press per turn.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

class CardsHolderManager;

class PlayerUIManager : public engine::Component {
public:
    std::array<engine::Vec2, 4> mFourButtonPositionTransforms{};
    std::array<engine::Vec2, 3> mThreeButtonPositionTransforms{};
    engine::Handle<engine::RectTransform> mHitButtonTrans;
    engine::Handle<engine::RectTransform> mStandButtonTrans;
    engine::Handle<engine::RectTransform> mDoubleButtonTrans;
    engine::Handle<engine::RectTransform> mSplitButtonTrans;
    engine::Handle<engine::CanvasGroup> mButtonsHolderCg;
    // Receives the pressed turn (the Player relays it to the round's callback).
    std::function<void(PlayerTurn)> mOnTurnChosen;

    void Start() override;

    void OnPlayerTurn(const CardsHolderManager* playerCardsHolderManager, bool isSplit,
                      bool extraBetAffordable);
    void OnTurnButtonClick(int playerTurnIndex);
    void OnTurnEnd();

    bool IsTakingInput() const { return _isTakingInput; }
    const TurnOptions& Offered() const { return _offered; }

private:
    // Hit, Double, Split, Stand: the order the offered buttons take the slots in.
    std::vector<engine::Handle<engine::RectTransform>> _allButtonTransforms;
    TurnOptions _offered;
    bool _isTakingInput = false;
};

}  // namespace Blackjack
