/*
 * Shows and hides the human's controls as the turn comes and goes: Start puts them away,
 * OnPlayerTurnGet brings up those that fit the turn, and OnClientTurnLose or OnRoundEnd takes them
 * down. Taps on the buttons pass to mPlayer, while the suit picker answers through a callback kept
 * until OnCardTypeSelect uses it up. The buttons share the fade and scale of ToggleButton; the
 * arrow keeps its object active and is shown by alpha alone. Start has to run first, since it
 * creates the tween that bounces the arrow.
 */
#include "games/shedding/crazy_eights/player_ui_manager.h"

#include "engine/tweens.h"
#include "games/shedding/crazy_eights/game_loop.h"
#include "games/shedding/crazy_eights/player.h"
#include "shell/ui/animations.h"

namespace CrazyEights {

void PlayerUIManager::Start() {
    if (engine::RectTransform* arrow = mCardDrawArrowTrans.get()) {
        // The bounce runs between the arrow's starting height and ArrowYGap above it, so it is
        // built once from the untouched position; later turns only play and pause it.
        _cardPickupArrowTween =
            engine::tw::AnchorPosY(*arrow, arrow->anchoredPosition.y + ArrowYGap, 0.5f);
        // The loop count of -1 never finishes by itself, so the link ties the tween's life to this
        // component.
        _cardPickupArrowTween->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetLink(*this);
        _cardPickupArrowTween->Pause();
    }
    if (engine::CanvasGroup* cg = mCardDrawArrowCg.get()) {
        cg->gameObject().SetActive(true);
        cg->alpha = 0;
    }
    ToggleButton(mCardDrawButtonCg.get(), false, true);
    ToggleButton(mLastCardButtonCg.get(), false, true);
    ToggleButton(mPickupCardsButtonCg.get(), false, true);
    if (engine::Button* deck = mFaceDownDeckButton.get()) deck->interactable = false;
}

bool PlayerUIManager::IsArrowShown() const {
    const engine::CanvasGroup* cg = mCardDrawArrowCg.get();
    return cg && cg->alpha > 0;
}

// The turn type picks the draw or pickup button; the counts then pick the one-card button or the
// arrow. Two cards with one playable give the one-card button, two cards with none playable give
// the arrow, and five cards with two playable give neither.
void PlayerUIManager::OnPlayerTurnGet(PlayerTurnType type, int cardCount, int playableCardCount) {
    if (type == PlayerTurnType::CARD_PLAY) {
        ToggleButton(mCardDrawButtonCg.get(), true, false);
    } else if (type == PlayerTurnType::CARDS_ADD_CHOOSE) {
        if (engine::Text* t = mPickupCardsText.get())
            t->text = PickupText(mGameLoop ? mGameLoop->mNextPlayerCardAddCount : 0);
        ToggleButton(mPickupCardsButtonCg.get(), true, false);
    }
    if (cardCount == 2 && playableCardCount >= 1) {
        ToggleButton(mLastCardButtonCg.get(), true, false);
    } else if (playableCardCount == 0) {
        if (_cardPickupArrowTween) _cardPickupArrowTween->Play();
        if (engine::CanvasGroup* cg = mCardDrawArrowCg.get()) {
            // A fade-out left from the previous turn would otherwise pull against this fade-in.
            engine::tw::Kill(cg);
            engine::tw::Fade(*cg, 1, 0.35f);
        }
    }
    if (engine::Button* deck = mFaceDownDeckButton.get()) deck->interactable = true;
}

void PlayerUIManager::HideArrow() {
    if (_cardPickupArrowTween) _cardPickupArrowTween->Pause();
    if (engine::CanvasGroup* cg = mCardDrawArrowCg.get()) {
        engine::tw::Kill(cg);
        engine::tw::Fade(*cg, 0, 0.35f);
    }
}

void PlayerUIManager::OnClientTurnLose() {
    ToggleButton(mLastCardButtonCg.get(), false, false);
    ToggleButton(mPickupCardsButtonCg.get(), false, false);
    ToggleButton(mCardDrawButtonCg.get(), false, false);
    if (engine::Button* deck = mFaceDownDeckButton.get()) deck->interactable = false;
    if (IsArrowShown()) HideArrow();
}

void PlayerUIManager::OnCardPickupButtonClick() {
    if (mPlayer) mPlayer->OnDrawButtonClick();
    // Shuts both the deck and the pickup button, so a second tap cannot ask for the same cards
    // again.
    ToggleCardPickup(false);
}

void PlayerUIManager::OnLastCardButtonClick() {
    if (mPlayer) mPlayer->OnLastCardButtonClick();
    ToggleButton(mLastCardButtonCg.get(), false, false);
}

void PlayerUIManager::ToggleCardPickup(bool isActive) {
    if (engine::Button* deck = mFaceDownDeckButton.get()) deck->interactable = isActive;
    ToggleButton(mPickupCardsButtonCg.get(), isActive, false);
}

// With isInitial the state is set at once, with no tween. Otherwise input flips immediately while
// the look follows over 0.25 s, so a button that is fading out already refuses taps.
void PlayerUIManager::ToggleButton(engine::CanvasGroup* buttonCg, bool isActive, bool isInitial) {
    if (!buttonCg) return;
    engine::SceneObject& go = buttonCg->gameObject();
    if (isInitial) {
        go.SetActive(isActive);
        buttonCg->alpha = isActive ? 1.0f : 0.0f;
        go.transform().localScale = isActive ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1};
        return;
    }
    buttonCg->interactable = isActive;
    if (engine::Button* b = go.GetComponent<engine::Button>()) b->interactable = isActive;
    // A hidden object starts from zero scale so that it grows in; one still active, perhaps
    // halfway through hiding, carries on from its present scale.
    if (isActive && !go.activeSelf()) {
        go.transform().localScale = {0, 0, 1};
        go.SetActive(true);
    }
    // Tweens from an earlier toggle go first, or a hide begun just before would keep shrinking a
    // button that is now being shown.
    engine::tw::Kill(buttonCg);
    engine::tw::Kill(&go.transform());
    engine::tw::Fade(*buttonCg, isActive ? 1.0f : 0.0f, 0.25f);
    // The completion runs later, when the object may be gone, so it holds a handle and checks it
    // instead of keeping a reference. Deactivation waits until then to let the fade be seen.
    engine::Handle<engine::SceneObject> handle(go);
    engine::tw::Scale(go.transform(), isActive ? 1.0f : 0.0f, 0.25f)
        ->OnComplete([handle, isActive] {
            if (engine::SceneObject* o = handle.get()) o->SetActive(isActive);
        });
}

