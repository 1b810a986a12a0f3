// Each team's game score (-6 to +6) as a pair of cards: a face card whose picture tells the
// sign, and a back card laid over it that uncovers more of it the further the score is from 0.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace TwentyNine {

class ScoreCardsController : public engine::Component {
public:
    engine::Handle<engine::RectTransform> opponentTeamCardsHolder;
    engine::Handle<engine::RectTransform> clientTeamCardsHolder;
    engine::Handle<engine::RectTransform> opponentBackCardTrans;
    engine::Handle<engine::RectTransform> teamBackCardTrans;
    engine::Handle<engine::Image> opponentCardImage;
    engine::Handle<engine::Image> teamCardImage;
    // Back card's anchored position and rotation for |score| 1 to 5 (entry |score| - 1).
    std::vector<engine::Vec3> cardPositionOffsets;
    std::vector<engine::Vec3> cardRotations;
    engine::Vec3 cardsAnimationScaleSize{1.15f, 1.15f, 1};
    engine::SpritePtr diamondSprite;
    engine::SpritePtr clubSprite;
    engine::SpritePtr heartSprite;
    engine::SpritePtr spadeSprite;
    float cardsScaleDir = 0.25f;
    float cardMoveDur = 0.35f;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void UpdateScoreCards(int score, bool isEnemy, bool isWon, std::function<void()> callback);
    void SetResumeScore(int score, bool isEnemy);
    void EnableCardScale(bool isEnemy);
    void ResetCardScale(bool isEnemy);
    void SetBackCardSixPointsPos(engine::RectTransform& backCardTrans,
                                 std::function<void()> callback);

    bool isOpponentLosing() const { return _isOpponentLosing; }
    bool isTeamLosing() const { return _isTeamLosing; }

private:
    void RecordInitialLayout();
    // A delay-only timer owned by this component.
    void After(float seconds, std::function<void()> fn);

    std::function<void()> _scoreCardsCallback;
    engine::Vec2 _initOpponentBackCardPos{0, 0};
    engine::Vec2 _initClientBackCardPos{0, 0};
    engine::Vec3 _initCardsHolderScale{1, 1, 1};
    bool _hasInitialLayout = false;
    bool _isOpponentLosing = false;
    bool _isTeamLosing = false;
};

}  // namespace TwentyNine
