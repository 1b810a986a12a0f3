// The ranked scoreboard of two to four rows that a game fills instead of a scoreboard of its
// own: each row a two-digit rank, a copy of the seat's profile and its score or icon, the
// human's row on its own background, a gold or grey crown and glow, and the buttons after a
// short pause together with an interstitial advert.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/match_result.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/latest_instance.h"

namespace Commons {

class GlowRotationManager;

// What a game hands to the scoreboard (and to the two-player result panel). Lists start empty.
class GameOverPvpDataHolder : public engine::Component {
public:
    // The seats in seat order; their count is the number of rows.
    std::vector<engine::Handle<PlayerProfile>> mPlayerProfiles;
    // Icons shown instead of scores, one per rank position.
    std::vector<engine::SpritePtr> mPlayerISprite;
    // Per seat, the words before " Won!" in the two-player panel.
    std::vector<std::string> mPlayerIWinnerDeclarationStr;
    // Per seat, in seat order.
    std::vector<float> mPlayerIScore;
    // Per rank position, first to last, the seat shown in that row.
    std::vector<int> mRankIPlayerIndex;
    std::string mScoreboardLastColumnName;
    // The overlay's two-player result goes to the scoreboard (true) or the avatar panel.
    bool mIsScoreboardGameEnd = false;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Commons

namespace Commons::HelperScene {

class ScoreboardPlayer : public engine::Component {
public:
    // Copies the seat's look.
    engine::Handle<PlayerProfile> mPlayerProfile;
    engine::Handle<engine::RectTransform> mHolderTrans;
    engine::Handle<engine::Image> mHolderImage;
    engine::Handle<engine::Image> mIconImage;
    engine::Handle<engine::Text> mScoreCountText;
    engine::Handle<engine::Text> mRankNumberText;

    void RemapReferences(const engine::CloneMap& map) override;

    // iconSprite none: the score shows as text; otherwise the icon shows.
    void SetScoreboardPlayer(int rankNumber, const PlayerProfile& playerProfile,
                             const engine::SpritePtr& iconSprite, float scoreCount);
};

class ScoreboardManager : public engine::Component {
public:
    // The newest scoreboard alive: the one a game placed in its own scene while it lives, else
    // the overlay's.
    static inline engine::Handle<ScoreboardManager> Instance;

    engine::Handle<ScoreboardPlayer> mScoreboardPlayerPr;  // the row template
    engine::Handle<GlowRotationManager> mGlowRotationManager;
    engine::Handle<engine::RectTransform> mPanelHolderTrans;
    engine::Handle<engine::RectTransform> mScoreboardPlayersHolder;
    engine::Handle<engine::RectTransform> mCrownTrans;  // may be none
    engine::Handle<engine::RectTransform> mCenterTrans;
    engine::Handle<engine::CanvasGroup> mButtonsHolderCg;
    engine::Handle<engine::CanvasGroup> mScoreboardHolderCg;
    engine::Handle<engine::Image> mCrownImage;
    engine::Handle<engine::Text> mThirdColumnTopText;
    engine::SpritePtr mClientPlayerInfoHolderSprite;
    engine::SpritePtr mNormalPlayerInfoHolderSprite;
    engine::SpritePtr mGoldCrownSprite;
    engine::SpritePtr mGrayCrownSprite;
    float mYGapPerScoreboardPlayer = 1.5f;
    float mPlayerLessPanelHeight = 330;
    int mMaxScoreboardPlayerCount = 4;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // NONE (not over yet): the buttons at once, no advert. Otherwise the buttons after 1.5 s
    // with an interstitial.
    void ShowPanel(const GameOverPvpDataHolder& gameOverDataHolder, MatchResult matchResult);
    void HidePanel(std::function<void()> callback = nullptr);
    void SetPvPScoreboard(const GameOverPvpDataHolder& gameOverDataHolder, MatchResult matchResult);
    void SetScoreboardSize(int playerProfileCount);

    const std::vector<engine::Handle<ScoreboardPlayer>>& scoreboardPlayers() const {
        return _scoreboardPlayers;
    }

private:
    static inline LatestInstance<ScoreboardManager> _boards;
    // Made once, when the component wakes; a copy keeps the copies of its original's rows.
    std::vector<engine::Handle<ScoreboardPlayer>> _scoreboardPlayers;
    // The crown's resting place in its parent (see the .cpp on why not a world position).
    engine::Vec2 _crownPos{0, 0};
};

}  // namespace Commons::HelperScene
