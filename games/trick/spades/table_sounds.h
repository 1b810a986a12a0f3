// The shared table clips the Spades table plays, and a card view's face-down test.
#pragma once

#include "card_kit/card_builder.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Spades {

// One of the shared clips, when the sound service and the clips are there; the source playing it.
inline engine::Handle<engine::AudioSource> PlayTableClip(
    Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (!audio || !clips) return {};
    return audio->PlayAudioClip(clips->*clip);
}

// A view lies face down while its back's horizontal scale is above 0.
inline bool IsFaceDown(const engine::SceneObject& view, const Commons::CardBuilder* builder) {
    const engine::SceneObject* back = view.GetChild(builder ? builder->cardBackIndex : 3);
    return back && back->transform().localScale.x > 0;
}

// Shows or hides a card view's child (a shadow, the dark overlay) by its index.
inline void ShowCardChild(engine::SceneObject& view, int index, bool isActive) {
    if (engine::SceneObject* child = view.GetChild(index)) child->SetActive(isActive);
}

}  // namespace Spades
