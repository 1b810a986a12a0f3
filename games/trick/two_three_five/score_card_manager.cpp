/*
 * Keeps the match's score card: a row for each round, the running totals, and the panel with the
 * buttons that lead on from it. AddRoundScore changes the figures, and OnRoundEnd picks the
 * buttons, stores what the next-round button will run and opens the panel. ShowScoreCard opens the
 * same panel for a look during play. Opening and closing go through TogglePanel, so the backdrop,
 * the panel and _isOpen change together.
 */
#include "games/trick/two_three_five/score_card_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"
#include "shell/ui/panel_animations.h"

namespace TwoThreeFive {
namespace {

void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* go = o.get()) go->SetActive(active);
}

}  // namespace

// A cloned row starts with references into the template; they are redirected to the clone's own
// parts, or Init would write the scores into the template.
void ScoreCardRoundDataHolder::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mRoundDataHolderTrans);
    map.Remap(mPlayerIScoreCountText);
    map.Remap(mRoundCountText);
}

void ScoreCardRoundDataHolder::Init(const SeatCounts& playerIScoreCount, int roundCount) {
    // Stops at the shorter of the labels and the seats, so a row with fewer labels than seats is
    // filled as far as it goes.
    for (std::size_t i = 0; i < mPlayerIScoreCountText.size() && i < playerIScoreCount.size();
         ++i) {
        if (engine::Text* t = mPlayerIScoreCountText[i].get())
            t->text = std::to_string(playerIScoreCount[i]);
    }
    if (engine::Text* t = mRoundCountText.get()) t->text = std::to_string(roundCount);
}

void PlayerTurnIndicationManager::ToggleTurnIndication(bool isOn) {
    engine::CanvasGroup* holder = mShineAndPlayAgainHolderCg.get();
    if (!holder) return;
    engine::RectTransform& h = holder->transform();
    // The scale runs on the transform and the fade on the canvas group, so both targets are
    // cleared. A fade-out still under way would otherwise finish later and stop the rotation
    // started below.
    engine::tw::Kill(&h);
    engine::tw::Kill(holder);
    if (isOn) {
        h.localScale = {0, 0, 1};
        holder->gameObject().SetActive(true);
        engine::tw::Scale(h, 1.0f, 0.3f);
        engine::tw::Fade(*holder, 1, 0.3f);
        if (engine::RectTransform* shine = mShineTrans.get()) {
            // The rotation loops without end, so the old one must be stopped before its handle is
            // overwritten; two would turn the shine at once.
            if (_shineRotTween) _shineRotTween->Kill();
            shine->localEulerAngles = {0, 0, 0};
            // A full turn at constant speed ends where it began, so each restart of the loop shows
            // no jump.
            _shineRotTween = engine::tw::LocalRotate(*shine, {0, 0, 360}, 1.0f,
                                                     engine::tw::RotateMode::Incremental)
                                 ->SetEase(engine::Ease::Linear)
                                 ->SetLoops(-1, engine::LoopType::Restart);
        }
        return;
    }
    engine::tw::Scale(h, 0.0f, 0.3f);
    engine::Handle<PlayerTurnIndicationManager> self(this);
    // The shine keeps turning while it fades and is stopped only once it has faded out. The handle
    // covers the case that this component is destroyed before then.
    engine::tw::Fade(*holder, 0, 0.3f)->OnComplete([self] {
        if (PlayerTurnIndicationManager* p = self.get(); p && p->_shineRotTween) {
            p->_shineRotTween->Kill();
            p->_shineRotTween = nullptr;
        }
    });
}

void ScoreCardManager::Start() {
    for (const auto& t : mPlayerITotalScoreCountTexts) {
        if (engine::Text* text = t.get()) text->text = "0";
    }
}

void ScoreCardManager::AddRoundScore(const SeatCounts& playerIScoreCount, int roundCount) {
    ScoreCardRoundDataHolder* templ = mScoreCardRoundDataHolderPr.get();
    engine::RectTransform* parent = mScoreRoundDataHolder.get();
    // A missing template or parent skips only the row; the totals below are still counted.
    if (templ && parent) {
        engine::SceneObject* row =
            engine::SceneObject::Clone(templ->gameObject(), &parent->gameObject(), false);
        row->name = engine::Cat("Round", roundCount);
        row->SetActive(true);
        if (auto* holder = row->GetComponent<ScoreCardRoundDataHolder>()) {
            holder->Init(playerIScoreCount, roundCount);
            const float h = holder->mRoundDataHolderTrans
                                ? holder->mRoundDataHolderTrans->sizeDelta.y
                                : row->transform().sizeDelta.y;
            const float spacing = mLayoutGroup ? mLayoutGroup->spacing : 0;
            // The content grows by one row and one gap for each round: a row 60 high with a
            // spacing of 10 adds 70.
            if (engine::RectTransform* content = mContentTrans.get())
                content->sizeDelta.y += h + spacing;
        }
        if (engine::VerticalLayoutGroup* layout = mLayoutGroup.get()) layout->Layout();
        ++_rowCount;
    }
    // Adds to what is already there, so it must run once per round; a second call for the same
    // round would count its tricks twice. The totals are kept apart from their labels, so a
    // missing label loses no score.
    for (std::size_t i = 0; i < _playerITotalScoreCount.size(); ++i) {
        _playerITotalScoreCount[i] += playerIScoreCount[i];
        if (i < mPlayerITotalScoreCountTexts.size()) {
            if (engine::Text* t = mPlayerITotalScoreCountTexts[i].get())
                t->text = std::to_string(_playerITotalScoreCount[i]);
        }
    }
}

