/*
 * Decides the seat order of a trick, the cards a seat may play, and what a played card or a
 * decided trick does to the round. PlayableCardIndexes holds the rule order, and IsLegalPlay asks
 * it rather than repeating the rules, so the two cannot disagree. The functions keep no state of
 * their own: they read the record or a PlayContext, and only RecordPlayedCard changes the record
 * and the card passed to it.
 */
#include "games/trick/twenty_nine/rules/trick_rules.h"

#include <algorithm>

namespace TwentyNine {

std::vector<int> TrickSequence(const GameData& data) {
    int leader;
    if (data.IsSingleHand()) {
        leader = data.singleHandPlayerIndex;
    } else if (data.handWinner >= 0 && data.handWinner < kSeatCount) {
        // A winner outside the seat range means no trick has been won yet, so the dealer's
        // neighbour leads. With winner 2 of four seats the order is 2, 3, 0, 1.
        leader = data.handWinner;
    } else {
        leader = NextSeat(data.dealerIndex);
    }
    std::vector<int> seats;
    for (int i = 0; i < kSeatCount; ++i) {
        const int seat = (leader + i) % kSeatCount;
        if (data.IsSingleHand() && seat == PartnerSeat(data.singleHandPlayerIndex)) continue;
        seats.push_back(seat);
    }
    return seats;
}

static bool IsHiddenSeventh(const PlayContext& ctx, const TwentyNineCard& c) {
    return ctx.hiddenSeventhCard && SameCard(*ctx.hiddenSeventhCard, c);
}

bool CanAskForTrump(const CardList& hand, const CardList& board, const PlayContext& ctx) {
    // This test must come first, since the led suit is read from the front of the board.
    if (board.empty() || ctx.isTrumpShown) return false;
    const TNCardType led = board.front().TnCardType;
    return std::none_of(hand.begin(), hand.end(), [&](const TwentyNineCard& c) {
        return c.TnCardType == led && !IsHiddenSeventh(ctx, c);
    });
}

std::vector<int> PlayableCardIndexes(const CardList& hand, const CardList& board,
                                     const PlayContext& ctx, PlayableRuleSeen* seen) {
    PlayableRuleSeen ignored;
    PlayableRuleSeen& out = seen ? *seen : ignored;
    // Clears what the caller's struct held from an earlier turn, as several returns below leave
    // the rule untouched.
    out = {};
    std::vector<int> all, open;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        all.push_back(i);
        if (!IsHiddenSeventh(ctx, hand[i])) open.push_back(i);
    }
    // The seventh card stays back while hidden, unless it is all the seat has.
    if (open.empty()) open = all;
    if (board.empty()) return open;

    auto pick = [&](auto pred) {
        std::vector<int> out;
        for (int i : open) {
            if (pred(hand[i])) out.push_back(i);
        }
        return out;
    };
    const TNCardType led = board.front().TnCardType;
    // With NONE or JOKER as trump no card counts as one, so the reveal and over-trump branches
    // never apply.
    const bool trumpIsSuit = IsSuit(ctx.trump);
    auto isTrump = [&](const TwentyNineCard& c) {
        return trumpIsSuit && c.TnCardType == ctx.trump;
    };

    // Points into the board, which stays unchanged for the whole call.
    const TwentyNineCard* highestTrump = nullptr;
    for (const TwentyNineCard& c : board) {
        if (isTrump(c) && (!highestTrump || IsHigherInRank(c, *highestTrump))) highestTrump = &c;
    }

    const auto ledSuit = pick([&](const TwentyNineCard& c) { return c.TnCardType == led; });
    const auto trumps = pick(isTrump);
    const bool overTrumpRule =
        board.size() >= 2 && !isTrump(board.front()) && highestTrump && ctx.isTrumpShown;
    out.overTrumpSituation = overTrumpRule;
    // Comes before the over-trump rule: a seat that has just asked may play any of its trumps,
    // even one too low to top the trick.
    if (ctx.justRevealed && !trumps.empty() && ledSuit.empty()) {
        out.rule = PlayableRule::RevealedTrump;
        return trumps;
    }
    if (!ledSuit.empty()) {
        out.rule = PlayableRule::LedSuit;
        return ledSuit;
    }
    if (overTrumpRule) {
        const auto higher = pick([&](const TwentyNineCard& c) {
            return isTrump(c) && IsHigherInRank(c, *highestTrump);
        });
        if (!higher.empty()) {
            out.rule = PlayableRule::OverTrump;
            return higher;
        }
        const auto nonTrumps = pick([&](const TwentyNineCard& c) { return !isTrump(c); });
        if (!nonTrumps.empty()) {
            out.rule = PlayableRule::NonTrump;
            return nonTrumps;
        }
    }
    // Reached with the rule still Any, also when the seat holds nothing but trumps too low to top
    // the one on the board.
    return open;
}

