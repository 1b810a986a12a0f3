#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {
namespace {
// Without a font backend: a fair estimate of DejaVu Sans' average advance and line height.
Vec2 EstimateText(const std::string& text, float fontSize, bool bold) {
    float widest = 0, line = 0;
    int lines = 1;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if ((ch & 0xC0) == 0x80) continue;  // continuation bytes of one character
        line += fontSize * (bold ? 0.64f : 0.6f);
    }
    widest = std::max(widest, line);
    return {widest, fontSize * 1.17f * static_cast<float>(lines)};
}
Text::Measurer gMeasurer = &EstimateText;
}  // namespace

void Text::SetMeasurer(Measurer m) {
    gMeasurer = m ? m : &EstimateText;
}
float Text::preferredWidth() const {
    return gMeasurer(text, fontSize, bold).x;
}
float Text::preferredHeight() const {
    return gMeasurer(text, fontSize, bold).y;
}

void Image::SetNativeSize() {
    if (sprite) transform().sizeDelta = sprite->size();
}

}  // namespace engine
