/*
 * Plays a bot's seat by deciding at once and acting later: trump, trade and played card are
 * settled when the table asks, and the visible step follows through RoundLater. The base class
 * stores the table's callbacks, and the rules functions work on a plain copy of the hand made by
 * CardsOf. A trade pulls the cards out of both hands up front and delivers them one by one through
 * SetPlayingCards. RepositionCards works out where the cards of the current hand belong, and
 * SetCard starts the tweens that bring a card there.
 */
#include "games/trick/two_three_five/ai.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/hand_manager.h"
#include "games/trick/two_three_five/rules/bot_play.h"

namespace TwoThreeFive {
namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

}  // namespace

void AI::SetTrumpCard(TrumpCallback callback) {
    PlayerAndAI::SetTrumpCard(std::move(callback));
    const TrumpChoice choice = ChooseTrump(CardsOf(mPlayingCards));
    engine::Log::Info(engine::Cat("__AI ", mPlayerIndex, " __SetTrumpCard: AI ", mPlayerIndex,
                                  ": Highest card type = ", Commons::CardTypeName(choice.suit),
                                  " count = ", choice.count));
    RoundLater(0.3f, [this, suit = choice.suit] {
        // The stored callback is moved out and cleared before it is called, so a new request
        // stored while it runs is not wiped afterwards.
        TrumpCallback cb = std::move(mSetTrumpCallback);
        mSetTrumpCallback = nullptr;
        if (cb) cb(suit);
    });
}

void AI::GivePlayingCard(PlayingCardCallback callback) {
    PlayerAndAI::GivePlayingCard(std::move(callback));
    const Hand hand = CardsOf(mPlayingCards);
    const BotCardChoice choice = ChooseCard(hand, TrickCards(), Trump());
    for (const std::string& line : choice.log)
        engine::Log::Info(engine::Cat("__AI ", mPlayerIndex, line));
    // The index counts within the copy from CardsOf, which leaves out pairs without a record, so
    // it fits mPlayingCards as long as the hand holds no such pair. A negative index means no card
    // was chosen, and nothing is sent.
    if (choice.index < 0) return;
    engine::Log::Info(engine::Cat("__AI ", mPlayerIndex, " Sending card = ",
                                  CardName(hand[static_cast<std::size_t>(choice.index)])));
    SendPlayingCard(choice.index);
}

void AI::SendPlayingCard(int cardIndex) {
    // The wait lies on a straight line between the two bounds: with 0.6 and 1.6, a draw of 0.5
    // gives 0.6 + 0.5 * 1.0 = 1.1 s. Without a game manager there is no random source, and the
    // shortest wait is used.
    const float wait =
        mGameManager ? mMinPlayDelay + static_cast<float>(mGameManager->random().NextDouble()) *
                                           (mMaxPlayDelay - mMinPlayDelay)
                     : mMinPlayDelay;
    if (cardIndex < 0 || cardIndex >= static_cast<int>(mPlayingCards.size())) return;
    const CardPtr card = mPlayingCards[static_cast<std::size_t>(cardIndex)].card;
    // The card is remembered by its record and looked up again after the wait, because its
    // position may have shifted by then. If it has left the hand, nothing is played.
    RoundLater(wait, [this, card] {
        const int at = IndexOfCard(mPlayingCards, card.get());
        if (at >= 0) PlayerAndAI::SendPlayingCard(at);
    });
}

