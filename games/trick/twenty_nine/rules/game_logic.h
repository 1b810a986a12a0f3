// The bots' judgement of a hand before the card play: the call in the auction, the trump choice
// and the answers to double, re-double and single hand. A bot judges all eight of its cards for
// the round (they are split from the deck before the first deal) and reads both game scores.
#pragma once

#include <array>
#include <string>

#include "games/trick/twenty_nine/rules/auction_rules.h"
#include "games/trick/twenty_nine/rules/bot_round_state.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/random_source.h"

namespace TwentyNine {

// The answer to a yes-or-no question: 0 for yes (double, re-double, single hand), 1 for pass.
inline constexpr int kOptionYes = 0;
inline constexpr int kOptionPass = 1;

// Which of the seat's think-time ranges an answer waits for before it is handed back.
enum class BotWait {
    None,            // at once
    Bid,             // minBidDelay to maxBidDelay
    Challenge,       // minDoubleDelay to maxDoubleDelay
    PlayingCard,     // minPlayingCardDelay to maxPlayingCardDelay
    MarriageAnim,    // the table's wait for the marriage animation to end
    TrumpRevealAnim  // the table's wait for the trump reveal animation
};
// min + d * (max - min) for a draw d in [0, 1).
inline double ThinkTime(double minDelay, double maxDelay, double d) {
    return minDelay + d * (maxDelay - minDelay);
}

// A bot's auction turn: the call it makes (16 to 28, or kPass) and the bubble text once it is made.
struct BotBidAnswer {
    int call = kPass;
    BotWait wait = BotWait::Bid;  // the bubble reads "Thinking", then "-", meanwhile
};
// A double, re-double or single-hand answer and what the chat bubble shows with it.
struct BotChallengeAnswer {
    int option = kOptionPass;
    BotWait wait = BotWait::Challenge;
    const char* text = nullptr;  // "Double" or "Re-Double" on a yes, else none
    double textShowSeconds = 0;
};
// After a single-hand pass the bubble fades out this long after the answer.
inline constexpr double kSingleHandBubbleFadeDelay = 3.5;
inline constexpr double kBubbleFadeSeconds = 0.35;
inline constexpr double kChallengeTextSeconds = 5;

// The text the bubble shows for a call: "Pass" or the number.
std::string BidText(int call);

namespace GameLogic {

inline constexpr int MinimumCallAllowed = 16;

// The hand split by suit, indexed by the suit's TNCardType value (spade, heart, club, diamond),
// each in hand order; cards of no suit are left out.
using SuitLists = std::array<CardList, 4>;
SuitLists InitializingSpecificCardList(const CardList& playerCards);

// A queen, a jack and at least one card that is neither.
bool IsMarriageAcceptableForBid(const CardList& cards);
// The suit's points, plus its length, plus 2 for an acceptable marriage; 0 for an empty suit.
int GetSuitTotalPointsForTrumpSelection(const CardList& suitCards);
// A side suit's points, the nine counting 1 when bare and 2 when guarded.
int GetNonTrumpTotalPointForBid(const CardList& suitCards);
// The highest suit power of the four.
int GetTrumpSuitTotalPoints(const SuitLists& suits);
// The strongest suit, the earlier of equals. An odd seat may take the second-placed suit instead
// (one even draw) while the scores allow it and that suit holds two cards or more.
TNCardType GetTrumpSuit(const SuitLists& suits, int playerIndex, const GameData& data,
                        RandomSource& random);
// minCall when the hand's power carries a call that high, else kPass. Seat 2 calls one lower and
// never above 18.
int GetCalculatedBidCall(const SuitLists& suits, int minCall, int playerIndex, const GameData& data,
                         RandomSource& random);

// The call the hand is worth on this turn: 16 to 21, or 15 / kPass for a pass. `targetCall` is
// the standing bid (kPass while nobody has bid). Records the call in the state.
int GetBid(const CardList& playerCards, int playerIndex, int targetCall, const Auction& auction,
           const GameData& data, BotRoundState& state, RandomSource& random);

// No trump for three jacks with no suit longer than two, else GetTrumpSuit. Never SEVENTH.
TNCardType GetTrumpCard(const CardList& cards, int playerIndex, const GameData& data,
                        RandomSource& random);

// The double chance in percent, from the jacks among the dealt cards and the winning bid.
int GetDoubleCallPercentage(const CardList& dealtCards, int playerIndex, const GameData& data);

}  // namespace GameLogic

// The seat's entries. The hand judged in the auction: the seat's eight cards for the round, or
// the cards it was dealt when the round's split is not there (a resumed match).
BotBidAnswer DecideBid(int seat, const GameData& data, const CardList& dealtCards,
                       const Auction& auction, BotRoundState& state, RandomSource& random);
// The bid winner's trump; judged on the round's eight cards, or the current hand when the split
// is not there (a resumed match).
TNCardType DecideTrump(int seat, const GameData& data, RandomSource& random);
// Asked when the bid winner is on the other team; judges only the dealt cards.
BotChallengeAnswer DecideDouble(int seat, const GameData& data, const CardList& dealtCards,
                                RandomSource& random);
// Asked of the bid winner after a double: only an odd seat far behind re-doubles.
BotChallengeAnswer DecideRedouble(int seat, const GameData& data);
// Bots never play a single hand.
BotChallengeAnswer DecideSingleHand();

// The tricks a hand takes whoever leads: in each suit, the cards it holds from the top of the
// suit down without a gap.
int SureTricks(const CardList& hand);
// The autoplay seat's own rule for the single hand, which only the human may take: take it on a
// hand of six sure tricks or more.
inline constexpr int kSingleHandSureTricks = 6;
bool AutoplayTakesSingleHand(const CardList& hand);

}  // namespace TwentyNine
