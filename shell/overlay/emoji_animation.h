// A celebrating emoji: a bounce and a wiggle that loop in step while its object is active.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace Commons {

class EmojiAnimation : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mEmojiTrans;
    bool mIsCelebrating = false;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Vec2 initPos() const { return _initPos; }

private:
    // Zero until the first celebrating activation records where the emoji rests.
    engine::Vec2 _initPos{0, 0};
    engine::SequencePtr _moveSeq;
    engine::SequencePtr _rotSeq;
};

}  // namespace Commons
