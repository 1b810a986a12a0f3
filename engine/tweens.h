// Ready-made tweens of the properties scenes animate, and the sequence and timer makers.
// Each property tween targets the component or transform it changes: Kill(target) finds it,
// and it dies with its target.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/sequence.h"
#include "engine/transform.h"
#include "engine/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Slider;
}  // namespace engine

namespace engine::tw {

// Positions
TweenerPtr AnchorPos(RectTransform& rt, Vec2 to, float duration);
TweenerPtr AnchorPosX(RectTransform& rt, float to, float duration);
TweenerPtr AnchorPosY(RectTransform& rt, float to, float duration);
TweenerPtr Move(RectTransform& rt, Vec3 worldTo, float duration);
TweenerPtr MoveX(RectTransform& rt, float worldX, float duration);
TweenerPtr MoveY(RectTransform& rt, float worldY, float duration);
TweenerPtr LocalMove(RectTransform& rt, Vec3 to, float duration);
TweenerPtr LocalMoveX(RectTransform& rt, float to, float duration);
TweenerPtr LocalMoveY(RectTransform& rt, float to, float duration);

// Scale
TweenerPtr Scale(RectTransform& rt, Vec3 to, float duration);
TweenerPtr Scale(RectTransform& rt, float uniform, float duration);
TweenerPtr ScaleX(RectTransform& rt, float to, float duration);
TweenerPtr ScaleY(RectTransform& rt, float to, float duration);

// Rotation. Fast: each angle the shortest way. FullTurns: to the angles as given, so 720 is two
// full turns. Incremental: by the given angles from where it is.
enum class RotateMode { Fast, FullTurns, Incremental };
TweenerPtr Rotate(RectTransform& rt, Vec3 worldEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
TweenerPtr LocalRotate(RectTransform& rt, Vec3 euler, float duration,
                       RotateMode mode = RotateMode::Fast);

// Size of the rectangle
TweenerPtr Size(RectTransform& rt, Vec2 to, float duration);

// Opacity and colour
TweenerPtr Fade(CanvasGroup& group, float alpha, float duration);
TweenerPtr Fade(Graphic& graphic, float alpha, float duration);
TweenerPtr Tint(Graphic& graphic, Color to, float duration);

// Slider value
TweenerPtr Value(Slider& slider, float to, float duration);

// Plain values, told to a callback at every step
TweenerPtr Float(float from, float to, float duration, std::function<void(float)> onStep);
TweenerPtr Int(int from, int to, float duration, std::function<void(int)> onStep);

// A Catmull-Rom path from where the transform is through the points, at an even speed;
// resolution is the number of samples per segment used to measure it.
enum class PathSpace { World, Local };
TweenerPtr Path(RectTransform& rt, std::vector<Vec3> points, float duration,
                PathSpace space = PathSpace::World, int resolution = 10);

// Shakes around the current value: strength per axis, vibrato shakes per second, randomness in
// degrees (how far each shake may turn from the last), fading out towards the end.
TweenerPtr ShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenerPtr ShakePosition(RectTransform& rt, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenerPtr ShakeScale(RectTransform& rt, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
TweenerPtr ShakeScale(RectTransform& rt, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
// Punches outwards by `punch` and springs back to the start.
TweenerPtr PunchScale(RectTransform& rt, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Timers and timelines
TweenerPtr DelayedCall(float delay, std::function<void()> fn, bool realTime = false);
SequencePtr Seq();

// Kills the tweens of a target (a transform, canvas group, graphic, slider or an id set with
// SetTarget); returns how many.
int Kill(const void* target, bool complete = false);
bool IsTweening(const void* target);

}  // namespace engine::tw
