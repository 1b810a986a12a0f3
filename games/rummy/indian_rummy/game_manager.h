// The game loop: how many seats play, the turn order from the dealer, the hand-off from one
// seat's discard to the next seat's turn, and the end of the game on a declaration or an empty
// stock. One game per scene load.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "games/rummy/indian_rummy/card_pair.h"
#include "shell/table/match_tally.h"

namespace IndianRummy {

class UIManager;
class BoardCardsManager;
class ScoreboardManager;
class PlayerAndAi;

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> instance;

    UIManager* mUiManager = nullptr;
    BoardCardsManager* mBoardCardsManager = nullptr;
    ScoreboardManager* mScoreboardManager = nullptr;
    std::vector<PlayerAndAi*> mAllPlayerScripts;
    std::vector<PlayerAndAi*> mPlayerScripts;
    std::vector<int> _tradeSequence;
    GameStatus _gameStatus = GameStatus::PLAYING;
    int _currTraderIndex = 0;
    int _dealerIndex = 0;
    // Places the seats that play once their count is known (the table's layout).
    std::function<void(int playerCount)> onSeatsChosen;
    // Set once the first turn has been given.
    bool _isTradeStarted = false;

    // A seat count fixed for tests and autoplay runs (2 to 4); 0 draws it as a player sees it.
    static void SetForcedPlayerCount(int count);
    static int ForcedPlayerCount();
    // The games ended in this run of the program, for the match number of the result line.
    static int MatchCount() { return Commons::MatchTally<GameManager>::Count(); }
    static void ResetMatchCount() { Commons::MatchTally<GameManager>::Reset(); }
    // Test hooks: a seat's turn begins, its turn ends (its discard landed), the game ends.
    static inline std::function<void(GameManager&, int seat)> onTurnStart;
    static inline std::function<void(GameManager&, int seat)> onTurnEnd;
    static inline std::function<void(GameManager&, int winner)> onGameOver;

    void Awake() override { instance = this; }
    void Start() override;

    void InitTradeSequence();
    void OnCardDistributionComplete() { InitTradeSequence(); }
    void MakePlayerTrade(int seatIndex);
    void MakeNextPlayerTrade();
    // A seat declared (its index), or the stock ran out (-1).
    void CallForGameOver(int seatIndex);
    // Ends the game; only the first call counts.
    void GameOver();
    int GetWinnerIndex() const;
    int GetNextPlayerIndex(int seatIndex) const;
    int CurrentSeat() const;
    int playerCount() const { return static_cast<int>(mPlayerScripts.size()); }

private:
    void SetPlayerCount();
};

}  // namespace IndianRummy
