// What the Call Break table reads off a card view.
#pragma once

#include "card_kit/card_builder.h"
#include "engine/object.h"

namespace CallBreak {

// A view lies face down while its back's horizontal scale is above 0.
inline bool IsFaceDown(const engine::SceneObject& view, const Commons::CardBuilder* builder) {
    const engine::SceneObject* back = view.GetChild(builder ? builder->cardBackIndex : 3);
    return back && back->transform().localScale.x > 0;
}

}  // namespace CallBreak
