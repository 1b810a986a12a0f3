// What the stand-ins show in the window: house adverts, the banner strip, the store's update
// panels. Each lives on a root canvas of its own in the scene kept across scene changes, above
// the app's canvases. The shell may hand over its art; without it the pieces are plain colours.
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace platform {

struct ServiceArt {
    engine::SpritePtr panel;   // nine-sliced panel background
    engine::SpritePtr button;  // nine-sliced button
};

// The art is asked for when the first panel is built, so nothing is drawn before it is needed.
void SetServiceArtSource(std::function<ServiceArt()> source);
const ServiceArt& GetServiceArt();
// Forgets the source and the art made from it, so the next app (or test) sets its own.
void ResetServiceArt();

// Sorting orders of the stand-ins' canvases, above everything the app draws.
inline constexpr int kBannerSortingOrder = 900;
inline constexpr int kAdvertSortingOrder = 1000;
inline constexpr int kStoreSortingOrder = 1100;

namespace ui {

inline constexpr engine::Color kBackdrop{0.02f, 0.04f, 0.06f, 0.86f};
inline constexpr engine::Color kPanel{0.10f, 0.27f, 0.20f, 1};
inline constexpr engine::Color kPanelEdge{0.85f, 0.68f, 0.25f, 1};
inline constexpr engine::Color kButton{0.85f, 0.68f, 0.25f, 1};
inline constexpr engine::Color kButtonText{0.12f, 0.09f, 0.03f, 1};
inline constexpr engine::Color kText{0.97f, 0.95f, 0.88f, 1};
inline constexpr engine::Color kDimText{0.78f, 0.82f, 0.78f, 1};

// A root object with a canvas of this sorting order in the kept scene.
engine::SceneObject* CreateOverlay(const std::string& name, int sortingOrder);
// A child stretched over its parent, inset by `inset` canvas units on every side (negative:
// reaching past it).
engine::SceneObject* CreateStretched(const std::string& name, engine::SceneObject* parent,
                                     float inset = 0);
// A child of this size centred on its parent at `offset`.
engine::SceneObject* CreateBox(const std::string& name, engine::SceneObject* parent,
                               engine::Vec2 size, engine::Vec2 offset = {0, 0});
// A panel background: the shell's panel art when there is one, else a bordered plain panel.
engine::Image* AddPanel(engine::SceneObject* target);
engine::Image* AddImage(engine::SceneObject* target, engine::Color color);
engine::Text* AddText(engine::SceneObject* parent, const std::string& name, const std::string& text,
                      float fontSize, engine::Color color, bool bold = false);
// A labelled button of this size; onClick runs when it is pressed.
engine::SceneObject* AddButton(engine::SceneObject* parent, const std::string& name,
                               const std::string& label, engine::Vec2 size, engine::Vec2 offset,
                               std::function<void()> onClick);

}  // namespace ui
}  // namespace platform
