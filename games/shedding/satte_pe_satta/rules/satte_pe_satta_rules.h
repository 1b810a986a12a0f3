// Satte Pe Satta, as a player would explain it.
//
// Four players, you and three others, get thirteen cards each from one deck. Each suit has a
// row on the table that is built out from its seven. The seven of hearts opens every round:
// until it is laid nobody may lay anything else, and you, who always play first, pass when you
// do not hold it. After that, on your turn you may lay a seven on its suit's empty row, or
// extend a row by the next card up (8, 9, 10, jack, queen, king) or down (6, 5, 4, 3, 2, ace)
// from its ends, one card at a time. When you cannot lay anything you pass. The round stops the
// moment somebody lays their last card; everyone else adds up the cards they still hold (ace 1,
// two to ten as they stand, jack 11, queen 12, king 13) onto their total. After five rounds the
// lowest total wins, and a tie for the lowest with you counts as your win.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_card.h"

namespace SattePeSatta {

inline constexpr int kSeatCount = 4;
inline constexpr int kSuitCount = 4;
inline constexpr int kMaxRoundCount = 5;

// Where a card goes on its suit's row.
enum class StackCardPosition {
    TOP = 0,     // one above the row's highest card
    CENTER = 1,  // the seven, on the empty row
    BOTTOM = 2,  // one below the row's lowest card
    NONE = 3,    // not playable; also the pass
};
std::string_view PositionName(StackCardPosition position);

// One suit's row: empty until its seven is laid, then its lowest and highest card.
struct SuitRow {
    CardType suit = CardType::None;
    int low = 0;   // 0 while the row has no seven
    int high = 0;  // 0 while the row has no seven

    bool HasSeven() const { return low != 0; }
    // Where the card may go on this row: its seven on the empty row, else the next card up or
    // down from the row's ends; NONE for any other card and for another suit.
    StackCardPosition GetCardPlayPosition(const Commons::ICard& card) const;
    // Lays the card where the position says; nothing for NONE.
    void AddCard(const Commons::ICard& card, StackCardPosition position);
};

// The four rows, indexed by CardType (Spade 0, Heart 1, Club 2, Diamond 3).
struct SuitRows {
    std::array<SuitRow, kSuitCount> rows{
        {{CardType::Spade}, {CardType::Heart}, {CardType::Club}, {CardType::Diamond}}};

    // The position on the card's own row; NONE for a card without a suit.
    StackCardPosition GetCardPlayPosition(const Commons::ICard& card) const;
    void PlayCard(const Commons::ICard& card, StackCardPosition position);
    // Every row empty again, as a new round starts.
    void Reset();
    // Cards laid on all four rows.
    int CardCount() const;
};

// A card of the hand that may be laid now, and where.
struct PlayableCard {
    int handIndex = -1;
    StackCardPosition position = StackCardPosition::NONE;
};

// The hand's cards that may be laid this turn, highest value first, cards of equal value in hand
// order. While the seven of hearts is awaited it is the only card that may be laid.
std::vector<PlayableCard> GetPlayableCards(const std::vector<SattePeSattaCard>& hand,
                                           const SuitRows& rows, bool isWaitingForSevenOfHearts);

// The bot's move from its playable cards: the first (the highest value, the earlier in hand
// order between equals); none is a pass.
std::optional<PlayableCard> ChooseBotPlay(const std::vector<PlayableCard>& playable);

// What the cards still held count at a round's end: ace 1 up to king 13.
int GetTotalCardValue(const std::vector<SattePeSattaCard>& hand);

using SeatTotals = std::array<int, kSeatCount>;

// The seats by total, lowest first; equal totals keep seat order.
std::array<int, kSeatCount> RankSeats(const SeatTotals& totals);
// The human (seat 0) wins with the lowest total, a tie for the lowest included.
bool IsClientWinner(const SeatTotals& totals);
// The match ends with its fifth round.
bool IsMatchOver(int roundCount);

// Cards each seat is dealt: the deck shared out evenly, the rest left over.
int CardsPerSeat(int deckCount, int seatCount);

}  // namespace SattePeSatta
