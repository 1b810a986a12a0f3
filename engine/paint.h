// Painting on textures with the CPU: anti-aliased shapes, gradients, soft shadows, and stamps of
// other textures and of text. The app draws its own art with it once, at start-up.
//
// Coordinates are texture pixels, x to the right and y down from the top-left corner; the centre
// of pixel (x, y) is at (x + 0.5, y + 0.5). Textures keep straight alpha; blending works on
// premultiplied values internally so soft edges do not darken. Nothing here draws at random.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace engine::paint {

// ---- Colours ------------------------------------------------------------------------------

// 0xRRGGBB to a colour.
Color Hex(std::uint32_t rgb, float alpha = 1);
// Towards white (amount > 0) or black (amount < 0), alpha kept.
Color Shade(Color c, float amount);

Color PixelAt(const Texture& t, int x, int y);  // clear outside the texture
void SetPixel(Texture& t, int x, int y, Color c);

// ---- Shapes -------------------------------------------------------------------------------

// A 2-D affine map: p' = (a x + c y + tx, b x + d y + ty).
struct Transform2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The box round the moved corners of r.
    Rect Apply(Rect r) const;
    Transform2 Inverse() const;
    Transform2 Then(const Transform2& next) const;  // this first, then next
    static Transform2 Translate(Vec2 by);
    static Transform2 Rotate(Vec2 pivot, float degreesClockwise);
    static Transform2 Scale(Vec2 pivot, Vec2 factor);
};

// An outline made of straight pieces, built from lines and curves.
class Path {
public:
    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // An arc around `center`; angles in degrees, clockwise on screen from the +x axis.
    Path& ArcTo(Vec2 center, float radius, float startDegrees, float endDegrees);
    Path& Close();
    const std::vector<std::vector<Vec2>>& contours() const { return _contours; }
    const std::vector<bool>& closed() const { return _closedFlags; }

private:
    std::vector<Vec2>& Current();
    std::vector<std::vector<Vec2>> _contours;
    std::vector<bool> _closedFlags;
    bool _closed = true;
};

// Something that covers pixels: a signed distance (for round primitives), filled outlines
// (non-zero winding), round-capped strokes, or a combination of shapes.
struct Shape {
    enum class Kind { Distance, Outline, Strokes, Union, Intersect, Subtract };
    Kind kind = Kind::Outline;
    Rect bounds;
    std::function<float(Vec2)> distance;      // Distance: negative inside, in pixels
    std::vector<std::vector<Vec2>> contours;  // Outline: closed; Strokes: open polylines
    float width = 0;                          // Strokes: line width
    std::vector<Shape> parts;                 // Union, Intersect, Subtract (first minus rest)
};

Shape Rectangle(Rect r);
Shape RoundRect(Rect r, float radius);
Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, Vec2 radii);
// A band of `width` centred on the circle of `radius`.
Shape Ring(Vec2 center, float radius, float width);
Shape Polygon(std::vector<Vec2> points);
Shape Filled(const Path& path);
// Round-capped lines.
Shape Line(Vec2 from, Vec2 to, float width);
Shape Polyline(std::vector<Vec2> points, float width);
Shape Stroked(const Path& path, float width);
// An arc line; angles in degrees clockwise from +x.
Shape Arc(Vec2 center, float radius, float startDegrees, float endDegrees, float width);
Shape Star(Vec2 center, float outerRadius, float innerRadius, int points,
           float rotationDegrees = 0);
// A heart `size` pixels tall, tip down.
Shape Heart(Vec2 center, float size);
// The outline of a shape, `width` wide and centred on its edge.
Shape Outline(const Shape& s, float width);

Shape Union(std::vector<Shape> parts);
Shape Intersect(std::vector<Shape> parts);
Shape Subtract(Shape from, std::vector<Shape> cut);

Shape Transformed(const Shape& s, const Transform2& t);
Shape Translated(const Shape& s, Vec2 by);
Shape Rotated(const Shape& s, Vec2 pivot, float degreesClockwise);
Shape Scaled(const Shape& s, Vec2 pivot, Vec2 factor);

// Coverage of a shape over a box of pixels, 0 to 1 per pixel.
struct Mask {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<float> coverage;
    float At(int px, int py) const;
};
Mask Rasterize(const Shape& s, int x, int y, int width, int height);

// ---- Paint --------------------------------------------------------------------------------

// What covers the painted pixels: one colour or a gradient through colour stops.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Vec2 from, to;  // Linear: the line from stop 0 to stop 1; Radial: centre and radii
    struct Stop {
        float at;
        Color color;
    };
    std::vector<Stop> stops;

    Paint(Color c);  // NOLINT: a colour is a paint
    static Paint Linear(Vec2 from, Vec2 to, Color start, Color end);
    static Paint Radial(Vec2 center, float radius, Color inner, Color outer);
    static Paint Radial(Vec2 center, Vec2 radii, Color inner, Color outer);
    // Adds a stop at `at` in [0, 1].
    Paint& With(float at, Color c);
    Color At(Vec2 p) const;
};

enum class Blend {
    Over,   // on top
    Atop,   // on top, only where the texture already has colour (alpha kept)
    Erase,  // removes what is there by the painted amount
    Mask,   // keeps what is there only by the painted amount (a fill: the whole texture;
            // a stamp or composite: the area it covers)
};

