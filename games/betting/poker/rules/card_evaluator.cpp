/*
 * Ranks poker hands on two separate scales. The evaluation number adds a per-rank offset to a
 * small sum of card values, while the strength packs a category and its tie-breaking values into
 * one integer that orders hands fully, kickers included. GetPlayerICardEvaluation ties them
 * together: it picks each seat's best five, computes both numbers and takes the displayed rank
 * from the strength. Card codes take a faster path, through SevenCardEvaluator for seven cards and
 * MaskHandStrength for other counts. The lookup tables in kTables serve both scales and are
 * read-only once built.
 */
#include "games/betting/poker/rules/card_evaluator.h"

#include "games/betting/poker/rules/seven_card_evaluator.h"

#include <algorithm>
#include <bit>

namespace Poker {
namespace {

// Bit v - 2 stands for value v.
constexpr std::uint32_t Bit(int value) {
    // Values must lie between 2 and 14. That gives 13 bits, so a mask stays below 8192, the size
    // of the tables; a value under 2 would shift by a negative amount, which is undefined.
    return 1u << (value - 2);
}
constexpr std::uint32_t kRoyalMask = 0x1F00;  // 10 to ace

// Answers for every possible value mask, so the evaluators look up straights and top cards instead
// of scanning for them. For ace, king, 9, 5 and 2 topPacked holds 0xED952, and comparing two such
// numbers compares the cards from the highest down.
struct Tables {
    // The top value of the highest straight in a mask of values, 5 for the wheel, 0 for none.
    std::array<std::uint8_t, 8192> straightTop{};
    // The up to five highest values of a mask, four bits each, the highest in bits 16 to 19.
    std::array<std::uint32_t, 8192> topPacked{};

    Tables() {
        for (std::uint32_t m = 0; m < 8192; ++m) {
            // Going down from the ace makes the first run found the highest one.
            for (int top = 14; top >= 6; --top) {
                const std::uint32_t run = 0x1Fu << (top - 6);
                if ((m & run) == run) {
                    straightTop[m] = static_cast<std::uint8_t>(top);
                    break;
                }
            }
            // The wheel is tried only when no other straight exists, so ace to 6 counts as 6 high,
            // not 5 high.
            if (!straightTop[m] && (m & (Bit(14) | 0xF)) == (Bit(14) | 0xF)) straightTop[m] = 5;
            std::uint32_t packed = 0;
            int taken = 0;
            for (int v = 14; v >= 2 && taken < 5; --v) {
                if (m & Bit(v)) {
                    // The first value lands in bits 16 to 19 and the fifth in bits 0 to 3. Masks
                    // with fewer than five values leave the lower places zero, and callers read a
                    // zero there as no card.
                    packed |= static_cast<std::uint32_t>(v) << (16 - 4 * taken);
                    ++taken;
                }
            }
            topPacked[m] = packed;
        }
    }
};

// Filled during static initialisation. Static initialisers in other source files have no
// guaranteed order against it, so they should not evaluate hands through it.
const Tables kTables;

constexpr int Category(int c) {
    // The tie-break values fill bits 0 to 19, so a higher category beats any of them.
    return c << 20;
}

Cards SortedByValue(const Cards& cards, bool highFirst) {
    Cards out = cards;
    // The sort is stable: cards of equal value keep their input order, which decides which of them
    // GetComboCards picks.
    std::stable_sort(out.begin(), out.end(), [highFirst](const PokerCard& a, const PokerCard& b) {
        return highFirst ? a.value() > b.value() : a.value() < b.value();
    });
    return out;
}

std::array<std::pair<int, int>, kHandRankCount> BuildMinMax() {
    // Lowest and highest raw value for each rank, in HandRank order, for five cards. Two pairs run
    // from 2 2 3 3 4, which sums to 14, to A A K K Q, which sums to 66; pair and three of a kind
    // count only the matching cards.
    return {{{7, 14},
             {4, 28},
             {14, 66},
             {6, 42},
             {20, 60},
             {21, 59},
             {12, 68},
             {11, 69},
             {20, 55},
             {60, 60}}};
}

std::array<int, kHandRankCount> BuildOffsets() {
    const auto mm = BuildMinMax();
    std::array<int, kHandRankCount> off{};
    for (std::size_t i = 1; i < off.size(); ++i) {
        // Places each rank's range directly after the one before. Pair gets 14 + 1 - 4 = 11 and so
        // covers 15 to 39; two pairs get 11 + 28 + 1 - 14 = 26 and start at 40.
        off[i] = off[i - 1] + mm[i - 1].second + 1 - mm[i].first;
    }
    return off;
}

// Counts and masks of a set of cards, repeats allowed.
struct Tally {
    // Indexed by the card value itself, so slots 0 and 1 stay empty.
    std::array<int, 15> count{};
    std::array<int, 4> suitCount{};
    std::array<std::uint32_t, 4> suitMask{};
    std::uint32_t mask = 0;
    int sum = 0;

