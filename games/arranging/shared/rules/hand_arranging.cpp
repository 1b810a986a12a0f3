/*
 * Rearranges a hand in place, with a sealed index counting the cards at the front that are already
 * settled. ApplyBestSort pulls out the troys and then runs the other greedy steps, which sort and
 * search only the tail behind that index, so a later step cannot break up a group sealed earlier.
 * BestSortComboSet then moves whole groups by the values OrderComboIndexs reads. ArrangeBotHand
 * chains these steps for a bot, while FinishHumanHand reorders nothing but the last four cards of
 * a Hazari hand.
 */
#include "games/arranging/shared/rules/hand_arranging.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace Arranging {

using Commons::CardType;

namespace {

// A snapshot that does not follow the hand. Once cards move, the list has to be swapped along with
// them or read again, or later tests look at the wrong cards.
std::vector<int> Values(const Hand& cards) {
    std::vector<int> v;
    v.reserve(cards.size());
    for (const Card& c : cards) v.push_back(c.value);
    return v;
}

std::vector<CardType> Suits(const Hand& cards) {
    std::vector<CardType> v;
    v.reserve(cards.size());
    for (const Card& c : cards) v.push_back(c.cardType);
    return v;
}

// Signed on purpose: for a hand of one card a bound such as n - 2 becomes -1 and the loop ends at
// once, where an unsigned size would wrap to a huge number.
int Size(const Hand& cards) {
    return static_cast<int>(cards.size());
}

// Keys must run parallel to the cards. The comparisons passed in are strict, so equal keys are
// never shifted past each other and the sort is stable. With "earlier < lifted", keys 5 9 7 become
// 9 5 7 and then 9 7 5.
template <class K, class Less>
void InsertionSort(Hand& cards, std::vector<K>& keys, int start, int end, Less shiftPast) {
    end = std::min(end, Size(cards));
    for (int i = start + 1; i < end; ++i) {
        const Card card = cards[static_cast<std::size_t>(i)];
        const K key = keys[static_cast<std::size_t>(i)];
        int j = i - 1;
        while (j >= start && shiftPast(keys[static_cast<std::size_t>(j)], key)) {
            cards[static_cast<std::size_t>(j + 1)] = cards[static_cast<std::size_t>(j)];
            keys[static_cast<std::size_t>(j + 1)] = keys[static_cast<std::size_t>(j)];
            --j;
        }
        cards[static_cast<std::size_t>(j + 1)] = card;
        keys[static_cast<std::size_t>(j + 1)] = key;
    }
}

void Swap(Hand& cards, std::vector<int>& values, int a, int b) {
    std::swap(cards[static_cast<std::size_t>(a)], cards[static_cast<std::size_t>(b)]);
    std::swap(values[static_cast<std::size_t>(a)], values[static_cast<std::size_t>(b)]);
}

// Moves the cards at the given positions (ascending, none below the sealed index) to the front
// of the tail, one swap each, growing the sealed index.
void MoveToFront(Hand& cards, std::vector<int>& values, std::initializer_list<int> positions,
                 int& sealed) {
    // Each swap touches only the sealed place and p, and both lie below the positions still to
    // come, so those still name the right cards.
    for (int p : positions) {
        Swap(cards, values, sealed, p);
        ++sealed;
    }
}

int Value(const std::vector<int>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}

// By value, highest first, equal values in their order: what the card kit's exchange sort by
// value gives over a few cards.
void SortDescendingStable(Hand& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card& a, const Card& b) { return a.value > b.value; });
}

}  // namespace

void SortCard(Hand& cards, std::vector<int>& values, int start, int end) {
    InsertionSort(cards, values, start, end,
                  [](int earlier, int lifted) { return earlier < lifted; });
}

void SortCardAsecn(Hand& cards, std::vector<int>& values, int start, int end) {
    InsertionSort(cards, values, start, end,
                  [](int earlier, int lifted) { return earlier > lifted; });
}

void SortCard(Hand& cards, std::vector<CardType>& suits, int start, int end) {
    InsertionSort(cards, suits, start, end, [](CardType earlier, CardType lifted) {
        return static_cast<int>(earlier) < static_cast<int>(lifted);
    });
}

