/*
 * Builds the deck, turns cards into jokers for the wild card and ranks the seats by score. The
 * functions hold no state, and chance enters only through the caller's number or RandomBelow.
 */
#include "games/rummy/indian_rummy/rules/deck_rules.h"

#include <algorithm>
#include <numeric>

namespace IndianRummy {

// Of the values 1 to 100, 11 give four seats, 20 give three and 69 give two.
int SeatCountFor(int r) {
    if (r >= 90) return 4;
    if (r >= 70) return 3;
    return 2;
}

// The defaults give 4 + 2 * 4 * 13 = 108 cards. The cast needs the four suits to be values 0 to 3
// of IrCardType.
CardList MakeDeckCards(int jokerCount, int deckCount) {
    CardList cards;
    for (int j = 0; j < jokerCount; ++j) cards.push_back(MakePrintedJoker());
    for (int d = 0; d < deckCount; ++d) {
        for (int s = 0; s < 4; ++s) {
            for (int v = 2; v <= 14; ++v) {
                CardPtr c = MakeCard(static_cast<IrCardType>(s), v);
                c->DeckIndex = d;
                cards.push_back(c);
            }
        }
    }
    return cards;
}

CardList CardsTurnedByWild(const CardList& stock, const IndianRummyCard& wild) {
    CardList changed;
    if (wild.IrCardType == IrCardType::JOKER) return changed;
    for (const CardPtr& c : stock) {
        if (!c->IsJokerCard && c->Value == wild.Value) changed.push_back(c);
    }
    return changed;
}

CardList TurnIntoJokers(const CardList& stock, const IndianRummyCard& wild) {
    // The list is complete before any card changes, so the comparison stays sound even if wild
    // refers to a card of this stock. The cards are changed through their pointers, although the
    // list itself is const.
    const CardList changed = CardsTurnedByWild(stock, wild);
    for (const CardPtr& c : changed) c->SetCardAsJoker();
    return changed;
}

int OpenCardIndex(int stockSize, const RandomBelow& random) {
    return stockSize <= 0 ? -1 : random(stockSize);
}

std::vector<int> RankSeats(const std::vector<int>& scores) {
    std::vector<int> seats(scores.size());
    std::iota(seats.begin(), seats.end(), 0);
    // Scores 12, 0, 12 rank as seats 1, 0, 2; the stable sort keeps seat 0 ahead of seat 2.
    std::stable_sort(seats.begin(), seats.end(), [&scores](int a, int b) {
        return scores[static_cast<std::size_t>(a)] < scores[static_cast<std::size_t>(b)];
    });
    return seats;
}

int WinnerIndex(const std::vector<int>& scores) {
    const std::vector<int> ranked = RankSeats(scores);
    return ranked.empty() ? -1 : ranked.front();
}

}  // namespace IndianRummy
