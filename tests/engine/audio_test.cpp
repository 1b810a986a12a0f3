/*
 * Checks audio sources against the silent backend, which plays nothing aloud but keeps the voices
 * now sounding and a record of the sounds started. Calls on a source become voices in the current
 * backend, and the fixture's Advance moves them on by exact amounts, so tests can look just before
 * and just after a clip's end. Voices tells what sounds now, while Plays keeps sounds that have
 * since ended. The last tests replace the backend itself.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Builds a clip of silence: the tests only care about its length, which comes from the number of
// samples, kSampleRate for each second.
SoundPtr Clip(std::string name, double seconds) {
    auto s = std::make_shared<Sound>();
    s->name = std::move(name);
    s->pcm.assign(static_cast<std::size_t>(seconds * Sound::kSampleRate), 0);
    return s;
}

class AudioTest : public EngineTest {
protected:
    // Declaration order matters here: the source's initializer uses the object, so the object has
    // to come first.
    SceneObject* obj = SceneObject::Create("Speaker");
    AudioSource* src = obj->AddComponent<AudioSource>();
    SoundPtr half = Clip("half", 0.5);
    SoundPtr third = Clip("third", 0.3);

    // The clip is set only after the source has been added, so waking finds none to play and the
    // tests start with an empty record.
    AudioTest() { src->clip = half; }
};

TEST_F(AudioTest, AClipPlaysForItsLengthOfRealTimeWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.25f, 3.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        // At a time scale of 0.25 scaled time would have moved only about 0.125 s, and at 3 the
        // clip would be long over. Stopping 1 ms short of the end catches either.
        Advance(0.499);
        EXPECT_TRUE(src->isPlaying());
        EXPECT_NEAR(src->time(), 0.499, 1e-6);
        Advance(0.001);
        EXPECT_FALSE(src->isPlaying()) << "a 0.5 s clip is over after 0.5 s";
        EXPECT_TRUE(SilentAudio::Voices().empty());
    }
}

TEST_F(AudioTest, ALoopKeepsPlayingAndItsTimeWrapsEvenWhenSetAfterPlay) {
    src->Play();
    src->loop = true;  // the audio manager's order: start, then loop
    Advance(1.2);
    EXPECT_TRUE(src->isPlaying());
    // 1.2 s is two whole passes of 0.5 s and 0.2 s of the third.
    EXPECT_NEAR(src->time(), 0.2, 1e-6);
    ASSERT_EQ(SilentAudio::Voices().size(), 1u);
    EXPECT_TRUE(SilentAudio::Voices()[0].loop);

    src->loop = false;  // plays out the pass under way
    // 0.3 s of the pass is left when looping is switched off, so the source still plays after 0.29
    // s and ends with the next 0.01 s.
    Advance(0.29);
    EXPECT_TRUE(src->isPlaying());
    Advance(0.01);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndBothUnPauseAndPlayResumeFromIt) {
    for (bool viaPlay : {false, true}) {
        SCOPED_TRACE(viaPlay ? "Play" : "UnPause");
        src->Play();
        Advance(0.2);
        src->Pause();
        EXPECT_FALSE(src->isPlaying());
        // Ten times the clip's length, so a pause that let time run on would have finished the
        // sound.
        Advance(5);
        EXPECT_FALSE(src->isPlaying());
        EXPECT_NEAR(src->time(), 0.2, 1e-6);
        viaPlay ? src->Play() : src->UnPause();
        EXPECT_TRUE(src->isPlaying());
        Advance(0.29);
        EXPECT_TRUE(src->isPlaying());
        EXPECT_NEAR(src->time(), 0.49, 1e-6);
        Advance(0.01);
        EXPECT_FALSE(src->isPlaying());
    }
    // One start for each turn of the loop. In the second turn Play is called twice, but the call
    // on the paused source only resumes it.
    EXPECT_EQ(SilentAudio::Plays().size(), 2u) << "resuming starts no new sound";
}

TEST_F(AudioTest, PlayOnAPlayingSourceRestartsAndStopSilencesEverything) {
    src->Play();
    Advance(0.3);
    src->Play();
    EXPECT_NEAR(src->time(), 0, 1e-6);
    EXPECT_EQ(SilentAudio::Voices().size(), 1u) << "the first start was cut";
    // 0.6 s have passed since the first start, more than the clip lasts, so only the restart can
    // still be sounding.
    Advance(0.3);
    EXPECT_TRUE(src->isPlaying());

    src->PlayOneShot(third);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0);
    EXPECT_TRUE(SilentAudio::Voices().empty());
}

TEST_F(AudioTest, OneShotsOverlapOnOneSourceAndKeepItPlayingUntilTheLastEnds) {
    src->volume = 0.8f;
    src->PlayOneShot(third, 0.5f);
    Advance(0.1);
    src->PlayOneShot(half);
    EXPECT_EQ(SilentAudio::Voices().size(), 2u);
    // At 0.3 s the first effect ends, while the second, started at 0.1 s, runs until 0.6 s.
    Advance(0.2);
    EXPECT_EQ(SilentAudio::Voices().size(), 1u);
    EXPECT_TRUE(src->isPlaying());
    Advance(0.4);
    EXPECT_FALSE(src->isPlaying());

    const auto plays = SilentAudio::Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f) << "source volume times the one-shot's scale";
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);
    EXPECT_EQ(plays[1].clip, "half");
    EXPECT_EQ(plays[1].source, "Speaker");
    EXPECT_NEAR(plays[1].time, 0.1, 1e-6);
}

TEST_F(AudioTest, AnotherEffectOnAPausedSourcePlaysAndTheOldOnesNeverComeBack) {
    src->PlayOneShot(half);
    src->Pause();
    // A new effect does not wake the paused one: starting it discards the paused voice, so a later
    // resume cannot bring that back.
    src->PlayOneShot(third);
    EXPECT_TRUE(src->isPlaying());
    const auto voices = SilentAudio::Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "third");
}

TEST_F(AudioTest, VolumeAndMuteReachSoundingVoicesByTheEndOfTheFrame) {
    src->volume = 0.5f;
    src->Play();
    src->PlayOneShot(third, 0.5f);
    src->volume = 1.0f;
    // A frame of zero length lets the changed volume reach the voices without moving the sounds
    // any nearer to their end.
    rt->Frame(0);
    auto volumes = [] {
        std::vector<float> v;
        for (const VoiceState& s : SilentAudio::Voices()) v.push_back(s.volume);
        return v;
    };
    // The clip's voice comes first at the full source volume, then the one-shot at 1.0 x 0.5.
    EXPECT_EQ(volumes(), (std::vector<float>{1.0f, 0.5f}));
    src->mute = true;
    rt->Frame(0);
    EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(src->isPlaying()) << "a muted source still plays";
    src->mute = false;
    src->volume = 7;  // out of range: full volume
    src->Pause();     // a call on the source applies the change at once
    // Paused voices are still listed, so their volumes can be read here. The 7 counts as 1, which
    // leaves the one-shot at 0.5 rather than 3.5.
    EXPECT_EQ(volumes(), (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(AudioTest, DisablingDeactivatingOrDestroyingTheSourceStopsItsSounds) {
    // The lambdas capture the fixture and not the pointers, so each acts on the object and source
    // made anew in the loop below.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"disable", [this] { src->SetEnabled(false); }},
        {"deactivate", [this] { obj->SetActive(false); }},
        {"destroy component", [this] { SceneObject::Destroy(src); }},
        {"destroy object", [this] { SceneObject::Destroy(obj); }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        obj = SceneObject::Create("Speaker");
        src = obj->AddComponent<AudioSource>();
        // A looping clip never ends by itself, so an empty voice list can only come from the
        // action under test.
        src->loop = true;
        src->clip = half;
        src->Play();
        src->PlayOneShot(third);
        act();
        // No time passes in this frame, so the one-shot cannot run out either, yet destroys that
        // wait for the end of the frame are carried out.
        rt->Frame(0);
        EXPECT_TRUE(SilentAudio::Voices().empty());
    }
}

TEST_F(AudioTest, ADisabledSourcePlaysNothing) {
    src->SetEnabled(false);
    src->Play();
    src->PlayOneShot(third);
    EXPECT_TRUE(SilentAudio::Plays().empty());
    EXPECT_TRUE(Log::Contains("is disabled"));
}

TEST_F(AudioTest, ACopyTakesTheSettingsButNoneOfTheSounds) {
    // With this on, the copy could start the clip by itself when it wakes, and that would look
    // like a copied sound.
    src->playOnAwake = false;
    src->volume = 0.3f;
    src->loop = true;
    src->Play();
    SceneObject* copy = SceneObject::Clone(*obj, nullptr);
    auto* c = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->clip, half);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_TRUE(c->loop);
    c->Stop();
    EXPECT_TRUE(src->isPlaying()) << "stopping the copy leaves the original sounding";
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenTheSourceWakes) {
    SceneObject* o = SceneObject::Create("Jukebox");
    // Hidden before the source is added, so that the source wakes only once it has its clip.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = half;
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(SilentAudio::Plays().size(), 1u);
    EXPECT_EQ(SilentAudio::Plays()[0].source, "Jukebox");
    EXPECT_FALSE(SilentAudio::Plays()[0].oneShot);
}

TEST_F(AudioTest, EachRuntimeStartsWithAFreshSilentBackend) {
    src->Play();
    SilentAudio* first = SilentAudio::Current();
    {
        // The inner runtime has its own silent backend for as long as this block lasts. Afterwards
        // the outer one is current again with its single recorded start.
        Runtime inner;
        EXPECT_TRUE(SilentAudio::Plays().empty());
        EXPECT_NE(SilentAudio::Current(), first);
    }
    EXPECT_EQ(SilentAudio::Plays().size(), 1u);
    SilentAudio::Clear();
    EXPECT_TRUE(SilentAudio::Plays().empty());
}

// A backend that only counts what reaches it.
class CountingBackend : public AudioBackend {
public:
    // The counters live in the test and are reached by pointer, since the backend itself is handed
    // over to Audio. They have to outlive it.
    int* plays;
    float* master;
    CountingBackend(int* p, float* m) : plays(p), master(m) {}
    // Counting up from 0 makes the result true, so every sound is accepted.
    bool Play(VoiceId, const PlayRequest&) override { return ++*plays > 0; }
    void Stop(VoiceId) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
    // Sounds never end by themselves here, so a source that falls silent does so for another
    // reason.
    bool IsFinished(VoiceId) override { return false; }
    double Position(VoiceId) override { return 0; }
    void SetMasterVolume(float v) override { *master = v; }
};

TEST_F(AudioTest, AnInstalledBackendTakesOverAndSilenceComesBackWithoutOne) {
    src->loop = true;
    src->Play();
    int plays = 0;
    // Not a volume the test sets, so reading 0.6 later proves that the new backend was told.
    float master = -1;
    Audio::SetMasterVolume(0.6f);
    Audio::Install(std::make_unique<CountingBackend>(&plays, &master));
    EXPECT_FLOAT_EQ(master, 0.6f) << "the master volume carries over";
    EXPECT_EQ(SilentAudio::Current(), nullptr);
    EXPECT_TRUE(SilentAudio::Plays().empty());
    src->PlayOneShot(third);
    // Only the one-shot is counted: the loop that was already sounding is not started again on the
    // new backend.
    EXPECT_EQ(plays, 1);

    Audio::Install(nullptr);
    ASSERT_NE(SilentAudio::Current(), nullptr);
    EXPECT_FALSE(src->isPlaying()) << "sounds of a backend that is gone are over";
}

}  // namespace
