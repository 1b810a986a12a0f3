// The table's hub: holds the round record and every manager and seat, and chains the phases of a
// round. A phase manager ends its phase with OnStateComplete, which picks the next phase, saves
// the match and starts that phase.
#pragma once

#include <functional>
#include <vector>

#include "engine/generation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/random_source.h"
#include "games/trick/twenty_nine/table_links.h"

namespace TwentyNine {

class RoundManager;
class DeckManager;
class CardDistributionManager;
class BidSystemManager;
class TrumpManager;
class MarriageManager;
class ChallengeManager;
class HandManager;
class LastHandManager;
class GameDismissManager;
class ResumeGameplayManager;
class PlayerChatTextManager;
class PlayerAndAI;
class Player;

// The rules' draws come from the engine's seeded root.
class EngineRandom final : public RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override;
};

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> instance;

    GameData gameData;
    // The table this flow drives (empty handles when a part is missing).
    TableLinks table;

    RoundManager* roundManager = nullptr;
    DeckManager* deckManager = nullptr;
    CardDistributionManager* cardDistributionManager = nullptr;
    BidSystemManager* bidSystemManager = nullptr;
    TrumpManager* trumpManager = nullptr;
    MarriageManager* marriageManager = nullptr;
    ChallengeManager* challengeManager = nullptr;
    HandManager* handManager = nullptr;
    LastHandManager* lastHandManager = nullptr;
    GameDismissManager* gameDismissManager = nullptr;
    ResumeGameplayManager* resumeGameplayManager = nullptr;
    PlayerChatTextManager* playerChatTextManager = nullptr;
    Player* clientScript = nullptr;
    std::vector<PlayerAndAI*> playerScripts;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void SetGameData(const GameData& data, bool isSavedData);
    void OnStateComplete(GameState gameState);
    void DoCurrentState();

    PlayerAndAI* Seat(int seat) const;
    RandomSource& random() { return _random; }

    // A delayed call that belongs to the current round: it is dropped when the round was
    // redealt or restarted meanwhile, or when the owner is gone.
    void RoundLater(engine::Component& owner, float delay, std::function<void()> fn);
    // A table animation's callback that belongs to the current round, as RoundLater.
    template <class... A, class F>
    std::function<void(A...)> RoundCallback(engine::Component& owner, F fn) {
        return [token = _round.Token(), alive = engine::Handle<engine::Component>(&owner),
                fn = std::move(fn)](A... a) {
            if (alive && token.IsCurrent()) fn(a...);
        };
    }
    engine::GenerationToken RoundToken() const { return _round.Token(); }
    // Every call and answer of the rounds so far stops counting.
    void StartNewRoundEpoch() { _round.Advance(); }

    // Called once per phase end with the phase that ended (tests check the record here).
    static inline std::function<void(GameState, const GameData&)> onPhaseEnd;

private:
    EngineRandom _random;
    engine::Generation _round;
};

}  // namespace TwentyNine
