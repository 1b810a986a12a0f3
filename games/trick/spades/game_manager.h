// The match at the Spades table as a chain of callbacks and timers: the deck and its deal, the
// four bids, thirteen tricks a round, the round's team scores added to the totals and handed to
// the scoreboard, the advert every second round, and the next round from the scoreboard's
// button until a team reaches 500.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "games/trick/shared/trick_flow.h"
#include "games/trick/spades/rules/spades_card.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "shell/table/match_tally.h"

namespace Spades {

class PlayerAndAi;
class ScoreboardManager;
class UIManager;

class GameManager : public Trick::TrickFlow<GameManager, ScoreboardManager, UIManager> {
public:
    // Entry i is seat i; seat 0 is the human.
    std::vector<PlayerAndAi*> playerScripts;
    // The deck, dealt from the front.
    Commons::CardVisualList _cardTransforms;
    Hand _cards;
    // Every card played in this round so far; what the bots know has gone.
    Commons::CardVisualList mCurrRoundCardTransforms;
    Hand mCurrRoundCards;
    // This round's cards in playing order: the next round's deck.
    Commons::CardVisualList _playedCardTransforms;
    Hand _playedCards;
    // The current trick in playing order; entry k was played by handSequence[k].
    Commons::CardVisualList _currHandPlayedCardTransforms;
    Hand currHandPlayedCards;
    SeatCounts playerIBidAmount{};
    SeatCounts playerIHandWinCount{};
    std::vector<int> handSequence;
    CardType trumpCardType = kTrumpCardType;
    float distributeNextPlayerCardsDelay = 0.5f;
    float distributingCardMoveDur = 0.25f;
    int clientTeamScoreCount = 0;
    int opponentTeamScoreCount = 0;
    int _roundCount = 0;
    int _handCount = 0;
    int _currHandIndex = 0;
    int _handWinnerIndex = -1;
    int _dealerIndex = 0;
    int _bidCount = 0;
    int _adRoundCount = 0;
    // Set: a round starts without the shuffle's sound and animation.
    bool isTesting = true;
    bool isTrumpPlayed = false;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void InitRound();
    void DistributeCards();
    void OnCardsDistributed();
    void InitBidding();
    void SetPlayerBid(int bidCall, int playerIndex);
    void InitHand();
    void SetHandSequence();
    void SetPlayedCard(engine::RectTransform* cardTrans, const SpadesCard& card, int playerIndex);
    void DeclareWinner();
    void OnRoundEnd();
    // Gathers the cards and starts the next round (the scoreboard's Next round).
    void ResetRound();

    PlayerAndAi* Seat(int seat) const;
    // The table's draws, from the engine's seeded root.
    engine::Rng& random() { return _random; }
    // Whether the last round ended the match, and the team that won it.
    bool isGameOver() const { return _isGameOver; }
    int winnerTeam() const { return _winnerTeam; }

    // Test hooks: a card as it arrives (its seat still holds it); a trick's end, once its
    // winner is counted; a round's end, once its scores are added.
    static inline std::function<void(GameManager&, int seat, const SpadesCard&)> onCardPlayed;
    static inline std::function<void(GameManager&)> onTrickEnd;
    static inline std::function<void(GameManager&, const TeamScores& roundScores)> onRoundEnd;

private:
    void AskForCard(int seat);

    engine::Rng _random = engine::Rng::FromRoot();
    bool _isGameOver = false;
    int _winnerTeam = -1;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace Spades
