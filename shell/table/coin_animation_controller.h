// Coins (or experience points) flying from one point to another: each pops in, drifts to a
// scattered point and rushes along a curve to the target; the callback runs at the first arrival.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/sequence.h"
#include "shell/services/audio_clip.h"

namespace Commons {

class CoinAnimationController : public engine::Component {
public:
    // The most recently created controller.
    static inline engine::Handle<CoinAnimationController> Instance;

    CoinAnimationController() = default;
    // A copy makes its own pools when it wakes.
    CoinAnimationController(const CoinAnimationController& o);

    engine::Handle<engine::RectTransform> coinsParent;
    engine::Handle<engine::RectTransform> xpParent;
    engine::Handle<engine::RectTransform> coinPr;  // the coin template
    engine::Handle<engine::RectTransform> xpPr;    // the experience-point template, or none
    engine::Handle<engine::RectTransform> initCoinTrans;
    engine::Handle<engine::RectTransform> coinTargetTrans;
    int maxCoinCount = 10;
    int minCoinCount = 5;
    AudioClip mCoinGatherSoundEffect;
    AudioClip mCoinSoundEffect;
    AudioClip mXpSoundEffect;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Flies coins from initCoinTrans to targetPos, each under any parent; coinAmount does not
    // change the flight.
    void InitGamesCoinMove(engine::RectTransform* targetPos, int coinAmount);
    // Flies a twentieth of coinAmount as coins to coinTargetTrans.
    void InitLobbyCoinAnimation(int coinAmount, engine::RectTransform* initPositionTrans,
                                std::function<void()> callback);
    void InitXpToPosition(engine::Vec3 xpTargetPos, int xpCount, std::function<void()> callback);

    // The flight itself, on the coin pool or the experience-point pool; positions are local to
    // the pool's parent. The count is clamped to [minCoinCount, maxCoinCount].
    void MoveCoinsToPosition(int count, std::function<void()> callback, engine::Vec3 initPosition,
                             engine::Vec3 targetPosition, float initPosGap, float scaleDur,
                             float initAndTargetPosMinGap, float minMoveDurToTarget,
                             float maxMoveDurToTarget);
    void MoveXpToPosition(int count, std::function<void()> callback, engine::Vec3 initPosition,
                          engine::Vec3 targetPosition, float initPosGap, float scaleDur,
                          float initAndTargetPosMinGap, float minMoveDurToTarget,
                          float maxMoveDurToTarget);

    float GetRandomFloat(float min, float max);

    const std::vector<engine::Handle<engine::RectTransform>>& coinTransforms() const {
        return _coinTransforms;
    }
    const std::vector<engine::Handle<engine::RectTransform>>& xpTransforms() const {
        return _xpTransforms;
    }

private:
    // Where a transform lies in the coins' parent, whatever parent it has itself.
    engine::Vec3 InCoinSpace(const engine::RectTransform& trans) const;
    struct Flight;
    struct Item {
        engine::Handle<engine::RectTransform> trans;
        engine::SequencePtr sequence;
        std::shared_ptr<Flight> flight;
    };
    void Fly(std::vector<Item>& pool, const AudioClip& arrivalSound, int count,
             std::function<void()> callback, engine::Vec3 initPosition, engine::Vec3 targetPosition,
             float initPosGap, float scaleDur, float initAndTargetPosMinGap,
             float minMoveDurToTarget, float maxMoveDurToTarget);
    void MakePool(engine::RectTransform* prefab, engine::RectTransform* parent, const char* prefix,
                  std::vector<engine::Handle<engine::RectTransform>>& transforms,
                  std::vector<Item>& items);

    std::vector<engine::Handle<engine::RectTransform>> _coinTransforms;
    std::vector<engine::Handle<engine::RectTransform>> _xpTransforms;
    std::vector<Item> _coinItems;
    std::vector<Item> _xpItems;
    std::optional<engine::Rng> _random;
};

}  // namespace Commons
