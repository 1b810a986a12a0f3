// The table's display around the loop: deals the cards to the seats, shows and hides the board
// elements, plays the knock or gin banner, and runs the round-over board: both hands face up
// group by group, the deadwood groups shaded, each seat's deadwood counted, the round's points
// with the gin or undercut bonus flown to the winner's score.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/rummy/gin_rummy/card_pair.h"

namespace GinRummy {

class GameManager;
class TimerManager;
class PlayerAndAi;
class PlayerUIManager;

class UIManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    TimerManager* mTimerManager = nullptr;
    PlayerUIManager* mPlayerUIManager = nullptr;
    std::vector<PlayerAndAi*> mPlayers;
    std::array<engine::Handle<engine::RectTransform>, 2> mRoundOverPlayerICardsHolderTrans;
    std::array<engine::Handle<engine::RectTransform>, 2> mRoundOverPlayerILastGroupBackgroundTrans;
    std::array<engine::Handle<engine::CanvasGroup>, 2> mRoundOverPlayerIDeadwoodCountHolderCg;
    std::array<engine::Handle<engine::Text>, 2> mRoundOverPlayerIDeadwoodCountText;
    engine::Handle<engine::CanvasGroup> mDecksHolderCg, mWoodCountHolderCg;
    engine::Handle<engine::CanvasGroup> mRoundOverTotalScoreHolderCg;
    engine::Handle<engine::CanvasGroup> mRoundOverGinBonusHolderCg, mRoundOverKnockBonusHolderCg;
    engine::Handle<engine::CanvasGroup> mRoundOverHolderCg;
    engine::Handle<engine::CanvasGroup> mRoundOverGinOrKnockAnimCg;
    engine::Handle<engine::Text> mRoundOverGinOrKnockText;
    engine::Handle<engine::Text> mRoundOverTitleText;
    engine::Handle<engine::Text> mFinishLinePointCountText;
    engine::Handle<engine::Text> mRoundOverTotalScoreText;
    float mRoundOverCardScale = 0.8f;
    float mRoundOverDarkOverlayXGap = 30;
    float mRoundOverCardXGap = 62;
    float mRoundOverGroupXGap = 38;
    float mRoundOverCardMoveDur = 0.5f;
    float mRoundOverDelayPerCardMove = 0.05f;
    float mRoundOverDelayPerGroupMove = 0.06f;

    void SetGameData();
    void DistributeInitialCards(const std::vector<CardPairs>& perSeat);
    void ShowAllBoardElements();
    void HideAllBoardElements(std::function<void()> callback);
    void ShowKnockOrGinAnim(bool isGin, std::function<void()> callback);
    void MoveCardsToBoard(std::function<void()> callback);
    void HideRoundEnd();
    // Writes prev, then counts to target over 0.5 s.
    void UpdateChipAmountText(engine::Text* text, int prevChipCount, int targetChipCount);

private:
    void RepositionCards(int seat, std::function<void()> callback);
    void SetLastGroupBackground(int seat, std::function<void()> callback);
    void ShowRoundScores();
    void AnimateTotalDeadwoodCount();
    void MergeBonus(std::function<void(int)> callback, int totalScoreCount, float moveDur);
    void MoveTotalWinScoreToPlayer(int total);
    std::function<void()> _onRoundOverBoardAnimComplete;
    std::array<engine::Vec2, 2> _boardFirstCardPos{};
    std::array<int, 2> _boardLastGroupSize{};
};

}  // namespace GinRummy
