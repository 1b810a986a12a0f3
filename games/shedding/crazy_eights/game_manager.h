// The Crazy Eights match: the number of seats drawn once (two to four), each round's chain from
// the new deck to the first up-card and the first turn, the round's end with each seat's hand
// charged to its total, and the match's end once the lowest total reaches 50 points a seat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "shell/overlay/scoreboard_manager.h"
#include "shell/table/match_tally.h"
#include "shell/table/table_instance.h"

namespace CrazyEights {

class CardsManager;
class GameLoop;
class PlayerAndAI;
class ScoreboardManager;

inline constexpr const char* kGameName = "Crazy Eights";

class GameManager : public Commons::TableInstance<GameManager> {
public:
    CardsManager* mCardsManager = nullptr;
    GameLoop* mGameLoop = nullptr;
    ScoreboardManager* mScoreboardManager = nullptr;
    engine::Handle<Commons::GameOverPvpDataHolder> mGameOverPvpDataHolder;
    // The table's four seats in seat order; seat 0 is the human.
    std::vector<PlayerAndAI*> mAllPlayers;
    // The first count seats, for the whole match.
    std::vector<PlayerAndAI*> PlayingPlayers;
    // The seat-count range, the upper bound excluded.
    int mMinPlaying = 2;
    int mMaxPlaying = 5;
    // Set before the scene starts to fix the seat count (tests); 0: drawn.
    static inline int ForcedSeatCount = 0;
    std::vector<int> _playerIScoreCount;
    // Places the playing seats round the table once their number is known (the table's).
    std::function<void(int seatCount)> mArrangeSeats;
    // With autoplay, how long the scoreboard stays before its button is pressed.
    float mAutoplayScoreboardWait = 2.0f;

    void Start() override;

    void InitiateRound();
    void SetPlayingPlayers();
    bool IsRoundOver(int playerIndex) const;
    void EndRound();
    void ResetAllData();
    int GetGameEndScoreCount() const;

    PlayerAndAI* Seat(int seat) const;
    int PlayingCount() const { return static_cast<int>(PlayingPlayers.size()); }
    int roundCount() const { return _roundCount; }
    bool isMatchOver() const { return _isMatchOver; }
    engine::Rng& random() { return _random; }

    // Test hooks: a round's end with each seat's hand score, before the totals grow.
    static inline std::function<void(GameManager&, const std::vector<int>& handScores)> onRoundEnd;

private:
    engine::Rng _random = engine::Rng::FromRoot();
    int _roundCount = 0;
    bool _isMatchOver = false;
    bool _isRoundRunning = false;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
inline int MatchCount() {
    return Commons::MatchTally<GameManager>::Count();
}
inline void ResetMatchCount() {
    Commons::MatchTally<GameManager>::Reset();
}

}  // namespace CrazyEights
