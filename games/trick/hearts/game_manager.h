// The match at the Hearts table, as a chain of callbacks and timed steps: each round's shuffle
// and deal, the passing phase (the pass panel, every seat's three cards exchanged at once), the
// leader found once the cards have been passed, thirteen tricks, the round's scores with
// shooting the moon added to the totals, the scoreboard, and the match's end once a total has
// reached 100.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "games/trick/hearts/rules/hearts_card.h"
#include "games/trick/hearts/rules/hearts_rules.h"
#include "games/trick/shared/trick_flow.h"
#include "shell/table/match_tally.h"

namespace Hearts {

class PlayerAndAi;
class ScoreboardManager;
class UIManager;

class GameManager : public Trick::TrickFlow<GameManager, ScoreboardManager, UIManager> {
public:
    // Entry i is seat i; seat 0 is the human.
    std::vector<PlayerAndAi*> players;
    // Every card played in the round, in playing order: the next round's deck.
    Commons::CardVisualList _playedCardTransforms;
    Hand _playedCards;
    // The deck, entry by entry.
    Commons::CardVisualList _cardTransforms;
    Hand _cards;
    // Per seat, the three cards it passes this round.
    std::array<Commons::CardVisualList, kSeatCount> _playerITradedCardTransforms;
    std::array<Hand, kSeatCount> _playerITradedCards;
    SeatPoints _gamePlayerScores{};
    SeatPoints _currRoundPlayerScores{};
    // The current trick by seat; none until the seat has played.
    std::array<engine::Handle<engine::RectTransform>, kSeatCount> _currHandPlayedCardTransforms;
    std::array<std::optional<HeartsCard>, kSeatCount> _currHandPlayedCards;
    SeatOrder handSequence{0, 1, 2, 3};
    float distributeNextPlayerDelay = 0.5f;
    float distributingCardMoveDur = 0.2f;
    int _dealerIndex = 0;
    int _adRoundCount = 0;
    int _roundCount = 0;
    int _handSequenceIndex = 0;
    int _handWinnerIndex = -1;
    int _handCount = 0;
    int currHandPlayedCardsCount = 0;
    int _tradeCardSelectCompleteCounter = 0;
    // The passing cycle: 1 to the left, 2 to the right, 3 across, 4 none.
    int _tradeRoundCount = 0;
    bool isPassingCards = false;
    // A test switch: every round without passing.
    bool isTesting = false;
    bool isPointCardPlayed = false;
    bool isRoundOver = false;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void InitRound();
    void ResetRound();
    void DistributeCards();
    void InitCardTrading();
    void OnTradeCardSelectComplete(const Commons::CardVisualList& tradeCardTransforms,
                                   const Hand& tradeCards, int playerIndex);
    void OnTradeContinue();
    void InitHand();
    void PlayPlayerCard(engine::RectTransform* cardTrans, const HeartsCard& card, int playerIndex);
    void DeclareHandWinner();
    void OnRoundEnd();
    void SetDealer();

    PlayerAndAi* Seat(int seat) const;
    // The current trick's cards in playing order.
    Hand TrickInPlayOrder() const;
    bool IsFirstTrick() const { return _handCount <= 1; }
    // The seat whose turn it is in the trick, or -1 between turns.
    int CurrentSeat() const;
    // The table's draws, from the engine's seeded root.
    engine::Rng& random() { return _random; }
    bool isGameOver() const { return _isGameOver; }
    // The match's winner once it has ended, else -1.
    int matchWinnerIndex() const { return _matchWinnerIndex; }
    // Whether the table waits for the pass panel's Continue.
    bool isAwaitingContinue() const { return _isAwaitingContinue; }

    // Test hooks: a seat's card as it arrives (the seat still holds it); a trick's end, once its
    // points are counted; a round's end, with the points taken and the scores added.
    static inline std::function<void(GameManager&, int seat, const HeartsCard&)> onCardPlayed;
    // The table is about to start its match.
    static inline std::function<void(GameManager&)> onTableStart;
    // Every seat's pass has reached its partner.
    static inline std::function<void(GameManager&)> onCardsPassed;
    static inline std::function<void(GameManager&, int winner, int points)> onTrickEnd;
    static inline std::function<void(GameManager&, const SeatPoints& taken, const RoundScore&)>
        onRoundEnd;

private:
    void AskAutoplay(float delay);

    engine::Rng _random = engine::Rng::FromRoot();
    engine::Handle<engine::AudioSource> _shuffleSource;
    bool _isGameOver = false;
    bool _isAwaitingContinue = false;
    int _matchWinnerIndex = -1;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace Hearts
