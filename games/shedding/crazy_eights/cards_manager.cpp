/*
 * Keeps the table's draw and discard piles as lists of card views and moves cards between them and
 * the hands. The back of the draw list is the top of the pile, and dealing, drawing and the first
 * face-up card all take from it through GetCards. The lists change at once while the animations
 * follow, so the rules never wait for a tween; callbacks tell the caller when to go on. Cards in a
 * hand are in neither pile but stay in _allCardManagers, which lets OnRoundEnd clear the whole
 * table.
 */
#include "games/shedding/crazy_eights/cards_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "games/shedding/crazy_eights/player_and_ai.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace CrazyEights {

Hand CardsOf(const CardList& cards) {
    Hand out;
    out.reserve(cards.size());
    for (const auto& c : cards) out.push_back(c ? c->crazyEightCard : CrazyEightCard{});
    return out;
}

void CardsManager::PutHolderAt(const engine::Handle<engine::RectTransform>& holder, int sibling) {
    if (engine::RectTransform* h = holder.get()) h->gameObject().SetSiblingIndex(sibling);
}

// Gives a blank card before the first card is turned up and after the round has been cleared.
CrazyEightCard CardsManager::TopCard() const {
    const CardManager* top = mLastFaceUpCardManager.get();
    return top ? top->crazyEightCard : CrazyEightCard{};
}

// Builds one CardManager for each deck view, pairing views and rule cards by position. The two
// lists must therefore match in length: a mismatch would put the wrong card on a view, so it is
// logged and no deck is made.
CardList CardsManager::GetCardManagers() {
    CardList out;
    Commons::CardsHelper* helper = mCardsHelper.get();
    if (!helper) return out;
    const Commons::CardVisualList views = helper->GetDeckVisual(true, true);
    const Commons::CardList cards = Commons::CardsHelper::GetCards();
    if (views.size() != cards.size()) {
        engine::Log::Error(
            engine::Cat("__InitiateDeck: ", views.size(), " views for ", cards.size(), " cards"));
        return out;
    }
    const Commons::CardBuilder* builder = mCardBuilder.get();
    // The overlay is found by its child position, with 4 used when there is no builder to ask.
    const int overlayIndex = builder ? builder->darkOverlayIndex : 4;
    for (std::size_t i = 0; i < views.size(); ++i) {
        engine::RectTransform* view = views[i].get();
        if (!view) continue;
        engine::SceneObject& go = view->gameObject();
        auto* cm = go.AddComponent<CardManager>();
        cm->SetCardManager(view, CrazyEightCard(cards[i]->cardType(), cards[i]->value()));
        auto* button = go.AddComponent<engine::Button>();
        // The button only takes the tap and adds no pressed look of its own.
        button->transition = engine::ButtonTransition::None;
        cm->mCardButton = button;
        if (engine::SceneObject* overlay = go.GetChild(overlayIndex)) {
            auto* cg = overlay->GetComponent<engine::CanvasGroup>();
            if (!cg) cg = overlay->AddComponent<engine::CanvasGroup>();
            // The overlay starts invisible and switched off, and lets taps through to the card's
            // button even when it is shown.
            cg->alpha = 0;
            cg->blocksRaycasts = false;
            overlay->SetActive(false);
            cm->mCardDarkOverlayCg = cg;
        }
        out.emplace_back(cm);
    }
    return out;
}

void CardsManager::InitiateDeck(std::function<void()> callback) {
    const CardList made = GetCardManagers();
    PutHolderAt(mFaceDownCardsHolderTrans, 1);
    // The new cards are added to the lists, not put in their place, so an earlier deck must have
    // been cleared by OnRoundEnd first.
    _allCardManagers.insert(_allCardManagers.end(), made.begin(), made.end());
    _faceDownCardManagers.insert(_faceDownCardManagers.end(), made.begin(), made.end());
    engine::Log::Info(
        engine::Cat("__InitiateDeck: ", _faceDownCardManagers.size(), " cards on the draw pile"));
    if (callback) callback();
}

void CardsManager::ShuffleDeck(std::function<void()> callback) {
    // The order is a list of old positions drawn from one random seed. For cards A, B, C an order
    // of 2, 0, 1 gives C, A, B.
    const std::vector<int> order =
        ShuffleOrder(static_cast<int>(_faceDownCardManagers.size()), _random.NextU64());
    CardList shuffled;
    shuffled.reserve(order.size());
    for (int at : order) shuffled.push_back(_faceDownCardManagers[static_cast<std::size_t>(at)]);
    // The pile has its final order from here on; the animation below is only for show.
    _faceDownCardManagers = std::move(shuffled);
    engine::Handle<engine::AudioSource> clip =
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    std::vector<engine::Handle<engine::RectTransform>> views;
    views.reserve(_faceDownCardManagers.size());
    for (const auto& c : _faceDownCardManagers) {
        if (c) views.push_back(c->mCardTrans);
    }
    // Runs once the shuffle is over: the sound is cut off there, whatever its length, and then the
    // caller goes on.
    auto ended = [clip, callback = std::move(callback)] {
        if (engine::AudioSource* s = clip.get()) s->Stop();
        if (callback) callback();
    };
    if (Commons::CardsAnimation* anim = mCardsAnimation.get()) {
        anim->ShuffleDeckAnim(views, true, std::move(ended), false);
    } else {
        // Without an animation the step ends at once, so the round is not held up.
        ended();
    }
}

