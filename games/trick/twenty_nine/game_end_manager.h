// The end of a match: the table gives way to the end panel with "YOU WIN" or "YOU LOSE", the
// four seats with a crown or a dislike mark, the score cards, and the lobby and play-again
// buttons.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/colored_text_manager.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/overlay/player_profile.h"

namespace TwentyNine {

class ResumeGameplayManager;

// Preference mark that SetGameEndData sets to 1 on a win.
inline constexpr const char* kIsGameWonKey = "IsGameWon";

// ShowEndPanel tests the display handles one by one, so a table lacking some of these parts still
// gets the rest of its panel.
class GameEndManager : public engine::Component {
public:
    engine::Handle<ResumeGameplayManager> mResumeGameplayManager;
    engine::Handle<engine::CanvasGroup> mGameplayHolderCanvasGroup;
    // The overlay call and the crown animation hang on the end of this group's fade, so neither
    // runs without it.
    engine::Handle<engine::CanvasGroup> mEndGameHolderCanvasGroup;
    // Matched by index with mGamePlayerProfiles and mGameEndPlayerProfileTopImages; the index is
    // the seat.
    std::vector<engine::Handle<Commons::PlayerProfile>> mGameEndPlayerProfiles;
    std::vector<engine::Handle<Commons::PlayerProfile>> mGamePlayerProfiles;
    std::vector<engine::Handle<engine::RectTransform>> mTeamIScoreCardTransforms;
    std::vector<engine::Handle<engine::RectTransform>> mTeamIScoreCardPositionTransforms;
    std::vector<engine::Handle<engine::Text>> mTeamIScoreCardTexts;
    std::vector<engine::Handle<engine::Image>> mGameEndPlayerProfileTopImages;
    engine::Handle<engine::RectTransform> mScoreCardsHolderGameEndParent;
    engine::Handle<engine::RectTransform> mScoreCardsHolder;
    engine::Handle<engine::RectTransform> mGameEndHolderTrans;
    engine::Handle<engine::RectTransform> mCrownTrans;
    engine::Handle<engine::Image> mHeaderImage;
    engine::Handle<engine::Image> mCrownImage;
    engine::Handle<Commons::ColoredTextManager> mColoredTextManager;
    engine::Handle<engine::Text> mWinnerText;
    engine::SpritePtr mGreyHeaderSprite;
    engine::SpritePtr mGoldenCrownSprite;
    engine::SpritePtr mGreyCrownSprite;
    engine::SpritePtr mDislikeSprite;
    engine::Handle<Commons::GlowRotationManager> mGlowRotationManager;
    engine::Vec3 mScoreCardsHolderScale{0.8f, 0.8f, 0.8f};
    // Seconds for one leg of the crown's path. Up and back down take two legs, so 1 means two
    // seconds.
    float mStarMoveToTopDur = 1;
    // Runs alongside the rise and the spin, not after them.
    float mStarScaleDur = 0.3f;

    void RemapReferences(const engine::CloneMap& map) override;

    void ShowEndPanel(int clientScore, int opponentScore);
    void SetGameEndData(bool isWon);
    void OnLobbyButtonClick();
    void OnPlayAgainClick();

    bool isShowing() const { return _isShowing; }

private:
    // Set by ShowEndPanel and not set back by this class; playing again goes through a scene
    // reload instead.
    bool _isShowing = false;
};

}  // namespace TwentyNine
