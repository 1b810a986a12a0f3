// The buttons of a table's controls.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace Commons::TableKit {

// The ui kit's pill button, with a fade group of its own so the table can fade it in and out
// apart from its row.
engine::Button* AddFadingPillButton(engine::SceneObject* parent, const std::string& name,
                                    engine::SpritePtr sprite, const std::string& label,
                                    engine::Vec2 pos, engine::Vec2 size);

// A press calls the component's method while the component lives; once it is gone a press does
// nothing.
template <class T, class Method>
void OnPress(engine::Button& button, engine::Handle<T> target, Method method) {
    button.onClick.AddListener([target, method] {
        if (T* t = target.get()) std::invoke(method, t);
    });
}

}  // namespace Commons::TableKit
