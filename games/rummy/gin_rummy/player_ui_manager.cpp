/*
 * Drives the seat's buttons, pile arrows, deadwood label and toasts, and passes button clicks on
 * to the player. A toggle sets a button's interactable flag at once and lets the fade and scale
 * follow, so the flag rather than the picture tells whether a press counts. Knock and gin share
 * one path and one pop sequence, which keeps at most one of them pressable after either is
 * switched on. Start must run before the arrows are used, since it creates their paused bobbing
 * tween.
 */
#include "games/rummy/gin_rummy/player_ui_manager.h"

#include <cstdlib>
#include <string>

#include "engine/tweens.h"
#include "games/rummy/gin_rummy/player.h"
#include "shell/ui/animations.h"

namespace GinRummy {

void PlayerUIManager::Awake() {
    Instance = this;
}

void PlayerUIManager::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has registered itself is
    // kept.
    if (Instance.get() == this) Instance = nullptr;
}

void PlayerUIManager::Start() {
    if (engine::RectTransform* arrows = mArrowsHolderTrans.get()) {
        _arrowsHomeY = arrows->anchoredPosition.y;
        _arrowsHolderMoveTween = engine::tw::AnchorPosY(*arrows, _arrowsHomeY + 25, 0.5f)
                                     ->SetEase(engine::Ease::Linear)
                                     ->SetLoops(-1, engine::LoopType::Yoyo);
        // The bobbing waits for ActivateCardArrows to play it.
        _arrowsHolderMoveTween->Pause();
    }
    HideAllButtons(true);
}

// Both tests are needed: a button that is shrinking away stays active for 0.25 s but is no longer
// interactable, and an interactable one may sit under an inactive parent.
bool PlayerUIManager::IsOn(const engine::Button* button) {
    return button && button->interactable && button->gameObject().activeInHierarchy();
}

void PlayerUIManager::ToggleButton(engine::Button* button, bool isActive, bool isInitial) {
    if (!button) return;
    engine::SceneObject& o = button->gameObject();
    engine::RectTransform& t = o.transform();
    auto* group = o.GetComponent<engine::CanvasGroup>();
    // Earlier tweens on this button go first, or an unfinished hide would fight the new show over
    // scale and alpha.
    engine::tw::Kill(&t);
    if (group) engine::tw::Kill(group);
    // The initial form sets the end state directly, with no tween.
    if (isInitial) {
        o.SetActive(isActive);
        t.localScale = isActive ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1};
        if (group) group->alpha = isActive ? 1.0f : 0.0f;
        return;
    }
    // Only a button that was inactive starts from zero; one caught halfway through hiding grows
    // back from its present size.
    if (isActive && !o.activeSelf()) {
        t.localScale = {0, 0, 1};
        if (group) group->alpha = 0;
        o.SetActive(true);
    }
    if (group) engine::tw::Fade(*group, isActive ? 1.0f : 0.0f, 0.25f);
    engine::Handle<engine::SceneObject> go(&o);
    // The object is deactivated only after the shrink ends, so that the shrink can be seen. The
    // handle covers an object destroyed in the meantime.
    engine::tw::Scale(t, isActive ? 1.0f : 0.0f, 0.25f)->OnComplete([go, isActive] {
        if (engine::SceneObject* g = go.get()) g->SetActive(isActive);
    });
}

void PlayerUIManager::ToggleKnockOrGin(engine::Button* button, engine::Button* other, bool isActive,
                                       bool isInitial) {
    // A repeated request for the current state stops here, so callers may toggle freely without
    // restarting the pop.
    if (!button || button->interactable == isActive) return;
    button->interactable = isActive;
    // The pop scales the same transform as ToggleButton, so it is stopped before the button grows
    // or shrinks.
    if (_buttonAnimSeq) _buttonAnimSeq->Kill();
    _buttonAnimSeq = nullptr;
    ToggleButton(button, isActive, isInitial);
    if (!isActive) return;
    // Switching from knock to gin, for example, hides knock directly here; calling the toggle for
    // it would kill the shared sequence again.
    if (other && other->interactable) {
        other->interactable = false;
        ToggleButton(other, false, isInitial);
    }
    if (mClientPlayer && mClientPlayer->mPlayerProfile)
        mClientPlayer->mPlayerProfile->ToggleIndication(false);
    // The pop starts once the button has grown in, and repeats until the next toggle.
    _buttonAnimSeq =
        engine::tw::Seq()->SetLink(button->gameObject())->SetLoops(-1)->SetDelay(0.25f);
    // One cycle swells to 1.2 and returns to 1.0, taking 0.7 s.
    _buttonAnimSeq->Append(engine::tw::Scale(button->transform(), 1.2f, 0.35f));
    _buttonAnimSeq->Append(engine::tw::Scale(button->transform(), 1.0f, 0.35f));
}

void PlayerUIManager::ToggleKnockButton(bool isActive, bool isInitial) {
    ToggleKnockOrGin(mKnockButton.get(), mGinButton.get(), isActive, isInitial);
}

void PlayerUIManager::ToggleGinButton(bool isActive, bool isInitial) {
    ToggleKnockOrGin(mGinButton.get(), mKnockButton.get(), isActive, isInitial);
}