void PlayerUIManager::MakeClientSelectTargetCardType(
    std::function<void(Commons::CardType)> callback) {
    Commons::Animations::DoPanelAnimation(mTrumpSelectionPanelCg.get(),
                                          mTrumpSelectionBackgroundCg.get(), {0, 0}, 0.35f,
                                          mTrumpPanelScale);
    _onCardTypeSelectCallback = std::move(callback);
}

void PlayerUIManager::OnCardTypeSelect(int cardTypeIndex) {
    if (!_onCardTypeSelectCallback) return;
    // The stored callback is emptied before it runs, so IsAwaitingSuit is already false inside it
    // and a second tap returns early. The explicit nullptr matters because a moved-from
    // std::function has no specified content.
    auto callback = std::move(_onCardTypeSelectCallback);
    _onCardTypeSelectCallback = nullptr;
    callback(static_cast<Commons::CardType>(cardTypeIndex));
    Commons::Animations::DoPanelAnimation(mTrumpSelectionPanelCg.get(),
                                          mTrumpSelectionBackgroundCg.get(), {0, 0}, 0.35f,
                                          mTrumpPanelScale);
}

void PlayerUIManager::ShowCardTypeSelectedToast(Commons::CardType cardType,
                                                std::function<void()> callback) {
    const int suit = static_cast<int>(cardType);
    if (engine::Image* image = mSelectedCardTypeImage.get(); image && mGameLoop) {
        const auto at = static_cast<std::size_t>(suit);
        if (suit >= 0 && at < mGameLoop->mCardTypeISprite.size())
            image->sprite = mGameLoop->mCardTypeISprite[at];
    }
    if (Commons::ToastPanelManager* toast = mCardTypeSelectedToast.get()) {
        toast->TogglePanel(WantedText(suit), mCardTypeSelectedToastShowDur, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void PlayerUIManager::OnRoundEnd() {
    ToggleButton(mCardDrawButtonCg.get(), false, false);
    ToggleButton(mLastCardButtonCg.get(), false, false);
    ToggleButton(mPickupCardsButtonCg.get(), false, false);
    HideArrow();
}

}  // namespace CrazyEights
