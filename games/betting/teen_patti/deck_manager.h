// The 52 card views of the table and their cards: made once per visit, shuffled and split into
// three-card hands at each match start, brought back face down between matches.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/object.h"
#include "games/betting/teen_patti/player_and_ai.h"

namespace TeenPatti {

// Keeps views and cards as parallel lists, where one index names the same card in both. The hand
// lists hold copies cut from them and are valid from InitCards until ResetDeck.
class DeckManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::CardsHelper> mCardsHelper;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    // Also the step by which the deck is split, so it must be above zero.
    int mCardPerPlayer = 3;

    void InitCards();
    // Both lists are in the order of mPlayingPlayers, not by seat number.
    std::pair<std::vector<CardViews>, std::vector<Hand>> GetDistributingCards() const {
        return {_playerICardTransforms, _playerICards};
    }
    void HideUnusedCards();
    void ResetDeck(std::function<void()> callback);
    void ShuffleDeckAnim(bool isRestarting, std::function<void()> callback);

    const CardViews& cardTransforms() const { return _cardTransforms; }
    const Hand& cards() const { return _cards; }
    const CardViews& usingCardTransforms() const { return _usingCardTransforms; }

private:
    void SetDistributingCards(int playerCount);

    CardViews _cardTransforms;
    // The first entries of _cardTransforms, those dealt in this match.
    CardViews _usingCardTransforms;
    Hand _cards;
    std::vector<CardViews> _playerICardTransforms;
    std::vector<Hand> _playerICards;
};

// Deals the prepared hands on timers, so InitCards must have run first.
class CardDistributionManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    DeckManager* mDeckManager = nullptr;
    class ClientUIManager* mClientUIManager = nullptr;
    // Seconds between the last hand dealt and the callback.
    float mCardDistributeEndDelay = 1;

    void DistributeCards(std::function<void()> callback);
};

}  // namespace TeenPatti
