/*
 * Answers for a bot seat through callbacks: a bid is worked out and answered within the same call,
 * while a card is chosen at once but sent after a random pause. The game's random source feeds the
 * card choice first and the pause second, so changing that order changes how a game with the same
 * seed plays out.
 */
#include "games/trick/call_break/ai.h"

#include "engine/log.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/rules/bid_calculator.h"
#include "games/trick/call_break/rules/bot_play.h"

namespace CallBreak {

void AI::OnCardsDistributed() {
    for (const auto& view : distributedCardTransList) {
        if (engine::RectTransform* v = view.get()) v->gameObject().SetActive(false);
    }
    if (engine::RectTransform* holder = playerCardTransform.get()) holder->localScale = {1, 1, 1};
}

void AI::SetPlayerCallCount(int index, CallCountCallback callback) {
    CallCountCallback answer = Once(std::move(callback));
    engine::Log::Info("__AI: Get call");
    targetHandWinCount = BidCall(distributedCards, engine::Log::Info);
    engine::Log::Info(engine::Cat("__AI: call = ", targetHandWinCount));
    UpdateTrickCountText();
    answer(index);
}

void AI::GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) {
    GiveCardCallback answer = Once(std::move(getCardFromPlayers));
    // The base gets no callback, because the answer goes out later from SendPlayingCard.
    PlayerAndAI::GiveCard(playedCards, index, nullptr);
    if (!gameManager) return;
    const CallBreakCard card = DecideCard(
        distributedCards, playedCards, mode(), gameManager->mPrevRoundDeck,
        gameManager->random().NextU64(), gameManager->playerCardsCount, engine::Log::Info);
    SendPlayingCard(card, index, std::move(answer));
}

void AI::SendPlayingCard(const CallBreakCard& card, int cardPlaySeqIndex,
                         GiveCardCallback callback) {
    engine::Log::Info(engine::Cat("Bot Sending Card: ", Commons::CardTypeName(card.cardType()), " ",
                                  card.value()));
    const auto r = static_cast<float>(gameManager->random().NextDouble());
    // With the default bounds, r = 0.5 gives 0.6 + 0.5 * 0.9 = 1.05 seconds.
    const float wait = minThinkDur + r * (maxThinkDur - minThinkDur);
    Invoke(
        [this, card, cardPlaySeqIndex, callback] {
            // Looked up after the pause, not before it, since an index taken earlier would be
            // wrong if the hand had changed.
            const int at = IndexOf(distributedCards, card);
            if (at < 0) {
                engine::Log::Error(
                    engine::Cat("__AI: Player ", seatIndex, " does not hold ", card.ToString()));
                return;
            }
            engine::RectTransform* view =
                at < static_cast<int>(distributedCardTransList.size())
                    ? distributedCardTransList[static_cast<std::size_t>(at)].get()
                    : nullptr;
            // The view is handed over while the card is still in the hand; only then is its entry
            // removed.
            callback(card, view, cardPlaySeqIndex);
            RemoveCardAt(at);
            if (Commons::PlayerProfile* p = mPlayerProfile.get()) {
                p->ToggleIndication(false, false, false);
            }
        },
        wait);
}

}  // namespace CallBreak
