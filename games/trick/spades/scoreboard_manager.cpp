/*
 * Shows the result of a round and carries the player on from it. ShowScoreboard fills the labels
 * and slides the panel in at once, then half a second later starts one count-up per team. Both
 * count-ups report to OnScoreIncrementFinish, which acts on the second report: it keeps the totals
 * as the start of the next count-up, calls the game-over hook if the match has a winner, and asks
 * autoplay to go on. The delayed steps hold a handle to the board instead of a bare pointer, so
 * they do nothing once it is gone.
 */
#include "games/trick/spades/scoreboard_manager.h"

#include "engine/log.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/ui_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"

namespace Spades {

void ScoreboardManager::Start() {
    // The seat widgets are filled as the table starts; their names are read once they are.
    Invoke(&ScoreboardManager::SetScoreboardNames, 2);
}

// Every handle and handle list of the class is listed here. A handle field added to the header
// needs a line too, or a cloned board would keep pointing at the object it was cloned from.
void ScoreboardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(gameManager);
    map.Remap(uiManager);
    map.Remap(scoreboardHolderTrans);
    map.Remap(playerProfiles);
    map.Remap(playerImages);
    map.Remap(playerIBidCountText);
    map.Remap(teamIScoreText);
    map.Remap(playerTeamNameText);
    map.Remap(opponentTeamNameText);
    map.Remap(playerTeamHandAndBidCountText);
    map.Remap(opponentTeamHandAndBidCountText);
    map.Remap(nextRoundButtonGo);
    map.Remap(homeButtonGo);
    map.Remap(playAgainGo);
}

void ScoreboardManager::SetScoreboardNames() {
    // Gives an empty name for a seat without a widget, so a team label may read " & " but the
    // lookup never runs past the list.
    auto name = [this](int seat) -> std::string {
        if (seat >= static_cast<int>(playerProfiles.size())) return {};
        const Commons::PlayerProfile* p = playerProfiles[static_cast<std::size_t>(seat)].get();
        return p ? p->GetPlayerName() : std::string();
    };
    // Stops at the shorter of the two lists. A seat whose widget or image is missing keeps the
    // picture it has.
    for (std::size_t i = 0; i < playerProfiles.size() && i < playerImages.size(); ++i) {
        const Commons::PlayerProfile* p = playerProfiles[i].get();
        if (engine::Image* image = playerImages[i].get(); image && p)
            image->sprite = p->GetPlayerAvatarSprite();
    }
    if (engine::Text* t = playerTeamNameText.get()) t->text = name(0) + " & " + name(2);
    if (engine::Text* t = opponentTeamNameText.get()) t->text = name(1) + " & " + name(3);
}

void ScoreboardManager::ShowScoreboard(const SeatCounts& playerIBidCount,
                                       const SeatCounts& playerIHandCount, int clientTeamScore,
                                       int opponentTeamScore, bool isGameOver) {
    // Stays -1 while the match goes on. OnScoreIncrementFinish takes 0 or more as the sign of a
    // finished match, so 520 against 470 passes 0 and 470 against 520 passes 1.
    int winnerTeam = -1;
    if (isGameOver) {
        if (engine::SceneObject* o = homeButtonGo.get()) o->SetActive(true);
        if (engine::SceneObject* o = playAgainGo.get()) o->SetActive(true);
        winnerTeam = GetWinnerTeam({clientTeamScore, opponentTeamScore});
    }
    if (engine::SceneObject* o = nextRoundButtonGo.get()) o->SetActive(!isGameOver);
    // Arms NextRound for one tap. In a finished match it stays false, so the call does nothing
    // there.
    _isWaitingForNextRound = !isGameOver;
    // Read again for each showing, so names and avatars that changed since the fill in Start are
    // picked up.
    SetScoreboardNames();
    if (UIManager* ui = uiManager.get()) ui->ShowPanel(scoreboardHolderTrans.get(), 0.45f, -1);
    // A nil bid adds 0 to the joint bid: nil and 4 show as "Bid : 4", and only the seat's own
    // label tells that one of them was nil.
    if (engine::Text* t = playerTeamHandAndBidCountText.get()) {
        t->text = engine::Cat("Bid : ", playerIBidCount[0] + playerIBidCount[2],
                              " & Hand : ", playerIHandCount[0] + playerIHandCount[2]);
    }
    if (engine::Text* t = opponentTeamHandAndBidCountText.get()) {
        t->text = engine::Cat("Bid : ", playerIBidCount[1] + playerIBidCount[3],
                              " & Hand : ", playerIHandCount[1] + playerIHandCount[3]);
    }
    for (std::size_t i = 0; i < playerIBidCountText.size() && i < playerIBidCount.size(); ++i) {
        if (engine::Text* t = playerIBidCountText[i].get())
            t->text = playerIBidCount[i] == kNilBid ? std::string("Nil")
                                                    : std::to_string(playerIBidCount[i]);
    }
    // Must be back at 0 before the count-ups start. Left at 2 from the round before, the first
    // report would already pass the check in OnScoreIncrementFinish while the other total is still
    // counting.
    _scoreIncrementFinishCount = 0;
    engine::Handle<ScoreboardManager> self(this);
    Invoke(
        [self, clientTeamScore, opponentTeamScore, winnerTeam] {
            ScoreboardManager* b = self.get();
            if (!b) return;
            // Shared by both count-ups. Each runs it once, so the round is finished when the
            // slower one ends.
            auto done = [self, clientTeamScore, opponentTeamScore, winnerTeam] {
                if (ScoreboardManager* s = self.get())
                    s->OnScoreIncrementFinish(clientTeamScore, opponentTeamScore, winnerTeam);
            };
            // A missing label becomes null and its count-up still runs and reports. Without that
            // report the count would stop at 1 and the board would never finish.
            engine::Text* client =
                b->teamIScoreText.size() > 0 ? b->teamIScoreText[0].get() : nullptr;
            engine::Text* opponent =
                b->teamIScoreText.size() > 1 ? b->teamIScoreText[1].get() : nullptr;
            b->IncrementPlayerScores(client, b->_prevClientScoreCount, clientTeamScore, done);
            b->IncrementPlayerScores(opponent, b->_prevOpponentScoreCount, opponentTeamScore, done);
        },
        0.5f);
}

