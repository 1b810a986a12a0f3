// The human's bid panel: thirteen bid buttons from 16 to 28 and a pass button, coloured by what
// the human may bid, with a box showing the seat that holds the standing bid.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/player_profile.h"

namespace TwentyNine {

class GameManager;
class Player;

class BidUIController : public engine::Component {
public:
    // The bid buttons, each named for its number ("BidButton16".."BidButton28") in the order of
    // bidImages, then the pass button ("PassButton").
    std::vector<engine::Handle<engine::Button>> bidButtons;
    std::vector<engine::Handle<engine::Image>> bidImages;
    engine::Handle<GameManager> gameManager;
    engine::Handle<Player> player;
    engine::Handle<engine::SceneObject> rivalBidderHolderGo;
    engine::Handle<engine::RectTransform> bidBoxHolderTrans;
    engine::Handle<engine::CanvasGroup> bidHolderCanvasGroup;
    engine::Handle<engine::Image> rivalBidderDpImage;
    engine::Handle<engine::Text> rivalBidderNameText;
    engine::Handle<engine::Text> rivalBidCountText;
    engine::Vec2 bidBoxNormalSize{0, 0};
    engine::Vec2 bidBoxNormalPos{0, 0};
    engine::Vec2 bidBoxRivalEnabledSize{0, 0};
    engine::Vec2 bidBoxRivalEnabledPos{0, 0};
    engine::SpritePtr greyBox;
    engine::SpritePtr greenBox;
    engine::SpritePtr redBox;
    engine::Color grayTextColor{0.55f, 0.55f, 0.55f, 1};
    // The looks of a bid that may and may not be made.
    bool goldenTextFont = true;
    bool normalTextFont = false;
    bool hasPlayerBid = false;
    // The four seat widgets, where the rival box takes the holder's avatar from.
    std::vector<engine::Handle<Commons::PlayerProfile>> seatProfiles;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Opens the panel for the human's bid turn, coloured from the standing bid.
    void ShowUI();
    // The same from the given state: standing bid (-1: none), its holder, whether it is a
    // challenge, and the holder's avatar and name (empty name: no rival box). minimumBid is the
    // lowest bid the human may make now (-1: he may only pass); the default -2 takes it from the
    // standing bid and the challenge alone.
    void ShowUI(int standingBid, int holderIndex, bool isChallenge, engine::SpritePtr holderAvatar,
                const std::string& holderName, int minimumBid = -2);
    void OnClick_BidButton(engine::SceneObject& button);
    void SetPlayerBid(int bid);
    void ResetRoundData();

    // Whether bid button i (0 for 16) is shown as available.
    bool IsBidAvailable(int i) const;
    int targetBid() const { return _targetBid; }
    bool isTargetChallenge() const { return _isTargetChallenge; }

private:
    void ToggleBidI(int i, bool isOn);

    std::vector<engine::Handle<engine::CanvasGroup>> _bidCanvasGroups;
    std::vector<engine::Handle<engine::Text>> _bidTexts;
    int _targetBid = 0;
    bool _isTargetChallenge = false;
    int _minimumBid = 16;
    int _row = 0;
    int _col = 0;
};

}  // namespace TwentyNine