void CardsManager::DistributeInitialPlayerCards(std::function<void()> callback) {
    if (!mGameManager) return;
    const std::vector<PlayerAndAI*> seats = mGameManager->PlayingPlayers;
    const int count = CardsPerSeat(static_cast<int>(seats.size()));
    // The callback and the count are set before any cards are handed out, because a seat may
    // report back while the loop is still running.
    _onAllCardDistributionCompleteCallback = std::move(callback);
    _totalCardDistributionCompleteCount = 0;
    engine::Handle<CardsManager> self(this);
    for (PlayerAndAI* seat : seats) {
        // Each seat takes its whole hand from the pile in one go, not card by card around the
        // table.
        seat->AddCards(GetCards(count), [self] {
            if (self) self->OnPlayerICardDistributionComplete();
        });
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
}

void CardsManager::OnPlayerICardDistributionComplete() {
    ++_totalCardDistributionCompleteCount;
    // With four seats the first three reports stop here and the fourth goes on to the callback.
    if (!mGameManager ||
        _totalCardDistributionCompleteCount < static_cast<int>(mGameManager->PlayingPlayers.size()))
        return;
    // Moved out and cleared before it is called, so it runs once and may itself start another deal
    // without its new callback being wiped.
    std::function<void()> callback = std::move(_onAllCardDistributionCompleteCallback);
    _onAllCardDistributionCompleteCallback = nullptr;
    if (callback) callback();
}

void CardsManager::GivePlayerCards(int playerIndex, int cardCount, std::function<void()> callback) {
    const DrawPlan plan = PlanDraw(cardCount, static_cast<int>(_faceDownCardManagers.size()),
                                   static_cast<int>(_faceUpCardManagers.size()));
    if (plan.count < cardCount) {
        // Most cards are in the hands: the seat takes what the two piles hold.
        engine::Log::Info(engine::Cat("__GivePlayerCards: Player ", playerIndex, " draws ",
                                      plan.count, " of ", cardCount,
                                      " cards: the piles hold no more"));
    }
    // When the plan needs no refill, the cards go out straight away.
    if (!plan.refill) {
        SendPlayerCards(playerIndex, plan.count, std::move(callback));
        return;
    }
    engine::Handle<CardsManager> self(this);
    // The cards are taken only after the refill animation has ended, so the planned count is
    // carried along.
    ResetFaceUpCardsToFaceDown([self, playerIndex, count = plan.count, callback] {
        if (self) self->SendPlayerCards(playerIndex, count, callback);
    });
}

void CardsManager::SendPlayerCards(int playerIndex, int cardCount, std::function<void()> callback) {
    const CardList cards = GetCards(cardCount);
    PlayerAndAI* seat = mGameManager ? mGameManager->Seat(playerIndex) : nullptr;
    if (!seat) {
        engine::Log::Error(engine::Cat("__SendPlayerCards: no seat ", playerIndex));
        return;
    }
    seat->AddCards(cards, std::move(callback));
    // Undoes the place 0 that a refill gives the draw pile's holder.
    PutHolderAt(mFaceDownCardsHolderTrans, 1);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPickAudioClip);
}

void CardsManager::ResetFaceUpCardsToFaceDown(std::function<void()> callback) {
    // Both lists are settled here; the rest only brings the views into line, over the whole draw
    // pile and not just the returned cards.
    RefillFromDiscards(_faceDownCardManagers, _faceUpCardManagers);
    engine::RectTransform* holder = mFaceDownCardsHolderTrans.get();
    Commons::CardsAnimation* anim = mCardsAnimation.get();
    const Commons::CardBuilder* builder = mCardBuilder.get();
    const int k = static_cast<int>(_faceDownCardManagers.size());
    for (int i = 0; i < k; ++i) {
        CardManager* cm = _faceDownCardManagers[static_cast<std::size_t>(i)].get();
        engine::RectTransform* view = cm ? cm->mCardTrans.get() : nullptr;
        if (!view) continue;
        engine::SceneObject& go = view->gameObject();
        if (holder && go.parent() != &holder->gameObject())
            go.SetParent(&holder->gameObject(), true);
        // Done in list order, so the last card of the list is also the last sibling, matching
        // GetCards, which takes from the back.
        go.SetAsLastSibling();
        // Staggers the cards: the first starts at once and the eleventh after 0.5 seconds.
        const float delay = 0.05f * static_cast<float>(i);
        const engine::Vec2 to = anim ? anim->GetCardPos(i) : engine::Vec2{0, 0};
        engine::tw::AnchorPos(*view, to, 0.3f)->SetDelay(delay);
        engine::tw::Scale(*view, mCardScale, 0.3f)->SetDelay(delay);
        engine::tw::LocalRotate(*view, {0, 0, 0}, 0.3f)->SetDelay(delay);
        // Only cards still showing their face are turned, each as its own move starts.
        if (anim && !Commons::IsCardFaceDown(go, builder)) {
            engine::Handle<engine::SceneObject> card(go);
            engine::Handle<Commons::CardsAnimation> a(anim);
            engine::tw::DelayedCall(delay, [card, a] {
                if (card && a) a->HideCard(*card, 0.3f);
            })->SetLink(*this);
        }
    }
    PutHolderAt(mFaceDownCardsHolderTrans, 0);
    engine::Log::Info(engine::Cat("__ResetFaceUpCardsToFaceDown: ", k, " cards on the draw pile"));
    // The last card starts after 0.05 seconds for each card before it and moves for 0.3, so 20
    // cards take 0.95 + 0.3 = 1.25 seconds. An empty pile still waits 0.25.
    const float wait = k > 0 ? 0.05f * static_cast<float>(k - 1) + 0.3f : 0.25f;
    engine::tw::DelayedCall(wait, [callback = std::move(callback)] {
        if (callback) callback();
    })->SetLink(*this);
}

