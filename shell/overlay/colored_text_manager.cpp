/*
 * Copies the gold or grey look onto the text field by field, leaving the shared looks unchanged.
 */
#include "shell/overlay/colored_text_manager.h"

namespace Commons {

void ColoredTextManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_text);
}

void ColoredTextManager::ToggleFontAsset(bool isGold) {
    // Looked up only while the handle is empty; a text already set is kept.
    if (!_text) _text = GetComponent<engine::Text>();
    engine::Text* text = _text.get();
    if (!text || !mGoldFontAsset || !mGrayFontAsset) return;
    const FontAsset& look = isGold ? *mGoldFontAsset : *mGrayFontAsset;
    text->color = look.faceColor;
    text->outlineColor = look.outlineColor;
    text->outlineWidth = look.outlineWidth;
    text->bold = look.bold;
}

}  // namespace Commons
