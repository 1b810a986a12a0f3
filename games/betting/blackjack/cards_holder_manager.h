// One hand on the table (the player's, the dealer's or a split hand): its cards and visuals in
// dealing order, its counted points and label, the layout of its cards, the dealer's hidden
// second card, and the dimming of a hand not in play.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

class CardsHolderManager : public engine::Component {
public:
    engine::Handle<Commons::CardsAnimation> _cardsAnimation;
    std::vector<engine::Handle<engine::RectTransform>> CardTransforms;
    std::vector<engine::Handle<engine::Image>> _cardDarkOverlayImage;
    BlackJackCards Cards;
    engine::Handle<engine::CanvasGroup> mCardsHolderCg;
    engine::Handle<engine::Text> mCardsText;
    // Where the hand's visuals are parented: inside the panel, under the points label.
    engine::Handle<engine::RectTransform> mCardsParentTrans;
    engine::Vec3 mCardScale{2.5f, 2.5f, 2.5f};
    float mCardMoveDur = 0.5f;
    float mXGapPerCard = 20;
    float mSizeXOffset = 40;
    float _cardXSize = 0;
    int mCardPoints = 0;
    bool mIsHidingCard = false;

    void Start() override;

    void AddCard(engine::RectTransform* cardTrans, BlackJackCardPtr card);
    // Turns every face-down card up over 0.35 s, recounts and calls callback 0.35 s later.
    void ShowAllCards(std::function<void()> callback);
    // Lights (true) or dims (false) the hand.
    void ToggleCards(bool isActive);
    void ToggleCardHolder(bool isActive, bool isInitial);
    void ResetData();

    // The cards that count now: the first alone while the second is hidden.
    BlackJackCards CountedCards() const;

private:
    void RecountAndLayout();
};

}  // namespace Blackjack
