// The round score panel: each side's card points taken against its target ("taken / target"),
// the round's multiplier badge, and the booking of a won trick's points with their flight and
// count-up. Team 0 is seats 0 and 2, team 1 seats 1 and 3.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "card_kit/card_builder.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

class GameManager;

class TeamPointsUIManager : public engine::Component {
public:
    engine::Handle<GameManager> tnGameManager;
    engine::Handle<Commons::CardBuilder> cardBuilder;
    std::vector<engine::Handle<engine::CanvasGroup>> teamRoundTypeHolders;
    std::vector<engine::Handle<engine::Text>> teamRoundTypeTexts;
    std::vector<engine::Handle<engine::Text>> teamPointTexts;
    std::vector<engine::Handle<engine::RectTransform>> playerIPlayedCardTransforms;
    std::vector<engine::Handle<engine::RectTransform>> cardTypePointsHolderTransforms;
    std::vector<engine::Handle<engine::RectTransform>> cardTypePointTransforms;
    std::vector<engine::Handle<engine::Text>> cardTypePointTexts;
    std::vector<engine::Handle<engine::Image>> cardTypePointsHolderImages;
    std::vector<engine::SpritePtr> cardTypeIIconSprite;
    std::vector<engine::Vec2> typeITextPos;
    engine::Vec2 cardTypeToCardPosOffset{0, 0};
    float teamPointChangeDelay = 0.125f;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void InitScoreText(int bidWinnerIndex, int targetBid);
    void ResetScoreTexts();
    void SetRoundTypeText(bool isPlayerTeam, const std::string& roundTypeStr);
    void HideRoundTypeText();
    // playedCards by seat 0-3 (an entry may be absent).
    void IncrementScore(const std::vector<std::optional<TwentyNineCard>>& playedCards, int pIndex,
                        int score, std::function<void()> callback);
    void MoveCardTypeToScore(engine::Vec3 targetPos, std::function<void()> callback, float scaleDur,
                             float initAndTargetPosMinGap, float minMoveDurToTarget,
                             float maxMoveDurToTarget);
    float IncrementScoreCount(engine::Text* text, int from, int to, bool isPlayerTeam);
    float GetRandomFloat(float min, float max);

    int playerTeamTargetBid() const { return _playerTeamTargetBid; }
    int opponentTargetBid() const { return _opponentTargetBid; }

private:
    // The game's record; a table posed without a game keeps scores of its own.
    GameData& Data();

    std::vector<engine::Vec2> _cardTypePointInitPositions;
    engine::Handle<engine::RectTransform> _targetScoreTrans;
    std::optional<engine::Rng> _random;
    int _playerTeamTargetBid = 0;
    int _opponentTargetBid = 0;
    int _personalCounterForTextAnim = 0;
    // Bumped when the labels are reset: a count-up or flight of the round before stops there.
    int _epoch = 0;
    GameData _ownData;
};

}  // namespace TwentyNine
