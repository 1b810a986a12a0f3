// The turns of a Crazy Eights round: the dealer and the direction, each seat's turn through its
// three operations, the played card's effect (an ace turns the direction, a queen skips a seat,
// a two adds two to the draw the next seat must take or pass on, an eight has its player name a
// suit), the one-card check, the badge beside the discard pile that shows the pending draw or
// the named suit, and the round's end when a seat runs out of cards. The one-card call and its
// penalty card are the PenaltyManager's.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "games/shedding/crazy_eights/player_turn.h"
#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"
#include "shell/ui/toast_panel_manager.h"

namespace CrazyEights {

class CardsManager;
class GameManager;
class PlayerUIManager;
class UIManager;

class PenaltyManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    CardsManager* mCardsManager = nullptr;
    engine::Handle<Commons::ToastPanelManager> mPenaltyCardPickUpToast;
    static constexpr float ClientPenaltyShowDur = 2;

    void CheckForPenalty(const PlayerTurnGiveData& playerTurnGiveData,
                         std::function<void()> callback);
    void GivePenalty(int penaltyPlayerIndex, std::function<void()> callback);
};

class GameLoop : public engine::Component {
public:
    std::vector<engine::SpritePtr> mCardTypeISprite;
    GameManager* mGameManager = nullptr;
    UIManager* mUIManager = nullptr;
    CardsManager* mCardsManager = nullptr;
    PenaltyManager* mPenaltyManager = nullptr;
    PlayerUIManager* mPlayerUIManager = nullptr;
    PlayerTurnGiveData _lastPlayerTurnGiveData;
    engine::Handle<engine::CanvasGroup> mCardsBadgeCg;
    engine::Handle<engine::Image> mCardBadgeSprite;
    engine::Handle<engine::Text> mCardBadgeText;
    int mTargetCardType = kNoSuit;
    float mBadgeAnimDur = 0.2f;
    int _dealerIndex = 0;
    int mNextPlayerCardAddCount = 0;
    bool _isMoveRotationClockwise = true;

    void InitiateGameplay();
    void MakePlayerGiveTurn(int playerIndex);
    void MakePlayerCardAddOrStack(int playerIndex);
    void MakePlayerCardTypeSelection(int playerIndex);
    void OnPlayerGiveCard(const PlayerTurnGiveData& playerTurnGiveData);
    void OnTurnEnd(const PlayerTurnGiveData& playerTurnGiveData, int turnChangeCount);
    void SetTargetCardType(Commons::CardType cardType);
    void ShowCardsBadge(const engine::SpritePtr& sprite, const std::string& str);
    void HideCardsBadge();
    void ChangeMoveRotation();
    int GetNextTurnPlayerIndex(int playerIndex, int turnChangeCount) const;
    int GetPrevTurnPlayerIndex(int playerIndex, int turnChangeCount) const;
    void OnRoundEnd();

    // The seat whose turn it is, or -1 between turns.
    int currentSeat() const { return _currentSeat; }
    // The rule state a play must match now.
    PlayState State() const;

    // Test hook: every answer that plays a card, before the card leaves for the discard pile,
    // with what it had to match.
    static inline std::function<void(GameLoop&, const PlayerTurnGiveData&, const PlayState&)>
        onCardPlayed;

private:
    int PlayingCount() const;
    void AfterTurnChecks(const PlayerTurnGiveData& data, int turnChangeCount);
    // Bumped at each round's start and end: a step of an earlier round finds it changed.
    int _roundToken = 0;
    int _currentSeat = -1;
    engine::Rng _random = engine::Rng::FromRoot();
};

}  // namespace CrazyEights
