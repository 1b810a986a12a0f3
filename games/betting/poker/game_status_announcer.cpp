/*
 * Words and animates the banner for moves at the table. A move comes in through
 * ShowTurnGiveStatus, which works out whether the seat is all in, has TurnGiveStatus build the
 * sentence, and passes it to ShowMessage. The banner base supplies the restart and the delayed
 * hide; the code here adds the pop in and the pop out.
 */
#include "games/betting/poker/game_status_announcer.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/poker/player_and_ai.h"

namespace Poker {

void GameStatusAnnouncer::ShowMessage(const std::string& statusMessageStr) {
    // Null means there is no banner to animate, so no hide is scheduled either.
    engine::CanvasGroup* cg = Restart(statusMessageStr);
    if (!cg) return;
    engine::RectTransform& t = cg->transform();
    // The two scale steps take 15% and 85% of mStatusAnimDur, so the pop ends together with the
    // fade below: at 1 second, 0.15 growing to 1.05 and 0.85 settling at 1.
    engine::tw::Seq()
        ->Append(engine::tw::Scale(t, engine::Vec3{1.05f, 1.05f, 1}, 0.15f * mStatusAnimDur))
        ->Append(engine::tw::Scale(t, engine::Vec3{1, 1, 1}, 0.85f * mStatusAnimDur))
        ->SetLink(*this);
    engine::tw::Fade(*cg, 1, mStatusAnimDur);
    HideLater();
}

void GameStatusAnnouncer::Hide() {
    engine::CanvasGroup* cg = mStatusHolderCg.get();
    if (!cg) return;
    engine::RectTransform& t = cg->transform();
    engine::tw::Seq()
        ->Append(engine::tw::Scale(t, engine::Vec3{1.05f, 1.05f, 1}, 0.15f * mStatusAnimDur))
        ->Append(engine::tw::Scale(t, engine::Vec3{0, 0, 1}, 0.85f * mStatusAnimDur))
        ->SetLink(*this);
    engine::tw::Fade(*cg, 0, mStatusAnimDur);
}

std::string GameStatusAnnouncer::TurnGiveStatus(TurnGiveWay turnGiveWay, int playerIndex,
                                                const std::string& name, bool isAllIn,
                                                int playerBetAmount, int latestRaise) {
    // Seat 0 is the human, so the banner speaks to it directly: a raise of 40 reads "You have
    // raised 40".
    const std::string subject = playerIndex == 0 ? "You have" : name + " has";
    switch (turnGiveWay) {
        case TurnGiveWay::CALL:
            return isAllIn ? engine::Cat(subject, " went all in for ", playerBetAmount)
                           : engine::Cat(subject, " called ", playerBetAmount);
        case TurnGiveWay::CHECK:
            return subject + " checked";
        case TurnGiveWay::RAISE:
            return isAllIn ? engine::Cat(subject, " went all in for ", playerBetAmount)
                           : engine::Cat(subject, " raised ", latestRaise);
        case TurnGiveWay::FOLD:
            return subject + " folded";
    }
    // Reached when the value matches none of the cases above.
    return subject;
}

void GameStatusAnnouncer::ShowTurnGiveStatus(TurnGiveWay turnGiveWay,
                                             const PlayerAndAI& turnGivingPlayer,
                                             int playerBetAmount, int latestRaise) {
    // All in is read from the stack that is left, so the move's chips must already be deducted. A
    // seat with no chip manager counts as not all in.
    const bool allIn = turnGivingPlayer.mPlayerChipManager &&
                       turnGivingPlayer.mPlayerChipManager->GetChipAmount() <= 0;
    ShowMessage(TurnGiveStatus(turnGiveWay, turnGivingPlayer.mPlayerIndex,
                               turnGivingPlayer.PlayerName(), allIn, playerBetAmount, latestRaise));
}

}  // namespace Poker
