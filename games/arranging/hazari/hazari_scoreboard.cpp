/*
 * Fills the ranked rows, slides the panel in from above and out again, and answers its three
 * buttons. HideScoreboard runs its callback only after the panel is switched off, which is how the
 * next deal waits for the slide to end. The flags _isShown, _isHiding and _gameOver together
 * decide whether the next-deal button is obeyed. Widgets are reached through handles that are
 * tested first, so one that is gone is skipped.
 */
#include "games/arranging/hazari/hazari_scoreboard.h"

#include "engine/tweens.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/rules/hazari_rules.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/table/table_leave.h"

namespace Hazari {

namespace {

void ClickSound() {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->mButtonClickAudioClip);
}

void Show(const engine::Handle<engine::Button>& b, bool on) {
    if (engine::Button* button = b.get()) button->gameObject().SetActive(on);
}

}  // namespace

void HazariScoreboardUiManager::Start() {
    // ShowScoreboard overwrites the panel's position, so the resting place is kept here; its y is
    // where the slide-in ends.
    if (engine::RectTransform* p = mPanelHolderTrans.get()) _initPanelPos = p->anchoredPosition;
}

void HazariScoreboardUiManager::LoadScoreboard(const std::vector<int>& scores, bool gameOver) {
    // The result lists seat numbers, leader first, so rows are indexed by rank r but profiles and
    // scores by seat s. With scores {340, 520, 410, 290}, row 0 shows seat 1 with 520, and the
    // human, seat 0, lands in row 2.
    const std::vector<int> ranked = RankSeats(scores);
    for (std::size_t r = 0; r < ranked.size() && r < mPlayerIScoreText.size(); ++r) {
        const int s = ranked[r];
        if (static_cast<std::size_t>(s) < mPlayerProfiles.size()) {
            if (Commons::PlayerProfile* p = mPlayerProfiles[static_cast<std::size_t>(s)].get()) {
                const Commons::ProfileUIData data = p->GetProfileUIData();
                if (r < mRowAvatars.size() && mRowAvatars[r])
                    mRowAvatars[r]->sprite = data.AvatarSprite;
                if (r < mRowNames.size() && mRowNames[r]) mRowNames[r]->text = data.Name;
            }
        }
        if (mPlayerIScoreText[r]) {
            mPlayerIScoreText[r]->text = std::to_string(scores[static_cast<std::size_t>(s)]);
        }
        // Both colours are set on each load, because the human's rank can change between deals and
        // the old row would otherwise stay highlighted.
        if (r < mPlayerIScoreHolderImage.size() && mPlayerIScoreHolderImage[r]) {
            mPlayerIScoreHolderImage[r]->color =
                s == 0 ? mHighlightedScoreHolderColor : mUnHighlightedScoreHolderColor;
        }
    }
    _gameOver = gameOver;
    if (gameOver) {
        // The human wins by ranking first, not by reaching the limit: 1005 against another seat's
        // 1010 is a loss.
        _isPlayerWinner = !ranked.empty() && ranked[0] == 0;
        Show(mLobbyButton, true);
        Show(mPlayAgainButton, true);
        Show(mNextRoundButton, false);
    }
    if (engine::Text* t = mTitleText.get()) {
        t->text = gameOver ? (_isPlayerWinner ? "You Won!" : "Game Over") : "Scoreboard";
    }
}

void HazariScoreboardUiManager::ShowScoreboard(const std::vector<int>& playerScore,
                                               bool isGameOver) {
    // Has to come before the game-over call, which passes on the _isPlayerWinner worked out in it.
    LoadScoreboard(playerScore, isGameOver);
    if (isGameOver) {
        if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get()) {
            g->OnGameOver(_isPlayerWinner, true, true, true);
        }
    }
    _isShown = true;
    _isHiding = false;
    if (engine::CanvasGroup* o = mDarkOverlayCg.get()) {
        engine::tw::Kill(o);
        o->gameObject().SetActive(true);
        engine::tw::Fade(*o, 0.5f, 0.5f);
    }
    if (engine::RectTransform* p = mPanelHolderTrans.get()) {
        engine::tw::Kill(p);
        // Moved up before it is activated, so the panel does not appear for a moment at the place
        // it last had.
        p->anchoredPosition = {0, 1500};
        p->gameObject().SetActive(true);
        engine::tw::AnchorPosY(*p, _initPanelPos.y, 0.75f);
    }
}

void HazariScoreboardUiManager::HideScoreboard(std::function<void()> callback) {
    // A second call during the slide-out returns here and its callback is dropped, so a repeated
    // press cannot start two deals.
    if (_isHiding) return;
    _isHiding = true;
    if (engine::CanvasGroup* o = mDarkOverlayCg.get()) {
        engine::tw::Kill(o);
        engine::Handle<engine::CanvasGroup> h(o);
        engine::tw::Fade(*o, 0, 0.5f)->OnComplete([h] {
            if (engine::CanvasGroup* c = h.get()) c->gameObject().SetActive(false);
        });
    }
    // The tween may finish after this component is gone, so the closure holds a handle and then
    // gives up, callback included.
    engine::Handle<HazariScoreboardUiManager> self(this);
    auto done = [self, callback = std::move(callback)] {
        HazariScoreboardUiManager* m = self.get();
        if (!m) return;
        m->_isShown = false;
        m->_isHiding = false;
        if (engine::RectTransform* p = m->mPanelHolderTrans.get()) p->gameObject().SetActive(false);
        if (callback) callback();
    };
    if (engine::RectTransform* p = mPanelHolderTrans.get()) {
        engine::tw::Kill(p);
        engine::tw::AnchorPosY(*p, 1500, 0.75f)->OnComplete(done);
    } else {
        // Without a panel there is no slide to wait for; the flags are reset and the callback runs
        // at once.
        done();
    }
}

void HazariScoreboardUiManager::OnNextHandButtonClick() {
    // _isShown is already true while the panel drops in, so an early press counts. A press during
    // the slide-out or after the game has ended is ignored, without a click sound.
    if (!_isShown || _isHiding || _gameOver) return;
    ClickSound();
    HideScoreboard([] {
        if (GameController* c = GameController::instance.get()) c->RoundStart();
    });
}

void HazariScoreboardUiManager::OnHomeButtonClick() {
    ClickSound();
    // Both ways out share _isLeaving and differ only in the last argument, which is true for play
    // again.
    Commons::LeaveTable(_isLeaving, false);
}

void HazariScoreboardUiManager::OnPlayAgainButtonClick() {
    ClickSound();
    Commons::LeaveTable(_isLeaving, true);
}

}  // namespace Hazari
