// The Satte Pe Satta scoreboard: after every round each seat adds the values of the cards it
// still holds to its total, the four rows show the seats from the lowest total up, and the panel
// offers the next round or, after the fifth, the lobby and play again (the shared end-of-game
// hook runs then). During play the table's scores button opens it with Continue alone.
#pragma once

#include <array>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/latest_instance.h"

namespace SattePeSatta {

class GameManager;

class ScoreboardManager : public engine::Component {
public:
    // The newest live table's scoreboard; none once every table has gone.
    static inline engine::Handle<ScoreboardManager> instance;

    // The table's seat widgets, in seat order.
    std::vector<engine::Handle<Commons::PlayerProfile>> mGameplayPlayerProfiles;
    // The four rows, top row first.
    std::vector<engine::Handle<Commons::PlayerProfile>> mRankIPlayerProfiles;
    std::vector<engine::Handle<engine::Image>> mRankIHolderBackground;
    std::vector<engine::Handle<engine::Text>> mRankIScoreCountText;
    engine::Handle<engine::Text> mRoundText;
    engine::Handle<engine::CanvasGroup> mPanelHolderCg;
    engine::Handle<engine::SceneObject> mLobbyButtonGo;
    engine::Handle<engine::SceneObject> mPlayAgainButtonGo;
    engine::Handle<engine::SceneObject> mNextRoundButtonGo;
    engine::Handle<engine::SceneObject> mContinueButtonGo;
    engine::SpritePtr mClientPlayerBackgroundSprite;
    engine::SpritePtr mOtherPlayerBackgroundSprite;
    // With autoplay, how long the board stays before its button is pressed.
    float mAutoplayWait = 2.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scores the round and opens the board.
    void OnRoundEnd(bool isGameOver);
    void OnScoreboardButtonClick();
    void OnContinueButtonClick();
    void OnNextRoundButtonClick();
    void OnLobbyButtonClick();
    void OnPlayAgainButtonClick();

    const SeatTotals& totals() const { return _totalPlayerIScoreCount; }
    bool isShown() const;
    bool isGameOver() const { return _isGameOver; }
    bool isRoundOver() const { return _isRoundOver; }
    bool isLeaving() const { return _isLeaving; }
    int gameOverCalls() const { return _gameOverCalls; }

private:
    void SetScoreboardData();
    void SetInitialPlayerProfiles();
    void SetRow(int row, int seat, int total);
    void ShowButtons(bool lobbyAndPlayAgain, bool nextRound, bool continueButton);
    void TogglePanel(bool isOn);
    void PromptAutoplay();
    void Leave(bool isPlayAgain);

    engine::Handle<GameManager> _gameManager;
    SeatTotals _totalPlayerIScoreCount{};
    bool _areProfilesSet = false;
    bool _isGameOver = false;
    // Between a round's end and the tap that starts the next: a second tap does nothing.
    bool _isRoundOver = false;
    bool _isLeaving = false;
    int _gameOverCalls = 0;
    static inline Commons::LatestInstance<ScoreboardManager> _boards;
};

}  // namespace SattePeSatta