void PlayerUIManager::ToggleSkipButton(bool isActive, bool isInitial) {
    engine::Button* b = mSkipButton.get();
    // Hiding a skip button that is already inactive does nothing, so no tween is started on it.
    if (!b || (!isActive && !b->gameObject().activeSelf())) return;
    b->interactable = isActive;
    ToggleButton(b, isActive, isInitial);
}

void PlayerUIManager::ToggleBestSortButton(bool isActive, bool isInitial) {
    engine::Button* b = mBestSortButton.get();
    if (!b) return;
    b->interactable = isActive;
    ToggleButton(b, isActive, isInitial);
}

void PlayerUIManager::HideAllButtons(bool isInitial) {
    if (_buttonAnimSeq) _buttonAnimSeq->Kill();
    _buttonAnimSeq = nullptr;
    // The sort button is not in this list and keeps its state.
    for (engine::Button* b : {mKnockButton.get(), mGinButton.get(), mSkipButton.get()}) {
        if (!b) continue;
        // Read before the flag is cleared, so that a button already off is not animated again; the
        // initial call sets it off regardless.
        const bool wasOn = b->interactable || b->gameObject().activeSelf();
        b->interactable = false;
        if (wasOn || isInitial) ToggleButton(b, false, isInitial);
    }
}

void PlayerUIManager::ActivateCardArrows(bool isPickingCard, bool isFirstTurn) {
    if (_arrowsHolderMoveTween) _arrowsHolderMoveTween->Play();
    engine::CanvasGroup* stock = mHiddenCardsArrowCg.get();
    engine::CanvasGroup* open = mDiscardCardsArrowCg.get();
    if (stock) {
        engine::tw::Kill(stock);
        // The stock arrow shows only when a card may be drawn from the stock: not on the first
        // turn, which offers just the up-card, and not while discarding. The open pile's arrow
        // shows in each case, because that pile both gives and receives cards.
        engine::tw::Fade(*stock, isPickingCard && !isFirstTurn ? 1.0f : 0.0f, 0.35f);
    }
    if (open) {
        engine::tw::Kill(open);
        engine::tw::Fade(*open, 1, 0.35f);
    }
}

void PlayerUIManager::DeactivateCardArrows(float animDur) {
    engine::CanvasGroup* stock = mHiddenCardsArrowCg.get();
    engine::CanvasGroup* open = mDiscardCardsArrowCg.get();
    for (engine::CanvasGroup* g : {stock, open}) {
        if (!g) continue;
        engine::tw::Kill(g);
        engine::tw::Fade(*g, 0, animDur);
    }
    // The bobbing goes on until the fade has finished, so the arrows don't freeze while still
    // visible.
    engine::tw::DelayedCall(animDur, [this] {
        if (_arrowsHolderMoveTween) _arrowsHolderMoveTween->Pause();
    })->SetLink(*this);
}

void PlayerUIManager::ScoreTextUpdate(int score) {
    engine::Text* label = mDeadWoodCountText.get();
    if (!label) return;
    // The count starts from what the label shows, even halfway through an earlier count: atoi
    // stops at the slash, so "37/10" gives 37, and text without a leading number gives 0.
    const int from = std::atoi(label->text.c_str());
    if (_clientScoreChangeTextTween) _clientScoreChangeTextTween->Kill();
    engine::Handle<engine::Text> h(label);
    _clientScoreChangeTextTween = engine::tw::Int(from, score, 0.5f,
                                                  [h](int v) {
                                                      if (engine::Text* t = h.get())
                                                          t->text = std::to_string(v) + "/10";
                                                  })
                                      ->SetLink(*this)
                                      ->OnComplete([h, score] {
                                          if (engine::Text* t = h.get())
                                              t->text = std::to_string(score) + "/10";
                                      });
}

void PlayerUIManager::ShowToast(const std::string& toastStr) {
    Commons::Animations::ShowToast(mToastHolderCg.get(), mToastText.get(), toastStr);
}

void PlayerUIManager::OnGinButtonClick() {
    // A tap during the shrink is ignored, since the flag is already off.
    if (!IsOn(mGinButton.get())) return;
    if (mClientPlayer) mClientPlayer->OnGinOrKnockButtonClick(true);
    // Does nothing if the player's handler has already switched the button off.
    ToggleGinButton(false, false);
}

void PlayerUIManager::OnKnockButtonClick() {
    if (!IsOn(mKnockButton.get())) return;
    if (mClientPlayer) mClientPlayer->OnGinOrKnockButtonClick(false);
    ToggleKnockButton(false, false);
}

void PlayerUIManager::OnSkipButtonClick() {
    if (!IsOn(mSkipButton.get())) return;
    // A delay of 0 passes the turn straight away; the button itself is not hidden here.
    if (mClientPlayer) mClientPlayer->LoseTurn(0);
}

void PlayerUIManager::OnBestSortButtonClick() {
    if (!IsOn(mBestSortButton.get())) return;
    // The sort button stays as it is, unlike gin and knock, which are hidden after their click.
    if (mClientPlayer) mClientPlayer->DoBestSort(true);
}

}  // namespace GinRummy
