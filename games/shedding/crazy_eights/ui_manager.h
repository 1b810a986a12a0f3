// The two turn arrows round the piles that show the direction of play: mirrored for clockwise,
// plain for the other way, spinning a full turn that way whenever an ace turns the direction.
#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace CrazyEights {

class UIManager : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mTurnArrowsHolderTrans;
    engine::Handle<engine::RectTransform> mTurnArrow1Trans;
    engine::Handle<engine::RectTransform> mTurnArrow2Trans;
    engine::Handle<engine::Image> mTurnArrow1Image;
    engine::Handle<engine::Image> mTurnArrow2Image;
    static constexpr float TurnArrowRotateDur = 2;

    void Start() override;

    void ToggleTurnRotationArrows(bool isActive, std::function<void()> callback);
    void SetInitialTurnRotation(bool isRotationClockwise);
    void ChangeTurnRotation(bool isRotationClockwise);
};

}  // namespace CrazyEights
