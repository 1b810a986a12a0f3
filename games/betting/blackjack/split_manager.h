// A split: the player's two cards become two hands, each staked with the round's bet, played one
// after the other (left first) with Hit and Stand only, and settled one after the other.
#pragma once

#include <array>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

class CardsHolderManager;
class GameManager;
class Player;

class SplitManager : public engine::Component {
public:
    static inline engine::Handle<SplitManager> Instance;

    engine::Handle<GameManager> _gameManager;
    engine::Handle<Player> _player;
    std::array<engine::Handle<CardsHolderManager>, 2> mSplitPlayerICardsHolderManager;
    std::array<engine::Handle<engine::CanvasGroup>, 2> mSplitPlayerIBetAmountHolderCg;
    std::array<engine::Handle<engine::Text>, 2> mSplitPlayerIBetAmountText;
    std::array<engine::Vec2, 2> _splitPlayerIInitPos{};
    std::vector<int> _splitPlayingPlayerIndexes;
    engine::Handle<CardsHolderManager> mInitialPlayerICardsHolderManager;
    engine::Handle<engine::RectTransform> mInitialPlayerIBetAmountHolderTrans;
    engine::Handle<engine::CanvasGroup> mInitialPlayerIBetAmountHolderCg;
    bool _isSplitLeftPlayerTurn = true;
    bool mIsSplit = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitSplit(Chips betAmount);
    void OnPlayerTurnGive(PlayerTurn playerTurn);
    void DeclareWinner();
    void ResetData();
    bool DidBothSideBust() const;

    // The hand being played now; -1 when none is left.
    int CurrentHand() const;

private:
    void GiveSplitTurn();
    void ChangeTurn(int hand);
};

}  // namespace Blackjack
