/*
 * Checks how the audio manager hands clips to pooled sources and obeys the sound and music
 * switches of the settings panel. Music and effects use separate source lists, and a source that
 * has gone quiet is taken again before a new one is made. Requests go through the live
 * SettingsManager and AudioClipsHolder instances, so the tests also create, remove and replace
 * those. Clips are generated silence, and simulated time makes them end or shows where they
 * paused.
 */
#include "shell/services/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Commons::AudioClip;
using Commons::AudioManager;
using Commons::Settings;
using Commons::SettingsManager;
using shell_testing::PlaysOf;
using shell_testing::Silence;
using shell_testing::VoiceOf;

class AudioManagerTest : public shell_testing::ShellTest {
protected:
    // The panel has to exist as well as the manager, since requests are refused without it. Both
    // switches start on, so the first OnSettingIClick in a test turns its switch off.
    AudioManagerTest() {
        engine::SceneObject* services = engine::SceneObject::Create("Services");
        settings = services->AddComponent<SettingsManager>();
        audio = engine::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
    // Thirty seconds outlasts the waits in these tests, seven seconds at the longest, so music
    // that falls silent was stopped or paused and did not run out.
    static AudioClip Music(const std::string& name) { return {Silence(name, 30), 0.6f, true}; }
    // At 0.3 seconds, an effect is over after Advance(1), which frees its source.
    static AudioClip Effect(const std::string& name) { return {Silence(name, 0.3), 1, false}; }

    SettingsManager* settings = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, SoundOffSilencesEffectsWhileMusicPlays) {
    audio->PlayAudioClip(Music("lobby"));
    audio->PlayAudioClip(Effect("long"));
    settings->OnSettingIClick(Settings::SOUND);
    EXPECT_TRUE(VoiceOf("long")->paused);  // an effect still sounding stops
    // A refused effect returns a null source and is not queued, which is why the play count is
    // still 0 after sound comes back.
    EXPECT_FALSE(audio->PlayAudioClip(Effect("click")));
    EXPECT_EQ(PlaysOf("click"), 0);
    EXPECT_TRUE(audio->PlayAudioClip(Music("game")));
    EXPECT_FALSE(VoiceOf("lobby")->paused);
    EXPECT_FALSE(VoiceOf("game")->paused);

    settings->OnSettingIClick(Settings::SOUND);
    EXPECT_EQ(PlaysOf("click"), 0);  // switching sound on replays nothing
    EXPECT_TRUE(audio->PlayAudioClip(Effect("click")));
    EXPECT_EQ(PlaysOf("click"), 1);
}

TEST_F(AudioManagerTest, MusicOffThenOnResumesTheSameSourceWhereItPaused) {
    engine::Handle<engine::AudioSource> source = audio->PlayAudioClip(Music("lobby"));
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->loop);
    Advance(2);
    settings->OnSettingIClick(Settings::MUSIC);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(VoiceOf("lobby")->paused);
    Advance(5);
    settings->OnSettingIClick(Settings::MUSIC);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(PlaysOf("lobby"), 1);
    // The track ran for 2 seconds and then sat paused for 5. A position near 2 rather than 7 shows
    // that paused time doesn't count, and the single play above shows that it was not started
    // afresh.
    EXPECT_NEAR(source->time(), 2.0f, 0.05f);
    EXPECT_EQ(audio->musicSources().size(), 1u);
}

TEST_F(AudioManagerTest, ARequestWhileMusicIsOffKeepsOnlyItsOwnSourceQuiet) {
    audio->PlayAudioClip(Music("first"));
    audio->PlayAudioClip(Music("second"));
    ASSERT_EQ(audio->musicSources().size(), 2u);
    settings->OnSettingIClick(Settings::MUSIC);  // both were sounding
    // The paused first source is free, so the new track takes it.
    engine::Handle<engine::AudioSource> third = audio->PlayAudioClip(Music("third"));
    // The third request takes over slot 0, so "first" has no source left to resume on.
    EXPECT_EQ(third.get(), audio->musicSources()[0].get());
    settings->OnSettingIClick(Settings::MUSIC);
    // Only the source that was sounding when music went off comes back. "third" was requested
    // while music was off, so its source stays quiet and its play count stays 0.
    EXPECT_TRUE(audio->musicSources()[1]->isPlaying());
    EXPECT_FALSE(third->isPlaying());
    EXPECT_EQ(PlaysOf("third"), 0);
}

TEST_F(AudioManagerTest, ASceneChangeStopsMusicForGood) {
    audio->PlayAudioClip(Music("lobby"));
    settings->OnSettingIClick(Settings::MUSIC);
    // The change arrives while the track is paused by the switch. It must also cancel the pending
    // resume, or the next click would bring the old scene's music back.
    audio->OnSceneChange();
    settings->OnSettingIClick(Settings::MUSIC);
    EXPECT_FALSE(audio->musicSources()[0]->isPlaying());
    EXPECT_EQ(PlaysOf("lobby"), 1);

    // The next scene's track reuses the stopped source.
    audio->PlayAudioClip(Music("game"));
    EXPECT_EQ(audio->musicSources().size(), 1u);
    EXPECT_TRUE(audio->musicSources()[0]->isPlaying());
    audio->OnSceneChange();
    EXPECT_FALSE(audio->musicSources()[0]->isPlaying());
}

