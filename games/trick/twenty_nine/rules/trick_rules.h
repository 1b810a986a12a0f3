// Card play: who plays in what order, which cards a seat may play, and when a trump tops the
// trick. The human's card taps and the bots' choices are held to the same rules here.
#pragma once

#include <optional>
#include <vector>

#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

// The trick's seats in play order: the single-hand player (whose partner sits out), else the last
// trick's winner, else the seat after the dealer.
std::vector<int> TrickSequence(const GameData& data);

struct PlayContext {
    TNCardType trump = TNCardType::NONE;  // the trump suit, or NONE / JOKER
    bool isTrumpShown = false;
    bool justRevealed = false;  // this seat asked for the trump on this turn
    // The bid winner's face-down seventh card, kept back from play until the reveal.
    std::optional<TwentyNineCard> hiddenSeventhCard;
};

// The hand indexes the seat may play onto the trick (the cards on the board in play order).
// Follow suit when you can; after asking for the trump, play one if you hold one; once the trump
// is shown and a trump lies on a trick led in another suit, follow suit, else over-trump if you
// can, else play a card that is not a trump. Never empty for a non-empty hand.
std::vector<int> PlayableCardIndexes(const CardList& hand, const CardList& board,
                                     const PlayContext& context);
bool IsLegalPlay(const CardList& hand, const CardList& board, const PlayContext& context,
                 const TwentyNineCard& card);
// Whether the seat holds no card of the led suit (the hidden seventh card does not count), so it
// may ask for the trump while it is hidden.
bool CanAskForTrump(const CardList& hand, const CardList& board, const PlayContext& context);

// The card tops the trick as a trump: the trump is shown, the card is of its suit, the lead is
// another suit, and no trump already on the board outranks it.
bool IsOverTrump(const CardList& board, const TwentyNineCard& card, TNCardType trump,
                 bool isTrumpShown);

// The trick just decided ends the round: the eighth trick, or a single hand lost.
bool TrickEndsRound(const GameData& data);

}  // namespace TwentyNine
