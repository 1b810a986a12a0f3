// A card at the table: its view (the key) and its record (the value). Hands, the deck and trades
// hold such pairs; two pairs are the same card when they hold the same record.
#pragma once

#include <memory>
#include <vector>

#include "card_kit/card.h"
#include "card_kit/card_builder.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "games/trick/two_three_five/rules/two_three_five_rules.h"
#include "shell/services/audio_clip.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TwoThreeFive {

using CardPtr = std::shared_ptr<Card>;

struct CardPair {
    engine::Handle<engine::RectTransform> view;
    CardPtr card;
};

using CardPairs = std::vector<CardPair>;

// The records' suits and values, in the pairs' order, for the rules.
inline Hand CardsOf(const CardPairs& pairs) {
    Hand out;
    out.reserve(pairs.size());
    for (const CardPair& p : pairs) {
        if (p.card) out.push_back(*p.card);
    }
    return out;
}

inline int IndexOfCard(const CardPairs& pairs, const Card* card) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].card.get() == card) return static_cast<int>(i);
    }
    return -1;
}

inline int IndexOfView(const CardPairs& pairs, const engine::RectTransform* view) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (view && pairs[i].view.get() == view) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace TwoThreeFive
