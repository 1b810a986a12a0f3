/*
 * Splits a hand into runs, sets and deadwood, and answers the questions built on that split: least
 * deadwood, best discard, gin or knock. Two ways of grouping live side by side: a greedy scan of
 * neighbouring cards, which can respect the order the hand is shown in, and MeldSearch, which
 * tries the combinations of melds and finds the least deadwood. GetBestSort chooses between them
 * by shouldSort, and GetOptimalDiscard reruns the search once for each card it might throw. The
 * checks at the end serve OpenDeckCheck, a looser test of whether a group of cards belongs
 * together.
 */
#include "games/rummy/gin_rummy/rules/utilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

namespace GinRummy::Utilities {
namespace {

// log takes each neighbouring pair that passes the check.
CardGroup ChainScan(const CardGroup& order,
                    bool (*pairCheck)(const GinRummyCard&, const GinRummyCard&),
                    const RuleLog& log = {}) {
    Arrangement found;
    CardGroup chain;
    auto flush = [&] {
        // Two matching neighbours make a chain but not a meld, so chains shorter than three are
        // dropped here.
        if (chain.size() > 2) found.push_back(chain);
        chain.clear();
    };
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        if (pairCheck(*order[i], *order[i + 1])) {
            if (log) {
                log("__GetCardSequences: found a sub seq = " + order[i]->ToString() + ", " +
                    order[i + 1]->ToString());
            }
            // The left card of a pair is added just when a chain starts; after that it is already
            // there as the right card of the pair before. 4, 5, 6 gives the pairs 4-5 and 5-6 but
            // the chain 4, 5, 6.
            if (chain.empty()) chain.push_back(order[i]);
            chain.push_back(order[i + 1]);
        } else {
            flush();
        }
    }
    // A chain that reaches the last card has no failing pair after it to close it.
    flush();
    CardGroup flat;
    // Groups are kept apart by a null separator inside this helper only.
    for (const CardGroup& g : found) {
        flat.insert(flat.end(), g.begin(), g.end());
        flat.push_back(nullptr);
    }
    return flat;
}

// A group is kept when its closing null is met, which is why ChainScan puts a null after the last
// group too.
Arrangement SplitAtNulls(const CardGroup& flat) {
    Arrangement out;
    CardGroup g;
    for (const CardPtr& c : flat) {
        if (c) {
            g.push_back(c);
        } else {
            out.push_back(std::move(g));
            // The move leaves g in an unspecified state, so it is cleared before it is filled
            // again.
            g.clear();
        }
    }
    return out;
}

bool InSequence(const GinRummyCard& a, const GinRummyCard& b) {
    return AreCardsInSequence(a, b);
}
bool SameValue(const GinRummyCard& a, const GinRummyCard& b) {
    return SetCard(a, b);
}

// The exact search: every meld of the hand as a mask over the cards in suit-then-value order,
// then a depth-first walk that settles the lowest card still open each step, either inside a
// meld that starts there (runs before sets) or as deadwood.
constexpr int kMaxSearchCards = 32;

// Bit i of every mask stands for _order[i], so the order is fixed in the constructor before any
// meld is built. Call Solve(true) before BestArrangement, which reads the melds that the recorded
// walk left behind.
class MeldSearch {
public:
    explicit MeldSearch(const CardGroup& cards) {
        _order = SortedBySuitAndValue(cards);
        // A mask has 32 bits. Cards past that number take no part in the search, and
        // BestArrangement leaves them out of its groups.
        if (_order.size() > kMaxSearchCards) _order.resize(kMaxSearchCards);
        _n = static_cast<int>(_order.size());
        for (int i = 0; i < _n; ++i) {
            const GinRummyCard& c = *_order[static_cast<std::size_t>(i)];
            _value[static_cast<std::size_t>(i)] = c.Value;
            _suit[static_cast<std::size_t>(i)] = static_cast<int>(c.GrCardType);
            _point[static_cast<std::size_t>(i)] = c.Point;
        }
        FindRuns();
        // Melds below _setStart are runs and the rest are sets, so the runs have to be found
        // first, and the buckets can be built only once the list is complete.
        _setStart = static_cast<int>(_melds.size());
        FindSets();
        BucketByLowestCard();
    }