TEST_F(AudioManagerTest, EffectSourcesAreReusedOnceSilent) {
    audio->PlayAudioClip(Effect("a"));
    audio->PlayAudioClip(Effect("b"));
    EXPECT_EQ(audio->soundSources().size(), 2u);
    Advance(1);
    audio->PlayAudioClip(Effect("c"));
    // Both earlier effects ended within the second, so "c" takes one of their sources and the pool
    // stays at two.
    EXPECT_EQ(audio->soundSources().size(), 2u);
    for (const auto& s : audio->soundSources()) {
        // Sources sit below the manager's own object, so they move to the kept scene and are
        // destroyed together with it.
        EXPECT_TRUE(s->gameObject().IsChildOf(&audio->gameObject()));
    }
}

TEST_F(AudioManagerTest, MissingNeighboursPlayNothing) {
    ASSERT_FALSE(Commons::AudioClipsHolder::Instance);
    // With no clip holder alive there is no button clip to look up, and the call has to return
    // quietly.
    audio->PlayButtonClickSound();
    AudioClip none;
    EXPECT_FALSE(audio->PlayAudioClip(none));
    EXPECT_FALSE(audio->PlayAudioClip(nullptr));

    // The immediate form clears the static instance before the next line reads it, with no frame
    // needed in between.
    engine::SceneObject::DestroyImmediate(&settings->gameObject());
    ASSERT_FALSE(SettingsManager::mInstance);
    EXPECT_FALSE(audio->PlayAudioClip(Music("lobby")));
    EXPECT_FALSE(audio->PlayAudioClip(Music("lobby").mClip, 1, true));
    // Both forms need the panel.
    EXPECT_FALSE(audio->PlayAudioClip(Effect("click")));
    EXPECT_FALSE(audio->PlayAudioClip(Effect("click").mClip, 1, false));
    EXPECT_EQ(PlaysOf("lobby"), 0);
    EXPECT_EQ(PlaysOf("click"), 0);
    // A missing panel or holder is an ordinary state here, so requests are refused without an
    // error line.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    // The argument is a pointer to member, resolved against the holder alive at the time of the
    // call. With no holder there is nothing to apply it to, and the result is null.
    EXPECT_FALSE(Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip));
    auto* holder = engine::SceneObject::Create("Clips")->AddComponent<Commons::AudioClipsHolder>();
    holder->mButtonClickAudioClip = Effect("button");
    holder->mShuffleAudioClip = Effect("shuffle");
    // The manager made by the fixture works with this second panel, so it must not hold on to the
    // one destroyed above.
    engine::SceneObject::Create("Panel")->AddComponent<SettingsManager>();
    audio->PlayButtonClickSound();
    EXPECT_EQ(PlaysOf("button"), 1);
    // A table's shared clip, by its place in the holder.
    EXPECT_TRUE(Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip));
    EXPECT_EQ(PlaysOf("shuffle"), 1);
}

TEST_F(AudioManagerTest, TheFirstManagerOutlivesScenesAndACopyRemovesItself) {
    EXPECT_EQ(AudioManager::Instance.get(), audio);
    EXPECT_EQ(audio->gameObject().scene(), &rt->scenes().keptScene());
    engine::Handle<AudioManager> copy =
        engine::SceneObject::Create("AudioManager copy")->AddComponent<AudioManager>();
    // The copy takes itself away during this frame, after which the handle reads as null. The
    // static instance must still point to the first manager.
    rt->Frame(1.0 / 60);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AudioManager::Instance.get(), audio);
}

}  // namespace

namespace {

// The overlay's holder serves the lobby; a table that brings its own clips plays those while
// it lives, and the overlay's serve again once it has gone.
TEST_F(AudioManagerTest, ATablesOwnClipHolderServesThatTable) {
    using Commons::AudioClipsHolder;
    auto* overlay = engine::SceneObject::Create("OverlayClips")->AddComponent<AudioClipsHolder>();
    EXPECT_EQ(AudioClipsHolder::Instance.get(), overlay);
    engine::SceneObject* table = engine::SceneObject::Create("TableClips");
    auto* own = table->AddComponent<AudioClipsHolder>();
    // The newest holder takes over the static instance, but the earlier one has to be remembered
    // so that it can return when the table goes.
    EXPECT_EQ(AudioClipsHolder::Instance.get(), own);
    engine::SceneObject::Destroy(table);
    // Destroy is carried out by the frame, so the instance is checked only after it has run.
    rt->Frame(1.0 / 60);
    EXPECT_EQ(AudioClipsHolder::Instance.get(), overlay);
    engine::SceneObject::Destroy(&overlay->gameObject());
    rt->Frame(1.0 / 60);
    EXPECT_FALSE(AudioClipsHolder::Instance);
}

}  // namespace
