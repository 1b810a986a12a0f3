// What the flows of the Hearts and Spades tables hold alike: the card kit's parts the table deals
// and flies cards with, its scoreboard and its table view; a clone of the table points them at
// its own copies.
#pragma once

#include "card_kit/card_builder.h"
#include "card_kit/card_template.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "shell/table/table_instance.h"

namespace Trick {

template <class Flow, class Scoreboard, class Ui>
class TrickFlow : public Commons::TableInstance<Flow> {
public:
    engine::Handle<Commons::CardsHelper> cardsHelper;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Scoreboard> scoreboardManager;
    engine::Handle<Ui> uiManager;

    // Deals and flies the table's cards with that kit.
    void UseCardKit(const Commons::CardKit& kit) {
        cardsHelper = kit.helper;
        cardsAnimation = kit.animation;
        cardBuilder = kit.builder;
    }

protected:
    // For the flow's RemapReferences, where the scoreboard's and the view's types are complete.
    void RemapTable(const engine::CloneMap& map) {
        map.Remap(cardsHelper);
        map.Remap(cardsAnimation);
        map.Remap(cardBuilder);
        map.Remap(scoreboardManager);
        map.Remap(uiManager);
    }
};

}  // namespace Trick
