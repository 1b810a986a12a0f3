/*
 * Shows and hides the marks of whose turn it is, and adds a few board helpers: a scrolling arrow,
 * a row of cut beads and a background colour. The turn toggles first stop the tweens of the
 * previous call, because a fade-out left running would end by switching off an object that has
 * just been shown again. An object is made active before it fades in and inactive once its
 * fade-out completes. Where a toggle has a sound and vibration, they play only if the object was
 * inactive. Completion callbacks hold handles and check them, as their targets may be gone by
 * then.
 */
#include "shell/table/turn_indication.h"

#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/vibration.h"

namespace Commons {
namespace {

// Seconds for one toggle; calls with isInitial use 0 instead.
constexpr float kToggleDur = 0.35f;

void PlayClientTurnClip() {
    if (AudioManager::Instance && AudioClipsHolder::Instance) {
        AudioManager::Instance->PlayAudioClip(AudioClipsHolder::Instance->mClientTurnAudioClip);
    }
}

std::string NameOrNull(const engine::Component* c) {
    return c ? c->gameObject().name : std::string("null");
}

}  // namespace

// ---- CardGameTurnIndicationManager ----

void CardGameTurnIndicationManager::Awake() {
    SetTurnIndication();
}

// The cached holder transform is remapped too: if a copy starts with _isSet true,
// SetTurnIndication returns early and would not look it up again.
void CardGameTurnIndicationManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerProfile);
    map.Remap(mTurnIndicationHolderCg);
    map.Remap(mGlowTrans);
    map.Remap(_turnIndicationHolderTrans);
}

void CardGameTurnIndicationManager::SetTurnIndication() {
    // Without a group _isSet stays false, so a later call can try again. Once set, the early
    // return keeps a repeat call from hiding a highlight that is showing.
    if (_isSet || !mTurnIndicationHolderCg) return;
    _turnIndicationHolderTrans = &mTurnIndicationHolderCg->transform();
    mTurnIndicationHolderCg->alpha = 0;
    _turnIndicationHolderTrans->localScale = {0, 0, 0};
    _isSet = true;
}

void CardGameTurnIndicationManager::ToggleTurnIndication(bool isActive, bool isInitial,
                                                         bool isGameOver) {
    engine::Log::Info(engine::Cat(
        "__CardGameTurnIndicationManager: __ToggleTurnIndication: isActive = ", isActive));
    if (!_isSet) SetTurnIndication();
    engine::CanvasGroup* holderCg = mTurnIndicationHolderCg.get();
    engine::RectTransform* holder = _turnIndicationHolderTrans.get();
    if (!holderCg || !holder) return;
    PlayerProfile* profile = mPlayerProfile.get();

    // Only a highlight that was fully hidden restarts from zero and gives the client's cue. One
    // switched on again during its fade-out is still active, so it grows back from its present
    // alpha and scale in silence.
    if (isActive && !holderCg->gameObject().activeSelf()) {
        holderCg->alpha = 0;
        holder->localScale = {0, 0, 0};
        holderCg->gameObject().SetActive(true);
        if (profile && profile->mProfileType == ProfileType::Client) {
            Vibration::Vibrate();
            PlayClientTurnClip();
        }
    }

    engine::CanvasGroup* avatarCg = profile ? profile->mAvatarHolderCg.get() : nullptr;
    // The glow's rotation loops without end, so it has to be killed; otherwise a second activation
    // would add another rotation to the same transform.
    if (mGlowTrans) engine::tw::Kill(mGlowTrans.get());
    if (avatarCg) engine::tw::Kill(&avatarCg->transform());
    engine::tw::Kill(holder);
    engine::tw::Kill(holderCg);

    if (isActive && mGlowTrans) {
        mGlowTrans->localEulerAngles = {0, 0, 0};
        // One full turn takes 2 seconds. Linear easing and a restart at 0, which looks the same as
        // 360, hide the seam between loops.
        engine::tw::LocalRotate(*mGlowTrans, {0, 0, 360}, 2, engine::tw::RotateMode::FullTurns)
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Restart);
    }

    const float d = isInitial ? 0 : kToggleDur;
    // At game over the avatar keeps the alpha and scale it has at this moment, since its running
    // tweens were stopped above.
    if (!isGameOver && avatarCg) {
        engine::tw::Fade(*avatarCg, isActive ? 1 : 0.7f, d);
        engine::tw::Scale(avatarCg->transform(), isActive ? mOnTurnPlayerScale : mNormalPlayerScale,
                          d);
    }

    engine::tw::Scale(*holder, isActive ? 1 : 0, d);
    auto fade = engine::tw::Fade(*holderCg, isActive ? 1 : 0, d);
    if (!isActive) {
        // Handles, not raw pointers, because the seat can be destroyed before the fade ends.
        engine::Handle<engine::CanvasGroup> cg(holderCg);
        engine::Handle<engine::RectTransform> glow = mGlowTrans;
        fade->OnComplete([cg, glow] {
            if (cg) cg->gameObject().SetActive(false);
            if (glow) engine::tw::Kill(glow.get());
        });
    }
}

