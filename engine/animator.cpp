/*
 * Runs at most one timeline per animator, held in _playing with its clip's name in _current; a
 * successful Play sets both and Stop clears both. The state queries ask the timeline itself, so
 * there is no separate flag to keep in step.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"

namespace engine {

void Animator::AddClip(AnimationClip clip) {
    for (AnimationClip& c : clips) {
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    }
    clips.push_back(std::move(clip));
}

bool Animator::HasClip(std::string_view name) const {
    return Find(name) != nullptr;
}

const AnimationClip* Animator::Find(std::string_view name) const {
    for (const AnimationClip& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool Animator::Play(std::string_view name) {
    // Copies: the name may be currentClip() itself, and a builder may add clips.
    std::string playing(name);
    const AnimationClip* clip = Find(playing);
    if (!clip || !clip->build) {
        Log::Error(
            Cat("__Animator.Play: ", gameObject().name, " has no clip named '", playing, "'"));
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Error(Cat("__Animator.Play: ", gameObject().name, " is not active; '", playing,
                       "' does not play"));
        return false;
    }
    // clip points into clips, so a builder that adds a clip could move the elements and destroy
    // the function while it runs.
    const auto build = clip->build;
    // From here the old clip is gone, so a builder that returns no timeline leaves nothing
    // playing.
    Stop();
    SequencePtr seq = build(gameObject());
    if (!seq) {
        Log::Error(Cat("__Animator.Play: clip '", playing, "' made no timeline"));
        return false;
    }
    seq->SetLink(*this);
    _playing = std::move(seq);
    _current = std::move(playing);
    return true;
}

void Animator::Stop() {
    if (_playing) _playing->Kill();
    _playing.reset();
    _current.clear();
}

bool Animator::IsPlaying() const {
    return _playing && _playing->IsActive() && !_playing->IsComplete();
}

bool Animator::IsFinished() const {
    // A timeline that reached its end stays in _playing until the next Stop, which keeps this
    // true.
    return _playing && _playing->IsComplete();
}

float Animator::normalizedTime() const {
    if (!_playing) return 0;
    if (_playing->IsComplete()) return 1;
    const float total = _playing->Duration(true);
    if (total <= 0) return 0;  // endless or empty
    // With 3 seconds elapsed of a total of 6 this gives 0.5.
    return std::clamp(_playing->Elapsed() / total, 0.0f, 1.0f);
}

void Animator::OnEnable() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::OnDisable() {
    Stop();
}

}  // namespace engine
