/*
 * Lays the layers a table stands on, from the canvas up to the felt, and hangs the managers and
 * card kit hosts on the resulting table object.
 */
#include "shell/table/table_backdrop.h"

#include "engine/ui/canvas.h"
#include "shell/art/ui_art.h"
#include "shell/ui/widgets.h"

namespace Commons::TableKit {

engine::SceneObject* BuildTableBackdrop(engine::SceneObject* root,
                                        engine::Vec2 referenceResolution) {
    // A root that sits under a parent or already has a canvas is left as it is, so
    // referenceResolution has no effect there.
    if (!root->parent() && !root->GetComponent<engine::Canvas>())
        root->AddComponent<engine::Canvas>()->referenceResolution = referenceResolution;
    const UiArt& ui = UiArt::Get();
    engine::SceneObject* table = Widgets::Stretched("Table", root);
    Widgets::AddImage(Widgets::Stretched("Felt", table), ui.tableFelt);
    // Added after the felt so that it shades it; whatever the caller adds to the table later comes
    // after both.
    Widgets::AddImage(Widgets::Stretched("Vignette", table), ui.tableVignette);
    return table;
}

TableFrame BuildTableFrame(engine::SceneObject* root, engine::Vec2 referenceResolution) {
    engine::SceneObject* table = BuildTableBackdrop(root, referenceResolution);
    return {table, Widgets::Child("Managers", table, {0, 0}, {0, 0})};
}

CardKit AddTableCardKit(engine::SceneObject* table, engine::RectTransform& cardLayer,
                        engine::RectTransform& pileAnchor, const CardArt& art) {
    engine::SceneObject* host = Widgets::Child("CardKit", table, {0, 0}, {0, 0});
    return AddCardKit(*host, cardLayer, pileAnchor, art);
}

}  // namespace Commons::TableKit
