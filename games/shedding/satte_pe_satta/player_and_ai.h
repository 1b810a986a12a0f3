// The seat base of the Satte Pe Satta table: the hand laid out on an arc round its centre, the
// cards that may be laid this turn and where, the seat's card-count and total labels, and the
// operations through which the deal hands the seat its cards and the turn loop asks it to lay
// one. Each turn's callback is answered once; a second answer is refused and logged.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/shedding/satte_pe_satta/card_manager.h"
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/seat_requests.h"

namespace SattePeSatta {

class GameLoop;
class SuitStacksManager;

// The seat's answer to a turn: the card it lays and where, or none and NONE for a pass.
using GiveCardCallback = std::function<void(CardManager* cardManager, StackCardPosition position)>;
// The cards that may be laid this turn and where, highest value first.
using PlayableCards = std::vector<std::pair<engine::Handle<CardManager>, StackCardPosition>>;

class PlayerAndAI : public engine::Component {
public:
    // The hand, in hand order.
    CardManagerList CardManagers;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    engine::Handle<GameLoop> mGameLoop;
    engine::Handle<SuitStacksManager> mSuitStacksManager;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    PlayableCards PlayableCardToPositionDict;
    // The centre of the hand's arc and the parent of its views.
    engine::Handle<engine::RectTransform> mCenterTrans;
    engine::Handle<engine::Text> mTotalScoreCountText;
    engine::Handle<engine::Text> mCardCountText;
    engine::Vec3 mCardScale{1, 1, 1};
    engine::Vec3 mCardRot{0, 0, 0};
    // The tilt of the outermost cards in degrees and the base of the arc's spread.
    float mCurveAngleOffset = 10;
    // Their product is the arc's radius.
    float mCurveRadiusMultiplier = 10;
    float mCardSpacing = 100;
    int mPlayerIndex = 0;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The hand becomes exactly these cards.
    virtual void AddCards(const CardManagerList& cardManagers);
    // The seat's turn; callback once with the laid card and its place, or none and NONE.
    virtual void GiveCard(GiveCardCallback callback);
    // Takes a card out of the hand; nothing if it is not there.
    virtual void RemoveCard(CardManager* cardManager);

    bool IsAllCardsPlayed() const { return CardManagers.empty(); }
    int GetTotalCardValue() const;
    void SetTotalScoreCount(int totalScoreCount);
    void ClearAllCards();
    void RepositionCards();
    // The hand as the rules read it, in hand order.
    Hand HandCards() const;
    // Where the card sits in the hand's arc when there are n cards, and its tilt.
    engine::Vec2 ArcPosition(int k, int n) const;
    float ArcTilt(int k, int n) const;

    // Turns handed to this seat and answers it gave (whole-game checks).
    int requestsMade() const { return _requests.made(); }
    int answersGiven() const { return _requests.answered(); }

protected:
    void SetPlayableCards();
    void ShowCardCount();
    // Wraps a turn's callback so that it runs once.
    GiveCardCallback Once(GiveCardCallback callback);
    Commons::CardsAnimation* cardsAnimation() const { return _cardsAnimation.get(); }

private:
    engine::Handle<Commons::CardsAnimation> _cardsAnimation;
    Commons::SeatRequests _requests;
};

}  // namespace SattePeSatta
