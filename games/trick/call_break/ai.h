// A bot seat (seats 1 to 3): bids the shared estimate at once, and plays what the rules' bot
// chooses after a short, random pause. It knows its own hand, the trick on the table and the
// cards of the round's finished tricks, nothing more.
#pragma once

#include "games/trick/call_break/player_and_ai.h"

namespace CallBreak {

class AI : public PlayerAndAI {
public:
    // Bounds of the bot's pause before it sends its card, in seconds.
    float minThinkDur = 0.6f;
    float maxThinkDur = 1.5f;

    // The bot's cards stay out of sight: they fly into its seat as they are dealt.
    void OnCardsDistributed() override;
    void SetPlayerCallCount(int index, CallCountCallback callback) override;
    void GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) override;

private:
    void SendPlayingCard(const CallBreakCard& card, int cardPlaySeqIndex,
                         GiveCardCallback callback);
};

}  // namespace CallBreak
