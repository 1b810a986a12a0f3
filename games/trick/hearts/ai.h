// A bot seat (seats 1 to 3): passes the base pass choice at once, receives passed cards, and
// plays what the rules' bot chooses after a pause of half a second to a second and a half. Its
// hand lies face down in a fan around its pivot beside its seat.
#pragma once

#include "engine/math.h"
#include "games/trick/hearts/player_and_ai.h"

namespace Hearts {

class Ai : public PlayerAndAi {
public:
    // The fan's pivot, its rest place, and the turn added to every card of the fan.
    engine::Handle<engine::RectTransform> pivotTrans;
    engine::Vec2 pivotPos{0, 0};
    float zRot = 0;
    // Bounds of the pause before the bot's card goes, in seconds.
    float minThinkDur = 0.5f;
    float maxThinkDur = 1.5f;

    void RemapReferences(const engine::CloneMap& map) override;

    void RepositionCards() override;
    void TradeCards(TradeCallback callback) override;
    void AddTradedCards(const Commons::CardVisualList& cardTransforms, const Hand& cards,
                        int prevCardOwnerIndex) override;
    void GiveCard(const Hand& trick, GiveCardCallback callback) override;

    // Whether a chosen card waits to be sent.
    bool isThinking() const { return _isThinking; }

private:
    void MovePlayerCards();

    bool _isThinking = false;
};

}  // namespace Hearts
