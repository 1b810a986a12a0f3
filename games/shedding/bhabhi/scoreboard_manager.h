// The end of a Bhabhi round: the shared end-of-game hook, then a panel over a dark background
// with the first seat out, the second seat out and the loser, and the play-again and home
// buttons.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/latest_instance.h"

namespace Bhabhi {

class ScoreboardManager : public engine::Component {
public:
    // The newest live table's scoreboard; none once every table has gone.
    static inline engine::Handle<ScoreboardManager> instance;

    // The table's seat widgets, in seat order.
    std::vector<engine::Handle<Commons::PlayerProfile>> playerProfiles;
    // The scoreboard's widgets: the first seat out, the second, the loser.
    std::vector<engine::Handle<Commons::PlayerProfile>> scoreboardPlayerProfiles;
    engine::Handle<engine::CanvasGroup> scoreboardBackgroundDarkOverlayCg;
    engine::Handle<engine::CanvasGroup> scoreboardHolderCg;
    // With autoplay, how long the scoreboard stays before Play again is pressed.
    float mAutoplayScoreboardWait = 2.5f;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowScoreboard(const std::vector<int>& playerRanking);
    void OnPlayAgainButtonCLick();
    void OnHomeButtonClick();

    bool isShown() const { return _isShown; }
    bool isLeaving() const { return _isLeaving; }
    int gameOverCalls() const { return _gameOverCalls; }

private:
    bool _isShown = false;
    bool _isLeaving = false;
    int _gameOverCalls = 0;
    static inline Commons::LatestInstance<ScoreboardManager> _boards;
};

}  // namespace Bhabhi
