// A bot seat: answers the auction, the trump choice, the challenges and its card turns with the
// bots' decisions, each after a think delay drawn from the seat's own generator.
#pragma once

#include <string>

#include "engine/random.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/bot_round_state.h"

namespace TwentyNine {

class AI : public PlayerAndAI {
public:
    float minPlayingCardDelay = 0.5f, maxPlayingCardDelay = 1.1f;
    float minBidDelay = 0.6f, maxBidDelay = 1.4f;
    float minDoubleDelay = 0.5f, maxDoubleDelay = 1.2f;
    float waitForMarriageAnimEndDelay = 3.0f;
    float trumpResetDelay = 1.5f;
    float bubblePopSeconds = 0.25f;
    // "Double" and "Re-Double" stay this long; the single-hand answer's bubble goes after this.
    static constexpr float kChallengeTextSeconds = 5.0f;
    static constexpr float kSingleHandBubbleSeconds = 3.5f;
    BotRoundState botState;

    void Awake() override;

    void SetTrumpCard(TrumpCallback callback) override;
    void DoDoubleOrPass(ChallengeCallback callback) override;
    void DoRedoubleOrPass(ChallengeCallback callback) override;
    void DoSingleHandOrPass(OptionCallback callback) override;
    void SetBid(BidCallback callback, int targetBid) override;
    void SetCards(const CardList& cards) override;
    void PlayerGivesCard(int seqIndex, GiveCardCallback callback) override;
    void ResetRoundData() override;

    // The seat's call bubble shows the text (and speaks it); showDur 0 keeps it until replaced.
    void SetAiText(const std::string& text, float showDur);

private:
    float Think(float minDelay, float maxDelay);
    engine::Rng _random{0};
};

}  // namespace TwentyNine