    // Neither argument is checked: value must be 2 to 14 and suit 0 to 3. A repeated card raises
    // the counts and the sum but leaves the masks as they were.
    void Add(int value, int suit) {
        ++count[static_cast<std::size_t>(value)];
        ++suitCount[static_cast<std::size_t>(suit)];
        suitMask[static_cast<std::size_t>(suit)] |= Bit(value);
        mask |= Bit(value);
        sum += value;
    }
};

Evaluation QuickRank(const Tally& t) {
    bool flush = false, royal = false;
    for (std::size_t s = 0; s < 4; ++s) {
        if (t.suitCount[s] >= 5) flush = true;
        // Royal is tested suit by suit, because 10 to ace counts only when a single suit holds all
        // five.
        if ((t.suitMask[s] & kRoyalMask) == kRoyalMask) royal = true;
    }
    return QuickRankOfCounts(t.count, flush, royal);
}

}  // namespace

// Ranks a hand from its count per value, with flush and royal decided by the caller since suits
// are not visible here. The sum covers all the cards counted, so the number for seven cards is not
// on the same footing as the one EvaluateCards gives for their best five.
Evaluation QuickRankOfCounts(const std::array<int, 15>& count, bool flush, bool royal) {
    int pairValues = 0, maxCount = 0, lowestThree = 0, pairValue = 0, highest = 0, sum = 0;
    std::uint32_t mask = 0;
    for (int v = 2; v <= 14; ++v) {
        const int c = count[static_cast<std::size_t>(v)];
        if (c == 0) continue;
        highest = v;
        sum += c * v;
        mask |= Bit(v);
        if (c >= 2) {
            // A three or four of a kind counts here too. That is why a full house is a count of
            // three with more than one such value, which also accepts two threes.
            ++pairValues;
            pairValue = v;
        }
        if (c >= 3 && lowestThree == 0) lowestThree = v;
        maxCount = std::max(maxCount, c);
    }
    const bool straight = kTables.straightTop[mask] != 0;
    HandRank rank = HandRank::HIGH_CARD;
    int raw = sum;
    // The order of the tests matters, as one hand can meet several of them: with seven cards, a
    // flush that also holds a pair must be caught before the pair branch.
    if (royal) {
        rank = HandRank::ROYAL_FLUSH;
    } else if (straight && flush) {
        rank = HandRank::COLOR_SEQUENCE;
    } else if (maxCount >= 4) {
        rank = HandRank::FOUR_OF_A_KIND;
    } else if (maxCount == 3 && pairValues > 1) {
        rank = HandRank::FULL_HOUSE;
    } else if (flush) {
        rank = HandRank::FLUSH;
    } else if (straight) {
        rank = HandRank::SEQUENCE;
    } else if (maxCount == 3) {
        rank = HandRank::THREE_OF_A_KIND;
        // No other value repeats in this branch, so lowestThree is the only three. Kickers stay
        // out of the number, as they do for pair and high card, so equal evaluations do not prove
        // equal hands.
        raw = 3 * lowestThree;
    } else if (pairValues == 1) {
        rank = HandRank::PAIR;
        raw = 2 * pairValue;
    } else if (pairValues > 1) {
        rank = HandRank::TWO_PAIRS;
    } else {
        rank = HandRank::HIGH_CARD;
        raw = highest;
    }
    // A lone pair of nines gives 18 plus the offset 11, which is 29.
    return {rank, raw + CardEvaluator::HandRankIValue()[static_cast<std::size_t>(rank)]};
}

namespace {

// The straight among high-first cards of distinct use: five cards stepping down by one, or
// the wheel 5-4-3-2-A; empty when there is none.
Cards StraightCards(const Cards& highFirst) {
    Cards distinct;
    for (const PokerCard& c : highFirst) {
        // The input must be sorted high first, since only neighbours are compared. Dropping
        // repeats keeps 9 8 8 7 6 5 from hiding the straight 9 to 5.
        if (distinct.empty() || distinct.back().value() != c.value()) distinct.push_back(c);
    }
    for (std::size_t i = 0; i + 5 <= distinct.size(); ++i) {
        // The values are distinct and falling, so a difference of 4 across five cards means there
        // is no gap. Starting at the top returns the highest straight.
        if (distinct[i].value() - distinct[i + 4].value() == 4) {
            return Cards(distinct.begin() + static_cast<long>(i),
                         distinct.begin() + static_cast<long>(i) + 5);
        }
    }
    // The ace plays low: 5, 4, 3, 2 and the ace.
    Cards wheel;
    for (int v = 5; v >= 2; --v) {
        auto it = std::find_if(distinct.begin(), distinct.end(),
                               [v](const PokerCard& c) { return c.value() == v; });
        if (it == distinct.end()) return {};
        wheel.push_back(*it);
    }
    // The cards are sorted high first, so an ace can only be at the front.
    if (distinct.empty() || distinct.front().value() != 14) return {};
    wheel.push_back(distinct.front());
    return wheel;
}

// The cards of the suit that holds five or more, high first; empty when none does.
Cards FlushSuitCards(const Cards& highFirst) {
    std::array<int, 4> n{};
    for (const PokerCard& c : highFirst) ++n[static_cast<std::size_t>(c.suit() & 3)];
    for (int s = 0; s < 4; ++s) {
        // Among up to nine cards only one suit can reach five, so the first match is the only one.
        if (n[static_cast<std::size_t>(s)] < 5) continue;
        Cards out;
        for (const PokerCard& c : highFirst) {
            if (c.suit() == s) out.push_back(c);
        }
        return out;
    }
    return {};
}

}  // namespace

const std::array<std::pair<int, int>, kHandRankCount>& CardEvaluator::HandRankIValueMinMax() {
    static const auto minMax = BuildMinMax();
    return minMax;
}

const std::array<int, kHandRankCount>& CardEvaluator::HandRankIValue() {
    // Built on first use, so the offsets are ready no matter when the first call comes.
    static const auto offsets = BuildOffsets();
    return offsets;
}

// Names the rank of the whole set it is given and is meant for at most five cards. As soon as a
// value repeats, straights and flushes are no longer considered, which is right for five cards but
// would miss a flush among seven. GetPlayerICardEvaluation therefore passes in the best five.
Evaluation CardEvaluator::EvaluateCards(const Cards& cards) {
    const Cards ordered = SortedByValue(cards, false);
    std::vector<int> pairValues;
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        const int v = ordered[i].value();
        // Equal values are neighbours after sorting. The search keeps a three of a kind, which
        // matches twice, from being listed as two values.
        if (v == ordered[i + 1].value() &&
            std::find(pairValues.begin(), pairValues.end(), v) == pairValues.end()) {
            pairValues.push_back(v);
        }
    }
    Tally t;
    for (const PokerCard& c : cards) t.Add(c.value(), c.suit() & 3);
    HandRank rank = HandRank::HIGH_CARD;
    int raw = t.sum;
    if (pairValues.empty()) {
        bool flush = false;
        for (int n : t.suitCount) flush = flush || n >= 5;
        const bool straight = kTables.straightTop[t.mask] != 0 && std::popcount(t.mask) >= 5;
        bool royal = false;
        for (std::uint32_t m : t.suitMask) royal = royal || (m & kRoyalMask) == kRoyalMask;
        if (flush && straight) {
            rank = royal ? HandRank::ROYAL_FLUSH : HandRank::COLOR_SEQUENCE;
        } else if (flush) {
            rank = HandRank::FLUSH;
        } else if (straight) {
            rank = HandRank::SEQUENCE;
        } else {
            rank = HandRank::HIGH_CARD;
            // The order is ascending here, so the last card is the highest.
            raw = ordered.empty() ? 0 : ordered.back().value();
        }
    } else {
        int maxCount = 0;
        for (int c : t.count) maxCount = std::max(maxCount, c);
        if (maxCount >= 4) {
            rank = HandRank::FOUR_OF_A_KIND;
        } else if (maxCount == 3) {
            if (pairValues.size() >= 2) {
                rank = HandRank::FULL_HOUSE;
            } else {
                rank = HandRank::THREE_OF_A_KIND;
                for (std::size_t i = 0; i + 2 < ordered.size(); ++i) {
                    // In sorted cards, equal values two places apart mean three of a kind. Three
                    // tens give 30, plus the offset 87, which is 117.
                    if (ordered[i].value() == ordered[i + 2].value()) {
                        raw = 3 * ordered[i].value();
                        break;
                    }
                }
            }
        } else if (pairValues.size() == 1) {
            rank = HandRank::PAIR;
            raw = 2 * pairValues.front();
        } else {
            rank = HandRank::TWO_PAIRS;
        }
    }
    return {rank, raw + HandRankIValue()[static_cast<std::size_t>(rank)]};
}

