/*
 * Keeps the two teams' round score labels, each shown as "points / target", and their round type
 * badges. IncrementScore adds a trick's points to the shared game data at once, flies a badge from
 * each scoring card to the team's label, and then counts the label up one point at a time before
 * calling back. InitScoreText has to come before the counting, because the delayed steps read the
 * targets it stores. ResetScoreTexts raises an epoch number, and delayed work that remembers an
 * older number drops out.
 */
#include "games/trick/twenty_nine/team_points_ui_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/table_flow.h"

namespace TwentyNine {
namespace {

namespace tw = engine::tw;

// Gives null both for an index past the end and for an empty handle, so callers treat each visual
// as optional with one test.
template <class T>
T* At(const std::vector<engine::Handle<T>>& v, std::size_t i) {
    return i < v.size() ? v[i].get() : nullptr;
}

}  // namespace

void TeamPointsUIManager::Awake() {
    _random.emplace(engine::Rng::FromRoot());
    _cardTypePointInitPositions.clear();
    for (auto& badge : cardTypePointsHolderTransforms) {
        // A missing badge still gets an entry, which keeps this list's indexes in step with the
        // badge list.
        _cardTypePointInitPositions.push_back(badge ? badge->anchoredPosition : engine::Vec2{0, 0});
    }
}

void TeamPointsUIManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardBuilder);
    map.Remap(teamRoundTypeHolders);
    map.Remap(teamRoundTypeTexts);
    map.Remap(teamPointTexts);
    map.Remap(playerIPlayedCardTransforms);
    map.Remap(cardTypePointsHolderTransforms);
    map.Remap(cardTypePointTransforms);
    map.Remap(cardTypePointTexts);
    map.Remap(cardTypePointsHolderImages);
}

// With no game data to be had from the manager, scores are read from and added to this component's
// own copy, so callers need no null check.
GameData& TeamPointsUIManager::Data() {
    GameData* data = TableGameData(tnGameManager);
    return data ? *data : _ownData;
}

// Odd seats belong to the opponents. The two targets add up to 29: a bid of 18 by seat 1 gives the
// opponents 18 and the player's team 11.
void TeamPointsUIManager::InitScoreText(int bidWinnerIndex, int targetBid) {
    if (bidWinnerIndex % 2 != 0) {
        _opponentTargetBid = targetBid;
        _playerTeamTargetBid = 29 - targetBid;
    } else {
        _playerTeamTargetBid = targetBid;
        _opponentTargetBid = 29 - targetBid;
    }
    const GameData& data = Data();
    if (engine::Text* t = At(teamPointTexts, 0)) {
        t->text = std::to_string(data.clientTeamData.roundScoreCount) + " / " +
                  std::to_string(_playerTeamTargetBid);
    }
    if (engine::Text* t = At(teamPointTexts, 1)) {
        t->text = std::to_string(data.opponentTeamData.roundScoreCount) + " / " +
                  std::to_string(_opponentTargetBid);
    }
}

void TeamPointsUIManager::ResetScoreTexts() {
    // Count-ups still waiting from the old round compare their saved epoch with this one and stop,
    // so they can't write over the cleared labels. Only the visuals are reset here; the counts in
    // the game data stay as they are.
    ++_epoch;
    for (auto& t : teamPointTexts) {
        if (t) t->text = "0 / 0";
    }
    // The old round's badges land nowhere.
    for (auto& badge : cardTypePointsHolderTransforms) {
        if (!badge) continue;
        tw::Kill(badge.get());
        badge->gameObject().SetActive(false);
    }
}

void TeamPointsUIManager::SetRoundTypeText(bool isPlayerTeam, const std::string& roundTypeStr) {
    const std::size_t i = isPlayerTeam ? 0 : 1;
    if (engine::CanvasGroup* badge = At(teamRoundTypeHolders, i)) {
        // HideRoundTypeText fades the badge but leaves it active, so alpha has to be tested as
        // well. A badge already fully shown just gets its new text, without fading in again.
        if (!badge->gameObject().activeInHierarchy() || badge->alpha < 1) {
            tw::Kill(badge);
            badge->alpha = 0;
            badge->gameObject().SetActive(true);
            tw::Fade(*badge, 1.0f, 0.35f);
        }
    }
    if (engine::Text* t = At(teamRoundTypeTexts, i)) t->text = roundTypeStr;
}

