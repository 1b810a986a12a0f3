// What the flows of the Hearts and Spades tables hold alike: the card kit's parts the table deals
// and flies cards with, its scoreboard and its table view; a clone of the table points them at
// its own copies.
#pragma once

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/card_template.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tweens.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/table/table_instance.h"

namespace Trick {

template <class Flow, class Scoreboard, class Ui>
class TrickFlow : public Commons::TableInstance<Flow> {
public:
    engine::Handle<Commons::CardsHelper> cardsHelper;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Scoreboard> scoreboardManager;
    engine::Handle<Ui> uiManager;

    // Deals and flies the table's cards with that kit.
    void UseCardKit(const Commons::CardKit& kit) {
        cardsHelper = kit.helper;
        cardsAnimation = kit.animation;
        cardBuilder = kit.builder;
    }

protected:
    // A played card made ready for the deck again: still, without its shadows or shade, face
    // down and white.
    void ClearPlayedCard(engine::RectTransform& view) {
        engine::SceneObject& card = view.gameObject();
        engine::tw::Kill(&view);
        if (const Commons::CardBuilder* b = cardBuilder.get()) {
            for (int child :
                 {b->cardLeftShadowIndex, b->cardOverallShadowIndex, b->darkOverlayIndex}) {
                Commons::ShowCardChild(card, child, false);
            }
        }
        if (Commons::CardsAnimation* anim = cardsAnimation.get()) {
            anim->HideCard(card, 0);
            anim->ColorCard(card, engine::Color::White(), 0.35f);
        }
    }

    // Flies a seat's dealt cards to its place over dur, with the deal's clip.
    static void FlyDealt(const Commons::CardVisualList& views, const engine::RectTransform* place,
                         float dur) {
        if (place) {
            for (const auto& view : views) {
                if (engine::RectTransform* v = view.get())
                    engine::tw::Move(*v, place->position(), dur);
            }
        }
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    }

    // After delay the seat takes its dealt cards as its hand; a second after the last seat's,
    // next runs.
    template <class Hand>
    void GiveDealtAfter(int seat, bool last, Commons::CardVisualList views, Hand cards, float delay,
                        void (Flow::*next)()) {
        engine::Handle<Flow> self(static_cast<Flow*>(this));
        this->Invoke(
            [self, seat, last, views, cards, next] {
                Flow* flow = self.get();
                auto* s = flow ? flow->Seat(seat) : nullptr;
                if (!s) return;
                s->SetCards(views, cards);
                if (last) flow->Invoke(next, 1.0f);
            },
            delay);
    }

    // Shuffles the deck with the clip playing: once the shuffle ends the clip stops and the deck,
    // turned over, is dealt. Without the card animation the shuffle ends at once, or on the next
    // step when deferred.
    void ShuffleThenDeal(engine::Handle<engine::AudioSource> clip, bool deferWithoutAnimation) {
        Flow* flow = static_cast<Flow*>(this);
        engine::Handle<Flow> self(flow);
        auto ended = [self, clip] {
            Flow* f = self.get();
            if (!f) return;
            if (engine::AudioSource* s = clip.get()) s->Stop();
            std::reverse(f->_cardTransforms.begin(), f->_cardTransforms.end());
            std::reverse(f->_cards.begin(), f->_cards.end());
            f->DistributeCards();
        };
        if (Commons::CardsAnimation* anim = cardsAnimation.get()) {
            anim->ShuffleDeckAnim(flow->_cardTransforms, true, ended, false);
        } else if (deferWithoutAnimation) {
            this->Invoke(ended, 0);
        } else {
            ended();
        }
    }

    // For the flow's RemapReferences, where the scoreboard's and the view's types are complete.
    void RemapTable(const engine::CloneMap& map) {
        map.Remap(cardsHelper);
        map.Remap(cardsAnimation);
        map.Remap(cardBuilder);
        map.Remap(scoreboardManager);
        map.Remap(uiManager);
    }
};

}  // namespace Trick
