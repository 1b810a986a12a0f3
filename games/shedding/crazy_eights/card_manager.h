// The component every card view of the Crazy Eights table carries: the card it shows, its tap
// button and the dark overlay that dims a card the human may not play. Whether the view is face
// down is read off the view itself.
#pragma once

#include "card_kit/card_builder.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"

namespace CrazyEights {

class CardManager : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mCardTrans;
    engine::Handle<engine::Button> mCardButton;
    CrazyEightCard crazyEightCard;
    engine::Handle<engine::CanvasGroup> mCardDarkOverlayCg;

    void SetCardManager(engine::RectTransform* cardTrans, const CrazyEightCard& card) {
        mCardTrans = cardTrans;
        crazyEightCard = card;
    }
};

using CardList = std::vector<engine::Handle<CardManager>>;

// The rule records of a list of views, entry by entry (a gone view gives a blank card).
Hand CardsOf(const CardList& cards);

}  // namespace CrazyEights
