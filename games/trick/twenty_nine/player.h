// The human's seat, seat 0: every request waits for a tap on the table (the bid panel, the trump
// choice, the challenge panels, a card) and answers through its callback once. With autoplay the
// bots' decisions choose, and act through the same handlers a tap calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/bot_round_state.h"
#include "games/trick/twenty_nine/rules/trick_rules.h"

namespace TwentyNine {

class Player : public PlayerAndAI {
public:
    enum class Request { None, Bid, Trump, Double, Redouble, SingleHand, Card };

    float doubleAnswerDelay = 0.35f;
    float revealPauseSeconds = 1.0f;
    float trumpLightSeconds = 2.0f;
    // How long a peeked seventh card stays face up.
    float seventhCardHideDelay = 1.5f;

    std::vector<int> nonPlayableCardsIndexes;
    bool isSelectionStoppedByTrumpReveal = false;
    bool isSelectingPlayingCard = false;
    bool isSkipAvailable = false;
    std::string skipYouWinOrLoseText, skipReasonText;

    void SetTrumpCard(TrumpCallback callback) override;
    bool IsPlayerHoldingMarriage(TNCardType trumpSuit) override;
    void DoDoubleOrPass(ChallengeCallback callback) override;
    void DoRedoubleOrPass(ChallengeCallback callback) override;
    void DoSingleHandOrPass(OptionCallback callback) override;
    void SetBid(BidCallback callback, int targetBid) override;
    void SetCards(const CardList& cards) override;
    void PlayerGivesCard(int seqIndex, GiveCardCallback callback) override;
    void ResetRoundData() override;

    // The table's handlers: the bid panel, the trump panel's done button (the picked card's
    // name), the challenge panels' buttons (by name: "pass" passes), the trump card on the
    // table, and a tap on a hand card.
    // Whether the bid was taken (a bid the auction refuses leaves the turn and the panel open).
    bool SetPlayerBid(int bid);
    void OnClick_TrumpCard(const std::string& name);
    void OnDoubleOrPass(const std::string& buttonName);
    void OnRedoubleOrPassClick(const std::string& buttonName);
    void OnSingleHandOrPassClick(const std::string& buttonName);
    void OnTrumpClick();
    void OnPlayingCardSelect(int handIndex);
    void ResetSeventhCardTrump();
    // Taps are accepted again after the human's reveal (after the pause or the marriage panel).
    void ResumeSelectionAfterReveal();

    Request pending() const { return _pending; }
    bool canShowTrump() const { return _canShowTrump; }
    // The seventh-card trump the human chose, still face down in his hand until the reveal.
    bool IsFaceDownSeventhCard(const TwentyNineCard& card) const;
    bool isFlippingSeventhCard() const { return _isFlippingSeventhCard; }
    int seventhCardPeeks = 0;
    std::vector<int> PlayableIndexes(PlayableRuleSeen* seen = nullptr) const;
    // Autoplay: the bots' decisions choose the pending answer and give it through the handlers.
    void PlayForHuman();

private:
    void AskAutoplay();
    PlayContext Context(bool justRevealed) const;
    void SetPlayableCards(bool isJustRevealedTrump);
    // The listed hand cards show their dark overlay, the others not; the face-down seventh card
    // keeps its own.
    void HighlightPlayableCards(const std::vector<int>& nonPlayable);
    // The face-down seventh card turns up for a look and back down after seventhCardHideDelay.
    void PeekSeventhCard(const TwentyNineCard& card);
    int DarkOverlayIndex() const;
    static constexpr float kSeventhCardTurnSeconds = 0.35f;
    void SkipTest();

    Request _pending = Request::None;
    BidCallback _bidCallback;
    TrumpCallback _onTrumpSelectCallback;
    ChallengeCallback _onDoubleEndCallback, _onRedoubleEndCallback;
    OptionCallback _onSingleHandOrPassCallback;
    GiveCardCallback _giveCardCallback;
    int _playedCardsSeqIndex = 0;
    bool _canShowTrump = false;
    bool _isPlayerTurn = false;
    bool _revealedThisTurn = false;
    bool _isFlippingSeventhCard = false;
    BotRoundState _autoplayState;
};

}  // namespace TwentyNine
