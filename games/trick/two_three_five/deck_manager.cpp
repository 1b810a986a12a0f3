/*
 * Builds the table's deck and keeps it in three parallel lists: views, records and the pairs of
 * both. ShuffleDeck reorders the two single lists and rebuilds the pairs from them, and
 * SetCurrRoundDeck copies the pairs into the list that the deal consumes. ResetDeck gathers the
 * views again for the next shuffle, while RebuildDeck throws them away and starts over.
 */
#include "games/trick/two_three_five/deck_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TwoThreeFive {

void DeckManager::SetGameDeck() {
    Commons::CardsHelper* helper = mCardsHelper.get();
    if (!helper) {
        engine::Log::Error("__SetGameDeck: no card helper; the table has no deck");
        return;
    }
    // Views and records are matched by index, so both lists must come in the same card order.
    Commons::CardVisualList views = helper->GetDeckVisual(true, true);
    Commons::CardList cards = Commons::CardsHelper::GetCards();
    for (std::size_t i = 0; i < cards.size() && i < views.size(); ++i) {
        const CardPtr& card = cards[i];
        const int value = GameValue(card->cardType(), card->value());
        // A game value of 0 marks a card that is not part of this game. Its view is destroyed at
        // once, as no list would keep hold of it.
        if (value == 0) {
            if (engine::RectTransform* v = views[i].get())
                engine::SceneObject::Destroy(&v->gameObject());
            continue;
        }
        card->SetValue(value);
        // The lists are appended to, not replaced, so they must be empty on entry; RebuildDeck
        // clears them first for that reason.
        _usingCardTransforms.push_back(views[i]);
        _usingCards.push_back(card);
        _usingCardTransToScripts.push_back({views[i], card});
    }
    engine::Log::Info(
        engine::Cat("__SetGameDeck: _usingCardTransforms len = ", _usingCardTransforms.size()));
    engine::Log::Info(engine::Cat("__SetGameDeck: _usingCards len = ", _usingCards.size()));
}

void DeckManager::RebuildDeck() {
    for (const CardPair& p : _usingCardTransToScripts) {
        // A view already waiting to be destroyed is left alone, so it is not destroyed twice.
        if (engine::RectTransform* v = p.view.get(); v && !v->gameObject().isDestroyPending())
            engine::SceneObject::Destroy(&v->gameObject());
    }
    _usingCardTransToScripts.clear();
    _currRoundUsingCardTransToScripts.clear();
    _usingCardTransforms.clear();
    _usingCards.clear();
    SetGameDeck();
}

void DeckManager::ShuffleDeck(std::function<void()> callback) {
    _shuffleSource = Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    // The pairs below are joined by index, which relies on both lists being shuffled in step. The
    // order is final here, before the animation starts, so the dealing list can be copied while
    // the cards are still moving.
    Commons::CardsHelper::ShuffleLists(_usingCardTransforms, _usingCards);
    _usingCardTransToScripts.clear();
    for (std::size_t i = 0; i < _usingCards.size(); ++i)
        _usingCardTransToScripts.push_back({_usingCardTransforms[i], _usingCards[i]});
    engine::Handle<DeckManager> self(this);
    // The clip is stopped when the animation ends, whatever its own length. The callback sits
    // outside the handle test and so runs even if this component is gone.
    auto ended = [self, callback = std::move(callback)] {
        if (DeckManager* d = self.get()) {
            if (engine::AudioSource* s = d->_shuffleSource.get()) s->Stop();
            d->_shuffleSource = {};
        }
        if (callback) callback();
    };
    if (Commons::CardsAnimation* anim = mCardsAnimation.get()) {
        anim->ShuffleDeckAnim(_usingCardTransforms, true, std::move(ended), false);
    } else {
        ended();
    }
}

void DeckManager::SetCurrRoundDeck() {
    // A copy, because the deal erases cards from the round's list while ResetDeck still needs the
    // full deck.
    _currRoundUsingCardTransToScripts = _usingCardTransToScripts;
}

void DeckManager::ResetDeck(std::function<void()> callback) {
    Commons::CardsAnimation* anim = mCardsAnimation.get();
    engine::RectTransform* deck = anim ? anim->initialCardsTransform.get() : nullptr;
    const Commons::CardBuilder* builder = anim ? anim->cardBuilder.get() : nullptr;
    for (const CardPair& p : _usingCardTransToScripts) {
        engine::RectTransform* v = p.view.get();
        if (!v) continue;
        engine::SceneObject& o = v->gameObject();
        // Old tweens are stopped first, or a move left from the last trick would pull against the
        // one back to the pile.
        engine::tw::Kill(v);
        if (deck) {
            // The kit lays the pile out beside its anchor, in the card layer.
            if (engine::RectTransform* layer = builder ? builder->uiCardsParent.get() : nullptr)
                o.SetParent(&layer->gameObject());
            engine::tw::Move(*v, deck->position(), 0.3f);
            engine::tw::Scale(*v, anim->shuffleCardsScale, 0.3f);
            engine::tw::LocalRotate(*v, {0, 0, 0}, 0.3f);
            anim->HideCard(o, 0.3f);
        }
        // These steps run even when there is no pile to fly to, so shadows, overlay and tap
        // handlers from the last round do not carry over. Without a builder, the child places 0, 1
        // and 4 are assumed.
        const int shadow = builder ? builder->cardLeftShadowIndex : 0;
        if (engine::SceneObject* s = o.GetChild(shadow)) {
            s->SetActive(false);
            s->transform().localScale = {1, 1, 1};
        }
        Commons::ShowCardChild(o, builder ? builder->cardOverallShadowIndex : 1, false);
        Commons::ShowCardChild(o, builder ? builder->darkOverlayIndex : 4, false);
        if (auto* button = o.GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    }
    // The wait equals the length of the tweens above, so the next shuffle starts with the cards in
    // place.
    Invoke(
        [callback = std::move(callback)] {
            if (callback) callback();
        },
        0.3f);
}

}  // namespace TwoThreeFive
