// Whose turn it is, at the table: the seat highlight of card and board tables, the human's
// bobbing turn pointer, and a few table decorations that board games use.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace Commons {

// The rotating glow and the enlarged avatar of a card-table seat on turn; the human's seat also
// vibrates and sounds when it lights up.
class CardGameTurnIndicationManager : public SeatTurnIndication {
public:
    engine::Handle<PlayerProfile> mPlayerProfile;
    engine::Handle<engine::CanvasGroup> mTurnIndicationHolderCg;
    engine::Handle<engine::RectTransform> mGlowTrans;
    float mNormalPlayerScale = 0.9f;
    float mOnTurnPlayerScale = 1.1f;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ToggleTurnIndication(bool isActive, bool isInitial, bool isGameOver);
    void ToggleSeatTurn(bool isActive, bool isInitial, bool isGameOver) override {
        ToggleTurnIndication(isActive, isInitial, isGameOver);
    }
    // The one-time set-up: the highlight starts hidden and collapsed.
    void SetTurnIndication();

private:
    engine::Handle<engine::RectTransform> _turnIndicationHolderTrans;
    bool _isSet = false;
};

// The turn banner of a seat that is not a card-game seat.
class BoardGameTurnIndicationManager : public SeatTurnIndication {
public:
    engine::Handle<PlayerProfile> mPlayerProfile;
    engine::Handle<engine::CanvasGroup> mPlayerTurnHolderCg;
    engine::Handle<engine::RectTransform> mGlowTrans;
    // The seat widget writes "Your Turn", "Opponents Turn" or "<name>'s Turn" here.
    engine::Handle<engine::Text> mPlayerTurnText;

    void RemapReferences(const engine::CloneMap& map) override;

    void ToggleTurnIndication(bool isActive, bool isInitial);
    void ToggleSeatTurn(bool isActive, bool isInitial, bool) override {
        ToggleTurnIndication(isActive, isInitial);
    }
    engine::Text* SeatTurnText() const override { return mPlayerTurnText.get(); }

private:
    engine::TweenerPtr _glowTransTween;
};

// The pointer that tells the human it is their turn; one per game scene, reached through
// Instance.
class CardGameClientTurnIndicationManager : public engine::Component {
public:
    static inline engine::Handle<CardGameClientTurnIndicationManager> Instance;

    engine::Handle<engine::CanvasGroup> mTurnIndicatorCg;
    engine::Handle<engine::RectTransform> mTurnIndicatorTrans;
    engine::Vec2 mTurnIndicatorOffset{0, 60};

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ToggleIndication(bool isOn, bool isInitial);

private:
    engine::SequencePtr _turnIndicatorMoveSeq;
    engine::Vec3 _initTurnIndicatorScale{1, 1, 1};
    engine::Vec2 _initTurnIndicatorPos{0, 0};
};

// A "your turn" banner that nudges out and back each time the human's turn begins.
class ClientTurnIndicationManager : public engine::Component {
public:
    // The banner; its canvas group's transform moves.
    engine::Handle<engine::CanvasGroup> mTurnBannerCg;
    engine::Vec2 mPosOffset{0, 30};

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ToggleTurnIndication(bool isActive);

private:
    engine::Vec2 _orgPos{0, 0};
    float _moveDur = 0.35f;
    engine::SequencePtr _moveSeq;
};

// Scrolls an arrow strip's texture while on; starts paused.
class LineAnimationManager : public engine::Component {
public:
    static inline engine::Handle<LineAnimationManager> mInstance;

    engine::Handle<engine::Image> mArrowImage;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ToggleLineAnimation(bool isOn);

private:
    engine::TweenerPtr _scrollTween;
};

// The row of pieces a side has captured.
class PlayerCutBeadStack : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mCurBeadParentTrans;
    engine::Vec2 mCurrBeadInitPos{0, 0};
    engine::Vec2 mGapPerPawn{40, 0};
    engine::Vec2 mBeadSize{40, 40};
    float mClientPawnXMinMax = 0;
    float mOpponentPawnXMinMax = 1;
    bool isClientsBead = false;

    void RemapReferences(const engine::CloneMap& map) override;

    void OnBeadCut(engine::SceneObject* bead);

private:
    int _cutPawnCount = 0;
};

// Holds the table's background picture.
class BackgroundManager : public engine::Component {
public:
    engine::Handle<engine::Image> mBackgroundImage;

    void RemapReferences(const engine::CloneMap& map) override;

    engine::Color GetBackgroundColor() const;
};

}  // namespace Commons
