// The bots' decisions, from what a seat may know: its own cards' budget, what it has paid, and
// whether a show can be called. Every chance is drawn from the source the caller hands in (the
// table hands in the engine's seeded root), so one seed replays every decision.
#pragma once

#include <utility>

#include "games/betting/teen_patti/rules/teen_patti_rules.h"

namespace TeenPatti {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A blind bot sees once it has paid stayHiddenLimit, else on a 60 % draw.
bool BotSeesCards(int totalBet, float stayHiddenLimit, RandomSource& random);
// CALL until the payments reach the budget, then SHOW when a show is callable, else PACK.
TurnGiveWay BotMove(int totalBet, int budget, bool isShowCallable);
// The budget with the random floor: a low budget is lifted into [min, max) 80 % of the time.
int BotBudgetWithFloor(int budget, std::pair<int, int> floorRange, RandomSource& random);
// A bot's call doubles the stake 30 % of the time.
bool BotDoublesStake(RandomSource& random);
// A bot accepts 80 % of side shows, whatever its cards.
bool BotAcceptsSideShow(RandomSource& random);

// The human's seat played by the bot's rules (autoplay), once he has decided whether to see:
// the bot's move, except that a call turns into a side show 15 % of the time while one may be
// asked for, and a call doubles the stake as a bot's does.
struct HumanTurnChoice {
    TurnGiveWay move = TurnGiveWay::CALL;
    bool doubleStake = false;
};
HumanTurnChoice ChooseForHuman(int totalBet, int budget, bool isShowCallable,
                               bool isSideShowAvailable, RandomSource& random);

}  // namespace TeenPatti
