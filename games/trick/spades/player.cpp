/*
 * Holds the human's pending request until a tap or autoplay answers it. GiveBidAmount and GiveCard
 * store the table's callback and then alert autoplay; SetBidAmount and OnCardClick take the
 * callback out and call it. SetCards wires each dealt view to OnCardClick, and RepositionCards
 * fans what is left of the hand. Views, records and playable positions all count in the same hand
 * order, so an index is good only until a card is removed.
 */
#include "games/trick/spades/player.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/turn_indication.h"

namespace Spades {

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards) {
    PlayerAndAi::SetCards(cardTransforms, cards);
    engine::Handle<Player> self(this);
    for (const auto& view : distributedCardTransforms) {
        engine::RectTransform* v = view.get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        auto* button = card.GetComponent<engine::Button>();
        if (!button) button = card.AddComponent<engine::Button>();
        button->transition = engine::ButtonTransition::None;
        // Views come back in later rounds with their button still on them; without this, one tap
        // would call OnCardClick several times.
        button->onClick.RemoveAllListeners();
        engine::Handle<engine::RectTransform> handle(v);
        button->onClick.AddListener([self, handle] {
            if (Player* p = self.get()) p->OnCardClick(handle.get());
        });
    }
}

void Player::GiveBidAmount(GiveBidCallback callback) {
    _giveBidCallback = Once(std::move(callback));
    // Comes after the callback is stored, because PlayForHuman looks for a request that is already
    // pending.
    AskAutoplay();
}

void Player::SetBidAmount(int setBidAmount) {
    // Taken out first: a second tap before the panel has left finds no request.
    GiveBidCallback callback = std::move(_giveBidCallback);
    _giveBidCallback = nullptr;
    if (!callback) {
        engine::Log::Info(engine::Cat("__SetBidAmount: no bid asked; ", setBidAmount, " dropped"));
        return;
    }
    bidAmount = setBidAmount;
    SetBidAmountText(0);
    callback(bidAmount, playerIndex);
}

int Player::GetHintBid() const {
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // hand.
    return Spades::GetHintBid(distributedCards);
}

void Player::GiveCard(const Hand& playedCards, GiveCardCallback callback) {
    PlayerAndAi::GiveCard(playedCards, nullptr);
    // Must follow the base call, since the shading reads playableCardsIndexes.
    ColorPlayerCards(false);
    _giveCardCallback = Once(std::move(callback));
    _isClickable = true;
    if (auto* pointer = Commons::CardGameClientTurnIndicationManager::Instance.get())
        pointer->ToggleIndication(true, false);
    AskAutoplay();
}

void Player::OnCardClick(engine::RectTransform* cardTrans) {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    // The click has already sounded by now, so a tap out of turn is heard but changes nothing.
    if (!_isClickable || !_giveCardCallback || !cardTrans) return;
    const int idx = IndexOfView(cardTrans);
    engine::Log::Info(engine::Cat("__OnCardClick: Card index = ", idx));
    const std::string& name = cardTrans->gameObject().name;
    if (idx < 0) {
        engine::Log::Error(
            engine::Cat("__OnCardClick: Clicked card ", name, " is not in cards list!"));
        return;
    }
    // With playable positions {0, 3}, a tap on position 2 stops here and the request stays open
    // for another card. An empty list sets no limit.
    if (!playableCardsIndexes.empty() &&
        std::find(playableCardsIndexes.begin(), playableCardsIndexes.end(), idx) ==
            playableCardsIndexes.end()) {
        engine::Log::Info(
            engine::Cat("__OnCardClick: Clicked card ", name, " is not in playable cards list!"));
        return;
    }
    engine::Log::Info("__OnCardClick: Send the card");
    const SpadesCard card = distributedCards[static_cast<std::size_t>(idx)];
    // Emptied before the call, so a further tap finds no request and is turned away above.
    GiveCardCallback callback = std::move(_giveCardCallback);
    _giveCardCallback = nullptr;
    // Called while the card is still in the hand, as the bots do; idx is used again for the
    // removal, so the hand must not change in between.
    callback(cardTrans, card, playerIndex);
    // The played card stops answering taps until SetCards wires it again.
    if (auto* button = cardTrans->gameObject().GetComponent<engine::Button>())
        button->onClick.RemoveAllListeners();
    RemoveCardAt(idx);
    RepositionCards();
    // playableCardsIndexes still counts positions from before the removal, so true makes the hand
    // be treated as fully playable.
    ColorPlayerCards(true);
    if (auto* pointer = Commons::CardGameClientTurnIndicationManager::Instance.get())
        pointer->ToggleIndication(false, false);
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
}

