/*
 * Plays clips for scene objects through a swappable sound device, and supplies a silent device
 * that keeps time and records instead of sounding. Each runtime gets its own backend and master
 * volume on first use; with no runtime, one process-wide state answers. A source holds the ids of
 * voices it started, and starting or pausing a sound first pushes changed settings to the backend
 * and drops ended voices. The silent backend stores start and pause times and works out progress
 * when asked, so nothing has to tick it.
 */
#include "engine/audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    float master = 1;
};

AudioState& TheAudio() {
    Runtime* rt = Runtime::TryGet();
    if (!rt) {
        // Sounds touched with no runtime running (a tool building clips) hear silence.
        static AudioState outside;
        return outside;
    }
    // The slot is filled on first use; the cast below relies on it holding nothing but an
    // AudioState.
    if (!rt->audioState) rt->audioState = std::make_shared<AudioState>();
    return *static_cast<AudioState*>(rt->audioState.get());
}

// Without a runtime the clock stands at 0, so a voice started then makes no progress and a clip of
// any length does not end by itself.
Micros RealNow() {
    Runtime* rt = Runtime::TryGet();
    return rt ? rt->time().unscaledTime : 0;
}

float Clamp01(float v) {
    // std::clamp hands NaN back unchanged because its comparisons are false, so NaN is turned into
    // silence first.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// The silent backend keeps the most recent plays only, so a long headless run stays small.
constexpr std::size_t kMaxRecords = 8192;

}  // namespace

// ---- Sound ----

Micros Sound::lengthMicros() const {
    const auto n = static_cast<Micros>(frames());
    // Adding one less than the divisor makes the integer division round up: 1 frame gives 1044099
    // / 44100 = 23 microseconds, not 22, so the sound does not end before its last sample has
    // played.
    return (n * kMicrosPerSecond + kSampleRate - 1) / kSampleRate;
}

