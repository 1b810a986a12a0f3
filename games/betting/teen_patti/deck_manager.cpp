/*
 * Prepares the deck for a match and deals it out. InitCards makes the views and cards on first
 * use, then shuffles them together and cuts the front of the lists into one hand per playing seat.
 * CardDistributionManager copies those hands and gives them to the seats one after another on
 * timers. ResetDeck turns the cards back, clears the hands and keeps the full lists, so the next
 * InitCards only has to shuffle and split again.
 */
#include "games/betting/teen_patti/deck_manager.h"

#include "card_kit/card_builder.h"
#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/game_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
namespace tw = engine::tw;

void DeckManager::InitCards() {
    // Views are created only while the list is empty; later matches reuse the same ones in
    // whatever order the last shuffle left them.
    if (_cardTransforms.empty() && mCardsHelper) {
        _cardTransforms = mCardsHelper->GetDeckVisual(true, true);
        _cards.clear();
        for (const auto& c : Commons::CardsHelper::GetCards())
            _cards.push_back(MakeCard(c->cardType(), c->value()));
    }
    // Position i must mean the same card in both lists, and the split below cuts both with the
    // same offsets, so unequal lengths stop the setup here.
    if (_cardTransforms.size() != _cards.size()) {
        Log::Error(
            Cat("__InitCards: ", _cardTransforms.size(), " views for ", _cards.size(), " cards"));
        return;
    }
    Commons::CardsHelper::ShuffleLists(_cardTransforms, _cards);
    const int n = mGameManager ? static_cast<int>(mGameManager->mPlayingPlayers.size()) : 0;
    SetDistributingCards(n);
    Log::Info(Cat("__InitCards: ", _cardTransforms.size(), " views, ", _usingCardTransforms.size(),
                  " dealt"));
    HideUnusedCards();
}

// Takes the dealt cards from the front of the shuffled lists. With 5 players and 3 cards each, 15
// views are in use and the hand at position 2 covers indexes 6 to 8. The deck size caps the total,
// and only full hands are handed out.
void DeckManager::SetDistributingCards(int playerCount) {
    _usingCardTransforms.clear();
    _playerICardTransforms.clear();
    _playerICards.clear();
    const std::size_t k = static_cast<std::size_t>(mCardPerPlayer);
    const std::size_t total =
        std::min(_cardTransforms.size(), k * static_cast<std::size_t>(playerCount));
    _usingCardTransforms.assign(_cardTransforms.begin(),
                                _cardTransforms.begin() + static_cast<long>(total));
    for (std::size_t p = 0; p * k + k <= total; ++p) {
        const auto from = static_cast<long>(p * k), to = static_cast<long>(p * k + k);
        _playerICardTransforms.emplace_back(_cardTransforms.begin() + from,
                                            _cardTransforms.begin() + to);
        _playerICards.emplace_back(_cards.begin() + from, _cards.begin() + to);
    }
}

void DeckManager::HideUnusedCards() {
    std::size_t hidden = 0;
    // Relies on the dealt views being the first entries of _cardTransforms, so the rest starts at
    // their count.
    for (std::size_t i = _usingCardTransforms.size(); i < _cardTransforms.size(); ++i) {
        if (_cardTransforms[i]) _cardTransforms[i]->gameObject().SetActive(false);
        ++hidden;
    }
    // Dealt views are switched on again, since the same view may have been hidden as unused in an
    // earlier match.
    for (const auto& v : _usingCardTransforms)
        if (v) v->gameObject().SetActive(true);
    Log::Info(Cat("__HideUnusedCards: ", hidden, " hidden"));
}

void DeckManager::ShuffleDeckAnim(bool isRestarting, std::function<void()> callback) {
    // Without an animation the callback still runs, at once, so the match start is not held up.
    if (!mCardsAnimation) {
        if (callback) callback();
        return;
    }
    mCardsAnimation->ShuffleDeckAnim(_usingCardTransforms, true, std::move(callback), isRestarting);
}

