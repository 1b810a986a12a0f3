/*
 * Runs the turns as a chain of callbacks rather than a loop: a seat is asked for a card, its
 * answer comes back to SetCardFromPlayer, and a delayed call to AfterTurn either reports the
 * round's end or asks the next seat. InitCardPlay starts the chain anew for each round, so the
 * hands must be dealt before it is called.
 */
#include "games/shedding/satte_pe_satta/game_loop.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/satte_pe_satta/game_data.h"
#include "games/shedding/satte_pe_satta/game_manager.h"
#include "games/shedding/satte_pe_satta/player_and_ai.h"
#include "games/shedding/satte_pe_satta/suit_stack_manager.h"

namespace SattePeSatta {

void GameLoop::Awake() {
    Instance = this;
}

void GameLoop::Start() {
    _gameManager = GameManager::Instance;
    _suitStacksManager = SuitStacksManager::Instance;
}

void GameLoop::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void GameLoop::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_gameManager);
    map.Remap(_suitStacksManager);
}

void GameLoop::InitCardPlay() {
    engine::Log::Info("__GameLoop: __InitCardPlay");
    if (!_gameManager) _gameManager = GameManager::Instance;
    if (!_suitStacksManager) _suitStacksManager = SuitStacksManager::Instance;
    _currPlayerTurnIndex = 0;
    // Set before the first seat is asked, because the seat reads it while working out its playable
    // cards.
    mIsWaitingForSevenOfHearts = true;
    MakeCurrentPlayerGiveTurn();
}

void GameLoop::MakeCurrentPlayerGiveTurn() {
    engine::Log::Info(engine::Cat(
        "__GameLoop: __MakeCurrentPlayerGiveTurn: _currPlayerTurnIndex = ", _currPlayerTurnIndex));
    GameManager* game = _gameManager.get();
    PlayerAndAI* seat = game ? game->Seat(_currPlayerTurnIndex) : nullptr;
    // With no seat nothing schedules another turn, so the chain stops here.
    if (!seat) {
        engine::Log::Error(engine::Cat("__GameLoop: no seat ", _currPlayerTurnIndex));
        return;
    }
    if (onTurn) onTurn(*this, _currPlayerTurnIndex);
    engine::Handle<GameLoop> self(this);
    seat->GiveCard([self](CardManager* card, StackCardPosition position) {
        if (GameLoop* loop = self.get()) loop->SetCardFromPlayer(card, position);
    });
}

void GameLoop::SetCardFromPlayer(CardManager* cardManager, StackCardPosition position) {
    engine::Log::Info(engine::Cat("__GameLoop: __SetCardFromPlayer: cardManager = ",
                                  cardManager ? cardManager->Card.ToString() : "none",
                                  ", position = ", PositionName(position)));
    if (onAnswer) onAnswer(*this, _currPlayerTurnIndex, cardManager, position);
    float wait = 0;
    if (position != StackCardPosition::NONE && cardManager) {
        if (SuitStacksManager* rows = _suitStacksManager.get())
            rows->PlayCard(cardManager, position);
        wait = GameData::MoveDur;
        // Only a laid card clears this: if seat 0 passes first, seat 1 is still held to the
        // opening card.
        mIsWaitingForSevenOfHearts = false;
    }
    // A pass goes on at the next tween update, a laid card once it has landed.
    engine::Handle<GameLoop> self(this);
    // Even a wait of 0 goes through the tween queue, so the answering seat finishes its own
    // clean-up before the next turn, and passes in a row don't nest calls.
    engine::tw::DelayedCall(wait, [self] {
        if (GameLoop* loop = self.get()) loop->AfterTurn();
    })->SetLink(*this);
}

void GameLoop::AfterTurn() {
    GameManager* game = _gameManager.get();
    if (!game) return;
    const PlayerAndAI* seat = game->Seat(_currPlayerTurnIndex);
    // Only the seat that just answered can have emptied its hand, and it must have removed the
    // card by now.
    if (seat && seat->IsAllCardsPlayed()) {
        game->OnRoundEnd();
        return;
    }
    // With four seats, seat 3 is followed by (3 + 1) % 4 = 0.
    _currPlayerTurnIndex = (_currPlayerTurnIndex + 1) % game->SeatCount();
    MakeCurrentPlayerGiveTurn();
}

}  // namespace SattePeSatta