void Player::ColorPlayerCards(bool hasSelectedCard) {
    engine::Log::Info(engine::Cat("__ColorPlayerCards: ", playableCardsIndexes.size(),
                                  " == ", distributedCards.size()));
    // Comparing sizes is enough as long as the playable positions are distinct places in this
    // hand.
    const bool allLegal = playableCardsIndexes.size() == distributedCards.size();
    if (!allLegal) {
        engine::Log::Info(engine::Cat("__ColorPlayerCards: hasSelectedCard = ",
                                      hasSelectedCard ? "True" : "False"));
    }
    Commons::ShadeUnplayable(distributedCardTransforms, playableCardsIndexes,
                             allLegal || hasSelectedCard, cardBuilder.get());
}

void Player::RepositionCards() {
    const int n = static_cast<int>(distributedCardTransforms.size());
    if (n == 0) return;
    engine::Log::Info(engine::Cat("SetCardPositions(): Setting ", n, " card positions"));
    const float d = cardMoveDur;
    const engine::Vec2 p = cardsPivotTrans ? cardsPivotTrans->anchoredPosition : engine::Vec2{};
    engine::SceneObject& seat = gameObject();
    auto place = [&](engine::RectTransform& v, engine::Vec2 at, float z) {
        engine::tw::Kill(&v);
        v.gameObject().SetParent(&seat, true);
        engine::tw::AnchorPos(v, at, d);
        engine::tw::LocalRotate(v, {0, 0, z}, d);
        engine::tw::Scale(v, {cardScale.x, cardScale.y, 1}, d);
        // An index far above the size of a hand, meant to put the card last; placing in hand order
        // then lays later cards over earlier ones.
        v.gameObject().SetSiblingIndex(200);
    };
    if (n == 1) {
        if (engine::RectTransform* v = distributedCardTransforms[0].get()) place(*v, p, 0);
        return;
    }
    // The left card sits 50 units left of the pivot, turned 8 degrees, and the right one mirrors
    // it.
    if (n == 2) {
        const float side[2] = {-1, 1};
        for (int j = 0; j < 2; ++j) {
            if (engine::RectTransform* v =
                    distributedCardTransforms[static_cast<std::size_t>(j)].get())
                place(*v, {p.x + 50 * side[j], p.y}, -8 * side[j]);
        }
        return;
    }
    const float radius = curveRadiusMultiplier * cardSpacing;
    const float a = curveAngleOffset;
    // Half the arc in degrees, full at 13 cards: with a = 12, theta runs from 102 to 78. At 7
    // cards c is 6 and theta runs from 96 to 84, while the tilt still goes from 12 to -12.
    const float c = a * static_cast<float>(n - 1) / 12.0f;
    const int shadow = cardBuilder ? cardBuilder->cardLeftShadowIndex : 0;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* v = distributedCardTransforms[static_cast<std::size_t>(i)].get();
        if (!v) continue;
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float theta = (90.0f + c - 2.0f * c * t) * engine::kDeg2Rad;
        // Taking radius off the height puts the middle of the arc at the pivot, where the sine is
        // 1.
        place(*v,
              {p.x + radius * std::cos(theta),
               p.y + radius * std::sin(theta) - radius - 0.001f * static_cast<float>(i)},
              a - 2.0f * a * t);
        engine::SceneObject& card = v->gameObject();
        if (Commons::IsCardFaceDown(card, cardBuilder.get())) {
            if (Commons::CardsAnimation* anim = cardsAnimation.get()) anim->FlipCard(card, d);
            engine::Handle<engine::SceneObject> handle(card);
            // The shadow appears 0.2 s before the flip's duration is up: for d = 0.25 that is
            // after 0.05 s, and for a shorter d than 0.2 the delay is held at 0.
            engine::tw::DelayedCall(std::max(d - 0.2f, 0.0f), [handle, shadow] {
                if (engine::SceneObject* o = handle.get()) Commons::ShowCardChild(*o, shadow, true);
            })->SetLink(*this);
        }
    }
}

}  // namespace Spades
