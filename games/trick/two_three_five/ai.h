// A bot's seat (seats 1 and 2): chooses trump from its first five cards, takes and gives cards
// blind by position when it trades, picks its card for each trick from its own hand, the trump
// and the trick so far, and lays its face-down hand out as a fan.
#pragma once

#include "engine/math.h"
#include "games/trick/two_three_five/player_and_ai.h"

namespace TwoThreeFive {

class HandManager;

class AI : public PlayerAndAI {
public:
    HandManager* mHandManager = nullptr;
    engine::Vec2 mCenterTransPosition{0, 0};
    engine::Vec3 mCenterTransRotation{0, 0, 0};
    float mZRot = 0;
    float mCurveRadiusMultiplier = 10;
    float mCurveAngleOffset = 10;
    // Bounds of the wait before the bot's card is played, in seconds.
    float mMinPlayDelay = 0.6f;
    float mMaxPlayDelay = 1.6f;

    void TradeCards(int takingCardsFromPlayerIndex, int cardTradeCount,
                    std::function<void()> callback) override;
    void RepositionCards() override;
    void GivePlayingCard(PlayingCardCallback callback) override;
    void SetTrumpCard(TrumpCallback callback) override;
    void SendPlayingCard(int cardIndex) override;

private:
    void SetCard(engine::RectTransform& cardTrans, engine::Vec2 pos, float rot, float delay,
                 int siblingIndex);
};

}  // namespace TwoThreeFive
