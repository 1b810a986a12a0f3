/*
 * Works out turn order, legal plays, trick winners, scores and the end of a match, from its
 * arguments alone and without stored state. Legal plays are positions in the hand:
 * GetPlayableCardIndexes settles leads itself and leaves the rest to Follow, and IsPlayable tests
 * a card against the same list. Scores stay in whole tenths until ScoreText writes them out.
 */
#include "games/trick/call_break/rules/call_break_rules.h"

#include <algorithm>
#include <cstdlib>

namespace CallBreak {
namespace {

bool AnyOf(const Hand& cards, CardType type) {
    return std::any_of(cards.begin(), cards.end(),
                       [type](const CallBreakCard& c) { return c.cardType() == type; });
}

// The highest value of that suit among the cards; 0 when there is none.
int HighestOf(const Hand& cards, CardType type) {
    // Card values start at 2, so 0 means "none" here and also works as a bar that every card
    // clears in GetCardTypeIndexes.
    int highest = 0;
    for (const CallBreakCard& c : cards) {
        if (c.cardType() == type) highest = std::max(highest, c.value());
    }
    return highest;
}

std::vector<int> EveryCard(const Hand& hand) {
    return GetCardTypeIndexes(hand, CardType::None, 0);
}

// The first of the candidate lists that is not empty; empty when all are.
std::vector<int> FirstOf(std::initializer_list<std::vector<int>> candidates) {
    // The order of the lists is their priority. All of them are already built when this runs, so a
    // later list costs its work even when an earlier one wins.
    for (const std::vector<int>& c : candidates) {
        if (!c.empty()) return c;
    }
    return {};
}

void Say(const RuleLog& log, std::string_view line) {
    if (log) log(line);
}

// The modes differ in one point: Call Break makes a seat beat the best card of the led suit when
// it can, unless a spade already rules the trick (then no card of that suit could win).
std::vector<int> Follow(const Hand& hand, const Hand& played, Mode mode, const RuleLog& log) {
    const bool callBreak = mode == Mode::CallBreak;
    Say(log, callBreak ? "Is call break" : "Is call Bridge");
    // Needs at least one card in the trick; GetPlayableCardIndexes calls this only then.
    const CardType led = played.front().cardType();
    const int maxSpade = HighestOf(played, kTrumpCardType);
    if (led == kTrumpCardType) {
        std::vector<int> spades = GetCardTypeIndexes(hand, kTrumpCardType, 0);
        if (spades.empty()) {
            if (!callBreak) Say(log, "Player does not have trump card so pick any");
            return EveryCard(hand);
        }
        // When spades are led, both modes demand a higher one if the hand has it. Over a spade 12,
        // spades 5 and 13 leave only the 13, while 5 and 10 are both allowed.
        std::vector<int> higher = GetCardTypeIndexes(hand, kTrumpCardType, maxSpade);
        if (!higher.empty()) {
            if (!callBreak) Say(log, "Pick trump suits of greater value");
            return higher;
        }
        if (!callBreak) Say(log, "Pick any from same suit");
        return spades;
    }
    // With a spade in the trick, any card of the led suit will do, so no bar is set for it. A seat
    // without that suit must top the best spade: over a spade 8, a hand with spades 5 and 11 may
    // play only the 11, and one with just the 5 may play anything.
    if (AnyOf(played, kTrumpCardType)) {
        std::vector<int> playable = FirstOf(
            {GetCardTypeIndexes(hand, led, 0), GetCardTypeIndexes(hand, kTrumpCardType, maxSpade)});
        if (!playable.empty()) return playable;
        if (callBreak) Say(log, "We cant top trump value pick any");
        return EveryCard(hand);
    }
    // A discard of another suit sets no bar.
    const int mustBeat = callBreak ? HighestOf(played, led) : 0;
    // With heart 10 as the best heart, hearts 5 and 14 leave only the 14 in Call Break. In Call
    // Bridge the bar is 0, so the first two lists are equal and both hearts may be played. Out of
    // hearts, the seat must play a spade, and only without one is every card allowed.
    return FirstOf({GetCardTypeIndexes(hand, led, mustBeat), GetCardTypeIndexes(hand, led, 0),
                    GetCardTypeIndexes(hand, kTrumpCardType, 0), EveryCard(hand)});
}

}  // namespace

const char* ModeName(Mode mode) {
    return mode == Mode::CallBreak ? "Call Break" : "Call Bridge";
}

// Dealer 0 gives 3, 2, 1, 0. If seat 2 then wins, its row 1, 0, 3, 2 is turned into 2, 1, 0, 3.
std::vector<int> GetCurrentHandSequence(int currCardDistributorIndex, int handWinnerIndex) {
    // Keyed by a seat, each entry ends with its key.
    static constexpr int kOrder[kSeatCount][kSeatCount] = {
        {3, 2, 1, 0}, {0, 3, 2, 1}, {1, 0, 3, 2}, {2, 1, 0, 3}};
    // Adding 4 after the first remainder folds negative seats into range too: -1 becomes 3, and 5
    // becomes 1.
    const auto seat = [](int s) { return static_cast<std::size_t>(((s % 4) + 4) % 4); };
    if (handWinnerIndex < 0) {
        const auto& row = kOrder[seat(currCardDistributorIndex)];
        return {row[0], row[1], row[2], row[3]};
    }
    // The winner's entry with its last seat, the winner, moved to the front.
    const auto& row = kOrder[seat(handWinnerIndex)];
    return {row[3], row[0], row[1], row[2]};
}

// The first spade takes over from any other suit; after that only a higher card of the best card's
// own suit can. For heart 10, club 14, spade 2, heart 14 the winner moves from 0 to 2 and stays
// there. The result is a place in the trick, not a seat.
int GetWinnerIndex(const Hand& playedCards) {
    if (playedCards.empty()) return -1;
    const CardType led = playedCards.front().cardType();
    int winner = 0;
    for (std::size_t i = 1; i < playedCards.size(); ++i) {
        const CallBreakCard& c = playedCards[i];
        const CallBreakCard& best = playedCards[static_cast<std::size_t>(winner)];
        const bool cSpade = c.cardType() == kTrumpCardType;
        const bool bestSpade = best.cardType() == kTrumpCardType;
        if (cSpade && !bestSpade) {
            winner = static_cast<int>(i);
        } else if (c.cardType() == best.cardType() && (cSpade || c.cardType() == led) &&
                   c.value() > best.value()) {
            winner = static_cast<int>(i);
        }
    }
    return winner;
}

std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const CallBreakCard& c = hand[i];
        // The bar is exclusive: a minVal of 10 lets through 11 and up.
        if ((cardType == CardType::None || c.cardType() == cardType) && c.value() > minVal) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    return indexes;
}

