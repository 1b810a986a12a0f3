/*
 * Holds the human's side of each request until input arrives. A deal runs through SetCards, which
 * makes every view tappable and lays out the fan; a bid or card request parks its callback, and
 * the bid panel's answer or a tap takes it out and runs it. Requests put all their state in place
 * before autoplay is told, so an immediate answer finds something to answer. After a play the hand
 * shrinks, the darkening is lifted and the remaining cards are fanned again.
 */
#include "games/trick/call_break/player.h"

#include <algorithm>
#include <cmath>

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/call_break/card_view.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/rules/bid_calculator.h"
#include "shell/services/autoplay.h"
#include "shell/table/turn_indication.h"

namespace CallBreak {

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) {
    // The base call appends and sorts first, so the loop below sees the whole hand and
    // RepositionCards fans it in its final order.
    PlayerAndAI::SetCards(cards, cardTransList);
    const int shadow = cardBuilder ? cardBuilder->cardLeftShadowIndex : 0;
    engine::Handle<Player> self(this);
    for (const auto& view : distributedCardTransList) {
        engine::RectTransform* v = view.get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        // A second listener on the same view would make one tap call OnPlayingCardSelect twice.
        if (std::find(_boundViews.begin(), _boundViews.end(), v) == _boundViews.end()) {
            engine::Log::Info(engine::Cat("__CardClick: Set ", card.name, " button"));
            auto* button = card.GetComponent<engine::Button>();
            if (!button) button = card.AddComponent<engine::Button>();
            button->transition = engine::ButtonTransition::None;
            engine::Handle<engine::RectTransform> handle(v);
            // The listener keeps handles and looks both up at tap time, so a tap does nothing once
            // the seat or the view is gone.
            button->onClick.AddListener([self, handle] {
                Player* p = self.get();
                engine::RectTransform* t = handle.get();
                if (!p || !t) return;
                engine::Log::Info(engine::Cat("__CardClick: ", t->gameObject().name, " clicked"));
                p->OnPlayingCardSelect(t);
            });
            _boundViews.push_back(v);
        }
        if (engine::SceneObject* s = card.GetChild(shadow)) s->SetActive(true);
    }
    RepositionCards();
}

// Only parks the request: the index is kept to be handed back, and the flow resumes when the
// one-argument overload brings the count.
void Player::SetPlayerCallCount(int index, CallCountCallback callback) {
    _callCountCallback = Once(std::move(callback));
    _callCountIndex = index;
    if (ShowBidPanelEvent.HasListeners()) ShowBidPanelEvent.Invoke();
    AskAutoplay();
}

// With no request waiting, the count and the label still change but nothing is called back. The
// callback runs last, so whoever it resumes already reads the new bid.
void Player::SetPlayerCallCount(int count) {
    engine::Log::Info(engine::Cat("Set player call ", count));
    targetHandWinCount = count;
    UpdateTrickCountText();
    // Taken out first: a second answer to the same request finds none.
    CallCountCallback callback = std::move(_callCountCallback);
    // A moved-from std::function has an unspecified state, and IsAwaitingBid tests this field, so
    // it is emptied explicitly.
    _callCountCallback = nullptr;
    if (callback) callback(_callCountIndex);
}

int Player::PlayerHintBidCall(const RuleLog& log) const {
    return BidCall(distributedCards, log);
}

// The base call gets nullptr because it ignores the callback. It must come before the darkening
// and before any tap, since both read the legal positions it fills in.
void Player::GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) {
    _giveCardCallback = Once(std::move(getCardFromPlayers));
    _playedCardsSeqIndex = index;
    PlayerAndAI::GiveCard(playedCards, index, nullptr);
    if (distributedCards.size() == 1) {
        // The round's last card plays itself.
        engine::Handle<engine::RectTransform> only = distributedCardTransList.front();
        // A tap during the delay can play the card first; its view then has no position in the
        // hand, and SendPlayingCard returns without a second answer.
        Invoke(
            [this, only] {
                if (engine::RectTransform* v = only.get()) SendPlayingCard(v);
            },
            lastCardDelay);
        return;
    }
    if (Commons::CardGameClientTurnIndicationManager* pointer =
            Commons::CardGameClientTurnIndicationManager::Instance.get()) {
        pointer->ToggleIndication(true, false);
    }
    ColorPlayerCards(false);
    AskAutoplay();
}

// Taps are filtered here rather than by disabling buttons: a view no longer in the hand has no
// position, and outside the seat's turn the playable list is empty, so neither gets through.
void Player::OnPlayingCardSelect(engine::RectTransform* cardTrans) {
    if (!cardTrans) return;
    engine::Log::Info(
        engine::Cat("__CardClick: Player Selected card ", cardTrans->gameObject().name));
    const int at = IndexOfView(cardTrans);
    if (at < 0) return;
    if (std::find(playableCardsIndexes.begin(), playableCardsIndexes.end(), at) ==
        playableCardsIndexes.end()) {
        return;
    }
    SendPlayingCard(cardTrans);
}

