/*
 * Drives a match as a chain of callbacks: InitRound shuffles, then deals, then shows the rows and
 * starts the turn loop, which calls OnRoundEnd when a hand is empty. RestartRound clears the table
 * and enters InitRound again once the deck is reset. The callbacks hold handles, not raw pointers,
 * and stop quietly if the manager has gone.
 */
#include "games/shedding/satte_pe_satta/game_manager.h"

#include "engine/log.h"
#include "games/shedding/satte_pe_satta/deck_manager.h"
#include "games/shedding/satte_pe_satta/game_loop.h"
#include "games/shedding/satte_pe_satta/player_and_ai.h"
#include "games/shedding/satte_pe_satta/scoreboard_manager.h"
#include "games/shedding/satte_pe_satta/suit_stack_manager.h"

namespace SattePeSatta {
void GameManager::Awake() {
    Instance = this;
    for (const auto& seat : mAllPlayers) {
        if (PlayerAndAI* s = seat.get()) {
            if (Commons::PlayerProfile* p = s->mPlayerProfile.get())
                p->ToggleIndication(false, true, false);
        }
    }
}

void GameManager::OnDestroy() {
    // Clears the shared handle only while it still points here, so a manager that has since
    // replaced this one stays reachable.
    if (Instance.get() == this) Instance = nullptr;
}

void GameManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mAllPlayers);
    map.Remap(mScoreboardManager);
    map.Remap(_suitStacksManager);
    map.Remap(_deckManager);
    map.Remap(_gameLoop);
}

PlayerAndAI* GameManager::Seat(int seat) const {
    return engine::HandleAt(mAllPlayers, seat);
}

void GameManager::Start() {
    _suitStacksManager = SuitStacksManager::Instance;
    _deckManager = DeckManager::Instance;
    _gameLoop = GameLoop::Instance;
    _roundCount = 0;
    InitRound();
}

void GameManager::InitRound() {
    // Counted at the start, so the first round is 1 and OnRoundEnd sees the number of the round
    // just played.
    _roundCount += 1;
    _isDealing = true;
    engine::Log::Info(engine::Cat("__InitRound: round ", _roundCount));
    DeckManager* deck = _deckManager.get();
    if (!deck) {
        engine::Log::Error("__InitRound: the table has no deck");
        return;
    }
    engine::Handle<GameManager> self(this);
    deck->ShuffleCards([self] {
        GameManager* g = self.get();
        DeckManager* d = g ? g->_deckManager.get() : nullptr;
        if (!d) return;
        std::vector<PlayerAndAI*> seats;
        // An empty handle goes in as null, which keeps list positions equal to seat numbers.
        for (const auto& s : g->mAllPlayers) seats.push_back(s.get());
        d->DistributeCards(seats, [self] {
            GameManager* m = self.get();
            if (!m) return;
            m->_isDealing = false;
            if (onDealt) onDealt(*m);
            if (SuitStacksManager* rows = m->_suitStacksManager.get())
                rows->ToggleAllStacksVisibility(true, false);
            // Comes last because it asks seat 0 for a card at once.
            if (GameLoop* loop = m->_gameLoop.get()) loop->InitCardPlay();
        });
    });
}

void GameManager::OnRoundEnd() {
    engine::Log::Info("__OnRoundEnd: ");
    if (onRoundOver) onRoundOver(*this);
    if (ScoreboardManager* board = mScoreboardManager.get())
        board->OnRoundEnd(_roundCount >= MaxRoundCount);
}

void GameManager::RestartRound() {
    if (SuitStacksManager* rows = _suitStacksManager.get()) {
        rows->ResetAllStacks();
        rows->ToggleAllStacksVisibility(false, false);
    }
    for (const auto& seat : mAllPlayers) {
        // Empties the seat's list only; the card views are left where they are.
        if (PlayerAndAI* s = seat.get()) s->ClearAllCards();
    }
    engine::Handle<GameManager> self(this);
    if (DeckManager* deck = _deckManager.get()) {
        // The next round waits for the reset to report back, so the shuffle can't start before it.
        deck->ResetDeck([self] {
            if (GameManager* g = self.get()) g->InitRound();
        });
    }
}

}  // namespace SattePeSatta
