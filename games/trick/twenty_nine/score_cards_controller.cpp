/*
 * Shows each team's game score by swapping the sprite on a face card and sliding and turning the
 * back card over it. UpdateScoreCards animates a change: the holder grows, the back card moves, by
 * way of its start position when the sign flips, and ResetCardScale then runs the caller's
 * callback and shrinks the holder. SetResumeScore puts the cards in place without animation. Both
 * first make sure the starting layout has been recorded, since later moves are measured against
 * it.
 */
#include "games/trick/twenty_nine/score_cards_controller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/tweens.h"

namespace TwentyNine {
namespace {

namespace tw = engine::tw;

// The distance stays squared to spare a root, so thresholds compared with it must be squared too.
float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void ScoreCardsController::Start() {
    RecordInitialLayout();
}

// Records only once, at the first call from Start, UpdateScoreCards or SetResumeScore, because a
// later reading could take a moved card or an enlarged holder for the starting layout.
void ScoreCardsController::RecordInitialLayout() {
    if (_hasInitialLayout) return;
    _hasInitialLayout = true;
    if (opponentBackCardTrans) _initOpponentBackCardPos = opponentBackCardTrans->anchoredPosition;
    if (teamBackCardTrans) _initClientBackCardPos = teamBackCardTrans->anchoredPosition;
    // The opponents' holder supplies the resting scale for both teams' holders.
    if (opponentTeamCardsHolder) _initCardsHolderScale = opponentTeamCardsHolder->localScale;
}

// Only the six object handles go through the map; sprites, offsets and durations stay as they are.
// A new object handle in this class needs its own line here.
void ScoreCardsController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(opponentTeamCardsHolder);
    map.Remap(clientTeamCardsHolder);
    map.Remap(opponentBackCardTrans);
    map.Remap(teamBackCardTrans);
    map.Remap(opponentCardImage);
    map.Remap(teamCardImage);
}

// A delay of zero or less runs the function before returning, so steps chained with no wait happen
// within the same call.
void ScoreCardsController::After(float seconds, std::function<void()> fn) {
    if (seconds <= 0) {
        fn();
        return;
    }
    Invoke(std::move(fn), seconds);
}

// isWon is only logged; the sign of the score picks the picture. When a team goes from +2 to -1,
// the holder grows for 0.25 s, the back card returns to its start in 0.35 s, the face turns to the
// spade, another 0.35 s pass, and the card moves to entry 0 in 0.35 s.
void ScoreCardsController::UpdateScoreCards(int score, bool isEnemy, bool isWon,
                                            std::function<void()> callback) {
    RecordInitialLayout();
    engine::Log::Info("__UpdateScoreCards: score = " + std::to_string(score) + ", isEnemy = " +
                      (isEnemy ? "True" : "False") + ", isWon = " + (isWon ? "True" : "False"));
    // One slot serves both teams, so a new call replaces a callback still waiting.
    _scoreCardsCallback = std::move(callback);
    engine::RectTransform* holder =
        isEnemy ? opponentTeamCardsHolder.get() : clientTeamCardsHolder.get();
    if (holder) tw::Scale(*holder, cardsAnimationScaleSize, cardsScaleDir);
    After(cardsScaleDir, [this, score, isEnemy] {
        engine::RectTransform* back =
            isEnemy ? opponentBackCardTrans.get() : teamBackCardTrans.get();
        engine::Image* face = isEnemy ? opponentCardImage.get() : teamCardImage.get();
        const engine::Vec2 p0 = isEnemy ? _initOpponentBackCardPos : _initClientBackCardPos;
        if (!back) return;
        engine::Handle<engine::RectTransform> b = back;
        if (score == 0) {
            // The limit is a squared distance: a card within 0.00001 units of its start counts as
            // being there and is not turned.
            if (SquaredDistance(back->anchoredPosition, p0) >= 1e-10f) {
                tw::LocalRotate(*back, {0, 0, -16}, cardMoveDur);
            }
            tw::AnchorPos(*back, p0, cardMoveDur)->OnComplete([this, isEnemy] {
                ResetCardScale(isEnemy);
            });
            return;
        }
        // A score of 8 is shown as 6. Zero has already returned above, so the size below lies
        // between 1 and 6.
        const int clamped = std::clamp(score, -6, 6);
        const bool winning = clamped > 0;
        bool& losing = isEnemy ? _isOpponentLosing : _isTeamLosing;
        float w = 0;
        // The flag holds the last shown state as "losing", so being equal to "winning" means the
        // sign has flipped. The back card then covers the face before the picture changes; with
        // the same sign there is no wait.
        if (losing == winning) {
            tw::AnchorPos(*back, p0, cardMoveDur);
            tw::LocalRotate(*back, {0, 0, 0}, cardMoveDur);
            w = cardMoveDur;
        }
        engine::Handle<engine::Image> f = face;
        After(w, [this, b, f, clamped, winning, isEnemy, w] {
            if (f) {
                f->sprite = isEnemy ? (winning ? diamondSprite : clubSprite)
                                    : (winning ? heartSprite : spadeSprite);
            }
            (isEnemy ? _isOpponentLosing : _isTeamLosing) = !winning;
            if (!b) return;
            const int size = std::abs(clamped);
            // Six uncovers the face completely and has its own two-part move instead of an entry
            // in the tables.
            if (size == 6) {
                SetBackCardSixPointsPos(*b, [this, isEnemy] { ResetCardScale(isEnemy); });
                return;
            }
            After(w, [this, b, size, isEnemy] {
                if (!b) return;
                const auto i = static_cast<std::size_t>(size - 1);
                // With tables too short for this score the card stays put, but the holder still
                // shrinks and the callback still runs.
                if (i >= cardPositionOffsets.size() || i >= cardRotations.size()) {
                    ResetCardScale(isEnemy);
                    return;
                }
                const engine::Vec3 to = cardPositionOffsets[i];
                tw::AnchorPos(*b, {to.x, to.y}, cardMoveDur)->OnComplete([this, isEnemy] {
                    ResetCardScale(isEnemy);
                });
                tw::LocalRotate(*b, cardRotations[i], cardMoveDur);
            });
        });
    });
}

void ScoreCardsController::SetResumeScore(int score, bool isEnemy) {
    RecordInitialLayout();
    // A score of -3 reads entry 2 with the losing picture; a score of 0 gives -1 and leaves the
    // cards as they were laid out.
    const int i = std::abs(score) - 1;
    engine::Log::Info("__SetResumeScore: Index = " + std::to_string(i));
    if (i < 0 || i >= static_cast<int>(cardPositionOffsets.size()) ||
        i >= static_cast<int>(cardRotations.size())) {
        return;
    }
    engine::Image* face = isEnemy ? opponentCardImage.get() : teamCardImage.get();
    if (face) {
        face->sprite = isEnemy ? (score >= 1 ? diamondSprite : clubSprite)
                               : (score >= 1 ? heartSprite : spadeSprite);
    }
    engine::RectTransform* back = isEnemy ? opponentBackCardTrans.get() : teamBackCardTrans.get();
    if (!back) return;
    const engine::Vec3 to = cardPositionOffsets[static_cast<std::size_t>(i)];
    back->anchoredPosition = {to.x, to.y};
    back->localEulerAngles = cardRotations[static_cast<std::size_t>(i)];
}

void ScoreCardsController::EnableCardScale(bool isEnemy) {
    engine::RectTransform* holder =
        isEnemy ? opponentTeamCardsHolder.get() : clientTeamCardsHolder.get();
    if (holder) tw::Scale(*holder, cardsAnimationScaleSize, cardsScaleDir);
}

// The callback runs at once, while the holder begins to shrink a second later. The timer works on
// copies and a handle, so it does not touch this component.
void ScoreCardsController::ResetCardScale(bool isEnemy) {
    engine::Handle<engine::RectTransform> holder =
        isEnemy ? opponentTeamCardsHolder : clientTeamCardsHolder;
    const engine::Vec3 scale = _initCardsHolderScale;
    const float dur = cardsScaleDir;
    Invoke(
        [holder, scale, dur] {
            if (holder) tw::Scale(*holder, scale, dur);
        },
        1.0f);
    if (_scoreCardsCallback) {
        // The slot is emptied before the call, so a callback that starts another update can store
        // a new one without losing it.
        auto callback = std::move(_scoreCardsCallback);
        _scoreCardsCallback = nullptr;
        callback();
    }
}

// Slides the card sideways clear of the face, then tucks it behind. A card 100 wide goes to (115,
// 0) and then to (50, -50).
void ScoreCardsController::SetBackCardSixPointsPos(engine::RectTransform& backCardTrans,
                                                   std::function<void()> callback) {
    const float w = backCardTrans.sizeDelta.x;
    engine::Handle<engine::RectTransform> b = &backCardTrans;
    const float dur = cardMoveDur;
    tw::LocalRotate(backCardTrans, {0, 0, 0}, 0.3f);
    tw::AnchorPos(backCardTrans, {w + 15, 0}, dur)->OnComplete([b, w, dur, callback] {
        if (callback) callback();
        if (!b) return;
        // Changing the drawing order only now, when the card is beside the face, keeps it from
        // visibly jumping behind it.
        b->gameObject().SetAsFirstSibling();
        tw::AnchorPos(*b, {w / 2, -w / 2}, dur);
    });
}

}  // namespace TwentyNine
