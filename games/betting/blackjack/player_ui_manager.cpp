/*
 * Shows the buttons that the rules offer for a hand and passes on one press. OnPlayerTurn computes
 * the offer, places the visible buttons and opens input; OnTurnButtonClick checks a press against
 * that same offer, closes input and reports the turn.
 */
#include "games/betting/blackjack/player_ui_manager.h"

#include "games/betting/blackjack/blackjack_ui.h"
#include "games/betting/blackjack/cards_holder_manager.h"

namespace Blackjack {

void PlayerUIManager::Start() {
    // This order must match the shown array in OnPlayerTurn, which is read with the same index.
    _allButtonTransforms = {mHitButtonTrans, mDoubleButtonTrans, mSplitButtonTrans,
                            mStandButtonTrans};
    ToggleCanvasGroup(mButtonsHolderCg.get(), false, true);
}

void PlayerUIManager::OnPlayerTurn(const CardsHolderManager* playerCardsHolderManager, bool isSplit,
                                   bool extraBetAffordable) {
    static const BlackJackCards kNone;
    const BlackJackCards& cards =
        playerCardsHolderManager ? playerCardsHolderManager->Cards : kNone;
    _offered = OfferedTurns(cards, isSplit, extraBetAffordable);
    // A turn can be given before Start has run, so the list is filled on demand.
    if (_allButtonTransforms.empty()) Start();
    const bool shown[4] = {_offered.hit, _offered.doubleDown, _offered.split, _offered.stand};
    const int count = _offered.Count();
    int slot = 0;
    for (std::size_t i = 0; i < _allButtonTransforms.size(); ++i) {
        engine::RectTransform* b = _allButtonTransforms[i].get();
        if (!b) continue;
        b->gameObject().SetActive(shown[i]);
        // A hidden button uses up no slot: with Hit, Split and Stand offered, they take slots 0, 1
        // and 2.
        if (!shown[i]) continue;
        engine::Vec2 pos{0, 0};
        if (count == 3) {
            pos = mThreeButtonPositionTransforms[static_cast<std::size_t>(slot)];
        } else if (count == 4) {
            pos = mFourButtonPositionTransforms[static_cast<std::size_t>(slot)];
        } else {
            // Two buttons take slots 1 and 2 of the four, which keeps them in the middle.
            pos = mFourButtonPositionTransforms[static_cast<std::size_t>(1 + slot)];
        }
        b->anchoredPosition = pos;
        ++slot;
    }
    ToggleCanvasGroup(mButtonsHolderCg.get(), true, false);
    _isTakingInput = true;
}

void PlayerUIManager::OnTurnButtonClick(int playerTurnIndex) {
    if (!_isTakingInput || playerTurnIndex < 0 || playerTurnIndex > 3) return;
    const auto turn = static_cast<PlayerTurn>(playerTurnIndex);
    // A button the rules did not offer cannot be pressed (it is hidden; a stray call is ignored).
    if ((turn == PlayerTurn::DOUBLE && !_offered.doubleDown) ||
        (turn == PlayerTurn::SPLIT && !_offered.split)) {
        return;
    }
    // Input closes before the report, since the receiver may open the next turn at once and
    // closing later would shut it.
    OnTurnEnd();
    if (mOnTurnChosen) mOnTurnChosen(turn);
}

void PlayerUIManager::OnTurnEnd() {
    _isTakingInput = false;
    ToggleCanvasGroup(mButtonsHolderCg.get(), false, false);
}

}  // namespace Blackjack
