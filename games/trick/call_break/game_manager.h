// The match at the Call Break table, as a chain of callbacks and timed steps: the mode the lobby
// tile chose, each round's deck and deal, the bids (seats 3, 2, 1, 0), thirteen tricks, the round
// scores added to the totals on the scoreboard, the dealer moving down a seat, the adverts, and
// the match's end and winner.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "games/trick/call_break/rules/call_break_card.h"
#include "games/trick/call_break/rules/call_break_rules.h"
#include "shell/table/match_tally.h"
#include "shell/table/table_instance.h"

namespace CallBreak {

class GameAnimations;
class PlayerAndAI;
class ScoreboardManager;

// The name of the Call Break tile's game; any other tile opening the table plays Call Bridge.
inline constexpr const char* kCallBreakGameName = "Call Break";
inline constexpr const char* kCallBridgeGameName = "Call Bridge";

class GameManager : public Commons::TableInstance<GameManager> {
public:
    engine::Handle<GameAnimations> gameAnimations;
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Commons::CardsHelper> cardsHelper;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<ScoreboardManager> mScoreboardManager;
    // The deck of the current round and its views, entry by entry.
    Hand _deck;
    Commons::CardVisualList _deckTransList;
    // The seats' objects, for log lines.
    std::vector<engine::Handle<engine::SceneObject>> playerGoList;
    // Indexed by seat; seat 0 is the human.
    std::vector<PlayerAndAI*> playerScripts;
    // Each seat's cards of the current deal.
    std::array<Commons::CardVisualList, kSeatCount> DistributingPlayerCardsTransList;
    std::array<Hand, kSeatCount> DistributingPlayerCards;
    // The round's finished tricks in playing order: the next round's deck, and what the bots
    // know has been played.
    Commons::CardVisualList mPrevRoundDeckTransList;
    Hand mPrevRoundDeck;
    // The current trick, in playing order.
    Commons::CardVisualList _playedCardsTransList;
    Hand _playedCards;
    // One score row per round goes under it, from the row template (child i: seat i's score).
    engine::Handle<engine::RectTransform> matchResultContentTransform;
    engine::Handle<engine::RectTransform> roundListPr;
    // Each seat's running total on the scoreboard.
    std::vector<engine::Handle<engine::Text>> matchPointsSumTexts;
    std::vector<int> _handSequence;
    SeatTenths _playerPointsSum{};
    // The tile name that means Call Break.
    std::string mCallBreakGameName = kCallBreakGameName;
    engine::Handle<engine::Image> mBoardGameNameImage;
    engine::SpritePtr callbreakNameSprite;
    engine::SpritePtr callbridgeNameSprite;
    // Bounds of the extra pause before a bot's card flies in, in seconds.
    float minPlayerCardDur = 0;
    float maxPlayerCardDur = 0;
    int playerCardsCount = kCardsPerSeat;
    // Where the deck lies.
    engine::Handle<engine::RectTransform> deckParentTransform;
    int _currCardDistributorIndex = 0;
    int _maxRoundCount = kCallBreakRoundCount;
    int _roundCount = 0;
    int _handCount = 0;
    int _handWinnerIndex = -1;
    int _adRoundCount = 0;
    CardType trumpCardType = kTrumpCardType;
    bool _isGameOver = false;
    bool mCanInitNextRound = false;
    // The mode when no tile chose one.
    bool isCallBreak = true;
    // With autoplay, how long the scoreboard stays before its button is pressed.
    float mAutoplayScoreboardWait = 2.0f;

    void Start() override;

    void InitiateRound();
    // The deal animation hands each seat its cards.
    void DistributePlayerCards(int i);
    void UpdatePlayerHandWinCount(int winnerIndex);

    Mode mode() const { return isCallBreak ? Mode::CallBreak : Mode::CallBridge; }
    PlayerAndAI* Seat(int seat) const;
    // The table's draws, from the engine's seeded root; the rules are given seeds from it.
    engine::Rng& random() { return _random; }
    // The match's winner once it has ended, else -1.
    int matchWinnerIndex() const { return _matchWinnerIndex; }
    // Every seat's bid and tricks won in the current round.
    SeatCounts Bids() const;
    SeatCounts TricksWon() const;

    // Test hooks: a seat's card as it arrives (the seat still holds it); a trick's end, once
    // its cards are counted; a round's end, once its scores are added.
    static inline std::function<void(GameManager&, int seat, const CallBreakCard&)> onCardPlayed;
    static inline std::function<void(GameManager&)> onTrickEnd;
    static inline std::function<void(GameManager&, const SeatTenths& roundScores)> onRoundEnd;

private:
    void SetDeck();
    void MakeDeck();
    void SetCardsPlayerGet();
    void ResetCard(engine::RectTransform& cardTrans);
    void OnShuffleEnd();
    void OnPlayerCardsDistributed();
    void SetPlayerCallCounts();
    void OnPlayerCallCountSet(int index);
    void InitiateHand();
    void GetPlayerCards(int i);
    void SetPlayedCardFromPlayer(const CallBreakCard& card, engine::RectTransform* view, int i);
    void OnPlayedCardsAnimationComplete(int i);
    void DeclareWinner();
    void OnRoundEnd();
    int GetMatchWinnerIndex();
    void AddScoreRow(const SeatTenths& scores);
    std::string SeatName(int seat) const;

    engine::Rng _random = engine::Rng::FromRoot();
    int _matchWinnerIndex = -1;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace CallBreak
