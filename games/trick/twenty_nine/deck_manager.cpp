/*
 * Owns the order of the deck through a match. SetCards prepares the first round and
 * SetModifiedDeck the later ones, both ending in LayDeck; GroupPlayerCards then records which
 * cards each seat will get. At the end of a round ResetRoundData gathers the cards back into
 * playingCards, which the next shuffle reuses. The planned hand goes to seat 0 and depends on a
 * stored first-game mark.
 */
#include "games/trick/twenty_nine/deck_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"

namespace TwentyNine {
namespace {

// True until the mark is stored, so the answer changes within SetCards once the mark is written.
bool IsFirstGameEver() {
    return !engine::ReadStoredMark(TwentyNineUtility::isFirstGameEverKey, "__TwentyNine");
}

}  // namespace

void DeckManager::SetCards() {
    GameData& d = gameManager->gameData;
    // Read once, before the mark is written further down, so the log and the branch agree.
    const bool firstEver = IsFirstGameEver();
    engine::Log::Info(engine::Cat("__SetCardsAndShuffle: Curr round = ", d.currRoundCount));
    engine::Log::Info(engine::Cat("__SetCards: isFirstGameEver = ", firstEver));
    engine::Log::Info(
        engine::Cat("__SetCards: isFirstRoundOfTheDay = ",
                    engine::Prefs::GetInt(TwentyNineUtility::isFirstRoundOfTheDayKey, 1) == 1));
    if (firstEver) {
        CardList fresh = BuildDeck();
        ShuffleDeck(fresh, gameManager->random());
        // The arrangement needs the dealer because the dealing order decides which deck positions
        // end up with seat 0.
        playingCards = ArrangeDeck(fresh, {{0, GoodCardsForClientPlayer()}}, d.dealerIndex,
                                   gameManager->random());
        engine::Prefs::SetInt(TwentyNineUtility::isFirstRoundOfTheDayKey, 1);
        // The planned first deal happens once: later matches deal by chance.
        engine::Prefs::SetInt(TwentyNineUtility::isFirstGameEverKey, 1);
        LayDeck(*gameManager);
    } else {
        // Round 0 forces a fresh deck and skips the planned hand.
        SetModifiedDeck(0);
    }
    gameManager->OnStateComplete(GameState::RoundBegin);
}

void DeckManager::SetModifiedDeck(int roundCount) {
    RandomSource& random = gameManager->random();
    // A gathered deck is reused only if it is complete; otherwise a new one is built, so the
    // shuffle starts from a full deck.
    if (roundCount == 0 || !IsCompleteDeck(playingCards)) {
        playingCards = BuildDeck();
    }
    ShuffleDeck(playingCards, random);
    if (roundCount > 0) {
        // ArrangeDeck runs after the shuffle, since shuffling afterwards would scatter the planned
        // hand.
        const bool goodCards = ShouldPlanGoodHand(roundCount, IsFirstGameEver(), random);
        if (goodCards) {
            playingCards = ArrangeDeck(playingCards, {{0, GoodCardsForClientPlayer()}},
                                       gameManager->gameData.dealerIndex, random);
        }
        engine::Log::Info(engine::Cat("__SetModifiedDeck: isOddInFavorForGoodCards = ", goodCards));
        engine::Log::Info(engine::Cat("__SetModifiedDeck: isFirstGameEver = ", IsFirstGameEver()));
    }
    LayDeck(*gameManager);
}

CardList DeckManager::GoodCardsForClientPlayer() {
    CardList cards = ChooseGoodCards(gameManager->random());
    engine::Log::Info("__SetGoodCardsForClientPlayer: Set _fixedPlayerCardsDictionary");
    return cards;
}

// Collects the round's cards from three places: the played pile, the undealt deck and the seats'
// hands. It must run before those hands and the pile are cleared.
void DeckManager::ResetRoundData() {
    engine::Log::Info(engine::Cat("__ResetRoundData: Cards len = ", playingCards.size()));
    std::vector<CardList> hands;
    for (PlayerAndAI* seat : gameManager->playerScripts)
        hands.push_back(seat->distributedCardsList);
    // A copy, so the hand manager's own pile isn't changed by the insert below.
    CardList played = gameManager->handManager->playedCards;
    played.insert(played.end(), playingCards.begin(), playingCards.end());
    engine::Log::Info(engine::Cat("__ResetRoundData: Cards len = ", played.size()));
    GatheredDeck g = GatherDeck(played, hands);
    if (g.wasRebuilt) engine::Log::Error("Deck length is not fulfilled");
    playingCards = std::move(g.deck);
    engine::Log::Info(engine::Cat("__ResetRoundData: Cards len = ", playingCards.size()));
}

void DeckManager::OrderForSecondDeal() {
    const GameData& d = gameManager->gameData;
    // An empty result means the saved hands and the saved split disagree; the deck then stays as
    // it was.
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
    engine::Log::Info("__GroupPlayerCards: Dividing players 8 cards");
    engine::Log::Info(
        engine::Cat("__GroupPlayerCards: Working with card count = ", playingCards.size()));
    // The qualified name is needed: inside this method the plain name would find the member, not
    // the free function that does the split.
    d.playerICards = TwentyNine::GroupPlayerCards(playingCards, d.dealerIndex);
    for (size_t seat = 0; seat < d.playerICards.size(); ++seat) {
        for (size_t i = 0; i < d.playerICards[seat].size(); ++i) {
            engine::Log::Info(engine::Cat("__GroupPlayerCards: Player ", seat, " card ", i, " = ",
                                          d.playerICards[seat][i].ToString()));
        }
    }
    engine::Log::Info("__GroupPlayerCards: ");
}

}  // namespace TwentyNine
