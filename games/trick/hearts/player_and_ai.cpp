/*
 * Does the work that the seats share: keeping views and records in step, finding legal plays and
 * pass cards, and animating the point counters. SetCards and AddTradedCards sort the hand and then
 * call the virtual RepositionCards, where a derived seat does its layout. TradeCards and GiveCard
 * only store hand positions and leave the callback to the derived seat, and those positions hold
 * until the hand changes. Start records the resting scale that the counter animations return to,
 * and ResetRound puts the counters back for the next round.
 */
#include "games/trick/hearts/player_and_ai.h"

#include <algorithm>

#include "engine/tweens.h"
#include "games/trick/hearts/game_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Hearts {
void PlayerAndAi::Start() {
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
    // Read before any counter animation has changed it. The heart icon's animations use this scale
    // too; without a spade holder it stays at 1.
    if (const engine::RectTransform* spade = spadeHolderTrans.get()) {
        _spadeInitScale = spade->localScale;
    }
}

void PlayerAndAi::RemapReferences(const engine::CloneMap& map) {
    RemapSeat(map);
    map.Remap(distributeCardsPosition);
    map.Remap(heartHolderTrans);
    map.Remap(spadeHolderTrans);
    map.Remap(spadeTrans);
    map.Remap(heartTrans);
    map.Remap(heartCounterText);
    map.Remap(spadeCounterText);
}

void PlayerAndAi::SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards) {
    // Views and records are read by the same position everywhere, so lists of unequal length are
    // refused before either is stored.
    if (cards.size() != cardTransforms.size()) {
        engine::Log::Error(engine::Cat("__SetCards: Player ", playerIndex, " was dealt ",
                                       cards.size(), " cards and ", cardTransforms.size(),
                                       " views; the hand is left as it was"));
        return;
    }
    distributedCardTransforms = cardTransforms;
    distributedCards = cards;
    for (const HeartsCard& c : distributedCards) {
        engine::Log::Info(engine::Cat("__SetCards: Player ", playerIndex, " card ", c.ToString()));
    }
    // Sorted before the layout, which places each card by its position in the list.
    SortCardsByColorAndValue();
    RepositionCards();
}

// Places nothing itself; a seat that shows its hand overrides it.
void PlayerAndAi::RepositionCards() {
    engine::Log::Info("__PlayerAndAi: RepositionCards(_): ");
}

// False for an empty hand.
bool PlayerAndAi::IsPlayerDealer() const {
    return std::any_of(distributedCards.begin(), distributedCards.end(),
                       [](const HeartsCard& c) { return c.IsTwoOfClubs(); });
}

void PlayerAndAi::TradeCards(TradeCallback callback) {
    (void)callback;
    // These are positions in the hand as it is now; adding, removing or sorting cards makes them
    // stale.
    tradeCardHighest3CardIndexes = PassChoice(distributedCards);
}

void PlayerAndAi::AddTradedCards(const Commons::CardVisualList& cardTransforms, const Hand& cards,
                                 int prevCardOwnerIndex) {
    (void)prevCardOwnerIndex;
    // Takes only as many cards as both lists have, so the hand's lists stay parallel: three views
    // with two records add two cards.
    const std::size_t n = std::min(cardTransforms.size(), cards.size());
    distributedCardTransforms.insert(distributedCardTransforms.end(), cardTransforms.begin(),
                                     cardTransforms.begin() + static_cast<std::ptrdiff_t>(n));
    distributedCards.insert(distributedCards.end(), cards.begin(),
                            cards.begin() + static_cast<std::ptrdiff_t>(n));
    engine::Log::Info(engine::Cat("__AddTradedCards: Player ", playerIndex, " hand len = ",
                                  distributedCardTransforms.size(), ", ", distributedCards.size()));
    // Logs the full lengths received, so a difference between the two shows that something was
    // left out above.
    engine::Log::Info(engine::Cat("__AddTradedCards: Player ", playerIndex,
                                  " received len = ", cardTransforms.size(), ", ", cards.size()));
    SortCardsByColorAndValue();
    RepositionCards();
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
}

void PlayerAndAi::GiveCard(const Hand& trick, GiveCardCallback callback) {
    (void)callback;
    // Lights the seat's profile for its turn; Player::PlayCard puts it out again once the card is
    // played.
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    // Without a game manager the turn counts as the first trick with no point card played.
    const bool pointPlayed = gameManager && gameManager->isPointCardPlayed;
    const bool firstTrick = !gameManager || gameManager->IsFirstTrick();
    engine::Log::Info(
        engine::Cat("__GiveCard: Player ", playerIndex, " hand len = ", distributedCards.size(),
                    ", leading = ", trick.empty(), ", isPointCardPlayed = ", pointPlayed));
    // An empty trick means this seat leads. The result is positions, not cards, so it must be used
    // before the hand is changed.
    playableCardIndexes = GetPlayableCardIndexes(distributedCards, trick, pointPlayed, firstTrick);
}

