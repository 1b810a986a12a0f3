#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Picks the SDL audio driver for one test.
class MixerTest : public EngineTest {
protected:
    ~MixerTest() override {
        rt.reset();  // closes the device before the driver setting goes
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        SDL_LogSetOutputFunction(_savedLog, _savedLogData);
    }
    void UseDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        // The disk driver announces itself on the SDL log; keep test output quiet.
        SDL_LogGetOutputFunction(&_savedLog, &_savedLogData);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }

    SDL_LogOutputFunction _savedLog = nullptr;
    void* _savedLogData = nullptr;
};

TEST_F(MixerTest, WithoutASoundDeviceInstallFailsWithOneErrorLineAndStaysSilent) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        Log::ClearLines();
        UseDriver(driver);
        EXPECT_FALSE(sdl::InstallMixerAudio());
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_EQ(Log::Count("__InstallMixerAudio: no sound device"), 1);
        ASSERT_NE(SilentAudio::Current(), nullptr);

        SceneObject* o = SceneObject::Create("Speaker");
        auto* src = o->AddComponent<AudioSource>();
        auto clip = std::make_shared<Sound>();
        clip->name = "beep";
        clip->pcm.assign(4410, 0);
        src->PlayOneShot(clip);
        EXPECT_EQ(SilentAudio::Plays().size(), 1u) << "sounds still go to the silent record";
        SilentAudio::Clear();
    }
}

// The disk driver is a real device that writes what it mixes to a file, in real time.
class DiskMixerTest : public MixerTest {
protected:
    std::string file = (std::filesystem::path(testing::TempDir()) / "cardroom-mixer.raw").string();

    DiskMixerTest() {
        std::filesystem::remove(file);
        UseDriver("disk");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    // Runs frames on the real clock until done holds or limit seconds pass.
    bool WaitReal(const std::function<bool()>& done, double limit) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (std::chrono::steady_clock::now() < end) {
            rt->Frame(0.005);
            if (done()) return true;
            SDL_Delay(5);
        }
        return done();
    }

    static SoundPtr Tone(const char* name, double seconds) {
        std::vector<float> s(static_cast<std::size_t>(seconds * Sound::kSampleRate));
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265 * 440 * i / 44100.0));
        }
        return Sound::FromFloat(name, 1, s);
    }
};

TEST_F(DiskMixerTest, PlaysEndsLoopsPausesAndStopsOnARealDevice) {
    ASSERT_TRUE(sdl::InstallMixerAudio()) << "the disk driver should open";
    EXPECT_EQ(SilentAudio::Current(), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 0);

    SceneObject* o = SceneObject::Create("Speaker");
    auto* once = o->AddComponent<AudioSource>();
    auto* looped = o->AddComponent<AudioSource>();
    auto* late = o->AddComponent<AudioSource>();
    once->clip = Tone("short", 0.1);
    looped->clip = Tone("loop", 0.3);
    late->clip = Tone("late", 0.5);
    const auto started = std::chrono::steady_clock::now();
    once->Play();
    looped->Play();
    looped->loop = true;  // set just after the start, as the audio manager does
    late->Play();
    EXPECT_TRUE(once->isPlaying());
    // Switched on well into the clip, the loop takes over when the pass under way ends.
    ASSERT_TRUE(WaitReal([&] { return late->time() > 0.15f; }, 5));
    late->loop = true;
    EXPECT_TRUE(WaitReal([&] { return !once->isPlaying(); }, 5)) << "the short clip ends";
    WaitReal(
        [&] { return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(800); },
        5);
    EXPECT_TRUE(looped->isPlaying()) << "the loop outlasts its length";
    EXPECT_TRUE(late->isPlaying());
    late->loop = false;  // and switched off, it ends with its pass
    EXPECT_TRUE(WaitReal([&] { return !late->isPlaying(); }, 5));

    looped->Pause();
    EXPECT_FALSE(looped->isPlaying());
    looped->UnPause();
    EXPECT_TRUE(looped->isPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());

    // Something was really mixed: the device wrote samples that are not all zero.
    EXPECT_TRUE(WaitReal(
        [&] {
            std::ifstream in(file, std::ios::binary);
            std::int16_t v = 0;
            while (in.read(reinterpret_cast<char*>(&v), sizeof v)) {
                if (std::abs(v) > 1000) return true;
            }
            return false;
        },
        5));
}

}  // namespace
