// Small helpers the table's components share: the shared clips, and a card view's faces.
#pragma once

#include "card_kit/card_builder.h"
#include "engine/object.h"
#include "shell/services/audio_clip.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace GinRummy {

inline void PlayClip(const Commons::AudioClip& clip) {
    if (Commons::AudioManager* a = Commons::AudioManager::Instance.get()) a->PlayAudioClip(clip);
}

// One of the shared table clips, when the holder is there.
inline void PlayShared(Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    if (Commons::AudioClipsHolder* h = Commons::AudioClipsHolder::Instance.get())
        PlayClip(h->*clip);
}

// A view lies face down while its back's horizontal scale is above 0.
inline bool IsFaceDown(const engine::SceneObject& view, const Commons::CardBuilder* builder) {
    const int back = builder ? builder->cardBackIndex : 3;
    const engine::SceneObject* b = view.GetChild(back);
    return b && b->transform().localScale.x > 0;
}

inline void SetChildActive(engine::SceneObject& view, int index, bool active) {
    if (engine::SceneObject* c = view.GetChild(index)) c->SetActive(active);
}

}  // namespace GinRummy
