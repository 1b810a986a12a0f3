/*
 * Keeps the deck as two parallel lists, views and cards, where index i of both is the same card,
 * so each push, cut and shuffle has to touch both. A hand starts in InitCards, which shuffles and
 * cuts the hole cards off the front, one set per seat. DistributeCards later hands those sets to
 * the seats, and GetCommunityCards serves cards from the front of what is left. ResetDeck closes
 * the circle by appending what the seats and the board hold, so it must run before they drop their
 * lists.
 */
#include "games/betting/poker/deck_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/game_manager.h"

namespace Poker {

// The views are built only while the list is empty; later hands reuse the cards ResetDeck brought
// back. With no helper on the first call both lists stay empty, and each seat's set is then empty
// too.
void DeckManager::InitCards() {
    engine::Log::Info(engine::Cat("__InitCards: _cardTransforms len = ", _cardTransforms.size()));
    Commons::CardsHelper* helper = Commons::CardsHelper::instance.get();
    if (_cardTransforms.empty() && helper) {
        _cardTransforms = helper->GetDeckVisual(true, true);
        _cards.clear();
        for (const auto& c : Commons::CardsHelper::GetCards())
            _cards.emplace_back(c->cardType(), c->value());
        RepositionDeck(false);
    }
    Commons::CardsHelper::ShuffleLists(_cardTransforms, _cards);
    const int seats = static_cast<int>(mGameManager->mAllPlayerScripts.size());
    const int perSeat = mGameManager->mCardDistributionManager->mCardPerPlayer;
    // Slot i belongs to the seat whose mPlayerIndex is i. With 4 seats and 2 cards each, 8 cards
    // leave a 52-card deck and 44 remain for the board.
    _playerICardTransforms.assign(static_cast<std::size_t>(seats), {});
    _playerICards.assign(static_cast<std::size_t>(seats), {});
    for (int i = 0; i < seats; ++i) {
        auto taken = GetCommunityCards(perSeat, true);
        _playerICardTransforms[static_cast<std::size_t>(i)] = std::move(taken.first);
        _playerICards[static_cast<std::size_t>(i)] = std::move(taken.second);
    }
    if (mGameManager->mClientUIManager) mGameManager->mClientUIManager->SetWinProbability(false);
}

Cards DeckManager::GetPlayerICards(int playerIndex) const {
    if (playerIndex < 0 || playerIndex >= static_cast<int>(_playerICards.size())) return {};
    return _playerICards[static_cast<std::size_t>(playerIndex)];
}

std::pair<CardViews, Cards> DeckManager::GetCommunityCards(int cardCount, bool isRemoving) {
    // The count is clamped at both ends: -1 gives 0 cards, and 5 asked of a deck of 3 gives 3.
    // Only _cards is measured, so _cardTransforms must not be the shorter list.
    const auto n = static_cast<long>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, cardCount)), _cards.size()));
    std::pair<CardViews, Cards> out{CardViews(_cardTransforms.begin(), _cardTransforms.begin() + n),
                                    Cards(_cards.begin(), _cards.begin() + n)};
    if (isRemoving) {
        _cardTransforms.erase(_cardTransforms.begin(), _cardTransforms.begin() + n);
        _cards.erase(_cards.begin(), _cards.begin() + n);
    }
    return out;
}

void DeckManager::ShuffleDeckAnim(bool isRestarting, std::function<void()> callback) {
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    // Without an animation the callback still has to run, because dealing hangs on it; it then
    // runs before this call returns.
    if (!anim) {
        if (callback) callback();
        return;
    }
    anim->ShuffleDeckAnim(_cardTransforms, true, std::move(callback), isRestarting);
}