void TeamPointsUIManager::HideRoundTypeText() {
    for (auto& badge : teamRoundTypeHolders) {
        if (!badge) continue;
        tw::Kill(badge.get());
        tw::Fade(*badge, 0.0f, 0.35f);
    }
}

void TeamPointsUIManager::IncrementScore(
    const std::vector<std::optional<TwentyNineCard>>& playedCards, int pIndex, int score,
    std::function<void()> callback) {
    const int team = TeamOf(pIndex);
    GameData& data = Data();
    TeamData& side = team == 0 ? data.clientTeamData : data.opponentTeamData;
    // The data takes the points before any animation, so the label lags behind it; the count-up
    // later starts from currScore - score.
    side.roundScoreCount += score;
    const int currScore = side.roundScoreCount;
    engine::Text* label = At(teamPointTexts, static_cast<std::size_t>(team));
    _targetScoreTrans = label ? &label->transform() : nullptr;

    bool anyBadge = false;
    const std::size_t seats = cardTypePointsHolderImages.size();
    for (std::size_t i = 0; i < seats && i < playedCards.size(); ++i) {
        const std::optional<TwentyNineCard>& card = playedCards[i];
        // The suit test must come before the cast below, since the suit is then used as an index
        // for the sprite and the text position.
        if (!card || card->CardPoint <= 0 || !IsSuit(card->TnCardType)) continue;
        const auto suit = static_cast<std::size_t>(card->TnCardType);
        engine::Image* image = At(cardTypePointsHolderImages, i);
        engine::RectTransform* badge = At(cardTypePointsHolderTransforms, i);
        if (!image || !badge) continue;
        if (suit < cardTypeIIconSprite.size()) image->sprite = cardTypeIIconSprite[suit];
        if (engine::Text* t = At(cardTypePointTexts, i)) {
            t->text = "+" + std::to_string(card->CardPoint);
        }
        if (engine::RectTransform* t = At(cardTypePointTransforms, i)) {
            if (suit < typeITextPos.size()) t->anchoredPosition = typeITextPos[suit];
        }
        if (engine::RectTransform* from = At(playerIPlayedCardTransforms, i)) {
            badge->SetPosition(from->position());
        }
        badge->localScale = {0, 0, 0};
        // MoveCardTypeToScore flies only active badges, so activating one here is what puts it in
        // the flight. Its zero scale keeps it unseen until the pop-in.
        badge->gameObject().SetActive(true);
        anyBadge = true;
    }

    engine::Handle<TeamPointsUIManager> self = this;
    engine::Handle<engine::Text> labelHandle = label;
    auto countUp = [self, labelHandle, currScore, score, team, epoch = _epoch,
                    callback = std::move(callback)] {
        // If the round was reset while the badges flew, neither the count nor the caller's
        // callback runs.
        if (!self || epoch != self->_epoch) return;
        const float d =
            self->IncrementScoreCount(labelHandle.get(), currScore - score, currScore, team == 0);
        auto done = [callback] {
            engine::Log::Info("Score add sequence complete");
            if (callback) callback();
        };
        // A score of 0 gives a negative duration and a score of 1 gives zero; in both cases the
        // callback runs straight away.
        if (d <= 0) {
            done();
        } else {
            self->Invoke(done, d);
        }
    };
    if (anyBadge && label) {
        MoveCardTypeToScore(label->transform().position(), std::move(countUp), 0.5f, 0.35f, 1.4f,
                            2.0f);
    } else {
        countUp();
    }
}