std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& playedCards, Mode mode,
                                        int cardsPerSeat, const RuleLog& log) {
    if (hand.empty()) return {};
    std::vector<int> playable;
    if (playedCards.empty()) {
        // The first trick is recognised by hand size alone, so cardsPerSeat must be the number
        // that was really dealt.
        const bool firstTrick = static_cast<int>(hand.size()) >= cardsPerSeat;
        if (firstTrick) {
            for (std::size_t i = 0; i < hand.size(); ++i) {
                if (hand[i].cardType() != kTrumpCardType) playable.push_back(static_cast<int>(i));
            }
        }
    } else {
        playable = Follow(hand, playedCards, mode, log);
    }
    // The list is empty for a lead in a later trick, and for a first lead from a hand of nothing
    // but spades. In both cases the whole hand may be played.
    return playable.empty() ? EveryCard(hand) : playable;
}

bool IsPlayable(const Hand& hand, const Hand& playedCards, Mode mode, const CallBreakCard& card,
                int cardsPerSeat) {
    const int at = IndexOf(hand, card);
    // A card the hand does not hold is refused before the legal plays are worked out.
    if (at < 0) return false;
    const std::vector<int> playable = GetPlayableCardIndexes(hand, playedCards, mode, cardsPerSeat);
    return std::find(playable.begin(), playable.end(), at) != playable.end();
}