// Tallies all the cards at once without choosing five, so it costs far less than going through
// GetBestCardCombo.
Evaluation CardEvaluator::EvaluateSevenCards(const Cards& cards) {
    Tally t;
    for (const PokerCard& c : cards) t.Add(c.value(), c.suit() & 3);
    return QuickRank(t);
}

Evaluation CardEvaluator::EvaluateSevenCodes(const std::uint8_t* codes, int count) {
    Tally t;
    // A code holds the value minus 2 above its two suit bits: code 35 is value 10 in suit 3.
    for (int i = 0; i < count; ++i) t.Add((codes[i] >> 2) + 2, codes[i] & 3);
    return QuickRank(t);
}

// Gives five cards a number whose plain integer order is the order of the hands. K K 9 5 2 becomes
// 0x1D9520: category 1, then the pair, then the kickers from high to low. Equal numbers mean a
// split pot, since suits do not enter the tie-break.
int CardEvaluator::StandardStrength(const Cards& five) {
    std::array<int, 15> count{};
    std::uint32_t mask = 0;
    bool flush = !five.empty();
    for (const PokerCard& c : five) {
        ++count[static_cast<std::size_t>(c.value())];
        mask |= Bit(c.value());
        flush = flush && c.suit() == five.front().suit();
    }
    // Fewer than five suited cards are not a flush.
    flush = flush && five.size() >= 5;
    const int straightTop = std::popcount(mask) >= 5 ? kTables.straightTop[mask] : 0;
    // Only the top value separates straights. The wheel has top 5, so its ace does not lift it
    // above a 6 high straight.
    if (straightTop && flush) return Category(8) | straightTop << 16;
    // Groups of equal values: the bigger group first, then the higher value.
    std::vector<std::pair<int, int>> groups;
    for (int v = 14; v >= 2; --v) {
        if (count[static_cast<std::size_t>(v)])
            groups.emplace_back(count[static_cast<std::size_t>(v)], v);
    }
    // Groups were added from the ace down, and the stable sort keeps that order within equal
    // counts, so the higher pair and the higher kickers come first.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    int packed = 0;
    for (std::size_t i = 0; i < groups.size() && i < 5; ++i) {
        packed |= groups[i].second << (16 - 4 * static_cast<int>(i));
    }
    const int top = groups.empty() ? 0 : groups[0].first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    // Each mask keeps the places its category uses: two for four of a kind and full house, three
    // for three of a kind and two pairs, four for a pair.
    if (top >= 4) return Category(7) | (packed & 0xFF000);
    if (top == 3 && second >= 2) return Category(6) | (packed & 0xFF000);
    if (flush) return Category(5) | packed;
    if (straightTop) return Category(4) | straightTop << 16;
    if (top == 3) return Category(3) | (packed & 0xFFF00);
    if (top == 2 && second == 2) return Category(2) | (packed & 0xFFF00);
    if (top == 2) return Category(1) | (packed & 0xFFFF0);
    return packed;
}

