/*
 * Shows, hides and animates the action buttons, pile glows and arrows, and turns clicks into calls
 * on the player, the game manager, the scene handler or the ad manager. The button toggles all end
 * in ToggleButton, which keeps a button's interactable flag, active state, scale and alpha in
 * step, and the click handlers ask IsOn before acting. Start has to run first, because it builds
 * the arrow sequence and saves the rest positions that later calls return to. Group borrows the
 * Drop button's place while Drop is hidden, so showing Drop also moves Group.
 */
#include "games/rummy/indian_rummy/player_ui_manager.h"

#include "engine/tweens.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/player.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"

namespace IndianRummy {

namespace tw = engine::tw;
using engine::RectTransform;

namespace {

void Click() {
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mButtonClickAudioClip);
}

}  // namespace

void PlayerUIManager::Start() {
    if (mArrowsHolderTrans) {
        _arrowsInitPos = mArrowsHolderTrans->anchoredPosition;
        // One endless loop, 0.5 s out by the offset and 0.35 s back, is built once here and left
        // paused; ToggleArrows only plays and pauses it.
        _arrowsMoveSeq = tw::Seq();
        _arrowsMoveSeq->Append(
            tw::AnchorPos(*mArrowsHolderTrans, _arrowsInitPos + mArrowOffsetPos, 0.5f)
                ->SetEase(engine::Ease::Linear));
        _arrowsMoveSeq->Append(tw::AnchorPos(*mArrowsHolderTrans, _arrowsInitPos, 0.35f)
                                   ->SetEase(engine::Ease::Linear));
        _arrowsMoveSeq->SetLoops(-1)->SetLink(*this);
        _arrowsMoveSeq->Pause();
        if (mArrowsHolderCg) {
            mArrowsHolderCg->alpha = 0;
            mArrowsHolderCg->gameObject().SetActive(false);
        }
    }
    if (mGroupButtonTrans && mDropButtonTrans) {
        // Save Group's own place before moving it onto Drop's, since both ToggleGroupButton and
        // ToggleDropButton need it later.
        _groupButtonPos = mGroupButtonTrans->anchoredPosition;
        mGroupButtonTrans->anchoredPosition = mDropButtonTrans->anchoredPosition;
    }
    // HideAllButtons leaves the Declare button out, so that one is hidden by its own call.
    HideAllButtons(true);
    ToggleDeclareButton(false, true);
    _isStarted = true;
}

// A button that is still shrinking is active but no longer interactable, so it already counts as
// off. So does a null button or one without a Button component.
bool PlayerUIManager::IsOn(const RectTransform* button) const {
    if (!button) return false;
    const auto* b = button->gameObject().GetComponent<engine::Button>();
    return button->gameObject().activeSelf() && b && b->interactable;
}

// With isInitial the end state is set at once, otherwise it is tweened over 0.25 s. The
// interactable flag changes immediately in both cases.
void PlayerUIManager::ToggleButton(RectTransform* buttonTrans, bool isActive, bool isInitial) {
    if (!buttonTrans) return;
    engine::SceneObject& o = buttonTrans->gameObject();
    if (auto* b = o.GetComponent<engine::Button>()) b->interactable = isActive;
    auto* cg = o.GetComponent<engine::CanvasGroup>();
    // End the running tweens first: a hide still in progress would otherwise switch the object off
    // after a new show.
    tw::Kill(buttonTrans);
    if (cg) tw::Kill(cg);
    if (isInitial) {
        o.SetActive(isActive);
        buttonTrans->localScale = {1, 1, 1};
        if (cg) cg->alpha = isActive ? 1.0f : 0.0f;
        return;
    }
    // Only an inactive button starts from zero size; one caught halfway through hiding grows on
    // from its present scale and alpha.
    if (isActive && !o.activeSelf()) {
        buttonTrans->localScale = {0, 0, 1};
        if (cg) cg->alpha = 0;
        o.SetActive(true);
    }
    // Still inactive here means a hide was asked for a button already hidden, so there is nothing
    // to animate.
    if (!o.activeSelf()) return;
    const float to = isActive ? 1.0f : 0.0f;
    if (cg) tw::Fade(*cg, to, 0.25f);
    // The object may be gone by the time the tween ends, so the callback keeps a handle and tests
    // it.
    engine::Handle<engine::SceneObject> h(&o);
    auto scale = tw::Scale(*buttonTrans, engine::Vec3{to, to, 1}, 0.25f);
    if (!isActive) {
        scale->OnComplete([h] {
            if (h) h->SetActive(false);
        });
    }
}

