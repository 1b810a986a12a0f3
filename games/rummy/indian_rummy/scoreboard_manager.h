// The game's own end board: one row per seat, ranked by score from the lowest, each with the
// seat's profile, rank, score and final hand laid out in its groups under their labels; play
// again and lobby.
#pragma once

#include <map>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "games/rummy/indian_rummy/card_pair.h"
#include "shell/overlay/player_profile.h"

namespace IndianRummy {

class CardComboUIManager;
class PlayerAndAi;

class ScoreboardPlayerManager : public engine::Component {
public:
    std::vector<CardComboUIManager*> mComboList;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    engine::Handle<engine::RectTransform> mCardsHolderTrans;
    engine::Handle<engine::Text> mScoreCountText;
    engine::Handle<engine::Text> mRankText;
    engine::Handle<engine::Image> mBackgroundImage;
    engine::Vec3 mCardScale{0.5f, 0.5f, 1};
    float mXGapPerGroup = 22;
    float mXGapPerCard = 34;

    void SetPlayer(const PlayerAndAi& seat, const CardGroups& groups,
                   const std::map<const IndianRummyCard*, engine::RectTransform*>& map, int rankNo);
    void RepositionCards(const CardGroups& groups,
                         const std::map<const IndianRummyCard*, engine::RectTransform*>& map);
};

class ScoreboardManager : public engine::Component {
public:
    std::vector<ScoreboardPlayerManager*> mScoreboardPlayerManagers;
    engine::Handle<engine::ScrollRect> mScrollRect;
    engine::Handle<engine::CanvasGroup> mScoreboardCg;
    engine::Color mClientScoreboardBg{0.98f, 0.84f, 0.42f, 0.95f};
    engine::Color mOtherScoreboardBg{1, 1, 1, 0.12f};
    engine::Handle<engine::Button> mPlayAgainButton, mLobbyButton;
    // With autoplay, how long the board stays before Play Again is pressed.
    float playAgainDelay = 3.0f;

    void GameOver(const std::vector<PlayerAndAi*>& seats);
    void OnPlayAgainButtonClick();
    void OnLobbyButtonClick();
    bool IsShown() const;
    // Play Again or Lobby was pressed: the scene is on its way out.
    bool IsLeaving() const { return _isLeaving; }

    static std::pair<CardGroups, std::map<const IndianRummyCard*, engine::RectTransform*>>
    GetCardDataFromPlayer(const PlayerAndAi& seat);

private:
    bool _isShown = false;
    bool _isLeaving = false;
};

}  // namespace IndianRummy