std::shared_ptr<const Sound> Sound::FromFloat(std::string name, int channels,
                                              std::span<const float> samples) {
    auto s = std::make_shared<Sound>();
    s->name = std::move(name);
    s->channels = std::clamp(channels, 1, 2);
    // Trailing samples that do not fill a frame are dropped: 5 stereo samples keep 4. The clamp
    // above also keeps the divisor from being zero.
    const std::size_t usable = samples.size() - samples.size() % s->channels;
    s->pcm.resize(usable);
    for (std::size_t i = 0; i < usable; ++i) {
        const float v = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        s->pcm[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return s;
}

// ---- Audio ----

void Audio::Install(std::unique_ptr<AudioBackend> backend) {
    AudioState& st = TheAudio();
    // The old backend is destroyed here with its voices. Sources may still hold its ids; the new
    // backend has to read those as finished so that the sources' next Prune drops them.
    st.backend = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    st.backend->SetMasterVolume(st.master);
}

AudioBackend& Audio::backend() {
    return *TheAudio().backend;
}

void Audio::SetMasterVolume(float volume) {
    AudioState& st = TheAudio();
    st.master = Clamp01(volume);
    st.backend->SetMasterVolume(st.master);
}

float Audio::masterVolume() {
    return TheAudio().master;
}

VoiceId Audio::NewVoiceId() {
    // Counting from 1 leaves the default id 0 for no voice. Relaxed order is enough, as only
    // uniqueness matters.
    static std::atomic<VoiceId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// ---- SilentAudio ----

SilentAudio* SilentAudio::Current() {
    return dynamic_cast<SilentAudio*>(&Audio::backend());
}

std::vector<PlayRecord> SilentAudio::Plays() {
    SilentAudio* s = Current();
    return s ? s->records() : std::vector<PlayRecord>{};
}

void SilentAudio::Clear() {
    if (SilentAudio* s = Current()) s->ClearRecords();
}

std::vector<VoiceState> SilentAudio::Voices() {
    SilentAudio* s = Current();
    return s ? s->voices() : std::vector<VoiceState>{};
}

bool SilentAudio::Play(VoiceId id, const PlayRequest& r) {
    if (!r.clip) return false;
    Prune();
    const Micros now = RealNow();
    if (_records.size() >= kMaxRecords) {
        // Dropping half at once avoids shifting the list on every later play: at 8192 records the
        // oldest 4096 go, and the new one makes 4097.
        _records.erase(_records.begin(), _records.begin() + kMaxRecords / 2);
    }
    _records.push_back({id, r.clip->name, r.volume, r.loop, r.oneShot, r.source, ToSeconds(now)});
    Live v;
    v.state = {id, r.clip->name, r.volume, r.loop, false, r.oneShot, r.source};
    v.length = r.clip->lengthMicros();
    v.started = now;
    _voices.push_back(std::move(v));
    return true;
}

// The result points into _voices, so it holds only until a voice is added or erased.
SilentAudio::Live* SilentAudio::Find(VoiceId id) {
    for (Live& v : _voices) {
        if (v.state.voice == id) return &v;
    }
    return nullptr;
}

Micros SilentAudio::Elapsed(const Live& v) const {
    const Micros until = v.state.paused ? v.pausedAt : RealNow();
    // Started at 10 s, paused at 12 and resumed at 15, a voice has 16 - 10 - 3 = 3 s behind it at
    // 16 s. While it is paused, the time stays frozen at pausedAt.
    return std::max<Micros>(0, until - v.started - v.pausedFor);
}

void SilentAudio::Prune() {
    std::erase_if(_voices,
                  [this](const Live& v) { return !v.state.loop && Elapsed(v) >= v.length; });
}

void SilentAudio::Stop(VoiceId id) {
    std::erase_if(_voices, [id](const Live& v) { return v.state.voice == id; });
}

void SilentAudio::Pause(VoiceId id) {
    Live* v = Find(id);
    if (!v || v->state.paused || IsFinished(id)) return;
    v->state.paused = true;
    v->pausedAt = RealNow();
}

void SilentAudio::Resume(VoiceId id) {
    Live* v = Find(id);
    if (!v || !v->state.paused) return;
    v->state.paused = false;
    v->pausedFor += RealNow() - v->pausedAt;
}

void SilentAudio::SetVolume(VoiceId id, float volume) {
    if (Live* v = Find(id)) v->state.volume = volume;
}

void SilentAudio::SetLoop(VoiceId id, bool loop) {
    Live* v = Find(id);
    // A voice that has ended but is not yet pruned must not come back to life when looping is
    // turned on.
    if (!v || v->state.loop == loop || IsFinished(id)) return;
    if (!loop && v->length > 0) {
        // The sound plays out the pass it is in, as a device would.
        const Micros e = Elapsed(*v);
        // Whole passes are moved out of the elapsed time: 7.5 s into a 3 s loop, the start moves
        // by 6 s, leaving 1.5 s played and 1.5 s to go. Without this the voice would count as
        // finished at once. The length test above keeps the remainder from dividing by zero.
        v->started += e - e % v->length;
    }
    v->state.loop = loop;
}

bool SilentAudio::IsFinished(VoiceId id) {
    Live* v = Find(id);
    if (!v) return true;
    return !v->state.loop && Elapsed(*v) >= v->length;
}

double SilentAudio::Position(VoiceId id) {
    Live* v = Find(id);
    if (!v || v->length <= 0) return 0;
    const Micros e = Elapsed(*v);
    return ToSeconds(v->state.loop ? e % v->length : std::min(e, v->length));
}

std::vector<VoiceState> SilentAudio::voices() {
    Prune();
    std::vector<VoiceState> out;
    out.reserve(_voices.size());
    for (const Live& v : _voices) out.push_back(v.state);
    return out;
}

// ---- AudioSource ----

AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      _syncedVolume(o.volume),
      _syncedMute(o.mute),
      _syncedLoop(o.loop) {}

AudioSource::~AudioSource() {
    if (_voices.empty()) return;
    AudioBackend& b = Audio::backend();
    for (const Voice& v : _voices) b.Stop(v.id);
}

float AudioSource::VolumeOf(const Voice& v) const {
    // The inner clamp limits the source's own volume before scaling, so volume 2 at scale 0.5
    // gives 0.5, not 1. The outer one caps loud one-shots: 0.5 at scale 3 gives 1.
    return mute ? 0.0f : Clamp01(Clamp01(volume) * v.scale);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Info(Cat("__", what, ": the audio source on ", gameObject().name,
                  " is disabled; nothing plays"));
    return false;
}

void AudioSource::Sync() {
    AudioBackend& b = Audio::backend();
    if (volume != _syncedVolume || mute != _syncedMute) {
        _syncedVolume = volume;
        _syncedMute = mute;
        for (const Voice& v : _voices) b.SetVolume(v.id, VolumeOf(v));
    }
    if (loop != _syncedLoop) {
        _syncedLoop = loop;
        for (const Voice& v : _voices) {
            // One-shots are started without looping and stay that way when the source's setting
            // changes.
            if (!v.oneShot) b.SetLoop(v.id, loop);
        }
    }
}

void AudioSource::Prune() {
    AudioBackend& b = Audio::backend();
    std::erase_if(_voices, [&b](const Voice& v) { return b.IsFinished(v.id); });
}

void AudioSource::StopVoices(bool pausedOneShotsOnly) {
    AudioBackend& b = Audio::backend();
    std::erase_if(_voices, [&](const Voice& v) {
        if (pausedOneShotsOnly && !(v.oneShot && v.paused)) return false;
        b.Stop(v.id);
        return true;
    });
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    Sync();
    // Ended voices go first, so the search below finds a main voice only if it can still sound or
    // resume.
    Prune();
    auto main =
        std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.oneShot; });
    if (main != _voices.end() && main->paused) {
        UnPause();
        return;
    }
    AudioBackend& b = Audio::backend();
    if (main != _voices.end()) {
        b.Stop(main->id);
        // Erased before StopVoices runs, since that erases from the same list and would invalidate
        // the iterator.
        _voices.erase(main);
    }
    // A new sound ends the pause of the source; one-shots left paused would never sound again.
    StopVoices(true);
    // The previous main voice is already stopped by now, so Play on a source whose clip was
    // cleared silences it.
    if (!clip) return;
    Voice v{Audio::NewVoiceId(), 1, false, false};
    if (b.Play(v.id, {clip, VolumeOf(v), loop, false, gameObject().name})) _voices.push_back(v);
}

void AudioSource::PlayOneShot(SoundPtr oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("PlayOneShot")) return;
    Sync();
    Prune();
    // Only paused one-shots are discarded; a paused main voice stays and can still be resumed.
    StopVoices(true);
    // The scale has no upper limit here, so it can lift a quiet source: volume 0.5 at scale 2
    // plays at 1. VolumeOf caps the product.
    Voice v{Audio::NewVoiceId(), std::max(0.0f, volumeScale), true, false};
    if (Audio::backend().Play(v.id,
                              {std::move(oneShot), VolumeOf(v), false, true, gameObject().name})) {
        _voices.push_back(v);
    }
}

void AudioSource::Pause() {
    Sync();
    Prune();
    AudioBackend& b = Audio::backend();
    for (Voice& v : _voices) {
        if (v.paused) continue;
        b.Pause(v.id);
        v.paused = true;
    }
}

void AudioSource::UnPause() {
    Sync();
    AudioBackend& b = Audio::backend();
    for (Voice& v : _voices) {
        if (!v.paused) continue;
        b.Resume(v.id);
        v.paused = false;
    }
}

void AudioSource::Stop() {
    StopVoices(false);
}

bool AudioSource::isPlaying() const {
    AudioBackend& b = Audio::backend();
    // The backend is asked as well, because voices that ended since the last Prune are still in
    // the list.
    return std::any_of(_voices.begin(), _voices.end(),
                       [&b](const Voice& v) { return !v.paused && !b.IsFinished(v.id); });
}

float AudioSource::time() const {
    for (const Voice& v : _voices) {
        if (!v.oneShot) return static_cast<float>(Audio::backend().Position(v.id));
    }
    return 0;
}

void AudioSource::OnEnable() {
    // The isPlaying test keeps enabling from restarting a source that already sounds.
    if (playOnAwake && clip && !isPlaying()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    Sync();
    Prune();
}

}  // namespace engine
