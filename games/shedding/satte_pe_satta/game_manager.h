// The Satte Pe Satta match in one visit to the table: five rounds, each the shuffle, the deal of
// thirteen cards to each seat, the four suit rows fading in and the turn loop, with the
// scoreboard after every round. Playing again reloads the scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/table/match_tally.h"

namespace SattePeSatta {

class DeckManager;
class GameLoop;
class PlayerAndAI;
class ScoreboardManager;
class SuitStacksManager;

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> Instance;

    // The four seats in seat order, seat 0 the human.
    std::vector<engine::Handle<PlayerAndAI>> mAllPlayers;
    engine::Handle<ScoreboardManager> mScoreboardManager;
    static constexpr int MaxRoundCount = 5;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The turn loop's call once a seat has laid its last card.
    void OnRoundEnd();
    // The next round of the match, from the scoreboard's next-round button.
    void RestartRound();

    PlayerAndAI* Seat(int seat) const;
    int SeatCount() const { return static_cast<int>(mAllPlayers.size()); }
    int roundCount() const { return _roundCount; }
    bool isDealing() const { return _isDealing; }

    // Test hooks: a round's deal has ended (the rows about to fade in); a round is over,
    // before its scores are added.
    static inline std::function<void(GameManager&)> onDealt;
    static inline std::function<void(GameManager&)> onRoundOver;

private:
    void InitRound();

    engine::Handle<SuitStacksManager> _suitStacksManager;
    engine::Handle<DeckManager> _deckManager;
    engine::Handle<GameLoop> _gameLoop;
    int _roundCount = 0;
    bool _isDealing = false;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace SattePeSatta
