/*
 * Builds the settings popup in code and returns its parts. The root stays inactive while objects,
 * components and handles are put together, because SettingsManager's Awake draws the switches and
 * needs its knobs and sprites in place. Activating the root at the end lets that happen, while the
 * popup inside it stays inactive. Button clicks reach the manager through listeners added once the
 * parts exist.
 */
#include "shell/overlay/settings_panel.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/settings_art.h"
#include "shell/art/ui_art.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons {

namespace {

using engine::Color;
using engine::SceneObject;
using Widgets::AddImage;
using Widgets::Child;

// The panel's captions stay on one line.
engine::Text* AddLine(SceneObject* o, const std::string& text, float size, Color color,
                      bool bold = false, engine::TextAlign align = engine::TextAlign::Center) {
    // With wrapping off, long text isn't broken into a second line, so the size has to suit the
    // width of the box.
    engine::Text* t = Widgets::AddText(o, text, size, color, bold);
    t->alignment = align;
    t->wrap = false;
    return t;
}

const Color kInk{0.29f, 0.20f, 0.12f, 1};
const Color kBadgeColors[3] = {
    {0.18f, 0.65f, 0.78f, 1}, {0.54f, 0.35f, 0.85f, 1}, {0.93f, 0.54f, 0.18f, 1}};

// The button gets no listener here; BuildSettingsPanel adds it along with those of the switches.
SceneObject* LinkButton(SceneObject* popup, const std::string& name, const std::string& label,
                        float y, engine::SpritePtr sprite) {
    SceneObject* o = Child(name, popup, {0, y}, {540, 120});
    AddImage(o, std::move(sprite), true, true);
    o->AddComponent<engine::Button>();
    AddLine(Child("Label", o, {0, 4}, {500, 90}), label, 44, Color::White(), true);
    return o;
}

}  // namespace

SettingsPanelParts BuildSettingsPanel(SceneObject* parent) {
    const SettingsArt& art = SettingsArt::Get();
    const UiArt& ui = UiArt::Get();
    SettingsPanelParts parts;

    SceneObject* root = SceneObject::Create("SettingsPanel", parent);
    root->SetActive(false);  // wakes once wired
    root->transform().Stretch();

    engine::CanvasGroup* backgroundGroup = AddDimBackground(root, 0.6f);

    // Short enough to stand clear of the advert strip on a landscape screen.
    SceneObject* popup = Child("Popup", root, {0, 0}, {840, 880});
    AddImage(popup, ui.panel, true, true);
    auto* popupGroup = popup->AddComponent<engine::CanvasGroup>();
    // Separate from the root's state, so waking the manager at the end doesn't show the popup.
    popup->SetActive(false);
    auto* title = AddLine(Child("Title", popup, {0, 360}, {700, 100}), "Settings", 68, kInk, true);

    auto* manager = root->AddComponent<SettingsManager>();
    manager->mKnobOnSprite = art.knobOn;
    manager->mKnobOffSprite = art.knobOff;
    // On a 220 wide track, an 88 wide knob moved by 56 reaches 56 + 44 = 100 of the 110 from
    // centre to edge, leaving 10 on either side.
    manager->mSettingKnobOffsetXPos = 56;
    // The order must match the Settings values, because i is both the manager's list index and the
    // number cast to Settings on a click.
    const char* labels[3] = {"Sound", "Music", "Vibration"};
    const engine::SpritePtr icons[3] = {ui.soundOn, ui.musicOn, ui.vibrationOn};
    for (int i = 0; i < 3; ++i) {
        // Rows sit 130 apart, at 210, 80 and -50; the two link buttons carry the same step on to
        // -180 and -310.
        const float y = 210 - 130.0f * static_cast<float>(i);
        SceneObject* row = Child(std::string(labels[i]) + "Row", popup, {0, y}, {720, 120});
        SceneObject* badge = Child("Icon", row, {-290, 0}, {108, 108});
        AddImage(badge, ui.roundButton, false, true)->color = kBadgeColors[i];
        AddImage(Child("Glyph", badge, {0, 0}, {72, 72}), icons[i], false, true);
        AddLine(Child("Label", row, {-70, 0}, {300, 90}), labels[i], 50, kInk, true,
                engine::TextAlign::Left);
        SceneObject* track = Child("Switch", row, {240, 0}, {220, 92});
        AddImage(track, art.track, true, true);
        track->AddComponent<engine::Button>()->transition = engine::ButtonTransition::None;
        // The centred place and the "On" caption are only a start: SetSettingI moves and relabels
        // the knob from the stored value.
        SceneObject* knob = Child("Knob", track, {0, 0}, {88, 88});
        auto* knobImage = AddImage(knob, art.knobOn);
        auto* knobText = AddLine(Child("State", knob, {0, 0}, {84, 60}), "On", 28,
                                 Color{0.2f, 0.2f, 0.2f, 1}, true);
        // One entry per row goes into each list, so index i means the same switch in all three.
        manager->mSettingIKnobTrans.emplace_back(&knob->transform());
        manager->mSettingIKnobImage.emplace_back(knobImage);
        manager->mSettingIKnobText.emplace_back(knobText);
        parts.switchButtons[i] = track;
    }
    parts.ratingButton = LinkButton(popup, "RatingButton", "Rate Us", -180, ui.greenButton);
    parts.privacyButton = LinkButton(popup, "PrivacyButton", "Privacy Policy", -310, ui.blueButton);
    // Left empty here, as the manager's Awake writes the version.
    manager->mVersionText = AddLine(Child("Version", popup, {0, -385}, {500, 60}), "", 32,
                                    Color{0.45f, 0.40f, 0.34f, 1});

    auto* panel = root->AddComponent<Panels::BasicPanel>();
    panel->mTitleText = title;
    panel->mPopupCanvasGroup = popupGroup;
    panel->mPopupBgCanvasGroup = backgroundGroup;
    manager->mBasicPanel = panel;

    // The listeners hold a handle instead of a raw pointer, so a click after the manager is gone
    // does nothing.
    engine::Handle<SettingsManager> self(manager);
    for (int i = 0; i < 3; ++i) {
        parts.switchButtons[i]->GetComponent<engine::Button>()->onClick.AddListener([self, i] {
            if (self) self->OnSettingIClick(static_cast<Settings>(i));
        });
    }
    parts.ratingButton->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->OnRatingButtonClick();
    });
    parts.privacyButton->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->OnPrivacyPolicyButtonClick();
    });

    // Must come after the wiring: a knob added later would miss the drawing that Awake does.
    root->SetActive(true);
    parts.manager = manager;
    return parts;
}

}  // namespace Commons
