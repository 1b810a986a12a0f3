/*
 * Runs the two-player result panel from entrance to exit. ShowPanel picks the featured seat,
 * resets the panel's parts, then starts the avatar's flight, whose landing brings in the result
 * and the crown, while a separate timer brings in the buttons. HidePanel plays the exit, destroys
 * the avatar it took over and calls back once the overlay has faded. The steps overlap as tweens,
 * so their callbacks hold handles and test them before touching anything.
 */
#include "shell/overlay/avatar_game_over_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "shell/overlay/colored_text_manager.h"
#include "shell/overlay/mode_selection_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/overlay/scoreboard_manager.h"
#include "shell/services/ad_manager.h"

namespace Commons {

namespace {

constexpr float kTweenDur = 0.35f;

// Without a ModeSelectionManager the match counts as not PVP.
bool IsPvpMode() {
    return ModeSelectionManager::Instance &&
           ModeSelectionManager::Instance->mGameType == GameType::PVP;
}

}  // namespace

void AvatarGameOverManager::Awake() {
    // Kept in the crown's parent rather than in screen pixels: the overlay turns between
    // portrait and landscape while it lives, and a world position would go stale.
    if (engine::RectTransform* crown = mPvpGameOverCrownTrans.get()) {
        // Read before ShowPanel first moves the crown onto the avatar's place; later its position
        // need no longer be the resting one.
        _crownPos = crown->anchoredPosition;
    }
}

void AvatarGameOverManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mColoredTextManager);
    map.Remap(mPvpGameOverProfileTrans);
    map.Remap(mPvpGameOverCrownTrans);
    map.Remap(mPvpGameOverPanelHolderGo);
    map.Remap(mPanelImage);
    map.Remap(mPvpGameOverDarkOverlayCg);
    map.Remap(mPvpGameOverResultHolderCg);
    map.Remap(mPvpGameOverButtonsHolderCg);
    map.Remap(mPvpGameOverResultText);
}

void AvatarGameOverManager::ShowPanel(GameOverPvpDataHolder& gameOverPvpDataHolder,
                                      MatchResult matchResult) {
    _gameOverPvpDataHolder = &gameOverPvpDataHolder;
    _matchResult = matchResult;
    // A win or a draw features seat 0; the remaining results feature seat 1.
    const bool featuresFirst = matchResult == MatchResult::DRAW || matchResult == MatchResult::WIN;
    const size_t featured = featuresFirst ? 0 : 1;
    const auto& profiles = gameOverPvpDataHolder.mPlayerProfiles;
    _featuredProfile = featured < profiles.size() ? profiles[featured].get() : nullptr;
    if (!_featuredProfile) {
        engine::Log::Error(engine::Cat("__ShowPanel: no profile ", featured, " among ",
                                       profiles.size(), "; the panel shows without an avatar"));
    }
    // In PVP each result gets the winning look and the crown, a draw or a seat 1 win included. In
    // other modes only WIN does, so a draw there shows the losing panel.
    const bool isWon = IsPvpMode() || matchResult == MatchResult::WIN;

    if (_featuredProfile) _featuredProfile->OnGameOver();
    if (mColoredTextManager) mColoredTextManager->ToggleFontAsset(isWon);
    if (mPanelImage) mPanelImage->sprite = isWon ? mWinPanelSprite : mLosePanelSprite;

    engine::RectTransform* place = mPvpGameOverProfileTrans.get();
    engine::RectTransform* crown = mPvpGameOverCrownTrans.get();
    // The place is only a marker: its position, size and scale are the avatar's targets, and it
    // stays hidden itself.
    if (place) place->gameObject().SetActive(false);
    if (crown) {
        // The crown starts at zero size where the avatar will land, and later grows while moving
        // out to _crownPos.
        if (place) crown->SetPosition(place->position());
        crown->localScale = {0, 0, 0};
        crown->gameObject().SetActive(false);
    }
    if (mPvpGameOverResultHolderCg) mPvpGameOverResultHolderCg->alpha = 0;
    if (engine::CanvasGroup* buttons = mPvpGameOverButtonsHolderCg.get()) {
        buttons->alpha = 0;
        buttons->transform().localScale = {0, 0, 0};
    }
    if (mPvpGameOverPanelHolderGo) mPvpGameOverPanelHolderGo->SetActive(true);

    engine::Handle<AvatarGameOverManager> self(this);
    // The result and, on a win, the crown come in once the avatar has landed.
    auto onLanded = [self, isWon] {
        if (!self) return;
        if (engine::CanvasGroup* result = self->mPvpGameOverResultHolderCg.get()) {
            engine::tw::Fade(*result, 1, kTweenDur);
        }
        engine::RectTransform* c = self->mPvpGameOverCrownTrans.get();
        if (isWon && c) {
            c->gameObject().SetActive(true);
            engine::tw::AnchorPos(*c, self->_crownPos, kTweenDur);
            engine::tw::Scale(*c, 1.0f, kTweenDur);
        }
    };

    engine::RectTransform* avatar =
        _featuredProfile ? _featuredProfile->mPlayerProfileHolderTrans.get() : nullptr;
    if (_featuredProfile && !avatar) {
        engine::Log::Error("__ShowPanel: the featured profile has no holder to fly in");
    }
    // Kept for HidePanel, which shrinks and destroys it. Stored even when null, so that no avatar
    // from an earlier match lingers here.
    _featuredAvatarTrans = avatar;
    if (avatar && place) {
        avatar->gameObject().SetActive(true);
        // The avatar joins the place's own parent before the tweens start, so the place's size and
        // local scale mean the same for both.
        avatar->gameObject().SetParent(place->gameObject().parent(), true);
        avatar->gameObject().SetSiblingIndex(place->gameObject().GetSiblingIndex());
        engine::tw::Kill(avatar);
        engine::tw::Move(*avatar, place->position(), kTweenDur);
        engine::tw::Size(*avatar, place->sizeDelta, kTweenDur);
        // The three tweens last equally long, so the end of this one stands for the landing.
        engine::tw::Scale(*avatar, place->localScale, kTweenDur)->OnComplete(onLanded);
    } else {
        // With nothing to fly in, the result shows at once instead of waiting for a landing that
        // won't come.
        onLanded();
    }

    // The wait counts from ShowPanel, not from the landing. Flight and result take 0.35 s each, so
    // they are done after about 0.7 s, well before the advert request and the buttons at 1.5 s.
    engine::tw::Seq()
        ->AppendInterval(1.5f)
        ->AppendCallback([self] {
            if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
            engine::CanvasGroup* buttons = self ? self->mPvpGameOverButtonsHolderCg.get() : nullptr;
            if (!buttons) return;
            engine::tw::Scale(buttons->transform(), 1.0f, kTweenDur);
            engine::tw::Fade(*buttons, 1, kTweenDur);
        })
        ->SetLink(*this);

    if (engine::CanvasGroup* overlay = mPvpGameOverDarkOverlayCg.get()) {
        overlay->alpha = 0;
        overlay->gameObject().SetActive(true);
        engine::tw::Fade(*overlay, 1, kTweenDur);
    }

    if (engine::Text* text = mPvpGameOverResultText.get()) {
        if (matchResult == MatchResult::DRAW) {
            text->text = "Match Draw";
        } else {
            const auto& names = gameOverPvpDataHolder.mPlayerIWinnerDeclarationStr;
            // The names follow the seats: WIN reads entry 0, anything else but a draw entry 1. An
            // entry "Red" gives "Red Won!".
            const size_t winner = matchResult == MatchResult::WIN ? 0 : 1;
            if (winner < names.size()) {
                text->text = names[winner] + " Won!";
            } else {
                engine::Log::Error(engine::Cat("__ShowPanel: no winner declaration ", winner,
                                               " among ", names.size(), "; no result text"));
                // Emptied so that the text of an earlier match doesn't stand in for this one.
                text->text.clear();
            }
        }
    }
}

