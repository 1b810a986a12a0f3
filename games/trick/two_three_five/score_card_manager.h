// The score card: one row per round with the seats' tricks, the totals, the seats' widgets copied
// from the table, and its buttons: Next Round between rounds, Play Again and Lobby after the
// sixth, Continue when opened from the table. At the match's end it names the winner and calls
// the shared end-of-game hook. Also the row of the card and the rotating shine behind Play Again.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "games/trick/two_three_five/rules/two_three_five_rules.h"
#include "shell/overlay/player_profile.h"

namespace TwoThreeFive {

class ScoreCardRoundDataHolder : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mRoundDataHolderTrans;
    std::vector<engine::Handle<engine::Text>> mPlayerIScoreCountText;
    engine::Handle<engine::Text> mRoundCountText;

    void RemapReferences(const engine::CloneMap& map) override;
    void Init(const SeatCounts& playerIScoreCount, int roundCount);
};

class PlayerTurnIndicationManager : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> mShineAndPlayAgainHolderCg;
    engine::Handle<engine::RectTransform> mShineTrans;

    void ToggleTurnIndication(bool isOn);

private:
    engine::TweenerPtr _shineRotTween;
};

class ScoreCardManager : public engine::Component {
public:
    std::vector<engine::Handle<Commons::PlayerProfile>> mScoreCardPlayerProfiles;
    std::vector<engine::Handle<Commons::PlayerProfile>> mGamePlayerProfiles;
    std::vector<engine::Handle<engine::Text>> mPlayerITotalScoreCountTexts;
    SeatCounts _playerITotalScoreCount{};
    engine::Handle<engine::CanvasGroup> mScoreCardDarkOverlayCg;
    engine::Handle<engine::CanvasGroup> mScoreCardCg;
    engine::Handle<engine::VerticalLayoutGroup> mLayoutGroup;
    engine::Handle<engine::RectTransform> mScoreRoundDataHolder;
    engine::Handle<ScoreCardRoundDataHolder> mScoreCardRoundDataHolderPr;
    engine::Handle<engine::Text> mScoreCardTopText;
    engine::Handle<engine::RectTransform> mContentTrans;
    engine::Handle<engine::SceneObject> mContinueButtonGo, mNextRoundButtonGo, mLobbyButtonGo,
        mPlayAgainButtonGo;
    // The shine behind Play Again once the match is over.
    engine::Handle<PlayerTurnIndicationManager> mShine;
    // With autoplay, how long the card stays before its button is pressed.
    float mAutoplayReadWait = 2.5f;

    void Start() override;

    void AddRoundScore(const SeatCounts& playerIScoreCount, int roundCount);
    void OnRoundEnd(bool isGameOver, std::function<void()> onNextRoundButtonClickCallback);
    int GetGameWinner() const { return TwoThreeFive::GetGameWinner(_playerITotalScoreCount); }
    void TogglePanel(bool isActive);
    void ShowScoreCard();
    void HideScoreboard() { TogglePanel(false); }
    void OnContinueButtonClick() { TogglePanel(false); }
    void OnNextRoundButtonClick();
    void OnPlayAgainButtonClick();
    void OnLobbyButtonClick();

    bool isOpen() const { return _isOpen; }
    bool isGameOverShown() const { return _isGameOver; }
    bool isLeaving() const { return _isLeaving; }
    int rowCount() const { return _rowCount; }
    bool isPlayerProfilesSet() const { return _isPlayerProfilesSet; }

private:
    std::function<void()> _onNextRoundButtonClickCallback;
    bool _isPlayerProfilesSet = false;
    bool _isOpen = false;
    bool _isGameOver = false;
    bool _isLeaving = false;
    int _rowCount = 0;
};

}  // namespace TwoThreeFive
