/*
 * Plays sounds through SDL_mixer, giving each voice a channel and a chunk of its own over samples
 * shared between voices. Play converts the clip to the device's format once and caches it; Stop
 * moves a sounding voice to a fading list, so its memory outlives the fade. Positions come from a
 * steady clock minus the paused time, not from the mixer. IsFinished does more than ask: it
 * restarts voices waiting to loop and drops ended ones, so it has to be polled.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;
// Stopping mid-sound fades this long rather than cutting, which would click.
constexpr int kFadeOutMs = 25;
// A loop switched on this soon after the start restarts as a loop; nobody hears the difference.
constexpr double kLoopRestartWindow = 0.1;

using Clock = std::chrono::steady_clock;

// A clip in the device's own format, shared by every voice that plays it.
struct DevicePcm {
    std::vector<Uint8> bytes;
};

class MixerAudio final : public AudioBackend {
public:
    MixerAudio(int frequency, Uint16 format, int channels)
        : _frequency(frequency), _format(format), _channels(channels) {}

    ~MixerAudio() override {
        // The channels must fall silent first, since they read from the chunks and samples freed
        // next.
        Mix_HaltChannel(-1);
        _voices.clear();
        _fading.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Play(VoiceId id, const PlayRequest& r) override {
        Reap();
        if (!r.clip || r.clip->pcm.empty()) return false;
        std::shared_ptr<DevicePcm> pcm = Convert(r.clip);
        if (!pcm) return false;
        Voice v;
        v.pcm = std::move(pcm);
        // Each voice has its own chunk over the shared samples: the chunk carries the voice's
        // volume and tells whose sound a channel is playing.
        v.chunk = std::make_unique<Mix_Chunk>();
        // Marks the samples as not owned by the chunk; they belong to the DevicePcm, whose bytes
        // must not be resized while a chunk points at them.
        v.chunk->allocated = 0;
        v.chunk->abuf = v.pcm->bytes.data();
        v.chunk->alen = static_cast<Uint32>(v.pcm->bytes.size());
        v.length = r.clip->length();
        v.volume = r.volume;
        v.loop = r.loop;
        ApplyVolume(v);
        v.channel = Start(-1, v.chunk.get(), v.loop);
        if (v.channel < 0) {
            Log::Error(Cat("__Play: the mixer cannot play ", r.clip->name, ": ", Mix_GetError()));
            return false;
        }
        v.started = Clock::now();
        // Moving the voice does not move its chunk on the heap, so the address the mixer holds
        // stays valid.
        _voices.emplace(id, std::move(v));
        return true;
    }

    void Stop(VoiceId id) override {
        auto it = _voices.find(id);
        if (it == _voices.end()) return;
        Voice& v = it->second;
        if (Sounding(v)) {
            if (v.paused) {
                // A paused channel is not mixed, so a fade on it would not advance; it is halted
                // at once.
                Mix_HaltChannel(v.channel);
            } else {
                Mix_FadeOutChannel(v.channel, kFadeOutMs);
                // The channel reads the samples until the fade ends, so they must leave the voice
                // before it is erased. The id is forgotten at once: IsFinished is true while the
                // fade can still be heard.
                _fading.push_back({v.channel, std::move(v.chunk), std::move(v.pcm)});
            }
        }
        _voices.erase(it);
    }

    void Pause(VoiceId id) override {
        Voice* v = Find(id);
        if (!v || v->paused || !Sounding(*v)) return;
        Mix_Pause(v->channel);
        v->paused = true;
        v->pausedAt = Clock::now();
    }

    void Resume(VoiceId id) override {
        Voice* v = Find(id);
        if (!v || !v->paused) return;
        Mix_Resume(v->channel);
        v->paused = false;
        // Summed over all pauses: paused at 2 s and resumed at 5 s, a voice has played 3 s when
        // the clock shows 6.
        v->pausedFor += Clock::now() - v->pausedAt;
    }

    void SetVolume(VoiceId id, float volume) override {
        if (Voice* v = Find(id)) {
            v->volume = volume;
            ApplyVolume(*v);
        }
    }

    void SetLoop(VoiceId id, bool loop) override {
        Voice* v = Find(id);
        // A loop that is still waiting counts as on, so asking for the same thing twice changes
        // nothing.
        if (!v || loop == (v->loop || v->loopWanted)) return;
        if (!Sounding(*v)) return;  // it ended; a loop set now does not bring it back
        if (loop) {
            // A playing channel's loop count is fixed, so the voice either restarts as a loop
            // now or comes back as one when it ends.
            if (!v->paused && Elapsed(*v) < kLoopRestartWindow) {
                // Plays on the voice's own channel, replacing the sound there.
                Start(v->channel, v->chunk.get(), true);
                v->started = Clock::now();
                v->pausedFor = {};
                v->loop = true;
            } else {
                v->loopWanted = true;
            }
            return;
        }
        // The loop had not begun, so dropping the wish is enough and the sound ends by itself.
        if (v->loopWanted) {
            v->loopWanted = false;
            return;
        }
        // The pass under way plays out.
        const double e = Elapsed(*v);
        // The time of the finished passes. For a 2 s clip after 5.5 s this is 4, which leaves 0.5
        // s, and the channel expires in 500 ms.
        const double pass = v->length > 0 ? std::floor(e / v->length) * v->length : 0;
        const double left = v->length - (e - pass);
        // At least 1, because SDL_mixer takes zero as no time limit and the loop would go on.
        Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
        // Skips the finished passes, so in the example Elapsed falls to 1.5 and Position goes on
        // from there instead of jumping to the end.
        v->started +=
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pass));
        v->loop = false;
    }

    bool IsFinished(VoiceId id) override {
        auto it = _voices.find(id);
        if (it == _voices.end()) return true;
        Voice& v = it->second;
        if (Sounding(v)) return false;
        // The sound ran out with a loop waiting, so it starts again on any free channel. If none
        // can be had, the voice ends like the others.
        if (v.loopWanted) {
            v.channel = Start(-1, v.chunk.get(), true);
            if (v.channel >= 0) {
                v.loop = true;
                v.loopWanted = false;
                v.started = Clock::now();
                v.pausedFor = {};
                return false;
            }
        }
        _voices.erase(it);
        return true;
    }

    double Position(VoiceId id) override {
        Voice* v = Find(id);
        if (!v || v->length <= 0) return 0;
        const double e = Elapsed(*v);
        // After 5.5 s, a looping 2 s clip is at 1.5 and a single play at 2.
        return v->loop ? std::fmod(e, v->length) : std::min(e, v->length);
    }

    void SetMasterVolume(float volume) override {
        _master = volume;
        // Sounds already fading out are no longer voices and keep their volume.
        for (auto& [id, v] : _voices) ApplyVolume(v);
    }

private:
    // The time pausedAt has meaning only while paused is set; pausedFor covers the pauses already
    // over.
    struct Voice {
        int channel = -1;
        std::unique_ptr<Mix_Chunk> chunk;
        std::shared_ptr<DevicePcm> pcm;
        double length = 0;
        float volume = 1;
        bool loop = false;
        bool loopWanted = false;
        bool paused = false;
        Clock::time_point started{};
        Clock::time_point pausedAt{};
        Clock::duration pausedFor{};
    };
    // A stopped voice fading out: its chunk must outlive the channel's hold on it.
    struct Fading {
        int channel;
        std::unique_ptr<Mix_Chunk> chunk;
        std::shared_ptr<DevicePcm> pcm;
    };
    // The weak pointer does not keep the clip alive, it only tells whether it still exists. Voices
    // share pcm, so dropping an entry does not cut a sound.
    struct Cached {
        std::weak_ptr<const Sound> sound;
        std::shared_ptr<DevicePcm> pcm;
    };

    Voice* Find(VoiceId id) {
        auto it = _voices.find(id);
        return it == _voices.end() ? nullptr : &it->second;
    }

    // Paused channels count as playing; a channel that moved on to another chunk does not.
    static bool Sounding(int channel, const Mix_Chunk* chunk) {
        // Both tests are needed: Mix_GetChunk may still name the last chunk after it has ended,
        // and a busy channel may be playing another voice's.
        return channel >= 0 && chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
    }
    static bool Sounding(const Voice& v) { return Sounding(v.channel, v.chunk.get()); }

    double Elapsed(const Voice& v) const {
        const Clock::time_point until = v.paused ? v.pausedAt : Clock::now();
        return std::max(0.0,
                        std::chrono::duration<double>(until - v.started - v.pausedFor).count());
    }

    void ApplyVolume(Voice& v) {
        // Volume 0.8 under a master of 0.5 gives 0.4, or 51 of the mixer's 128 steps; products
        // above 1 are capped.
        const float g = std::clamp(v.volume * _master, 0.0f, 1.0f);
        Mix_VolumeChunk(v.chunk.get(), static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
    }

    int Start(int channel, Mix_Chunk* chunk, bool loop) {
        int got = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        // Grows the pool only when any channel will do: from 32 to 64, 128 and at last 256. Beyond
        // that the result stays negative and the caller must handle it.
        while (got < 0 && channel < 0 && _allocated < kMaxChannels) {
            _allocated = std::min(kMaxChannels, _allocated * 2);
            Mix_AllocateChannels(_allocated);
            got = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        return got;
    }

    // Run at the start of Play, so chunks that have faded out are kept until the next sound is
    // asked for.
    void Reap() {
        std::erase_if(_fading, [](const Fading& f) { return !Sounding(f.channel, f.chunk.get()); });
    }

    std::shared_ptr<DevicePcm> Convert(const SoundPtr& clip) {
        if (auto it = _cache.find(clip.get()); it != _cache.end()) {
            // Entries are found by address, and a new clip may get the address of a dead one. An
            // expired entry is therefore dropped, not reused.
            if (!it->second.sound.expired()) return it->second.pcm;
            _cache.erase(it);
        }
        std::erase_if(_cache, [](const auto& kv) { return kv.second.sound.expired(); });
        auto pcm = std::make_shared<DevicePcm>();
        const std::size_t bytes = clip->pcm.size() * sizeof(std::int16_t);
        SDL_AudioCVT cvt;
        const int rc = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels),
                                         Sound::kSampleRate, _format, static_cast<Uint8>(_channels),
                                         _frequency);
        if (rc < 0) {
            Log::Error(Cat("__Play: cannot convert ", clip->name, ": ", SDL_GetError()));
            return nullptr;
        }
        // SDL converts in place, so the buffer needs room for the largest stage, len_mult times
        // the source. When rc is 0 the formats agree and the copy is used as it is.
        pcm->bytes.resize(rc == 0 ? bytes : bytes * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(pcm->bytes.data(), clip->pcm.data(), bytes);
        if (rc > 0) {
            cvt.buf = pcm->bytes.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::Error(Cat("__Play: cannot convert ", clip->name, ": ", SDL_GetError()));
                return nullptr;
            }
            // Cut to the converted length; otherwise the unused tail would be played too.
            pcm->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
        }
        // Reached only on success, so a clip that failed is tried, and logged, again at the next
        // Play.
        _cache[clip.get()] = {clip, pcm};
        return pcm;
    }

    int _frequency;
    Uint16 _format;
    int _channels;
    int _allocated = kChannels;
    float _master = 1;
    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<Fading> _fading;
    std::unordered_map<const Sound*, Cached> _cache;
};

}  // namespace

bool InstallMixerAudio() {
    auto fail = [](std::string_view why) {
        Log::Error(Cat("__InstallMixerAudio: no sound device (", why, "); sounds stay silent"));
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    const std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    // The dummy driver plays nothing, so it is treated like having no device.
    if (driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("the dummy audio driver");
    }
    if (Mix_OpenAudio(Sound::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied into a string first, because shutting down the subsystem may overwrite the error
        // text.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks what the device was really opened with; clips are converted to this format, not to the
    // one requested.
    Mix_QuerySpec(&frequency, &format, &channels);
    // Must match the starting value of _allocated, from which Start doubles the pool.
    Mix_AllocateChannels(kChannels);
    // Channels stay at full volume because each voice's own volume is carried by its chunk.
    Mix_Volume(-1, MIX_MAX_VOLUME);
    // From here the backend owns the open device: its destructor closes the mixer and quits the
    // audio subsystem.
    Audio::Install(std::make_unique<MixerAudio>(frequency, format, channels));
    Log::Info(
        Cat("__InstallMixerAudio: ", driver, " at ", frequency, " Hz, ", channels, " channels"));
    return true;
}

}  // namespace engine::sdl
