/*
 * Keeps the seats' running totals over the match and shows them in ranked order on the panel.
 * OnRoundEnd adds the cards still held, picks the buttons that fit and opens the panel. From there
 * the next-round button restarts play through GameManager, or, once the match is over, the other
 * two buttons leave the table. The scores button opens the same panel during play without changing
 * a total. The flags _isRoundOver, _isGameOver and _isLeaving keep repeated or ill-timed taps from
 * acting.
 */
#include "games/shedding/satte_pe_satta/scoreboard_manager.h"

#include <string>

#include "engine/log.h"
#include "games/shedding/satte_pe_satta/game_manager.h"
#include "games/shedding/satte_pe_satta/player_and_ai.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"
#include "shell/ui/panel_animations.h"

namespace SattePeSatta {
namespace {

void Click() {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

}  // namespace

// A table opened again must find its own scoreboard, never one that went with an older table.
void ScoreboardManager::Awake() {
    _boards.Add(this, instance);
}

void ScoreboardManager::Start() {
    _gameManager = GameManager::Instance;
}

void ScoreboardManager::OnDestroy() {
    _boards.Remove(this, instance);
}

// In a cloned table these handles would still lead to the first table's objects, so a new handle
// to a scene object has to be added here. The two background sprites are shared pictures and need
// no remapping.
void ScoreboardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mGameplayPlayerProfiles);
    map.Remap(mRankIPlayerProfiles);
    map.Remap(mRankIHolderBackground);
    map.Remap(mRankIScoreCountText);
    map.Remap(mRoundText);
    map.Remap(mPanelHolderCg);
    map.Remap(mLobbyButtonGo);
    map.Remap(mPlayAgainButtonGo);
    map.Remap(mNextRoundButtonGo);
    map.Remap(mContinueButtonGo);
    map.Remap(_gameManager);
}

bool ScoreboardManager::isShown() const {
    const engine::CanvasGroup* cg = mPanelHolderCg.get();
    // Reads the panel's own active state, so there is no separate flag to keep in step.
    return cg && cg->gameObject().activeSelf();
}

// Here row is the place in the ranking and seat is whose data goes there. A missing widget, text
// or background is passed over and the others are still set.
void ScoreboardManager::SetRow(int row, int seat, int total) {
    const Commons::PlayerProfile* from = engine::HandleAt(mGameplayPlayerProfiles, seat);
    if (Commons::PlayerProfile* widget = engine::HandleAt(mRankIPlayerProfiles, row);
        widget && from)
        widget->SetProfile(from->GetProfileUIData(), false);
    if (engine::Text* t = engine::HandleAt(mRankIScoreCountText, row))
        t->text = std::to_string(total);
    if (engine::Image* bg = engine::HandleAt(mRankIHolderBackground, row))
        bg->sprite = seat == 0 ? mClientPlayerBackgroundSprite : mOtherPlayerBackgroundSprite;
}

void ScoreboardManager::SetScoreboardData() {
    // Falls back to the instance while _gameManager is empty, as it is before Start.
    GameManager* game = _gameManager ? _gameManager.get() : GameManager::Instance.get();
    for (int s = 0; s < kSeatCount; ++s) {
        PlayerAndAI* seat = game ? game->Seat(s) : nullptr;
        // A seat that is not found keeps its old total and is still ranked.
        if (!seat) continue;
        int& total = _totalPlayerIScoreCount[static_cast<std::size_t>(s)];
        // Adds to the total, so this may run only once a round: a 3 and a king held turn 20 into
        // 36, and a second run would make it 52.
        total += seat->GetTotalCardValue();
        seat->SetTotalScoreCount(total);
    }
    // Ranking waits until every seat's total is up to date.
    const std::array<int, kSeatCount> ranking = RankSeats(_totalPlayerIScoreCount);
    for (int r = 0; r < kSeatCount; ++r) {
        const int seat = ranking[static_cast<std::size_t>(r)];
        SetRow(r, seat, _totalPlayerIScoreCount[static_cast<std::size_t>(seat)]);
    }
    _areProfilesSet = true;
}

void ScoreboardManager::SetInitialPlayerProfiles() {
    // Before any round has ended, row and seat number are the same and the totals read 0. Run
    // later, this would overwrite the ranking on show, though not the totals.
    for (int r = 0; r < kSeatCount; ++r) SetRow(r, r, 0);
    _areProfilesSet = true;
}

