#include "games/trick/twenty_nine/player_and_ai.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/trump_manager.h"

namespace TwentyNine {

GameData& PlayerAndAI::Data() const {
    return gameManager->gameData;
}

bool PlayerAndAI::IsPlayerHoldingMarriage(TNCardType trumpSuit) {
    bool king = false, queen = false;
    for (const TwentyNineCard& c : distributedCardsList) {
        if (c.TnCardType != trumpSuit) continue;
        king = king || c.CardValue == 13;
        queen = queen || c.CardValue == 12;
    }
    engine::Log::Info(engine::Cat("__RevealedTrump: Player: ", playerIndex, " has king = ", king,
                                  " has queen = ", queen));
    return HoldsMarriage(distributedCardsList, trumpSuit);
}

void PlayerAndAI::SetBid(BidCallback, int) {
    callText = "-";
    engine::Log::Info(engine::Cat(gameObject().name, " SetBid"));
    ShowTurn(*gameManager, playerIndex, true);
}

void PlayerAndAI::OnBidEnd(int, int) {
    callText.clear();
    FadeOutCall(*gameManager, playerIndex);
}

void PlayerAndAI::RemoveCard(const TwentyNineCard& card) {
    const int i = TwentyNineUtility::GetCardIndexInList(distributedCardsList, card);
    if (i == kNotFound) return;
    engine::Log::Info(engine::Cat("__RemoveCard: ", playerIndex, " removing card ",
                                  TNCardTypeName(card.TnCardType), " ", card.CardValue));
    distributedCardsList.erase(distributedCardsList.begin() + i);
    OnDistributedCardsChange();
}

void PlayerAndAI::SetCards(const CardList& cards) {
    engine::Log::Info(engine::Cat("__SetCards: cardsTrans len = ", cards.size()));
    distributedCardsList.insert(distributedCardsList.end(), cards.begin(), cards.end());
    if (trumpCard == TNCardType::SEVENTH && distributedCardsList.size() > 6) {
        trumpCard = distributedCardsList[6].TnCardType;
        gameManager->trumpManager->SetTrumpCard(trumpCard);
    }
    SortAndPopulateIndividualCardsLists();
    OnDistributedCardsChange();
}

void PlayerAndAI::ResetRoundData() {
    distributedCardsList.clear();
    clubList.clear();
    diamondList.clear();
    heartList.clear();
    spadeList.clear();
    callText = "-";
    trumpCard = TNCardType::NONE;
}

bool PlayerAndAI::IsCardInHand(const TwentyNineCard& card) const {
    return TwentyNineUtility::GetCardIndexInList(distributedCardsList, card) != kNotFound;
}

void PlayerAndAI::RemoveCardFromCollections(const TwentyNineCard& card) {
    CardList* list = nullptr;
    switch (card.TnCardType) {
        case TNCardType::CLUB:
            list = &clubList;
            break;
        case TNCardType::DIAMOND:
            list = &diamondList;
            break;
        case TNCardType::HEART:
            list = &heartList;
            break;
        case TNCardType::SPADE:
            list = &spadeList;
            break;
        default:
            return;
    }
    const int i = TwentyNineUtility::GetCardIndexInList(*list, card);
    if (i != kNotFound) list->erase(list->begin() + i);
}

void PlayerAndAI::SortAndPopulateIndividualCardsLists() {
    clubList.clear();
    diamondList.clear();
    heartList.clear();
    spadeList.clear();
    const CardList sorted = TwentyNineUtility::SortHand(distributedCardsList);
    distributedCardsList =
        TwentyNineUtility::GiveCardTypesToList(sorted, clubList, diamondList, heartList, spadeList);
}

void PlayerAndAI::OnDistributedCardsChange() {
    Data().playerToCards[playerIndex] = distributedCardsList;
    LayHand(*gameManager, playerIndex);
}

}  // namespace TwentyNine
