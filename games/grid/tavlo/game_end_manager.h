// The end panel after the eleventh round: "You Win!" or "You Lose!" (a tie is the human's win),
// the gold or grey glow, the crown, the two seats' rows with the winner first, and Home and Play
// Again; it also calls the shared end-of-game hook.
#pragma once

#include <array>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/overlay/player_profile.h"

namespace Tavlo {

class GameEndManager : public engine::Component {
public:
    // Seconds the autoplay seat looks at the panel before it plays again.
    static constexpr float kAutoplayReadWait = 2.5f;
    engine::Handle<Commons::GlowRotationManager> mGlowRotationManager;
    std::array<engine::Handle<Commons::PlayerProfile>, 2> playerProfiles;
    std::array<engine::Handle<Commons::PlayerProfile>, 2> ScoreboardPlayerProfiles;
    std::array<engine::Handle<engine::Text>, 2> playerIScoreCountTexts;
    std::array<engine::Handle<engine::Image>, 2> playerIScoreHolderImage;
    engine::Handle<engine::RectTransform> scoreboardHolderTrans;
    engine::Handle<engine::RectTransform> crownTrans;
    engine::Handle<engine::Image> crownImage;
    engine::Handle<engine::Text> mWinnerText;
    engine::Handle<engine::CanvasGroup> darkOverlayImage;
    engine::SpritePtr loseCrownSprite;
    engine::SpritePtr goldenPlayerScoreHolderSprite;

    void EndGame(const std::vector<int>& playerIScoreCount);
    void SetScoreboard(std::vector<int> playerIScoreCount, bool isClientWinner);
    void TogglePanelDarkOverlay(bool isActive);
    void OnHomeButtonClick();
    void OnPlayAgainButtonClick();

    bool isShown() const { return _isShown; }
    bool isLeaving() const { return _isLeaving; }

private:
    bool _isShown = false;
    bool _isLeaving = false;
};

}  // namespace Tavlo