void PlayerUIManager::ToggleDiscardButton(bool isActive, bool isInitial) {
    ToggleButton(mDiscardButtonTrans.get(), isActive, isInitial);
}

void PlayerUIManager::ToggleGroupButton(bool isActive, bool isInitial) {
    RectTransform* group = mGroupButtonTrans.get();
    // While Drop is showing, Group stands at the place saved in Start; otherwise it takes Drop's
    // place. Hiding Group does not move it.
    if (group && isActive && mDropButtonTrans) {
        const bool dropShowing =
            IsOn(mDropButtonTrans.get()) && mDropButtonTrans->localScale.x >= 1;
        group->anchoredPosition =
            dropShowing ? _groupButtonPos : mDropButtonTrans->anchoredPosition;
    }
    ToggleButton(group, isActive, isInitial);
}

void PlayerUIManager::ToggleShowButton(bool isActive, bool isInitial) {
    ToggleButton(mShowButtonTrans.get(), isActive, isInitial);
}

void PlayerUIManager::ToggleDropButton(bool isActive, bool isInitial) {
    ToggleButton(mDropButtonTrans.get(), isActive, isInitial);
    // Showing Drop slides Group back to its saved place; hiding Drop leaves Group where it stands
    // until it is next shown.
    if (isActive && mGroupButtonTrans) tw::AnchorPos(*mGroupButtonTrans, _groupButtonPos, 0.3f);
}

void PlayerUIManager::ToggleDeclareButton(bool isActive, bool isInitial) {
    // The pulse scales the same transform as ToggleButton, so it is stopped before the show or
    // hide tween begins.
    if (_buttonAnimSeq) {
        _buttonAnimSeq->Kill();
        _buttonAnimSeq = nullptr;
    }
    ToggleButton(mDeclareButtonTrans.get(), isActive, isInitial);
    if (!isActive) return;
    ToggleDropButton(false, isInitial);
    if (RectTransform* d = mDeclareButtonTrans.get()) {
        engine::Handle<RectTransform> h(d);
        // The delay matches the 0.25 s grow tween, so the pulse between 1 and 1.2 starts from full
        // size.
        Invoke(
            [this, h] {
                // The button may have been hidden or destroyed during the delay; pulsing it then
                // would undo the hide.
                if (!h || !IsOn(h.get())) return;
                _buttonAnimSeq = tw::Seq();
                _buttonAnimSeq->Append(tw::Scale(*h, 1.2f, 0.35f));
                _buttonAnimSeq->Append(tw::Scale(*h, 1.0f, 0.35f));
                _buttonAnimSeq->SetLoops(-1)->SetLink(*this);
            },
            0.25f);
    }
    // Reached only when Declare is being shown, so autoplay hears nothing when it is hidden, nor
    // once the game is over.
    if (mClientPlayer && mGameManager && mGameManager->_gameStatus != GameStatus::GAME_OVER) {
        if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get())
            seat->OnHumanTurn();
    }
}

void PlayerUIManager::ToggleRevertButton(bool isActive, bool isInitial) {
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    const bool on = isActive && ads && ads->CanShowRewardedAd();
    mIsRevertButtonActive = on;
    ToggleButton(mRevertButtonTrans.get(), on, isInitial);
}

void PlayerUIManager::HideAllButtons(bool isInitial) {
    ToggleDiscardButton(false, isInitial);
    ToggleGroupButton(false, isInitial);
    ToggleShowButton(false, isInitial);
    ToggleDropButton(false, isInitial);
    ToggleRevertButton(false, isInitial);
}