// The callback comes after the 0.3 s overlay fade, or before HidePanel returns if there is no
// overlay, so callers must cope with both.
void AvatarGameOverManager::HidePanel(std::function<void()> callback) {
    const float half = 0.15f;
    engine::RectTransform* avatar = _featuredAvatarTrans.get();
    engine::RectTransform* crown = mPvpGameOverCrownTrans.get();
    const bool crownShown = crown && crown->gameObject().activeSelf();
    if (crownShown) {
        if (avatar) engine::tw::Move(*crown, avatar->position(), half);
        engine::tw::Scale(*crown, 0.0f, half);
    }
    if (avatar) {
        engine::tw::Kill(avatar);
        engine::Handle<engine::SceneObject> avatarGo(&avatar->gameObject());
        // With a crown the exit has two halves: the crown shrinks into the avatar for 0.15 s, then
        // the avatar shrinks for 0.15 s. Together that is the 0.3 s of the other fades. Without a
        // crown the avatar starts at once.
        engine::tw::Scale(*avatar, 0.0f, half)
            ->SetDelay(crownShown ? half : 0)
            ->OnComplete([avatarGo] {
                if (avatarGo) engine::SceneObject::Destroy(avatarGo.get());
            });
        // Let go now rather than when the tween ends, so a second HidePanel finds no avatar to
        // shrink and destroy again.
        _featuredAvatarTrans.reset();
    }

    const float d = 0.3f;
    if (engine::CanvasGroup* result = mPvpGameOverResultHolderCg.get()) {
        engine::tw::Fade(*result, 0, d);
    }
    if (engine::CanvasGroup* buttons = mPvpGameOverButtonsHolderCg.get()) {
        engine::tw::Scale(buttons->transform(), 0.0f, d);
        engine::tw::Fade(*buttons, 0, d);
    }
    engine::Handle<AvatarGameOverManager> self(this);
    auto finish = [self, callback = std::move(callback)] {
        if (self) {
            if (engine::CanvasGroup* overlay = self->mPvpGameOverDarkOverlayCg.get()) {
                overlay->gameObject().SetActive(false);
            }
            if (self->mPvpGameOverPanelHolderGo) self->mPvpGameOverPanelHolderGo->SetActive(false);
        }
        // Outside the test of self: the caller is told even if the manager has gone in the
        // meantime.
        if (callback) callback();
    };
    engine::CanvasGroup* overlay = mPvpGameOverDarkOverlayCg.get();
    if (!overlay) {
        engine::Log::Error("__HidePanel: no dark overlay to fade; closing at once");
        finish();
        return;
    }
    engine::tw::Fade(*overlay, 0, d)->OnComplete(std::move(finish));
}

}  // namespace Commons
