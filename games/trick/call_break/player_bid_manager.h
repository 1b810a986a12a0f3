// The human's bid panel: thirteen bid buttons (1 to 13), a hint that picks the bots' estimate of
// the hand, and a confirm button that sends the picked bid. It slides down over the table when
// the human must bid and takes no taps until it has settled. Its buttons click as they are
// pressed (the shell's pill buttons do).
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace CallBreak {

class Player;

class PlayerBidManager : public engine::Component {
public:
    engine::Handle<Player> player;
    // The bid buttons' images; entry k stands for the bid k + 1.
    std::vector<engine::Handle<engine::Image>> bidImages;
    // The selected and the unselected look of a bid button.
    engine::SpritePtr greenSprite;
    engine::SpritePtr redSprite;
    // The backdrop over the table.
    engine::Handle<engine::CanvasGroup> background;
    // The panel, which slides vertically; its group takes taps once it has settled.
    engine::Handle<engine::RectTransform> contentHolder;
    engine::Handle<engine::CanvasGroup> contentGroup;
    engine::Handle<engine::Button> hintButton;
    engine::Handle<engine::Button> confirmButton;
    float shownY = 25;
    float hiddenY = 2000;
    // The selected button's index; -1 while none is selected.
    int currBidIndex = -1;

    void RemapReferences(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowBidPanel();
    void HideBidPanel();
    // A bid button.
    void OnPlayerBid(int bidIndex);
    // The confirm button.
    void OnPlayerBid();
    void OnHintButtonClick();

    bool isOpen() const { return _isOpen; }
    // The button of a bid (1 to 13), or none.
    engine::SceneObject* BidButton(int bid) const;

private:
    void AddListeners();
    void Select(int bidIndex);

    engine::EventListenerId _showListener = 0;
    bool _isOpen = false;
};

}  // namespace CallBreak
