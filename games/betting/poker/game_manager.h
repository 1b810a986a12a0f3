// The match flow at the table: the refill check, the start countdown, the blinds and the deal,
// the betting rounds (GameLoop), the showdown or the last seat left, the winners declared one
// after another with their five cards lit, and the next hand, for as long as the player stays.
#pragma once

#include <string>
#include <vector>

#include "engine/generation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "games/betting/poker/rules/betting_rules.h"
#include "games/betting/poker/rules/card_evaluator.h"
#include "shell/services/audio_clip.h"

namespace Commons {
class WinningCardComboManager;
}

namespace Poker {

class AI;
class CardDistributionManager;
class ClientUIManager;
class CommunityCardsManager;
class DeckManager;
class GameChipManager;
class GameLoop;
class Player;
class PlayerAndAI;

class GameManager : public engine::Component {
public:
    // The running table's flow, for tests and tools.
    static inline engine::Handle<GameManager> Instance;

    std::vector<PlayerAndAI*> mAllPlayerScripts;
    std::vector<PlayerAndAI*> mCurrGameAllPlayers;
    std::vector<PlayerAndAI*> mPlayingPlayers;
    std::vector<engine::Handle<engine::RectTransform>> mPlayerIPosTrans;
    std::vector<engine::Handle<engine::RectTransform>> mWinnerDeclarationHolderTransforms;
    GameLoop* mGameLoop = nullptr;
    CardDistributionManager* mCardDistributionManager = nullptr;
    DeckManager* mDeckManager = nullptr;
    GameChipManager* mGameChipManager = nullptr;
    CommunityCardsManager* mCommunityCardsManager = nullptr;
    ClientUIManager* mClientUIManager = nullptr;
    engine::Handle<Commons::WinningCardComboManager> mWinningCardComboManager;
    float mDelayToRestartGame = 3;
    float mPlayerCardShowDur = 2;
    static constexpr int MatchCountToShowAd = 3;
    bool mIsMatchOver = false;

    void Awake() override { Instance = this; }
    void Start() override;

    void CheckPlayerBalances(bool isRestarting);
    void InitMatch(bool isRestarting);
    void ShowMatchStartCountdown(int totalSeconds, std::function<void()> callback);
    void OnCardDistributionComplete();
    void EndRound();
    bool IsMatchOver();
    void MatchOver(bool isThereShowDown);
    void DeclareWinner(int playerIndex, int chipWinAmount, HandRank winningPlayerCombo,
                       bool isThereShowDown);
    Cards HighlightPlayerCards(int playerIndex, HandRank cardsCombo);
    void RestartMatch();

    // Called by the loop after each move it applied.
    void OnMoveApplied(const PlayerAndAI& seat, TurnGiveWay turnGiveWay, int amount);

    PlayerAndAI* Seat(int playerIndex) const;
    bool IsPlaying(int playerIndex) const;
    const engine::RectTransform* PlayerPosTrans(int playerIndex) const;
    // Estimates asked for in this hand carry it; a new hand or the table's end drops them.
    engine::GenerationToken HandToken() const { return _hand.Token(); }
    void PlayClip(const Commons::AudioClip* clip) const;

    int matchCount() const { return _matchCount; }
    int matchesEnded() const { return _matchesEnded; }
    // Chips on the table: every stack and the board. Changes only by refills.
    long long TotalChips() const;
    long long RefilledChips() const;
    // Seat indexes of the last hand's winners.
    const std::vector<int>& lastWinners() const { return _lastWinners; }

private:
    void LogMatchEnd();

    engine::Generation _hand;
    int _matchCount = 0;
    int _currAdMatchCount = 0;
    int _matchesEnded = 0;
    std::vector<int> _lastWinners;
    bool _isMatchLogged = true;
};

}  // namespace Poker