HandRank CardEvaluator::RankOfStrength(int strength) {
    const int category = strength >> 20;
    if (category == 8) {
        // A royal flush has no category of its own; it is a straight flush whose top value is 14.
        return ((strength >> 16) & 0xF) == 14 ? HandRank::ROYAL_FLUSH : HandRank::COLOR_SEQUENCE;
    }
    // The cast relies on the first eight HandRank values following the category numbers. Negative
    // strengths come out as the lowest rank.
    return static_cast<HandRank>(std::clamp(category, 0, 7));
}

Cards CardEvaluator::GetBestCardCombo(const Cards& cards) {
    const int n = static_cast<int>(cards.size());
    // Five cards or fewer are returned unchanged, in the order given.
    if (n <= 5) return cards;
    Cards best;
    // Starting below zero lets even the weakest hand be taken.
    int bestStrength = -1;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        Cards five{
                            cards[static_cast<std::size_t>(a)], cards[static_cast<std::size_t>(b)],
                            cards[static_cast<std::size_t>(c)], cards[static_cast<std::size_t>(d)],
                            cards[static_cast<std::size_t>(e)]};
                        const int s = StandardStrength(five);
                        // Seven cards make 21 combinations. The strict comparison keeps the first
                        // of equally strong ones, so the order of the input decides which suits
                        // are returned.
                        if (s > bestStrength) {
                            bestStrength = s;
                            best = std::move(five);
                        }
                    }
    return best;
}

