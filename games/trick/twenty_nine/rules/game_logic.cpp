/*
 * Makes the bots' choices before card play: bid, trump, double, redouble and single hand. Bid and
 * trump are judged on the seat's full eight cards when the split is known, otherwise on the cards
 * it has. Bidding adds the strongest suit's total to half the side suits' points, turns that power
 * into a maximum call, then bends the result by match score and the partner's bid. BotRoundState
 * records the calls; GameData is read and not changed.
 */
#include "games/trick/twenty_nine/rules/game_logic.h"

#include <algorithm>

#include "games/trick/twenty_nine/rules/rules_log.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"

namespace TwentyNine {

std::string BidText(int call) {
    return call == kPass ? std::string("Pass") : std::to_string(call);
}

namespace GameLogic {

namespace {

// A draw from 0 to 1, both ends included.
double DrawUnit(RandomSource& random) {
    return random.Range(0, 1'000'001) / 1'000'000.0;
}

// Also the tie-break: the stable sort in GetTrumpSuit keeps this order among equal suits, so
// spades win a tie with hearts.
constexpr std::array<TNCardType, 4> kSuitOrder{TNCardType::SPADE, TNCardType::HEART,
                                               TNCardType::CLUB, TNCardType::DIAMOND};

int ScoreOfEvenSeats(const GameData& data) {
    return data.clientTeamData.gameScoreCount;
}
int ScoreOfOddSeats(const GameData& data) {
    return data.opponentTeamData.gameScoreCount;
}

// The maximum call for a power, or kPass; seat 2 sits one step lower from 8 on.
int MaximumCallForPower(int power, bool isPartnerSeat) {
    if (power < 5) return kPass;
    if (power <= 7) return 16;
    // Power 11 gives 17 + 3 / 2 = 18, or 17 for seat 2. Two more points of power add one call, up
    // to the cap of 21.
    const int call = power >= 16 ? 21 : 17 + (power - 8) / 2;
    return isPartnerSeat ? call - 1 : call;
}

}  // namespace

SuitLists InitializingSpecificCardList(const CardList& playerCards) {
    SuitLists suits;
    for (const TwentyNineCard& c : playerCards) {
        if (IsSuit(c.TnCardType)) suits[static_cast<size_t>(c.TnCardType)].push_back(c);
    }
    return suits;
}

bool IsMarriageAcceptableForBid(const CardList& cards) {
    const bool queen = std::any_of(cards.begin(), cards.end(),
                                   [](const TwentyNineCard& c) { return c.CardValue == 12; });
    const bool jack = std::any_of(cards.begin(), cards.end(),
                                  [](const TwentyNineCard& c) { return c.CardValue == 11; });
    const bool other = std::any_of(cards.begin(), cards.end(), [](const TwentyNineCard& c) {
        return c.CardValue != 12 && c.CardValue != 11;
    });
    return queen && jack && other;
}

// Length counts like points: three cards worth 5 points score 5 + 3 = 8 before the possible extra
// 2.
int GetSuitTotalPointsForTrumpSelection(const CardList& suitCards) {
    if (suitCards.empty()) return 0;
    return TwentyNineUtility::GetPoints(suitCards) + static_cast<int>(suitCards.size()) +
           (IsMarriageAcceptableForBid(suitCards) ? 2 : 0);
}

int GetNonTrumpTotalPointForBid(const CardList& suitCards) {
    int total = 0;
    bool hasNine = false;
    for (const TwentyNineCard& c : suitCards) {
        if (c.CardValue == 9) {
            hasNine = true;
        } else {
            total += c.CardPoint;
        }
    }
    // The nine was left out of the sum and is added here at a fixed worth: 1 when it is alone in
    // the suit, 2 when another card goes with it.
    if (hasNine) total += suitCards.size() == 1 ? 1 : 2;
    return total;
}

int GetTrumpSuitTotalPoints(const SuitLists& suits) {
    int best = 0;
    for (const CardList& s : suits) best = std::max(best, GetSuitTotalPointsForTrumpSelection(s));
    return best;
}

TNCardType GetTrumpSuit(const SuitLists& suits, int playerIndex, const GameData& data,
                        RandomSource& random) {
    std::array<std::pair<TNCardType, int>, 4> ranked;
    for (size_t i = 0; i < kSuitOrder.size(); ++i) {
        const TNCardType suit = kSuitOrder[i];
        ranked[i] = {suit, GetSuitTotalPointsForTrumpSelection(suits[static_cast<size_t>(suit)])};
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    TNCardType choice = ranked[0].first;
    // An odd seat takes its second-best suit about half the time, if the scores allow it and that
    // suit has at least two cards. The draw comes before the score tests, so it is made even when
    // they fail.
    if (playerIndex % 2 == 1 && TwentyNineUtility::IsOddInFavor(50, random) &&
        ScoreOfEvenSeats(data) <= 2 && ScoreOfOddSeats(data) >= -2 &&
        suits[static_cast<size_t>(ranked[1].first)].size() >= 2) {
        choice = ranked[1].first;
    }
    return choice;
}

// Returns the lowest call that keeps the seat in, not the most it could afford. A best suit of 8
// and sides of 5 give power 8 + 2 = 10 and, except for seat 2, a maximum of 18: a minimum of 17
// returns 17, a minimum of 19 passes.
int GetCalculatedBidCall(const SuitLists& suits, int minCall, int playerIndex, const GameData& data,
                         RandomSource& random) {
    const TNCardType trump = GetTrumpSuit(suits, playerIndex, data, random);
    const int best = GetTrumpSuitTotalPoints(suits);
    int sides = 0;
    for (TNCardType suit : kSuitOrder) {
        if (suit != trump) sides += GetNonTrumpTotalPointForBid(suits[static_cast<size_t>(suit)]);
    }
    const int power = best + sides / 2;
    const int maxCall = MaximumCallForPower(power, playerIndex == 2);
    if (playerIndex == 2 && minCall > 18) return kPass;
    return maxCall >= minCall ? minCall : kPass;
}

int GetBid(const CardList& playerCards, int playerIndex, int targetCall, const Auction& auction,
           const GameData& data, BotRoundState& state, RandomSource& random) {
    // One below the opening bid of 16, so DecideBid turns it into a pass, though it still goes
    // through record.
    constexpr int kPassCall = 15;
    // The early passes below return without this and leave isBidCalled and maxBidCall untouched.
    auto record = [&](int call) {
        state.isBidCalled = true;
        state.maxBidCall = std::max(state.maxBidCall, call);
        return call;
    };

    int minCallToGive = MinimumCallAllowed;
    // A seat that may stay can match the standing bid, while another must go one higher: 17 on the
    // table means 17 or 18.
    if (targetCall != kPass) {
        minCallToGive = auction.CanPlayerIStayOnBid(playerIndex) ? targetCall : targetCall + 1;
    }
    if (minCallToGive > MinimumCallAllowed) {
        if (random.Range(0, 15) == 0) {  // an occasional pass, to vary the auctions
            RulesLog("Auto passed");
            return kPass;
        }
        if (minCallToGive > 20) return kPass;
    }
    const SuitLists suits = InitializingSpecificCardList(playerCards);
    // Three seats passed and nobody bid: a bot never lets the deal go round for nothing.
    if (auction.passCount() == 3 && auction.StandingBid() < MinimumCallAllowed) {
        RulesLog("Everyone else passed so bid 16");
        return record(MinimumCallAllowed);
    }

    const int initialCall = GetCalculatedBidCall(suits, minCallToGive, playerIndex, data, random);
    int myCall = initialCall;
    const int a = ScoreOfOddSeats(data);
    const int b = ScoreOfEvenSeats(data);
    const int partnerBid = auction.GetPlayerIBid(PartnerSeat(playerIndex));

    bool partnerRule = true;
    if (a >= 5) {
        if (DrawUnit(random) > 0.5) {
            partnerRule = false;
            // Range gives -4 to 1, so the limit lies between 16 and 21. Up to it, a hand that
            // would pass still calls one above the minimum, provided the partner has bid 15 or
            // less.
            const int k = random.Range(-4, 2);
            if (myCall == kPass && partnerBid <= 15 && minCallToGive <= 20 + k) {
                myCall = minCallToGive + 1;
            }
            if (kMaxBid - minCallToGive < initialCall / 2) myCall = kPassCall;
        }
    } else if (b <= -5 && a >= -2 && a <= 2) {
        partnerRule = false;
        myCall = kPassCall;
    }
    // Leaves the auction to a partner who has already bid 19 or more; the two score branches above
    // can switch this rule off.
    if (partnerRule && partnerBid >= 19 && minCallToGive >= 19) myCall = kPassCall;
    return record(myCall);
}

TNCardType GetTrumpCard(const CardList& cards, int playerIndex, const GameData& data,
                        RandomSource& random) {
    const SuitLists suits = InitializingSpecificCardList(cards);
    const bool noLongSuit =
        std::none_of(suits.begin(), suits.end(), [](const CardList& s) { return s.size() > 2; });
    // Takes exactly three jacks and no suit beyond two cards. JOKER is not one of the four suits,
    // so a caller must not use the answer as a suit index unchecked.
    if (noLongSuit && TwentyNineUtility::GetJackCount(cards) == 3) {
        RulesLog("__GetTrumpCard: Player has 3 jacks");
        return TNCardType::JOKER;
    }
    return GetTrumpSuit(suits, playerIndex, data, random);
}

int GetDoubleCallPercentage(const CardList& dealtCards, int playerIndex, const GameData& data) {
    const int bid = data.winningBid;
    // Tested first, so it overrides the jack table both ways: no jacks at a bid of 20 gives 60
    // instead of 0, and two jacks at 23 give 60 instead of 80.
    if (data.isSeventhCardTrump && data.bidWinnerIndex >= 0 &&
        TeamOf(data.bidWinnerIndex) != TeamOf(playerIndex) && bid >= 20) {
        return 60;
    }
    const int jacks = TwentyNineUtility::GetJackCount(dealtCards);
    if (jacks == 0 || bid <= 18) return 0;
    const bool two = jacks >= 2;
    if (bid == 19) return two ? 30 : 20;
    if (bid == 20) return two ? 50 : 40;
    if (bid <= 22) return two ? 60 : 50;
    return two ? 80 : 70;
}

}  // namespace GameLogic

namespace {

// The bounds are tested before the index. A split emptied by ResetPlayedCardInfo fails the last
// test, so callers fall back to the cards they were given or the seat's hand.
bool IsWholeSplit(const GameData& data, int seat) {
    return data.playerICards.size() == kSeatCount && seat >= 0 && seat < kSeatCount &&
           data.playerICards[static_cast<size_t>(seat)].size() == 8;
}

}  // namespace

BotBidAnswer DecideBid(int seat, const GameData& data, const CardList& dealtCards,
                       const Auction& auction, BotRoundState& state, RandomSource& random) {
    const CardList& hand =
        IsWholeSplit(data, seat) ? data.playerICards[static_cast<size_t>(seat)] : dealtCards;
    const int target = auction.StandingBid();
    const int v = GameLogic::GetBid(hand, seat, target, auction, data, state, random);
    // The call moves by the smallest step whatever the hand is worth.
    int call = kPass;
    // Here v mostly says yes or no: with 17 standing, a v of 20 calls 18, a v of 17 calls 17, and
    // anything lower passes.
    if (target == kPass) {
        call = v >= GameLogic::MinimumCallAllowed ? GameLogic::MinimumCallAllowed : kPass;
    } else if (v > target) {
        call = target + 1;
    } else if (v == target) {
        call = target;
    }
    if (!auction.IsLegalBid(seat, call)) call = kPass;
    return BotBidAnswer{call, BotWait::Bid};
}

TNCardType DecideTrump(int seat, const GameData& data, RandomSource& random) {
    const CardList& cards =
        IsWholeSplit(data, seat) ? data.playerICards[static_cast<size_t>(seat)] : data.HandOf(seat);
    return GameLogic::GetTrumpCard(cards, seat, data, random);
}

// There are two ways to yes: a lucky draw when the other team has -4 or better and the bid is
// above 18, or no luck at all when that team holds the bid at 5, one short of kMaxGameScore.
BotChallengeAnswer DecideDouble(int seat, const GameData& data, const CardList& dealtCards,
                                RandomSource& random) {
    const int other = TeamOf(seat) == 1 ? data.clientTeamData.gameScoreCount
                                        : data.opponentTeamData.gameScoreCount;
    const bool lucky = TwentyNineUtility::IsOddInFavor(
        GameLogic::GetDoubleCallPercentage(dealtCards, seat, data), random);
    const bool bidderIsOther =
        data.bidWinnerIndex >= 0 && TeamOf(data.bidWinnerIndex) != TeamOf(seat);
    const bool yes =
        (other >= -4 && data.winningBid > 18 && lucky) || (other == 5 && bidderIsOther);
    if (!yes) return BotChallengeAnswer{};
    return BotChallengeAnswer{kOptionYes, BotWait::Challenge, "Double", kChallengeTextSeconds};
}

// Rests on the score alone: an odd seat redoubles once its team is at -4 or lower, and even seats
// decline.
BotChallengeAnswer DecideRedouble(int seat, const GameData& data) {
    if (TeamOf(seat) == 1 && data.opponentTeamData.gameScoreCount < -3) {
        return BotChallengeAnswer{kOptionYes, BotWait::Challenge, "Re-Double",
                                  kChallengeTextSeconds};
    }
    return BotChallengeAnswer{};
}

BotChallengeAnswer DecideSingleHand() {
    return BotChallengeAnswer{kOptionPass, BotWait::None, nullptr, 0};
}

// Counts, suit by suit, the unbroken run from the head of kCardSequenceInVal: holding its first,
// second and fourth values counts 2, since the missing third ends the run.
int SureTricks(const CardList& hand) {
    int sure = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int value : kCardSequenceInVal) {
            const bool held = std::any_of(hand.begin(), hand.end(), [&](const TwentyNineCard& c) {
                return static_cast<int>(c.TnCardType) == suit && c.CardValue == value;
            });
            if (!held) break;
            ++sure;
        }
    }
    return sure;
}

// Reaching the threshold exactly is enough.
bool AutoplayTakesSingleHand(const CardList& hand) {
    return SureTricks(hand) >= kSingleHandSureTricks;
}

}  // namespace TwentyNine
