/*
 * Keeps three on/off switches in the stored preferences and draws them. Start stores 1 for a
 * switch that has no value yet and draws each one; a click works out the opposite state, stores it
 * and redraws. No copy of a switch is held in the component, and all drawing goes through
 * ToggleSettingIAnimation. Opening and closing slide the panel while its background fades.
 */
#include "games/trick/spades/settings_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "engine/tweens.h"

namespace Spades {
namespace {

// Null for an index outside the list as well as for an empty handle, so callers need one check for
// both.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

bool StoredSwitch(const char* key) {
    return engine::ReadStoredFlag({key, true, "__Spades"});
}

}  // namespace

void SettingsManager::Start() {
    for (int i = 0; i < static_cast<int>(kSettingKeys.size()); ++i) {
        const char* key = kSettingKeys[static_cast<std::size_t>(i)];
        // Written before the switch is drawn. It also means that the first click on a fresh
        // install finds a stored 1 and turns the switch off.
        if (!engine::Prefs::GetStored(key)) engine::Prefs::SetInt(key, 1);
        SetSettingI(i);
    }
}

void SettingsManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(settingIKnobTrans);
    map.Remap(settingIBackgroundImage);
    map.Remap(settingIKnobImage);
    map.Remap(settingIOnGo);
    map.Remap(settingIOffGo);
    map.Remap(settingPanelHolder);
    map.Remap(panelDarkBackgroundImage);
}

bool SettingsManager::IsOn(int index) const {
    if (index < 0 || index >= static_cast<int>(kSettingKeys.size())) return false;
    return StoredSwitch(kSettingKeys[static_cast<std::size_t>(index)]);
}

void SettingsManager::SetSettingI(int index) {
    if (index < 0 || index >= static_cast<int>(kSettingKeys.size())) return;
    const bool on = IsOn(index);
    engine::Log::Info(engine::Cat(kSettingKeys[static_cast<std::size_t>(index)],
                                  " is on? = ", on ? "True" : "False"));
    ToggleSettingIAnimation(index, on);
}

// With 1 stored, on becomes false, 0 is written and the knob goes to knobOffPos; the next click
// reads 0 and reverses it. An index without a key is ignored.
void SettingsManager::OnSettingButtonClick(int index) {
    if (index < 0 || index >= static_cast<int>(kSettingKeys.size())) return;
    const char* key = kSettingKeys[static_cast<std::size_t>(index)];
    // A missing switch counts as off here; the panel's start has stored it by then.
    const bool on = !engine::Prefs::HasKey(key) || !StoredSwitch(key);
    engine::Log::Info(engine::Cat("Is setting ", key, " is on = ", on ? "True" : "False"));
    engine::Prefs::SetInt(key, on ? 1 : 0);
    ToggleSettingIAnimation(index, on);
}

void SettingsManager::ToggleSettingIAnimation(int index, bool isOn) {
    // Without knobs nothing is drawn at all, not even the backgrounds and marks.
    if (settingIKnobTrans.empty()) return;
    // Only the knob moves over time; the sprites and the on and off marks change at once.
    if (engine::RectTransform* knob = At(settingIKnobTrans, index))
        engine::tw::AnchorPos(*knob, isOn ? knobOnPos : knobOffPos, knobMoveDur);
    if (engine::Image* bg = At(settingIBackgroundImage, index))
        bg->sprite = isOn ? settingIOnBackgroundSprite : settingIOffBackgroundSprite;
    if (engine::Image* knob = At(settingIKnobImage, index))
        knob->sprite = isOn ? settingIKnobOnBackgroundSprite : settingIKnobOffBackgroundSprite;
    if (engine::SceneObject* o = At(settingIOnGo, index)) o->SetActive(isOn);
    if (engine::SceneObject* o = At(settingIOffGo, index)) o->SetActive(!isOn);
}

void SettingsManager::OpenSettingPanel() {
    isPanelOpen = true;
    if (engine::Image* bg = panelDarkBackgroundImage.get()) {
        // Ends a fade still running from a close, which would otherwise pull the alpha towards 0
        // while this one raises it. The panel's slide below is treated the same way.
        engine::tw::Kill(bg);
        bg->gameObject().SetActive(true);
        engine::tw::Fade(*bg, 0.65f, 0.35f);
    }
    if (engine::RectTransform* panel = settingPanelHolder.get()) {
        engine::tw::Kill(panel);
        panel->gameObject().SetActive(true);
        engine::tw::AnchorPos(*panel, screenOnPosition, 0.35f);
    }
}

void SettingsManager::CloseSettingPanel() {
    engine::Handle<SettingsManager> self(this);
    // Runs when the slide out has ended, so isPanelOpen stays true and the background stays active
    // while the panel is still moving.
    auto closed = [self] {
        SettingsManager* s = self.get();
        if (!s) return;
        if (engine::Image* bg = s->panelDarkBackgroundImage.get())
            bg->gameObject().SetActive(false);
        s->isPanelOpen = false;
    };
    if (engine::Image* bg = panelDarkBackgroundImage.get()) {
        engine::tw::Kill(bg);
        engine::tw::Fade(*bg, 0, 0.35f);
    }
    if (engine::RectTransform* panel = settingPanelHolder.get()) {
        engine::tw::Kill(panel);
        engine::tw::AnchorPos(*panel, screenOffPosition, 0.35f)->OnComplete(closed);
    } else {
        // With no panel there is no slide to wait for. The closing step runs directly, or
        // isPanelOpen would stay true.
        closed();
    }
}

}  // namespace Spades
