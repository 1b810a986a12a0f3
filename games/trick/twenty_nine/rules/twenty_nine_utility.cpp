/*
 * Stateless rules over card lists and finished or running tricks: who takes a trick, the highest
 * and lowest card, lookups by key, the order of a hand, and simple counts. Everything rests on the
 * points-then-value rank order, which the scans apply in one pass and SortHand rebuilds from two
 * stable sorts followed by a grouping by suit. Inputs are left untouched, except the four suit
 * lists that GiveCardTypesToList appends to. Chance enters only through the RandomSource a caller
 * passes in.
 */
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"

#include <algorithm>

#include "games/trick/twenty_nine/rules/rules_log.h"

namespace TwentyNine::TwentyNineUtility {

// Walks the plays in order, keeping the best card so far and its seat. With hearts led and spades
// as trump, a marked seven of spades beats the jack of hearts, and a jack of spades after it beats
// the seven on rank, marked or not.
int GetMaxCardHolderIndexWRtoTrump(const HandData& trick, TNCardType trump) {
    auto lead = trick.playedCards.begin();
    // Only the first entry is checked for having no suit; the next one then sets the suit to
    // follow.
    if (lead != trick.playedCards.end() && lead->second.TnCardType == TNCardType::NONE) ++lead;
    if (lead == trick.playedCards.end()) return -1;

    const TNCardType leadSuit = lead->second.TnCardType;
    const TwentyNineCard* best = &lead->second;
    int winner = lead->first;
    bool trumpTaken = false;
    for (auto it = lead; it != trick.playedCards.end(); ++it) {
        const TwentyNineCard& card = it->second;
        // The first trump wins whatever its rank, so it bypasses the rank test below. When the
        // trump suit itself was led this branch never fires, and rank alone decides.
        if (trump != TNCardType::NONE && !trumpTaken && card.playedAsTrump &&
            card.TnCardType == trump && card.TnCardType != leadSuit) {
            best = &card;
            winner = it->first;
            trumpTaken = true;
            RulesLog("__Player ", it->first, " ", card.TnCardType, " ", card.CardValue,
                     " in trump check");
            continue;
        }
        // Only a card of the best card's suit can replace it. An off-suit discard therefore never
        // wins, and once a trump leads, cards of the suit led no longer count.
        if (card.TnCardType == best->TnCardType && IsHigherInRank(card, *best)) {
            best = &card;
            winner = it->first;
        }
    }
    return winner;
}

int GetTotalPoints(const HandData& trick) {
    int total = 0;
    for (const auto& [seat, card] : trick.playedCards) total += card.CardPoint;
    return total;
}

// The scan both ways: `sign` 1 looks for the highest card, -1 for the lowest. Points decide only
// for cards not of `trumpType`; equal points always go by value; ties keep the earlier card.
static int ScanCardIndex(const CardList& cards, TNCardType trumpType, int sign) {
    // Starting at index 0 means an empty list also answers 0, so callers must check for emptiness
    // before using the result as an index.
    int best = 0;
    for (int i = 1; i < static_cast<int>(cards.size()); ++i) {
        const TwentyNineCard& c = cards[i];
        const TwentyNineCard& b = cards[best];
        // With no trump type and sign 1, a ten, an ace and a jack in that order move best from 0
        // to 1 (equal points, higher value) and then to 2 (3 points against 1). With sign -1, a
        // king and then a seven, both without points, end on the seven.
        if ((c.TnCardType != trumpType && sign * (c.CardPoint - b.CardPoint) > 0) ||
            (c.CardPoint == b.CardPoint && sign * (c.CardValue - b.CardValue) > 0)) {
            best = i;
        }
    }
    return best;
}

int GetMaxCardIndex(const CardList& cards, TNCardType trumpType) {
    return ScanCardIndex(cards, trumpType, 1);
}

int GetMinCardIndex(const CardList& cards, TNCardType trumpType) {
    return ScanCardIndex(cards, trumpType, -1);
}

// The result refers into the caller's list, so it is good only while that list lives unchanged.
const TwentyNineCard& GetMinCard(const CardList& cards) {
    const TwentyNineCard* lowest = &cards.front();
    for (const TwentyNineCard& c : cards) {
        if (IsHigherInRank(*lowest, c)) lowest = &c;
    }
    return *lowest;
}

// Ranks a copy without the jacks, then looks the winner up in the full list, because the two lists
// number their cards differently. For jack, nine, ace the copy's best is its index 0, the nine,
// and the answer is 1.
int GetMaxCardWithoutJack(const CardList& cards, RandomSource& random) {
    if (cards.empty()) return kNotFound;
    CardList others;
    for (const TwentyNineCard& c : cards) {
        if (c.CardValue != 11) others.push_back(c);
    }
    if (others.empty()) return random.Range(0, static_cast<int>(cards.size()));
    return GetCardIndexInList(cards, others[GetMaxCardIndex(others, TNCardType::NONE)]);
}

int GetCardIndexInList(const CardList& cards, const TwentyNineCard& card) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (SameCard(cards[i], card)) return i;
    }
    return kNotFound;
}

