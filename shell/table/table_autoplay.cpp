/*
 * Finds where and when autoplay may press, and schedules its turn; objects are looked up at the
 * moment of use, since they may be gone by then.
 */
#include "shell/table/table_autoplay.h"

#include "engine/tweens.h"

namespace Commons {

std::optional<engine::Vec2> FanCardTapPoint(const engine::RectTransform* view,
                                            engine::Vec2 fraction) {
    if (!view) return std::nullopt;
    return AutoplaySeat::PointOn(view->gameObject(), fraction);
}

std::function<engine::SceneObject*()> Settled(engine::Handle<engine::SceneObject> object) {
    return [object]() -> engine::SceneObject* {
        engine::SceneObject* o = object.get();
        // One tween on any ancestor is enough to hold the press back; a dead handle skips the loop
        // and also gives null.
        for (engine::SceneObject* up = o; up; up = up->parent()) {
            if (engine::tw::IsTweening(&up->transform())) return nullptr;
        }
        return o;
    };
}

void AskAutoplayAfter(engine::Component& owner, float delay) {
    if (!AutoplaySeat::Instance) return;
    owner.Invoke(
        [] {
            // Looked up again because the seat may have gone during the delay.
            if (AutoplaySeat* seat = AutoplaySeat::Instance.get()) seat->OnHumanTurn();
        },
        delay);
}

}  // namespace Commons
