// The seat base of the table: the hand (kept sorted, with one list per suit), the seat's call,
// and the operations through which the phase managers hand the seat its part. Each request's
// callback is answered exactly once; a second answer is refused and logged.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;

struct TwentyNinePlayerProfile {
    std::string playerName;
    bool isMale = true;
    bool isUsingFirstGenderVoices = true;
};

using BidCallback = std::function<void(int bid)>;
using TrumpCallback = std::function<void(TNCardType)>;
using ChallengeCallback = std::function<void(int optionIndex, int playerIndex)>;
using OptionCallback = std::function<void(int optionIndex)>;
using GiveCardCallback =
    std::function<void(const TwentyNineCard& card, int seqIndex, int playerIndex)>;

class PlayerAndAI : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    int playerIndex = 0;
    TNCardType trumpCard = TNCardType::NONE;
    TwentyNinePlayerProfile tnPlayerProfile;
    CardList distributedCardsList;
    CardList clubList, diamondList, heartList, spadeList;

    virtual void SetTrumpCard(TrumpCallback callback) = 0;
    virtual bool IsPlayerHoldingMarriage(TNCardType trumpSuit);
    virtual void DoDoubleOrPass(ChallengeCallback callback) = 0;
    virtual void DoRedoubleOrPass(ChallengeCallback callback) = 0;
    virtual void DoSingleHandOrPass(OptionCallback callback) = 0;
    virtual void SetBid(BidCallback callback, int targetBid);
    virtual void OnBidEnd(int bidWinnerPlayerIndex, int bid);
    virtual void RemoveCard(const TwentyNineCard& card);
    virtual void SetCards(const CardList& cards);
    virtual void PlayerGivesCard(int seqIndex, GiveCardCallback callback) = 0;
    virtual void ResetRoundData();

    int MyCall() const { return _myCall; }
    void SetMyCall(int call) { _myCall = call; }
    std::string callText;  // the call bubble's text
    bool IsCardInHand(const TwentyNineCard& card) const;
    // Speaks a call in the seat's voice: a bid from 16 to 28, or "pass", "double", "re-double"
    // or "single hand" in any letter case; anything else stays silent.
    void PlayAudioClipForText(const std::string& text);
    void RemoveCardFromCollections(const TwentyNineCard& card);
    void SortAndPopulateIndividualCardsLists();
    void OnDistributedCardsChange();

    // Requests handed to this seat and answers it gave (whole-match checks).
    int requestsMade() const { return _requests; }
    int answersGiven() const { return _answers; }

protected:
    // Wraps a request's callback so it runs once, and only within the round that asked.
    template <class... A>
    std::function<void(A...)> Once(std::function<void(A...)> callback);
    GameData& Data() const;

    int _myCall = 0;
    int _requests = 0;
    int _answers = 0;
};

}  // namespace TwentyNine

#include "games/trick/twenty_nine/player_and_ai_once.h"