// The one round without bids is Call Bridge's first, the same case GetRoundScore handles
// separately.
bool HasBids(Mode mode, int roundCount) {
    return mode == Mode::CallBreak || roundCount > 1;
}

int GetRoundScore(Mode mode, int roundCount, int bid, int tricksWon) {
    // This case must come first. The bid there is kNoBid, and -1 would slip past the shortfall
    // test below and score -10.
    if (mode == Mode::CallBridge && roundCount <= 1) return tricksWon * 10;
    // 4 called and 3 taken gives -40, the full call, however near the miss.
    if (tricksWon < bid) return -bid * 10;
    if (mode == Mode::CallBridge) return bid * 10;
    // Each trick beyond the bid is worth a tenth, however many there are.
    return bid * 10 + (tricksWon - bid);
}

SeatTenths GetPlayerScores(Mode mode, int roundCount, const SeatCounts& bids,
                           const SeatCounts& tricksWon, const RuleLog& log) {
    SeatTenths scores{};
    for (std::size_t s = 0; s < scores.size(); ++s) {
        scores[s] = GetRoundScore(mode, roundCount, bids[s], tricksWon[s]);
        // The score is already stored at this point, so the skip leaves out only the log lines.
        if (!log || (mode == Mode::CallBridge && roundCount <= 1)) continue;
        if (tricksWon[s] < bids[s]) {
            log("Player " + std::to_string(s) +
                " didnt meet the target trick count = " + std::to_string(bids[s]));
        } else if (mode == Mode::CallBreak) {
            // Extra tricks are tenths already, so three of them are written as "0.3".
            log("Extra points = " + ScoreText(tricksWon[s] - bids[s]));
        }
    }
    return scores;
}

bool IsMatchOver(Mode mode, int roundCount, const SeatTenths& totals) {
    // Call Break goes by the round number alone and does not look at the totals.
    if (mode == Mode::CallBreak) return roundCount >= kCallBreakRoundCount;
    // Without a seat at 13 the match still ends, after the thirteenth round.
    if (roundCount >= kCallBridgeMaxRoundCount) return true;
    return std::any_of(totals.begin(), totals.end(),
                       [](int t) { return t >= kCallBridgeTargetTenths; });
}

int GetMatchWinnerIndex(const SeatTenths& totals) {
    int winner = 0;
    for (std::size_t s = 1; s < totals.size(); ++s) {
        if (totals[s] > totals[static_cast<std::size_t>(winner)]) winner = static_cast<int>(s);
    }
    return winner;
}

int NextDealer(int dealer) {
    // A negative dealer also gives seat 3, so the result is a valid seat even when none has dealt
    // yet.
    return dealer <= 0 ? kSeatCount - 1 : dealer - 1;
}

std::string ScoreText(int tenths) {
    // The sign is taken off first because division and remainder would each carry it: -43 would
    // yield -4 and -3. It also keeps the minus for -5, whose whole part is 0, giving "-0.5".
    const int whole = std::abs(tenths) / 10;
    const int tenth = std::abs(tenths) % 10;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(whole);
    if (tenth != 0) text += "." + std::to_string(tenth);
    return text;
}

std::string TrickCountText(int handWinCount, int targetHandWinCount) {
    // Any negative target, kNoBid among them, means there is no bid to show.
    if (targetHandWinCount < 0) return std::to_string(handWinCount);
    return std::to_string(handWinCount) + " / " + std::to_string(targetHandWinCount);
}

}  // namespace CallBreak
