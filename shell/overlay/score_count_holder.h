// A game's score widget: the score and the best score, which the single-player result panel
// takes over at the end.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace Commons {

class ScoreCountHolder : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mBestScoreHolderTrans;
    engine::Handle<engine::RectTransform> mScoreHolderTrans;
    engine::Handle<engine::Text> mBestScoreCountText;
    engine::Handle<engine::Text> mScoreCountText;

    void RemapReferences(const engine::CloneMap& map) override;

    // The best score slides to the middle and the score shrinks away.
    void OnGameOverHighScoreReached();
    // Moves the widget under scoreHolderTrans's parent, in its place and at scale 1.
    void SetParent(engine::RectTransform& scoreHolderTrans);
};

}  // namespace Commons
