/*
 * Measures whether cards form a sequence or a set, and splits a loose list of cards into groups.
 * Most tests walk a list pair by pair and collect the cards that fit, so a result as long as the
 * input means that the whole group passed. The Auto functions use the same neighbour tests to cut
 * a sorted list into chains and then give spare jokers to chains of two. AiCardsCheck runs them in
 * turn, each pass seeing only the cards that earlier passes left. Jokers have value 0 and
 * therefore sort before the other cards of their suit.
 */
#include "games/rummy/indian_rummy/rules/utilities.h"

#include <algorithm>
#include <cstdlib>

namespace IndianRummy::Utilities {
namespace {

// Neighbouring pairs overlap: 4-5 and 5-6 both bring the 5, which must enter the chain once. The
// test is by identity, so a second copy of the 5 would still be added.
void AppendUnique(CardList& list, const CardPtr& card) {
    if (!Contains(list, card)) list.push_back(card);
}

CardList Without(const CardList& cards, const CardList& used) {
    CardList out;
    for (const CardPtr& c : cards) {
        if (!Contains(used, c)) out.push_back(c);
    }
    return out;
}

// The jokers of list that no group holds, in list order.
CardList SpareJokers(const CardList& list, const CardGroups& groups) {
    CardList spare;
    for (const CardPtr& c : list) {
        if (!c->IsJokerCard) continue;
        const bool held = std::any_of(groups.begin(), groups.end(),
                                      [&c](const CardList& g) { return Contains(g, c); });
        if (!held) spare.push_back(c);
    }
    return spare;
}

}  // namespace

CardList SuitOrder(const CardList& cards) {
    CardList out = cards;
    // A wild joker keeps its suit and comes first in it with value 0; printed jokers have the
    // highest suit number and end the list.
    std::stable_sort(out.begin(), out.end(), [](const CardPtr& a, const CardPtr& b) {
        if (a->IrCardType != b->IrCardType) return a->IrCardType < b->IrCardType;
        return a->Value < b->Value;
    });
    return out;
}

bool SequenceCard(const IndianRummyCard& card1, const IndianRummyCard& card2) {
    if (card1.IrCardType != card2.IrCardType) return false;
    if (std::abs(card1.Value - card2.Value) == 1) return true;
    const bool card1Ace = card1.Value == 1, card2Ace = card2.Value == 1;
    const bool card1High = card1.Value == 12 || card1.Value == 13;
    const bool card2High = card2.Value == 12 || card2.Value == 13;
    // An ace has value 1, so its high neighbours need their own rule. The queen counts as well as
    // the king because, with the ace at the front of the order, queen and ace can meet without the
    // king between them.
    return (card1Ace && card2High) || (card1High && card2Ace);
}

bool SetCard(const IndianRummyCard& card1, const IndianRummyCard& card2) {
    return card1.Value == card2.Value || (card1.IsJokerCard && card2.IsJokerCard);
}

CardList SequenceCheck(const CardList& cards, const RuleLog& log) {
    if (log) log("__SequenceCheck: ");
    CardList list = SuitOrder(cards);
    CardPtr ace;
    // Sorted, ace-queen-king reads 1, 12, 13. Taking the ace out leaves 12, 13 as an unbroken
    // chain, and the ace is put back at the end, which gives three cards for three.
    if (!list.empty() && list.front()->Value == 1 && list.back()->Value == 13) {
        ace = list.front();
        list.erase(list.begin());
    }
    if (log) {
        log("__SequenceCheck: ace = " + (ace ? ace->ToString() : std::string()));
        log("__SequenceCheck: cards len = " + std::to_string(list.size()));
    }
    CardList result;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const bool isSequence = SequenceCard(*list[i], *list[i + 1]);
        if (log) {
            log("__SequenceCheck: Does " + list[i]->ToString() + " and " + list[i + 1]->ToString() +
                " make a sequence? = " + (isSequence ? "True" : "False"));
        }
        // The walk ends at the first break, so 3, 4, 8, 9 yields only 3 and 4, and the shorter
        // length tells the caller that the group is not one sequence.
        if (!isSequence) break;
        AppendUnique(result, list[i]);
        AppendUnique(result, list[i + 1]);
    }
    if (ace) result.push_back(ace);
    return result;
}

CardList SetCheck(const CardList& cards) {
    CardList result;
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        if (!SetCard(*cards[i], *cards[i + 1])) break;
        AppendUnique(result, cards[i]);
        AppendUnique(result, cards[i + 1]);
    }
    return result;
}

