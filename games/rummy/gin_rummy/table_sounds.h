// A clip through the sound service, when it is there.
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

}  // namespace GinRummy
