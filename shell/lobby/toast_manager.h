// The lobby's toast: registers itself while it lives; nothing more.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace Commons {

class ToastManager : public engine::Component {
public:
    static inline engine::Handle<ToastManager> Instance;

    engine::Handle<engine::RectTransform> mToastTrans;
    engine::Handle<engine::Text> mToastText;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        // Cleared only while this toast is the registered one: if a newer toast's Awake has
        // already taken Instance over, the older one's end must not unregister it.
        if (Instance.get() == this) Instance = nullptr;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(mToastTrans);
        map.Remap(mToastText);
    }
};

}  // namespace Commons
