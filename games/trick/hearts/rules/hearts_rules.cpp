/*
 * Answers the questions of a Hearts match from its arguments alone, keeping no state, so the
 * caller carries the pass count, the tricks and the totals. A round runs from the pass functions
 * to FindLeader, then for each trick through the seat order, the playable positions and the
 * winner, and ends in ScoreRound; the running totals go to IsMatchOver and Ranking. Cards are
 * named by their position in a hand or trick and seats by 0 to 3, so the two kinds of index must
 * not be mixed.
 */
#include "games/trick/hearts/rules/hearts_rules.h"

#include <algorithm>

#include "games/trick/shared/rules/trick_rules.h"

namespace Hearts {
namespace {

// The second remainder is needed because % keeps the sign in C++: for seat -1, -1 % 4 is -1, plus
// 4 is 3, which is the seat before 0.
int Wrap(int seat) {
    return ((seat % kSeatCount) + kSeatCount) % kSeatCount;
}

std::vector<int> EveryCard(const Hand& hand) {
    std::vector<int> all(hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) all[i] = static_cast<int>(i);
    return all;
}

template <class Pred>
std::vector<int> Where(const Hand& hand, Pred pred) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (pred(hand[i])) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

}  // namespace

// Two equal cards give false both ways, which std::sort and std::min_element need. Points outweigh
// value, so the two of hearts goes before the ace of clubs.
bool RanksBefore(const HeartsCard& card1, const HeartsCard& card2) {
    // More points first; among equal points the higher value; among equal values the suit.
    if (card1.point() != card2.point()) return card1.point() > card2.point();
    if (card1.value() != card2.value()) return card1.value() > card2.value();
    // Decides only between cards such as the king of clubs and the king of diamonds, alike in
    // points and value. Without it their order after a sort would be unspecified.
    return static_cast<int>(card1.cardType()) < static_cast<int>(card2.cardType());
}

int CompareCard(const HeartsCard& card1, const HeartsCard& card2) {
    if (RanksBefore(card1, card2)) return -1;
    if (RanksBefore(card2, card1)) return 1;
    return 0;
}

Hand SortedByRank(Hand cards) {
    std::sort(cards.begin(), cards.end(), RanksBefore);
    return cards;
}

PassDirection DirectionOf(int tradeRoundCount) {
    switch (tradeRoundCount) {
        case 1:
            return PassDirection::ToLeft;
        case 2:
            return PassDirection::ToRight;
        case 3:
            return PassDirection::Across;
        default:
            return PassDirection::None;
    }
}

// Place 4 goes back to 1, and so does any number outside the cycle, so a counter that starts at 0
// enters it at the first pass.
int NextTradeRound(int tradeRoundCount) {
    return tradeRoundCount >= 1 && tradeRoundCount < 4 ? tradeRoundCount + 1 : 1;
}

// Left is the lower seat number: seat 0 passes to seat 3 on the left, 1 on the right and 2 across.
int GetPlayerITradePartner(int tradeRoundCount, int playerIndex) {
    switch (DirectionOf(tradeRoundCount)) {
        case PassDirection::ToLeft:
            return Wrap(playerIndex - 1);
        case PassDirection::ToRight:
            return Wrap(playerIndex + 1);
        case PassDirection::Across:
            return Wrap(playerIndex + 2);
        case PassDirection::None:
            break;
    }
    return -1;
}

// Searches for the giver through GetPlayerITradePartner, so the two can't disagree. Passing left,
// seat 0 receives from seat 1. Without a pass each partner is -1, which no wrapped seat equals,
// and the search ends in -1.
int GetPlayerITradeSource(int tradeRoundCount, int playerIndex) {
    for (int s = 0; s < kSeatCount; ++s) {
        if (GetPlayerITradePartner(tradeRoundCount, s) == Wrap(playerIndex)) return s;
    }
    return -1;
}

std::string PassLabel(int tradeRoundCount) {
    switch (DirectionOf(tradeRoundCount)) {
        case PassDirection::ToLeft:
            return "Pass to left";
        case PassDirection::ToRight:
            return "Pass to right";
        case PassDirection::Across:
            return "Pass across";
        case PassDirection::None:
            break;
    }
    return "";
}

// Sorts positions rather than cards, so the hand keeps its order. A two of clubs, ace of hearts,
// queen of spades and king of diamonds give 2, 1, 3. The positions needn't rise, so erasing cards
// one at a time in this order could shift those still to come. A hand of three or fewer is offered
// whole.
std::vector<int> PassChoice(const Hand& hand) {
    std::vector<int> order = EveryCard(hand);
    std::sort(order.begin(), order.end(), [&hand](int a, int b) {
        return RanksBefore(hand[static_cast<std::size_t>(a)], hand[static_cast<std::size_t>(b)]);
    });
    if (order.size() > static_cast<std::size_t>(kPassCardCount)) order.resize(kPassCardCount);
    return order;
}

int FindLeader(const std::array<Hand, kSeatCount>& hands) {
    for (int s = 0; s < kSeatCount; ++s) {
        const Hand& hand = hands[static_cast<std::size_t>(s)];
        if (std::any_of(hand.begin(), hand.end(),
                        [](const HeartsCard& c) { return c.IsTwoOfClubs(); })) {
            return s;
        }
    }
    return -1;
}

SeatOrder GetCurrentHandSequence(int dealerIndex, int handWinnerIndex) {
    // A negative winner means no trick has been taken yet, and the dealer's index is used. A
    // winner of 2 gives 2, 3, 0, 1.
    const int first = Wrap(handWinnerIndex < 0 ? dealerIndex : handWinnerIndex);
    SeatOrder order{};
    for (int k = 0; k < kSeatCount; ++k) order[static_cast<std::size_t>(k)] = Wrap(first + k);
    return order;
}

std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& trick, bool isPointCardPlayed,
                                        bool isFirstTrick) {
    if (hand.empty()) return {};
    // A shortcut: with one card each branch below would also end in position 0.
    if (hand.size() == 1) return {0};
    if (trick.empty()) {
        if (isFirstTrick) {
            const std::vector<int> two =
                Where(hand, [](const HeartsCard& c) { return c.IsTwoOfClubs(); });
            if (!two.empty()) return two;
        }
        if (isPointCardPlayed) return EveryCard(hand);
        // Holding the five of hearts and the nine of clubs, only the club may be led here; with
        // hearts alone the list is empty and the whole hand is allowed.
        const std::vector<int> clean =
            Where(hand, [](const HeartsCard& c) { return !c.IsPointCard(); });
        return clean.empty() ? EveryCard(hand) : clean;
    }
    const CardType led = trick.front().cardType();
    const std::vector<int> follow =
        Where(hand, [led](const HeartsCard& c) { return c.cardType() == led; });
    return follow.empty() ? EveryCard(hand) : follow;
}

