// A bot seat of the Crazy Eights table: each turn decided from its hand and what the table
// shows when the turn arrives (the rules' bot), and answered after a random thinking delay, with
// an emoji now and then; it always makes the one-card call.
#pragma once

#include "engine/math.h"
#include "games/shedding/crazy_eights/player_and_ai.h"

namespace CrazyEights {

class AI : public PlayerAndAI {
public:
    // Minimum and maximum seconds.
    engine::Vec2 mDelayToAddCardOrStack{0.5f, 1.5f};
    engine::Vec2 mDelayToPlayCard{0.5f, 1.5f};
    engine::Vec2 mDelayToSelectPlayingSuit{0.5f, 1.5f};

    void AddCardsOrStack(GiveCardCallback callback) override;
    void GiveCard(GiveCardCallback callback) override;
    void SetPlayingSuit(SuitCallback callback) override;

    void SendCard(const PlayerTurnGiveData& data, const GiveCardCallback& callback);

private:
    float Delay(engine::Vec2 range);
    void Emoji(int emoji, int chance);
    PlayerTurnGiveData Answer(int handIndex);
    void AnswerAfter(PlayerTurnGiveData data, GiveCardCallback answer, engine::Vec2 delay);
};

}  // namespace CrazyEights
