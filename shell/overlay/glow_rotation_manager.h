// Two glow rays that turn opposite ways behind a crown or a result, gold or grey by the flag
// read when the object becomes active.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace Commons {

class GlowRotationManager : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mGlow1Trans;
    engine::Handle<engine::RectTransform> mGlow2Trans;
    engine::Handle<engine::Image> mGlow1Image;
    engine::Handle<engine::Image> mGlow2Image;
    engine::Color mGoldGlowColor = engine::Color::Bytes(255, 214, 92);
    engine::Color mGrayGlowColor = engine::Color::Bytes(190, 196, 204);
    bool mIsGoldenGlow = true;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Commons