void SortByValue(Hand& cards) {
    std::vector<int> v = Values(cards);
    SortCard(cards, v, 0, Size(cards));
}

void SortBySuit(Hand& cards) {
    std::vector<CardType> s = Suits(cards);
    SortCard(cards, s, 0, Size(cards));
}

// Scans from the front, which is harmless because the troys sealed before have other values. It
// stops at three: of four nines, the fourth stays in the tail for the later steps.
void Troy(Hand& cards, std::vector<int>& values, int troyValue, int& sealedIndex) {
    int found = 0;
    for (int i = 0; i < Size(cards) && found < 3; ++i) {
        if (Value(values, i) != troyValue) continue;
        Swap(cards, values, i, sealedIndex);
        ++sealedIndex;
        ++found;
    }
}

namespace {

// Scans the tail from the sealed index for three neighbours that found accepts; each find goes
// to the front, the tail is sorted again by resort and the scan goes on past the three.
template <class Found, class Resort>
void SealNeighbourTriples(Hand& cards, std::vector<int>& v, int& sealed, Found found,
                          Resort resort) {
    const int n = Size(cards);
    int b = sealed;
    while (b < n - 2) {
        if (found(b)) {
            MoveToFront(cards, v, {b, b + 1, b + 2}, sealed);
            // The swaps leave the displaced cards out of order. Resorting must wait until the
            // sealed index has grown, since the callbacks sort from that index and would otherwise
            // pull the new group apart.
            resort();
            b += 3;
        } else {
            ++b;
        }
    }
}

// The tail sorted by value, highest first; the values in hand order.
std::vector<int> SortTailByValue(Hand& cards, int sealed) {
    std::vector<int> v = Values(cards);
    SortCard(cards, v, sealed, Size(cards));
    return v;
}

// The tail sorted by suit, which keeps each suit's cards in their order; v read again.
void SortTailBySuit(Hand& cards, int sealed, std::vector<int>& v) {
    std::vector<CardType> s = Suits(cards);
    SortCard(cards, s, sealed, Size(cards));
    v = Values(cards);
}

// Reads b to b + 2, so the caller keeps b below the hand size minus two.
bool SameSuit(const Hand& cards, int b) {
    const CardType t = cards[static_cast<std::size_t>(b)].cardType;
    return t == cards[static_cast<std::size_t>(b + 1)].cardType &&
           t == cards[static_cast<std::size_t>(b + 2)].cardType;
}

}  // namespace

// Sorting by value and then stably by suit leaves each suit in falling values, so a suited run
// shows up as three neighbours such as 9 8 7. An ace counts only as 14 here; a suited A-3-2 does
// not pass this test and goes on to Run.
void ColorRun(Hand& cards, int& sealed) {
    std::vector<int> v = SortTailByValue(cards, sealed);
    SortTailBySuit(cards, sealed, v);
    SealNeighbourTriples(
        cards, v, sealed,
        [&](int b) {
            return Value(v, b) == Value(v, b + 1) + 1 && Value(v, b) == Value(v, b + 2) + 2 &&
                   SameSuit(cards, b);
        },
        [&] { SortTailBySuit(cards, sealed, v); });
}

// Run cards need not be neighbours, because equal values may stand between them: in 9 9 8 7 the
// first nine takes positions 0, 2 and 3. The tail is sorted highest first, so the positions found
// are ascending, as MoveToFront needs.
void Run(Hand& cards, int& sealed) {
    const int n = Size(cards);
    std::vector<int> v = SortTailByValue(cards, sealed);
    int i = sealed;
    auto firstAfter = [&](int from, int value) {
        for (int k = from + 1; k < n; ++k) {
            if (Value(v, k) == value) return k;
        }
        return -1;
    };
    while (i < static_cast<int>(v.size()) - 2) {
        const int p1 = firstAfter(i, Value(v, i) - 1);
        const int p2 = firstAfter(i, Value(v, i) - 2);
        if (p1 >= 0 && p2 >= 0) {
            MoveToFront(cards, v, {i, p1, p2}, sealed);
            v = Values(cards);
            SortCard(cards, v, sealed, n);
            // Together with the ++i that closes the loop this passes three places.
            i += 2;
        }
        // The ace as the low end of a run. A-K-Q was tried above, so A-3-2 is taken only when that
        // did not use the ace. In a falling tail the 3 stands before the 2, which keeps the
        // positions ascending.
        if (i < n && Value(v, i) == 14) {
            const int p3 = firstAfter(i, 3);
            const int p2b = firstAfter(i, 2);
            if (p3 >= 0 && p2b >= 0) {
                MoveToFront(cards, v, {i, p3, p2b}, sealed);
                v = Values(cards);
                SortCard(cards, v, sealed, n);
                i += 2;
            }
        }
        ++i;
    }
}