void TeamPointsUIManager::MoveCardTypeToScore(engine::Vec3 targetPos,
                                              std::function<void()> callback, float scaleDur,
                                              float initAndTargetPosMinGap,
                                              float minMoveDurToTarget, float maxMoveDurToTarget) {
    // The first badge to land answers, once: all start together, so that is the fastest.
    auto fired = std::make_shared<bool>(false);
    // Every badge's copy of fire shares this one callback and the one flag, so a later landing
    // finds the flag set and does nothing.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    auto fire = [fired, shared] {
        if (*fired) return;
        *fired = true;
        if (*shared) (*shared)();
    };
    bool anyFlies = false;
    const float gap = initAndTargetPosMinGap;
    for (auto& handle : cardTypePointsHolderTransforms) {
        engine::RectTransform* badge = handle.get();
        if (!badge) continue;
        const engine::Vec3 from = badge->position();
        const float minX = std::min(from.x, targetPos.x), maxX = std::max(from.x, targetPos.x);
        const float minY = std::min(from.y, targetPos.y), maxY = std::max(from.y, targetPos.y);
        // The path bends through a random point. With x from 0 to 2 and a gap of 0.35, its x falls
        // between 0 and 2.35. When the heights differ by less than two gaps the y bounds swap
        // order, which GetRandomFloat accepts.
        const engine::Vec3 mid{GetRandomFloat(minX - gap, maxX) + gap,
                               GetRandomFloat(minY + gap, maxY - gap), 0};
        const float dur = GetRandomFloat(minMoveDurToTarget, maxMoveDurToTarget);
        const float s = GetRandomFloat(0, 0.2f) + 0.1f + scaleDur;
        // This check follows the four random draws, so a hidden badge uses them up too; moving it
        // would change the numbers later badges get.
        if (!badge->gameObject().activeInHierarchy()) continue;
        anyFlies = true;
        tw::Kill(badge);
        badge->localScale = {0, 0, 0};
        tw::Scale(*badge, 1.0f, s);
        badge->localEulerAngles = {0, 0, 0};
        tw::LocalRotate(*badge, {0, 360, 0}, s, tw::RotateMode::Incremental)
            ->SetEase(engine::Ease::Linear);
        engine::Handle<engine::RectTransform> b = badge;
        auto seq = tw::Seq();
        // With a scaleDur of 0.5 the pop-in lasts 0.6 to 0.8 seconds, so the badge sets off while
        // still growing.
        seq->AppendInterval(scaleDur);
        seq->Append(tw::Path(*badge, {mid, targetPos}, dur, tw::PathSpace::World, 10)
                        ->SetEase(engine::Ease::InExpo));
        seq->OnStart([b, dur] {
            if (b) tw::Scale(*b, 0.0f, 0.25f)->SetDelay(std::max(dur * 2 - 0.25f, 0.0f));
        });
        seq->OnComplete([b, fire] {
            if (b) b->gameObject().SetActive(false);
            fire();
        });
        seq->SetLink(*this);
    }
    // With no badge in flight there is no landing to wait for, so the callback runs now.
    if (!anyFlies) fire();
}

// Schedules one label change per point and returns the time of the last one. From 5 to 8 it shows
// 6 at once, 7 after one delay and 8 after two, and returns two delays. Equal values schedule
// nothing and return minus one delay.
float TeamPointsUIManager::IncrementScoreCount(engine::Text* text, int from, int to,
                                               bool isPlayerTeam) {
    const int diff = std::abs(to - from);
    const int step = to < from ? -1 : 1;
    engine::Handle<engine::Text> t = text;
    const int epoch = _epoch;
    for (int k = 1; k <= diff; ++k) {
        const int value = from + k * step;
        Invoke(
            [this, t, value, isPlayerTeam, epoch] {
                if (!t || epoch != _epoch) return;
                t->text = std::to_string(value) + " / " +
                          std::to_string(isPlayerTeam ? _playerTeamTargetBid : _opponentTargetBid);
            },
            static_cast<float>(k - 1) * teamPointChangeDelay);
    }
    return static_cast<float>(diff - 1) * teamPointChangeDelay;
}

float TeamPointsUIManager::GetRandomFloat(float min, float max) {
    // Covers a call made before Awake has set up the generator.
    if (!_random) _random.emplace(engine::Rng::FromRoot());
    return min + (max - min) * static_cast<float>(_random->NextDouble());
}

}  // namespace TwentyNine