HandWinner CardEvaluator::GetHandWinner(const Cards& player1Cards, const Cards& player2Cards) {
    // Both hands should already be reduced to five cards; nothing is selected here.
    const int a = StandardStrength(player1Cards), b = StandardStrength(player2Cards);
    if (a > b) return HandWinner::PLAYER1;
    if (b > a) return HandWinner::PLAYER2;
    return HandWinner::DRAW;
}

// Compares card by card from the highest down and pays no attention to ranks, so it suits hands
// already known to tie in rank. A K 9 against A Q J is settled by the king. Only as many cards as
// the shorter hand holds are compared.
HandWinner CardEvaluator::GetKickerCardWinner(const Cards& player1Cards,
                                              const Cards& player2Cards) {
    const Cards a = SortedByValue(player1Cards, true), b = SortedByValue(player2Cards, true);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].value() > b[i].value()) return HandWinner::PLAYER1;
        if (b[i].value() > a[i].value()) return HandWinner::PLAYER2;
    }
    return HandWinner::DRAW;
}

SeatEvaluations CardEvaluator::GetPlayerICardEvaluation(const std::vector<SeatHand>& players,
                                                        const Cards& communityCards) {
    SeatEvaluations out;
    for (const SeatHand& p : players) {
        // Seats outside the arrays are skipped, and the slots of seats not listed keep their
        // default values.
        if (p.playerIndex < 0 || p.playerIndex >= kMaxSeats) continue;
        const auto at = static_cast<std::size_t>(p.playerIndex);
        Cards all = p.distributedCards;
        all.insert(all.end(), communityCards.begin(), communityCards.end());
        out.bestFive[at] = GetBestCardCombo(all);
        const Evaluation e = EvaluateCards(out.bestFive[at]);
        out.evaluation[at] = e.evaluation;
        // With all seven cards present the strength comes from the code path; with fewer or more
        // it is computed from the best five. RankOfStrength reads either result, so both must use
        // the same bit layout.
        out.strength[at] = static_cast<int>(all.size()) == SevenCardEvaluator::kCards
                               ? BestHandStrength(all)
                               : StandardStrength(out.bestFive[at]);
        // The rank shown is that of the hand that wins, so a straight flush is never named a
        // lesser rank the evaluation number might suggest.
        out.rank[at] = RankOfStrength(out.strength[at]);
    }
    return out;
}

