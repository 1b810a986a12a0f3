// The bots' decisions, over the hand and what the table shows: which card to play (the suit held
// most, a special card early only when the seat after is close to going out), which two to stack
// on a pending draw, which suit to name after an eight, and the one-card call.
#pragma once

#include <map>
#include <vector>

#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"

namespace CrazyEights {

enum class SpecialCardType : int {
    NONE = 0,
    SUIT_SELECTION = 1,          // eight
    DRAW_TWO_CARDS = 2,          // two
    SKIP_TURN = 3,               // queen
    REVERSE_TURN_DIRECTION = 4,  // ace
};

SpecialCardType SpecialTypeOf(int value);

// The split of a list of playable hand positions: the first position of each special class
// present, and every other position in list order.
struct AICardsData {
    std::map<SpecialCardType, int> SpecialCardTypeToCardManager;
    std::vector<int> NormalCardManagers;
};
AICardsData GetAICardsData(const Hand& hand, const std::vector<int>& playable);

// A normal turn as the bot sees it: its hand, what a play must match, and the card counts of
// the seats after it, before it and two after it in the direction of play.
struct BotTurn {
    Hand hand;
    PlayState state;
    int next = 0;
    int prev = 0;
    int twoAhead = 0;
};

// The seat after counts as close to going out.
bool IsNextClose(int next, int prev);

// The hand position to play, or -1 to draw (only when nothing is playable).
int GetPlayingCard(const BotTurn& turn);
int GetPlayingNormalCard(const Hand& hand, const std::vector<int>& normal);
int GetOptionalSpecialCard(const std::map<SpecialCardType, int>& special, const BotTurn& turn);
int GetPlayingSpecialCard(const std::map<SpecialCardType, int>& special, const BotTurn& turn);

// Facing a pending draw: the last two in hand order, or -1 to take the cards.
int GetStackingTwo(const Hand& hand);
// After an eight: the suit held most, the lower suit number on a tie.
CardType GetPlayingSuit(const Hand& hand);
// The call goes with a play that leaves one card.
bool ShouldLastCardBeCalled(bool playsCard, int handSizeBefore);

}  // namespace CrazyEights
