/*
 * Starts two endless sequences on the emoji when enabled and kills them when disabled, both built
 * around one recorded resting position.
 */
#include "shell/overlay/emoji_animation.h"

#include "engine/tweens.h"

namespace Commons {

void EmojiAnimation::OnEnable() {
    engine::RectTransform* emoji = mEmojiTrans.get();
    if (!mIsCelebrating || !emoji) return;
    // Zero stands for "not recorded yet". Later activations reuse the record, since the emoji may
    // have been stopped in mid-bounce.
    if (_initPos.x * _initPos.x + _initPos.y * _initPos.y < 1e-10f) {
        _initPos = emoji->anchoredPosition;
    }
    emoji->anchoredPosition = _initPos;
    emoji->localEulerAngles = {0, 0, 0};

    // Both loops last 1.1 s, so the bounce and the wiggle stay in step.
    _moveSeq = engine::tw::Seq();
    _moveSeq->Append(engine::tw::AnchorPosY(*emoji, _initPos.y + 100, 0.3f))
        ->AppendInterval(0.5f)
        ->Append(engine::tw::AnchorPos(*emoji, _initPos, 0.3f))
        ->SetLoops(-1)
        ->SetLink(*this);

    _rotSeq = engine::tw::Seq();
    // 0.27 s of rest, 0.5 s for the five turns and 0.33 s of rest make 1.1 s, matching the
    // bounce's 0.3 + 0.5 + 0.3. Change one and the other must follow.
    _rotSeq->AppendInterval(0.27f);
    const float steps[][2] = {
        {-15, 0.15f}, {11.25f, 0.125f}, {-7.5f, 0.075f}, {3.75f, 0.075f}, {0, 0.075f}};
    for (const auto& step : steps) {
        _rotSeq->Append(engine::tw::LocalRotate(*emoji, {0, 0, step[0]}, step[1]));
    }
    _rotSeq->AppendInterval(0.33f)->SetLoops(-1)->SetLink(*this);
}

void EmojiAnimation::OnDisable() {
    // Killed here so the next OnEnable doesn't add a second pair of loops.
    if (_moveSeq) _moveSeq->Kill();
    if (_rotSeq) _rotSeq->Kill();
    _moveSeq.reset();
    _rotSeq.reset();
}

void EmojiAnimation::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mEmojiTrans);
}

}  // namespace Commons