    // Runs the search; with record the chosen melds are kept.
    int Solve(bool record) {
        _record = record;
        _best = INT_MAX;
        _depth = 0;
        // Shifting a 32-bit value by 32 is undefined, so a full hand gets its mask as a constant.
        // Three cards give binary 111; an empty hand gives 0, and the walk ends at once with no
        // deadwood.
        const std::uint32_t all =
            _n >= 32 ? 0xFFFFFFFFu : ((std::uint32_t{1} << static_cast<unsigned>(_n)) - 1u);
        Walk(all, 0);
        return _best == INT_MAX ? 0 : _best;
    }

    // Returns the runs by their lowest card, then the sets by value, then all the deadwood as one
    // last group. Callers rely on that place: when there is deadwood, it is in back().
    Arrangement BestArrangement(const CardGroup& input) const {
        std::vector<int> runs, sets;
        std::uint32_t used = 0;
        for (int k = 0; k < _bestDepth; ++k) {
            const int m = _bestMelds[static_cast<std::size_t>(k)];
            (m < _setStart ? runs : sets).push_back(m);
            used |= _melds[static_cast<std::size_t>(m)];
        }
        auto low = [this](int m) { return std::countr_zero(_melds[static_cast<std::size_t>(m)]); };
        std::sort(runs.begin(), runs.end(), [&](int a, int b) { return low(a) < low(b); });
        std::sort(sets.begin(), sets.end(), [&](int a, int b) {
            const int va = _value[static_cast<std::size_t>(low(a))];
            const int vb = _value[static_cast<std::size_t>(low(b))];
            return va != vb ? va < vb : low(a) < low(b);
        });
        Arrangement out;
        auto emit = [&](int m) {
            CardGroup g;
            // Clearing the lowest set bit each time yields the cards in _order's order, so a run
            // comes out ascending.
            for (std::uint32_t bits = _melds[static_cast<std::size_t>(m)]; bits; bits &= bits - 1)
                g.push_back(_order[static_cast<std::size_t>(std::countr_zero(bits))]);
            out.push_back(std::move(g));
        };
        for (int m : runs) emit(m);
        for (int m : sets) emit(m);
        CardGroup rest;
        // The leftovers are gathered in the order of the input and then sorted stably, so loose
        // cards of equal value stay in the order the hand had them.
        for (const CardPtr& c : input) {
            const auto it = std::find(_order.begin(), _order.end(), c);
            if (it == _order.end()) continue;
            const int i = static_cast<int>(it - _order.begin());
            if (!(used & (std::uint32_t{1} << static_cast<unsigned>(i)))) rest.push_back(c);
        }
        if (!rest.empty()) out.push_back(SortedByValue(rest));
        return out;
    }

private:
    void AddMeld(std::uint32_t mask) { _melds.push_back(mask); }

    // Longer runs first, so that on equal deadwood a card goes to the run as the scan gives it.
    void ExtendRun(int last, std::uint32_t mask, int length) {
        const int li = last;
        // Tries each card that can follow in the same suit. A twin of the current card is passed
        // over rather than ending the loop, and twins of the next value each get a branch of their
        // own, so both copies are offered to the search.
        for (int j = li + 1; j < _n; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            if (_suit[uj] != _suit[static_cast<std::size_t>(li)]) break;
            if (_value[uj] == _value[static_cast<std::size_t>(li)] + 1) {
                ExtendRun(j, mask | (std::uint32_t{1} << static_cast<unsigned>(j)), length + 1);
            } else if (_value[uj] > _value[static_cast<std::size_t>(li)] + 1) {
                break;
            }
        }
        // Adding the mask after the recursion puts longer runs ahead: from the 4 of 4, 5, 6, 7
        // come 4-5-6-7 and then 4-5-6. The later start at 5 adds 5-6-7.
        if (length >= 3) AddMeld(mask);
    }

    void FindRuns() {
        for (int i = 0; i < _n; ++i) ExtendRun(i, std::uint32_t{1} << static_cast<unsigned>(i), 1);
    }

