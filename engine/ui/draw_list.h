// What a frame shows, as textured quads in screen pixels, in drawing order. Built from the root
// canvases without knowing any backend; a renderer only has to draw quads.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace engine {

class Canvas;
class Image;
class ParticleBurst;
class SceneObject;
class Text;
struct UiState;

struct DrawQuad {
    TexturePtr texture;  // none: a solid quad of the colour
    // Screen pixels, y up: bottom-left, top-left, top-right, bottom-right. Any convex shape;
    // a triangle repeats its last corner.
    Vec2 corner[4];
    // Texture fractions, y down from the texture's top row (as the pixels are stored).
    Vec2 uv[4];
    Color color;    // tint with the inherited alpha multiplied in
    int clip = -1;  // index into DrawList::clips; -1: unclipped
};

class DrawList {
public:
    std::vector<DrawQuad> quads;
    std::vector<Rect> clips;  // screen pixels, y up

    void Clear();
    // Everything the root canvases show now, at the current screen size.
    void Build();

    // One object's placement while its quads are made.
    struct Target;

private:
    void AddCanvas(Canvas& canvas);
    void AddImage(const Image& image, const Target& t);
    void AddText(const Text& text, const Target& t);
    void AddParticles(const ParticleBurst& burst, const Target& t);
    float FittedFontSize(const Text& text, float scale, Vec2 box);

    struct FitKey {
        std::string text;
        float fontSize, minSize, scale, width, height;
        bool bold, wrap;
        bool operator==(const FitKey&) const = default;
    };
    struct Fit {
        FitKey key;
        float size;
        std::uint64_t seen;  // the last build that asked
    };
    // autoSize searches are costly; a text keeps its answer while nothing it depends on changes.
    std::unordered_map<const Text*, Fit> _fits;
    std::uint64_t _fitsFrame = 0;
    // A text's picture from the last builds, kept while it asks for the same one: the font
    // cache's lookup (a key made, hashed and compared) is left out of the frames in between.
    struct Rendered {
        TextRequest request;
        const FontRasterizer* fonts;
        TexturePtr texture;
        std::uint64_t seen;
    };
    TexturePtr RenderedText(const Text& text, FontRasterizer* fonts, float scale, float width,
                            float pixelSize);
    std::unordered_map<const Text*, Rendered> _rendered;
};

}  // namespace engine
