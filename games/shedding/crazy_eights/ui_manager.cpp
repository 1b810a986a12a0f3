/*
 * Shows, mirrors and spins the pair of turn arrows. Visibility is the scale of their common
 * holder, which Start sets to zero and ToggleTurnRotationArrows animates; direction is the sign of
 * each arrow's own x scale, so the two can change independently.
 */
#include "games/shedding/crazy_eights/ui_manager.h"

#include "engine/tweens.h"

namespace CrazyEights {

void UIManager::Start() {
    if (engine::RectTransform* holder = mTurnArrowsHolderTrans.get()) {
        holder->localScale = {0, 0, 1};
        holder->localEulerAngles = {0, 0, 0};
    }
}

void UIManager::ToggleTurnRotationArrows(bool isActive, std::function<void()> callback) {
    engine::RectTransform* holder = mTurnArrowsHolderTrans.get();
    if (!holder) return;
    engine::tw::Scale(*holder, isActive ? 1.0f : 0.0f, 0.35f)->OnComplete([callback] {
        if (callback) callback();
    });
}

void UIManager::SetInitialTurnRotation(bool isRotationClockwise) {
    const engine::Vec3 s = isRotationClockwise ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1};
    for (engine::RectTransform* arrow : {mTurnArrow1Trans.get(), mTurnArrow2Trans.get()}) {
        if (arrow) arrow->localScale = s;
    }
}

void UIManager::ChangeTurnRotation(bool isRotationClockwise) {
    for (engine::Image* image : {mTurnArrow1Image.get(), mTurnArrow2Image.get()}) {
        if (image) engine::tw::Fade(*image, 1, 0.3f);
    }
    for (engine::RectTransform* arrow : {mTurnArrow1Trans.get(), mTurnArrow2Trans.get()}) {
        if (arrow) engine::tw::ScaleX(*arrow, isRotationClockwise ? -1.0f : 1.0f, 0.3f);
    }
    engine::RectTransform* holder = mTurnArrowsHolderTrans.get();
    if (!holder) return;
    // A spin still running is stopped and the angle reset, so two direction changes in quick
    // succession each start their full turn from zero.
    engine::tw::Kill(holder);
    holder->localEulerAngles = {0, 0, 0};
    engine::Handle<UIManager> self(this);
    // The sign of the angle picks the way round, and FullTurns matters because a turn of 360
    // degrees ends at the angle it began with.
    engine::tw::LocalRotate(*holder, {0, 0, isRotationClockwise ? -360.0f : 360.0f},
                            TurnArrowRotateDur, engine::tw::RotateMode::FullTurns)
        ->OnComplete([self] {
            // The spin lasts two seconds, in which this component may be destroyed, hence the
            // handle check before the arrows fade back to half strength.
            UIManager* ui = self.get();
            if (!ui) return;
            for (engine::Image* image : {ui->mTurnArrow1Image.get(), ui->mTurnArrow2Image.get()}) {
                if (image) engine::tw::Fade(*image, 0.5f, 0.3f);
            }
        });
}

}  // namespace CrazyEights
