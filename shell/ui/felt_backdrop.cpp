#include "shell/ui/felt_backdrop.h"

#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "shell/art/ui_art.h"

namespace Commons {

namespace {
// Canvas units per felt tile, and tiles per side: enough for either orientation's canvas with
// the curtain's swoosh and a letterbox around it.
constexpr float kTile = 560;
constexpr int kTilesPerSide = 5;
}  // namespace

engine::SceneObject* BuildFeltBackdrop(engine::SceneObject* parent) {
    const UiArt& ui = UiArt::Get();
    engine::SceneObject* root = engine::SceneObject::Create("Felt", parent);
    root->transform().Stretch();
    const float origin = -kTile * (kTilesPerSide - 1) / 2.0f;
    for (int row = 0; row < kTilesPerSide; ++row) {
        for (int col = 0; col < kTilesPerSide; ++col) {
            engine::SceneObject* tile =
                engine::SceneObject::Create(engine::Cat("Tile ", row, " ", col), root);
            tile->transform().anchorMin = tile->transform().anchorMax = {0.5f, 0.5f};
            // Overlapping by a unit hides seams from rounding.
            tile->transform().sizeDelta = {kTile + 1, kTile + 1};
            tile->transform().anchoredPosition = {origin + kTile * static_cast<float>(col),
                                                  origin + kTile * static_cast<float>(row)};
            auto* image = tile->AddComponent<engine::Image>();
            image->sprite = ui.tableFelt;
            image->raycastTarget = false;
        }
    }
    engine::SceneObject* vignette = engine::SceneObject::Create("Vignette", root);
    vignette->transform().Stretch();
    auto* image = vignette->AddComponent<engine::Image>();
    image->sprite = ui.tableVignette;
    image->raycastTarget = false;
    return root;
}

}  // namespace Commons