// Within a suit the cards fall in value, so the first find takes the three highest of its suit.
// The resort goes by value before suit, because the swaps may have mixed up the values of the
// cards they displaced.
void Color(Hand& cards, int& sealed) {
    std::vector<int> v = SortTailByValue(cards, sealed);
    SortTailBySuit(cards, sealed, v);
    SealNeighbourTriples(
        cards, v, sealed, [&](int b) { return SameSuit(cards, b); },
        [&] {
            v = SortTailByValue(cards, sealed);
            SortTailBySuit(cards, sealed, v);
        });
}

// In a tail sorted by value, a pair is two equal neighbours. Troys have normally been sealed by
// now, so the step looks at two cards and not three.
void Pair(Hand& cards, int& sealed) {
    const int n = Size(cards);
    std::vector<int> v = SortTailByValue(cards, sealed);
    int b = sealed;
    while (b < n - 1) {
        if (Value(v, b) == Value(v, b + 1)) {
            MoveToFront(cards, v, {b, b + 1}, sealed);
            v = Values(cards);
            // Lowest first for the moment, so that low cards fill the places after the pair. The
            // descending sort further down restores the order the outer scan relies on.
            SortCardAsecn(cards, v, sealed, n);
            // Seals single cards by the values as they stood after the ascending sort; the
            // cards move under it without the recorded values following.
            for (int e = b + 2; e < n - 1; ++e) {
                if (Value(v, e) != Value(v, e + 1)) {
                    std::swap(cards[static_cast<std::size_t>(e)],
                              cards[static_cast<std::size_t>(sealed)]);
                    ++sealed;
                }
            }
            v = Values(cards);
            SortCard(cards, v, sealed, n);
            b += 3;
        } else {
            ++b;
        }
    }
}

// The steps run strongest kind first and share one sealed index; changing their order would let a
// weaker kind use up cards of a stronger one.
void ApplyBestSort(Hand& cards) {
    std::vector<int> v = Values(cards);
    SortCard(cards, v, 0, Size(cards));
    std::vector<int> troys;
    // The values are already sorted, so the troys are listed highest first, each value once even
    // when four cards share it.
    for (int value : v) {
        if (std::count(v.begin(), v.end(), value) >= 3 &&
            std::find(troys.begin(), troys.end(), value) == troys.end()) {
            troys.push_back(value);
        }
    }
    int sealed = 0;
    for (int t : troys) Troy(cards, v, t, sealed);
    ColorRun(cards, sealed);
    Run(cards, sealed);
    Color(cards, sealed);
    Pair(cards, sealed);
}

// A group that is not complete is worth 0. The position left out is reset first, so the caller
// reads -1 on every path except a full four-card group, where a left-out position of 1 becomes 10
// in the hand.
float GroupValue(Game g, const Hand& cards, int k, int* leftOut) {
    if (leftOut) *leftOut = -1;
    const int s = GroupStart(k);
    if (s + 2 >= Size(cards)) return 0;
    const auto at = [&](int i) { return cards[static_cast<std::size_t>(i)]; };
    if (g == Game::Hazari && k == 3) {
        if (Size(cards) < 13) return 0;
        const auto [value, out] = BestOfFour({at(9), at(10), at(11), at(12)});
        if (leftOut) *leftOut = 9 + out;
        return value;
    }
    return GetCombinationValue(at(s), at(s + 1), at(s + 2));
}