void ScoreboardManager::IncrementPlayerScores(engine::Text* scoreText, int prevScoreCount,
                                              int currScoreCount, std::function<void()> callback) {
    engine::Log::Info(engine::Cat("__IncrementPlayerScores: prev score count = ", prevScoreCount));
    engine::Log::Info(engine::Cat("__IncrementPlayerScores: curr score count = ", currScoreCount));
    // An unchanged total has no values to step through, and CountUpStep returns from an empty list
    // without running the callback, so the report is made here.
    if (prevScoreCount == currScoreCount) {
        if (scoreText) scoreText->text = std::to_string(currScoreCount);
        if (callback) callback();
        return;
    }
    // A total going from 40 to 52 shows 45, 50 and 52. One falling from 52 to 12 shows 12 in a
    // single step.
    CountUpStep(engine::Handle<engine::Text>(scoreText),
                CountUpValues(prevScoreCount, currScoreCount), 0, std::move(callback));
}

// Shows one value and schedules itself for the next, so nothing blocks between steps. The callback
// runs together with the last value: three values take two waits, 0.13 seconds at the default
// step.
void ScoreboardManager::CountUpStep(engine::Handle<engine::Text> scoreText, std::vector<int> values,
                                    std::size_t next, std::function<void()> callback) {
    if (next >= values.size()) return;
    if (engine::Text* t = scoreText.get()) t->text = std::to_string(values[next]);
    if (next + 1 == values.size()) {
        if (callback) callback();
        return;
    }
    engine::Handle<ScoreboardManager> self(this);
    Invoke(
        [self, scoreText, values, next, callback] {
            if (ScoreboardManager* b = self.get())
                b->CountUpStep(scoreText, values, next + 1, callback);
        },
        countUpStep);
}

void ScoreboardManager::OnScoreIncrementFinish(int clientTeamScore, int opponentTeamScore,
                                               int winnerTeamIndex) {
    _scoreIncrementFinishCount += 1;
    if (_scoreIncrementFinishCount < 2) return;
    // Stored only now because the delayed count-ups read the old totals when they start. Written
    // in ShowScoreboard, old and new would be equal and nothing would count up.
    _prevClientScoreCount = clientTeamScore;
    _prevOpponentScoreCount = opponentTeamScore;
    if (winnerTeamIndex >= 0) {
        if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get()) {
            ++_gameOverCalls;
            // Team 0 is the human's, so the first argument says whether the human won.
            over->OnGameOver(winnerTeamIndex == 0, true, true, true);
        }
    }
    AskAutoplay();
}

// A player reads the scoreboard before going on.
void ScoreboardManager::AskAutoplay() {
    Commons::AskAutoplayAfter(*this, mAutoplayScoreboardWait);
}

void ScoreboardManager::NextRound() {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (!_isWaitingForNextRound) {
        engine::Log::Info("__NextRound: no round waits; the tap is ignored");
        return;
    }
    // Cleared before the panel starts to leave, so a second tap during the slide cannot reset the
    // round again.
    _isWaitingForNextRound = false;
    if (UIManager* ui = uiManager.get()) ui->HidePanel(scoreboardHolderTrans.get(), 0.45f);
    if (GameManager* g = gameManager.get()) g->ResetRound();
}

// Both ways out share the _isLeaving flag; the second argument is true for another match and false
// for home.
void ScoreboardManager::PlayAgainClick() {
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreboardManager::OnHomeClick() {
    Commons::LeaveTable(_isLeaving, false);
}

}  // namespace Spades
