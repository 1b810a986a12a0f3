// Things drawn on a canvas: images and text, each with a colour and a raycast flag.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"

namespace engine {

class Graphic : public Component {
public:
    static constexpr unsigned kKind = kinds::kGraphic;
    Color color = Color::White();
    bool raycastTarget = true;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static constexpr unsigned kKind = kinds::kGraphic | kinds::kImage;
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Scrolls the texture within the rectangle, in texture-size units (a moving backdrop).
    Vec2 uvOffset{0, 0};
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
};

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

class Text : public Graphic {
public:
    static constexpr unsigned kKind = kinds::kGraphic | kinds::kText;
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 36;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    // Shrinks the font (down to minSize) until the text fits its rectangle.
    bool autoSize = false;
    float minSize = 10;
    float lineSpacing = 1;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;

    // Width and height the text wants at its font size (no wrapping), in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // Measures text for layout; the window backend installs a real one.
    using Measurer = Vec2 (*)(const std::string& text, float fontSize, bool bold);
    static void SetMeasurer(Measurer m);
};

}  // namespace engine
