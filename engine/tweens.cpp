/*
 * Builds tweens as pairs of callbacks: the first records where the property stands, the second
 * turns the progress k into a value and writes it back. Plain properties pass a getter and a
 * setter to ValueTween, while rotations, shakes, punches and paths build their own pair. The two
 * callbacks share a small heap state, so the first must run before the second. Tweens of a
 * transform or component are bound to that object and its life, and each finished tween goes to
 * the runtime's tween manager, which also answers Kill and IsTweening.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace engine::tw {
namespace {

// Returns the same pointer it hands to the manager, so settings the caller chains on afterwards
// reach the running tween and not a copy.
TweenerPtr Register(TweenerPtr t) {
    Runtime::Get().tweens().Add(t);
    return t;
}

// A tween of one value read by get and written by set, bound to a target.
template <class T, class Get, class Set>
TweenerPtr ValueTween(const void* target, LifeRef life, Get get, Set set, T end, float duration) {
    struct State {
        T start{};
        T end{};
    };
    // Shared because the two callbacks are separate closures: the start written by one must be
    // seen by the other, and both outlive this call.
    auto st = std::make_shared<State>();
    st->end = end;
    auto t = std::make_shared<Tweener>(
        duration, [st, get] { st->start = get(); },
        [st, set](float k) { set(mathf::Lerp(st->start, st->end, k)); });
    // The callbacks hold a raw pointer to the target, so the tween must end when the target does;
    // the life reference ties the two together.
    t->Bind(target, std::move(life));
    return Register(t);
}

// Works out the end angles so that a plain per-axis lerp from start turns the intended way. Fast
// from 350 to 10 ends at 370, a turn of 20 and not of -340. Incremental by 360 from 90 ends at
// 450, one whole turn.
Vec3 RotationEnd(Vec3 start, Vec3 to, RotateMode mode) {
    switch (mode) {
        case RotateMode::Fast:
            return {start.x + mathf::DeltaAngle(start.x, to.x),
                    start.y + mathf::DeltaAngle(start.y, to.y),
                    start.z + mathf::DeltaAngle(start.z, to.z)};
        case RotateMode::FullTurns:
            return to;
        case RotateMode::Incremental:
            return start + to;
    }
    return to;
}

// Shared by Rotate and LocalRotate. The end depends on the start angles in two of the modes, so
// both are worked out in the start callback and not when the tween is made.
TweenerPtr RotationTween(RectTransform& rt, Vec3 to, float duration, RotateMode mode, bool world) {
    struct State {
        Vec3 start, end;
    };
    auto st = std::make_shared<State>();
    RectTransform* p = &rt;
    auto t = std::make_shared<Tweener>(
        duration,
        [st, p, to, mode, world] {
            Vec3 s = world ? p->eulerAngles() : p->localEulerAngles;
            // Keep the current turn when the stored angle wandered outside 0..360.
            if (!world && mode != RotateMode::FullTurns) {
                // For example, a stored 370 becomes 10 before the end is derived from it.
                // FullTurns skips this, so going from a stored 720 to 0 unwinds both turns.
                s = {mathf::Repeat360(s.x), mathf::Repeat360(s.y), mathf::Repeat360(s.z)};
            }
            st->start = s;
            st->end = RotationEnd(s, to, mode);
        },
        [st, p, world](float k) {
            // Angles are blended axis by axis, not as an orientation, which is what lets an end
            // beyond 360 spin: from 0 to 720, k = 0.25 gives 180.
            const Vec3 v = mathf::Lerp(st->start, st->end, k);
            if (world) {
                p->SetEulerAngles(v);
            } else {
                p->localEulerAngles = v;
            }
        });
    t->Bind(&rt, rt.Life());
    return Register(t);
}

// Offsets of a shake, one per vibrato step, ending at zero.
std::vector<Vec3> ShakeKeys(float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // With vibrato 10 over 0.5 seconds this is 5 swings, so 6 keys with the closing zero. The
    // floor of 2 keeps very short or zero-length shakes valid for SampleKeys.
    const int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    std::vector<Vec3> keys;
    keys.reserve(static_cast<size_t>(count) + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // With 5 swings and fadeOut the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        const float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1;
        // Each shake swings roughly back across the centre, turned by up to `randomness`.
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        const float a = angle * kDeg2Rad;
        // The angle covers x and y; z has no part in it and gets its own random share of the
        // strength.
        const float tilt = Random::Range(-1.0f, 1.0f);
        keys.push_back({std::cos(a) * strength.x * decay, std::sin(a) * strength.y * decay,
                        tilt * strength.z * decay});
    }
    // The closing zero brings the property back to its recorded start when the shake runs to its
    // end.
    keys.push_back({0, 0, 0});
    return keys;
}

Vec3 SampleKeys(const std::vector<Vec3>& keys, float k) {
    k = mathf::Clamp01(k);
    const float f = k * static_cast<float>(keys.size() - 1);
    // At k = 1, f is the last index; holding i one below it keeps keys[i + 1] in range and the
    // blend then lands fully on the last key.
    const size_t i = std::min(static_cast<size_t>(f), keys.size() - 2);
    return mathf::Lerp(keys[i], keys[i + 1], f - static_cast<float>(i));
}

// Common body of the shakes: get and set choose the property, and each step writes start plus
// offset, so rounding does not build up from step to step.
template <class Get, class Set>
TweenerPtr ShakeTween(RectTransform& rt, float duration, Vec3 strength, int vibrato,
                      float randomness, bool fadeOut, Get get, Set set) {
    struct State {
        Vec3 start;
        std::vector<Vec3> keys;
    };
    auto st = std::make_shared<State>();
    auto t = std::make_shared<Tweener>(
        duration,
        [=] {
            // The start and the random keys are both taken here, so the shake swings around the
            // value the property has when this callback runs.
            st->start = get();
            st->keys = ShakeKeys(duration, strength, vibrato, randomness, fadeOut);
        },
        [st, set](float k) { set(st->start + SampleKeys(st->keys, k)); });
    // The keys are evenly spaced in k and carry their own fading; another ease would bunch the
    // shakes together in time.
    t->SetEase(Ease::Linear);
    t->Bind(&rt, rt.Life());
    return Register(t);
}

// Point on the curve between p1 and p2, with p0 and p3 shaping the bends. At t = 0 the sum is p1 *
// 2, halved to p1; at t = 1 it reduces to p2. Segments therefore join exactly at the points given.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

TweenerPtr AnchorPos(RectTransform& rt, Vec2 to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->anchoredPosition; },
        [p](Vec2 v) { p->anchoredPosition = v; }, to, duration);
}

// Writes x alone, so an AnchorPosY tween can run on the same transform at the same time. A full
// AnchorPos tween would overwrite both axes.
TweenerPtr AnchorPosX(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->anchoredPosition.x; },
        [p](float v) { p->anchoredPosition.x = v; }, to, duration);
}

TweenerPtr AnchorPosY(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->anchoredPosition.y; },
        [p](float v) { p->anchoredPosition.y = v; }, to, duration);
}

TweenerPtr Move(RectTransform& rt, Vec3 to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to,
        duration);
}

TweenerPtr MoveX(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->position().x; },
        [p](float v) {
            // Position is reached through accessors, so one axis is changed by reading the whole
            // vector again at each step. Keeping y and z from the start would undo movement made
            // by others meanwhile.
            Vec3 pos = p->position();
            pos.x = v;
            p->SetPosition(pos);
        },
        to, duration);
}

TweenerPtr MoveY(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->position().y; },
        [p](float v) {
            Vec3 pos = p->position();
            pos.y = v;
            p->SetPosition(pos);
        },
        to, duration);
}

TweenerPtr LocalMove(RectTransform& rt, Vec3 to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); },
        to, duration);
}

TweenerPtr LocalMoveX(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->localPosition().x; },
        [p](float v) {
            // Same read, change and write as MoveX, but in local space.
            Vec3 pos = p->localPosition();
            pos.x = v;
            p->SetLocalPosition(pos);
        },
        to, duration);
}

TweenerPtr LocalMoveY(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->localPosition().y; },
        [p](float v) {
            Vec3 pos = p->localPosition();
            pos.y = v;
            p->SetLocalPosition(pos);
        },
        to, duration);
}

TweenerPtr Scale(RectTransform& rt, Vec3 to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->localScale; }, [p](Vec3 v) { p->localScale = v; }, to,
        duration);
}

// Sets the three axes to the same end value; axes that start out different still each run from
// their own start.
TweenerPtr Scale(RectTransform& rt, float uniform, float duration) {
    return Scale(rt, Vec3{uniform, uniform, uniform}, duration);
}

TweenerPtr ScaleX(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->localScale.x; }, [p](float v) { p->localScale.x = v; }, to,
        duration);
}

TweenerPtr ScaleY(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->localScale.y; }, [p](float v) { p->localScale.y = v; }, to,
        duration);
}

TweenerPtr Rotate(RectTransform& rt, Vec3 worldEuler, float duration, RotateMode mode) {
    return RotationTween(rt, worldEuler, duration, mode, true);
}

TweenerPtr LocalRotate(RectTransform& rt, Vec3 euler, float duration, RotateMode mode) {
    return RotationTween(rt, euler, duration, mode, false);
}

TweenerPtr Size(RectTransform& rt, Vec2 to, float duration) {
    RectTransform* p = &rt;
    return ValueTween(
        &rt, rt.Life(), [p] { return p->sizeDelta; }, [p](Vec2 v) { p->sizeDelta = v; }, to,
        duration);
}

TweenerPtr Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return ValueTween(
        &group, group.Life(), [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, alpha,
        duration);
}

// Touches the alpha channel and leaves red, green and blue to whatever else sets them.
TweenerPtr Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return ValueTween(
        &graphic, graphic.Life(), [g] { return g->color.a; }, [g](float v) { g->color.a = v; },
        alpha, duration);
}

// Writes all four channels, so `to` also decides the final opacity, and a Fade on the same graphic
// would compete with it for alpha.
TweenerPtr Tint(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return ValueTween(
        &graphic, graphic.Life(), [g] { return g->color; }, [g](Color v) { g->color = v; }, to,
        duration);
}

// Steps through SetValue, not a stored field, so each step is a value change like one made by
// other code.
TweenerPtr Value(Slider& slider, float to, float duration) {
    Slider* s = &slider;
    return ValueTween(
        &slider, slider.Life(), [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to,
        duration);
}

// Has no start callback because both ends are given. It is not bound to an object either, so
// whatever onStep captures must stay valid until the tween ends or is killed. An empty onStep is
// allowed.
TweenerPtr Float(float from, float to, float duration, std::function<void(float)> onStep) {
    auto t = std::make_shared<Tweener>(duration, nullptr, [from, to, onStep](float k) {
        if (onStep) onStep(mathf::Lerp(from, to, k));
    });
    return Register(t);
}

TweenerPtr Int(int from, int to, float duration, std::function<void(int)> onStep) {
    auto t = std::make_shared<Tweener>(duration, nullptr, [from, to, onStep](float k) {
        if (onStep) {
            // In double so large counts stay exact; halves go to the even neighbour.
            const double span = static_cast<double>(to) - static_cast<double>(from);
            onStep(mathf::RoundToInt(static_cast<double>(from) + span * static_cast<double>(k)));
        }
    });
    return Register(t);
}

// Turns the curve into a polyline with a running length, then moves along it by distance and not
// by curve parameter, since equal parameter steps cover unequal distances. With no points the
// transform stays where it is.
TweenerPtr Path(RectTransform& rt, std::vector<Vec3> points, float duration, PathSpace space,
                int resolution) {
    struct State {
        std::vector<Vec3> samples;
        std::vector<float> lengths;  // running length at each sample
    };
    auto st = std::make_shared<State>();
    RectTransform* p = &rt;
    const bool world = space == PathSpace::World;
    // At least one sample per segment, which also keeps the division by resolution valid.
    resolution = std::max(1, resolution);
    auto t = std::make_shared<Tweener>(
        duration,
        [st, p, points, world, resolution] {
            std::vector<Vec3> way;
            // The current position is the first waypoint, read in the same space the steps write
            // to.
            way.push_back(world ? p->position() : p->localPosition());
            way.insert(way.end(), points.begin(), points.end());
            st->samples.clear();
            st->lengths.clear();
            st->samples.push_back(way.front());
            st->lengths.push_back(0);
            for (size_t i = 0; i + 1 < way.size(); ++i) {
                // The first and last segments have no outer neighbour, so their own end point is
                // used twice in its place.
                const Vec3 p0 = way[i == 0 ? 0 : i - 1];
                const Vec3 p3 = way[std::min(i + 2, way.size() - 1)];
                // Begins at 1 because the sample at 0 is the end of the segment before, already
                // stored.
                for (int s = 1; s <= resolution; ++s) {
                    const float u = static_cast<float>(s) / static_cast<float>(resolution);
                    const Vec3 q = CatmullRom(p0, way[i], way[i + 1], p3, u);
                    st->lengths.push_back(st->lengths.back() + (q - st->samples.back()).Length());
                    st->samples.push_back(q);
                }
            }
        },
        [st, p, world](float k) {
            if (st->samples.empty()) return;
            Vec3 at = st->samples.back();
            const float total = st->lengths.back();
            // The last sample, set above, stands for k of 1 or more and for a path without length,
            // where there is no distance to divide up.
            if (total > 0 && k < 1) {
                const float want = std::max(0.0f, k) * total;
                // Finds the first sample at or beyond the wanted distance. With lengths 0, 10 and
                // 30, k = 0.5 wants 15, finds index 2, and goes (15 - 10) / 20 = 0.25 of the way
                // from sample 1 to sample 2.
                auto it = std::lower_bound(st->lengths.begin(), st->lengths.end(), want);
                const size_t i = static_cast<size_t>(
                    std::max<std::ptrdiff_t>(1, std::distance(st->lengths.begin(), it)));
                const float seg = st->lengths[i] - st->lengths[i - 1];
                // Repeated points give segments of no length, where the division is skipped.
                const float f = seg > 0 ? (want - st->lengths[i - 1]) / seg : 0;
                at = mathf::Lerp(st->samples[i - 1], st->samples[i], f);
            }
            if (world) {
                p->SetPosition(at);
            } else {
                p->SetLocalPosition(at);
            }
        });
    t->Bind(&rt, rt.Life());
    return Register(t);
}

TweenerPtr ShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, int vibrato,
                          float randomness, bool fadeOut) {
    RectTransform* p = &rt;
    // The zero z strength leaves x and y offsets only, and the setter drops z again.
    return ShakeTween(
        rt, duration, Vec3{strength.x, strength.y, 0}, vibrato, randomness, fadeOut,
        [p] { return Vec3(p->anchoredPosition); }, [p](Vec3 v) { p->anchoredPosition = v.xy(); });
}

// Shakes the local position, so movement of a parent during the shake is not overwritten.
TweenerPtr ShakePosition(RectTransform& rt, float duration, Vec3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    RectTransform* p = &rt;
    return ShakeTween(
        rt, duration, strength, vibrato, randomness, fadeOut, [p] { return p->localPosition(); },
        [p](Vec3 v) { p->SetLocalPosition(v); });
}

TweenerPtr ShakeScale(RectTransform& rt, float duration, Vec3 strength, int vibrato,
                      float randomness, bool fadeOut) {
    RectTransform* p = &rt;
    return ShakeTween(
        rt, duration, strength, vibrato, randomness, fadeOut, [p] { return p->localScale; },
        [p](Vec3 v) { p->localScale = v; });
}

// One strength for all axes, yet not an even scaling: x, y and z get different offsets from the
// same shake.
TweenerPtr ShakeScale(RectTransform& rt, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    return ShakeScale(rt, duration, Vec3{strength, strength, strength}, vibrato, randomness,
                      fadeOut);
}

TweenerPtr PunchScale(RectTransform& rt, Vec3 punch, float duration, int vibrato,
                      float elasticity) {
    struct State {
        Vec3 start;
    };
    auto st = std::make_shared<State>();
    RectTransform* p = &rt;
    // Number of half waves over the whole tween. Vibrato 10 over 0.5 seconds gives 5: out, back,
    // out, back, out.
    const float swings = std::max(1, vibrato) * std::max(0.1f, duration);
    auto t = std::make_shared<Tweener>(
        duration, [st, p] { st->start = p->localScale; },
        [st, p, punch, swings, elasticity](float k) {
            k = mathf::Clamp01(k);
            // A damped swing: out by the punch, back past the start by the elasticity, dying out.
            const float wave = std::sin(k * kPi * swings);
            const float damp = 1 - k;
            // Elasticity scales the backward half alone; at 0 the scale does not pass the start.
            // With 5 half waves and elasticity 0.5, k = 0.1 gives 0.9 of the punch and k = 0.3
            // gives -0.35.
            const float amount = wave >= 0 ? wave : wave * mathf::Clamp01(elasticity);
            // The damping is 0 at k = 1, so the scale ends at its start even when the half waves
            // do not come out whole.
            p->localScale = st->start + punch * (amount * damp);
        });
    t->SetEase(Ease::Linear);
    t->Bind(&rt, rt.Life());
    return Register(t);
}

// A tween of no length with nothing to write: the delay does the waiting and completion runs fn.
// It is bound to no object, so fn must cope with things it refers to having gone.
TweenerPtr DelayedCall(float delay, std::function<void()> fn, bool realTime) {
    auto t = std::make_shared<Tweener>(0.0f, nullptr, nullptr);
    t->SetDelay(delay)->SetRealTime(realTime)->OnComplete(std::move(fn));
    return Register(t);
}

// The sequence is handed to the manager while still empty; the caller fills it through the
// returned pointer.
SequencePtr Seq() {
    auto s = std::make_shared<Sequence>();
    Runtime::Get().tweens().Add(s);
    return s;
}

// The target is a bare address, so pass the same object that was given to the tween maker, such as
// the graphic and not its transform.
int Kill(const void* target, bool complete) {
    return Runtime::Get().tweens().Kill(target, complete);
}

bool IsTweening(const void* target) {
    return Runtime::Get().tweens().IsTweening(target);
}

}  // namespace engine::tw
