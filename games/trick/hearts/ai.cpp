/*
 * Runs a bot seat's part in passing and playing. Passing is answered inside the TradeCards call
 * itself, while GiveCard picks a card at once but sends it only after a pause, with _isThinking
 * set for that time. Cards are followed by their view rather than their index, since indexes shift
 * as cards leave the hand. RepositionCards ends in MovePlayerCards, which lays out the whole fan
 * anew from the hand's present size.
 */
#include "games/trick/hearts/ai.h"

#include <cmath>

#include "engine/tweens.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/rules/bot_play.h"

namespace Hearts {

void Ai::RemapReferences(const engine::CloneMap& map) {
    PlayerAndAi::RemapReferences(map);
    map.Remap(pivotTrans);
}

void Ai::RepositionCards() {
    PlayerAndAi::RepositionCards();
    MovePlayerCards();
}

void Ai::TradeCards(TradeCallback callback) {
    TradeCallback answer = Once(std::move(callback));
    // Runs before the chosen indexes are read, and with no callback, so that the answer below is
    // the one that carries the cards.
    PlayerAndAi::TradeCards(nullptr);
    Commons::CardVisualList views;
    Hand cards;
    // All three are copied out before any is removed, because the indexes hold only for the full
    // hand.
    for (int at : tradeCardHighest3CardIndexes) {
        views.push_back(distributedCardTransforms[static_cast<std::size_t>(at)]);
        cards.push_back(distributedCards[static_cast<std::size_t>(at)]);
    }
    // Each removal shifts the cards behind it, so the place is looked up afresh by view.
    for (const auto& view : views) RemoveCardAt(IndexOfView(view.get()));
    engine::Log::Info(engine::Cat("__AI ", playerIndex, " TradeCards():   Set trading lists"));
    answer(views, cards, playerIndex);
}

void Ai::AddTradedCards(const Commons::CardVisualList& cardTransforms, const Hand& cards,
                        int prevCardOwnerIndex) {
    PlayerAndAi::AddTradedCards(cardTransforms, cards, prevCardOwnerIndex);
    engine::Log::Info(engine::Cat("__AI: ", playerIndex, " prev card owner ", prevCardOwnerIndex));
    // The human's cards come face up.
    if (prevCardOwnerIndex != 0) return;
    Commons::CardsAnimation* anim = cardsAnimation.get();
    for (const auto& view : cardTransforms) {
        if (engine::RectTransform* v = view.get(); v && anim)
            anim->HideCard(v->gameObject(), 0.35f);
    }
}

void Ai::GiveCard(const Hand& trick, GiveCardCallback callback) {
    GiveCardCallback answer = Once(std::move(callback));
    PlayerAndAi::GiveCard(trick, nullptr);
    const HeartsCard card =
        DecideCard(distributedCards, playableCardIndexes, trick, playerIndex, engine::Log::Info);
    const int at = IndexOf(distributedCards, card);
    engine::Log::Info(engine::Cat("__AI ", playerIndex, " GiveCard(_): card = ", card.ToString(),
                                  ", index = ", at));
    if (at < 0 || at >= static_cast<int>(distributedCardTransforms.size())) {
        engine::Log::Error(engine::Cat("__AI: Player ", playerIndex, " has no card to play"));
        return;
    }
    // The draw sets the pause between the two bounds: with 0.5 and 1.5 seconds, a draw of 0.25
    // waits 0.75 seconds. Without a game manager the pause is the midpoint.
    const float r = gameManager ? static_cast<float>(gameManager->random().NextDouble()) : 0.5f;
    const float wait = minThinkDur + r * (maxThinkDur - minThinkDur);
    engine::Handle<engine::RectTransform> view =
        distributedCardTransforms[static_cast<std::size_t>(at)];
    _isThinking = true;
    Invoke(
        [this, card, view, answer] {
            _isThinking = false;
            // The hand may have changed during the pause, so the index found at the choice is not
            // reused.
            const int now = IndexOfView(view.get());
            answer(view.get(), card, playerIndex);
            RemoveCardAt(now);
            RepositionCards();
            if (Commons::PlayerProfile* p = mPlayerProfile.get()) {
                p->ToggleIndication(false, false, false);
            }
        },
        wait);
}

// A fan along the pivot's vertical axis, bending away from the table; card 0 on top.
void Ai::MovePlayerCards() {
    // Three or more cards lie on an arc whose middle passes through the pivot. The spread c grows
    // with the hand, while the outer cards tilt by a at any size. With a = 7 and three cards, c is
    // 2: the cards sit at 92, 90 and 88 degrees and turn by -7, 0 and 7 from zRot. Two cards use
    // fixed places, and a single one lies on the pivot.
    const int n = static_cast<int>(distributedCardTransforms.size());
    engine::Log::Info(engine::Cat("MovePlayerCards(_): Distributed card trans list count = ", n));
    engine::RectTransform* pivot = pivotTrans.get();
    if (n == 0 || !pivot) return;
    float delay = 0;
    const float radius = cardSpacing * curveRadiusMultiplier;
    const float a = curveAngleOffset;
    const float c = a * static_cast<float>(n - 1) / 7.0f;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* v = distributedCardTransforms[static_cast<std::size_t>(i)].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        // A new layout replaces whatever moves the card was making.
        engine::tw::Kill(v);
        if (card.parent() != &pivot->gameObject()) {
            // A card arriving (dealt or passed) gathers at the pivot first; the fan follows.
            engine::Log::Info("MovePlayerCards(_): Distributed cards parent is not pivot");
            card.SetParent(&pivot->gameObject(), true);
            engine::tw::AnchorPos(*v, {0, 0}, cardMoveDur);
            // Stays set for the cards after this one and for the pivot, so they wait for the
            // gathering too.
            delay = cardMoveDur;
        }
        engine::Vec2 pos{0, 0};
        float z = zRot;
        if (n == 2) {
            pos = {0, i == 0 ? -10.0f : 10.0f};
            z = (i == 0 ? -10.0f : 10.0f) + zRot;
        } else if (n >= 3) {
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            const float theta = (90.0f + c - 2.0f * c * t) * engine::kDeg2Rad;
            pos = {radius * std::sin(theta) - radius, radius * std::cos(theta)};
            z = zRot - a * (1.0f - 2.0f * t);
        }
        engine::tw::AnchorPos(*v, pos, cardMoveDur)->SetDelay(delay);
        engine::tw::LocalRotate(*v, {0, 0, z}, cardMoveDur)->SetDelay(delay);
        engine::tw::Scale(*v, cardScale, cardMoveDur);
        // Each card goes in ahead of the earlier ones, so card 0 ends as the last sibling and is
        // drawn over the rest.
        card.SetAsFirstSibling();
    }
    const engine::Vec2 d = pivot->anchoredPosition - pivotPos;
    // Compares squared lengths, so a pivot already within 0.00001 of its rest place gets no move.
    if (d.x * d.x + d.y * d.y > 1e-10f) {
        engine::tw::AnchorPos(*pivot, pivotPos, 0.35f)->SetDelay(delay);
    }
}

}  // namespace Hearts