std::vector<int> OrderComboIndexs(Game g, const Hand& cards, const RuleLog& log) {
    std::vector<std::pair<int, float>> starts;
    const int n = Size(cards);
    for (int k = 0; k < GroupCount(g); ++k) {
        const int s = GroupStart(k);
        // In Hazari a start counts only with four cards from it onward, in Nine-Card with three. A
        // full hand passes with all its groups: 9 < 10 for 13 cards, 6 < 7 for nine.
        const bool valued = g == Game::Hazari ? s < n - 3 : s < n - 2;
        if (!valued) continue;
        starts.emplace_back(s, GroupValue(g, cards, k));
        if (log && g == Game::NineCard) {
            char value[32];
            // Without a format or precision, to_chars writes the shortest text that reads back as
            // the same float.
            const auto end = std::to_chars(value, value + sizeof value, starts.back().second).ptr;
            log("i " + std::to_string(s) + " " + std::string(value, end));
        }
    }
    std::stable_sort(starts.begin(), starts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int> out;
    for (const auto& [s, value] : starts) out.push_back(s);
    return out;
}

// True when the starts read 0, 3, 6 and so on, meaning the groups already stand in value order. An
// empty order is also true, so a hand too short for any group comes back unchanged.
bool BestComboSetReach(const std::vector<int>& order) {
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (order[k] != static_cast<int>(3 * k)) return false;
    }
    return true;
}

// One reorder may not be enough in Hazari: when the four-card group moves forward, its spare card
// joins another group at the end, and that new four may be worth more than its three were. Each
// pass therefore values the groups afresh.
Hand BestSortComboSet(Game g, const Hand& playerCards, const RuleLog& log) {
    Hand cards = playerCards;
    for (int pass = 0; pass < 100; ++pass) {
        const std::vector<int> order = OrderComboIndexs(g, cards, log);
        if (BestComboSetReach(order)) return cards;
        int leftOut = -1;
        if (g == Game::Hazari) GroupValue(g, cards, 3, &leftOut);
        Hand next;
        next.reserve(cards.size());
        for (int s : order) {
            const int size = (g == Game::Hazari && s == 9) ? 4 : 3;
            for (int i = s; i < s + size; ++i) {
                if (i == leftOut) continue;
                next.push_back(cards[static_cast<std::size_t>(i)]);
            }
        }
        // The spare goes to position 12. With order 9, 0, 3, 6 and card 10 left out, the new hand
        // is 9 11 12, then 0 to 8, then 10.
        if (leftOut >= 0) next.push_back(cards[static_cast<std::size_t>(leftOut)]);
        // When the groups do not cover the whole hand, cards would be lost, so the hand is
        // returned as it stood before this pass.
        if (next.size() != cards.size()) return cards;
        cards = std::move(next);
    }
    // Reached when 100 passes brought no settled order; the greedy arrangement ends the search.
    ApplyBestSort(cards);
    return cards;
}

// Puts the highest card first, whatever the name suggests. Position 12 of a Hazari hand is not
// touched.
void SortAscendingCard(Game g, Hand& allCards, const RuleLog& log) {
    std::vector<int> v = Values(allCards);
    for (int k = 0; k < GroupCount(g); ++k) {
        const int s = GroupStart(k);
        if (s + 2 >= Size(allCards)) break;
        // Two passes over neighbours are enough for three cards: 4 9 K becomes 9 K 4, then K 9 4.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = s; i < s + 2; ++i) {
                if (Value(v, i) < Value(v, i + 1)) Swap(allCards, v, i, i + 1);
            }
        }
    }
    if (g == Game::NineCard) allCards = BestSortComboSet(g, allCards, log);
}