void ScoreCardManager::OnRoundEnd(bool isGameOver,
                                  std::function<void()> onNextRoundButtonClickCallback) {
    engine::Log::Info(engine::Cat("__SetProfile: _isPlayerProfilesSet = ",
                                  _isPlayerProfilesSet ? "True" : "False"));
    _isGameOver = isGameOver;
    SetActive(mNextRoundButtonGo, !isGameOver);
    SetActive(mLobbyButtonGo, isGameOver);
    SetActive(mPlayAgainButtonGo, isGameOver);
    // ShowScoreCard may have left the continue button on, so it is switched off here.
    SetActive(mContinueButtonGo, false);
    _onNextRoundButtonClickCallback = std::move(onNextRoundButtonClickCallback);
    if (isGameOver) {
        const int winner = GetGameWinner();
        // Seat 0 is the human, so any other result, a shared top place included, is reported as
        // not won.
        if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get())
            g->OnGameOver(winner == 0, true, true, true);
        if (PlayerTurnIndicationManager* shine = mShine.get()) shine->ToggleTurnIndication(true);
    }
    TogglePanel(true);
    if (Commons::AutoplaySeat::IsOn()) Commons::AskAutoplayAfter(*this, mAutoplayReadWait);
}

void ScoreCardManager::TogglePanel(bool isActive) {
    // The profiles are copied from the table on the first opening only; later changes at the table
    // do not reach the card.
    if (isActive && !_isPlayerProfilesSet) {
        for (std::size_t i = 0;
             i < mScoreCardPlayerProfiles.size() && i < mGamePlayerProfiles.size(); ++i) {
            Commons::PlayerProfile* card = mScoreCardPlayerProfiles[i].get();
            const Commons::PlayerProfile* table = mGamePlayerProfiles[i].get();
            if (card && table) card->SetProfile(table->GetProfileUIData(), false);
        }
        _isPlayerProfilesSet = true;
    }
    _isOpen = isActive;
    if (engine::CanvasGroup* backdrop = mScoreCardDarkOverlayCg.get()) {
        // Stops a closing fade, whose completion would switch the backdrop off under a panel that
        // has just been opened again.
        engine::tw::Kill(backdrop);
        if (isActive) {
            // Only a backdrop that is off starts from alpha 0; one caught halfway through closing
            // brightens from where it is, without a flash.
            if (!backdrop->gameObject().activeSelf()) {
                backdrop->alpha = 0;
                backdrop->gameObject().SetActive(true);
            }
            engine::tw::Fade(*backdrop, 1, 0.35f);
        } else {
            engine::Handle<engine::CanvasGroup> b(backdrop);
            engine::tw::Fade(*backdrop, 0, 0.35f)->OnComplete([b] {
                if (engine::CanvasGroup* c = b.get()) c->gameObject().SetActive(false);
            });
        }
    }
    if (Commons::Panels::PanelAnimations* panels =
            Commons::Panels::PanelAnimations::mInstance.get())
        panels->TogglePanel(mScoreCardCg.get(), isActive, false);
}

void ScoreCardManager::ShowScoreCard() {
    TogglePanel(true);
    // Set after the panel is opened, and the stored next-round callback is left untouched, so
    // looking at the card does not use it up.
    SetActive(mNextRoundButtonGo, false);
    SetActive(mContinueButtonGo, true);
}

void ScoreCardManager::OnNextRoundButtonClick() {
    // The first tap goes on to the next round; any later one finds nothing to do.
    std::function<void()> callback = std::move(_onNextRoundButtonClickCallback);
    // A moved-from function is left in an unspecified state, so it is emptied explicitly. Doing
    // this before the call also keeps any callback that the call itself stores.
    _onNextRoundButtonClickCallback = nullptr;
    if (!callback) return;
    callback();
    TogglePanel(false);
}

void ScoreCardManager::OnPlayAgainButtonClick() {
    // Both ways out pass the same _isLeaving; the second argument is true for playing again and
    // false for the lobby.
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreCardManager::OnLobbyButtonClick() {
    Commons::LeaveTable(_isLeaving, false);
}

}  // namespace TwoThreeFive
