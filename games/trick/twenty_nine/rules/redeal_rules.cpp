/*
 * Checks the deal at set moments of a round and answers with the text of a reason to redeal, or
 * nullopt to play on. AllPlayerCardOkCheck alone writes to the record: it stores the team found
 * without trump, and RevealRedealReason reads that later, so the first must have run in the same
 * round. A trump that is a real suit is looked up with HoldsSuit, a seventh-card trump with
 * HasTrumpCard, which does not count the seventh card itself.
 */
#include "games/trick/twenty_nine/rules/redeal_rules.h"

#include <algorithm>

#include "games/trick/twenty_nine/rules/rules_log.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"

namespace TwentyNine {

std::string_view GetPlayerString(int seat) {
    switch (seat) {
        case 0:
            return "You ";
        case 1:
            return "Opponent (Right) ";
        case 2:
            return "Your Partner ";
        case 3:
            return "Opponent (Left) ";
        default:
            return "";
    }
}

// Compares each card with the first one. An empty hand gives false, and front() is then not
// reached because the lambda never runs.
bool HasMoreThanOneCardType(const CardList& hand) {
    return std::any_of(hand.begin(), hand.end(), [&](const TwentyNineCard& c) {
        return c.TnCardType != hand.front().TnCardType;
    });
}

bool HasFourJacks(const CardList& hand) {
    return TwentyNineUtility::GetJackCount(hand) == 4;
}

bool HasTrumpCard(const CardList& hand, const GameData& data, bool isWithPoint) {
    if (!data.isSeventhCardTrump || !data.seventhCard) return true;
    const TwentyNineCard& seventh = *data.seventhCard;
    return std::any_of(hand.begin(), hand.end(), [&](const TwentyNineCard& c) {
        return c.TnCardType == seventh.TnCardType && !SameCard(c, seventh) &&
               (!isWithPoint || c.CardPoint > 0);
    });
}

static bool HoldsSuit(const CardList& hand, TNCardType suit) {
    return std::any_of(hand.begin(), hand.end(),
                       [&](const TwentyNineCard& c) { return c.TnCardType == suit; });
}

bool DoesOpponentHaveTrump(const GameData& data, int seat) {
    RulesLog("OpponentHasTrump playerIndex ", seat, " vs ", PreviousSeat(seat), " ",
             NextSeat(seat));
    return HoldsSuit(data.HandOf(PreviousSeat(seat)), data.trumpCardType) ||
           HoldsSuit(data.HandOf(NextSeat(seat)), data.trumpCardType);
}

std::optional<std::string> CheckPersonNextToDealerCards(const GameData& data) {
    RulesLog("__CheckPersonNextToDealerCards: Next person index = ", NextSeat(data.dealerIndex));
    if (NextSeat(data.dealerIndex) != 0) return std::nullopt;
    const int points = TwentyNineUtility::GetPoints(data.HandOf(0));
    RulesLog("__CheckPersonNextToDealerCards: Next person has point card? = ", points);
    if (points > 0) return std::nullopt;
    return std::string(RedealReason::kNoPointForHuman);
}

std::optional<std::string> AllPlayerCardOkCheck(GameData& data) {
    const int bidWinner = data.bidWinnerIndex;
    const bool hasBidWinner = bidWinner >= 0 && bidWinner < kSeatCount;

    // Cleared before the test, so a finding from an earlier round cannot reach this round's
    // reveal.
    data.teamWithoutTrumpIndex = -1;
    // Needs the trump to be a real suit, so an unset trump or the seventh-card choice leaves -1
    // here. The team recorded is the one facing the bid winner: a winner in seat 2, on team 0,
    // gives 1.
    if (hasBidWinner && IsSuit(data.trumpCardType) && !DoesOpponentHaveTrump(data, bidWinner)) {
        data.teamWithoutTrumpIndex = TeamOf(bidWinner) == 0 ? 1 : 0;
    }

    std::optional<std::string> seatReason;
    // Stops at the first seat with a reason, and within a seat tests no point, then one suit, then
    // four jacks. The reason is held back instead of returned, because the bid winner's trump
    // check below goes before it.
    for (int seat = 0; seat < kSeatCount && !seatReason; ++seat) {
        const CardList& hand = data.HandOf(seat);
        std::string_view why;
        const bool hasPoint = TwentyNineUtility::GetPoints(hand) > 0;
        RulesLog("Game Dismiss : HasCardWithPoint ", hasPoint);
        bool oneSuit = false;
        if (!hasPoint) {
            why = RedealReason::kNoPointCard;
        } else {
            oneSuit = !HasMoreThanOneCardType(hand);
            RulesLog("Game Dismiss : HasMoreThanOneCardType ", !oneSuit);
            if (oneSuit) {
                why = RedealReason::kOneCardType;
            } else {
                const bool fourJacks = HasFourJacks(hand);
                RulesLog("Game Dismiss : HasFourJacks ", fourJacks);
                if (fourJacks) why = RedealReason::kFourJacks;
            }
        }
        if (!why.empty()) {
            seatReason = std::string(GetPlayerString(seat)) + std::string(why);
            RulesLog("Game Dismiss ", !hasPoint, " ", oneSuit);
        }
    }

    // Outranks the seat reasons: if seat 1 holds four jacks and the bid winner has no further
    // trump worth a point, the trump text is the one returned.
    if (hasBidWinner && data.isSeventhCardTrump) {
        // clang-format off
        RulesLog("__DismissGame: It is seventh card trump, see if bid winner has other point card than seventh card");
        // clang-format on
        if (!HasTrumpCard(data.HandOf(bidWinner), data, true)) {
            RulesLog("__DismissGame: Player doesnt have any trump Point card!");
            return std::string(RedealReason::kNoTrumpPointCard);
        }
    }
    if (seatReason) return seatReason;
    // HasTrumpCard answers true for a trump that is not the seventh card, so this can fire only
    // for a seventh-card trump, and only when both neighbours lack the suit. A bid winner on team
    // 1 means the human's team is the one without trump.
    if (hasBidWinner && !HasTrumpCard(data.HandOf(PreviousSeat(bidWinner)), data, false) &&
        !HasTrumpCard(data.HandOf(NextSeat(bidWinner)), data, false)) {
        return std::string(TeamOf(bidWinner) == 1 ? RedealReason::kYourTeamNoTrump
                                                  : RedealReason::kOpponentTeamNoTrump);
    }
    return std::nullopt;
}

std::optional<std::string> RevealRedealReason(const GameData& data) {
    if (!IsSuit(data.trumpCardType)) return std::nullopt;
    // The stored -1, for no team found, falls through both tests and lets the round go on.
    if (data.teamWithoutTrumpIndex == 1)
        return std::string(RedealReason::kOpponentsNoTrumpAtReveal);
    if (data.teamWithoutTrumpIndex == 0) return std::string(RedealReason::kYourTeamNoTrumpAtReveal);
    return std::nullopt;
}

std::optional<std::string> LastTrickRedealReason(const GameData& data) {
    if (data.currHandCount >= 8 && !data.IsSingleHand() && !data.isTrumpShown) {
        return std::string(RedealReason::kTrumpNotShown);
    }
    return std::nullopt;
}

}  // namespace TwentyNine
