// Switches a result text between its gold and its grey look.
#pragma once

#include <memory>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace Commons {

// How a text is dressed: face colour, outline and weight.
struct FontAsset {
    engine::Color faceColor = engine::Color::White();
    engine::Color outlineColor = engine::Color::Clear();
    float outlineWidth = 0;
    bool bold = true;
};
using FontAssetPtr = std::shared_ptr<const FontAsset>;

class ColoredTextManager : public engine::Component {
public:
    FontAssetPtr mGoldFontAsset;
    FontAssetPtr mGrayFontAsset;

    void RemapReferences(const engine::CloneMap& map) override;

    // Gold when isGold, grey otherwise; nothing without the text or either look.
    void ToggleFontAsset(bool isGold);

private:
    // Unset: the text of this object, found on first use.
    engine::Handle<engine::Text> _text;
};

}  // namespace Commons
