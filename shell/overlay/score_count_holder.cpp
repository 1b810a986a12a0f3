/*
 * Animates the score widget when a high score ends a game, and lets it take over another
 * rectangle's place in the scene tree.
 */
#include "shell/overlay/score_count_holder.h"

#include "engine/tweens.h"

namespace Commons {

void ScoreCountHolder::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mBestScoreHolderTrans);
    map.Remap(mScoreHolderTrans);
    map.Remap(mBestScoreCountText);
    map.Remap(mScoreCountText);
}

void ScoreCountHolder::OnGameOverHighScoreReached() {
    if (engine::RectTransform* best = mBestScoreHolderTrans.get()) {
        engine::tw::AnchorPosX(*best, 0, 0.35f);
    }
    if (engine::RectTransform* score = mScoreHolderTrans.get()) {
        engine::tw::Scale(*score, 0.0f, 0.35f);
    }
}

void ScoreCountHolder::SetParent(engine::RectTransform& scoreHolderTrans) {
    engine::SceneObject& place = scoreHolderTrans.gameObject();
    engine::SceneObject& self = gameObject();
    self.SetParent(place.parent(), true);
    // The index counts among the new parent's children, so it must be set after the reparenting
    // above.
    self.SetSiblingIndex(place.GetSiblingIndex());
    transform().SetPosition(scoreHolderTrans.position());
    // Replaces whatever scale the move left.
    transform().localScale = {1, 1, 1};
}

}  // namespace Commons
