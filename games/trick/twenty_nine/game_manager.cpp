/*
 * Drives a round as a state machine. OnStateComplete turns the phase that ended into the next one,
 * records and saves it, and DoCurrentState hands control to that phase's manager, which reports
 * back when it is done. Delayed calls carry a token of the round they were made in, so those left
 * over from an abandoned round do nothing.
 */
#include "games/trick/twenty_nine/game_manager.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/stored_count.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/card_distribution_manager.h"
#include "games/trick/twenty_nine/challenge_manager.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/rules_log.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/trump_manager.h"

namespace TwentyNine {

// The upper bound is left out, so Range(0, 2) gives 0 or 1.
int EngineRandom::Range(int minInclusive, int maxExclusive) {
    return engine::Random::Range(minInclusive, maxExclusive);
}

void GameManager::Awake() {
    // The first live manager keeps the slot; a second one does not replace it.
    if (!instance) instance = this;
    // The rules' own lines go to the table's log while it is open.
    SetRulesLog([](std::string_view line) { engine::Log::Info(line); });
    engine::Application::SetTargetFrameRate(200);
    engine::Screen::SetSleepTimeout(engine::kSleepNever);
    if (engine::ReadStoredMark(TwentyNineUtility::isFirstGameEverKey, "__TwentyNine")) {
        engine::Log::Info(engine::Cat("goodGameCardCeiling = ", 15));
        if (ShouldClearFirstGameMarker(_random)) {
            engine::Prefs::DeleteKey(TwentyNineUtility::isFirstGameEverKey);
        }
    }
}

void GameManager::OnDestroy() {
    // Only the manager in the slot gives up the slot and the log hook, so destroying another one
    // leaves the running table alone.
    if (instance.get() == this) {
        instance = nullptr;
        SetRulesLog(nullptr);
    }
    // Makes the tokens handed out so far stale, so callbacks still waiting do not run against a
    // destroyed table.
    _round.Advance();
}

void GameManager::OnApplicationQuit() {
    engine::Prefs::SetInt(TwentyNineUtility::isFirstRoundOfTheDayKey, 1);
}

// A saved record keeps its own phase and nothing is started here. A new one is forced to
// RoundBegin, whatever phase the data held, and goes on through InitRound.
void GameManager::SetGameData(const GameData& data, bool isSavedData) {
    gameData = data;
    if (isSavedData) return;
    gameData.currGameState = GameState::RoundBegin;
    roundManager->InitRound(false);
}

PlayerAndAI* GameManager::Seat(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(playerScripts.size())) return nullptr;
    return playerScripts[static_cast<size_t>(seat)];
}

void GameManager::RoundLater(engine::Component& owner, float delay, std::function<void()> fn) {
    // Taken when the call is scheduled and compared when it fires. A call made in one round and
    // due after a redeal finds a newer generation and is dropped.
    const engine::GenerationToken token = _round.Token();
    owner.Invoke(
        [token, fn = std::move(fn)] {
            if (token.IsCurrent()) fn();
        },
        delay);
}

void GameManager::OnStateComplete(GameState gameState) {
    GameState next;
    if (gameState == GameState::CardPlay) {
        // Tested before the trick count, because a lost single hand ends the round at once, even
        // after the first trick.
        if (gameData.isSingleHandLost) {
            next = GameState::RoundEnd;
            if (gameData.singleHandPlayerIndex == 0) handManager->ShowSingleHandResult(false);
        } else if (gameData.currHandCount >= 8) {
            next = GameState::RoundEnd;
        } else {
            next = GameState::CardPlay;
        }
    } else if (gameState == GameState::RoundEnd) {
        next = GameState::CardDistribution1;
    } else {
        // Relies on GameState listing the phases in playing order without gaps.
        next = static_cast<GameState>(static_cast<int>(gameState) + 1);
    }
    gameData.currGameState = next;
    // Has to come before the neighbour check below, or a dismissal made there would be wiped out.
    gameDismissManager->isGameDismissed = false;
    if (onPhaseEnd) onPhaseEnd(gameState, gameData);
    // Saved with the next phase already set but not yet started, so the save points at the start
    // of a phase.
    resumeGameplayManager->SaveGameState();
    const bool redealt = gameState == GameState::CardDistribution1 &&
                         gameDismissManager->CheckPersonNextToDealerCards();
    engine::Log::Info(engine::Cat("__State: ", GameStateName(gameState), " ended"));
    engine::Log::Info("__State: ");
    // A redeal has taken over the flow; starting the next phase as well would run two at once.
    if (redealt) return;
    DoCurrentState();
}

void GameManager::DoCurrentState() {
    engine::Log::Info(engine::Cat("__State: Do ", GameStateName(gameData.currGameState)));
    switch (gameData.currGameState) {
        // Nothing to start: SetGameData calls InitRound itself for this phase.
        case GameState::RoundBegin:
            break;
        case GameState::CardDistribution1:
        case GameState::CardDistribution2:
            cardDistributionManager->InitCardDistribution(gameData.currGameState);
            break;
        case GameState::Bidding:
            bidSystemManager->InitBidding();
            break;
        case GameState::TrumpSelection:
            trumpManager->InitTrumpSelection();
            break;
        case GameState::DoubleRedouble:
            challengeManager->InitDoubleOrPass();
            break;
        case GameState::SingleHand:
            challengeManager->InitSingleHandOrPass();
            break;
        case GameState::CardPlay:
            handManager->InitHand();
            break;
        case GameState::RoundEnd:
            roundManager->InitRound(false);
            break;
    }
}

}  // namespace TwentyNine
