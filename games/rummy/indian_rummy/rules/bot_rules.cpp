/*
 * Decides whether to take the open card, which card to discard and which groups to form, by
 * splitting the hand with Utilities::AiCardsCheck and judging the groups with the combo rules.
 * Nothing is kept between calls, and random picks come from the caller's RandomBelow. The last
 * group AiCardsCheck returns is taken to be the leftover: ChooseDiscard reads it with back() and
 * GroupsToForm pops it, so that list must never be empty.
 */
#include "games/rummy/indian_rummy/rules/bot_rules.h"

#include <algorithm>

#include "games/rummy/indian_rummy/rules/utilities.h"

namespace IndianRummy {
namespace {

// The test is on the pointer, not on suit and value, so the twin of lastAdded from the other deck
// stays in. A null lastAdded leaves out only the jokers.
CardList WithoutLastAndJokers(const CardList& cards, const CardPtr& lastAdded) {
    CardList out;
    for (const CardPtr& c : cards) {
        if (c != lastAdded && !c->IsJokerCard) out.push_back(c);
    }
    return out;
}

// The cards of the not-correct groups whose size passes test.
template <class Test>
CardList NotCorrectCards(const CardGroups& groups, Test test, const RuleLog& log = {}) {
    CardList out;
    for (const CardList& g : groups) {
        if (!test(g.size())) continue;
        // Each group is judged alone, without the life rule: a set in a hand that lacks a first
        // life is not picked here, although its points count in the score.
        if (GetCardGroupCombo(g, log, true) != ComboType::NOT_CORRECT) continue;
        out.insert(out.end(), g.begin(), g.end());
    }
    return out;
}

// Sorts its own copy, which must not be empty. Among equal values the last one wins: of 5, 9, 9 it
// returns the second 9.
CardPtr Highest(CardList cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->Value < b->Value; });
    return cards.back();
}

}  // namespace

int BotScore(const CardList& hand) {
    return ScoreOfGroups(Utilities::AiCardsCheck(hand, true));
}

bool BotOpenDeckCheck(const CardList& hand, const CardPtr& open) {
    if (!open) return false;
    if (open->IsJokerCard) return true;
    const CardGroups groups = Utilities::AiCardsCheck(hand, true);
    const ComboTypes kinds = GetComboList(groups);
    // Holding the same suit and value already ends the search; a held copy that has become a joker
    // does not count.
    for (const CardPtr& c : hand) {
        if (!c->IsJokerCard && c->IrCardType == open->IrCardType && c->Value == open->Value)
            return false;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The life rule never moves a group into or out of NOT_CORRECT, so exactly the groups that
        // are no meld by themselves are tried.
        if (kinds[i] != ComboType::NOT_CORRECT || groups[i].empty()) continue;
        CardList trial = groups[i];
        trial.push_back(open);
        if (OpenDeckCheck(trial)) return true;
    }
    return false;
}

bool ShouldTakeOpenCard(const CardList& hand, const CardPtr& open, int currentScore) {
    if (!open) return false;
    CardList trial = hand;
    trial.push_back(open);
    // The trial hand is one card longer, and that card's points count if it fits nowhere. An equal
    // score is not enough: 30 against 30 goes on to the group test.
    if (BotScore(trial) < currentScore) return true;
    return BotOpenDeckCheck(hand, open);
}

CardPtr ChooseDiscard(const CardList& hand, const CardPtr& lastAdded, const RandomBelow& random,
                      const RuleLog& log) {
    if (hand.empty()) return nullptr;
    const CardGroups groups = Utilities::AiCardsCheck(hand, true, log);
    const CardList& leftover = groups.back();
    auto atLeast3 = [](std::size_t n) { return n >= 3; };
    // The search widens while nothing is found: non-meld groups of three or more, the leftover,
    // single cards, then every non-meld group. The first two steps filter out lastAdded and
    // jokers, the last two do not.
    CardList candidates = WithoutLastAndJokers(NotCorrectCards(groups, atLeast3, log), lastAdded);
    if (candidates.empty()) candidates = WithoutLastAndJokers(leftover, lastAdded);
    if (candidates.empty())
        candidates = NotCorrectCards(groups, [](std::size_t n) { return n == 1; });
    if (candidates.empty()) candidates = NotCorrectCards(groups, [](std::size_t) { return true; });

    CardPtr chosen;
    // A lone candidate is not used directly; the choice then passes to the leftover.
    if (candidates.size() >= 2) {
        chosen = Highest(candidates);
    } else {
        // The leftover's last card that is no joker: a joker is worth keeping.
        for (auto it = leftover.rbegin(); it != leftover.rend() && !chosen; ++it) {
            if (!(*it)->IsJokerCard) chosen = *it;
        }
        // The leftover was empty or all jokers, so the whole hand is considered.
        if (!chosen) {
            chosen = Highest(hand);
            if (log) {
                CardList sorted = hand;
                std::stable_sort(
                    sorted.begin(), sorted.end(),
                    [](const CardPtr& a, const CardPtr& b) { return a->Value < b->Value; });
                log("__SetDiscardingCards: playerCardTransToCardList len = " +
                    std::to_string(sorted.size()));
                for (const CardPtr& c : sorted)
                    log("__SetDiscardingCards: playerCardTransToCardList[i] = " + c->ToString());
            }
        }
    }
    // The choice is made again when it fell on lastAdded; a null lastAdded skips this. Each
    // narrower list is used only if it offers at least two cards. The result of random(n) is used
    // as an index, so it must lie from 0 to n - 1.
    if (chosen == lastAdded && lastAdded) {
        const CardList alternatives =
            WithoutLastAndJokers(NotCorrectCards(groups, atLeast3), lastAdded);
        if (alternatives.size() >= 2) {
            chosen = alternatives[static_cast<std::size_t>(
                random(static_cast<int>(alternatives.size())))];
        } else {
            const CardList others = WithoutLastAndJokers(hand, lastAdded);
            if (others.size() >= 2) {
                chosen = others[static_cast<std::size_t>(random(static_cast<int>(others.size())))];
            } else {
                chosen = hand[static_cast<std::size_t>(random(static_cast<int>(hand.size())))];
            }
        }
    }
    return chosen;
}

bool ShouldTakeOpenCardForHuman(const CardList& hand, const CardPtr& open, bool tookOpenLastTurn) {
    // The cheap tests come first, so a null card or an open card taken last turn ends the check
    // before any grouping.
    return open && !tookOpenLastTurn && ShouldTakeOpenCard(hand, open, BotScore(hand));
}

CardGroups GroupsToForm(const CardList& hand) {
    CardGroups target = Utilities::AiCardsCheck(hand, true);
    target.pop_back();  // the leftover follows on its own
    CardGroups out;
    // Walked backwards because each new group goes to the front: groups A, B and a single card
    // give B, A here, and forming them in that order leaves A leftmost.
    for (auto it = target.rbegin(); it != target.rend(); ++it) {
        if (it->size() >= 2) out.push_back(*it);
    }
    return out;
}

}  // namespace IndianRummy
