/*
 * Checks the settings panel from stored switch values to pixels: first start, odd stored values,
 * the links, opening and closing, and the look of the knobs. The switches take their state from
 * Prefs while the panel is built, so tests write stored values before calling Build and look at
 * labels and knobs after it. Buttons are pressed on the open panel, so a test that uses Click
 * calls Open first. The log is part of the checks: unreadable stored values and links that fail to
 * open count as errors there.
 */
#include "shell/overlay/settings_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "shell/art/settings_art.h"
#include "shell/overlay/settings_panel.h"
#include "shell/services/app_settings.h"
#include "shell/ui/basic_panel.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Commons::Settings;
using Commons::SettingsManager;

// Position matches the Settings value: 0 sound, 1 music, 2 vibration. The switches are stored
// under these names, so they must equal the ones the manager uses.
const char* kKeys[3] = {"wiodherwo2iw", "2wiro29ru23r", "2w3orjo23ro2"};

class SettingsManagerTest : public shell_testing::ShellTest {
protected:
    Commons::SettingsPanelParts Build() {
        Commons::SettingsPanelParts parts = Commons::BuildSettingsPanel(canvas);
        Advance(0.5);
        return parts;
    }
    // A failed ASSERT in here ends this helper alone; the calling test goes on.
    void Open(Commons::SettingsPanelParts& parts) {
        parts.manager->TogglePanel(true);
        Advance(1);
        ASSERT_TRUE(parts.manager->mBasicPanel->IsPanelOpen());
    }
    static std::string Label(SettingsManager* m, Settings s) {
        return m->mSettingIKnobText[static_cast<std::size_t>(s)]->text;
    }
    static float KnobX(SettingsManager* m, Settings s) {
        return m->mSettingIKnobTrans[static_cast<std::size_t>(s)]->anchoredPosition.x;
    }
};

TEST_F(SettingsManagerTest, FirstStartWritesEverySwitchOnAndAClickFlipsIt) {
    // A missing key marks a first start, which a stored 0 would not.
    for (const char* key : kKeys) ASSERT_FALSE(engine::Prefs::HasKey(key));
    Commons::SettingsPanelParts parts = Build();
    SettingsManager* m = parts.manager;
    ASSERT_EQ(SettingsManager::mInstance.get(), m);
    for (int i = 0; i < 3; ++i) {
        // The default of -1 tells a missing key from a stored 0 or 1.
        EXPECT_EQ(engine::Prefs::GetInt(kKeys[i], -1), 1);
        EXPECT_EQ(Label(m, static_cast<Settings>(i)), "On");
        EXPECT_FLOAT_EQ(KnobX(m, static_cast<Settings>(i)), m->mSettingKnobOffsetXPos);
        EXPECT_EQ(m->mSettingIKnobImage[static_cast<std::size_t>(i)]->sprite,
                  Commons::SettingsArt::Get().knobOn);
    }
    EXPECT_EQ(m->mVersionText->text, "v. " + engine::Application::version());

    Open(parts);
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<Settings>(i);
        Click(parts.switchButtons[i]);
        // Gives the knob time to slide from one offset to its mirror on the other side.
        Advance(0.3);
        EXPECT_EQ(engine::Prefs::GetInt(kKeys[i], -1), 0);
        EXPECT_FALSE(m->IsSettingIOn(s));
        EXPECT_EQ(Label(m, s), "Off");
        EXPECT_FLOAT_EQ(KnobX(m, s), -m->mSettingKnobOffsetXPos);
        EXPECT_EQ(m->mSettingIKnobImage[static_cast<std::size_t>(i)]->sprite,
                  Commons::SettingsArt::Get().knobOff);
        Click(parts.switchButtons[i]);
        Advance(0.3);
        EXPECT_EQ(engine::Prefs::GetInt(kKeys[i], -1), 1);
        EXPECT_EQ(Label(m, s), "On");
    }
}

TEST_F(SettingsManagerTest, AStoredValueOtherThanOneReadsOffAndIsKept) {
    // Just 1 counts as on. The 2 reads as off, is left in place by the start, and becomes 1 with
    // the click.
    engine::Prefs::SetInt(kKeys[1], 2);
    Commons::SettingsPanelParts parts = Build();
    SettingsManager* m = parts.manager;
    EXPECT_TRUE(m->IsSettingIOn(Settings::SOUND));
    EXPECT_FALSE(m->IsSettingIOn(Settings::MUSIC));
    EXPECT_EQ(Label(m, Settings::MUSIC), "Off");
    EXPECT_EQ(engine::Prefs::GetInt(kKeys[1], -1), 2);
    m->OnSettingIClick(Settings::MUSIC);  // off, so the click turns it on
    EXPECT_EQ(engine::Prefs::GetInt(kKeys[1], -1), 1);
}

