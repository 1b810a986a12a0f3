/*
 * Fades panels in and out and runs number labels up or down, handing back the tween, or null when
 * the change was made at once.
 */
#include "games/betting/blackjack/blackjack_ui.h"

#include <cmath>

#include "engine/handle.h"
#include "engine/tweens.h"

namespace Blackjack {

engine::TweenerPtr ToggleCanvasGroup(engine::CanvasGroup* holderCg, bool isActive, bool isInitial) {
    if (!holderCg) return nullptr;
    // Needed before a new show: a fade-out still under way would switch the group off when it
    // completed.
    engine::tw::Kill(holderCg);
    engine::SceneObject& o = holderCg->gameObject();
    if (isInitial) {
        holderCg->alpha = isActive ? 1.0f : 0.0f;
        o.SetActive(isActive);
        return nullptr;
    }
    if (isActive) {
        // Only a hidden group starts from zero; one caught in the middle of fading out brightens
        // from its present alpha without a flash.
        if (!o.activeSelf()) {
            holderCg->alpha = 0;
            o.SetActive(true);
        }
        return engine::tw::Fade(*holderCg, 1, kToggleDur);
    }
    engine::Handle<engine::SceneObject> h(&o);
    auto t = engine::tw::Fade(*holderCg, 0, kToggleDur);
    t->OnComplete([h] {
        if (h) h->SetActive(false);
    });
    return t;
}

engine::TweenerPtr CountChips(engine::Text* text, Chips from, Chips to, float dur,
                              const std::string& prefix) {
    if (!text) return nullptr;
    engine::Handle<engine::Text> h(text);
    auto write = [h, prefix](Chips v) {
        if (h) h->text = prefix + FormatChips(v);
    };
    // With nothing to animate the target is written directly and null is returned, so callers must
    // check before chaining onto the result.
    if (dur <= 0 || from == to) {
        write(to);
        return nullptr;
    }
    write(from);
    // Stepped in long double so 64-bit amounts count without overflow.
    const long double a = static_cast<long double>(from);
    const long double span = static_cast<long double>(to) - a;
    auto t = engine::tw::Float(0, 1, dur, [write, a, span, to](float k) {
        // Rounds to whole chips: from 100 to 250, k = 0.5 shows 175. At the end the exact target
        // is used, not the rounded product.
        write(k >= 1 ? to : static_cast<Chips>(std::llround(a + span * k)));
    });
    t->OnComplete([write, to] { write(to); });
    t->SetTarget(text);
    return t;
}

}  // namespace Blackjack