// Group and Declare are not switched here, though Drop coming on slides Group aside.
void PlayerUIManager::OnPlayerTurn() {
    ToggleDiscardButton(false, false);
    ToggleShowButton(false, false);
    ToggleDropButton(true, false);
    ToggleGlows(true, true);
    ToggleArrows(true);
}

void PlayerUIManager::ToggleGlows(bool isHiddenDeckGlowActive, bool isDiscardedDeckGlowActive) {
    auto fade = [](engine::CanvasGroup* g, bool on) {
        if (!g) return;
        tw::Kill(g);
        // The object is switched on even for a fade to 0, and a glow turned off stays active at
        // alpha 0.
        g->gameObject().SetActive(true);
        tw::Fade(*g, on ? 1.0f : 0.0f, 0.35f);
    };
    fade(mHiddenDeckGlowCg.get(), isHiddenDeckGlowActive);
    fade(mDiscardedDeckGlowCg.get(), isDiscardedDeckGlowActive);
}

void PlayerUIManager::ToggleArrows(bool isActive) {
    engine::CanvasGroup* cg = mArrowsHolderCg.get();
    if (!cg || !mArrowsHolderTrans || !_arrowsMoveSeq) return;
    // Must come before Play: an unfinished fade-out would later pause arrows that have been shown
    // again in the meantime.
    tw::Kill(cg);
    if (isActive) {
        _arrowsMoveSeq->Pause();
        mArrowsHolderTrans->anchoredPosition = _arrowsInitPos;
        cg->gameObject().SetActive(true);
        tw::Fade(*cg, 1, 0.25f);
        _arrowsMoveSeq->Play();
    } else {
        // The arrows go on moving while they fade and pause only at the end. The callback holds
        // its own copy of the sequence pointer, so it does not reach through this object.
        engine::SequencePtr seq = _arrowsMoveSeq;
        tw::Fade(*cg, 0, 0.25f)->OnComplete([seq] { seq->Pause(); });
    }
}

void PlayerUIManager::ScoreTextUpdate(int score) {
    if (engine::Text* t = mClientScoreCountText.get()) t->text = std::to_string(score);
}

void PlayerUIManager::OnGroupButtonClick() {
    if (!IsOn(mGroupButtonTrans.get()) || !mClientPlayer) return;
    Click();
    mClientPlayer->CreateGroup();
}

// Sends the same DiscardCard call as the Discard button; the two handlers differ only in which
// button must be on.
void PlayerUIManager::OnShowButtonClick() {
    if (!IsOn(mShowButtonTrans.get()) || !mClientPlayer) return;
    Click();
    mClientPlayer->DiscardCard({}, false);
}

void PlayerUIManager::OnDiscardButtonClick() {
    if (!IsOn(mDiscardButtonTrans.get()) || !mClientPlayer) return;
    Click();
    mClientPlayer->DiscardCard({}, false);
}

void PlayerUIManager::OnDeclareButtonClick() {
    if (!IsOn(mDeclareButtonTrans.get())) return;
    Click();
    if (mGameManager) mGameManager->GameOver();
    // Clears the interactable flag at once, so a second click during the fade finds IsOn false.
    ToggleDeclareButton(false, false);
}

void PlayerUIManager::OnDropButtonClick() {
    if (!IsOn(mDropButtonTrans.get())) return;
    Click();
    if (Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get()) h->ReloadCurrentScene();
}

void PlayerUIManager::OnRevertButtonClick() {
    if (!IsOn(mRevertButtonTrans.get()) || !mClientPlayer) return;
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    // Availability was last asked when the button was shown and may have changed since.
    if (!ads || !ads->CanShowRewardedAd()) return;
    // The player may be destroyed before the ad's callback runs, hence a handle and not the raw
    // pointer.
    engine::Handle<Player> p(mClientPlayer);
    ads->ShowRewardedAd(*this, [p] {
        if (p) p->RevertCardTake();
    });
}

}  // namespace IndianRummy
