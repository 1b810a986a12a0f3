// Hints at the Solitaire table: ghost copies of the cards to move glide again and again from
// where they lie to where they would go, or a border loops from the stock towards the waste when
// the move needs the stock. Hints are counted in the settings store: 3 to start, one and 10 s of
// clock per hint, refilled to 3 by a rewarded advert (at once when none is ready). A new
// player's first game shows five hints by itself, and every hint is free until the fifth.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/patience/solitaire/rules/solitaire_rules.h"

namespace Solitaire {

class BoardManager;
class GameManager;

class HintManager : public engine::Component {
public:
    static constexpr const char* IsIntroductionMatch = "IsIntroductionMatch";
    static constexpr const char* RemainingHintCountKey = "RemainingHintCount";
    static constexpr int HintCountPerAd = 3;
    static constexpr int IntroductionHintCount = 5;

    engine::Handle<BoardManager> mBoardManager;
    engine::Handle<GameManager> mGameManager;
    engine::Handle<engine::RectTransform> mHintCardsHolder;
    engine::Handle<engine::RectTransform> mDrawPileBorderHolderTrans;
    engine::Handle<engine::SceneObject> mHintAdIconGo;
    engine::Handle<engine::Text> mHintCountText;
    engine::Vec2 mDrawPileBorderTarget{0, 0};
    float mCardMoveDur = 0.4f;

    void Start() override;

    void OnHintButtonClick();
    // Shows the hint, or ends the game when no move is left.
    void ShowHint();
    void DestroyHint();
    void DoIntroductionHintIfNeeded();
    void SetHintButton();
    void StopIntroductionHints();

    static int RemainingHints();
    // The introduction runs: every hint is free.
    static bool IntroductionRuns();
    // Told of every hint shown and whether it was charged (tests).
    static inline std::function<void(HintManager&, bool charged)> onHint;
    bool isHintShowing() const { return _isHintShowing; }
    bool isStockHintShowing() const { return _isHintShowing && _hintCardTransforms.empty(); }
    const std::vector<engine::Handle<engine::RectTransform>>& ghosts() const {
        return _hintCardTransforms;
    }
    const FoundMove& lastHint() const { return _lastHint; }
    int introductionHintShowCount() const { return _introductionHintShowCount; }

private:
    std::vector<engine::Handle<engine::RectTransform>> _hintCardTransforms;
    std::vector<engine::TweenPtr> _hintCardSequences;
    engine::SequencePtr _drawPileMoveSeq;
    engine::Vec2 _initDrawPileBorderPos{0, 0};
    bool _isHintShowing = false;
    int _introductionHintShowCount = 0;
    FoundMove _lastHint;
    std::unique_ptr<HintRng> _rng;
};

}  // namespace Solitaire