void PlayerAndAi::ResetRound() {
    // The pops are stopped first, or they would go on scaling the icons after the reset below.
    if (_heartPopSequence) _heartPopSequence->Kill();
    if (_spadePopSequence) _spadePopSequence->Kill();
    _heartPopSequence = nullptr;
    _spadePopSequence = nullptr;
    if (engine::Text* t = heartCounterText.get()) t->text = "0";
    // A pop stopped halfway can leave the icon enlarged, so its resting scale is set directly.
    if (engine::RectTransform* heart = heartTrans.get()) heart->localScale = _spadeInitScale;
    uiHeartCount = 0;
    uiSpadeCounter = 0;
    if (engine::RectTransform* spade = spadeHolderTrans.get()) {
        engine::tw::Kill(spade);
        engine::Handle<PlayerAndAi> self(this);
        // The counter shrinks first and is hidden only at the end, and its number is cleared there
        // too, so the old number stays up while it shrinks. The handle covers a seat destroyed in
        // the meantime.
        engine::tw::Scale(*spade, 0.0f, 0.35f)->OnComplete([self] {
            PlayerAndAi* s = self.get();
            if (!s) return;
            if (engine::RectTransform* holder = s->spadeHolderTrans.get()) {
                holder->gameObject().SetActive(false);
            }
            if (engine::Text* t = s->spadeCounterText.get()) t->text = "0";
        });
    }
    SetHeartHolderPos(false, 0.35f);
}

std::vector<int> PlayerAndAi::GetCardTypeIndexes(CardType targetCardType) const {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < distributedCards.size(); ++i) {
        // CardType::None matches every card, so it returns all the hand's positions.
        if (targetCardType == CardType::None || distributedCards[i].cardType() == targetCardType)
            indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

// Passing false gives the positions of the cards that are not point cards.
std::vector<int> PlayerAndAi::GetPointTypeCardIndexes(bool isPointCard) const {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < distributedCards.size(); ++i) {
        if (distributedCards[i].IsPointCard() == isPointCard)
            indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

// Grouped by suit in the order Spade, Heart, Club, Diamond, rising within each suit: the card
// kit's two sorts applied to the views and kit records together.
void PlayerAndAi::SortCardsByColorAndValue() {
    // The kit sorts its own Card type, so the hand is copied into kit records, sorted together
    // with the views, and rebuilt from them. Suit and value are all that is carried over.
    std::vector<std::shared_ptr<Commons::Card>> records;
    records.reserve(distributedCards.size());
    for (const HeartsCard& c : distributedCards) {
        records.push_back(std::make_shared<Commons::Card>(c.cardType(), c.value()));
    }
    // Suits are grouped first, then values ordered; each call gets both lists, so a view and its
    // record move together.
    Commons::CardsHelper::SortCardsByColor(distributedCardTransforms, records);
    Commons::CardsHelper::SortCardsByValue(distributedCardTransforms, records, true, true);
    distributedCards.clear();
    for (const auto& r : records) distributedCards.emplace_back(r->cardType(), r->value());
}

void PlayerAndAi::ShowSpadeCount() {
    if (engine::RectTransform* spade = spadeHolderTrans.get()) {
        engine::tw::Kill(spade);
        // Set to zero before the holder is activated, so it grows in rather than appearing at full
        // size first. The kill above also stops a shrink left over from ResetRound.
        spade->localScale = {0, 0, 0};
        spade->gameObject().SetActive(true);
        engine::tw::Scale(*spade, _spadeInitScale, 0.35f);
    }
    SetHeartHolderPos(true, 0.35f);
    // The counter opens at 0; the number rises only in OnSpadeReceive.
    if (engine::Text* t = spadeCounterText.get()) t->text = "0";
}

void PlayerAndAi::SetHeartHolderPos(bool isSpadeCountOpen, float dur) {
    engine::RectTransform* heart = heartHolderTrans.get();
    if (!heart) return;
    // With the default values the heart counter moves to -95 while the spade counter is open and
    // back to 0 when it closes.
    engine::tw::AnchorPosY(
        *heart, isSpadeCountOpen ? heartHolderYPosOnSpadeShow : heartHolderYNormalYPos, dur);
}

// The count rises even when the icon or the text is absent, as each is tested on its own.
void PlayerAndAi::OnHeartReceive() {
    ++uiHeartCount;
    // Hearts can arrive faster than a pop lasts, so the running one is replaced. Each pop ends at
    // the recorded scale, not the current one, so interrupted pops never add up to a larger icon.
    if (_heartPopSequence) _heartPopSequence->Kill();
    if (engine::RectTransform* heart = heartTrans.get()) {
        _heartPopSequence = engine::tw::Seq();
        // From a resting scale of 1 the icon swells to 1.35 in 0.065 seconds and settles back in
        // 0.1.
        const float big = _spadeInitScale.x + 0.35f;
        _heartPopSequence->Append(engine::tw::Scale(*heart, engine::Vec3{big, big, big}, 0.065f));
        _heartPopSequence->Append(engine::tw::Scale(*heart, _spadeInitScale, 0.1f));
        _heartPopSequence->SetLink(*this);
    }
    if (engine::Text* t = heartCounterText.get()) t->text = std::to_string(uiHeartCount);
}

// Pops the whole holder, not just its icon, but does not activate it: ShowSpadeCount has to come
// first for the counter to be seen.
void PlayerAndAi::OnSpadeReceive() {
    if (_spadePopSequence) _spadePopSequence->Kill();
    if (engine::RectTransform* spade = spadeHolderTrans.get()) {
        _spadePopSequence = engine::tw::Seq();
        const float big = _spadeInitScale.x + 0.35f;
        _spadePopSequence->Append(engine::tw::Scale(*spade, engine::Vec3{big, big, big}, 0.065f));
        _spadePopSequence->Append(engine::tw::Scale(*spade, _spadeInitScale, 0.1f));
        _spadePopSequence->SetLink(*this);
    }
    ++uiSpadeCounter;
    if (engine::Text* t = spadeCounterText.get()) t->text = std::to_string(uiSpadeCounter);
}

}  // namespace Hearts