    void FindSets() {
        std::array<std::uint32_t, 16> byValue{};
        for (int i = 0; i < _n; ++i) {
            const int v = _value[static_cast<std::size_t>(i)];
            // The bounds check keeps a value outside 0 to 15 from indexing past the array; such a
            // card can't be in a set.
            if (v >= 0 && v < 16) byValue[static_cast<std::size_t>(v)] |= std::uint32_t{1} << i;
        }
        for (std::uint32_t group : byValue) {
            if (std::popcount(group) < 3) continue;
            // Every subset of three or more, largest first.
            std::vector<std::uint32_t> subsets;
            // Stepping with (s - 1) & group visits each non-empty subset once. Four cards of one
            // value give five melds, the four together and each three of them, so the search may
            // leave one card free for a run.
            for (std::uint32_t s = group; s; s = (s - 1) & group)
                if (std::popcount(s) >= 3) subsets.push_back(s);
            std::stable_sort(subsets.begin(), subsets.end(), [](std::uint32_t a, std::uint32_t b) {
                return std::popcount(a) > std::popcount(b);
            });
            for (std::uint32_t s : subsets) AddMeld(s);
        }
    }

    // A counting sort of the melds by their lowest card. The melds of card i sit in _bucket from
    // _bucketStart[i] up to, but not including, _bucketStart[i + 1], and keep their order from
    // _melds: runs before sets, longer before shorter.
    void BucketByLowestCard() {
        _bucketStart.fill(0);
        std::array<int, kMaxSearchCards + 1> count{};
        for (std::uint32_t m : _melds) ++count[static_cast<std::size_t>(std::countr_zero(m))];
        for (int i = 0; i < kMaxSearchCards; ++i)
            _bucketStart[static_cast<std::size_t>(i + 1)] =
                _bucketStart[static_cast<std::size_t>(i)] + count[static_cast<std::size_t>(i)];
        _bucket.assign(_melds.size(), 0);
        std::array<int, kMaxSearchCards + 1> fill = _bucketStart;
        for (int k = 0; k < static_cast<int>(_melds.size()); ++k) {
            const auto low =
                static_cast<std::size_t>(std::countr_zero(_melds[static_cast<std::size_t>(k)]));
            _bucket[static_cast<std::size_t>(fill[low]++)] = k;
        }
    }

    void Walk(std::uint32_t open, int dead) {
        // Deadwood can't shrink further down the walk, so a branch that already equals the best is
        // cut. This also means the first arrangement found wins a tie, which makes the order of
        // the melds matter.
        if (dead >= _best) return;
        if (!open) {
            _best = dead;
            if (_record) {
                _bestMelds = _stack;
                _bestDepth = _depth;
            }
            return;
        }
        // Every card below i is settled already, so a meld that still fits and holds i must have i
        // as its lowest card. Looking in one bucket is therefore enough.
        const auto i = static_cast<std::size_t>(std::countr_zero(open));
        for (int k = _bucketStart[i]; k < _bucketStart[i + 1]; ++k) {
            const int m = _bucket[static_cast<std::size_t>(k)];
            const std::uint32_t mask = _melds[static_cast<std::size_t>(m)];
            // Skips a meld when one of its cards has been used by an earlier meld or written off
            // as deadwood.
            if ((mask & open) != mask) continue;
            _stack[static_cast<std::size_t>(_depth++)] = m;
            Walk(open & ~mask, dead);
            --_depth;
        }
        // Leaving the card as deadwood is tried last, even when melds fit, since using it may
        // block a better meld.
        Walk(open & ~(std::uint32_t{1} << i), dead + _point[i]);
    }

    CardGroup _order;
    int _n = 0;
    std::array<int, kMaxSearchCards> _value{}, _suit{}, _point{};
    std::vector<std::uint32_t> _melds;
    int _setStart = 0;
    std::vector<int> _bucket;
    std::array<int, kMaxSearchCards + 1> _bucketStart{};
    std::array<int, kMaxSearchCards> _stack{}, _bestMelds{};
    int _depth = 0, _bestDepth = 0;
    int _best = INT_MAX;
    bool _record = false;
};

// Removes by position, so exactly one card goes even if the hand holds its twin.
CardGroup Without(const CardGroup& hand, std::size_t skip) {
    CardGroup rest;
    rest.reserve(hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (i != skip) rest.push_back(hand[i]);
    return rest;
}

// Point rates 10, jack, queen and king alike at 10, while Value tells them apart as 10 to 13.
int KeyOf(const GinRummyCard& c, DiscardKey key) {
    return key == DiscardKey::Point ? c.Point : c.Value;
}

}  // namespace

CardGroup SortedBySuitAndValue(const CardGroup& cards) {
    CardGroup out = cards;
    std::stable_sort(out.begin(), out.end(), [](const CardPtr& a, const CardPtr& b) {
        const int sa = static_cast<int>(a->GrCardType), sb = static_cast<int>(b->GrCardType);
        return sa != sb ? sa < sb : a->Value < b->Value;
    });
    return out;
}

CardGroup SortedByValue(const CardGroup& cards) {
    CardGroup out = cards;
    std::stable_sort(out.begin(), out.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->Value < b->Value; });
    return out;
}