// ---- BoardGameTurnIndicationManager ----

void BoardGameTurnIndicationManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerProfile);
    map.Remap(mPlayerTurnHolderCg);
    map.Remap(mGlowTrans);
    map.Remap(mPlayerTurnText);
}

void BoardGameTurnIndicationManager::ToggleTurnIndication(bool isActive, bool isInitial) {
    PlayerProfile* profile = mPlayerProfile.get();
    // Without a profile the type falls back to Bot: the banner still toggles, but no cue plays.
    const ProfileType type = profile ? profile->mProfileType : ProfileType::Bot;
    engine::Log::Info(engine::Cat("__ToggleIndication: profile type = ", ProfileTypeName(type),
                                  " isActive = ", isActive));
    engine::CanvasGroup* avatarCg = profile ? profile->mAvatarHolderCg.get() : nullptr;
    engine::CanvasGroup* banner = mPlayerTurnHolderCg.get();
    if (avatarCg) {
        engine::tw::Kill(avatarCg);
        engine::tw::Kill(&avatarCg->transform());
    }
    if (banner) {
        engine::tw::Kill(banner);
        engine::tw::Kill(&banner->transform());
    }
    const float d = isInitial ? 0 : kToggleDur;

    if (!isActive) {
        // This class stops the glow through the stored tween, not by its target, so each new
        // rotation must be kept in _glowTransTween.
        if (_glowTransTween) _glowTransTween->Kill();
        _glowTransTween.reset();
        if (avatarCg) engine::tw::Fade(*avatarCg, 0.7f, d);
        if (banner) {
            engine::tw::Fade(*banner, 0, d);
            engine::Handle<engine::CanvasGroup> h(banner);
            // The scale and the fade both last d, so the banner has faded out when this callback
            // switches it off.
            engine::tw::Scale(banner->transform(), 0.4f, d)->OnComplete([h] {
                if (h) h->gameObject().SetActive(false);
            });
        }
        return;
    }

    if (_glowTransTween) _glowTransTween->Kill();
    _glowTransTween.reset();
    if (mGlowTrans) {
        mGlowTrans->localEulerAngles = {0, 0, 0};
        _glowTransTween = engine::tw::LocalRotate(*mGlowTrans, {0, 0, 360}, 1.5f,
                                                  engine::tw::RotateMode::FullTurns)
                              ->SetEase(engine::Ease::Linear)
                              ->SetLoops(-1, engine::LoopType::Restart);
    }
    // A banner still active, for instance halfway through hiding, skips the reset and the cue and
    // carries on from where it is.
    if (banner && !banner->gameObject().activeSelf()) {
        banner->transform().localScale = {0.4f, 0.4f, 0.4f};
        banner->alpha = 0;
        banner->gameObject().SetActive(true);
        if (type == ProfileType::Client) {
            engine::Log::Info(engine::Cat(
                "__ToggleIndication: AudioManager.mInstance = ",
                NameOrNull(AudioManager::Instance.get()),
                " AudioClipsHolder.mInstance = ", NameOrNull(AudioClipsHolder::Instance.get())));
            Vibration::Vibrate();
            PlayClientTurnClip();
        }
    }
    if (avatarCg) engine::tw::Fade(*avatarCg, 1, d);
    if (banner) {
        engine::tw::Fade(*banner, 1, d);
        // A pop in two halves: with d = 0.35 the banner grows to 1.2 in 0.175 s, then settles to 1
        // in the next 0.175 s. The delay keeps the second tween from fighting the first.
        engine::tw::Scale(banner->transform(), 1.2f, d / 2);
        engine::tw::Scale(banner->transform(), 1, d / 2)->SetDelay(d / 2);
    }
}

