// The match loop on its own: the match manager, turn loop, stake and balance of a table, with
// scripted seats that answer at once with the moves a test gives them. No deck and no deal:
// the test hands out the cards and starts the loop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_loop.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/game_status_announcer.h"
#include "tests/games/betting/teen_patti/rules/hands.h"
#include "tests/support/engine_fixture.h"

namespace teen_patti_testing {

using namespace TeenPatti;

struct Turn {
    int seat;
    int stake;  // the blind amount when the turn began
    bool seen;
};

class ScriptSeat : public PlayerAndAI {
public:
    std::function<TurnGiveWay(ScriptSeat&)> decide = [](ScriptSeat&) { return TurnGiveWay::CALL; };
    bool accepts = true;
    int turns = 0;
    int challenges = 0;
    std::vector<Turn>* record = nullptr;

    void OnPlayerTurn(TurnCallback callback) override {
        PlayerAndAI::OnPlayerTurn(nullptr);
        ++turns;
        if (record && mGameManager)
            record->push_back(
                {mPlayerIndex, mGameManager->mGameChipManager->stake(), mAreCardsSeen});
        const TurnGiveWay move = decide(*this);
        engine::tw::DelayedCall(0, [callback, move] { callback(move); })->SetLink(*this);
    }
    void OnSideShowChallenged(int, AnswerCallback callback) override {
        ++challenges;
        const bool yes = accepts;
        engine::tw::DelayedCall(0, [callback, yes] { callback(yes); })->SetLink(*this);
    }
};

class LoopTest : public testing_support::EngineTest {
protected:
    // A table of count seats (seat 0 the human), all taking part, pot limit and boot as given.
    void Open(int count, int potLimit = 1000000) {
        rt->scenes().Register("TeenPattiLoop", [this, count, potLimit](engine::Scene& scene) {
            engine::SceneObject* root = engine::SceneObject::CreateIn("Table", scene);
            announcer = root->AddComponent<GameStatusAnnouncer>();
            game = root->AddComponent<GameManager>();
            loop = root->AddComponent<GameLoop>();
            chips = root->AddComponent<GameChipManager>();
            balance = root->AddComponent<ClientChipManager>();
            chips->mRules.mMaxTotalChipAmount = potLimit;
            game->mGameLoop = loop;
            game->mGameChipManager = chips;
            game->mClientChipManager = balance;
            game->mDelayToRestartGame = 3;
            loop->mGameManager = game;
            for (int i = 0; i < count; ++i) {
                auto* s = engine::SceneObject::Create("Seat" + std::to_string(i), root)
                              ->AddComponent<ScriptSeat>();
                s->mPlayerIndex = i;
                s->mGameManager = game;
                s->mGameLoop = loop;
                s->record = &turns;
                seats.push_back(s);
                game->mAllPlayerScripts.push_back(s);
            }
        });
        rt->scenes().LoadSceneNow("TeenPattiLoop");
        Advance(0.1);
        // Every seat plays, whatever count the table drew.
        game->mCurrGameAllPlayers = game->mAllPlayerScripts;
        game->mPlayingPlayers = game->mAllPlayerScripts;
        for (ScriptSeat* s : seats) s->gameObject().SetActive(true);
        chips->SetChipAmountOnPlayerCount(count);
    }

    // Gives each seat its hand and starts the turns.
    void Deal(const std::vector<std::string>& hands) {
        for (std::size_t i = 0; i < hands.size() && i < seats.size(); ++i)
            seats[i]->mDistributedCards = H(hands[i]);
        loop->InitGameLoop();
    }

    void RunUntilWon(double limit = 120) {
        rt->RunUntil([this] { return game->mIsGameOver; }, limit);
    }

    GameStatusAnnouncer* announcer = nullptr;
    GameManager* game = nullptr;
    GameLoop* loop = nullptr;
    GameChipManager* chips = nullptr;
    ClientChipManager* balance = nullptr;
    std::vector<ScriptSeat*> seats;
    std::vector<Turn> turns;
};

}  // namespace teen_patti_testing
