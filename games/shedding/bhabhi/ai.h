// A bot seat of the Bhabhi table (seats 1 to 3): its hand stays hidden at its seat, it chooses
// its card by the rules' bot from its own hand, the cards played and the suits that came back
// to their leader, and plays it after a thinking delay drawn between its two bounds.
#pragma once

#include "engine/random.h"
#include "games/shedding/bhabhi/player_and_ai.h"
#include "games/shedding/bhabhi/rules/bot_play.h"

namespace Bhabhi {

class GameLogic;

class AI : public PlayerAndAI {
public:
    engine::Handle<GameLogic> gameLogic;
    // Suits that came back to their leader this stretch of the round; avoided when leading.
    TriedSuits _triedSuitTypes;
    float mAiMinCardPlayDelay = 0.6f;
    float mAiMaxCardPlayDelay = 1.5f;

    void RemapReferences(const engine::CloneMap& map) override;

    void SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) override;
    void OnCardsDistributed() override;
    void GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) override;

    void OnHandEndUnsuccessfully(CardType firstPlayedCardSuit);
    void ClearTriedSuitData();
    // The card the bot plays on the hand so far.
    BhabhiCard GetPlayingCardIndex(const Hand& currHandPlayedCards);
    // Plays the card of the hand after the bot's delay.
    void SendPlayingCard(const BhabhiCard& card, int index, GiveCardCallback callback);

private:
    engine::Rng _random = engine::Rng::FromRoot();
};

}  // namespace Bhabhi
