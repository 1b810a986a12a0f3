// An animator: named clips, each a tween timeline built on the animated object, played by name.
// It knows which clip it plays and whether that clip has run to its end, so a table can play a
// banner's or a shield's clip by name and ask after it.
//
// Playing a clip stops the one playing (it stays where it was) and starts the new one from its
// beginning; its first step is in the next frame, as for any tween. The timeline dies with the
// animator. Hiding the object or disabling the animator stops the clip; showing it again plays
// the default clip, when one is named.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/sequence.h"

namespace engine {

struct AnimationClip {
    std::string name;
    // Makes the clip's timeline on the animated object (the animator's own).
    std::function<SequencePtr(SceneObject& animated)> build;
};

class Animator : public Component {
public:
    Animator() = default;
    // A clone keeps the clips, not what the original was playing.
    Animator(const Animator& o) : Component(o), clips(o.clips), defaultClip(o.defaultClip) {}

    std::vector<AnimationClip> clips;
    // Played each time the animator comes alive; none when empty.
    std::string defaultClip;

    // Adds a clip, or replaces the one of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const;

    // Plays the named clip from its start. An unknown name, or an animator that is not alive,
    // logs an error and changes nothing; returns whether the clip started.
    bool Play(std::string_view name);
    // Stops the clip where it is; it counts as neither playing nor finished.
    void Stop();

    // The clip last started, until it is stopped; empty when none.
    const std::string& currentClip() const { return _current; }
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const { return _current == name && IsPlaying(); }
    // Whether the current clip has run to its end (never, for an endless loop).
    bool IsFinished() const;
    // How far the current clip is, from 0 at its start to 1 at its end (its loops counted).
    float normalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimationClip* Find(std::string_view name) const;

    std::string _current;
    SequencePtr _playing;
};

}  // namespace engine
