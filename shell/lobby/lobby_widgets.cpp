/*
 * Assembles small pieces of lobby UI as scene objects with components on them, and returns the
 * part a caller goes on to use: the button to listen to, the text to restyle, or the badge's
 * images to fill. The bigger makers lean on the smaller ones: texts go through AddLabel, and the
 * close button is a round button with a fixed icon and colour. No click action is attached here;
 * callers add their own listeners.
 */
#include "shell/lobby/lobby_widgets.h"

#include <algorithm>

#include "shell/art/avatar_art.h"
#include "shell/art/ui_art.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/widgets.h"

namespace Commons::LobbyWidgets {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using Widgets::AddImage;
using Widgets::Child;
using Widgets::Stretched;

engine::Text* AddLabel(SceneObject* o, const std::string& text, float size, Color color,
                       bool bold) {
    engine::Text* t = Widgets::AddText(o, text, size, color, bold);
    t->wrap = false;
    t->autoSize = true;
    // Shrinking stops at 40% of the asked size: a label asked for at 50 goes no lower than 20.
    t->minSize = size * 0.4f;
    return t;
}

engine::Button* AddRoundButton(SceneObject* parent, const std::string& name, engine::SpritePtr icon,
                               Vec2 pos, float diameter, Color face) {
    SceneObject* o = Child(name, parent, pos, {diameter, diameter});
    AddImage(o, UiArt::Get().roundButton, false, true)->color = face;
    auto* button = o->AddComponent<engine::Button>();
    o->AddComponent<ButtonAnimation>();
    SceneObject* glyph =
        Child("Icon", o, {0, diameter * 0.03f}, {diameter * 0.56f, diameter * 0.56f});
    AddImage(glyph, std::move(icon))->preserveAspect = true;
    return button;
}

engine::Button* AddPillButton(SceneObject* parent, const std::string& name,
                              engine::SpritePtr sprite, const std::string& label, Vec2 pos,
                              Vec2 size, engine::SpritePtr icon, bool clicks) {
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, std::move(sprite), true, true);
    auto* button = o->AddComponent<engine::Button>();
    if (clicks) o->AddComponent<ButtonAnimation>();
    // With an icon, a 400 by 100 pill gets a 50-unit icon and a label moved 30 to the right, whose
    // room falls from 340 to 280. A centred text 200 wide then starts at -70 and the icon ends at
    // -82.5, so the pair sits about the pill's middle.
    const float iconSize = size.y * 0.5f;
    const float shift = icon ? iconSize * 0.6f : 0.0f;
    SceneObject* text = Child("Label", o, {shift, 4}, {size.x - 60 - 2 * shift, size.y * 0.7f});
    engine::Text* t = AddLabel(text, label, size.y * 0.38f, Color::White(), true);
    t->outlineColor = Color{0, 0, 0, 0.35f};
    t->outlineWidth = 2;
    if (icon) {
        // A text wider than its room is shrunk, so the smaller width places the icon; the full one
        // would push it too far left.
        const float labelWidth = std::min(t->preferredWidth(), size.x - 60 - 2 * shift);
        SceneObject* glyph =
            Child("Icon", o, {shift - labelWidth / 2 - iconSize * 0.75f, 5}, {iconSize, iconSize});
        AddImage(glyph, std::move(icon))->preserveAspect = true;
    }
    return button;
}

engine::Text* AddTitleBar(SceneObject* card, const std::string& title, float fontSize) {
    SceneObject* bar = SceneObject::Create("TitleBar", card);
    bar->transform().anchorMin = {0, 1};
    bar->transform().anchorMax = {1, 1};
    bar->transform().pivot = {0.5f, 1};
    // Leaves 14 units free at each side and above: a card 1000 wide gets a bar of 972.
    bar->transform().sizeDelta = {-28, 120};
    bar->transform().anchoredPosition = {0, -14};
    AddImage(bar, UiArt::Get().popupTitleBar, true);
    engine::Text* text = AddLabel(Stretched("Title", bar), title, fontSize, kGold, true);
    text->outlineColor = Color{0.35f, 0.08f, 0.05f, 0.9f};
    text->outlineWidth = 3;
    return text;
}

engine::Button* AddCloseButton(SceneObject* card, Vec2 pos, float diameter) {
    return AddRoundButton(card, "CloseButton", UiArt::Get().closeIcon, pos, diameter,
                          Color{0.86f, 0.27f, 0.14f, 1});
}

AvatarBadge BuildAvatarBadge(SceneObject* parent, const std::string& name, Vec2 pos,
                             float diameter) {
    const AvatarArt& art = AvatarArt::Get();
    AvatarBadge badge;
    badge.root = Child(name, parent, pos, {diameter, diameter});
    const float inner = diameter * 0.91f;  // the avatar's edge runs under the frame's band
    const PlayerProfilesManager* store = PlayerProfilesManager::Instance.get();
    AddImage(Child("Disc", badge.root, {0, 0}, {inner, inner}), art.disc)->color =
        store ? store->mClientBackgroundFillColor
              : PlayerProfilesManager::kClientBackgroundFillColor;
    // Made after the disc and before the frame, so that the frame draws over the avatar's edge.
    // Both images start without a sprite.
    badge.avatar = AddImage(Child("Avatar", badge.root, {0, 0}, {inner, inner}), nullptr);
    badge.frame = AddImage(Child("Frame", badge.root, {0, 0}, {diameter, diameter}), nullptr);
    return badge;
}

}  // namespace Commons::LobbyWidgets
