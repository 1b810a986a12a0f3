// Plays whole Twenty-Nine rounds with bots in all four seats, using only the bots' decisions and
// the rules layer, and notes every broken rule it sees. The property test and the benchmark share
// it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/trick/twenty_nine/rules/bot_play.h"
#include "games/trick/twenty_nine/rules/game_logic.h"
#include "games/trick/twenty_nine/rules/trick_rules.h"
#include "games/trick/twenty_nine/rules/twenty_nine_rules.h"

namespace TwentyNine::BotRound {

// The record of one round. A fault does not always stop the round, so the list can hold several,
// and a round cut short by a fault is also marked as redealt.
struct Outcome {
    bool redealt = false;
    std::string reason;  // why the round was redealt
    int tricks = 0;
    int points = 0;       // card points taken by both teams
    int cardsPlayed = 0;  // cards that left the hands
    int corrected = 0;    // bot picks the trick rules refused and replaced
    // Counted before the redeal check that follows a reveal, so a reveal that ends the round is
    // included.
    int reveals = 0;
    std::vector<std::string> faults;
};

inline void Fault(Outcome& out, const std::string& what) {
    out.faults.push_back(what);
}

// Plays the round the record stands at (the dealer already chosen) and leaves the record ready
// for the next deal. `seventhCardTrump` overrides the bid winner's choice with the suit of its
// seventh card, as the human may choose, so a bot plays with its seventh card held back.
inline Outcome PlayRound(GameData& data, std::array<BotRoundState, 4>& bots, RandomSource& random,
                         bool seventhCardTrump = false) {
    Outcome out;
    // The bot states outlive the round, since the caller passes them in again; only their
    // per-round part is cleared here.
    for (BotRoundState& b : bots) b.ResetRoundData();
    // Every way out of the round goes through here. An empty reason means it was played out, and
    // only then is a score applied; scoring comes before PrepareNextDeal, which readies the record
    // for another round.
    auto finish = [&](const std::string& reason) {
        out.redealt = !reason.empty();
        out.reason = reason;
        if (!out.redealt) ApplyRoundScore(data, ScoreRound(data));
        PrepareNextDeal(data);
        return out;
    };

    CardList deck = BuildDeck();
    ShuffleDeck(deck, random);
    const std::vector<CardList> split = GroupPlayerCards(deck, data.dealerIndex);
    data.playerICards = split;
    std::array<CardList, 4> dealt;
    for (int s = 0; s < kSeatCount; ++s) {
        // Bidding, trump choice and doubling see only the first four cards of each seat; the hands
        // grow to their full size after that.
        dealt[s] = CardList(split[s].begin(), split[s].begin() + 4);
        data.playerToCards[s] = TwentyNineUtility::SortHand(dealt[s]);
    }
    if (auto why = CheckPersonNextToDealerCards(data)) return finish(*why);

    // The auction.
    Auction auction;
    auction.Start(data.dealerIndex);
    AuctionResult result;
    // The cap of 64 calls keeps an auction that fails to end from looping forever; it then falls
    // through to the fault below.
    for (int step = 0; step < 64 && !auction.IsOver(); ++step) {
        const int seat = auction.CurrentBidder();
        const BotBidAnswer answer = DecideBid(seat, data, dealt[seat], auction, bots[seat], random);
        // Legality is asked before the call is made, because an accepted call moves the auction
        // on. Asking both ways also shows up any disagreement between IsLegalBid and OnPlayerBid.
        if (!auction.IsLegalBid(seat, answer.call)) {
            Fault(out, "illegal bid " + std::to_string(answer.call));
        }
        result = auction.OnPlayerBid(seat, answer.call);
        if (result.step == AuctionStep::Rejected) {
            Fault(out, "rejected bid");
            return finish("rejected bid");
        }
    }
    if (result.step == AuctionStep::EveryonePassed) return finish("everyone passed");
    if (result.step != AuctionStep::Won) {
        Fault(out, "auction never ended");
        return finish("auction never ended");
    }
    data.bidWinnerIndex = result.seat;
    data.winningBid = result.bid;

    // Trump and the challenges.
    const TNCardType trump = DecideTrump(data.bidWinnerIndex, data, random);
    if (!IsSuit(trump) && trump != TNCardType::JOKER) Fault(out, "trump choice not a suit");
    data.trumpCardType = trump;
    if (seventhCardTrump) {
        // Index 6 counts in deal order, so the card is taken from the split and not from the
        // sorted hand.
        const TwentyNineCard seventh = split[static_cast<size_t>(data.bidWinnerIndex)][6];
        data.trumpCardType = seventh.TnCardType;
        data.isSeventhCardTrump = true;
        data.seventhCard = seventh;
    }
    const int doubler = FirstDoublerSeat(data.bidWinnerIndex);
    // The second seat is asked only if the first declines, so there is at most one double, and a
    // redouble is offered only after it.
    for (int seat : {doubler, PartnerSeat(doubler)}) {
        if (DecideDouble(seat, data, data.HandOf(seat), random).option == kOptionYes) {
            data.doubleRoundPlayerIndex = seat;
            if (DecideRedouble(data.bidWinnerIndex, data).option == kOptionYes) {
                data.redoubleRoundPlayerIndex = data.bidWinnerIndex;
            }
            break;
        }
    }
    for (int s = 0; s < kSeatCount; ++s) {
        data.playerToCards[s] = TwentyNineUtility::SortHand(split[s]);
    }
    if (DecideSingleHand().option != kOptionPass) Fault(out, "bot took a single hand");

    // The tricks.
    std::vector<HandData> previous;
    while (true) {
        // Raised before the checks, so the first trick runs with a count of 1 and the full-hand
        // check below happens once a round.
        data.currHandCount += 1;
        if (auto why = LastTrickRedealReason(data)) return finish(*why);
        if (data.currHandCount == 1) {
            if (auto why = AllPlayerCardOkCheck(data)) return finish(*why);
        }
        HandData trick;
        // Holds the same cards as the trick, in play order but without seats, which is the form
        // the legality checks take.
        CardList board;
        for (int seat : TrickSequence(data)) {
            CardList& hand = data.playerToCards[seat];
            const BotCardChoice choice =
                DecideCard(seat, data, previous, trick, bots[seat], random);
            PlayContext context;
            context.trump = data.trumpCardType;
            context.isTrumpShown = data.isTrumpShown;
            // The seventh card is held back only in the bid winner's own hand, and only until the
            // trump is shown.
            if (data.isSeventhCardTrump && seat == data.bidWinnerIndex && !data.isTrumpShown) {
                context.hiddenSeventhCard = data.seventhCard;
            }
            if (choice.revealTrumpFirst) {
                out.reveals += 1;
                // Must be asked while the context still says hidden; the lines after it switch the
                // trump to shown.
                if (!CanAskForTrump(hand, board, context))
                    Fault(out, "reveal asked while able to follow");
                data.isTrumpShown = true;
                context.isTrumpShown = true;
                context.hiddenSeventhCard.reset();
                // The card chosen along with the reveal is judged under the new state, so the
                // context is updated before IsLegalPlay runs.
                context.justRevealed = true;
                if (auto why = RevealRedealReason(data)) return finish(*why);
                // Shown, the seventh card is an ordinary card of its hand.
                data.isSeventhCardTrump = false;
                data.seventhCard.reset();
                // Looked up at the reveal; -1 means no seat holds the marriage and the bid stays
                // as it was.
                const int holder = FindMarriageHolder(data, data.trumpCardType);
                if (holder != -1) {
                    data.marriagePlayerIndex = holder;
                    data.winningBid =
                        BidAfterMarriage(data.winningBid, data.bidWinnerIndex, holder);
                }
            }
            if (choice.wasCorrected) out.corrected += 1;
            // The index is proved to be in range and to point at the chosen card before it is used
            // to erase; a bad one ends the round.
            if (choice.handIndex < 0 || choice.handIndex >= static_cast<int>(hand.size()) ||
                !SameCard(hand[static_cast<size_t>(choice.handIndex)], choice.card)) {
                Fault(out, "card not in hand: " + choice.card.ToString());
                return finish("card not in hand");
            }
            // An illegal card is noted but still played, so the round goes on and later faults are
            // seen too.
            if (!IsLegalPlay(hand, board, context, choice.card)) {
                Fault(out, "illegal card " + choice.card.ToString() + " by seat " +
                               std::to_string(seat));
            }
            TwentyNineCard card = choice.card;
            // Runs while the board holds only the earlier cards of the trick, so the leader's card
            // is recorded against an empty board.
            RecordPlayedCard(data, board, card);
            hand.erase(hand.begin() + choice.handIndex);
            trick.Add(seat, card);
            board.push_back(card);
            out.cardsPlayed += 1;
        }
        const int winner =
            TwentyNineUtility::GetMaxCardHolderIndexWRtoTrump(trick, data.trumpCardType);
        // Set before the trick is copied into the list of previous tricks, so the bots' later
        // decisions get it with its winner.
        trick.winnerPlayerIndex = winner;
        const int points = TwentyNineUtility::GetTotalPoints(trick);
        data.TeamOfSeat(winner).roundScoreCount += points;
        out.points += points;
        out.tricks += 1;
        data.handWinner = winner;
        data.lastHandCards = board;
        previous.push_back(trick);
        if (TrickEndsRound(data)) break;
    }
    // The empty reason marks the round as played out and lets it be scored.
    return finish("");
}

}  // namespace TwentyNine::BotRound