void CardsManager::DeclareFirstFaceUpCard(std::function<void()> callback) {
    const CardList first = GetCards(1);
    if (!first.empty() && first.front()) AddFaceUpCard(*first.front(), 0.5f, nullptr);
    // Waits as long as the card's move and stands apart from it, so the round goes on even if
    // there was no card to turn up.
    engine::tw::DelayedCall(0.5f, [callback = std::move(callback)] {
        if (callback) callback();
    })->SetLink(*this);
}

void CardsManager::AddFaceUpCard(CardManager& cardManager, float dur,
                                 std::function<void()> callback) {
    engine::RectTransform* view = cardManager.mCardTrans.get();
    if (!view) return;
    engine::SceneObject& go = view->gameObject();
    // Stops whatever move the card was still making, which would otherwise pull against the new
    // one.
    engine::tw::Kill(view);
    if (engine::RectTransform* holder = mFaceUpCardsHolderTrans.get())
        go.SetParent(&holder->gameObject(), true);
    go.SetAsLastSibling();
    engine::tw::AnchorPos(*view, {0, 0}, dur)->OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    engine::tw::Scale(*view, mCardScale, dur);
    const float lo = mFaceUpCardMinMaxZRot.x, hi = mFaceUpCardMinMaxZRot.y;
    // A random tilt between the two limits makes the pile look thrown: with limits of -10 and 10,
    // a roll of 0.75 gives 5 degrees.
    const float tilt = lo + static_cast<float>(_random.NextDouble()) * (hi - lo);
    engine::tw::LocalRotate(*view, {0, 0, tilt}, dur);
    // A card that already shows its face is not flipped, as that would turn it face down.
    if (Commons::IsCardFaceDown(go, mCardBuilder.get())) {
        if (Commons::CardsAnimation* anim = mCardsAnimation.get()) anim->FlipCard(go, dur);
    }
    // Set before the move ends, so TopCard gives the new card at once.
    mLastFaceUpCardManager = &cardManager;
    _faceUpCardManagers.emplace_back(&cardManager);
    PutHolderAt(mFaceUpCardsHolderTrans, 1);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardDiscardAudioClip);
}

CardList CardsManager::GetCards(int cardCount) {
    CardList out;
    // Asking for 5 cards from a pile of 3 gives 3, and a negative count gives none, so callers
    // must go by the size of the returned list.
    const int n = std::clamp(cardCount, 0, static_cast<int>(_faceDownCardManagers.size()));
    for (int i = 0; i < n; ++i) {
        // Cards come out top first, so the returned list runs in the reverse of the pile's order.
        out.push_back(_faceDownCardManagers.back());
        _faceDownCardManagers.pop_back();
    }
    return out;
}

void CardsManager::OnRoundEnd() {
    for (const auto& c : _allCardManagers) {
        engine::RectTransform* view = c ? c->mCardTrans.get() : nullptr;
        if (!view) continue;
        // Running moves are stopped first so that they do not mix with the shrinking.
        engine::tw::Kill(view);
        // The view may be gone by the time the shrink ends, so a handle is kept and checked before
        // the destroy.
        engine::Handle<engine::SceneObject> go(view->gameObject());
        engine::tw::Scale(*view, 0.0f, 0.2f)->SetEase(engine::Ease::OutBack)->OnComplete([go] {
            if (engine::SceneObject* o = go.get()) engine::SceneObject::Destroy(o);
        });
    }
    // Cleared while the views are still shrinking, so a new deck can be made without waiting; the
    // tweens hold what they need themselves.
    _allCardManagers.clear();
    _faceDownCardManagers.clear();
    _faceUpCardManagers.clear();
    mLastFaceUpCardManager = nullptr;
    PutHolderAt(mFaceDownCardsHolderTrans, 1);
}

}  // namespace CrazyEights
