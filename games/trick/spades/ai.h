// A bot seat of the Spades table (seats 1 to 3): its face-down fan along its side of the table,
// its bid from the shared estimate under its seat's cap, and its card, chosen by the rules' bot
// from what the seat may know and played 0.65 s after it is asked.
#pragma once

#include "engine/math.h"
#include "games/trick/spades/player_and_ai.h"

namespace Spades {

class Ai : public PlayerAndAi {
public:
    // Where the fan's anchor settles once the hand is laid out.
    engine::Vec2 pivotPosOnCardSet{0, 0};
    // The base rotation of this seat's cards, in degrees.
    float zRot = 0;
    // How long the bot takes before its card goes.
    float playDelay = 0.65f;

    void RepositionCards() override;
    void GiveBidAmount(GiveBidCallback callback) override;
    void GiveCard(const Hand& playedCards, GiveCardCallback callback) override;

    // Plays the card of the hand after the bot's delay.
    void SendPlayingCard(const SpadesCard& playingCard, GiveCardCallback callback);

private:
    Hand _playableCards;
    Commons::CardVisualList _playableCardsList;
};

}  // namespace Spades
