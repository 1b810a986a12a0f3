/*
 * Keeps a seat's hand records and card views in step and works out which positions may be played
 * in its turn. SetCards adds to both lists, sorts them together and refreshes the count label;
 * GiveCard then fills playableCardsIndexes through the rule functions. Those indexes are positions
 * in the sorted hand, so they hold until the hand is next added to, sorted or reduced.
 */
#include "games/shedding/bhabhi/player_and_ai.h"

#include <string>

#include "games/shedding/bhabhi/rules/bhabhi_rules.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Bhabhi {

void PlayerAndAI::Start() {
    ResetTrickCount();
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

void PlayerAndAI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerProfile);
    map.Remap(cardCountText);
    map.Remap(cardsHelper);
    map.Remap(cardsAnimation);
    map.Remap(playerCardsHolderTrans);
    map.Remap(distributedCardTransList);
}

int PlayerAndAI::seatIndex() const {
    const Commons::PlayerProfile* p = mPlayerProfile.get();
    return p ? p->mPlayerIndex : -1;
}

void PlayerAndAI::SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) {
    if (!Commons::AddCardsToHand(distributedCards, distributedCardTransList, cards,
                                 cardTransList)) {
        engine::Log::Error(engine::Cat("__SetCards: Player ", seatIndex(), " was given ",
                                       cards.size(), " cards and ", cardTransList.size(),
                                       " views; the hand is left as it was"));
        return;
    }
    // Sorting has to follow each addition: the suit search in GetCardTypeIndexes stops at the end
    // of a run, so cards of one suit lying in two places would be partly missed.
    SortCards();
    SetCardCount();
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
}

// Spades, hearts, clubs, diamonds, each from 2 up: the card kit's two sorts applied to the
// views and kit records together.
void PlayerAndAI::SortCards() {
    // The kit's sorts work on shared Commons::Card records rather than BhabhiCard, so the hand is
    // copied into that form, reordered along with the views, and copied back.
    std::vector<std::shared_ptr<Commons::Card>> records;
    records.reserve(distributedCards.size());
    for (const BhabhiCard& c : distributedCards)
        records.push_back(std::make_shared<Commons::Card>(c.cardType(), c.value()));
    Commons::CardsHelper::SortCardsByColor(distributedCardTransList, records);
    Commons::CardsHelper::SortCardsByValue(distributedCardTransList, records, true, true);
    // Rebuilding from the reordered records restores the pairing in which entry i of the hand
    // belongs to view i.
    distributedCards.clear();
    for (const auto& r : records) distributedCards.emplace_back(r->cardType(), r->value());
}

void PlayerAndAI::GiveCard(const Hand& playedCards, int index,
                           GiveCardCallback getCardFromPlayers) {
    (void)index;
    (void)getCardFromPlayers;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    // Positions left from the previous turn may point at other cards by now, so they are dropped
    // before the new ones are worked out.
    playableCardsIndexes.clear();
    if (!playedCards.empty()) {
        SetPlayableCardIndexes(playedCards);
    } else {
        // CardType::None matches each suit and 0 lies below the lowest value, 2, so a leading seat
        // with 13 cards gets positions 0 to 12.
        playableCardsIndexes = GetCardTypeIndexes(CardType::None, 0);
    }
}

void PlayerAndAI::SetPlayableCardIndexes(const Hand& playedCards) {
    engine::Log::Info(engine::Cat("Setting playable card indexes, distributed cards len = ",
                                  distributedCards.size()));
    playableCardsIndexes = GetPlayableCardIndexes(distributedCards, playedCards);
}

std::vector<int> PlayerAndAI::GetCardTypeIndexes(CardType cardType, int minVal) const {
    return Bhabhi::GetCardTypeIndexes(distributedCards, cardType, minVal);
}

void PlayerAndAI::SetCardCount() {
    if (engine::Text* t = cardCountText.get()) t->text = std::to_string(distributedCards.size());
}

void PlayerAndAI::ResetTrickCount() {
    if (engine::Text* t = cardCountText.get()) t->text = "0";
}

int PlayerAndAI::IndexOfView(const engine::RectTransform* view) const {
    return Commons::IndexOfVisual(distributedCardTransList, view);
}

// Cards behind the removed one move down a position. The label and playableCardsIndexes are not
// touched here, so the label needs a SetCardCount call afterwards.
void PlayerAndAI::RemoveCardAt(int index) {
    Commons::RemoveCardAt(distributedCards, distributedCardTransList, index);
}

// The message is built when the request is wrapped, so it names the seat index held at that
// moment, not at the time of a second answer.
GiveCardCallback PlayerAndAI::Once(GiveCardCallback callback) {
    return _requests.Once(std::move(callback),
                          engine::Cat("__GiveCard: Player ", seatIndex(), " answered twice"));
}

}  // namespace Bhabhi