void AI::TradeCards(int takingCardsFromPlayerIndex, int cardTradeCount,
                    std::function<void()> callback) {
    PlayerAndAI* giver = mGameManager ? mGameManager->Seat(takingCardsFromPlayerIndex) : nullptr;
    // With no giver, or with this seat as its own giver, the callback still runs, so the chain of
    // trades goes on.
    if (!giver || giver == this) {
        if (callback) callback();
        return;
    }
    // The shorter hand bounds the draw, so a position p is valid in both hands: the bot takes the
    // giver's card at p and gives up its own card at p.
    const int handSize =
        static_cast<int>(std::min(mPlayingCards.size(), giver->mPlayingCards.size()));
    const std::uint64_t seed = mGameManager ? mGameManager->random().NextU64() : 1;
    std::vector<int> positions = DrawTradePositions(cardTradeCount, handSize, seed);
    CardPairs taken, given;
    for (int p : positions) {
        taken.push_back(giver->mPlayingCards[static_cast<std::size_t>(p)]);
        given.push_back(mPlayingCards[static_cast<std::size_t>(p)]);
    }
    // Erasing from the highest position down keeps the lower ones valid. With positions 1 and 3,
    // erasing 1 first would slide the card at 3 down to 2.
    std::vector<int> high = positions;
    std::sort(high.begin(), high.end(), std::greater<>());
    for (int p : high) {
        giver->mPlayingCards.erase(giver->mPlayingCards.begin() + p);
        mPlayingCards.erase(mPlayingCards.begin() + p);
    }
    // Spaces the exchanges so that a take has landed before its give starts. If a card's move took
    // 0.35 s, d would be 0.5 and step 1.15: the first take starts at 0, its give at 0.65, the
    // second take at 1.15, and a trade of two cards reports back at 2 * 1.15 + 0.3 = 2.6 s.
    const float d = mCardDistributeMoveDur + 0.15f;
    const float step = 2 * d + 0.15f;
    engine::Handle<PlayerAndAI> g(giver);
    for (std::size_t k = 0; k < taken.size(); ++k) {
        const float t = static_cast<float>(k) * step;
        const CardPair take = taken[k];
        const CardPair give = given[k];
        RoundLater(t, [this, take] {
            engine::Log::Info(engine::Cat("__AI ", mPlayerIndex, " __TradeCards: Take Card"));
            Commons::CardsHelper* helper = mCardsHelper.get();
            Commons::CardsAnimation* anim = helper ? helper->cardAnimation.get() : nullptr;
            if (engine::RectTransform* v = take.view.get(); v && anim)
                anim->HideCard(v->gameObject(), 0.5f);
            SetPlayingCards({take}, nullptr);
        });
        RoundLater(t + d + 0.15f, [this, g, give] {
            engine::Log::Info(engine::Cat("__AI ", mPlayerIndex, " __TradeCards: Give Card"));
            if (PlayerAndAI* to = g.get()) to->SetPlayingCards({give}, nullptr);
        });
    }
    const float end = cardTradeCount > 0 ? static_cast<float>(cardTradeCount) * step + 0.3f : 0.3f;
    RoundLater(end, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void AI::RepositionCards() {
    const int n = static_cast<int>(mPlayingCards.size());
    engine::RectTransform* centre = mCenterTrans.get();
    if (n == 0 || !centre) return;
    auto place = [&](int i, engine::Vec2 pos, float rot) {
        engine::RectTransform* v = mPlayingCards[static_cast<std::size_t>(i)].view.get();
        if (!v) return;
        if (v->gameObject().parent() != &centre->gameObject()) {
            if (mPlayerIndex != 0) centre->localEulerAngles = mCenterTransRotation;
            v->gameObject().SetParent(&centre->gameObject());
        }
        // The cards go to sibling index 0 in turn, which pushes those placed before them up, so
        // they end up in the reverse of the hand's order.
        SetCard(*v, pos, rot, 0, 0);
    };
    if (n == 1) {
        place(0, {0, 0}, mZRot);
    } else if (n == 2) {
        const float off = mPlayerIndex == 0 ? 50.0f : 10.0f;
        place(0, {0, -off}, mZRot - 10);
        place(1, {0, off}, mZRot + 10);
    } else {
        float b = mCurveAngleOffset;
        float a = mCurveRadiusMultiplier * mCardXSpacing;
        if (n <= 4) {
            b = 25;
            a = 3 * mCardXSpacing;
        } else if (n == 5) {
            b = 20;
            a = 5 * mCardXSpacing;
        }
        // c is half the angle the fan spans: three cards give 25 - (16 - 6) = 15, five give 20 - 6
        // = 14. The first card then sits at 90 + c degrees on a circle of radius a and the last at
        // 90 - c. Subtracting a from x puts the middle of the fan at x = 0. The divisor n - 1 is
        // at least 2 here, since one and two cards are handled above.
        const float c = b - static_cast<float>(16 - 2 * n);
        for (int i = 0; i < n; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(n - 1);
            const float theta = (90.0f + c - 2 * c * f) * kDeg;
            place(i, {a * std::sin(theta) - a, a * std::cos(theta)}, mZRot - c + 2 * c * f);
        }
    }
    if (centre->anchoredPosition.x != mCenterTransPosition.x ||
        centre->anchoredPosition.y != mCenterTransPosition.y) {
        engine::tw::AnchorPos(*centre, mCenterTransPosition, 0.35f)->SetDelay(0.35f);
    }
}

void AI::SetCard(engine::RectTransform& cardTrans, engine::Vec2 pos, float rot, float delay,
                 int siblingIndex) {
    engine::tw::AnchorPos(cardTrans, pos, mCardDistributeMoveDur);
    if (mPlayerIndex != 0) engine::tw::LocalRotate(cardTrans, {0, 0, rot}, mCardDistributeMoveDur);
    engine::tw::Scale(cardTrans, mCardScale, mCardDistributeMoveDur);
    // The handle lets a delayed reorder do nothing when the view was destroyed in the meantime.
    engine::Handle<engine::RectTransform> view(&cardTrans);
    auto toFront = [view, siblingIndex] {
        if (engine::RectTransform* v = view.get()) v->gameObject().SetSiblingIndex(siblingIndex);
    };
    if (delay <= 0) {
        toFront();
    } else {
        Invoke(toFront, delay);
    }
}

}  // namespace TwoThreeFive
