/*
 * Keeps the list of cards a seat holds and the callback for the end of its turn, with lookups that
 * go from a card to its index or view. The lookups search the list from the front, so they stay
 * right after it is reordered.
 */
#include "games/rummy/indian_rummy/player_and_ai.h"

#include "engine/log.h"
#include "games/rummy/indian_rummy/game_manager.h"

namespace IndianRummy {

// Appends to the hand instead of replacing it, so it serves both deal and draw. Seat 0 is the
// human's.
void PlayerAndAi::SetCards(const CardPairs& cards) {
    for (const CardPair& p : cards) {
        p.card->CardHolder = mPlayerIndex == 0 ? CardHolder::PLAYER : CardHolder::AI;
        playerCardTransToCardList.push_back(p);
    }
}

void PlayerAndAi::TradeCard(std::function<void()> onTurnEnd) {
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(true, false, false);
    ONTurnEndCallback = std::move(onTurnEnd);
}

// A card that is not held leaves the hand unchanged; only the size is logged.
void PlayerAndAi::RemoveCard(const CardPtr& card) {
    const int at = GetIndexOfCard(playerCardTransToCardList, card);
    if (at >= 0) {
        playerCardTransToCardList.erase(playerCardTransToCardList.begin() + at);
        if (mPlayerProfile) mPlayerProfile->ToggleIndication(false, false, false);
    }
    engine::Log::Info(engine::Cat("__RemoveCard: playerCardTransToCardList len = ",
                                  playerCardTransToCardList.size()));
}

// Gives -1 for an absent card, so callers test the sign before indexing.
int PlayerAndAi::GetIndexOfCard(const CardPairs& pairs, const CardPtr& card) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].card == card) return static_cast<int>(i);
    }
    return -1;
}

CardList PlayerAndAi::GetAllValues(const CardPairs& pairs) {
    CardList out;
    out.reserve(pairs.size());
    for (const CardPair& p : pairs) out.push_back(p.card);
    return out;
}

engine::RectTransform* PlayerAndAi::ViewOf(const CardPtr& card) const {
    const int at = GetIndexOfCard(playerCardTransToCardList, card);
    return at < 0 ? nullptr : playerCardTransToCardList[static_cast<std::size_t>(at)].View();
}

bool PlayerAndAi::IsPlaying() const {
    return mGameManager && mGameManager->_gameStatus == GameStatus::PLAYING;
}

}  // namespace IndianRummy
