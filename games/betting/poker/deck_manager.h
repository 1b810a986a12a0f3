// The table's cards: the 52-card deck with its visuals, the shuffle, the hole cards set aside
// per seat before the deal, the deal itself, the peek at the next board cards the estimates use,
// and the gathering of every card back into the deck between hands.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "games/betting/poker/player_and_ai.h"
#include "games/betting/poker/rules/poker_card.h"

namespace Poker {

class GameManager;

class DeckManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;

    void InitCards();
    std::pair<std::vector<CardViews>, std::vector<Cards>> GetDistributingCards() const {
        return {_playerICardTransforms, _playerICards};
    }
    Cards GetPlayerICards(int playerIndex) const;
    // The top cards of the deck; with isRemoving they leave it, otherwise a peek.
    std::pair<CardViews, Cards> GetCommunityCards(int cardCount, bool isRemoving);
    void ShuffleDeckAnim(bool isRestarting, std::function<void()> callback);
    void RepositionDeck(bool isInitial);
    void ResetDeck(std::function<void()> callback);

    const Cards& deckCards() const { return _cards; }
    int deckViewCount() const { return static_cast<int>(_cardTransforms.size()); }

private:
    CardViews _cardTransforms;
    Cards _cards;
    std::vector<CardViews> _playerICardTransforms;
    std::vector<Cards> _playerICards;
};

class CardDistributionManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    int mCardPerPlayer = 2;
    float mCardDistributeEndDelay = 1;

    void DistributeCards(std::function<void()> callback);
};

}  // namespace Poker