// Returns only the cards that form the given rank, without kickers: two cards for a pair, four for
// two pairs. It does not check that this is the hand's best rank, and it returns fewer cards or
// none when the rank is not there.
Cards CardEvaluator::GetComboCards(const Cards& cards, int handRank) {
    if (handRank < 0 || handRank >= kHandRankCount) return {};
    const Cards high = SortedByValue(cards, true);
    auto runOf = [&high](int length, int skipValue) {
        for (std::size_t i = 0; i + static_cast<std::size_t>(length) <= high.size(); ++i) {
            // Callers pass -1 to skip nothing, as no card has that value.
            if (high[i].value() == skipValue) continue;
            bool same = true;
            for (int k = 1; k < length; ++k) {
                same = same && high[i + static_cast<std::size_t>(k)].value() == high[i].value();
            }
            if (same)
                return Cards(high.begin() + static_cast<long>(i),
                             high.begin() + static_cast<long>(i) + length);
        }
        return Cards{};
    };
    auto pairList = [&high](int skipValue) {
        Cards pairs;
        for (std::size_t i = 0; i + 1 < high.size();) {
            if (high[i].value() == high[i + 1].value() && high[i].value() != skipValue) {
                pairs.push_back(high[i]);
                pairs.push_back(high[i + 1]);
                // Stepping past both cards keeps 9 9 9 from yielding a second pair that shares a
                // card.
                i += 2;
            } else {
                ++i;
            }
        }
        return pairs;
    };
    switch (static_cast<HandRank>(handRank)) {
        case HandRank::HIGH_CARD:
            return high.empty() ? Cards{} : Cards{high.front()};
        case HandRank::PAIR: {
            Cards p = pairList(-1);
            // Taking the minimum matters because resize would otherwise fill a hand without a pair
            // with default cards.
            p.resize(std::min<std::size_t>(p.size(), 2));
            return p;
        }
        case HandRank::TWO_PAIRS: {
            Cards p = pairList(-1);
            p.resize(std::min<std::size_t>(p.size(), 4));
            return p;
        }
        case HandRank::THREE_OF_A_KIND:
            return runOf(3, -1);
        case HandRank::FOUR_OF_A_KIND:
            return runOf(4, -1);
        case HandRank::FULL_HOUSE: {
            Cards three = runOf(3, -1);
            if (three.empty()) return {};
            // The value of the three is left out so the pair cannot be taken from the same cards.
            // K K K 9 9 9 4 gives the kings and two nines.
            Cards p = pairList(three.front().value());
            for (std::size_t i = 0; i < 2 && i < p.size(); ++i) three.push_back(p[i]);
            return three;
        }
        case HandRank::FLUSH: {
            Cards f = FlushSuitCards(high);
            f.resize(std::min<std::size_t>(f.size(), 5));
            return f;
        }
        case HandRank::SEQUENCE:
            return StraightCards(high);
        case HandRank::COLOR_SEQUENCE:
        case HandRank::ROYAL_FLUSH: {
            const Cards f = FlushSuitCards(high);
            // The run is sought within the flush suit first, because a straight across all cards
            // could include one of another suit. If the suit holds no run, the mixed straight is
            // returned.
            Cards s = StraightCards(f);
            return s.empty() ? StraightCards(high) : s;
        }
    }
    return {};
}

Cards CardEvaluator::WinningFive(const Cards& cards, HandRank rank) {
    const Cards best = GetBestCardCombo(cards);
    // The cards that make the rank come first and the kickers follow, high first: A 8 8 K 4 with
    // PAIR gives 8 8 A K 4. If the best five do not hold the rank, they are simply returned in
    // falling order.
    Cards five = GetComboCards(best, static_cast<int>(rank));
    Cards rest;
    for (const PokerCard& c : best) {
        if (std::find(five.begin(), five.end(), c) == five.end()) rest.push_back(c);
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const PokerCard& a, const PokerCard& b) { return a.value() > b.value(); });
    for (const PokerCard& c : rest) {
        if (five.size() >= 5) break;
        five.push_back(c);
    }
    return five;
}

std::string CardEvaluator::GetNameOfRank(int handRank) {
    // A rank number indexes this list directly, so the names must stay in the order of HandRank.
    static const char* const kNames[kHandRankCount] = {
        "High Card", "Pair",       "Two Pairs",      "Three Of A Kind", "Sequence",
        "Flush",     "Full House", "Four Of A Kind", "Color Sequence",  "Royal Flush"};
    if (handRank < 0 || handRank >= kHandRankCount) return "";
    return kNames[handRank];
}

int BestHandStrength(const std::uint8_t* codes, int count) {
    if (count == SevenCardEvaluator::kCards) return SevenCardEvaluator::Get().Strength(codes);
    return MaskHandStrength(codes, count);
}