void ScoreboardManager::ShowButtons(bool lobbyAndPlayAgain, bool nextRound, bool continueButton) {
    if (engine::SceneObject* o = mLobbyButtonGo.get()) o->SetActive(lobbyAndPlayAgain);
    if (engine::SceneObject* o = mPlayAgainButtonGo.get()) o->SetActive(lobbyAndPlayAgain);
    if (engine::SceneObject* o = mNextRoundButtonGo.get()) o->SetActive(nextRound);
    if (engine::SceneObject* o = mContinueButtonGo.get()) o->SetActive(continueButton);
}

void ScoreboardManager::TogglePanel(bool isOn) {
    // Without a PanelAnimations instance the panel neither opens nor closes.
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get())
        panels->TogglePanel(mPanelHolderCg.get(), isOn, true);
}

void ScoreboardManager::OnRoundEnd(bool isGameOver) {
    // Comes first, because the ranking, the log and the winner below all read the totals with this
    // round added.
    SetScoreboardData();
    _isGameOver = isGameOver;
    _isRoundOver = true;
    const GameManager* game = _gameManager ? _gameManager.get() : GameManager::Instance.get();
    const int round = game ? game->roundCount() : 0;
    if (engine::Text* t = mRoundText.get())
        t->text = isGameOver
                      ? std::string("Final totals: the lowest wins")
                      : engine::Cat("After round ", round, " of ", GameManager::MaxRoundCount);
    // Between rounds only NEXT ROUND shows; after the last one, LOBBY and PLAY AGAIN.
    ShowButtons(isGameOver, !isGameOver, false);
    if (isGameOver) {
        Commons::MatchTally<GameManager>::Add();
        const std::array<int, kSeatCount> ranking = RankSeats(_totalPlayerIScoreCount);
        std::vector<double> scores;
        for (int t : _totalPlayerIScoreCount) scores.push_back(static_cast<double>(t));
        // The scores go out in seat order and not by rank. A tie between the human and a bot is
        // logged as seat0, which agrees with IsClientWinner.
        Commons::LogMatchResult("SattePeSatta", MatchCount(), engine::Cat("seat", ranking[0]),
                                scores);
        if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get()) {
            ++_gameOverCalls;
            over->OnGameOver(IsClientWinner(_totalPlayerIScoreCount), true, true, true);
        }
    }
    // Opened last, when the rows, the text and the buttons are already in place.
    TogglePanel(true);
    PromptAutoplay();
}

// A player reads the totals before going on.
void ScoreboardManager::PromptAutoplay() {
    Commons::AskAutoplayAfter(*this, mAutoplayWait);
}

void ScoreboardManager::OnScoreboardButtonClick() {
    Click();
    // With the panel already open, going on would swap NEXT ROUND for CONTINUE after a round's end
    // and leave no button to start the next round.
    if (isShown()) return;
    if (!_areProfilesSet) SetInitialPlayerProfiles();
    if (engine::Text* t = mRoundText.get()) t->text = "Totals so far: the lowest wins";
    ShowButtons(false, false, true);
    TogglePanel(true);
}

void ScoreboardManager::OnContinueButtonClick() {
    Click();
    TogglePanel(false);
}

void ScoreboardManager::OnNextRoundButtonClick() {
    Click();
    // Only the first tap after a round's end starts the next one.
    if (!_isRoundOver || _isGameOver) return;
    // Cleared before RestartRound, so a second tap while the panel is closing stops at the test
    // above.
    _isRoundOver = false;
    if (GameManager* game = _gameManager ? _gameManager.get() : GameManager::Instance.get())
        game->RestartRound();
    TogglePanel(false);
}

void ScoreboardManager::OnLobbyButtonClick() {
    Leave(false);
}

void ScoreboardManager::OnPlayAgainButtonClick() {
    Leave(true);
}

// One scene change at the most, however often the two buttons are tapped.
void ScoreboardManager::Leave(bool isPlayAgain) {
    Click();
    // Both buttons share this one flag, so the first tap settles where the player goes.
    Commons::LeaveTable(_isLeaving, isPlayAgain);
}

}  // namespace SattePeSatta
