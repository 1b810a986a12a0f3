/*
 * Tints two rays and spins them in opposite directions for as long as the object is enabled;
 * changing the flag while it is active shows only at the next enable.
 */
#include "shell/overlay/glow_rotation_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"

namespace Commons {

void GlowRotationManager::OnEnable() {
    engine::Log::Info(engine::Cat("__OnEnable: mIsGoldenGlow = ", mIsGoldenGlow));
    const engine::Color color = mIsGoldenGlow ? mGoldGlowColor : mGrayGlowColor;
    for (engine::Image* image : {mGlow1Image.get(), mGlow2Image.get()}) {
        if (image) image->color = color;
    }
    const float turns[2] = {360, -360};
    engine::RectTransform* glows[2] = {mGlow1Trans.get(), mGlow2Trans.get()};
    for (int i = 0; i < 2; ++i) {
        if (!glows[i]) continue;
        // A stopped spin can leave any angle behind, so each starts again from 0; ending on a full
        // turn makes the loop seamless.
        glows[i]->localEulerAngles = {0, 0, 0};
        engine::tw::LocalRotate(*glows[i], {0, 0, turns[i]}, 6, engine::tw::RotateMode::FullTurns)
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Restart);
    }
}

void GlowRotationManager::OnDisable() {
    for (engine::RectTransform* glow : {mGlow1Trans.get(), mGlow2Trans.get()}) {
        // The endless loops don't finish by themselves, and without this a second enable would add
        // another pair.
        if (glow) engine::tw::Kill(glow);
    }
}

void GlowRotationManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mGlow1Trans);
    map.Remap(mGlow2Trans);
    map.Remap(mGlow1Image);
    map.Remap(mGlow2Image);
}

}  // namespace Commons