void DeckManager::RepositionDeck(bool isInitial) {
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    if (!anim || !anim->initialCardsTransform) return;
    const engine::Vec2 base = anim->initialCardsTransform->anchoredPosition;
    for (std::size_t i = 0; i < _cardTransforms.size(); ++i) {
        engine::RectTransform* t = _cardTransforms[i].get();
        if (!t) continue;
        // Each card sits one gap further than the one before: with a cardXGap of 2, card 10 lies
        // 20 to the side of the base.
        const engine::Vec2 at{base.x + anim->cardXGap * static_cast<float>(i),
                              base.y + anim->cardYGap * static_cast<float>(i)};
        if (isInitial) {
            t->anchoredPosition = at;
            t->localScale = anim->shuffleCardsScale;
        } else {
            engine::tw::AnchorPos(*t, at, 0.05f);
            engine::tw::Scale(*t, anim->shuffleCardsScale, 0.05f);
        }
    }
}

void DeckManager::ResetDeck(std::function<void()> callback) {
    // Goes through all seats, not just those still playing, so that cards a folded seat still
    // holds return as well. DistributedCards must be at least as long as the view list, since one
    // index reads both.
    for (PlayerAndAI* seat : mGameManager->mAllPlayerScripts) {
        for (std::size_t i = 0; i < seat->mDistributedCardTransforms.size(); ++i) {
            _cardTransforms.push_back(seat->mDistributedCardTransforms[i]);
            _cards.push_back(seat->DistributedCards[i]);
        }
    }
    CommunityCardsManager* community = mGameManager->mCommunityCardsManager;
    for (std::size_t i = 0; i < community->mCommunityCardTransforms.size(); ++i) {
        _cardTransforms.push_back(community->mCommunityCardTransforms[i]);
        _cards.push_back(community->CommunityCards[i]);
    }
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    if (anim && builder && anim->initialCardsTransform) {
        engine::SceneObject* deckParent = anim->initialCardsTransform->gameObject().parent();
        const engine::Vec3 deckPos = anim->initialCardsTransform->position();
        for (auto& h : _cardTransforms) {
            engine::RectTransform* t = h.get();
            if (!t) continue;
            engine::SceneObject& card = t->gameObject();
            // Running tweens go first, or they would keep pulling at the card while the new ones
            // move it.
            engine::tw::Kill(t);
            if (deckParent) card.SetParent(deckParent, true);
            engine::tw::Move(*t, deckPos, 0.3f);
            engine::tw::Scale(*t, anim->shuffleCardsScale, 0.3f);
            engine::tw::LocalRotate(*t, {0, 0, 0}, 0.3f);
            if (engine::SceneObject* back = card.GetChild(builder->cardBackIndex)) {
                if (back->transform().localScale.x < 1) anim->HideCard(card, 0.3f);
            }
            for (int index : {builder->cardLeftShadowIndex, builder->cardOverallShadowIndex,
                              builder->darkOverlayIndex}) {
                if (engine::SceneObject* child = card.GetChild(index)) child->SetActive(false);
            }
        }
    }
    _playerICardTransforms.clear();
    _playerICards.clear();
    engine::Handle<DeckManager> self(this);
    // 0.4 s outlasts the 0.3 s tweens above, so the callback finds the cards back on the pile.
    Invoke(
        [callback] {
            if (callback) callback();
        },
        0.4f);
}

void CardDistributionManager::DistributeCards(std::function<void()> callback) {
    const auto [views, cards] = mGameManager->mDeckManager->GetDistributingCards();
    for (PlayerAndAI* seat : mGameManager->mPlayingPlayers) {
        const auto i = static_cast<std::size_t>(seat->mPlayerIndex);
        // The cast turns a negative index into a huge one, so this single test drops it as well.
        if (i >= views.size()) continue;
        engine::Log::Info(engine::Cat("__DistributeCards: playerIndex = ", seat->mPlayerIndex,
                                      ", cards = ", cards[i].size()));
        seat->SetCards(views[i], cards[i]);
    }
    // The hole cards left the deck list back in InitCards, so this closes up the pile that
    // remains.
    mGameManager->mDeckManager->RepositionDeck(false);
    Invoke(
        [callback] {
            if (callback) callback();
        },
        mCardDistributeEndDelay);
}

}  // namespace Poker