CardList JokerAceList(const CardList& cards) {
    const CardList list = SuitOrder(cards);
    CardList jokers, rest;
    for (const CardPtr& c : list) (c->IsJokerCard ? jokers : rest).push_back(c);
    // Without jokers the result is empty, and with mixed suits it is the jokers alone. A group
    // made up of jokers passes this test and comes back whole, as an empty rest counts as one
    // suit.
    if (jokers.empty() || !IsSameTypeCard(rest)) return jokers;
    CardList result;
    int gaps = 0;
    for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
        const int diff = rest[i + 1]->Value - rest[i]->Value;
        if (diff == 0) continue;
        AppendUnique(result, rest[i]);
        // Counts the values missing between two neighbours: 4 and 6 lack one, so one joker joins
        // them, while 4 and 8 lack three.
        gaps += std::abs(diff) - 1;
        AppendUnique(result, rest[i + 1]);
    }
    if (static_cast<int>(jokers.size()) >= gaps) {
        for (const CardPtr& j : jokers) result.push_back(j);
        // A single plain card has no neighbour, so the loop above never added it; it is added here
        // beside its jokers.
        if (rest.size() == 1) result.push_back(rest.front());
    }
    return result;
}

CardList SequenceJokerCheck(const CardList& cards) {
    // Changes the cards themselves, since the list holds shared pointers. Both ways out of the
    // function must therefore set the aces back to 1, or later sorting and scoring would meet a
    // 14.
    auto setAces = [&cards](int from, int to) {
        for (const CardPtr& c : cards) {
            if (c->Value == from) c->Value = to;
        }
    };
    setAces(14, 1);
    CardList low = JokerAceList(cards);
    setAces(1, 14);
    if (low.size() == cards.size()) {
        setAces(14, 1);
        return low;
    }
    // Queen, ace and one joker fail with the ace low, as 1 to 12 lacks ten values. With the ace at
    // 14 only the king is missing, and the joker fills that gap.
    CardList high = JokerAceList(cards);
    setAces(14, 1);
    return high;
}

CardList SetJokerCheck(const CardList& cards) {
    if (cards.size() > 4) return {};
    CardList jokers, rest;
    for (const CardPtr& c : cards) {
        if (c->IsJokerCard) {
            AppendUnique(jokers, c);
        } else {
            rest.push_back(c);
        }
    }
    CardList result;
    // One plain card fits with any jokers beside it. The pair loop below could not add it, because
    // it needs two plain cards.
    if (rest.size() == 1) {
        result = jokers;
        result.push_back(rest.front());
        return result;
    }
    for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
        if (rest[i]->Value == rest[i + 1]->Value &&
            rest[i]->IrCardType != rest[i + 1]->IrCardType) {
            AppendUnique(result, rest[i]);
            AppendUnique(result, rest[i + 1]);
        }
    }
    for (const CardPtr& j : jokers) result.push_back(j);
    return result;
}

bool IsThereDoubleCards(const CardList& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->IsJokerCard) continue;
        // Compares every pair, not just neighbours, so the twins are found wherever they stand in
        // the group.
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (cards[i]->Value == cards[j]->Value && cards[i]->IrCardType == cards[j]->IrCardType)
                return true;
        }
    }
    return false;
}

bool IsSameTypeCard(const CardList& cards) {
    // On an empty list the test holds and front() is never reached.
    return std::all_of(cards.begin(), cards.end(), [&cards](const CardPtr& c) {
        return c->IrCardType == cards.front()->IrCardType;
    });
}

CardGroups AutoSequenceCards(const CardList& cards) {
    const CardList list = SuitOrder(cards);
    CardGroups runs;
    CardList chain;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (SequenceCard(*list[i], *list[i + 1])) {
            AppendUnique(chain, list[i]);
            AppendUnique(chain, list[i + 1]);
            continue;
        }
        // A joker of value 0 links to the ace of its suit, so a chain can start with one. Joker,
        // ace, 2, 3 loses the joker and stays a run of three; joker, ace, 2 keeps it as its third
        // card.
        if (chain.size() > 3) {
            std::erase_if(chain, [](const CardPtr& c) { return c->IsJokerCard; });
        }
        if (chain.size() > 1) runs.push_back(chain);
        chain.clear();
    }
    // A run still open at the end counts only when no other run was found.
    if (chain.size() > 1 && runs.empty()) runs.push_back(chain);
    // Worked out after the chains are closed, so jokers removed from long runs are free again.
    // Each goes to one run of two at most, in run order.
    CardList spare = SpareJokers(list, runs);
    std::size_t next = 0;
    for (CardList& run : runs) {
        if (run.size() == 2 && next < spare.size()) run.push_back(spare[next++]);
    }
    return runs;
}

