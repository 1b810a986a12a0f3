// What the Spades table shows around the seats: the human's bid panel (bid buttons 1 to 7 and
// nil, the hint, the partner's bid and widget, the Bid button), the panels that slide in over a
// dark overlay (the bid panel and the scoreboard), a played card's flight to its place in the
// middle, and a won trick gathered onto its winning card, which pulses and flies to the winner.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/player_profile.h"

namespace Spades {

class Player;

class UIManager : public engine::Component {
public:
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Player> clientScript;
    engine::Handle<Commons::PlayerProfile> playerPartnerProfile;
    engine::Handle<Commons::PlayerProfile> playerPartnerBidPanelProfile;
    engine::Handle<engine::RectTransform> bidPanelHolderTrans;
    // Per seat: where its won tricks fly.
    std::vector<engine::Handle<engine::RectTransform>> playerITransforms;
    // The bid buttons in panel order; the last one is drawn with the big sprites.
    std::vector<engine::Handle<engine::Image>> bidImages;
    // Per seat: its card's place in the trick.
    std::vector<engine::Handle<engine::RectTransform>> playerIPlayedCardPositionTransforms;
    engine::Handle<engine::CanvasGroup> mPanelDarkOverlayCg;
    engine::Handle<engine::Text> playerPartnerBidText;
    engine::SpritePtr redBoxSprite, greenBoxSprite, bigRedBoxSprite, bigGreenBoxSprite;
    engine::Vec3 playedCardScale{1, 1, 1};
    float panelOffscreenYPos = -2000;
    float panelNormalYPos = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    void ShowBidPanel(int partnerBidCount);
    // A bid button tapped (the table binds each button to its index).
    void OnBidCountClick(int bidIndex);
    void OnHintClick();
    void OnBidClick();
    void ColorBidButton(int index, const engine::SpritePtr& colorBoxSprite,
                        const engine::SpritePtr& bigColorBoxSprite);

    // yPos -1: panelNormalYPos.
    void ShowPanel(engine::RectTransform* panelTrans, float fadeDur, float yPos);
    void HidePanel(engine::RectTransform* panelTrans, float moveDur);
    void TogglePanelDarkOverlay(bool isActive);

    void MovePlayedCard(engine::RectTransform& cardTrans, int playerIndex);
    // Calls back once, when the winning card has left the table (about 1.8 s later).
    void DeclareWinnerAnimation(const Commons::CardVisualList& playedCardTransforms,
                                int cardWinnerIndex, int playerIndex,
                                std::function<void()> callback);

    int selectedBidIndex() const { return _selectedBidIndex; }
    // The bid button at a panel index, or none.
    engine::SceneObject* BidButton(int index) const;
    bool isBidPanelOpen() const;

private:
    int _selectedBidIndex = -1;
};

}  // namespace Spades
