// The table's own scoreboard: a column per seat under its avatar, a row of scores per round and
// the running totals. It slides down after every round with the next-round button, and after the
// last round with play again and home. The table's scoreboard button opens it during a round.
// Its buttons click as they are pressed (the shell's pill buttons do).
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "shell/overlay/player_profile.h"

namespace CallBreak {

class GameManager;

class ScoreboardManager : public engine::Component {
public:
    // The table's scoreboard while its scene lives; none once it has gone, so that a replay's
    // table takes the place.
    static inline engine::Handle<ScoreboardManager> instance;

    GameManager* mGameManager = nullptr;
    // The table's seat widgets and the scoreboard's column heads, both by seat.
    std::vector<engine::Handle<Commons::PlayerProfile>> mPlayerProfiles;
    std::vector<engine::Handle<Commons::PlayerProfile>> mScoreboardPlayerProfiles;
    engine::Handle<engine::CanvasGroup> mBackgroundDarkOverlayCg;
    engine::Handle<engine::RectTransform> mPanelHolderTrans;
    engine::Handle<engine::SceneObject> mNextHandButtonGo;
    engine::Handle<engine::SceneObject> mPlayAgainButtonGo;
    engine::Handle<engine::SceneObject> mHomeButtonGo;
    engine::Handle<engine::Button> mNextHandButton;
    float mShownY = -55;
    float mHiddenY = 2000;
    // The panel's parts, stacked from the top by FitRounds: the column heads, the round rows
    // (the flow adds them under mRoundsTrans, one mRowHeight apart), the totals, the buttons.
    engine::Handle<engine::RectTransform> mHeadsTrans;
    engine::Handle<engine::RectTransform> mRoundsTrans;
    engine::Handle<engine::RectTransform> mTotalsTrans;
    engine::Handle<engine::RectTransform> mButtonsTrans;
    float mRowHeight = 54;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowScoreboard(bool isGameOver, int winnerIndex);
    void HideScoreboard(std::function<void()> callback);
    void LoadPlayerInfo();
    // Sizes the panel to hold that many round rows.
    void FitRounds(int roundCount);

    void OnScoreboardButtonClick();
    void OnContinueButtonClick();
    void OnBackgroundClick();
    void OnPlayAgainButtonCLick();
    void OnHomeButtonClick();

    bool isShown() const;
    // The match is over: only play again and home go on.
    bool isGameOverShown() const;
    // Play again or home was pressed: the table is on its way out.
    bool isLeaving() const { return _isLeaving; }

private:
    bool _isOpen = false;
    bool _isLeaving = false;
    bool _isGameOverHookCalled = false;
};

}  // namespace CallBreak
