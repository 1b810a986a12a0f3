/*
 * Keeps the switches, their stored values and their knobs in step. Awake gives a missing key its
 * default and draws the switches; a click then writes the new value, redraws the knob from the
 * store and passes sound and music changes on to the audio manager. The knob lists share the
 * Settings value as their index, and absent entries are skipped.
 */
#include "shell/overlay/settings_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/tweens.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/app_settings.h"
#include "shell/services/audio_manager.h"
#include "shell/services/event_names.h"
#include "shell/ui/basic_panel.h"

namespace Commons {

namespace {

constexpr int kSettingCount = 3;

// Gives null for an index outside the list as well as for an empty handle, so callers need one
// test and a panel may have fewer knobs than settings.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get()
                                                       : nullptr;
}

void OpenPage(const char* caller, const std::string& url) {
    engine::Log::Info(engine::Cat("__", caller, ": open ", url));
    if (!engine::Application::OpenURL(url)) {
        engine::Log::Error(engine::Cat("__", caller, ": could not open ", url));
    }
}

void LogAnalyticsEvent(std::string_view eventName) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName);
}

}  // namespace

void SettingsManager::Awake() {
    mInstance = this;
    Current = this;
    // Limits the loop to settings that have a key: with 2 keys, only indices 0 and 1 are set up.
    const int count =
        std::min<int>(kSettingCount, static_cast<int>(mSettingIPlayerPrefKeys.size()));
    for (int i = 0; i < count; ++i) {
        const std::string& key = mSettingIPlayerPrefKeys[static_cast<std::size_t>(i)];
        // A missing key becomes 1, meaning on, while a stored 0 is left alone.
        if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, 1);
        SetSettingI(static_cast<Settings>(i));
    }
    if (mVersionText) mVersionText->text = "v. " + engine::Application::version();
}

void SettingsManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mBasicPanel);
    map.Remap(mSettingIKnobTrans);
    map.Remap(mSettingIKnobImage);
    map.Remap(mSettingIKnobText);
    map.Remap(mVersionText);
}

void SettingsManager::SetSettingI(Settings settingIndex) {
    const int i = static_cast<int>(settingIndex);
    const bool isOn = IsSettingIOn(settingIndex);
    engine::Log::Info(engine::Cat("__SetSettingI: settingIndex = ", i));
    engine::Log::Info(engine::Cat("__SetSettingI: isOn = ", isOn));
    engine::Log::Info("__SetSettingI: ");
    if (engine::RectTransform* knob = At(mSettingIKnobTrans, i)) {
        // Ends a slide still running from an earlier tap, or two tweens would pull the same knob
        // different ways.
        engine::tw::Kill(knob);
        // With an offset of 40, on is x = 40 and off is x = -40.
        engine::tw::AnchorPos(*knob, {isOn ? mSettingKnobOffsetXPos : -mSettingKnobOffsetXPos, 0},
                              0.2f);
    }
    if (engine::Image* image = At(mSettingIKnobImage, i)) {
        image->sprite = isOn ? mKnobOnSprite : mKnobOffSprite;
    }
    if (engine::Text* label = At(mSettingIKnobText, i)) label->text = isOn ? "On" : "Off";
}

void SettingsManager::SetAllSettings() {
    for (int i = 0; i < kSettingCount; ++i) SetSettingI(static_cast<Settings>(i));
}

void SettingsManager::OnSettingIClick(Settings settingIndex) {
    const int i = static_cast<int>(settingIndex);
    if (i < 0 || i >= static_cast<int>(mSettingIPlayerPrefKeys.size())) return;
    // Read before the write, because both the stored value and the one sent to the audio manager
    // are its opposite.
    const bool wasOn = IsSettingIOn(settingIndex);
    engine::Prefs::SetInt(mSettingIPlayerPrefKeys[static_cast<std::size_t>(i)], wasOn ? 0 : 1);
    // Must follow the write, since the knob is drawn from the stored value.
    SetSettingI(settingIndex);
    if (settingIndex != Settings::VIBRATION && AudioManager::Instance) {
        AudioManager::Instance->OnAudioToggle(settingIndex == Settings::MUSIC, !wasOn);
    }
}

void SettingsManager::TogglePanel(bool isVisible) {
    if (isVisible) LogAnalyticsEvent(EventNames::SETTINGS_BUTTON_CLICK);
    if (mBasicPanel) mBasicPanel->TogglePanel();
}

void SettingsManager::OnRatingButtonClick() {
    LogAnalyticsEvent(EventNames::SETTINGS_RATING_BUTTON_CLICK);
    OpenPage("OnRatingButtonClick", AppSettings::Current().storePageUrl);
}

void SettingsManager::OnPrivacyPolicyButtonClick() {
    OpenPage("OnPrivacyPolicyButtonClick", AppSettings::Current().privacyPolicyUrl);
}

}  // namespace Commons
