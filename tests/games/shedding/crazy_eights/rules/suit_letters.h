// The four suits by their letters, for the rule tests' hands.
#pragma once

#include "card_kit/card.h"

namespace CrazyEights {

inline constexpr Commons::CardType S = Commons::CardType::Spade, H = Commons::CardType::Heart,
                                   C = Commons::CardType::Club, D = Commons::CardType::Diamond;

}  // namespace CrazyEights
