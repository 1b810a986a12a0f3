// Card play: who plays in what order, which cards a seat may play, and when a trump tops the
// trick. The human's card taps and the bots' choices are held to the same rules here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
// Which rule chose the playable cards; the human seat's log says so.
enum class PlayableRule {
    Any,            // leading, or nothing restricts the seat
    RevealedTrump,  // the seat asked for the trump and holds one
    LedSuit,
    OverTrump,
    NonTrump,
};
struct PlayableRuleSeen {
    PlayableRule rule = PlayableRule::Any;
    // The trump is shown and lies on a trick led in another suit.
    bool overTrumpSituation = false;
};
std::vector<int> PlayableCardIndexes(const CardList& hand, const CardList& board,
                                     const PlayContext& context, PlayableRuleSeen* seen = nullptr);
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

// What a card played onto the board does to the record's card memory: a trump-suit card played
// after the reveal is marked as a trump, an over-trump marks the led suit as trumped (for the
// rest of the match), and a jack, nine, ace or ten is noted as fallen. Returns whether the card
// tops the trick as an over-trump (the table's effect follows).
bool RecordPlayedCard(GameData& data, const CardList& board, TwentyNineCard& card);

// The early finish offered to the human while his hand holds 3 cards or more, once the trump is
// shown, when the round's result can no longer change and both teams have points.
struct SkipOffer {
    std::string result;  // "You Win!", "You Lost" or "You Lost!"
    std::string reason;  // "You won 20 points!" or "Opponent won 12 points!"
};
std::optional<SkipOffer> SkipOfferFor(const GameData& data, int handSize);

// Whether the human may ask for the trump: the trick has cards, the trump is hidden, a trump was
// chosen (a suit or no trump) and he holds no card of the led suit.
bool MayAskForTrump(const CardList& hand, const CardList& board, const GameData& data,
                    const PlayContext& context);

// The seventh card of a seventh-card trump: the third card of the bid winner's second delivery.
// None when the delivery is not that one (or the trump is no seventh-card trump).
std::optional<TwentyNineCard> SeventhCardOfDelivery(const GameData& data, int seat,
                                                    std::size_t handSizeBefore,
                                                    const CardList& delivery);

}  // namespace TwentyNine
