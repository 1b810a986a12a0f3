// A card pair: the card's view on the table and its record. Hands and piles hold pairs; two
// pairs are the same pair when both members are the same objects.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/transform.h"
#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace IndianRummy {

struct CardPair {
    engine::Handle<engine::RectTransform> view;
    CardPtr card;

    engine::RectTransform* View() const { return view.get(); }
    explicit operator bool() const { return card != nullptr; }
    bool operator==(const CardPair& o) const { return view == o.view && card == o.card; }
};
using CardPairs = std::vector<CardPair>;

enum class GameStatus { PLAYING = 0, CALLED_FOR_GAME_OVER = 1, GAME_OVER = 2 };

}  // namespace IndianRummy
