/*
 * Deals the deck out in packets, stepping on a round timer instead of looping.
 * InitCardDistribution sets the phase and start seat, then DistributePlayerICards deals one packet
 * per call and schedules itself until kSeatCount seats are served, when it reports the phase
 * complete. DistributeForResumingGame stands apart: it hands saved hands back at once, with no
 * timer and no report.
 */
#include "games/trick/twenty_nine/card_distribution_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"

namespace TwentyNine {

void CardDistributionManager::InitCardDistribution(GameState currDistributionState) {
    // The split is recorded while the deck is still whole, so this must come before the first
    // packet is taken.
    if (currDistributionState == GameState::CardDistribution1) {
        gameManager->deckManager->GroupPlayerCards();
    }
    engine::Log::Info(engine::Cat("__Distribute: Init card distribution = ",
                                  GameStateName(currDistributionState)));
    _cardDistributedCount = 0;
    // Starts on the dealer itself because each step advances the seat before it deals.
    _cardDistributorIndex = gameManager->gameData.dealerIndex;
    distributionState = currDistributionState;
    DistributePlayerICards();
}

void CardDistributionManager::DistributePlayerICards() {
    _cardDistributorIndex = NextSeat(_cardDistributorIndex);
    engine::Log::Info(
        engine::Cat("DistributePlayerICards(_): Card distributor index = ", _cardDistributorIndex));
    // Reached one delay after the last packet, so that packet gets its time on the table before
    // the state moves on.
    if (_cardDistributedCount >= kSeatCount) {
        gameManager->OnStateComplete(distributionState);
        return;
    }
    CardList& deck = gameManager->deckManager->playingCards;
    const size_t n = std::min<size_t>(kPacketSize, deck.size());
    if (n < kPacketSize) engine::Log::Error("__Distribute: the deck ran short");
    CardList packet(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(n));
    deck.erase(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(n));
    engine::Log::Info(engine::Cat("DistributePlayerICards(_): cardsTrans len = ", packet.size()));
    gameManager->Seat(_cardDistributorIndex)->SetCards(packet);
    PlayClip(*gameManager, &AudioClipsHolder::mCardDeal);
    _cardDistributedCount += 1;
    gameManager->RoundLater(*this, distributeNextPlayerCardsDelay,
                            [this] { DistributePlayerICards(); });
}

void CardDistributionManager::DistributeForResumingGame(
    const std::map<int, CardList>& playerToCards) {
    // With no saved cards for seat 0 the deck and the seats are left as they are.
    auto zero = playerToCards.find(0);
    if (zero == playerToCards.end() || zero->second.empty()) return;
    CardList& deck = gameManager->deckManager->playingCards;
    for (const auto& [seat, cards] : playerToCards) {
        for (const TwentyNineCard& c : cards) {
            for (size_t i = 0; i < deck.size(); ++i) {
                // A card back in a hand must leave the deck, or the second deal could hand it out
                // again.
                if (SameCard(deck[i], c)) {
                    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
        gameManager->Seat(seat)->SetCards(cards);
    }
}

}  // namespace TwentyNine
