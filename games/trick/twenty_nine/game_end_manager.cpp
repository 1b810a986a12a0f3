/*
 * Runs the change from the table to the result panel and the two ways out of it. ShowEndPanel
 * drops the saved match, works out the result from both scores, then fades the table out and the
 * panel in, one after the other. The game over overlay and the crown animation wait for the end of
 * the second fade. Results and replays are left behind as preference marks, and the shell's scene
 * handler does the loading.
 */
#include "games/trick/twenty_nine/game_end_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/table_flow.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/scene_handler.h"

namespace TwentyNine {
namespace {

namespace tw = engine::tw;

}  // namespace

void GameEndManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mGameplayHolderCanvasGroup);
    map.Remap(mEndGameHolderCanvasGroup);
    map.Remap(mGameEndPlayerProfiles);
    map.Remap(mGamePlayerProfiles);
    map.Remap(mTeamIScoreCardTransforms);
    map.Remap(mTeamIScoreCardPositionTransforms);
    map.Remap(mTeamIScoreCardTexts);
    map.Remap(mGameEndPlayerProfileTopImages);
    map.Remap(mScoreCardsHolderGameEndParent);
    map.Remap(mScoreCardsHolder);
    map.Remap(mGameEndHolderTrans);
    map.Remap(mCrownTrans);
    map.Remap(mHeaderImage);
    map.Remap(mCrownImage);
    map.Remap(mColoredTextManager);
    map.Remap(mWinnerText);
    map.Remap(mGlowRotationManager);
}

