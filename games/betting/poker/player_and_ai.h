// A seat at the table: its two hole cards and their visuals, its stack, its badges (blind, last
// move, the chips flying to and from the pot, folded) and its answer to a turn. Player is the
// human, answering through the table controls; AI is a bot.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/poker/player_chip_manager.h"
#include "games/betting/poker/rules/betting_rules.h"
#include "games/betting/poker/rules/poker_card.h"
#include "shell/overlay/player_profile.h"

namespace Poker {

class GameManager;
using CardViews = std::vector<engine::Handle<engine::RectTransform>>;
using TurnCallback = std::function<void(TurnGiveWay)>;

class PlayerAndAI : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    PlayerChipManager* mPlayerChipManager = nullptr;
    CardViews mDistributedCardTransforms;
    Cards DistributedCards;
    engine::Handle<engine::RectTransform> mCardsHolderTrans;
    engine::Handle<engine::CanvasGroup> mFoldedDeclarationHolderCg;
    engine::Handle<engine::CanvasGroup> mTurnGiveWayHolderCg;
    engine::Handle<engine::Text> mTurnGiveWayText;
    engine::Handle<engine::CanvasGroup> mBettingChipAmountHolderCg;
    engine::Handle<engine::Text> mBettingChipAmountText;
    engine::Handle<engine::Image> mBlindHolderImage;
    engine::Handle<engine::Text> mBlindText;
    engine::SpritePtr mBigBlindHolderSprite, mSmallBlindHolderSprite;
    engine::Vec3 mCardScale{1, 1, 1};
    engine::Vec3 mPackedCardScale{1, 1, 1};
    float mSideXGap = 30, mSideYGap = 30, mSideZRot = 45;
    float mCardMoveDur = 0.35f;
    float mChipGivingAnimDur = 0.25f;
    int mPlayerIndex = 0;
    std::string mName;

    void Awake() override;
    void Start() override;

    virtual void SetCards(const CardViews& cardTransforms, const Cards& cards);
    virtual void RepositionCards(bool isInitial);
    virtual void OnPlayerTurn(TurnCallback callback);
    void OnPlayerTurnGive(TurnGiveWay turnGiveWay);
    // The last-move badge goes at once (the winner's badge takes its place).
    void HideTurnGiveWay();
    void ToggleTurnIndication(bool isActive);
    virtual void OnPlayerFold();
    void DoChipTransaction(const engine::RectTransform* targetTrans, int chipAmount,
                           bool isDeducting);
    virtual void ShowCards(float showDur);
    void OnPlayerWin(int winningChipAmount);
    void ShowBlind(bool isBigBlind);
    void HideBlind();
    virtual void OnMatchRestart();

    int Chips() const { return mPlayerChipManager ? mPlayerChipManager->GetChipAmount() : 0; }
    std::string PlayerName() const;
    // The seat owes an answer to the turn it was given.
    virtual bool IsInTurn() const = 0;

protected:
    engine::Vec2 _bettingChipAmountPos{0, 0};
    engine::TweenerPtr _turnGiveHideDelayTween;
};

}  // namespace Poker
