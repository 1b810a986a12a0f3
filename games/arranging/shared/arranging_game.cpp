/*
 * Holds the steps of a deal that the arranging games share. DealController has the deck deal and
 * passes the cards to ArrangingGame, whose StartPlay runs the derived game's PlayCardAnimStart;
 * PlayCards, TakeAwayCards and ResetForNewRound are there for that routine to use. A missing deck,
 * pool or seat turns a step into a no-op.
 */
#include "games/arranging/shared/arranging_game.h"

#include "games/arranging/shared/play_steps.h"
#include "games/arranging/shared/user_inputs.h"

namespace Arranging {

void DealController::RoundStart() {
    Deck* d = deck.get();
    if (!d) return;
    engine::Handle<DealController> self(this);
    // The controller is looked up again through its handle when the deck calls back.
    d->StartDeal(_logDeckSize, [self] {
        if (DealController* c = self.get()) c->CardDistributionStart();
    });
}

void DealController::CardDistributionStart() {
    Deck* d = deck.get();
    if (ArrangingGame* g = game.get(); g && d) g->DistributeCards(d->allCardTransforms, d->cards);
}

void ArrangingGame::DistributeCards(const std::vector<engine::Handle<engine::RectTransform>>& views,
                                    const Hand& cards) {
    playedThisDeal.clear();
    if (DealCards(*this, _who, playerPool.get(), views, cards, _game)) ++dealCount;
}

void ArrangingGame::StartPlay() {
    // One play routine at a time: a call during play is ignored.
    if (isPlaying) return;
    isPlaying = true;
    _playRoutine = StartRoutine(PlayCardAnimStart());
}

void ArrangingGame::PlayCards(const std::vector<engine::RectTransform*>& group, int playerIndex,
                              int roundCount) {
    PlayerPool* pool = playerPool.get();
    if (PlayerCards* seat = pool ? pool->Seat(playerIndex) : nullptr) {
        LayDownGroup(*seat, group, playerIndex, roundCount, _game, playCardMoveDur);
    }
}

void ArrangingGame::TakeAwayCards(const std::vector<engine::Handle<engine::RectTransform>>& played,
                                  int winnerIndex) {
    // A virtual call, so each game puts out its own glows before the cards leave.
    HideWinningCardGlow();
    PlayerPool* pool = playerPool.get();
    if (PlayerCards* winner = pool ? pool->Seat(winnerIndex) : nullptr) {
        // The qualifier is needed, as the member of the same name hides the free function. A
        // negative _takeScaleDur means the scaling lasts as long as the move.
        Arranging::TakeAwayCards(*this, *winner, winnerIndex, played, winCardsMoveDur,
                                 _takeScaleDur < 0 ? winCardsMoveDur : _takeScaleDur);
    }
}

void ArrangingGame::ResetForNewRound() {
    if (PlayerPool* pool = playerPool.get()) ResetSeats(*pool);
}

void ArrangingGame::PlayForHuman() {
    PlayerPool* pool = playerPool.get();
    // Seat 0 is the human's.
    PlayerCards* human = pool ? pool->Seat(0) : nullptr;
    UserInputs* inputs = UserInputs::instance.get();
    if (human && inputs) PlayArrangingForHuman(_game, *human, *inputs);
}

}  // namespace Arranging