// Plays the card without checking that it is legal; callers have done so. The callback runs while
// the hand still holds the card, and it must leave the hand alone, because the position found here
// is used again for the removal.
void Player::SendPlayingCard(engine::RectTransform* cardTrans) {
    const int at = IndexOfView(cardTrans);
    if (at < 0) return;
    // Copied, since RemoveCardAt erases the entry.
    const CallBreakCard card = distributedCards[static_cast<std::size_t>(at)];
    GiveCardCallback callback = std::move(_giveCardCallback);
    _giveCardCallback = nullptr;
    if (callback) callback(card, cardTrans, _playedCardsSeqIndex);
    // Must come before ColorPlayerCards, whose early return compares list sizes. With 13 cards of
    // which 12 were playable, a list left full would count 12 against the 12 remaining, and the
    // darkened card would stay dark.
    playableCardsIndexes.clear();
    RemoveCardAt(at);
    ColorPlayerCards(true);
    RepositionCards();
    if (Commons::CardGameClientTurnIndicationManager* pointer =
            Commons::CardGameClientTurnIndicationManager::Instance.get()) {
        pointer->ToggleIndication(false, false);
    }
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
}

// False darkens the cards missing from the playable list and touches no others; true lifts the
// overlay from the whole hand. When every card is playable there is nothing to darken, so it
// returns at once.
void Player::ColorPlayerCards(bool hasSelectedCard) {
    if (distributedCards.empty() || playableCardsIndexes.size() >= distributedCards.size()) return;
    for (int i = 0; i < static_cast<int>(distributedCardTransList.size()); ++i) {
        engine::RectTransform* v = distributedCardTransList[static_cast<std::size_t>(i)].get();
        if (!v) continue;
        if (hasSelectedCard) {
            ToggleCardDarkOverlay(*v, false);
        } else if (std::find(playableCardsIndexes.begin(), playableCardsIndexes.end(), i) ==
                   playableCardsIndexes.end()) {
            ToggleCardDarkOverlay(*v, true);
        }
    }
}

void Player::ToggleCardDarkOverlay(engine::RectTransform& cardTrans, bool isActive) {
    const int overlay = cardBuilder ? cardBuilder->darkOverlayIndex : 4;
    if (engine::SceneObject* o = cardTrans.gameObject().GetChild(overlay)) o->SetActive(isActive);
}

void Player::RepositionCards() {
    engine::Log::Info("RepositionCards(_): Reposition cards");
    SetCardPositions(static_cast<int>(distributedCardTransList.size()));
}

void Player::SetCardPositions(int cardCount) {
    const int n = std::min(cardCount, static_cast<int>(distributedCardTransList.size()));
    if (n <= 0) return;
    engine::Log::Info(engine::Cat("SetCardPositions(): Setting ", n, " card positions"));
    const engine::Vec2 c = centerTrans ? centerTrans->anchoredPosition : engine::Vec2{0, 0};
    auto view = [this](int j) {
        return distributedCardTransList[static_cast<std::size_t>(j)].get();
    };
    // One card is placed directly, because the fan below divides by n - 1.
    if (n == 1) {
        if (engine::RectTransform* v = view(0)) {
            engine::tw::AnchorPos(*v, c, 0.5f);
            engine::tw::LocalRotate(*v, {0, 0, 0}, 0.5f);
        }
        return;
    }
    // Two cards sit 50 units either side of the anchor, the left one turned by +8 degrees and the
    // right one by -8.
    if (n == 2) {
        const float side[2] = {-1, 1};
        for (int j = 0; j < 2; ++j) {
            engine::RectTransform* v = view(j);
            if (!v) continue;
            engine::tw::AnchorPos(*v, {c.x + 50 * side[j], c.y}, 0.5f);
            engine::tw::LocalRotate(*v, {0, 0, -8 * side[j]}, 0.5f);
        }
        return;
    }
    const float radius = curveRadiusMultiplier * cardSpacing;
    // Half the arc's angle, scaled so that neighbours stay equally far apart as the hand shrinks.
    // With the defaults the radius is 2500; 13 cards give d = 9 and 7 cards give 4.5, and both
    // step 1.5 degrees, about 65 units, per card.
    const float d = curveAngleOffset * static_cast<float>(n - 1) / 12.0f;
    Commons::CardsAnimation* anim = cardsAnimation.get();
    for (int j = 0; j < n; ++j) {
        engine::RectTransform* v = view(j);
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        engine::Log::Info(engine::Cat("SetCardPositions(): Setting card ", card.name));
        const float e = static_cast<float>(j) / static_cast<float>(n - 1);
        // Runs from 90 + d at the left end to 90 - d at the right: 99 to 81 degrees for 13 cards.
        // Subtracting the radius from y puts the top of the arc at the anchor, with the end cards
        // about 31 units lower.
        const float theta = (90.0f + d - 2.0f * d * e) * engine::kDeg2Rad;
        engine::tw::AnchorPos(
            *v,
            {c.x + radius * std::cos(theta),
             c.y + radius * std::sin(theta) - radius - 0.001f * static_cast<float>(j)},
            0.35f);
        engine::tw::Scale(*v, playerCardLocalScale, 0.35f);
        if (anim) {
            // The tilt does not shrink with d: the end cards turn by the full curveAngleOffset at
            // any size from three up.
            anim->RotateCard(card, {0, 0, curveAngleOffset * (1.0f - 2.0f * e)}, 0.35f);
            // Only face-down cards are flipped, so fanning again after a play leaves open cards
            // open.
            if (IsFaceDown(card, cardBuilder.get())) anim->FlipCard(card, 0.35f);
        }
        card.SetSiblingIndex(200);
    }
}

}  // namespace CallBreak
