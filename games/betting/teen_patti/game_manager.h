// The match flow of the Teen Patti table: how many seats play this visit, the funds check, the
// match start (boot, shuffle, deal), the show-down and the winner, and the next match in the
// same scene a few seconds later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "games/betting/teen_patti/player_and_ai.h"
#include "games/betting/teen_patti/rules/bot_rules.h"
#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "shell/table/winning_card_combo_manager.h"

namespace TeenPatti {

class GameLoop;
class DeckManager;
class CardDistributionManager;
class GameChipManager;
class ClientChipManager;
class ClientUIManager;
class Player;

inline constexpr const char* kGameName = "TeenPatti";
inline constexpr int kMaxSeats = 5;

// The rules' draws, from the engine's seeded root.
RandomSource& TableRandom();
// Logs what a rule said, each line at its level.
void LogRuleLines(const RuleLines& said);
// Through the table's evaluator (0 when there is none), with what it says logged: the number
// of the hand, which sorts it, and the win percentage of a copy of it.
int TableEvaluation(Hand& cards);
int TableWinPercentage(const Hand& cards);

class GameManager : public engine::Component {
public:
    // The table's match manager while its scene lives.
    static inline engine::Handle<GameManager> mInstance;
    std::vector<PlayerAndAI*> mAllPlayerScripts;
    std::vector<PlayerAndAI*> mCurrGameAllPlayers;
    std::vector<PlayerAndAI*> mPlayingPlayers;
    std::vector<engine::Handle<engine::RectTransform>> mPlayerIPosTrans;
    GameLoop* mGameLoop = nullptr;
    CardDistributionManager* mCardDistributionManager = nullptr;
    DeckManager* mDeckManager = nullptr;
    GameChipManager* mGameChipManager = nullptr;
    ClientChipManager* mClientChipManager = nullptr;
    ClientUIManager* mClientUIManager = nullptr;
    Player* mPlayer = nullptr;
    engine::Handle<Commons::WinningCardComboManager> mWinningCardComboManager;
    engine::Handle<engine::RectTransform> mWinnerDeclarationHolderTrans;
    // Places the seats of this visit on the table (the table's layout for that many seats).
    std::function<void(int)> mArrangeSeats;
    float mDelayToRestartGame = 3;
    static constexpr int MatchCountToShowAd = 3;
    bool mIsGameOver = false;
    CardEvaluator mCardEvaluator;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsShowCallable() const;
    // True when the match is over; ends it when the last seat stands or the pot limit is hit.
    bool IsGameOver();
    void DeclareWinner();
    void ShowWinner(int playerIndex, bool shouldShowPlayerCards);
    void RestartMatch();
    bool DoesPlayer1HaveBetterCards(int player1Index, int player2Index) const;

    PlayerAndAI* SeatOf(int playerIndex) const;
    int matchCount() const { return _matchCount; }
    int lastWinner() const { return _lastWinner; }
    // A match is being played (dealt and not yet won).
    bool isPlaying() const { return _isPlaying; }

private:
    void SetPlayerCount();
    void CheckIfPlayerHasSufficientFunds(bool isRestarting);
    void InitMatch(bool isRestarting);
    void OnCardDistributionComplete();

    int _currAdMatchCount = 0;
    int _matchCount = 0;
    int _lastWinner = -1;
    bool _isPlaying = false;
};

}  // namespace TeenPatti
