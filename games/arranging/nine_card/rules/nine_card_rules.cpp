/*
 * Finds the seat with two hands: {1, 2, 0, 0} gives 1, {1, 1, 1, 0} gives −1.
 */
#include "games/arranging/nine_card/rules/nine_card_rules.h"

namespace NineCard {

int MatchWinner(const std::vector<int>& handsWon) {
    for (std::size_t s = 0; s < handsWon.size(); ++s) {
        if (handsWon[s] >= 2) return static_cast<int>(s);
    }
    return -1;
}

}  // namespace NineCard
