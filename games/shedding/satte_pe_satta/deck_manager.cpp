/*
 * Builds the card views once, then shuffles, deals and gathers the same set for each round. The
 * managers and transforms sit in two parallel lists, and whatever reorders one must reorder the
 * other alike. Dealing works on a copy, so the lists still hold the whole deck when ResetDeck
 * collects it. Shuffling, dealing and gathering take time and report their end through a callback,
 * which is where the following step belongs.
 */
#include "games/shedding/satte_pe_satta/deck_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/satte_pe_satta/game_data.h"
#include "games/shedding/satte_pe_satta/player_and_ai.h"
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace SattePeSatta {

using Commons::AudioClipsHolder;

void DeckManager::Awake() {
    Instance = this;
}

void DeckManager::Start() {
    SetUpDeck();
}

void DeckManager::OnDestroy() {
    // Cleared only if it still points here, so destroying an old deck does not wipe out a newer
    // one that has registered itself.
    if (Instance.get() == this) Instance = nullptr;
}

void DeckManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mCardsHelper);
    map.Remap(_cardManagers);
    map.Remap(_cardTransforms);
}

void DeckManager::SetUpDeck() {
    Commons::CardsHelper* helper = mCardsHelper.get();
    // A filled list marks the deck as built. ShuffleCards calls this as well, so a shuffle that
    // comes before Start still finds its cards.
    if (!helper || !_cardTransforms.empty()) return;
    const Commons::CardVisualList views = helper->GetDeckVisual(true, true);
    const Commons::CardList cards = Commons::CardsHelper::GetCards();
    for (std::size_t i = 0; i < views.size() && i < cards.size(); ++i) {
        engine::RectTransform* view = views[i].get();
        // A missing view drops its card from both lists, which keeps their indexes paired.
        if (!view) continue;
        auto* manager = view->gameObject().AddComponent<CardManager>();
        manager->mCardTrans = view;
        manager->Card = SattePeSattaCard(cards[i]->cardType(), cards[i]->value());
        _cardManagers.emplace_back(manager);
        _cardTransforms.emplace_back(view);
    }
}

void DeckManager::ShuffleCards(std::function<void()> callback) {
    SetUpDeck();
    engine::Handle<engine::AudioSource> shuffle =
        Commons::PlaySharedClip(&AudioClipsHolder::mShuffleAudioClip);
    Commons::CardsHelper::ShuffleLists(_cardManagers, _cardTransforms);
    engine::Handle<DeckManager> self(this);
    // Runs when the riffle ends, or at once inside the call when there is no CardsAnimation. If
    // the deck has been destroyed meanwhile, the callback is not called.
    auto ended = [self, shuffle, callback] {
        DeckManager* d = self.get();
        if (!d) return;
        if (engine::AudioSource* s = shuffle.get()) s->Stop();
        // Both lists are reversed together, so entry i of one still belongs to entry i of the
        // other.
        std::reverse(d->_cardManagers.begin(), d->_cardManagers.end());
        std::reverse(d->_cardTransforms.begin(), d->_cardTransforms.end());
        if (callback) callback();
    };
    if (Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get()) {
        anim->ShuffleDeckAnim(_cardTransforms, true, ended, false);
    } else {
        ended();
    }
}

void DeckManager::DistributeCards(const std::vector<PlayerAndAI*>& allPlayers,
                                  std::function<void()> callback) {
    const int seats = static_cast<int>(allPlayers.size());
    // The loop below takes perSeat cards for each seat without a bounds check, so seats times
    // perSeat must not exceed the list: four seats of thirteen use exactly 52.
    const int perSeat = CardsPerSeat(static_cast<int>(_cardManagers.size()), seats);
    engine::Log::Info("__DistributeCards: ");
    CardManagerList left = _cardManagers;
    const float step = Commons::CommonGameData::DelayPerPlayerToDistributeCards;
    for (int i = 0; i < seats; ++i) {
        const auto from = left.begin();
        // Hands are consecutive blocks, not one card at a time: with thirteen each, seat 0 gets
        // entries 0 to 12 and seat 1 gets 13 to 25.
        CardManagerList hand(from, from + perSeat);
        left.erase(from, from + perSeat);
        engine::Handle<PlayerAndAI> seat(allPlayers[static_cast<std::size_t>(i)]);
        // Each hand is fixed now and only its handover is delayed, so the lambda owns a copy and
        // does not depend on the lists later. Four seats receive theirs at 0, 0.25, 0.5 and 0.75
        // s.
        Invoke(
            [seat, hand] {
                if (PlayerAndAI* s = seat.get()) s->AddCards(hand);
                Commons::PlaySharedClip(&AudioClipsHolder::mCardGoingOffBoardAudioClip);
            },
            static_cast<float>(i) * step, true);
    }
    const float totalDelay = static_cast<float>(seats) * step;
    engine::Log::Info(engine::Cat("__DistributeCards: totalDelay = ", totalDelay));
    engine::Log::Info("__DistributeCards: End");
    // The wait covers one step per seat plus the time of a card's move, so the last hand has time
    // to arrive. The sequence is linked to this component and does not outlive it.
    engine::tw::Seq()
        ->AppendInterval(totalDelay + GameData::MoveDur)
        ->AppendCallback([callback] {
            engine::Log::Info("__DistributeCards: Callback");
            if (callback) callback();
        })
        ->SetLink(*this);
}

void DeckManager::ResetDeck(std::function<void()> callback) {
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    const Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    engine::RectTransform* deck = anim ? anim->initialCardsTransform.get() : nullptr;
    engine::SceneObject* parent = deck ? deck->gameObject().parent() : nullptr;
    const engine::Vec2 at = deck ? deck->anchoredPosition : engine::Vec2{0, 0};
    const float d = Commons::CommonGameData::CardMoveDur;
    for (const auto& handle : _cardTransforms) {
        engine::RectTransform* view = handle.get();
        if (!view) continue;
        engine::SceneObject& card = view->gameObject();
        // A tween left over from play would go on pulling the view elsewhere, so it is stopped
        // before the new moves start.
        engine::tw::Kill(view);
        // The target position is measured in the parent of the deck's transform, so the view has
        // to move under that parent first.
        if (parent) card.SetParent(parent, true);
        engine::tw::AnchorPos(*view, at, d);
        engine::tw::LocalRotate(*view, {0, 0, 0}, d);
        const engine::SceneObject* back = card.GetChild(builder ? builder->cardBackIndex : 3);
        // Only a card whose back is below full width is turned over; one already face down is left
        // as it is.
        if (anim && back && back->transform().localScale.x < 1) anim->HideCard(card, d);
        const int shadow = builder ? builder->cardLeftShadowIndex : 0;
        Commons::ShowCardChild(card, shadow, false);
        // The shadow's scale is reset along with hiding it, so no change from the last round
        // carries over.
        if (engine::SceneObject* s = card.GetChild(shadow)) s->transform().localScale = {1, 1, 1};
        Commons::ShowCardChild(card, builder ? builder->cardOverallShadowIndex : 1, false);
        Commons::ShowCardChild(card, builder ? builder->darkOverlayIndex : 4, false);
    }
    // The delay equals the length of the moves, so the callback comes as the cards reach the deck.
    // The lists keep their order; mixing them is left to ShuffleCards.
    Invoke(
        [callback] {
            if (callback) callback();
        },
        d);
}

}  // namespace SattePeSatta
