/*
 * Decides a bot's moves as pure functions of the hand and the table counts, with cards named by
 * their position in the hand and -1 meaning no card. GetPlayingCard finds the playable positions,
 * splits them into normal and special, and hands them to one of three choosers: normal cards only,
 * special cards only, or a mix, where a special is tried first and a normal card is the fallback.
 * Stacking a two, naming a suit and the one-card call are separate decisions that keep no state
 * between them.
 */
#include "games/shedding/crazy_eights/rules/bot.h"

#include <array>
#include <climits>

namespace CrazyEights {
namespace {

int Find(const std::map<SpecialCardType, int>& special, SpecialCardType type) {
    const auto it = special.find(type);
    return it == special.end() ? -1 : it->second;
}

int SuitLength(const Hand& hand, int suit) {
    int n = 0;
    for (const CrazyEightCard& c : hand) n += c.suit() == suit ? 1 : 0;
    return n;
}

}  // namespace

SpecialCardType SpecialTypeOf(int value) {
    switch (value) {
        case kEight:
            return SpecialCardType::SUIT_SELECTION;
        case kTwo:
            return SpecialCardType::DRAW_TWO_CARDS;
        case kQueen:
            return SpecialCardType::SKIP_TURN;
        case kAce:
            return SpecialCardType::REVERSE_TURN_DIRECTION;
        default:
            return SpecialCardType::NONE;
    }
}

AICardsData GetAICardsData(const Hand& hand, const std::vector<int>& playable) {
    AICardsData data;
    for (int at : playable) {
        // Positions outside the hand are dropped here, which lets the later choosers index the
        // hand without checking again.
        if (at < 0 || at >= static_cast<int>(hand.size())) continue;
        const SpecialCardType type = SpecialTypeOf(hand[static_cast<std::size_t>(at)].value());
        if (type == SpecialCardType::NONE) {
            data.NormalCardManagers.push_back(at);
        } else {
            data.SpecialCardTypeToCardManager.emplace(type, at);  // the first one stays
        }
    }
    return data;
}

// Close means at least three cards fewer than prev, or down to one card while prev holds more.
// With prev 6, next 3 counts (3 < 4) but next 4 does not; with prev 2, next 1 counts through the
// second test.
bool IsNextClose(int next, int prev) {
    return next < prev - 2 || (next == 1 && prev > 1);
}

int GetPlayingCard(const BotTurn& turn) {
    const std::vector<int> playable = PlayableIndexes(turn.hand, turn.state);
    if (playable.empty()) return -1;
    const AICardsData split = GetAICardsData(turn.hand, playable);
    if (split.SpecialCardTypeToCardManager.empty()) {
        return GetPlayingNormalCard(turn.hand, split.NormalCardManagers);
    }
    if (!split.NormalCardManagers.empty()) {
        const int special = GetOptionalSpecialCard(split.SpecialCardTypeToCardManager, turn);
        return special >= 0 ? special : GetPlayingNormalCard(turn.hand, split.NormalCardManagers);
    }
    return GetPlayingSpecialCard(split.SpecialCardTypeToCardManager, turn);
}

// The first playable card of a suit stands for that suit, and the suit's length counts the whole
// hand, unplayable and special cards included. With a spade and a heart playable, two spades and
// four hearts held, the heart is played. A tie keeps the suit met first.
int GetPlayingNormalCard(const Hand& hand, const std::vector<int>& normal) {
    int best = INT_MIN;
    int result = -1;
    std::array<bool, 4> seen{};
    for (int at : normal) {
        const int suit = hand[static_cast<std::size_t>(at)].suit();
        if (suit < 0 || suit > 3 || seen[static_cast<std::size_t>(suit)]) continue;
        seen[static_cast<std::size_t>(suit)] = true;
        const int length = SuitLength(hand, suit);
        if (length > best) {
            best = length;
            result = at;
        }
    }
    return result;
}

// Eights are left out of the list, so an eight is not spent while a normal card can be played.
int GetOptionalSpecialCard(const std::map<SpecialCardType, int>& special, const BotTurn& turn) {
    if (!IsNextClose(turn.next, turn.prev)) return -1;
    for (SpecialCardType type : {SpecialCardType::DRAW_TWO_CARDS, SpecialCardType::SKIP_TURN,
                                 SpecialCardType::REVERSE_TURN_DIRECTION}) {
        if (const int at = Find(special, type); at >= 0) return at;
    }
    return -1;
}

// Only the first class found in the order ace, queen, two, eight is weighed; if its test fails,
// the others are not tried and the last line decides. Holding an ace and a queen with next 5 and
// prev 3, the ace is refused and the map's lowest key, the queen, is played.
int GetPlayingSpecialCard(const std::map<SpecialCardType, int>& special, const BotTurn& turn) {
    int result = -1;
    if (const int reverse = Find(special, SpecialCardType::REVERSE_TURN_DIRECTION); reverse >= 0) {
        if (IsNextClose(turn.next, turn.prev)) result = reverse;
    } else if (const int skip = Find(special, SpecialCardType::SKIP_TURN); skip >= 0) {
        if (IsNextClose(turn.next, turn.twoAhead)) result = skip;
    } else if (const int two = Find(special, SpecialCardType::DRAW_TWO_CARDS); two >= 0) {
        result = two;
    } else {
        result = Find(special, SpecialCardType::SUIT_SELECTION);
    }
    if (result >= 0) return result;
    // The lowest class held: eight, two, queen, ace.
    return special.empty() ? -1 : special.begin()->second;
}

int GetStackingTwo(const Hand& hand) {
    const std::vector<int> twos = TwoIndexes(hand);
    return twos.empty() ? -1 : twos.back();
}

// Eights count towards their own suit. Counts of 1, 3, 3, 0 give suit 1, and an empty hand gives
// suit 0.
CardType GetPlayingSuit(const Hand& hand) {
    std::array<int, 4> counts{};
    for (const CrazyEightCard& c : hand) {
        if (c.suit() >= 0 && c.suit() < 4) ++counts[static_cast<std::size_t>(c.suit())];
    }
    int best = 0;
    for (int s = 1; s < 4; ++s) {
        if (counts[static_cast<std::size_t>(s)] > counts[static_cast<std::size_t>(best)]) best = s;
    }
    return static_cast<CardType>(best);
}

// handSizeBefore still includes the card being played, so 2 here means one is left.
bool ShouldLastCardBeCalled(bool playsCard, int handSizeBefore) {
    return playsCard && handSizeBefore == 2;
}

}  // namespace CrazyEights
