// Text to pixels. The window backend installs a rasterizer over the DejaVu fonts; it works
// without a window too, so headless runs lay out and draw text the same way.
#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

struct TextRequest {
    std::string text;      // UTF-8
    float pixelSize = 36;  // font size in pixels of the texture made
    bool bold = false;
    float wrapWidth = 0;  // 0: no wrapping
    TextAlign alignment = TextAlign::Center;
    float lineSpacing = 1;
};

// White text on a transparent texture (tinted when drawn), and its size in pixels.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    virtual TexturePtr Render(const TextRequest& request) = 0;
    // The same pixels as Render, for text wanted once (painted into a picture): a rasterizer
    // that keeps what it renders for later asks need not keep this.
    virtual TexturePtr RenderOnce(const TextRequest& request) { return Render(request); }
    virtual Vec2 Measure(const TextRequest& request) = 0;
};

class Fonts {
public:
    static void Install(std::shared_ptr<FontRasterizer> rasterizer);
    // None until a backend installed one.
    static FontRasterizer* Get();
};

}  // namespace engine
