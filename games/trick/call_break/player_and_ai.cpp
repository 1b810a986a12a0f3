/*
 * Keeps a seat's cards and views in step, from the deal to the last card played. SetCards appends
 * and sorts, GiveCard works out which positions are legal, and RemoveCardAt takes a played card
 * out of both lists. The request methods here never answer their callbacks; that is left to the
 * overrides.
 */
#include "games/trick/call_break/player_and_ai.h"

#include <algorithm>

#include "games/trick/call_break/game_manager.h"

namespace CallBreak {

void PlayerAndAI::Start() {
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

Mode PlayerAndAI::mode() const {
    return gameManager ? gameManager->mode() : Mode::CallBreak;
}

// Refuses the whole deal before touching either list, because a position found among the views is
// used to index the cards. Cards are added to what the seat holds, not swapped for it.
void PlayerAndAI::SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) {
    if (cards.size() != cardTransList.size()) {
        engine::Log::Error(engine::Cat("__SetCards: Player ", seatIndex, " was dealt ",
                                       cards.size(), " cards and ", cardTransList.size(),
                                       " views; the hand is left as it was"));
        return;
    }
    distributedCards.insert(distributedCards.end(), cards.begin(), cards.end());
    distributedCardTransList.insert(distributedCardTransList.end(), cardTransList.begin(),
                                    cardTransList.end());
    SortCards();
}

// Grouped by suit in the order Spade, Heart, Club, Diamond, ascending within each suit: the
// card kit's two sorts applied to the views and kit records together.
void PlayerAndAI::SortCards() {
    // The kit's sorts reorder views and records together, so rebuilding the hand from the records
    // keeps entry i of both lists the same card.
    std::vector<std::shared_ptr<Commons::Card>> records;
    records.reserve(distributedCards.size());
    for (const CallBreakCard& c : distributedCards) {
        records.push_back(std::make_shared<Commons::Card>(c.cardType(), c.value()));
    }
    Commons::CardsHelper::SortCardsByColor(distributedCardTransList, records);
    Commons::CardsHelper::SortCardsByValue(distributedCardTransList, records, true, true);
    distributedCards.clear();
    for (const auto& r : records) distributedCards.emplace_back(r->cardType(), r->value());
}

void PlayerAndAI::SetPlayerCallCount(int index, CallCountCallback callback) {
    (void)index;
    (void)callback;
}

void PlayerAndAI::PlayerWonHand() {
    ++handWinCount;
    UpdateTrickCountText();
}

// An override has to keep the callback itself and call this for the legal plays.
void PlayerAndAI::GiveCard(const Hand& playedCards, int index,
                           GiveCardCallback getCardFromPlayers) {
    (void)index;
    (void)getCardFromPlayers;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    SetPlayableCardIndexes(playedCards);
}

void PlayerAndAI::SetPlayableCardIndexes(const Hand& playedCards) {
    engine::Log::Info(engine::Cat("Setting playable card indexes, distributed cards len = ",
                                  distributedCards.size()));
    const int perSeat = gameManager ? gameManager->playerCardsCount : kCardsPerSeat;
    // Replaced on each request, since positions go stale once a card is removed or the hand is
    // sorted.
    playableCardsIndexes =
        GetPlayableCardIndexes(distributedCards, playedCards, mode(), perSeat, engine::Log::Info);
}

void PlayerAndAI::UpdateTrickCountText() {
    if (engine::Text* t = playerWinCountText.get()) {
        t->text = TrickCountText(handWinCount, targetHandWinCount);
    }
}

// Changes the label alone; the count goes back to zero in RoundEnded.
void PlayerAndAI::ResetTrickCount() {
    if (engine::Text* t = playerWinCountText.get()) t->text = "0";
}

std::vector<int> PlayerAndAI::GetCardTypeIndexes(CardType cardType, int minVal) const {
    // The qualifier reaches the rules' free function; unqualified, the name would find this
    // two-argument member.
    return CallBreak::GetCardTypeIndexes(distributedCards, cardType, minVal);
}

int PlayerAndAI::IndexOfView(const engine::RectTransform* view) const {
    // Null is turned away first, as an entry whose view is gone also yields null and would match.
    if (!view) return -1;
    for (std::size_t i = 0; i < distributedCardTransList.size(); ++i) {
        if (distributedCardTransList[i].get() == view) return static_cast<int>(i);
    }
    return -1;
}

// Later cards move down one place: after removing position 3, the old 4 is the new 3. An index
// outside the hand is ignored.
void PlayerAndAI::RemoveCardAt(int index) {
    if (index < 0 || index >= static_cast<int>(distributedCards.size())) return;
    distributedCards.erase(distributedCards.begin() + index);
    if (index < static_cast<int>(distributedCardTransList.size())) {
        distributedCardTransList.erase(distributedCardTransList.begin() + index);
    }
}

}  // namespace CallBreak
