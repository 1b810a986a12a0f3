#include "games/trick/twenty_nine/deck_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"

namespace TwentyNine {
namespace {

bool IsFirstGameEver() {
    return !engine::Prefs::HasKey(TwentyNineUtility::isFirstGameEverKey);
}

}  // namespace

void DeckManager::SetCards() {
    GameData& d = gameManager->gameData;
    const bool firstEver = IsFirstGameEver();
    engine::Log::Info(engine::Cat("__SetCards: isFirstGameEver = ", firstEver));
    if (firstEver) {
        CardList fresh = BuildDeck();
        ShuffleDeck(fresh, gameManager->random());
        playingCards = ArrangeDeck(fresh, {{0, ChooseGoodCards(gameManager->random())}},
                                   d.dealerIndex, gameManager->random());
        engine::Prefs::SetInt(TwentyNineUtility::isFirstRoundOfTheDayKey, 1);
        // The planned first deal happens once: later matches deal by chance.
        engine::Prefs::SetInt(TwentyNineUtility::isFirstGameEverKey, 1);
        LayDeck(*gameManager);
    } else {
        SetModifiedDeck(0);
    }
    gameManager->OnStateComplete(GameState::RoundBegin);
}

void DeckManager::SetModifiedDeck(int roundCount) {
    RandomSource& random = gameManager->random();
    if (roundCount == 0 || !IsCompleteDeck(playingCards)) {
        playingCards = BuildDeck();
    }
    ShuffleDeck(playingCards, random);
    if (roundCount > 0 && ShouldPlanGoodHand(roundCount, IsFirstGameEver(), random)) {
        playingCards = ArrangeDeck(playingCards, {{0, ChooseGoodCards(random)}},
                                   gameManager->gameData.dealerIndex, random);
    }
    LayDeck(*gameManager);
}

void DeckManager::ResetRoundData() {
    std::vector<CardList> hands;
    for (PlayerAndAI* seat : gameManager->playerScripts)
        hands.push_back(seat->distributedCardsList);
    CardList played = gameManager->handManager->playedCards;
    played.insert(played.end(), playingCards.begin(), playingCards.end());
    GatheredDeck g = GatherDeck(played, hands);
    if (g.wasRebuilt) engine::Log::Error("Deck length is not fulfilled");
    playingCards = std::move(g.deck);
}

void DeckManager::OrderForSecondDeal() {
    const GameData& d = gameManager->gameData;
    std::optional<CardList> rest = SecondDealDeck(d.playerICards, d.playerToCards, d.dealerIndex);
    if (!rest) {
        engine::Log::Error("__SetModifiedDeck: the saved hands do not fit the saved split");
        return;
    }
    playingCards = std::move(*rest);
    LayDeck(*gameManager);
}

void DeckManager::GroupPlayerCards() {
    GameData& d = gameManager->gameData;
    d.playerICards = TwentyNine::GroupPlayerCards(playingCards, d.dealerIndex);
}

}  // namespace TwentyNine