// Works out the strength of the best five without trying combinations, in the layout
// StandardStrength uses. The codes must all be different, since a repeated card would set the same
// bit again and vanish from the pair masks while still counting for its suit.
int MaskHandStrength(const std::uint8_t* codes, int count) {
    // One 64-bit word, sixteen bits per suit, keeps the masks in registers; four bits per suit
    // count the suits.
    std::uint64_t bits = 0;
    std::uint32_t suitCounts = 0;
#pragma GCC unroll 7
    for (int i = 0; i < count; ++i) {
        const std::uint32_t suit = codes[i] & 3u;
        // Code 35 is suit 3 and value bit 8, so it sets bit 3 * 16 + 8 = 56.
        bits |= 1ull << ((suit << 4) | (codes[i] >> 2));
        suitCounts += 1u << (suit << 2);
    }
    // A suit counted five or more times sets its nibble's top bit once 3 is added.
    if (const std::uint32_t five = (suitCounts + 0x3333u) & 0x8888u) {
        // The marker for suit s is bit 4s + 3, so dividing by four gives the suit: bit 11 means
        // suit 2.
        const int suit = std::countr_zero(five) >> 2;
        const auto flushMask = static_cast<std::uint32_t>((bits >> (suit * 16)) & 0x1FFF);
        // Looking up only the flush suit's mask ensures that the straight and the flush are made
        // of the same cards.
        if (const int sf = kTables.straightTop[flushMask]) return Category(8) | sf << 16;
        // Seven different cards holding a flush cannot hold four of a kind or a full house.
        return Category(5) | static_cast<int>(kTables.topPacked[flushMask]);
    }
    const auto s0 = static_cast<std::uint32_t>(bits & 0x1FFF);
    const auto s1 = static_cast<std::uint32_t>((bits >> 16) & 0x1FFF);
    const auto s2 = static_cast<std::uint32_t>((bits >> 32) & 0x1FFF);
    const auto s3 = static_cast<std::uint32_t>((bits >> 48) & 0x1FFF);
    const std::uint32_t all = s0 | s1 | s2 | s3;
    const std::uint32_t four = s0 & s1 & s2 & s3;
    if (four) {
        const std::uint32_t q = kTables.topPacked[four] >> 16;
        // The kicker is the highest remaining value, even if that value is itself paired.
        const std::uint32_t k = kTables.topPacked[all & ~Bit(static_cast<int>(q))] >> 16;
        return Category(7) | static_cast<int>(q << 16 | k << 12);
    }
    // Values held by at least two suits, and below by at least three. Every value in three is
    // therefore also in two.
    const std::uint32_t two = (s0 & s1) | (s2 & s3) | ((s0 | s1) & (s2 | s3));
    const std::uint32_t three = (s0 & s1 & (s2 | s3)) | (s2 & s3 & (s0 | s1));
    std::uint32_t t = 0;
    if (three) {
        t = kTables.topPacked[three] >> 16;
        // A second three stays in this mask and can supply the pair: 9 9 9 5 5 5 K is nines full
        // of fives.
        const std::uint32_t rest = two & ~Bit(static_cast<int>(t));
        if (rest) {
            const std::uint32_t p = kTables.topPacked[rest] >> 16;
            return Category(6) | static_cast<int>(t << 16 | p << 12);
        }
    }
    // Tested after the full house and before the three of a kind, so a hand holding both a three
    // and a straight counts as the straight.
    const int st = kTables.straightTop[all];
    if (st) return Category(4) | st << 16;
    if (t) {
        // The shift by 12 keeps the two highest kickers, which then go into the places right below
        // the three.
        const std::uint32_t k = kTables.topPacked[all & ~Bit(static_cast<int>(t))] >> 12;
        return Category(3) | static_cast<int>(t << 16 | k << 8);
    }
    if (two) {
        const std::uint32_t packed = kTables.topPacked[two];
        const std::uint32_t p1 = packed >> 16;
        const std::uint32_t p2 = (packed >> 12) & 0xF;
        // No card has value 0, so an empty second place means there is only one pair.
        if (p2) {
            const std::uint32_t rest =
                all & ~Bit(static_cast<int>(p1)) & ~Bit(static_cast<int>(p2));
            // A third pair stays among the candidates: K K 9 9 7 7 4 has the kicker 7.
            const std::uint32_t k = kTables.topPacked[rest] >> 16;
            return Category(2) | static_cast<int>(p1 << 16 | p2 << 12 | k << 8);
        }
        // Keeps three kickers. A A K 9 5 3 2 gives 0xD95 and the strength 0x1ED950.
        const std::uint32_t k = kTables.topPacked[all & ~Bit(static_cast<int>(p1))] >> 8;
        return Category(1) | static_cast<int>(p1 << 16 | k << 4);
    }
    return static_cast<int>(kTables.topPacked[all]);
}

int BestHandStrength(const Cards& cards) {
    std::array<std::uint8_t, 7> codes{};
    // Cards beyond the seventh are ignored, which also keeps the loop within the buffer.
    const int n = static_cast<int>(std::min<std::size_t>(cards.size(), codes.size()));
    for (int i = 0; i < n; ++i)
        codes[static_cast<std::size_t>(i)] = CardCode(cards[static_cast<std::size_t>(i)]);
    return BestHandStrength(codes.data(), n);
}

}  // namespace Poker
