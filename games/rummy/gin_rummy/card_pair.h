// A card of the table with its view: hands, piles and groups hold such pairs, and two pairs are
// the same pair when both members are the same objects.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/transform.h"
#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

namespace GinRummy {

struct CardPair {
    engine::Handle<engine::RectTransform> view;
    CardPtr card;
    bool operator==(const CardPair& o) const { return view == o.view && card == o.card; }
};

using CardPairs = std::vector<CardPair>;

inline CardGroup CardsOf(const CardPairs& pairs) {
    CardGroup out;
    out.reserve(pairs.size());
    for (const CardPair& p : pairs) out.push_back(p.card);
    return out;
}

}  // namespace GinRummy
