/*
 * Each decision depends only on its arguments and the draws it takes, so adding, dropping or
 * reordering a draw changes what a seed gives afterwards.
 */
#include "games/betting/teen_patti/rules/bot_rules.h"

namespace TeenPatti {

bool BotSeesCards(int totalBet, float stayHiddenLimit, RandomSource& random) {
    return static_cast<float>(totalBet) >= stayHiddenLimit || random.Range(1, 101) <= 60;
}

TurnGiveWay BotMove(int totalBet, int budget, bool isShowCallable) {
    if (totalBet < budget) return TurnGiveWay::CALL;
    return isShowCallable ? TurnGiveWay::SHOW : TurnGiveWay::PACK;
}

int BotBudgetWithFloor(int budget, std::pair<int, int> floorRange, RandomSource& random) {
    // Draws 1 to 10, so r <= 8 is 80 %. With a floor of {100, 200}, a budget of 40 becomes 100 to
    // 199 on r = 3 and stays 40 on r = 9.
    const int r = random.Range(1, 11);
    if (r <= 8 && budget <= floorRange.first)
        return random.Range(floorRange.first, floorRange.second);
    return budget;
}

bool BotDoublesStake(RandomSource& random) {
    return random.Range(1, 101) <= 30;
}

bool BotAcceptsSideShow(RandomSource& random) {
    return random.Range(1, 101) <= 80;
}

HumanTurnChoice ChooseForHuman(int totalBet, int budget, bool isShowCallable,
                               bool isSideShowAvailable, RandomSource& random) {
    HumanTurnChoice c;
    c.move = BotMove(totalBet, budget, isShowCallable);
    if (c.move == TurnGiveWay::CALL && isSideShowAvailable && random.Range(1, 101) <= 15)
        c.move = TurnGiveWay::SIDE_SHOW;
    if (c.move == TurnGiveWay::CALL) c.doubleStake = BotDoublesStake(random);
    return c;
}

}  // namespace TeenPatti
