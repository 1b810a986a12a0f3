/*
 * Prepares the deck for a deal and plays the effects that announce a winner. StartDeal chains the
 * deck's steps: build, shuffle, riffle, then the caller's distribute callback, which waits for the
 * riffle to report its end. The deck keeps two parallel lists in which entry i of the views shows
 * entry i of the cards, so whatever reorders or empties one does the same to the other. The
 * caption and coin effects are addressed by seat index and ignore an index outside their list.
 */
#include "games/arranging/shared/table_parts.h"

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/arranging/shared/arranging_card.h"
#include "games/arranging/shared/rules/deal_rules.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/animations.h"

namespace Arranging {

void Deck::BuildCardDeck() {
    allCardTransforms.clear();
    cards = FullDeck();
    Commons::CardsHelper* helper = Commons::CardsHelper::instance.get();
    if (!helper) {
        engine::Log::Error("Deck: no card helper in the scene; no cards");
        // The cards were filled in above, so they are emptied again to agree with the empty list
        // of views.
        cards.clear();
        return;
    }
    allCardTransforms = helper->GetDeckVisual(true, true);
    if (allCardTransforms.size() != cards.size()) {
        engine::Log::Error(
            engine::Cat("Deck: ", allCardTransforms.size(), " card views made, not 52"));
        // With a different count, view i could no longer be paired with card i, so the deal goes
        // on with no cards rather than mismatched ones.
        allCardTransforms.clear();
        cards.clear();
        return;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::RectTransform* view = allCardTransforms[i].get();
        // A missing view is skipped but keeps its slot, so the later views still line up with
        // their cards.
        if (!view) continue;
        // Named for the log of what a player, or autoplay, presses.
        view->gameObject().name =
            engine::Cat("Card_", Commons::CardTypeName(cards[i].cardType), "_", cards[i].value);
        auto* c = view->gameObject().AddComponent<ArrangingCard>();
        c->cardType = cards[i].cardType;
        c->value = cards[i].value;
    }
}

// Shuffles a list of indexes and rebuilds both lists from it, which keeps each view with its card:
// an order starting 2, 0, 1 puts old view 2 and old card 2 first.
void Deck::ShuffleDeck() {
    engine::Rng rng = engine::Rng::FromRoot();
    std::vector<int> order(cards.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // The namespace must be spelled out: inside this method the plain name would find the member
    // function, not the free one that takes an order.
    Arranging::ShuffleDeck(order, [&rng](int k) { return rng.Next(k); });
    std::vector<engine::Handle<engine::RectTransform>> views;
    Hand shuffled;
    for (int i : order) {
        views.push_back(allCardTransforms[static_cast<std::size_t>(i)]);
        shuffled.push_back(cards[static_cast<std::size_t>(i)]);
    }
    allCardTransforms = std::move(views);
    cards = std::move(shuffled);
}

void Deck::StartDeal(bool logDeckSize, std::function<void()> distribute) {
    BuildCardDeck();
    if (logDeckSize) engine::Log::Info(engine::Cat("All cards lenm = ", allCardTransforms.size()));
    ShuffleDeck();
    PlayShuffle(std::move(distribute));
}

void Deck::PlayShuffle(std::function<void()> done) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) _shuffleSound = audio->PlayAudioClip(clips->mShuffleAudioClip);
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    // The riffle can outlast the deck, so the ending holds a handle; if the deck is gone by then,
    // done is not called.
    engine::Handle<Deck> self(this);
    auto ended = [self, done = std::move(done)] {
        Deck* d = self.get();
        if (!d) return;
        if (engine::AudioSource* s = d->_shuffleSound.get()) s->Stop();
        d->_shuffleSound = {};
        if (done) done();
    };
    // Without the animation the ending runs at once, so the sound stops and the deal still goes
    // on.
    if (!anim) {
        ended();
        return;
    }
    anim->ShuffleDeckAnim(allCardTransforms, true, ended, false);
}

void ShowWinningComboNameInUi::ShowComboName(int winnerIndex, const std::string& comboNames) {
    if (winnerIndex < 0 || winnerIndex >= static_cast<int>(comboNameCanvasGroups.size())) return;
    engine::CanvasGroup* g = comboNameCanvasGroups[static_cast<std::size_t>(winnerIndex)].get();
    if (winnerIndex < static_cast<int>(comboNameTexts.size())) {
        if (engine::Text* t = comboNameTexts[static_cast<std::size_t>(winnerIndex)].get()) {
            t->text = comboNames;
        }
    }
    if (!g) return;
    // A fade-out still running from HideComboNames would pull against this fade and switch the
    // caption off at its end, so it is stopped first.
    engine::tw::Kill(g);
    g->gameObject().SetActive(true);
    engine::tw::Fade(*g, 1, 0.5f);
}

void ShowWinningComboNameInUi::HideComboNames(int winnerIndex) {
    if (winnerIndex < 0 || winnerIndex >= static_cast<int>(comboNameCanvasGroups.size())) return;
    engine::CanvasGroup* g = comboNameCanvasGroups[static_cast<std::size_t>(winnerIndex)].get();
    if (!g) return;
    engine::tw::Kill(g);
    engine::Handle<engine::CanvasGroup> h(g);
    // The caption is switched off only when the fade has ended; doing it now would make it vanish
    // at once.
    engine::tw::Fade(*g, 0, 0.5f)->OnComplete([h] {
        if (engine::CanvasGroup* c = h.get()) c->gameObject().SetActive(false);
    });
}

void WinParticles::Play() {
    for (const auto& h : bursts) {
        if (engine::ParticleBurst* b = h.get()) {
            b->Stop();
            b->Play();
        }
    }
}

// True while at least one burst still plays; with no bursts it is false.
bool WinParticles::isPlaying() const {
    for (const auto& h : bursts) {
        if (h && h->isPlaying()) return true;
    }
    return false;
}

// Each losing seat's controller gets the whole coinAmount, not a share of it: with four seats and
// winner 2, controllers 0, 1 and 3 each receive the full number. Seats without a controller are
// skipped.
void GamesCoinSystemController::MoveCoinsToWinner(int winnerIndex, int coinAmount) {
    if (winnerIndex < 0 || winnerIndex >= static_cast<int>(playerCoinTransforms.size())) return;
    engine::RectTransform* target =
        playerCoinTransforms[static_cast<std::size_t>(winnerIndex)].get();
    for (int s = 0; s < static_cast<int>(playerCoinTransforms.size()); ++s) {
        if (s == winnerIndex || s >= static_cast<int>(coinAnimationControllers.size())) continue;
        engine::Log::Info(
            engine::Cat("Move coins to ", target ? target->gameObject().name : "none"));
        if (auto* c = coinAnimationControllers[static_cast<std::size_t>(s)].get()) {
            c->InitGamesCoinMove(target, coinAmount);
        }
    }
}

}  // namespace Arranging