bool IsLegalPlay(const CardList& hand, const CardList& board, const PlayContext& ctx,
                 const TwentyNineCard& card) {
    for (int i : PlayableCardIndexes(hand, board, ctx)) {
        if (SameCard(hand[i], card)) return true;
    }
    return false;
}

bool IsOverTrump(const CardList& board, const TwentyNineCard& card, TNCardType trump,
                 bool isTrumpShown) {
    if (board.empty() || !isTrumpShown || !IsSuit(trump) || card.TnCardType != trump) return false;
    const TNCardType led = board.front().TnCardType;
    if (led == trump || led == card.TnCardType) return false;
    for (const TwentyNineCard& c : board) {
        // Cards of other suits cannot outrank a trump, so only trumps are compared, by points
        // first; face value separates those worth nothing, so an 8 does not top a queen.
        if (c.TnCardType != trump) continue;
        if (c.CardPoint > card.CardPoint) return false;
        if (c.CardPoint == 0 && card.CardPoint == 0 && c.CardValue > card.CardValue) return false;
    }
    return true;
}

bool TrickEndsRound(const GameData& data) {
    // 32 cards among four seats make eight tricks. The count must already include the trick just
    // decided.
    return data.currHandCount >= 8 || (data.IsSingleHand() && data.isSingleHandLost);
}

bool RecordPlayedCard(GameData& data, const CardList& board, TwentyNineCard& card) {
    // Set on each play, so a trump-suit card played before the reveal is stored as false.
    card.playedAsTrump =
        data.isTrumpShown && IsSuit(data.trumpCardType) && card.TnCardType == data.trumpCardType;
    const bool overTrump =
        !board.empty() && IsOverTrump(board, card, data.trumpCardType, data.isTrumpShown);
    // The flag is filed under the suit that was led, not under the trump. It is only ever set
    // here, never cleared.
    if (overTrump) data.isTrumpPlayedAgainstCardType[board.front().TnCardType] = true;
    switch (card.CardValue) {
        case 11:
            data.isJackPlayed[card.TnCardType] = true;
            break;
        case 9:
            data.isNinePlayed[card.TnCardType] = true;
            break;
        case 14:
            data.isAcePlayed[card.TnCardType] = true;
            break;
        case 10:
            data.isTenPlayed[card.TnCardType] = true;
            break;
        default:
            break;
    }
    return overTrump;
}

std::optional<SkipOffer> SkipOfferFor(const GameData& d, int handSize) {
    if (handSize < 3 || !d.isTrumpShown || d.bidWinnerIndex < 0) return std::nullopt;
    const int bid = d.winningBid;
    const int ours = d.clientTeamData.roundScoreCount;
    const int theirs = d.opponentTeamData.roundScoreCount;
    if (ours < 1 || theirs < 1) return std::nullopt;
    // Each suit holds 7 points (jack 3, nine 2, ace 1, ten 1), and four suits make 28.
    constexpr int kAll = 28;
    // Even seats are the client's team, odd seats the opponents.
    const bool oursBid = d.bidWinnerIndex % 2 == 0;
    const std::string weWon = "You won " + std::to_string(ours) + " points!";
    const std::string theyWon = "Opponent won " + std::to_string(theirs) + " points!";
    // The bid is out of reach once the other side holds too much. With a bid of 20, 9 points
    // against leave 19, so it is lost; 8 leave exactly 20, so no offer is made yet.
    if (oursBid && kAll - theirs < bid) return SkipOffer{"You Lost", theyWon};
    if (!oursBid && kAll - ours < bid) return SkipOffer{"You Win!", weWon};
    if (oursBid && ours >= bid) return SkipOffer{"You Win!", weWon};
    if (!oursBid && theirs >= bid) return SkipOffer{"You Lost!", theyWon};
    return std::nullopt;
}

bool MayAskForTrump(const CardList& hand, const CardList& board, const GameData& data,
                    const PlayContext& context) {
    // JOKER passes this test, so a no-trump choice can be asked for like a suit.
    if (data.trumpCardType == TNCardType::NONE || data.IsSingleHand()) return false;
    return CanAskForTrump(hand, board, context);
}

std::optional<TwentyNineCard> SeventhCardOfDelivery(const GameData& data, int seat,
                                                    std::size_t handSizeBefore,
                                                    const CardList& delivery) {
    // Once the seventh card is recorded, later deliveries give none, so it is picked once. A hand
    // of 4 plus the third card delivered makes seven, hence index 2.
    if (!data.isSeventhCardTrump || data.bidWinnerIndex != seat || data.seventhCard ||
        handSizeBefore < 4 || delivery.size() < 3) {
        return std::nullopt;
    }
    return delivery[2];
}

}  // namespace TwentyNine
