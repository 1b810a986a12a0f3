/*
 * Holds the table's rules as functions of their arguments alone: seat order, legal plays, bids and
 * scores. Seats run clockwise by index with partners two apart, so parity gives the team, and
 * GetHandSequence links positions in a trick to seats. A round goes from bid estimates through
 * legal plays and trick winners to GetTeamScores, whose results feed the match totals.
 */
#include "games/trick/spades/rules/spades_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "games/trick/shared/rules/trick_rules.h"

namespace Spades {

int GetNextPlayerIndex(int playerIndex) {
    return playerIndex >= kSeatCount - 1 ? 0 : playerIndex + 1;
}

// A seat outside 0 to 3 has no partner and gives -1, which callers have to test before using it as
// an index.
int GetPartnerIndex(int playerIndex) {
    switch (playerIndex) {
        case 0:
            return 2;
        case 2:
            return 0;
        case 1:
            return 3;
        case 3:
            return 1;
        default:
            return -1;
    }
}

int TeamOf(int playerIndex) {
    return playerIndex % 2 == 0 ? 0 : 1;
}

std::vector<int> GetHandSequence(int dealerIndex, int handWinnerIndex) {
    // A negative winner means no trick has been won yet, so the seat after the dealer leads.
    // Dealer 3 gives 0, 1, 2, 3; a winner at seat 2 gives 2, 3, 0, 1.
    int seat = handWinnerIndex >= 0 ? handWinnerIndex : GetNextPlayerIndex(dealerIndex);
    std::vector<int> order;
    for (int i = 0; i < kSeatCount; ++i) {
        order.push_back(seat);
        seat = GetNextPlayerIndex(seat);
    }
    return order;
}

// The result is a position in cards, not a seat; the playing order is needed to find who played
// it.
int GetWinnerIndex(const Hand& cards) {
    return Trick::TrickWinnerIndex(cards, kTrumpCardType);
}

std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal) {
    return Commons::SuitRunIndexes(hand, cardType, minVal);
}

std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& playedCards,
                                        bool isTrumpPlayed) {
    std::vector<int> out;
    if (!playedCards.empty()) {
        out = GetCardTypeIndexes(hand, playedCards.front().cardType(), 0);
        if (out.empty()) out = GetCardTypeIndexes(hand, CardType::None, 0);
    } else if (isTrumpPlayed) {
        out = GetCardTypeIndexes(hand, CardType::None, 0);
    } else {
        for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
            if (hand[static_cast<std::size_t>(i)].cardType() != kTrumpCardType) out.push_back(i);
        }
    }
    // Reached with an empty list when a hand of nothing but spades leads before any was played;
    // the seat must still have a move.
    if (out.empty()) out = GetCardTypeIndexes(hand, CardType::None, 0);
    return out;
}

bool IsPlayable(const Hand& hand, const Hand& playedCards, bool isTrumpPlayed,
                const SpadesCard& card) {
    const int at = IndexOf(hand, card);
    if (at < 0) return false;
    const std::vector<int> legal = GetPlayableCardIndexes(hand, playedCards, isTrumpPlayed);
    return std::find(legal.begin(), legal.end(), at) != legal.end();
}

// Counts likely tricks: each ace and king, plus the spade queen, then adds low spades as possible
// ruffs, limited by how short the side suits are. Spades 14, 5, 3 with a heart 13 among two
// hearts, and three or more low cards in both other suits, give high 2, low 2 and shortness 1, so
// the bid is 3.
int GetBidAmount(const Hand& hand) {
    int high = 0, highSpades = 0, spades = 0;
    std::array<int, 4> perSuit{};
    for (const SpadesCard& c : hand) {
        const int suit = static_cast<int>(c.cardType());
        if (suit >= 0 && suit < 4) ++perSuit[static_cast<std::size_t>(suit)];
        if (c.value() == 14 || c.value() == 13) ++high;
        if (c.cardType() == CardType::Spade) {
            ++spades;
            if (c.value() >= 12) ++highSpades;
            if (c.value() == 12) ++high;
        }
    }
    const int low = spades - highSpades;
    int estimate = high;
    if (low >= 1) {
        int shortness = 0;
        for (CardType side : {CardType::Heart, CardType::Club, CardType::Diamond}) {
            const int n = perSuit[static_cast<std::size_t>(side)];
            // Each side suit adds the cards it lacks to reach three: a void adds 3, a single card
            // 2.
            if (n < 3) shortness += 3 - n;
        }
        if (low < shortness) {
            estimate = high + low - 1;
        } else {
            // Without a queen or better in spades, one trick is taken off: high 1, low 4 and
            // shortness 2 give 2.
            estimate = high + shortness - (highSpades == 0 ? 1 : 0);
        }
    }
    return std::max(estimate, 1);
}

int GetHintBid(const Hand& hand) {
    return std::min(GetBidAmount(hand), kMaxHumanBid);
}

int GetBotBid(const Hand& hand, int playerIndex) {
    // An estimate of 8 becomes 7 at seat 1 and 6 at the other seats.
    const int cap = playerIndex == 1 ? 7 : 6;
    return std::clamp(GetBidAmount(hand), 1, cap);
}

int BidFromButtonName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view digits(lower);
    if (digits.substr(0, 3) == "bid") digits.remove_prefix(3);
    int bid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bid);
    // The whole rest must be a number: "Bid7" gives 7, while "bid", "Bid7x", a negative or an
    // overflowing number gives kNilBid.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || bid < 0)
        return kNilBid;
    return bid;
}

int GetTeamScore(int bidAmount, int winCount) {
    // Ten points per trick bid and one per extra trick: bid 5 and won 7 gives 45 + 7 = 52, while
    // won 4 gives -50.
    return winCount < bidAmount ? -10 * bidAmount : 9 * bidAmount + winCount;
}

TeamScores GetTeamScores(const SeatCounts& bids, const SeatCounts& wins) {
    TeamScores scores{};
    scores[1] = GetTeamScore(bids[1] + bids[3], wins[1] + wins[3]);
    if (bids[0] != kNilBid) {
        scores[0] = GetTeamScore(bids[0] + bids[2], wins[0] + wins[2]);
    } else {
        // On a nil from seat 0 the partner's bid is scored on the partner's tricks alone. Bid 4
        // and won 5 gives 41, then 100 is added if seat 0 took nothing, or subtracted if it took a
        // trick.
        scores[0] = GetTeamScore(bids[2], wins[2]) + (wins[0] == 0 ? 100 : -100);
    }
    return scores;
}

bool IsMatchOver(const TeamScores& totals) {
    return totals[0] >= kTargetScore || totals[1] >= kTargetScore;
}

int GetWinnerTeam(const TeamScores& totals) {
    // Equal totals go to team 0.
    return totals[1] > totals[0] ? 1 : 0;
}

// Lists the steps of a running score display, leaving out prev and ending on curr: 40 to 52 gives
// 45, 50, 52. Equal values give an empty list.
std::vector<int> CountUpValues(int prev, int curr) {
    std::vector<int> out;
    if (prev == curr) return out;
    int value = prev;
    while (value != curr) {
        // Kept from prev towards curr; a fall lands on curr in one step.
        value += 5;
        if (value < prev) value = prev;
        if (value > curr) value = curr;
        out.push_back(value);
    }
    return out;
}

std::string BidText(int winCount, int bidAmount) {
    return std::to_string(winCount) + " / " + std::to_string(bidAmount);
}

}  // namespace Spades
