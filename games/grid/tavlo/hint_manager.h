// Hints: a looping demo of the best placement of the moment (a copy of the hand card, led by a
// pointer, grows, travels to the slot and vanishes, again and again until the human drags). Free
// at every turn of the player's first game; afterwards from a stored count of at most 10, refilled
// to 2 by a rewarded advert, or at once when none can show.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/stored_count.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/grid/tavlo/rules/tavlo_rules.h"

namespace Tavlo {

class GridManager;
class Player;

inline constexpr const char* kRemainingHintCountKey = "fp91ytas98c7i9a05p1062fao8442mbs5";

class HintManager : public engine::Component {
public:
    GridManager* gridManager = nullptr;
    Player* player = nullptr;
    engine::Handle<engine::RectTransform> hintCardsParent;
    engine::Handle<engine::RectTransform> cursorTrans;
    engine::Handle<engine::RectTransform> _demoCardTrans;
    engine::Handle<engine::RectTransform> hintButtonTrans;
    engine::Handle<engine::RectTransform> hintButtonLightTrans;
    engine::Handle<engine::SceneObject> hintAdIconGo;
    engine::Handle<engine::Text> remainingHintCountText;
    engine::Vec3 playerCardScale{1, 1, 1};
    SlotIndex _hintSlotIndex;
    int _hintCardIndex = -1;
    int maxHintCount = 10;
    int _remainingHintCount = 10;
    bool _isHintPlaying = false;

    // Reads the stored count, and hides the button in the player's first game.
    void Start() override;

    void OnHintButtonClick(bool isInitialGame);
    void ResetHintCount(int hintCount);
    void SetHintCount();
    void SetCardAndTargetPosition();
    void DoDemoAnimation(engine::RectTransform* cardTrans, engine::RectTransform* slotTrans);
    void StopHint();
    void ToggleHintGlow(bool isActive);
    void ShowHintButton();
    void ShowHintOnAdStatus();

    // Demo views made and not yet destroyed (tests).
    static int liveDemoCards();
    // The stored count of hints left, checked: at most maxHintCount, which it starts at.
    static engine::StoredCountRead ReadHintCount(int maxHintCount);

private:
    void Loop(engine::Handle<engine::RectTransform> cardTrans,
              engine::Handle<engine::RectTransform> slotTrans);
    engine::SequencePtr _demoCardActionSeq;
    engine::TweenerPtr _hintGlowRotateTween, _hintGlowScaleTween;
    bool _glowScheduled = false;
    int _glowGeneration = 0;
};

}  // namespace Tavlo
