// A seat at the Teen Patti table: its three cards and their views, blind or seen, its layout,
// its payments flying to the pot and its packed look. The human (Player) and the bots (AI)
// derive from it; the turn loop hands a seat its turn and the seat answers exactly once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/teen_patti/rules/teen_patti_card.h"
#include "games/betting/teen_patti/rules/teen_patti_rules.h"
#include "shell/overlay/player_profile.h"

namespace TeenPatti {

class GameLoop;
class GameManager;

using TurnCallback = std::function<void(TurnGiveWay)>;
using AnswerCallback = std::function<void(bool)>;
using CardViews = std::vector<engine::Handle<engine::RectTransform>>;

class PlayerAndAI : public engine::Component {
public:
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    GameLoop* mGameLoop = nullptr;
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    CardViews mDistributedCardTransforms;
    Hand mDistributedCards;
    engine::Handle<engine::RectTransform> mCardsHolderTrans;
    engine::Handle<engine::RectTransform> mPlayerProfileDpTrans;
    engine::Handle<engine::CanvasGroup> mPackedDeclarationHolderCg;
    engine::Handle<engine::CanvasGroup> mCardVisibilityStatusHolderCg;
    engine::Handle<engine::CanvasGroup> mBettingChipAmountHolderCg;
    engine::Handle<engine::Text> mBettingChipAmountText;
    engine::Handle<engine::Text> mCardVisibilityStatusText;
    engine::Vec3 mCardScale{1, 1, 1};
    engine::Vec3 mPackedCardScale{1, 1, 1};
    float mSideXGap = 30;
    float mSideYGap = 30;
    float mSideZRot = 45;
    float mCardMoveDur = 0.35f;
    int mPlayerIndex = 0;
    bool mAreCardsSeen = false;

    void Awake() override;
    void Start() override;

    virtual void SetCards(const CardViews& cardTransforms, const Hand& cards);
    virtual void RepositionCards(bool isInitial);
    virtual void OnPlayerTurn(TurnCallback callback);
    virtual void OnSideShowChallenged(int challengerIndex, AnswerCallback callback);
    virtual void ChangeCardVisibilityStatus();
    virtual void OnPlayerPack();
    virtual void ShowCards(float showDur);
    virtual void OnRoundRestart();

    void ToggleTurnIndication(bool isActive, bool isInitial);
    void AnimateChipAmountToTotal(engine::RectTransform* targetTrans, int chipAmount);
    std::string GetPlayerName() const;
    bool IsPacked() const { return _isPacked; }

protected:
    void ShowMessage(const std::string& text) const;

    engine::Vec2 _bettingChipAmountPos{0, 0};
    bool _isPacked = false;
};

}  // namespace TeenPatti