// ---- CardGameClientTurnIndicationManager ----

void CardGameClientTurnIndicationManager::Awake() {
    Instance = this;
    if (mTurnIndicatorTrans) {
        // Recorded before a toggle changes them; later toggles return the pointer to these values.
        _initTurnIndicatorScale = mTurnIndicatorTrans->localScale;
        _initTurnIndicatorPos = mTurnIndicatorTrans->anchoredPosition;
    }
}

void CardGameClientTurnIndicationManager::OnDestroy() {
    // Another copy may have woken since and taken the slot, which this one must then leave alone.
    if (Instance.get() == this) Instance.reset();
}

void CardGameClientTurnIndicationManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mTurnIndicatorCg);
    map.Remap(mTurnIndicatorTrans);
}

void CardGameClientTurnIndicationManager::ToggleIndication(bool isOn, bool isInitial) {
    engine::Log::Info(engine::Cat("__ToggleIndication: isOn = ", isOn));
    // Comes before the reference check, so the bobbing ends even when the pointer or its group is
    // missing.
    if (_turnIndicatorMoveSeq) _turnIndicatorMoveSeq->Kill();
    _turnIndicatorMoveSeq.reset();
    engine::RectTransform* pointer = mTurnIndicatorTrans.get();
    engine::CanvasGroup* cg = mTurnIndicatorCg.get();
    if (!pointer || !cg) return;
    engine::tw::Kill(pointer);
    engine::tw::Kill(cg);
    const float d = isInitial ? 0 : kToggleDur;

    if (!isOn) {
        engine::tw::Fade(*cg, 0, d);
        engine::Handle<CardGameClientTurnIndicationManager> self(this);
        engine::tw::Scale(*pointer, 0.4f, d)->OnComplete([self] {
            if (!self) return;
            if (self->_turnIndicatorMoveSeq) self->_turnIndicatorMoveSeq->Kill();
            self->_turnIndicatorMoveSeq.reset();
            if (self->mTurnIndicatorTrans) self->mTurnIndicatorTrans->gameObject().SetActive(false);
        });
        return;
    }

    if (!pointer->gameObject().activeSelf()) {
        // A bob that was killed midway leaves the pointer off its home position, so it is put back
        // before it shows.
        pointer->anchoredPosition = _initTurnIndicatorPos;
        pointer->localScale = {0.4f, 0.4f, 0.4f};
        cg->alpha = 0;
        pointer->gameObject().SetActive(true);
        PlayClientTurnClip();
        Vibration::Vibrate();
    }

    engine::Handle<CardGameClientTurnIndicationManager> self(this);
    // An empty sequence waits until the pop is over, then its completion puts the bobbing loop in
    // the same field. One kill of _turnIndicatorMoveSeq therefore stops whichever of the two is
    // running.
    _turnIndicatorMoveSeq =
        engine::tw::Seq()->AppendInterval(d)->SetLink(*this)->OnComplete([self] {
            if (!self || !self->mTurnIndicatorTrans) return;
            engine::RectTransform& p = *self->mTurnIndicatorTrans;
            const engine::Vec2 home = self->_initTurnIndicatorPos;
            // Each cycle lasts 0.8 s, 0.4 out and 0.4 back, and ends at home, so the restart shows
            // no jump.
            self->_turnIndicatorMoveSeq =
                engine::tw::Seq()
                    ->Append(engine::tw::AnchorPos(p, home + self->mTurnIndicatorOffset, 0.4f)
                                 ->SetEase(engine::Ease::Linear))
                    ->Append(engine::tw::AnchorPos(p, home, 0.4f)->SetEase(engine::Ease::Linear))
                    ->SetLoops(-1, engine::LoopType::Restart)
                    ->SetLink(*self);
        });
    engine::tw::Fade(*cg, 1, d);
    // From a resting scale of 1 the pointer swells to 1.2 and settles back, each in half of d.
    engine::tw::Scale(*pointer, _initTurnIndicatorScale.x + 0.2f, d / 2);
    engine::tw::Scale(*pointer, _initTurnIndicatorScale, d / 2)->SetDelay(d / 2);
}

// ---- ClientTurnIndicationManager ----

void ClientTurnIndicationManager::Start() {
    // The banner's resting place, from which later slides start and to which they return.
    if (mTurnBannerCg) _orgPos = mTurnBannerCg->transform().anchoredPosition;
}

void ClientTurnIndicationManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mTurnBannerCg);
}