bool IsPlayable(const Hand& hand, const Hand& trick, bool isPointCardPlayed, bool isFirstTrick,
                const HeartsCard& card) {
    // Works by position, so a card that isn't in the hand is refused before the rules are asked.
    const int at = IndexOf(hand, card);
    if (at < 0) return false;
    const std::vector<int> playable =
        GetPlayableCardIndexes(hand, trick, isPointCardPlayed, isFirstTrick);
    return std::find(playable.begin(), playable.end(), at) != playable.end();
}

// The result counts from the card that led, not from seat 0. In the playing order 2, 3, 0, 1 a
// result of 1 is seat 3.
int GetWinnerIndex(const Hand& trick) {
    return Trick::TrickWinnerIndex(trick, CardType::None);
}

RoundScore ScoreRound(const SeatPoints& taken) {
    RoundScore score;
    score.points = taken;
    for (int s = 0; s < kSeatCount; ++s) {
        // Points taken of 0, 26, 0, 0 become 26, 0, 26, 26 with seat 1 as the shooter. The loop
        // can stop there, as a round holds only 26 points.
        if (taken[static_cast<std::size_t>(s)] != kRoundPoints) continue;
        score.moonShooter = s;
        for (int o = 0; o < kSeatCount; ++o) {
            score.points[static_cast<std::size_t>(o)] = o == s ? 0 : kRoundPoints;
        }
        break;
    }
    return score;
}

bool IsMatchOver(const SeatPoints& totals) {
    return std::any_of(totals.begin(), totals.end(), [](int t) { return t >= kMatchEndTotal; });
}

SeatOrder Ranking(const SeatPoints& totals) {
    SeatOrder order{};
    for (int s = 0; s < kSeatCount; ++s) order[static_cast<std::size_t>(s)] = s;
    // The sort has to be stable: seats start in rising order, and that is what keeps the lower one
    // first on a tie. Totals of 40, 100, 40, 70 rank as 0, 2, 3, 1.
    std::stable_sort(order.begin(), order.end(), [&totals](int a, int b) {
        return totals[static_cast<std::size_t>(a)] < totals[static_cast<std::size_t>(b)];
    });
    return order;
}

int GetMatchWinnerIndex(const SeatPoints& totals) {
    return Ranking(totals).front();
}

std::string RankLabel(int rank) {
    return (rank <= 9 ? "0" : "") + std::to_string(rank) + ".";
}

}  // namespace Hearts
