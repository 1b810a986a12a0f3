// The remaining-cards panel: every card not yet thrown away, in four suit rows (its own 52
// small views, face up), closing up as full hands leave the play.
#pragma once

#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "games/shedding/bhabhi/rules/bhabhi_card.h"

namespace Bhabhi {

class RemainingCardsPanelManager : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> cardsHelper;
    Commons::CardVisualList _remainingCardTransforms;
    Commons::CardList _remainingCards;
    // Indexed by suit: each row's parent and its start.
    std::vector<engine::Handle<engine::RectTransform>> suitCardHolderTrans;
    std::vector<engine::Handle<engine::RectTransform>> suitIRemainingCardInitPos;
    engine::Handle<engine::CanvasGroup> panelHolderCg;
    engine::Vec3 cardScale{2, 2, 2};
    float xGapPerRemainingCard = 60;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Removes a full hand's cards from the rows.
    void OnHandSuccessfulEnd(const Hand& playedCards);
    void TogglePanel(bool isActive);
    void SetRemainingCards();
};

}  // namespace Bhabhi
