// The single round of a visit to the Bhabhi table as a chain of tween callbacks and delayed
// calls: the shuffle, the deal, hand after hand (each card's flight, then the next seat, the
// pick-up of a cut hand with its badge, or the pile for a hand everyone followed), and the
// scoreboard once the round is over. Playing again reloads the scene.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "games/shedding/bhabhi/rules/bhabhi_rules.h"
#include "shell/services/audio_clip.h"
#include "shell/table/match_tally.h"
#include "shell/table/table_instance.h"

namespace Bhabhi {

class AI;
class CardStackManager;
class GameAnimations;
class GameLogic;
class LastHandManager;
class PlayerAndAI;
class RemainingCardsPanelManager;
struct PlayResolution;

class GameManager : public Commons::TableInstance<GameManager> {
public:
    engine::Handle<GameLogic> gameLogic;
    engine::Handle<GameAnimations> gameAnimations;
    engine::Handle<RemainingCardsPanelManager> remainingCardsPanelManager;
    engine::Handle<CardStackManager> cardStackManager;
    engine::Handle<LastHandManager> lastHandManager;
    // The four seats in seat order, seat 0 the human.
    std::vector<engine::Handle<PlayerAndAI>> playerScripts;
    // The three bots.
    std::vector<engine::Handle<AI>> aiScripts;
    // Per seat: the pick-up badge shown over a seat that must take a hand's cards.
    std::vector<engine::Handle<engine::CanvasGroup>> playerIThollaCg;
    Commons::AudioClip mThollaAudioClip;

    // The shuffled deck; entry i of one list belongs to entry i of the other.
    Commons::CardVisualList _deckTransList;
    Hand _deck;
    // What the deal gives each seat.
    std::array<Commons::CardVisualList, kSeatCount> DistributingPlayerCardsTransList;
    std::array<Hand, kSeatCount> DistributingPlayerCards;
    // The current hand in playing order; entry k was played by _handSequence[k].
    Commons::CardVisualList _playedCardsTransList;
    Hand _playedCards;
    Hand prevHandCards;
    Hand currHandCards;
    // Seats in the order they ran out; complete at the round's end, the loser last.
    std::vector<int> _playersRanking;
    std::vector<int> _handSequence;
    int _roundCount = 0;
    int _handCount = 0;
    int _handWinnerIndex = -1;
    int _currRoundAceOfSpadesHolder = -1;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void InitiateRound();
    void OnShuffleEnd();
    void DistributePlayerCards(int i);
    void OnPlayerCardsDistributed();
    void InitiateHand();
    void GetPlayerCards();
    void SetPlayedCardFromPlayer(const BhabhiCard& iCard, engine::RectTransform* view, int i);
    void OnPlayedCardsAnimationComplete(int handSeqIndex);
    void GivePlayerIPlayedCards(int playerIndex);
    void DeclareWinner();
    void OnRoundEnd();

    void SetCardsPlayerGet();
    void SetWinnerRanking();
    bool IsRoundOver() const;

    PlayerAndAI* Seat(int seat) const;
    // How many cards each seat holds now.
    SeatCounts HeldCounts() const;
    bool isRoundOver() const { return _isRoundOver; }

    // Test hooks: a card as it arrives (its seat still holds it); a hand stopped by a cut or
    // thrown away, as it is resolved; a hand about to be asked for (after the ranking and the
    // round-over test); the round's end, once the ranking is complete.
    static inline std::function<void(GameManager&, int seat, const BhabhiCard&)> onCardPlayed;
    static inline std::function<void(GameManager&, const PlayResolution&)> onHandResolved;
    static inline std::function<void(GameManager&)> onHandStart;
    static inline std::function<void(GameManager&)> onRoundEnd;

private:
    void AskSeat(int seat, int index);

    engine::Handle<engine::AudioSource> _shuffleSource;
    bool _isRoundOver = false;
};

// Games ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace Bhabhi