void ClientTurnIndicationManager::ToggleTurnIndication(bool isActive) {
    engine::CanvasGroup* cg = mTurnBannerCg.get();
    if (_moveSeq) _moveSeq->Kill();
    _moveSeq.reset();
    if (!cg) return;
    engine::RectTransform& banner = cg->transform();
    engine::tw::Kill(&banner);
    engine::tw::Kill(cg);
    if (!isActive) {
        engine::Handle<engine::CanvasGroup> h(cg);
        engine::tw::Fade(*cg, 0, _moveDur)->OnComplete([h] {
            if (h) h->gameObject().SetActive(false);
        });
        return;
    }
    if (!cg->gameObject().activeSelf()) {
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
    }
    // A killed slide can leave the banner partway, so the position is reset on every show. The
    // alpha is zeroed only after a full hide, which lets a banner caught while fading brighten
    // from where it is.
    banner.anchoredPosition = _orgPos;
    engine::tw::Fade(*cg, 1, _moveDur);
    // Slides out by mPosOffset and back once, 2 * _moveDur in all, without looping.
    _moveSeq = engine::tw::Seq()
                   ->Append(engine::tw::AnchorPos(banner, _orgPos + mPosOffset, _moveDur))
                   ->Append(engine::tw::AnchorPos(banner, _orgPos, _moveDur))
                   ->SetLink(*this);
}

// ---- LineAnimationManager ----

void LineAnimationManager::Awake() {
    mInstance = this;
}

void LineAnimationManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mArrowImage);
}

void LineAnimationManager::ToggleLineAnimation(bool isOn) {
    engine::Log::Info(engine::Cat("__ToggleLineAnimation: isOn = ", isOn));
    // One tween is kept and only paused or resumed, so the arrow stops and goes on at the same
    // offset. It is linked to the image's object, and a new one is made if it is no longer active.
    if (!_scrollTween || !_scrollTween->IsActive()) {
        if (!mArrowImage) return;
        // Two texture widths a second, one width per loop; the texture repeats, so restarting
        // the loop is seamless.
        engine::Handle<engine::Image> image = mArrowImage;
        const engine::Vec2 start = mArrowImage->uvOffset;
        _scrollTween = engine::tw::Float(0, 1, 0.5f,
                                         [image, start](float k) {
                                             if (image) image->uvOffset = {start.x - k, start.y};
                                         })
                           ->SetEase(engine::Ease::Linear)
                           ->SetLoops(-1, engine::LoopType::Restart)
                           ->SetLink(mArrowImage->gameObject());
        // Paused at once, so that a first call with isOn false leaves the arrow still.
        _scrollTween->Pause();
    }
    if (isOn) {
        _scrollTween->Play();
    } else {
        _scrollTween->Pause();
    }
}

// ---- PlayerCutBeadStack ----

void PlayerCutBeadStack::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mCurBeadParentTrans);
}

void PlayerCutBeadStack::OnBeadCut(engine::SceneObject* bead) {
    engine::Log::Info(engine::Cat("__OnBeadCut: isClientsBead = ", isClientsBead));
    if (!bead || !mCurBeadParentTrans) return;
    // Keeps the bead's place in the world while its parent changes.
    bead->SetParent(&mCurBeadParentTrans->gameObject(), true);
    engine::RectTransform& rt = bead->transform();
    const engine::Vec3 world = rt.position();
    const float x = isClientsBead ? mClientPawnXMinMax : mOpponentPawnXMinMax;
    rt.anchorMin = {x, 0.5f};
    rt.anchorMax = {x, 0.5f};
    rt.SetPosition(world);  // new anchors, same place on screen until the tween moves it
    // The first bead goes to mCurrBeadInitPos itself, the third two gaps beyond it.
    engine::tw::AnchorPos(rt, mCurrBeadInitPos + mGapPerPawn * static_cast<float>(_cutPawnCount),
                          0.4f);
    engine::tw::Size(rt, mBeadSize, 0.4f);
    // Raised after the position is taken and only for a bead that was placed, so a call that
    // returned early leaves no hole in the row.
    ++_cutPawnCount;
}

// ---- BackgroundManager ----

void BackgroundManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mBackgroundImage);
}

engine::Color BackgroundManager::GetBackgroundColor() const {
    // White stands in when no image is set.
    return mBackgroundImage ? mBackgroundImage->color : engine::Color::White();
}

}  // namespace Commons
