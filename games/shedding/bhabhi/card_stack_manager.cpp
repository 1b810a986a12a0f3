/*
 * Moves thrown cards from the table to the pile. Each view is taken over from any running motion,
 * reparented to the pile's holder, then moved, shrunk and turned face down together; the count
 * grows at once, so the next card already gets the next offset.
 */
#include "games/shedding/bhabhi/card_stack_manager.h"

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/tweens.h"
#include "shell/services/audio_manager.h"

namespace Bhabhi {

void CardStackManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardHelper);
    map.Remap(cardStackHolderTrans);
}

engine::Vec2 CardStackManager::GetCurrentCardPosition() const {
    const Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    return anim ? anim->GetCardPos(_cardCount - 1) : engine::Vec2{0, 0};
}

void CardStackManager::SetCardsInStack(const Commons::CardVisualList& cards,
                                       std::function<void()> callback) {
    const Commons::CardBuilder* b = Commons::CardBuilder::instance.get();
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    engine::RectTransform* holder = cardStackHolderTrans.get();
    for (const auto& handle : cards) {
        engine::RectTransform* v = handle.get();
        // A view that is gone is skipped and not counted, so it leaves no gap in the stacking.
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        // An older tween left running would pull the card away from the pile.
        engine::tw::Kill(v);
        if (holder) card.SetParent(&holder->gameObject(), true);
        card.SetSiblingIndex(100);
        engine::tw::AnchorPos(*v, GetCurrentCardPosition(), 0.35f);
        engine::tw::Scale(*v, cardScale, 0.35f);
        if (anim) anim->HideCard(card, 0.35f);
        Commons::ShowCardChild(card, b ? b->cardLeftShadowIndex : 0, false);
        Commons::ShowCardChild(card, b ? b->cardOverallShadowIndex : 1, false);
        _cardCount += 1;
    }
    // The wait matches the 0.35 s moves and runs even for an empty list, so the caller still gets
    // its callback.
    engine::tw::DelayedCall(0.35f, [callback] {
        if (callback) callback();
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    })->SetLink(*this);
}

}  // namespace Bhabhi
