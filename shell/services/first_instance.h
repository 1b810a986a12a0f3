// The rule of the persistent services: the first instance is kept across scenes and answers
// through its handle; a copy that a later scene brings destroys itself.
#pragma once

#include <string_view>

#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"

namespace Commons {

// True when self is (now) the instance; false when it is a copy, which goes, saying copyNote.
template <class T>
bool KeepFirstInstance(engine::Handle<T>& instance, T* self, std::string_view copyNote = {}) {
    if (instance && instance.get() != self) {
        if (!copyNote.empty()) engine::Log::Info(copyNote);
        engine::SceneObject::Destroy(&self->gameObject());
        return false;
    }
    instance = self;
    engine::SceneObject::KeepAcrossScenes(&self->gameObject());
    return true;
}

}  // namespace Commons