void SortGroupCards(Hand& cards, const RuleLog& log) {
    if (log) log("__SortGroupCards: ");
    if (Size(cards) < 13) return;
    for (int s = 0; s < 9; s += 3) {
        Hand group(cards.begin() + s, cards.begin() + s + 3);
        SortDescendingStable(group);
        std::copy(group.begin(), group.end(), cards.begin() + s);
    }
    const Hand four(cards.begin() + 9, cards.begin() + 13);
    const auto [kind, choice] = GetGroupCombo(four);
    bool used[4] = {false, false, false, false};
    // Only the two paired cards count as used, not the third card of the choice. The higher pair
    // wins when there are two, and the side cards follow by value: 9 K 9 4 becomes 9 9 K 4.
    if (kind == Combo::Pair) {
        std::vector<int> sorted{four[0].value, four[1].value, four[2].value, four[3].value};
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        int pairValue = 0;
        for (int i = 0; i + 1 < 4; ++i) {
            if (sorted[static_cast<std::size_t>(i)] == sorted[static_cast<std::size_t>(i + 1)]) {
                pairValue = sorted[static_cast<std::size_t>(i)];
                break;
            }
        }
        for (int i = 0; i < 4; ++i) used[i] = four[static_cast<std::size_t>(i)].value == pairValue;
    } else {
        // High cards give no positions, so all four land among the unused and are simply sorted
        // highest first.
        for (int p : choice) used[p] = true;
    }
    Hand inUse, unused;
    for (int i = 0; i < 4; ++i)
        (used[i] ? inUse : unused).push_back(four[static_cast<std::size_t>(i)]);
    const std::string said = "__SortGroupCards: ";
    if (log) {
        for (int i = 0; i < 4; ++i) {
            log(said +
                "cardTransforms[cardIndex].name = " + CardText(four[static_cast<std::size_t>(i)]) +
                ", isCardBeingUsed = " + (used[i] ? "True" : "False"));
        }
        log(said + "bestCombo = " + ComboText(kind));
        log(said + "unusedIndexes len = " + std::to_string(unused.size()));
        log(said + "usingLastGroupCardTransforms len = " + std::to_string(inUse.size()));
        log(said + "unusedLastGroupCardTransforms len = " + std::to_string(unused.size()));
    }
    const auto listInUse = [&] {
        for (const Card& c : inUse) log(said + "usingLastGroupCardTransforms i = " + CardText(c));
    };
    SortDescendingStable(inUse);
    SortDescendingStable(unused);
    if (log) listInUse();
    inUse.insert(inUse.end(), unused.begin(), unused.end());
    if (log) {
        log(said + "After adding - ");
        listInUse();
        log(said + "usingLastGroupCardTransforms len = " + std::to_string(inUse.size()));
        log(said + "Done");
    }
    std::copy(inUse.begin(), inUse.end(), cards.begin() + 9);
}

// Cards are ordered inside the groups before the groups are ranked. For Hazari SortGroupCards
// comes last, because moving the groups can change which cards make up the final four.
void ArrangeBotHand(Game g, Hand& cards, const RuleLog& log) {
    ApplyBestSort(cards);
    SortAscendingCard(g, cards, log);
    if (g == Game::Hazari) {
        cards = BestSortComboSet(g, cards);
        SortGroupCards(cards, log);
    }
}

void FinishHumanHand(Game g, Hand& cards) {
    if (g != Game::Hazari || Size(cards) < 13) return;
    const Hand four(cards.begin() + 9, cards.begin() + 13);
    // The position left out counts within the four: 1 means hand position 10, and the cards end up
    // as 9, 11, 12, 10.
    const int leftOut = BestOfFour(four).second;
    Hand ordered;
    for (int i = 0; i < 4; ++i) {
        if (i != leftOut) ordered.push_back(four[static_cast<std::size_t>(i)]);
    }
    ordered.push_back(four[static_cast<std::size_t>(leftOut)]);
    std::copy(ordered.begin(), ordered.end(), cards.begin() + 9);
}

bool IsSameCards(const Hand& hand, const Hand& dealt) {
    if (hand.size() != dealt.size()) return false;
    std::vector<int> a, b;
    for (const Card& c : hand) a.push_back(c.Id());
    for (const Card& c : dealt) b.push_back(c.Id());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return false;
    // Equal lists could still both hold the same card twice; after sorting, duplicates are
    // neighbours and are refused here.
    return std::adjacent_find(a.begin(), a.end()) == a.end();
}

}  // namespace Arranging
