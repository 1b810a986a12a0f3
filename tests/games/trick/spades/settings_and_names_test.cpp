// The game's own settings switches, stored under its keys, and the bot-name store that outlives
// the table.
#include <filesystem>

#include "engine/prefs.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/button.h"
#include "games/trick/spades/random_bot_profile_generator.h"
#include "games/trick/spades/rules/bot_names.h"
#include "games/trick/spades/settings_manager.h"
#include "shell/services/scene_handler.h"
#include "tests/games/trick/spades/flow_fixture.h"

namespace spades_testing {
namespace {

// Gives null while there is no table, so OpenUntil can poll it as its condition.
SettingsManager* Settings() {
    Spades::GameManager* g = Spades::GameManager::instance.get();
    return g ? g->gameObject().GetComponent<SettingsManager>() : nullptr;
}

// A button of the table by its object's name.
engine::Button* TableButton(const char* name) {
    // Needs an open table, since Settings() is dereferenced unchecked. The search starts at the
    // parent of the manager's object, so it also reaches buttons beside that object.
    engine::SceneObject* table = Settings()->gameObject().parent();
    for (engine::Button* b : table->GetComponentsInChildren<engine::Button>(true)) {
        if (b->gameObject().name == name) return b;
    }
    // The callers use the result at once, so the names they pass must match the scene's objects.
    return nullptr;
}

TEST_F(FlowTest, SettingSwitchesStartOnAndToggleTheirOwnKeys) {
    // Stored before the table opens, because the switches take their state from the store as they
    // start. The sound and vibration keys are left out on purpose to show the default.
    engine::Prefs::SetInt("MusicPlayerPref", 0);
    ASSERT_TRUE(OpenUntil(1, [] { return Settings() != nullptr; }));
    // The condition never holds, so this simply runs ten steps and its false result is ignored. It
    // gives the components time to start after they first appear.
    PlayUntil([] { return false; }, 10);
    SettingsManager* s = Settings();
    // The fallback of -1 tells a missing key from a stored 0, so reading 1 proves that the default
    // was written to the store.
    EXPECT_EQ(engine::Prefs::GetInt("SoundPlayerPref", -1), 1) << "a missing key starts on";
    EXPECT_EQ(engine::Prefs::GetInt("VibrationPlayerPref", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("MusicPlayerPref", -1), 0) << "a stored switch is kept";
    // Index 0 is sound, 1 music and 2 vibration. Each switch has an on and an off object, and
    // exactly one of the two is shown.
    EXPECT_TRUE(s->settingIOnGo[0]->activeSelf());
    EXPECT_FALSE(s->settingIOffGo[0]->activeSelf());
    EXPECT_FALSE(s->settingIOnGo[1]->activeSelf());
    EXPECT_TRUE(s->settingIOffGo[1]->activeSelf());

    // The gear opens the panel; a switch's tap stores 0, then 1.
    TableButton("SpadesSettingsButton")->onClick.Invoke();
    PlayUntil([] { return false; }, 40);
    EXPECT_TRUE(s->isPanelOpen);
    // An existing folder is no error here, so the test can be run again in the same directory.
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/spades_settings.png"));
    engine::Button* sound = TableButton("SoundSwitch");
    sound->onClick.Invoke();
    // No step is run between the tap and this check: the click itself must store the value and
    // redraw the switch.
    EXPECT_EQ(engine::Prefs::GetInt("SoundPlayerPref", -1), 0);
    EXPECT_EQ(s->settingIBackgroundImage[0]->sprite, s->settingIOffBackgroundSprite);
    EXPECT_TRUE(s->settingIOffGo[0]->activeSelf());
    sound->onClick.Invoke();
    EXPECT_EQ(engine::Prefs::GetInt("SoundPlayerPref", -1), 1);
    EXPECT_EQ(s->settingIKnobImage[0]->sprite, s->settingIKnobOnBackgroundSprite);
    s->CloseSettingPanel();
    // Closing takes some steps too, so the panel's state is read only after they have run.
    PlayUntil([] { return false; }, 40);
    EXPECT_FALSE(s->isPanelOpen);
    EXPECT_FALSE(s->panelDarkBackgroundImage->gameObject().activeSelf());
}

TEST_F(FlowTest, TheBotNameStoreIsKeptAcrossTablesAndPicksWithinItsLists) {
    ASSERT_TRUE(OpenUntil(2, [] { return RandomBotProfileGenerator::instance.get() != nullptr; }));
    PlayUntil([] { return false; }, 10);
    // By handle: a copy made after the first one went could take its address.
    const engine::Handle<RandomBotProfileGenerator> first = RandomBotProfileGenerator::instance;
    // Both picks are noted before the reload, so that the comparison afterwards can tell the kept
    // store from one that drew again.
    const int sprite = first->randomSpriteIndex();
    const int name = first->randNameIndex();
    EXPECT_GE(name, 0);
    EXPECT_LT(name, kMaleNameCount);
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    // Both conditions are needed: the change must be finished and a table must exist, or the
    // checks below could run halfway through the reload.
    ASSERT_TRUE(PlayUntil(
        [] { return !Commons::SceneHandler::mInstance->mIsChangingScenes && Game(); }, 20000));
    PlayUntil([] { return false; }, 10);
    // The handle tests false once its object is gone. Stopping here keeps the lines below from
    // reaching through a dead one.
    ASSERT_TRUE(first) << "the first store outlived the table";
    EXPECT_EQ(RandomBotProfileGenerator::instance, first) << "the later copy removed itself";
    EXPECT_EQ(engine::SceneObject::FindByName("SpadesBotProfiles"), &first->gameObject());
    EXPECT_EQ(first->randomSpriteIndex(), sprite);
    EXPECT_EQ(first->randNameIndex(), name);
    // Seat 0 adds nothing to the starting index, so it gets the name at that index itself.
    EXPECT_EQ(first->GetRandomMaleName(0),
              std::string(RandomMaleNames[static_cast<std::size_t>(name)]));
    // Pictures are taken round their own list; none from an empty one.
    ASSERT_FALSE(first->maleSprites.empty());
    const auto count = static_cast<int>(first->maleSprites.size());
    // An index past the end wraps: with 4 pictures and a starting index of 3, (4 + 1 + 3) % 4 = 0
    // picks the first.
    EXPECT_EQ(first->GetRandomMaleSprite(count + 1),
              first->maleSprites[static_cast<std::size_t>((count + 1 + sprite) % count)]);
    // A copy, since clear() empties the store's own list and the pictures are put back after the
    // check.
    const std::vector<engine::SpritePtr> kept = first->maleSprites;
    first->maleSprites.clear();
    first->femaleSprites.clear();
    EXPECT_EQ(first->GetRandomMaleSprite(1), nullptr);
    EXPECT_EQ(first->GetRandomFemaleSprite(), nullptr);
    first->maleSprites = kept;
    EXPECT_EQ(first->GetClientPlayerName(), "Guest");
    engine::Prefs::SetString("PlayerNameKey", "Ada");
    EXPECT_EQ(first->GetClientPlayerName(), "Ada");
    // Still no error at this point, so the two counted further down come from the two damaged
    // entries alone.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // A stored name or avatar of the wrong kind reads as the default, kept aside.
    engine::Prefs::SetInt("PlayerNameKey", 5);
    // The name is now a number where text is expected, and the avatar is text where a number is
    // expected.
    engine::Prefs::SetString("PlayerAvatarDp", "first");
    EXPECT_EQ(first->GetClientPlayerName(), "Guest");
    // The default avatar is the first icon, or null when there are no icons.
    EXPECT_EQ(first->GetClientPlayerSprite(),
              first->avatarIcons.empty() ? nullptr : first->avatarIcons[0]);
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    EXPECT_EQ(engine::Prefs::GetString("PlayerNameKey.bad"), "5");
    EXPECT_EQ(engine::Prefs::GetString("PlayerAvatarDp.bad"), "first");
}

// A switch that holds neither 1 nor 0 reads on, as a missing one does, with one error line and
// its text kept under "<key>.bad"; a tap then turns it off.
TEST_F(FlowTest, ADamagedSwitchReadsOnAndIsKeptAside) {
    // Three kinds of damage: text, a whole number outside 0 and 1, and a fraction.
    engine::Prefs::SetString("SoundPlayerPref", "off");
    engine::Prefs::SetInt("MusicPlayerPref", 2);
    engine::Prefs::SetFloat("VibrationPlayerPref", 0.5f);
    ASSERT_TRUE(OpenUntil(1, [] { return Settings() != nullptr; }));
    PlayUntil([] { return false; }, 10);
    SettingsManager* s = Settings();
    const char* keys[] = {"SoundPlayerPref", "MusicPlayerPref", "VibrationPlayerPref"};
    const char* bad[] = {"off", "2", "0.5"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_TRUE(s->settingIOnGo[i]->activeSelf());
        // The key itself now holds 1, so the damaged value was replaced in the store and not
        // merely read as on.
        EXPECT_EQ(engine::Prefs::GetInt(keys[i], -1), 1);
        EXPECT_EQ(engine::Prefs::GetString(std::string(keys[i]) + ".bad"), bad[i]);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 3);
    // The tap goes straight to the handler by index, without opening the panel. It starts from the
    // repaired 1, so it stores 0.
    s->OnSettingButtonClick(0);
    EXPECT_EQ(engine::Prefs::GetInt("SoundPlayerPref", -1), 0);
    EXPECT_TRUE(s->settingIOffGo[0]->activeSelf());
    // The count is unchanged: once a key is repaired, using its switch reports nothing more.
    EXPECT_EQ(engine::Log::ErrorCount(), 3);
}

}  // namespace
}  // namespace spades_testing