CardGroups AutoSetCards(const CardList& cards) {
    CardList list = cards;
    std::stable_sort(list.begin(), list.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->Value < b->Value; });
    CardGroups sets;
    CardList chain;
    auto close = [&sets, &chain] {
        CardList kept;
        for (const CardPtr& c : chain) {
            // Both copies of a doubled card drop out, since each finds the other: two 7s of spades
            // with the 7 of hearts and the 7 of diamonds leave the last two.
            const bool twin = std::any_of(chain.begin(), chain.end(), [&c](const CardPtr& o) {
                return o != c && o->Value == c->Value && o->IrCardType == c->IrCardType;
            });
            if (!twin) kept.push_back(c);
        }
        if (kept.size() > 1) sets.push_back(kept);
        chain.clear();
    };
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (SetCard(*list[i], *list[i + 1])) {
            AppendUnique(chain, list[i]);
            AppendUnique(chain, list[i + 1]);
        } else {
            close();
        }
    }
    if (chain.size() > 1 && sets.empty()) sets.push_back(chain);
    CardList spare = SpareJokers(list, sets);
    std::size_t next = 0;
    for (CardList& set : sets) {
        if (set.size() == 2 && next < spare.size()) set.push_back(spare[next++]);
    }
    return sets;
}

CardGroups AutoSequenceTwoCards(const CardList& cards) {
    const CardList list = SuitOrder(cards);
    CardGroups partials;
    CardList chain;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const IndianRummyCard &a = *list[i], &b = *list[i + 1];
        if (a.IrCardType == b.IrCardType && std::abs(a.Value - b.Value) == 2) {
            AppendUnique(chain, list[i]);
            AppendUnique(chain, list[i + 1]);
            continue;
        }
        if (chain.size() > 1) partials.push_back(chain);
        chain.clear();
    }
    if (chain.size() > 1 && partials.empty()) partials.push_back(chain);
    CardList spare = SpareJokers(list, partials);
    std::size_t next = 0;
    for (CardList& p : partials) {
        // The joker goes between the two cards, where the missing value belongs: 5 and 7 become 5,
        // joker, 7.
        if (p.size() == 2 && next < spare.size()) p.insert(p.begin() + 1, spare[next++]);
    }
    return partials;
}

CardGroups AiCardsCheck(const CardList& cards, bool shouldTakePartialMatch, const RuleLog& log) {
    if (log) {
        log("__AiCardsCheck: ");
        log(std::string("__AiCardsCheck: shouldTakePartialMatch = ") +
            (shouldTakePartialMatch ? "True" : "False"));
    }
    CardGroups result;
    CardList used;
    // The number of groups it kept.
    auto keep = [&](const CardGroups& groups, bool all) {
        // Every kept group also goes into used, which is what stops the next pass from dealing the
        // same card out twice.
        std::size_t kept = 0;
        for (const CardList& g : groups) {
            if (!all && g.size() <= 2) continue;
            result.push_back(g);
            used.insert(used.end(), g.begin(), g.end());
            ++kept;
        }
        return kept;
    };
    // The order of the passes is a priority: a card that could serve a run or a set goes to the
    // run.
    const std::size_t sequenceCards = keep(AutoSequenceCards(cards), shouldTakePartialMatch);
    const std::size_t setCards = keep(AutoSetCards(Without(cards, used)), shouldTakePartialMatch);
    const std::size_t twoSetCards =
        shouldTakePartialMatch ? keep(AutoSequenceTwoCards(Without(cards, used)), true) : 0;
    // Added even when nothing is left over, so callers can take the last group as the unmatched
    // cards without a check.
    result.push_back(Without(cards, used));
    if (log) {
        log("__AiCardsCheck: tempAllSequenceCards len = " + std::to_string(sequenceCards));
        log("__AiCardsCheck: tempAllSetCards len = " + std::to_string(setCards));
        log("__AiCardsCheck: tempAllTowSetCards len = " + std::to_string(twoSetCards));
        log("__AiCardsCheck: unMatchingCards len = " + std::to_string(result.back().size()));
    }
    return result;
}

}  // namespace IndianRummy::Utilities
