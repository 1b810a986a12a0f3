/*
 * Picks a position in the hand by plain scans over card values and keeps nothing between calls.
 * ChooseBotCard branches on the table: nothing played yet means a lead, a held card of the first
 * played card's suit means following, and anything else is a cut. The log lines are gathered in
 * the result, not written here, and a cut adds none.
 */
#include "games/shedding/bhabhi/rules/bot_play.h"

#include <algorithm>

#include "games/shedding/bhabhi/rules/bhabhi_rules.h"

namespace Bhabhi {

void NoteTriedSuit(TriedSuits& tried, CardType suit) {
    if (std::find(tried.begin(), tried.end(), suit) == tried.end()) tried.push_back(suit);
}

int GetLeadPlayingCard(const Hand& hand, const TriedSuits& tried) {
    auto isTried = [&tried](CardType s) {
        return std::find(tried.begin(), tried.end(), s) != tried.end();
    };
    bool anyFresh = false;
    // When every suit held has been tried this stays false and the filter below is off, so a hand
    // with cards always yields a lead.
    for (const BhabhiCard& c : hand) anyFresh = anyFresh || !isTried(c.cardType());
    int best = -1;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        const BhabhiCard& c = hand[static_cast<std::size_t>(i)];
        if (anyFresh && isTried(c.cardType())) continue;
        // The strict comparison keeps the earlier card: values 5, 3, 3 give position 1.
        if (best < 0 || c.value() < hand[static_cast<std::size_t>(best)].value()) best = i;
    }
    return best;
}

int GetTargetSuitCard(const Hand& hand, const Hand& currHandPlayedCards,
                      const std::vector<int>& targetSuitCardIndexes) {
    if (targetSuitCardIndexes.empty()) return -1;
    const int w = GetWinningCardIndex(currHandPlayedCards);
    // With no winning card the bar is 0, so a card of positive value does not count as losing.
    const int winning = w >= 0 ? currHandPlayedCards[static_cast<std::size_t>(w)].value() : 0;
    int highestLosing = -1;
    for (int at : targetSuitCardIndexes) {
        const int v = hand[static_cast<std::size_t>(at)].value();
        // With 10 winning and 4, 8 and 12 held, 4 is taken first, 8 replaces it and 12 is passed
        // over, so the 8 is played.
        if (v < winning &&
            (highestLosing < 0 || v > hand[static_cast<std::size_t>(highestLosing)].value()))
            highestLosing = at;
    }
    if (highestLosing >= 0) return highestLosing;
    // Reached when no held card of the suit is below the winning one: against 6, a holding of 9
    // and 12 gives the 9.
    int lowest = targetSuitCardIndexes.front();
    for (int at : targetSuitCardIndexes) {
        if (hand[static_cast<std::size_t>(at)].value() <
            hand[static_cast<std::size_t>(lowest)].value())
            lowest = at;
    }
    return lowest;
}

int GetNonTargetSuitCard(const Hand& hand) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        if (best < 0 || hand[static_cast<std::size_t>(i)].value() >
                            hand[static_cast<std::size_t>(best)].value())
            best = i;
    }
    return best;
}

BotChoice ChooseBotCard(const Hand& hand, const Hand& playedCards, const TriedSuits& tried) {
    BotChoice choice;
    if (hand.empty()) return choice;
    if (playedCards.empty()) {
        choice.reasons.emplace_back("__GetPlayingCardIndex: We are lead");
        choice.handIndex = GetLeadPlayingCard(hand, tried);
        return choice;
    }
    // The first entry sets the suit to follow, so playedCards must be in the order of play.
    const std::vector<int> target = GetCardTypeIndexes(hand, playedCards.front().cardType(), 0);
    if (target.empty()) {
        choice.handIndex = GetNonTargetSuitCard(hand);
        return choice;
    }
    choice.reasons.push_back("__GetPlayingCardIndex: targetSuitCards len = " +
                             std::to_string(target.size()));
    choice.handIndex = GetTargetSuitCard(hand, playedCards, target);
    const int w = GetWinningCardIndex(playedCards);
    // Only picks the wording of the log line, as the card is already chosen; an equal value counts
    // as not losing.
    const bool losing = hand[static_cast<std::size_t>(choice.handIndex)].value() <
                        playedCards[static_cast<std::size_t>(w)].value();
    choice.reasons.push_back(std::string(losing ? "__GetPlayingCardIndex: highestLosingCard = "
                                                : "__GetPlayingCardIndex: lowestCard = ") +
                             hand[static_cast<std::size_t>(choice.handIndex)].ToString());
    return choice;
}

}  // namespace Bhabhi
