// Blackjack as a player explains it: you play alone against the dealer. Cards count their face
// value, jack, queen and king count 10, and an ace counts 11 unless that would take the hand over
// 21, when it counts 1. You bet, take two cards (the dealer takes one face up and one face down),
// then hit for more cards or stand; on a first hand of 9, 10 or 11 you may double the bet for
// exactly one more card, and a pair may be split into two hands, each with the same bet. Over 21
// is a bust and loses its bet, except that a split hand gets it back when the dealer, playing on
// for the other hand, busts too. Otherwise the dealer shows the hidden card and draws until 17
// or more. The higher total wins; a tie returns the bet; a win pays twice the bet, a two-card 21
// two and a half times.
//
// This file holds the fixed rules and the chip arithmetic: plain C++, no engine types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "card_kit/card.h"

namespace Blackjack {

// Chips are 64-bit everywhere: balances, bets and payouts.
using Chips = std::int64_t;

// The kit's card with its point value fixed when it is made: 2 to 10 their value, the court
// cards 10, the ace 0 (its worth is decided when the hand is counted).
class BlackJackCard : public Commons::Card {
public:
    BlackJackCard(Commons::CardType type, int value);
    int Point() const { return _point; }

private:
    int _point;
};

using BlackJackCardPtr = std::shared_ptr<BlackJackCard>;
using BlackJackCards = std::vector<BlackJackCardPtr>;

enum class MatchWinner { PLAYER = 0, DEALER = 1, DRAW = 2 };
enum class MatchEndText { BLACKJACK = 0, BUST = 1, PLAYER_WON = 2, DEALER_WON = 3, DRAW = 4 };
enum class PlayerTurn { HIT = 0, STAND = 1, DOUBLE = 2, SPLIT = 3 };

const char* MatchWinnerName(MatchWinner winner);
const char* PlayerTurnName(PlayerTurn turn);

// A hand's total with every ace at 1 and with every ace at 11.
struct SoftRange {
    int min = 0;
    int max = 0;
    int aces = 0;
};

class GameData {
public:
    static constexpr int AceMinPoint = 1;
    static constexpr int AceMaxPoint = 11;
    static constexpr int DealerMinimumPoints = 17;
    static constexpr int MaxPoints = 21;

    // The best total: at most one ace counts 11, and only when the hand stays at 21 or less.
    static int GetCardsPoints(const BlackJackCards& cards);
    static SoftRange GetSoftRange(const BlackJackCards& cards);
    // The points label: the total, or "min / max" while an ace still counts either way.
    static std::string PointsLabel(const BlackJackCards& cards);
    static bool IsBust(int points) { return points > MaxPoints; }
    // Two cards counting 21.
    static bool IsBlackjack(const BlackJackCards& cards);
    // Two totals over 21 draw; otherwise a bust loses, and then the higher total wins. An
    // unsplit hand that busts meets the dealer's first two cards, which never bust, so it loses;
    // after a split the dealer plays for the other hand, and a busted hand gets its bet back
    // when the dealer busts too.
    static MatchWinner GetMatchWinner(const BlackJackCards& playerCards,
                                      const BlackJackCards& dealerCards);
    static MatchEndText BannerFor(const BlackJackCards& playerCards, MatchWinner winner);
    // The dealer draws while below 17, unless the player holds a natural.
    static bool DealerDraws(int dealerPoints, bool isPlayerNatural);
};

// What the turn bar offers for a hand. extraBetAffordable: the balance, after a refill if one is
// needed, covers one more bet.
struct TurnOptions {
    bool hit = true;
    bool stand = true;
    bool doubleDown = false;
    bool split = false;
    int Count() const;
};
TurnOptions OfferedTurns(const BlackJackCards& cards, bool isSplit, bool extraBetAffordable);

// ---- chips ----

inline constexpr Chips kMaxChips = INT64_MAX;

// a + b, held at the range's ends instead of wrapping.
Chips SaturatingAdd(Chips a, Chips b);
// a × k, held at the range's ends.
Chips SaturatingMul(Chips a, Chips k);
// What a settled hand returns to the balance: the bet back on a draw, twice the bet on a win,
// two and a half times on a two-card 21 (halves rounded to the even neighbour), nothing on a
// loss.
Chips SettlementAmount(Chips bet, MatchWinner winner, bool isBlackjack);
// What the bet label counts to when the hand is settled: the amount, or the bet when lost.
Chips SettlementLabel(Chips bet, MatchWinner winner, bool isBlackjack);
// A refill tops the balance up to the refill amount; it never lowers it.
Chips RefilledBalance(Chips balance, Chips refillAmount);
// A bet may never exceed the balance.
Chips ClampBet(Chips bet, Chips balance);

// "12,500": the thousands grouped, as every chip label shows them.
std::string FormatChips(Chips chips);

// ---- the round ----

// The draws of the deck come from a source the caller hands in (the table hands in the
// engine's seeded root), so one seed replays every round.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A card as laid out ahead (tests lay out a hand): its suit and value.
using LaidOutCard = std::pair<Commons::CardType, int>;
// Where in the round's remaining deck the next card comes from: the first laid-out card still
// in it (the laid-out entries are used up as they are looked at), else one drawn at random.
// -1 for an empty deck.
int NextCardIndex(const BlackJackCards& deck, std::vector<LaidOutCard>& laidOut,
                  RandomSource& random);

// A round's result line: who came out ahead ("player", "dealer" or "draw") by what the round
// returned against what it staked.
const char* RoundWinner(Chips staked, Chips returned);

// Autoplay's play of the human's hand with the buttons offered: split a pair of aces or
// eights, double a first hand of 10 or 11, hit below 17, otherwise stand.
PlayerTurn AutoplayTurn(const BlackJackCards& hand, const TurnOptions& offered);

}  // namespace Blackjack
