// Sound: clips, the sources that play them, and the backend under the sources.
//
// Sources know nothing of SDL. The window app installs the mixer (engine/sdl/mixer_audio.h);
// every other run, tests and headless ones, hears the silent backend, which records what played
// and ends each sound when its length of real engine time has passed. The backend belongs to the
// current runtime, so every runtime starts silent with an empty record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/time.h"

namespace engine {

// A clip: 16-bit PCM at 44.1 kHz, mono or interleaved stereo. Made once and shared.
class Sound {
public:
    static constexpr int kSampleRate = 44100;

    std::string name;
    int channels = 1;
    std::vector<std::int16_t> pcm;  // frames of `channels` samples

    std::size_t frames() const { return channels > 0 ? pcm.size() / channels : 0; }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }
    // The length rounded up to whole microseconds: when the last sample has played.
    Micros lengthMicros() const;

    // Float samples (interleaved when stereo) in [-1, 1]; values beyond are clipped.
    static std::shared_ptr<const Sound> FromFloat(std::string name, int channels,
                                                  std::span<const float> samples);
};
using SoundPtr = std::shared_ptr<const Sound>;

// One sounding instance of a clip. Ids are unique for the whole process, so an id kept from
// an earlier backend never names a voice of the current one.
using VoiceId = std::uint64_t;

struct PlayRequest {
    SoundPtr clip;
    float volume = 1;  // the source's; the backend multiplies in the master volume
    bool loop = false;
    bool oneShot = false;
    std::string source;  // the playing object's name
};

// What a source needs of a sound device. Main thread only. Unknown ids are ignored and read as
// finished.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice; false when it cannot sound.
    virtual bool Play(VoiceId id, const PlayRequest& request) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void Pause(VoiceId id) = 0;
    virtual void Resume(VoiceId id) = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    virtual void SetLoop(VoiceId id, bool loop) = 0;
    // True once a voice ended by itself or was stopped.
    virtual bool IsFinished(VoiceId id) = 0;
    // Seconds into the clip.
    virtual double Position(VoiceId id) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

class Audio {
public:
    // The backend of the current runtime; nullptr puts the silent one back.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    // Scales every voice (0-1); kept when another backend is installed.
    static void SetMasterVolume(float volume);
    static float masterVolume();
    static VoiceId NewVoiceId();
};

// What the silent backend was asked to play.
struct PlayRecord {
    VoiceId voice = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;  // as asked at the start; Voices() shows later changes
    bool oneShot = false;
    std::string source;
    double time = 0;  // real engine seconds at the start
};

// A sound the silent backend holds now, with its current settings.
struct VoiceState {
    VoiceId voice = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool oneShot = false;
    std::string source;
};

// No device: keeps time on the engine's real clock, so a sound ends exactly when its length of
// real time has passed, whatever the time scale.
class SilentAudio : public AudioBackend {
public:
    // The records of the current runtime's silent backend, oldest first; empty while another
    // backend is installed.
    static std::vector<PlayRecord> Plays();
    static void Clear();
    static std::vector<VoiceState> Voices();
    // The installed silent backend, or none.
    static SilentAudio* Current();

    bool Play(VoiceId id, const PlayRequest& request) override;
    void Stop(VoiceId id) override;
    void Pause(VoiceId id) override;
    void Resume(VoiceId id) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetLoop(VoiceId id, bool loop) override;
    bool IsFinished(VoiceId id) override;
    double Position(VoiceId id) override;
    void SetMasterVolume(float volume) override { _master = volume; }

    const std::vector<PlayRecord>& records() const { return _records; }
    void ClearRecords() { _records.clear(); }
    std::vector<VoiceState> voices();
    float master() const { return _master; }

private:
    struct Live {
        VoiceState state;
        Micros length = 0;
        Micros started = 0;
        Micros pausedAt = 0;
        Micros pausedFor = 0;
    };
    Micros Elapsed(const Live& v) const;
    Live* Find(VoiceId id);
    void Prune();

    std::vector<PlayRecord> _records;
    std::vector<Live> _voices;
    float _master = 1;
};

// Plays clips on its object: one clip at a time through Play, any number of overlapping
// one-shots. Setting changes (volume, mute, loop) reach the sounding voices at the end of the
// frame, or at once with the next Play, PlayOneShot, Pause or UnPause. Disabling or destroying
// the source stops its sounds; a copy plays nothing.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    SoundPtr clip;
    float volume = 1;  // 0-1
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    // Starts the clip from the beginning; on a paused source it resumes instead.
    void Play();
    void PlayOneShot(SoundPtr oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    // True while a sound of this source plays and is not paused.
    bool isPlaying() const;
    // Seconds into the clip started by Play.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Voice {
        VoiceId id = 0;
        float scale = 1;
        bool oneShot = false;
        bool paused = false;
    };
    float VolumeOf(const Voice& v) const;
    void Sync();
    void Prune();
    void StopVoices(bool pausedOneShotsOnly);
    bool CanPlay(const char* what) const;

    std::vector<Voice> _voices;
    float _syncedVolume = 1;
    bool _syncedMute = false;
    bool _syncedLoop = false;
};

}  // namespace engine
