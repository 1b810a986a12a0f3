/*
 * Keeps a seat's two hand lists in step from deal to play. A deal enters through SetCards, which
 * stores, sorts and lays out the hand; a turn enters through GiveCard, which fills
 * playableCardsIndexes with positions in that sorted hand. These positions hold only while the
 * hand keeps its order, so they are worked out afresh for each request. The legality and bid rules
 * themselves are free functions of the namespace, called here with the seat's own cards.
 */
#include "games/trick/spades/player_and_ai.h"

#include "games/trick/spades/game_manager.h"

namespace Spades {

void PlayerAndAi::Start() {
    ResetBidAmountText();
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

void PlayerAndAi::RemapReferences(const engine::CloneMap& map) {
    RemapSeat(map);
    map.Remap(gameManager);
    map.Remap(distributeCardPositionsTrans);
    map.Remap(cardsPivotTrans);
    map.Remap(bidText);
}

void PlayerAndAi::SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards) {
    engine::Log::Info("__PlayerAndAi: SetCards(_): ");
    // Position i must name the same card in both lists, so a mismatch returns before either list
    // is replaced.
    if (cards.size() != cardTransforms.size()) {
        engine::Log::Error(engine::Cat("__PlayerAndAi: Player ", playerIndex, " was dealt ",
                                       cards.size(), " cards and ", cardTransforms.size(),
                                       " views; the hand is left as it was"));
        return;
    }
    distributedCardTransforms = cardTransforms;
    distributedCards = cards;
    // Sorting goes before the layout, so that an override of RepositionCards finds the final
    // order.
    SortCardsByColorAndValue();
    RepositionCards();
}

void PlayerAndAi::RepositionCards() {
    engine::Log::Info("__PlayerAndAi: RepositionCards(_): ");
}

// Spades, hearts, clubs, diamonds, each from 2 up: the card kit's two sorts applied to the
// views and kit records together.
void PlayerAndAi::SortCardsByColorAndValue() {
    // The kit's sorts move views and Card records together, so the hand is copied into records and
    // rebuilt from them afterwards; skipping the rebuild would leave the views in a different
    // order from the cards.
    std::vector<std::shared_ptr<Commons::Card>> records;
    records.reserve(distributedCards.size());
    for (const SpadesCard& c : distributedCards)
        records.push_back(std::make_shared<Commons::Card>(c.cardType(), c.value()));
    Commons::CardsHelper::SortCardsByColor(distributedCardTransforms, records);
    Commons::CardsHelper::SortCardsByValue(distributedCardTransforms, records, true, true);
    distributedCards.clear();
    for (const auto& r : records) distributedCards.emplace_back(r->cardType(), r->value());
}

void PlayerAndAi::GiveCard(const Hand& playedCards, GiveCardCallback callback) {
    (void)callback;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    playableCardsIndexes.clear();
    if (!playedCards.empty()) {
        SetPlayableCardIndexes(playedCards);
    } else {
        engine::Log::Info(engine::Cat("__GiveCard ", playerIndex, ": if we are leading"));
        // An unset gameManager counts as no spade played yet, which keeps spades out of the lead
        // while the hand has another suit.
        const bool trumpPlayed = gameManager && gameManager->isTrumpPlayed;
        playableCardsIndexes = GetPlayableCardIndexes(distributedCards, playedCards, trumpPlayed);
    }
    if (playableCardsIndexes.empty()) playableCardsIndexes = GetCardTypeIndexes(CardType::None, 0);
    engine::Log::Info(engine::Cat("__GiveCard ", playerIndex,
                                  " playable cards len = ", playableCardsIndexes.size()));
}

void PlayerAndAi::SetPlayableCardIndexes(const Hand& playedCards) {
    // The trump flag is read only for an empty trick, and GiveCard comes here only with cards on
    // the table, so the value true does not affect its result.
    playableCardsIndexes = Spades::GetPlayableCardIndexes(distributedCards, playedCards, true);
}

void PlayerAndAi::SetBidAmountText(int winCount) {
    if (engine::Text* t = bidText.get()) t->text = BidText(winCount, bidAmount);
}

void PlayerAndAi::ResetBidAmountText() {
    if (engine::Text* t = bidText.get()) t->text = "0 / 0";
}

std::vector<int> PlayerAndAi::GetCardTypeIndexes(CardType cardType, int minVal) const {
    return Spades::GetCardTypeIndexes(distributedCards, cardType, minVal);
}

int PlayerAndAi::GetBidAmount() const {
    return Spades::GetBidAmount(distributedCards);
}

}  // namespace Spades
