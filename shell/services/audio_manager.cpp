/*
 * Plays clips through two growing pools of audio sources, one for music and one for sounds, after
 * asking the settings switches. Music is set on its source as a looping clip that can be paused
 * and resumed, while sounds are fired as one-shots. _wasMusicPlaying runs parallel to the music
 * pool and remembers which tracks to resume when music is switched on again.
 */
#include "shell/services/audio_manager.h"
#include "shell/services/first_instance.h"

#include "engine/log.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/settings_switches.h"

namespace Commons {

namespace {

std::string ClipName(const engine::SoundPtr& clip) {
    return clip ? clip->name : std::string();
}

}  // namespace

void AudioManager::Awake() {
    if (!KeepFirstInstance(Instance, this,
                           "__AudioManager: an audio manager runs already; this copy goes"))
        return;
}

engine::Handle<engine::AudioSource> AudioManager::PlayAudioClip(const AudioClip* audioClip) {
    // The sound and music switches themselves are asked in the overload called below; this form
    // only makes sure there is a clip and a panel.
    if (!audioClip || !SettingsSwitches::Current || !audioClip->mClip) return {};
    engine::Log::Info(
        engine::Cat("__PlayAudioClip_1:Play audio clip ", ClipName(audioClip->mClip)));
    return PlayAudioClip(audioClip->mClip, audioClip->mVolume, audioClip->mIsMusic);
}

engine::Handle<engine::AudioSource> AudioManager::PlayAudioClip(const engine::SoundPtr& clip,
                                                                float volume, bool isMusic) {
    // As the record form: the switches belong to the settings panel, and without it there is
    // nothing to ask whether a sound may play.
    SettingsSwitches* settings = SettingsSwitches::Current.get();
    if (!clip || !settings) return {};
    // Only sounds are refused here. Music goes on with its switch off, and its source is set up
    // but left paused.
    if (!isMusic && !settings->IsSettingIOn(Settings::SOUND)) return {};
    engine::Log::Info(engine::Cat("__PlayAudioClip_2:Play audio clip ", ClipName(clip)));

    int index = -1;
    engine::AudioSource* source = FreeSource(isMusic, &index);
    if (isMusic) {
        // A new clip replaces whatever the source held, paused or not.
        source->Stop();
        source->clip = clip;
        source->volume = volume;
        source->loop = true;
        if (settings->IsSettingIOn(Settings::MUSIC)) {
            source->Play();
        } else {
            _wasMusicPlaying[static_cast<std::size_t>(index)] = false;
            source->Pause();
        }
    } else {
        source->PlayOneShot(clip, volume);
    }
    return source;
}

// Returns the first idle source of the pool and adds one only when all are busy, so three sounds
// at once need three sources and later ones reuse them. A source that no longer exists is passed
// over but keeps its place, since the index must go on matching _wasMusicPlaying.
engine::AudioSource* AudioManager::FreeSource(bool isMusic, int* index) {
    auto& pool = isMusic ? _musicAudioSources : _soundAudioSources;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        engine::AudioSource* s = pool[i].get();
        if (s && !s->isPlaying()) {
            *index = static_cast<int>(i);
            return s;
        }
    }
    engine::SceneObject* holder = engine::SceneObject::Create(
        engine::Cat(isMusic ? "MusicSource " : "SoundSource ", pool.size()), &gameObject());
    auto* source = holder->AddComponent<engine::AudioSource>();
    // A new source stays silent until the caller starts it.
    source->playOnAwake = false;
    pool.emplace_back(source);
    // Each new music source gets its flag at once, which keeps the two lists the same length.
    if (isMusic) _wasMusicPlaying.push_back(true);
    *index = static_cast<int>(pool.size() - 1);
    return source;
}

void AudioManager::PlayButtonClickSound() {
    if (!AudioClipsHolder::Instance) return;
    PlayAudioClip(AudioClipsHolder::Instance->mButtonClickAudioClip);
}

void AudioManager::OnAudioToggle(bool isMusic, bool isOn) {
    if (isMusic && isOn) {
        for (std::size_t i = 0; i < _musicAudioSources.size(); ++i) {
            const bool was = i < _wasMusicPlaying.size() && _wasMusicPlaying[i];
            engine::Log::Info(engine::Cat("__OnAudioToggle: Was music on for ", i, "? = ", was));
            engine::AudioSource* s = _musicAudioSources[i].get();
            // Tracks that were idle when music went off stay silent.
            if (!was || !s) continue;
            s->Play();  // a paused source resumes where it paused
            engine::Log::Info(engine::Cat("__OnAudioToggle: Play ", ClipName(s->clip)));
        }
        return;
    }
    if (isMusic) _wasMusicPlaying.clear();
    engine::Log::Info(engine::Cat("__OnAudioToggle: Turn off music? = ", isMusic));
    for (auto& h : isMusic ? _musicAudioSources : _soundAudioSources) {
        engine::AudioSource* s = h.get();
        // The state is read before the pause, because a paused source no longer counts as playing.
        // One playing and one idle track give true and false, so only the first resumes. A lost
        // source records false to keep the indexes aligned.
        if (isMusic) _wasMusicPlaying.push_back(s && s->isPlaying());
        if (s) s->Pause();
    }
}

void AudioManager::OnSceneChange() {
    for (std::size_t i = 0; i < _musicAudioSources.size(); ++i) {
        if (engine::AudioSource* s = _musicAudioSources[i].get()) s->Stop();
        // A stopped track must not come back when music is switched on in the next scene.
        if (i < _wasMusicPlaying.size()) _wasMusicPlaying[i] = false;
    }
}

// The caller names a member of the holder, not a clip, so the sound comes from whichever holder is
// current at the time of the call. If the manager or the holder is absent, the handle returned is
// empty.
engine::Handle<engine::AudioSource> PlaySharedClip(AudioClip AudioClipsHolder::*clip) {
    AudioManager* audio = AudioManager::Instance.get();
    AudioClipsHolder* clips = AudioClipsHolder::Instance.get();
    if (!audio || !clips || !clip) return {};
    return audio->PlayAudioClip(clips->*clip);
}

}  // namespace Commons