// The difference counts in both directions, so an unsorted scan also accepts 7, 6, 5 as a run.
bool AreCardsInSequence(const GinRummyCard& card1, const GinRummyCard& card2) {
    return card1.GrCardType == card2.GrCardType && std::abs(card1.Value - card2.Value) == 1;
}

bool SetCard(const GinRummyCard& card1, const GinRummyCard& card2) {
    return card1.Value == card2.Value;
}

Arrangement GetCardSequences(const CardGroup& cards, bool shouldSort, const RuleLog& log) {
    return SplitAtNulls(
        ChainScan(shouldSort ? SortedBySuitAndValue(cards) : cards, InSequence, log));
}

Arrangement GetCardSets(const CardGroup& cards, bool shouldSort) {
    return SplitAtNulls(ChainScan(shouldSort ? SortedByValue(cards) : cards, SameValue));
}

// Matches by identity and erases one entry per grouped card, so a twin outside the groups stays in
// usingCards.
void SetRemainingCards(const Arrangement& groups, CardGroup& usingCards) {
    for (const CardGroup& g : groups) {
        for (const CardPtr& c : g) {
            const auto it = std::find(usingCards.begin(), usingCards.end(), c);
            if (it != usingCards.end()) usingCards.erase(it);
        }
    }
}

// Runs take their cards first and sets get what is left, with no second thoughts. From 5, 6, 7 of
// spades and the 7s of hearts and clubs it keeps the run and leaves 14, where the exact search
// keeps the three 7s and leaves 11.
Arrangement GetGreedySort(const CardGroup& playerCards, bool shouldSort, const RuleLog& log) {
    CardGroup working = playerCards;
    Arrangement runs = GetCardSequences(working, shouldSort, log);
    // Taking the runs out closes the gaps they leave, so in an unsorted hand cards on either side
    // of a run can become neighbours and form a set.
    SetRemainingCards(runs, working);
    Arrangement sets = GetCardSets(working, shouldSort);
    SetRemainingCards(sets, working);
    if (shouldSort) working = SortedByValue(working);
    Arrangement out = std::move(runs);
    out.insert(out.end(), sets.begin(), sets.end());
    if (!working.empty()) out.push_back(std::move(working));
    return out;
}

// Without sorting, the groups follow the hand as it is laid out, so they can leave more deadwood
// than GetMinDeadwood reports for the same cards.
Arrangement GetBestSort(const CardGroup& playerCards, bool shouldSort, const RuleLog& log) {
    if (log) log(std::string("__GetBestSort: shouldSort = ") + (shouldSort ? "True" : "False"));
    if (!shouldSort) return GetGreedySort(playerCards, false, log);
    MeldSearch search(playerCards);
    search.Solve(true);
    return search.BestArrangement(playerCards);
}

int GetMinDeadwood(const CardGroup& cards) {
    MeldSearch search(cards);
    return search.Solve(false);
}

CardGroup::size_type CountCards(const Arrangement& groups) {
    CardGroup::size_type n = 0;
    for (const CardGroup& g : groups) n += g.size();
    return n;
}

// Sorts a copy, so the order of the cards given doesn't matter. The ace is 1, so ace, 2, 3 is a
// run and queen, king, ace is not. A set is judged by value alone.
ComboType GetCardGroupCombo(const CardGroup& cards) {
    if (cards.size() < 3) return ComboType::NOT_CORRECT;
    const CardGroup s = SortedByValue(cards);
    bool isSet = true, isRun = true;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i]->Value != s[0]->Value) isSet = false;
        if (s[i]->Value != s[i - 1]->Value + 1 || s[i]->CardType != s[i - 1]->CardType)
            isRun = false;
    }
    if (isSet) return ComboType::SET;
    if (isRun) return ComboType::SEQUENCE;
    return ComboType::NOT_CORRECT;
}

