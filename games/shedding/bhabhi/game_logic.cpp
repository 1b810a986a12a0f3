/*
 * Makes the shuffled deck and passes rule questions on to the free functions in the rules. SetDeck
 * keeps two parallel lists, views and records, where index i is the same card in both.
 */
#include "games/shedding/bhabhi/game_logic.h"

#include "engine/log.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/rules/bhabhi_rules.h"

namespace Bhabhi {

void GameLogic::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardsHelper);
    map.Remap(gameManager);
}

void GameLogic::SetDeck(Commons::CardVisualList& deckTrans, Hand& deck) {
    deckTrans.clear();
    deck.clear();
    // Without a helper no views are made, and the trim below then empties the records too.
    if (Commons::CardsHelper* helper = cardsHelper.get())
        deckTrans = helper->GetDeckVisual(true, true);
    for (const auto& card : Commons::CardsHelper::GetCards())
        deck.emplace_back(card->cardType(), card->value());
    // Views and records stay paired: a deck short of views plays with the cards it shows.
    if (deckTrans.size() < deck.size()) deck.resize(deckTrans.size());
    // Both lists go into one call so they get the same order; shuffling them separately would
    // break the pairing.
    Commons::CardsHelper::ShuffleLists(deckTrans, deck);
    Commons::CardsHelper::ShuffleLists(deckTrans, deck);
    engine::Log::Info(engine::Cat("Current deck len = ", deck.size()));
    // A wrong size is logged but not corrected: with 50 views the deck stays at 50 cards.
    if (deck.size() == static_cast<std::size_t>(kDeckSize)) {
        engine::Log::Info("GameLogic: Deck set successfully");
    } else {
        engine::Log::Error("GameLogic: Deck not set successfully");
    }
}

std::vector<int> GameLogic::GetCurrentHandSequence(const std::vector<int>& playerRankings,
                                                   int aceOfSpadesHolderIndex,
                                                   int handWinnerIndex) const {
    // The namespace is spelled out because the bare name would find this method and call it again.
    return Bhabhi::GetCurrentHandSequence(playerRankings, aceOfSpadesHolderIndex, handWinnerIndex);
}

int GameLogic::GetWinningCardIndex(const Hand& playedCards) const {
    return Bhabhi::GetWinningCardIndex(playedCards);
}

}  // namespace Bhabhi