void DeckManager::ResetDeck(std::function<void()> callback) {
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    // These are child positions within a card view; the fixed numbers stand in when there is no
    // builder.
    const int back = builder ? builder->cardBackIndex : 3;
    const int leftShadow = builder ? builder->cardLeftShadowIndex : 0;
    const int shadow = builder ? builder->cardOverallShadowIndex : 1;
    const int dark = builder ? builder->darkOverlayIndex : 4;
    engine::SceneObject* deck =
        builder && builder->uiCardsParent ? &builder->uiCardsParent->gameObject() : nullptr;
    for (const auto& view : _cardTransforms) {
        if (!view) continue;
        engine::SceneObject& card = view->gameObject();
        // Tweens left on the card or its direct children would go on changing the values set
        // below, so they are stopped first.
        tw::Kill(view.get());
        for (int i = 0; i < card.childCount(); ++i) tw::Kill(&card.GetChild(i)->transform());
        if (deck) card.SetParent(deck, true);
        tw::LocalRotate(*view, {0, 0, 0}, 0.3f);
        engine::SceneObject* backSide = back < card.childCount() ? card.GetChild(back) : nullptr;
        // A back narrower than full width means the card is not fully face down, so only such
        // cards are turned over.
        if (backSide && backSide->transform().localScale.x < 1.0f && mCardsAnimation)
            mCardsAnimation->HideCard(card, 0.3f);
        if (leftShadow < card.childCount()) {
            card.GetChild(leftShadow)->SetActive(false);
            card.GetChild(leftShadow)->transform().localScale = {1, 1, 1};
        }
        if (shadow < card.childCount()) card.GetChild(shadow)->SetActive(false);
        if (dark < card.childCount()) card.GetChild(dark)->SetActive(false);
        // Click handlers from the last match would otherwise still fire when the view is dealt to
        // another seat.
        if (auto* button = card.GetComponent<engine::Button>())
            button->onClick.RemoveAllListeners();
    }
    _playerICardTransforms.clear();
    _playerICards.clear();
    _usingCardTransforms.clear();
    // The wait matches the 0.3 second rotation and turn above, so the callback comes when the
    // cards have settled.
    tw::DelayedCall(0.3f, std::move(callback))->SetLink(*this);
}

// Returns without running the callback when the deck or game manager is missing.
void CardDistributionManager::DistributeCards(std::function<void()> callback) {
    if (!mDeckManager || !mGameManager) return;
    // These are copies, and each timer below captures its own hand, so clearing the deck's lists
    // meanwhile does not change what a seat receives.
    auto [views, cards] = mDeckManager->GetDistributingCards();
    const auto& playing = mGameManager->mPlayingPlayers;
    const float perSeat = Commons::CommonGameData::DelayPerPlayerToDistributeCards;
    // The shortest of the three lists sets the count, so each seat served has both views and
    // cards.
    const std::size_t n = std::min({playing.size(), views.size(), cards.size()});
    for (std::size_t i = 0; i < n; ++i) {
        engine::Handle<PlayerAndAI> seat(playing[i]);
        tw::DelayedCall(perSeat * static_cast<float>(i), [seat, v = views[i], c = cards[i]] {
            if (!seat) return;
            seat->SetCards(v, c);
            Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
        })->SetLink(*this);
    }
    // Counted from the last seat's deal: with 4 seats it is the end delay plus three steps. The
    // test on n keeps the unsigned subtraction from wrapping when nobody is dealt to.
    const float end = mCardDistributeEndDelay + perSeat * static_cast<float>(n > 0 ? n - 1 : 0);
    engine::Handle<CardDistributionManager> self(this);
    tw::DelayedCall(end, [self, callback = std::move(callback)] {
        if (!self) return;
        if (self->mClientUIManager) self->mClientUIManager->ShowCardShowButton();
        if (callback) callback();
    })->SetLink(*this);
}

}  // namespace TeenPatti
