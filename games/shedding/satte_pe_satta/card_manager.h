// What the deck puts on each card view of the Satte Pe Satta table: the view and its card.
// Seats, rows and the flow pass these around; two are the same card only when they are the same
// object.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_card.h"

namespace SattePeSatta {

class CardManager : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mCardTrans;
    SattePeSattaCard Card{CardType::None, 0};

    // Read by the card kit's sorts.
    CardType cardType() const { return Card.cardType(); }
    int value() const { return Card.value(); }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(mCardTrans); }
};

using CardManagerList = std::vector<engine::Handle<CardManager>>;

}  // namespace SattePeSatta
