// The 32-card deck (seven to ace of each suit), the deal order, and the biased deal that can plan
// a good hand for the human.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/random_source.h"

namespace TwentyNine {

inline constexpr int kDeckSize = 32;
inline constexpr int kPacketSize = 4;

// Suit-major in the kit's suit order (spades, hearts, clubs, diamonds), values 7 to 14.
CardList BuildDeck();
// Fisher-Yates with the source.
void ShuffleDeck(CardList& deck, RandomSource& random);
// Whether the list is exactly the 32 cards, each once.
bool IsCompleteDeck(const CardList& deck);

// Packet k (0 to 7) is deck positions 4k to 4k+3 and goes to the seat dealer + 1 + k.
inline int SeatForPacket(int packet, int dealerIndex) {
    return (dealerIndex + 1 + packet) % kSeatCount;
}
// Each seat's eight cards in the order it receives them, known before the first card is dealt.
std::vector<CardList> GroupPlayerCards(const CardList& deck, int dealerIndex);
// The cards of packet k (fewer when the deck is short).
CardList PacketCards(const CardList& deck, int packet);
// The deck as it stands between the two deals: the rest of each seat's eight cards of the split
// (those its hand does not hold), in the order the second deal gives them. None when the hands
// are not four cards each out of the split. A resumed round deals these, not a new deck's.
std::optional<CardList> SecondDealDeck(const std::vector<CardList>& playerICards,
                                       const std::map<int, CardList>& hands, int dealerIndex);

struct GatheredDeck {
    CardList deck;
    bool wasRebuilt = false;  // the gathered cards were not the 32: a fresh deck replaced them
};
// Gathers the round's cards back: the played cards, then each seat's hand. A copy of the same
// card keeps one; anything but the 32 cards gives a fresh deck, never a short one to deal from.
// Trump marks are cleared.
GatheredDeck GatherDeck(const CardList& played, const std::vector<CardList>& hands);

// Whether this round's deal plans a good hand for the human: always in a match's first round of a
// first game ever, later with 21 in 101 (11 in 101 once the first-game marker is present).
bool ShouldPlanGoodHand(int roundCount, bool isFirstGameEver, RandomSource& random);
// The table clears the first-game marker with a chance of 1 in 15 when it opens.
bool ShouldClearFirstGameMarker(RandomSource& random);

// The three planned hands for the human, in dealing order (the first four are the first packet).
CardList GetClientPlayerMarriageCards(RandomSource& random);  // J Q K of one suit, then 2, 2, 1
CardList GetGoodCards0(RandomSource& random);  // J 9 (K or 10) A of one suit, another jack
CardList GetGoodCards1(RandomSource& random);  // J and 3 or 4 more of one suit, then two suits
// One of the three: the marriage hand 1 in 10, else A or B evenly.
CardList ChooseGoodCards(RandomSource& random);

// Orders the deck so that each planned seat receives its planned cards in planned order (slots
// past a plan are random cards of the rest); every other card is dealt at random. The result is
// the 32 cards in deal order. Planned cards missing from the deck, or beyond eight, are ignored.
CardList ArrangeDeck(const CardList& deck, const std::map<int, CardList>& plannedCards,
                     int dealerIndex, RandomSource& random);

}  // namespace TwentyNine