// Must be called only once the match is decided, since a score pair that is no win is shown as a
// loss.
void GameEndManager::ShowEndPanel(int clientScore, int opponentScore) {
    ClearSavedMatch(mResumeGameplayManager);
    _isShowing = true;
    // The crown's resting place is kept for the later animation. With a rest height of 120 the
    // crown starts at -180, rises to 200 and settles at 120.
    const engine::Vec2 crownAt = mCrownTrans ? mCrownTrans->anchoredPosition : engine::Vec2{0, 0};
    if (mCrownTrans) mCrownTrans->anchoredPosition = {crownAt.x, crownAt.y - 300};
    // The client wins by reaching 6 or by the opponents falling to -6. Scores of 6 and 2 win, 3
    // and -6 win, 5 and -5 do not.
    const bool isWon = clientScore > 5 || opponentScore < -5;
    engine::Log::Info(std::string("__GameEnd: isWon = ") + (isWon ? "True" : "False"));
    if (mColoredTextManager) mColoredTextManager->ToggleFontAsset(isWon);
    if (mGlowRotationManager) {
        mGlowRotationManager->mIsGoldenGlow = isWon;
        mGlowRotationManager->gameObject().SetActive(true);
    }
    if (mEndGameHolderCanvasGroup) {
        // Made transparent before it is activated, or the panel would show at full strength ahead
        // of its fade.
        mEndGameHolderCanvasGroup->alpha = 0;
        mEndGameHolderCanvasGroup->gameObject().SetActive(true);
    }
    SetGameEndData(isWon);

    if (mGameplayHolderCanvasGroup) {
        // The callback holds a handle and tests it, because the table may be destroyed while it
        // fades.
        engine::Handle<engine::CanvasGroup> table = mGameplayHolderCanvasGroup;
        tw::Fade(*mGameplayHolderCanvasGroup, 0.0f, 0.35f)->OnComplete([table] {
            if (table) table->gameObject().SetActive(false);
        });
    }
    if (mEndGameHolderCanvasGroup) {
        engine::Handle<engine::RectTransform> crown = mCrownTrans;
        const float up = mStarMoveToTopDur;
        const float grow = mStarScaleDur;
        // The delay equals the table's fade time, so the panel starts to appear when the table is
        // gone and is complete after about 0.7 seconds.
        tw::Fade(*mEndGameHolderCanvasGroup, 1.0f, 0.35f)
            ->SetDelay(0.35f)
            ->OnComplete([isWon, crown, crownAt, up, grow] {
                // Told before the crown is tested, so a panel without a crown still reports the
                // end of the match.
                if (auto* over = Commons::GameOverManager::Instance.get()) {
                    over->OnGameOver(isWon, true, true, true);
                }
                if (!crown) return;
                auto seq = tw::Seq();
                seq->Append(tw::AnchorPos(*crown, {crownAt.x, crownAt.y + 80}, up));
                seq->Append(tw::AnchorPos(*crown, crownAt, up));
                // Ties the sequence to the crown's object, so it does not outlive what it moves.
                seq->SetLink(crown->gameObject());
                crown->localEulerAngles = {0, 0, 0};
                // Angles 0 and 360 are the same orientation, so the full-turns mode is needed for
                // the crown to spin at all.
                tw::LocalRotate(*crown, {0, 0, 360}, 0.35f, tw::RotateMode::FullTurns)
                    ->SetEase(engine::Ease::Linear);
                tw::Scale(*crown, 1.0f, grow);
            });
    }

    // The three score card lists share one index and the texts set the count. A shorter list
    // yields null, which skips the move but still hides the text.
    for (std::size_t i = 0; i < mTeamIScoreCardTexts.size(); ++i) {
        engine::RectTransform* group =
            i < mTeamIScoreCardTransforms.size() ? mTeamIScoreCardTransforms[i].get() : nullptr;
        engine::RectTransform* place = i < mTeamIScoreCardPositionTransforms.size()
                                           ? mTeamIScoreCardPositionTransforms[i].get()
                                           : nullptr;
        if (group && place) {
            group->SetPosition(place->position());
            group->localScale = mScoreCardsHolderScale;
        }
        if (mTeamIScoreCardTexts[i]) mTeamIScoreCardTexts[i]->gameObject().SetActive(false);
    }

    for (std::size_t i = 0; i < mGamePlayerProfiles.size(); ++i) {
        Commons::PlayerProfile* table = mGamePlayerProfiles[i].get();
        Commons::PlayerProfile* end =
            i < mGameEndPlayerProfiles.size() ? mGameEndPlayerProfiles[i].get() : nullptr;
        if (table && end) end->SetProfile(table->GetProfileUIData(), false);
        if (i < mGameEndPlayerProfileTopImages.size() && mGameEndPlayerProfileTopImages[i]) {
            // Even seats are the client's side. After a loss the comparison is true for seats 1
            // and 3, so they get the crown while 0 and 2 get the dislike mark.
            const bool seatWon = (i % 2 == 0) == isWon;
            mGameEndPlayerProfileTopImages[i]->sprite =
                seatWon ? mGoldenCrownSprite : mDislikeSprite;
        }
    }

    if (mScoreCardsHolder && mScoreCardsHolderGameEndParent) {
        mScoreCardsHolder->gameObject().SetParent(&mScoreCardsHolderGameEndParent->gameObject(),
                                                  true);
    }
    if (mGameEndHolderTrans) {
        mGameEndHolderTrans->localScale = {0, 0, 0};
        mGameEndHolderTrans->gameObject().SetActive(true);
        tw::Scale(*mGameEndHolderTrans, 1.0f, 0.35f);
    }
    // Only a loss swaps these sprites; a win keeps the ones already set on the images.
    if (!isWon) {
        if (mHeaderImage) mHeaderImage->sprite = mGreyHeaderSprite;
        if (mCrownImage) mCrownImage->sprite = mGreyCrownSprite;
    }
    if (mWinnerText) mWinnerText->text = isWon ? "YOU WIN" : "YOU LOSE";
}

// A loss writes nothing, so a mark stored by an earlier win stays as it is.
void GameEndManager::SetGameEndData(bool isWon) {
    if (isWon) engine::Prefs::SetInt(kIsGameWonKey, 1);
}

void GameEndManager::OnLobbyButtonClick() {
    if (auto* scenes = Commons::SceneHandler::mInstance.get()) scenes->LoadLobbyScene();
}

void GameEndManager::OnPlayAgainClick() {
    // Stored before the reload, so the mark is already there when the scene starts again.
    engine::Prefs::SetInt(kIsGameRestartedKey, 1);
    if (auto* scenes = Commons::SceneHandler::mInstance.get()) scenes->ReloadCurrentScene();
}

}  // namespace TwentyNine
