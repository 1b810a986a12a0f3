/*
 * Builds the small pieces of interface the device services show: overlays, boxes, panels, texts
 * and buttons. Panels and buttons ask GetServiceArt for sprites and fall back to plain colours
 * when a sprite is null. The art lives in one shared state, filled from the source on first use
 * and kept until ResetServiceArt. A source therefore has to be set before the first panel or
 * button is built to affect it.
 */
#include "platform/service_ui.h"

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace platform {
namespace {
struct ArtState {
    std::function<ServiceArt()> source;
    ServiceArt art;
    // Tells art not yet asked for from art that was asked for and came back with null sprites.
    bool made = false;
};
ArtState& Art() {
    static ArtState state;
    return state;
}
}  // namespace

void SetServiceArtSource(std::function<ServiceArt()> source) {
    ArtState& a = Art();
    // Once art is made a new source is ignored until ResetServiceArt; before that, a later source
    // replaces an earlier one. An empty function never clears the current source.
    if (a.made || !source) return;
    a.source = std::move(source);
}

void ResetServiceArt() {
    Art() = ArtState{};
}

const ServiceArt& GetServiceArt() {
    ArtState& a = Art();
    // The source runs once between resets. With no source set, made stays false, so one set later
    // is still used.
    if (!a.made && a.source) {
        a.art = a.source();
        a.made = true;
    }
    return a.art;
}

namespace ui {

using engine::SceneObject;

SceneObject* CreateOverlay(const std::string& name, int sortingOrder) {
    SceneObject* root = SceneObject::CreateIn(name, engine::Runtime::Get().scenes().keptScene());
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

SceneObject* CreateStretched(const std::string& name, SceneObject* parent, float inset) {
    SceneObject* o = SceneObject::Create(name, parent);
    engine::RectTransform& t = o->transform();
    t.Stretch();
    t.SetOffsetMin({inset, inset});
    // The upper corner moves inwards by the negated inset: 24 inside a 900 by 130 parent leaves
    // 852 by 82.
    t.SetOffsetMax({-inset, -inset});
    return o;
}

SceneObject* CreateBox(const std::string& name, SceneObject* parent, engine::Vec2 size,
                       engine::Vec2 offset) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform().sizeDelta = size;
    o->transform().anchoredPosition = offset;
    return o;
}

engine::Image* AddImage(SceneObject* target, engine::Color color) {
    auto* image = target->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Image* AddPanel(SceneObject* target) {
    if (const engine::SpritePtr& art = GetServiceArt().panel) {
        // White as the tint leaves the sprite's own colours unchanged.
        auto* image = AddImage(target, engine::Color::White());
        image->sprite = art;
        image->type = engine::ImageType::Sliced;
        return image;
    }
    // A gold edge under the face reads as a frame without any art.
    auto* edge = AddImage(target, kPanelEdge);
    // The inset of 6 leaves the edge colour visible all round. The face takes no raycasts, so the
    // flag on the returned edge image alone decides whether the panel catches the pointer.
    AddImage(CreateStretched("Face", target, 6), kPanel)->raycastTarget = false;
    return edge;
}

engine::Text* AddText(SceneObject* parent, const std::string& name, const std::string& text,
                      float fontSize, engine::Color color, bool bold) {
    SceneObject* o = CreateStretched(name, parent);
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->autoSize = true;
    // Long text may shrink to half the asked size, so 40 goes no lower than 20.
    t->minSize = fontSize / 2;
    return t;
}

SceneObject* AddButton(SceneObject* parent, const std::string& name, const std::string& label,
                       engine::Vec2 size, engine::Vec2 offset, std::function<void()> onClick) {
    SceneObject* o = CreateBox(name, parent, size, offset);
    engine::Image* face = AddImage(o, kButton);
    if (const engine::SpritePtr& art = GetServiceArt().button) {
        face->sprite = art;
        face->type = engine::ImageType::Sliced;
        face->color = engine::Color::White();
    }
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    // The label follows the button's height: 100 high gives size 42, shrinking to 21 at least.
    // Text is light over art and dark over the plain gold face.
    AddText(o, "Label", label, size.y * 0.42f, face->sprite ? kText : kButtonText, true);
    return o;
}

}  // namespace ui
}  // namespace platform