static int FirstHigher(const CardList& cards, int points, int value) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (IsHigherThanKey(cards[i], points, value)) return i;
    }
    return kNotFound;
}

// Takes the first match, not the lowest, so the answer is the cheapest winning card only if the
// list runs from low rank to high.
int GetGreaterTrumpCardIndex(const CardList& cards, bool trumpPlayed, int highestPoints,
                             int highestValue) {
    if (!trumpPlayed) return 0;
    return FirstHigher(cards, highestPoints, highestValue);
}

int GetGreaterNormalCardIndex(const CardList& cards, bool trumpPlayed, int highestPoints,
                              int highestValue) {
    RulesLog("GetNormalCardIndex, has trump? = ", trumpPlayed);
    // An empty list gives -1 here, which is the same as kNotFound.
    if (trumpPlayed) return static_cast<int>(cards.size()) - 1;
    return FirstHigher(cards, highestPoints, highestValue);
}

int CheckPrevData(const CardList& cards, const std::vector<HandData>& prevHands, TNCardType suit) {
    // Must come before front() is read, which is undefined on an empty list.
    if (cards.empty()) return 0;
    const TwentyNineCard& first = cards.front();
    int count = 0;
    for (const HandData& hand : prevHands) {
        for (const auto& [seat, card] : hand.playedCards) {
            if (card.TnCardType == suit && card.CardPoint >= first.CardPoint &&
                card.CardValue > first.CardValue) {
                ++count;
            }
        }
    }
    return count;
}

CardList ArrangeCardsByCardType(const CardList& clubs, const CardList& diamonds,
                                const CardList& hearts, const CardList& spades) {
    CardList out;
    out.reserve(clubs.size() + diamonds.size() + hearts.size() + spades.size());
    // This order alternates black and red suits in the hand.
    for (const CardList* group : {&spades, &diamonds, &clubs, &hearts}) {
        out.insert(out.end(), group->begin(), group->end());
    }
    return out;
}

// The four lists are not cleared first: cards already in them come back in the result too, so pass
// empty lists to arrange a single hand.
CardList GiveCardTypesToList(const CardList& cards, CardList& clubs, CardList& diamonds,
                             CardList& hearts, CardList& spades) {
    for (const TwentyNineCard& c : cards) {
        switch (c.TnCardType) {
            case TNCardType::CLUB:
                clubs.push_back(c);
                break;
            case TNCardType::DIAMOND:
                diamonds.push_back(c);
                break;
            case TNCardType::HEART:
                hearts.push_back(c);
                break;
            case TNCardType::SPADE:
                spades.push_back(c);
                break;
            // Cards of no real suit (SEVENTH, JOKER, NONE) are left out of the lists and so out of
            // the returned hand.
            default:
                break;
        }
    }
    return ArrangeCardsByCardType(clubs, diamonds, hearts, spades);
}

CardList SortCardsByPointsOrValue(const CardList& cards, SortKey key) {
    CardList out = cards;
    auto keyOf = [key](const TwentyNineCard& c) {
        return key == SortKey::VALUE ? c.CardValue : c.CardPoint;
    };
    // Stability matters to SortHand: cards equal in this key keep the order an earlier sort gave
    // them.
    std::stable_sort(out.begin(), out.end(), [&](const TwentyNineCard& a, const TwentyNineCard& b) {
        return keyOf(a) > keyOf(b);
    });
    return out;
}

// Sorting by value first and by points second yields the rank order. Ten, ace, jack becomes ace,
// jack, ten by value, then jack (3), ace (1), ten (1) by points, where the ace stays ahead of the
// ten.
CardList SortHand(const CardList& cards) {
    const CardList ranked =
        SortCardsByPointsOrValue(SortCardsByPointsOrValue(cards, SortKey::VALUE), SortKey::POINT);
    CardList clubs, diamonds, hearts, spades;
    return GiveCardTypesToList(ranked, clubs, diamonds, hearts, spades);
}

CardData CalculateData(const CardList& cards) {
    return CardData{GetPoints(cards), GetJackCount(cards)};
}

int GetJackCount(const CardList& cards) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c.CardValue == 11; }));
}

int GetPoints(const CardList& cards) {
    int total = 0;
    for (const TwentyNineCard& c : cards) total += c.CardPoint;
    return total;
}

// A percentage of 100 always succeeds, while 0 still succeeds when the draw is 0.
bool IsOddInFavor(int percentage, RandomSource& random) {
    return percentage >= random.Range(0, 101);
}

}  // namespace TwentyNine::TwentyNineUtility
