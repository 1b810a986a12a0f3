// Card tweens: turning a card face up or down, moving, rotating and tinting it, the stacking
// offset of a deck pile, and the purely visual riffle of a deck. Every tween starts at once and
// is returned so the caller can chain its own callbacks.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/transform.h"
#include "engine/tween.h"

namespace Commons {

class CardsAnimation : public engine::Component {
public:
    // The newest table scene's animator.
    static inline engine::Handle<CardsAnimation> instance;

    engine::Handle<CardBuilder> cardBuilder;
    // The deck pile's anchor: pile positions are offsets from its anchored position.
    engine::Handle<engine::RectTransform> initialCardsTransform;
    // Cards taken from each hand per round when the riffle regroups the deck.
    int cardMoveCount = 2;
    float leftRightPosYGap = 150;
    float leftRightPosXGap = 150;
    float deckToInitDuration = 0.25f;
    float handToInitDuration = 0.1f;
    float shuffleCardsToHandDuration = 0.5f;
    float shuffleNextCardMoveDelay = 0.2f;
    engine::Vec3 shuffleCardsScale{1, 1, 1};
    engine::Vec3 shuffleHandCardsScale{1, 1, 1};
    // The stacking step of a pile, shared by capPerCardCount cards.
    float cardXGap = 0;
    float cardYGap = 2;
    int capPerCardCount = 3;

    void Awake() override { instance = this; }

    // Face up: the back narrows to nothing (InExpo), then the face widens (OutExpo), each over
    // half the duration; a zero duration turns it at once. Replays on a card already face up.
    // Either turn stops one still running on the card (its sequence still completes).
    engine::SequencePtr FlipCard(engine::SceneObject& card, float duration);
    // Face down: the mirror of FlipCard.
    engine::SequencePtr HideCard(engine::SceneObject& card, float duration);
    // To the target angles, each the shortest way.
    engine::TweenerPtr RotateCard(engine::SceneObject& card, engine::Vec3 target, float duration);
    // Anchored position to targetPos + offset.
    engine::TweenerPtr MoveCardTo(engine::SceneObject& card, engine::Vec2 targetPos,
                                  engine::Vec2 offset, float duration);
    engine::TweenerPtr MoveCardTo(engine::RectTransform& rectTrans, engine::Vec2 targetPos,
                                  engine::Vec2 offset, float duration);
    // Tints the face's background image.
    engine::TweenerPtr ColorCard(engine::SceneObject& cardGo, engine::Color color, float dur);

    // The pile offset of a card: one stacking step per capPerCardCount cards, card 0 and
    // negative indexes counting as the first.
    engine::Vec2 GetCardPos(int cardIndex) const;

    // Gathers the visuals on the pile, splits them into two hands (left and right when
    // sideways, above and below otherwise, turned a quarter when not sideways), brings them back
    // a few at a time and re-stacks them in list order, then calls shuffleEnded (may be empty).
    // Moves the visuals only: the list and any card records keep their order.
    void ShuffleDeckAnim(const std::vector<engine::Handle<engine::RectTransform>>& deck,
                         bool isShufflingSideways, std::function<void()> shuffleEnded,
                         bool isCardsScalingInAnimation);
    void ShuffleDeckAnim(const std::vector<engine::RectTransform*>& deck, bool isShufflingSideways,
                         std::function<void()> shuffleEnded, bool isCardsScalingInAnimation);

private:
    using Deck = std::vector<engine::Handle<engine::RectTransform>>;
    engine::Vec2 PileAnchor() const;
    // Whole steps of n cards; none when capPerCardCount is 0.
    int StepsOf(int n) const;
    void ShuffleSplit(const Deck& deck, bool isShufflingSideways,
                      std::function<void()> shuffleEnded);
    void ShuffleRegroup(const Deck& deck, int half, std::function<void()> shuffleEnded);
};

}  // namespace Commons