bool IsGinAvailable(int deadwood) {
    return deadwood <= 0;
}

// A hand that can go gin passes this as well, so a caller that tells the two apart has to ask
// IsGinAvailable too.
bool IsKnockAvailable(int deadwood) {
    return deadwood <= 10;
}

int GetSumScore(const CardGroup& cards) {
    int sum = 0;
    for (const CardPtr& c : cards) sum += c->Point;
    return sum;
}

// Adds up the groups as they stand and looks for no better split.
int GetDeadwood(const Arrangement& groups) {
    int sum = 0;
    for (const CardGroup& g : groups)
        if (GetCardGroupCombo(g) == ComboType::NOT_CORRECT) sum += GetSumScore(g);
    return sum;
}

CardPtr GetArrangementDiscard(const Arrangement& groups, DiscardKey key) {
    if (groups.empty() || groups.back().empty()) return nullptr;
    const CardGroup& last = groups.back();
    // A meld in last place means that an arrangement from GetBestSort has no deadwood. A group of
    // four or more can lose its last card and still be a meld; 11 fully melded cards contain such
    // a group, as in 3 + 4 + 4.
    if (GetCardGroupCombo(last) != ComboType::NOT_CORRECT) {
        for (const CardGroup& g : groups)
            if (g.size() >= 4) return g.back();
        return last.back();
    }
    if (last.size() == 1) return last.front();
    CardPtr pick = last.front();
    for (const CardPtr& c : last)
        if (KeyOf(*c, key) > KeyOf(*pick, key)) pick = c;
    return pick;
}

ShownCall GetShownCall(const Arrangement& shown, bool throwsACard) {
    if (!throwsACard) return {nullptr, GetDeadwood(shown)};
    const CardPtr discard = GetArrangementDiscard(shown, DiscardKey::Point);
    CardGroup rest;
    for (const CardGroup& g : shown)
        for (const CardPtr& c : g)
            if (c != discard) rest.push_back(c);
    // The remaining cards are grouped again in the order shown, because removing one can split a
    // meld or bring two parts together.
    return {discard, GetDeadwood(GetBestSort(rest, false))};
}

CardPtr GetOptimalDiscard(const CardGroup& hand, DiscardKey key) {
    if (hand.empty()) return nullptr;
    const Arrangement groups = GetBestSort(hand, true);
    const CardPtr pick = GetArrangementDiscard(groups, key);
    std::vector<int> left(hand.size());
    int best = INT_MAX;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Runs a full search for the hand without card i, so left[i] is the deadwood that throwing
        // that card would leave.
        left[i] = GetMinDeadwood(Without(hand, i));
        best = std::min(best, left[i]);
    }
    auto leftAfter = [&](const CardPtr& c) {
        const auto it = std::find(hand.begin(), hand.end(), c);
        // A card that isn't in the hand gets INT_MAX, so it can't match the best result.
        return it == hand.end() ? INT_MAX : left[static_cast<std::size_t>(it - hand.begin())];
    };
    if (pick && leftAfter(pick) == best) return pick;
    // The arrangement's own pick would break a meld: of the cards that leave the least, the
    // highest key in the arrangement's order.
    CardPtr choice;
    for (const CardGroup& g : groups) {
        for (const CardPtr& c : g) {
            if (leftAfter(c) != best) continue;
            if (!choice || KeyOf(*c, key) > KeyOf(*choice, key)) choice = c;
        }
    }
    return choice;
}

bool DoubleCardCheck(const CardGroup& l) {
    for (std::size_t i = 0; i < l.size(); ++i)
        for (std::size_t j = i + 1; j < l.size(); ++j)
            if (l[i]->Value == l[j]->Value && l[i]->GrCardType == l[j]->GrCardType) return true;
    return false;
}

bool SameTypeCardCheck(const CardGroup& l) {
    for (const CardPtr& c : l)
        if (c->GrCardType != l.front()->GrCardType) return false;
    return true;
}

// Counts the cards of equal value at the front of the list and stops at the first that differs; 0
// when the first two already differ.
int SetCheck(const CardGroup& l) {
    if (l.size() < 2 || !SetCard(*l[0], *l[1])) return 0;
    int k = 1;
    while (static_cast<std::size_t>(k) < l.size() &&
           SetCard(*l[static_cast<std::size_t>(k - 1)], *l[static_cast<std::size_t>(k)]))
        ++k;
    return k;
}