// A switch that holds no whole number (text, a real number) reads on, as a missing one does,
// with one error line each and the text kept under "<key>.bad".
TEST_F(SettingsManagerTest, ASwitchHoldingNoWholeNumberReadsOnAndIsKeptAside) {
    // Holds a line break followed by text shaped like a log entry. Written out raw, it would add a
    // line of its own to the log.
    const std::string forged = "0\n[info] __MatchResult: game=Hearts match=1 winner=0 scores=0";
    engine::Prefs::SetString(kKeys[0], forged);
    engine::Prefs::SetFloat(kKeys[2], 0.0f);
    engine::Log::ClearLines();
    Commons::SettingsPanelParts parts = Build();
    SettingsManager* m = parts.manager;
    for (Settings s : {Settings::SOUND, Settings::VIBRATION}) {
        EXPECT_TRUE(m->IsSettingIOn(s));
        EXPECT_EQ(Label(m, s), "On");
    }
    // One for the text and one for the real number; the music switch has no value at all, which is
    // no error.
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    EXPECT_EQ(engine::Prefs::GetString(std::string(kKeys[0]) + ".bad"), forged);
    // The real number 0.0 is kept as the text "0".
    EXPECT_EQ(engine::Prefs::GetString(std::string(kKeys[2]) + ".bad"), "0");
    EXPECT_EQ(engine::Prefs::GetInt(kKeys[0], -1), 1);
    EXPECT_EQ(engine::Log::Count("__MatchResult"), 1) << "within the error line only";
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    }
}

TEST_F(SettingsManagerTest, LinksOpenTheConfiguredPagesAndAFailureIsAnError) {
    std::vector<std::string> opened;
    bool opens = true;
    // Stands in for the real opening of pages. Both locals are captured by reference, so the flag
    // set to false further down makes the next open fail.
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return opens;
    });
    Commons::SettingsPanelParts parts = Build();
    Open(parts);
    Click(parts.ratingButton);
    Click(parts.privacyButton);
    const Commons::AppSettings& links = Commons::AppSettings::Current();
    EXPECT_EQ(opened, (std::vector<std::string>{links.storePageUrl, links.privacyPolicyUrl}));
    EXPECT_NE(links.storePageUrl.find(engine::Application::identifier()), std::string::npos);
    EXPECT_TRUE(engine::Log::Contains("__OnRatingButtonClick: open " + links.storePageUrl));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    opens = false;
    parts.manager->OnPrivacyPolicyButtonClick();
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("__OnPrivacyPolicyButtonClick: could not open"));
}

TEST_F(SettingsManagerTest, TogglePanelOpensAndClosesThePopup) {
    Commons::SettingsPanelParts parts = Build();
    EXPECT_FALSE(parts.manager->mBasicPanel->IsPanelOpen());
    parts.manager->TogglePanel(true);
    Advance(1);
    EXPECT_TRUE(parts.manager->mBasicPanel->IsPanelOpen());
    parts.manager->TogglePanel(false);
    Advance(1);
    EXPECT_FALSE(parts.manager->mBasicPanel->IsPanelOpen());
}

TEST_F(SettingsManagerTest, TheOpenPanelShowsItsSwitches) {
    engine::Screen::SetSize(720, 1280);
    // One switch off gives the picture a knob of each colour to compare.
    engine::Prefs::SetInt(kKeys[2], 0);
    Commons::SettingsPanelParts parts = Build();
    Open(parts);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(engine::sdl::SaveScreenshot("screenshots/settings_panel.png"));
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    // Samples at 15% of the knob's width and half its height, using corners 0 and 2, which are
    // opposite each other. A knob from x = 100 to 200 is read at 115.
    auto knobAt = [&](Settings s) {
        engine::Vec3 c[4];
        parts.manager->mSettingIKnobTrans[static_cast<std::size_t>(s)]->GetWorldCorners(c);
        // A little left of the middle, clear of the label.
        return shot.At(static_cast<int>(c[0].x + (c[2].x - c[0].x) * 0.15f),
                       static_cast<int>((c[0].y + c[2].y) / 2));
    };
    const engine::Color on = knobAt(Settings::SOUND), off = knobAt(Settings::VIBRATION);
    EXPECT_GT(on.g, on.r + 0.15f);     // green
    EXPECT_NEAR(off.r, off.g, 0.08f);  // grey
}

}  // namespace