TexturePtr NewTexture(int width, int height, std::string name = {});
void Clear(Texture& t, Color c = Color::Clear());
void FillShape(Texture& t, const Shape& s, const Paint& p, float opacity = 1,
               Blend blend = Blend::Over);
// A soft shadow of the shape: filled, moved by `offset`, blurred by `blur` (a Gaussian sigma in
// pixels), painted under whatever is drawn after it.
void DropShadow(Texture& t, const Shape& s, Color c, float blur, Vec2 offset = {0, 0});
// A Gaussian blur of colour and alpha (sigma in pixels); outside the texture counts as clear.
void Blur(Texture& t, float sigma);
// Grows every painted area by `radius` pixels (round), as an outline under text.
void Dilate(Texture& t, float radius);
// Multiplies every pixel by `c` (colour and alpha).
void Multiply(Texture& t, Color c);
// Adds a little brightness noise to the painted pixels; `cell` pixels per noise step, tileable
// over the texture when its size is a multiple of `cell`.
void AddNoise(Texture& t, float amount, int cell, std::uint32_t seed);

// ---- Stamps -------------------------------------------------------------------------------

struct Stamp {
    Vec2 center;                  // where the source's centre lands
    Vec2 scale{1, 1};             // negative mirrors
    float rotationDegrees = 0;    // clockwise
    Color tint = Color::White();  // multiplies the source
    float opacity = 1;
    Blend blend = Blend::Over;
    const Paint* paint = nullptr;  // set: the source's alpha is coverage of this paint
};
// Draws `source` onto `target` with bilinear sampling (area-averaged first when shrinking).
void StampTexture(Texture& target, const Texture& source, const Stamp& how);
// `source` at integer offset, pixel for pixel.
void Composite(Texture& target, const Texture& source, int x, int y, float opacity = 1,
               Blend blend = Blend::Over);
// A copy with a new size, averaged over each new pixel's area.
TexturePtr Resized(const Texture& t, int width, int height);
TexturePtr Crop(const Texture& t, int x, int y, int width, int height);
// The smallest box holding every pixel with alpha; zero width when there is none.
Rect InkBounds(const Texture& t);

// ---- Text ---------------------------------------------------------------------------------

// White text on clear through the installed fonts; a 1x1 clear texture, with an error line,
// when no fonts are installed.
TexturePtr RenderText(const TextRequest& r);
// Paints text with `paint` so that the point `pivot` (0..1 of its ink box, y down) lands on
// `at`. Returns the ink box as placed.
Rect DrawText(Texture& t, const TextRequest& r, Vec2 at, Vec2 pivot, const Paint& paint,
              float opacity = 1);
// Paints text (a glyph, often) as large as fits in `box`, centred, aspect kept.
Rect FitText(Texture& t, const std::string& text, Rect box, const Paint& paint, bool bold = false);

// ---- Patterns -----------------------------------------------------------------------------

// A fixed hash of a lattice point to [0, 1).
float Hash01(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1], repeating every `periodX` and `periodY` lattice steps (0: never).
float ValueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// ---- Drawing in units of one's own ------------------------------------------------------

// The same paint over a moved or scaled picture (radial radii take the mean scale).
Paint Transformed(const Paint& p, const Transform2& t);

// Paints on a texture in coordinates of its own (say, design units of a picture), mapped onto
// the texture's pixels by `view`.
class Painter {
public:
    explicit Painter(Texture& t, Transform2 view = {}) : _t(t), _view(view) {}
    Texture& texture() { return _t; }
    const Transform2& view() const { return _view; }
    float scale() const;
    Vec2 ToPixels(Vec2 p) const { return _view.Apply(p); }
    Rect ToPixels(Rect r) const;

    void Fill(const Shape& s, const Paint& p, float opacity = 1, Blend blend = Blend::Over);
    // Fills, then strokes the outline on top.
    void Fill(const Shape& s, const Paint& p, Color outline, float outlineWidth);
    void Shadow(const Shape& s, Color c, float blur, Vec2 offset = {0, 0});
    Rect FitText(const std::string& text, Rect box, const Paint& p, bool bold = false);

private:
    Texture& _t;
    Transform2 _view;
};

// ---- Helpers every picture uses -------------------------------------------------------------

// A gradient from top at y0 down to bottom at y1.
Paint Vertical(Color top, Color bottom, float y0, float y1);
// r grown by `by` on every side; a negative `by` shrinks it.
Rect Grow(Rect r, float by);
// A texture of the given size in units of `density` pixels, rounded to whole pixels.
TexturePtr NewUnitTexture(float widthUnits, float heightUnits, float density,
                          std::string name = {});
// A painter that draws on t in units of `density` pixels.
Painter InUnits(Texture& t, float density);

// ---- Sprites ------------------------------------------------------------------------------

engine::SpritePtr ToSprite(std::string name, TexturePtr t, float pixelsPerUnit = 1);
// A nine-slice sprite; borders in texture pixels.
engine::SpritePtr ToSlicedSprite(std::string name, TexturePtr t, float left, float bottom,
                                 float right, float top, float pixelsPerUnit = 1);
engine::SpritePtr ToSlicedSprite(std::string name, TexturePtr t, float border,
                                 float pixelsPerUnit = 1);

}  // namespace engine::paint