int SequenceCheck(const CardGroup& l) {
    CardGroup rest = l;
    bool aceAfterKing = false;
    if (rest.size() >= 2 && rest.front()->Value == 1 && rest.back()->Value == 13) {
        // With an ace in front and a king at the back, the ace is counted as following the king:
        // ace, queen, king leaves queen and king, a chain of 2, and the result is 3.
        rest.erase(rest.begin());
        aceAfterKing = true;
    }
    std::size_t collected = 0;
    for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
        if (!AreCardsInSequence(*rest[i], *rest[i + 1])) break;
        // The pair at i and i + 1 matched from the start of the list, so i + 2 cards are in the
        // chain.
        collected = i + 2;
    }
    return static_cast<int>(collected) + (aceAfterKing ? 1 : 0);
}

namespace {
// Counts the cards that have a card of the same suit and another value right beside them. The
// values needn't follow on, so 2, 9 and king of spades count as 3.
int CountNeighbours(const CardGroup& l, const std::vector<int>& values) {
    int count = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
        auto fits = [&](std::size_t j) {
            return l[j]->GrCardType == l[i]->GrCardType && values[j] != values[i];
        };
        if ((i > 0 && fits(i - 1)) || (i + 1 < l.size() && fits(i + 1))) ++count;
    }
    return count;
}
}  // namespace

int SequenceJokerCheck(const CardGroup& l) {
    std::vector<int> values;
    for (const CardPtr& c : l) values.push_back(c->Value);
    const int first = CountNeighbours(l, values);
    if (first == static_cast<int>(l.size())) return first;
    // Again with the aces high: each sorts after the king of its suit.
    std::vector<std::size_t> idx(l.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    auto high = [&](std::size_t i) { return l[i]->Value == 1 ? 14 : l[i]->Value; };
    // Sorts indexes rather than cards, so each card and its high value stay paired when both lists
    // are built below.
    std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        const int sa = static_cast<int>(l[a]->GrCardType), sb = static_cast<int>(l[b]->GrCardType);
        return sa != sb ? sa < sb : high(a) < high(b);
    });
    CardGroup resorted;
    std::vector<int> highValues;
    for (std::size_t i : idx) {
        resorted.push_back(l[i]);
        highValues.push_back(high(i));
    }
    return CountNeighbours(resorted, highValues);
}

int SetJokerCheck(const CardGroup& l) {
    // A set has at most one card of each suit, so more than four cards can't be one.
    if (l.size() > 4) return 0;
    if (l.size() == 1) return 1;
    int count = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
        auto fits = [&](std::size_t j) {
            return l[j]->Value == l[i]->Value && l[j]->GrCardType != l[i]->GrCardType;
        };
        if ((i > 0 && fits(i - 1)) || (i + 1 < l.size() && fits(i + 1))) ++count;
    }
    return count;
}

bool OpenDeckCheck(const CardGroup& cards) {
    if (cards.empty()) return false;
    // The checks below compare neighbours, so they depend on this order by suit and then value.
    const CardGroup l = SortedBySuitAndValue(cards);
    const int n = static_cast<int>(l.size());
    const bool dup = DoubleCardCheck(l);
    const bool oneSuit = SameTypeCardCheck(l);
    const int setRun = SetCheck(l);
    const int seqRun = SequenceCheck(l);
    const int neighbours = SequenceJokerCheck(l);
    const int pairs = SetJokerCheck(l);
    if (seqRun >= 3) {
        if (!dup && seqRun == n && oneSuit) return true;
        if (neighbours < 3 || dup) return false;
        // Every card has to take part, not just three of them: three spades and a lone heart count
        // 3 out of 4 and fail.
        return neighbours == n;
    }
    if (neighbours >= 3) return !dup && neighbours == n;
    // Three 7s of different suits arrive here, since they have no neighbour of their own suit, and
    // pass with setRun equal to n. As in the other branches, a twin fails the group.
    if (setRun >= 3) {
        if (dup) return false;
        if (setRun == n) return true;
        return pairs >= 3 && pairs == n;
    }
    return pairs >= 3 && !dup && pairs == n;
}

}  // namespace GinRummy::Utilities
