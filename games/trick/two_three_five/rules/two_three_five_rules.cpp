/*
 * Holds the rules as functions without state: the deck, the seat order, the targets, the legal
 * cards, the trick winner, and the settling of trades and totals. GetNextPlayer underlies the turn
 * order, the trump chooser and the targets. Plays and trick winners are positions in the list
 * passed in, while dealers, trades and the match winner are seat numbers, and the two must not be
 * mixed.
 */
#include "games/trick/two_three_five/rules/two_three_five_rules.h"

#include <algorithm>

namespace TwoThreeFive {

int GameValue(CardType suit, int value) {
    if (value == 7 && suit == CardType::Heart) return kSevenOfHeartsValue;
    if (value == 7 && suit == CardType::Spade) return kSevenOfSpadesValue;
    if (value >= 8 && value <= kAceValue) return value;
    return 0;
}

Hand DeckOrder() {
    Hand deck;
    deck.reserve(kDeckSize);
    for (int s = 0; s < 4; ++s) {
        // Runs over face values, so a kept seven comes before the eight of its suit although its
        // game value is 15 or 16. Seven cards in each of four suits plus the two sevens make the
        // thirty.
        for (int v = 2; v <= kAceValue; ++v) {
            const auto suit = static_cast<CardType>(s);
            if (const int g = GameValue(suit, v); g > 0) deck.emplace_back(suit, g);
        }
    }
    return deck;
}

int GetNextPlayer(int playerIndex) {
    // Any number outside the seats also leads to seat 0, so -1 gives 0 just as 2 does.
    return playerIndex >= kSeatCount - 1 || playerIndex < 0 ? 0 : playerIndex + 1;
}

int DealerOf(int sequencePosition) {
    const int n = static_cast<int>(kDealerSequence.size());
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again. Position -1 becomes 2, which gives dealer 1.
    const int at = ((sequencePosition % n) + n) % n;
    return kDealerSequence[static_cast<std::size_t>(at)];
}

int TrumpChooserOf(int dealer) {
    return GetNextPlayer(dealer);
}

SeatCounts TargetTrickCounts(int dealer) {
    SeatCounts t{};
    const int first = GetNextPlayer(dealer);
    const int second = GetNextPlayer(first);
    // With dealer 2, seat 0 gets 5, seat 1 gets 3 and seat 2 gets 2. The targets add up to the ten
    // tricks of a round, so in a fully played round the tricks over target equal those short of
    // it.
    t[static_cast<std::size_t>(first)] = 5;
    t[static_cast<std::size_t>(second)] = 3;
    t[static_cast<std::size_t>(GetNextPlayer(second))] = 2;
    return t;
}

std::vector<int> TrickSequence(int leader) {
    std::vector<int> seq;
    int seat = leader;
    for (int i = 0; i < kSeatCount; ++i) {
        seq.push_back(seat);
        seat = GetNextPlayer(seat);
    }
    return seq;
}

bool HasSuit(const Hand& hand, CardType suit) {
    return std::any_of(hand.begin(), hand.end(),
                       [suit](const Card& c) { return c.cardType() == suit; });
}

std::vector<int> LegalPlays(const Hand& hand, const Hand& trick, CardType trump) {
    // Scans the whole hand and so, unlike the bots' scan, does not need the hand sorted.
    auto ofSuit = [&hand](CardType suit) {
        std::vector<int> out;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (hand[i].cardType() == suit) out.push_back(static_cast<int>(i));
        }
        return out;
    };
    if (!trick.empty()) {
        if (std::vector<int> led = ofSuit(trick.front().cardType()); !led.empty()) return led;
        if (trump != CardType::None) {
            if (std::vector<int> trumps = ofSuit(trump); !trumps.empty()) return trumps;
        }
    }
    std::vector<int> all(hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) all[i] = static_cast<int>(i);
    return all;
}

int GetWinnerIndex(const Hand& playedCards, CardType trump) {
    if (playedCards.empty()) return 0;
    auto highest = [&playedCards](auto counts) {
        int best = -1;
        for (std::size_t i = 0; i < playedCards.size(); ++i) {
            if (!counts(playedCards[i])) continue;
            // Only a strictly higher value replaces the best, so the earlier card stays on a tie.
            if (best < 0 ||
                playedCards[i].value() > playedCards[static_cast<std::size_t>(best)].value())
                best = static_cast<int>(i);
        }
        return best;
    };
    // Values above the ace belong to the two special sevens, which win whatever suit was led or is
    // trump.
    if (const int seven = highest([](const Card& c) { return c.value() > kAceValue; }); seven >= 0)
        return seven;
    if (trump != CardType::None) {
        if (const int t = highest([trump](const Card& c) { return c.cardType() == trump; }); t >= 0)
            return t;
    }
    // Cards of other suits are left out here however high they are: spade 9, spade 12, heart 14
    // with clubs as trump gives position 1.
    const CardType led = playedCards.front().cardType();
    const int best = highest([led](const Card& c) { return c.cardType() == led; });
    return best < 0 ? 0 : best;
}

std::vector<TradeRecord> TradeRecords(const SeatCounts& won, const SeatCounts& target) {
    SeatCounts surplus{}, deficit{};
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        surplus[s] = std::max(0, won[s] - target[s]);
        deficit[s] = std::max(0, target[s] - won[s]);
    }
    std::vector<TradeRecord> records;
    for (int taker = 0; taker < kSeatCount; ++taker) {
        for (int giver = 0; giver < kSeatCount; ++giver) {
            // References, so each trade lowers what the later pairs see. With 7, 2, 1 won against
            // 5, 3, 2, seat 0 is two over and trades one card with seat 1 and one with seat 2. No
            // seat is both over and short, so none trades with itself.
            int& left = surplus[static_cast<std::size_t>(taker)];
            int& owed = deficit[static_cast<std::size_t>(giver)];
            const int n = std::min(left, owed);
            if (n <= 0) continue;
            records.push_back({taker, giver, n});
            left -= n;
            owed -= n;
        }
    }
    return records;
}

int GetGameWinner(const SeatCounts& totals) {
    // The first seat above every seat before it: ties go to the lower seat.
    int winner = 0;
    // Totals of 18, 21, 21 give seat 1, while 20, 20, 20 leave seat 0 in front here and the check
    // below turns that into -1.
    for (int s = 1; s < kSeatCount; ++s) {
        if (totals[static_cast<std::size_t>(s)] > totals[static_cast<std::size_t>(winner)])
            winner = s;
    }
    // The human wins only alone at the top.
    if (winner == 0) {
        for (int s = 1; s < kSeatCount; ++s) {
            if (totals[static_cast<std::size_t>(s)] == totals[0]) return -1;
        }
    }
    return winner;
}

std::string TrickCountText(int won, int target) {
    return std::to_string(won) + " / " + std::to_string(target);
}

std::string CardName(const Card& card) {
    return card.ToString();
}

}  // namespace TwoThreeFive
