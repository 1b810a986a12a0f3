/*
 * Flies coins and XP items from a start point to a target out of two pools of clones made once in
 * Awake. The public entry points choose positions, counts and timings, and all flights end up in
 * Fly, which takes items from the front of a pool, scatters them and sends each along a curved
 * path. Each item remembers the flight it belongs to, so a later flight can take it over while it
 * is still in the air. The flight record, shared by its items and their completion handlers, makes
 * sure its callback does not run twice.
 */
#include "shell/table/coin_animation_controller.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/services/audio_manager.h"

namespace Commons {

// One flight's callback, run once: at its first arrival, or when its last item in the air is
// taken by a later flight before any arrived.
struct CoinAnimationController::Flight {
    std::function<void()> callback;
    // Raised as each item is launched, lowered when it lands or is taken over.
    int itemsInFlight = 0;
    bool callbackRun = false;

    void RunCallback() {
        if (callbackRun) return;
        // Set before the call, so a callback that leads back here does not run again.
        callbackRun = true;
        if (callback) callback();
    }
};

// Copies the settings and references only. The pools and the random source are left out, because a
// copy must animate its own clones, which its Awake makes.
CoinAnimationController::CoinAnimationController(const CoinAnimationController& o)
    : Component(o),
      coinsParent(o.coinsParent),
      xpParent(o.xpParent),
      coinPr(o.coinPr),
      xpPr(o.xpPr),
      initCoinTrans(o.initCoinTrans),
      coinTargetTrans(o.coinTargetTrans),
      maxCoinCount(o.maxCoinCount),
      minCoinCount(o.minCoinCount),
      mCoinGatherSoundEffect(o.mCoinGatherSoundEffect),
      mCoinSoundEffect(o.mCoinSoundEffect),
      mXpSoundEffect(o.mXpSoundEffect) {}

void CoinAnimationController::Awake() {
    Instance = this;
    _random.emplace(engine::Rng::FromRoot());
    MakePool(coinPr.get(), coinsParent.get(), "Coin ", _coinTransforms, _coinItems);
    // XP is optional: without a template its pool stays empty and no error is logged.
    if (xpPr) MakePool(xpPr.get(), xpParent.get(), "XP ", _xpTransforms, _xpItems);
}

// After a clone, references into the copied tree must point at the copies. The pools need no
// remapping, as they are not copied.
void CoinAnimationController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(coinsParent);
    map.Remap(xpParent);
    map.Remap(coinPr);
    map.Remap(xpPr);
    map.Remap(initCoinTrans);
    map.Remap(coinTargetTrans);
}

// Fills one pool with maxCoinCount inactive clones, keeping both lists in the same order. Without
// a template the pool stays empty, and Fly then only runs the callback.
void CoinAnimationController::MakePool(
    engine::RectTransform* prefab, engine::RectTransform* parent, const char* prefix,
    std::vector<engine::Handle<engine::RectTransform>>& transforms, std::vector<Item>& items) {
    transforms.clear();
    items.clear();
    if (!prefab) {
        engine::Log::Error(engine::Cat("__CoinAnimationController: no template for ", prefix));
        return;
    }
    engine::SceneObject* under = parent ? &parent->gameObject() : &gameObject();
    for (int i = 0; i < maxCoinCount; ++i) {
        engine::SceneObject* item = engine::SceneObject::Clone(prefab->gameObject(), under);
        item->transform().SetLocalPosition({0, 0, 0});
        item->transform().localEulerAngles = {0, 0, 0};
        item->SetActive(false);
        item->name = engine::Cat(prefix, i);
        transforms.emplace_back(&item->transform());
        items.push_back(Item{&item->transform(), nullptr, nullptr});
    }
}

// Scales one draw to the range: for 1.4 to 2.4, a draw of 0.5 gives 1.9. The source is created
// here if Awake has not done so yet.
float CoinAnimationController::GetRandomFloat(float min, float max) {
    if (!_random) _random.emplace(engine::Rng::FromRoot());
    return min + (max - min) * static_cast<float>(_random->NextDouble());
}

engine::Vec3 CoinAnimationController::InCoinSpace(const engine::RectTransform& trans) const {
    // A seat's chip target and the coin source rarely share the coins' parent.
    const engine::RectTransform* space = coinsParent ? coinsParent.get() : &transform();
    // Takes the world position back into the local space of the coins' parent, where the flight's
    // positions and path are expressed.
    return space->WorldMatrix().Inverse().Apply(trans.position());
}

// Asks for 10 coins whatever the amount, and has no callback.
void CoinAnimationController::InitGamesCoinMove(engine::RectTransform* targetPos,
                                                int /*coinAmount*/) {
    if (!initCoinTrans || !targetPos) return;
    MoveCoinsToPosition(10, nullptr, InCoinSpace(*initCoinTrans), InCoinSpace(*targetPos), 50, 0.5f,
                        50, 1.4f, 2.4f);
}

void CoinAnimationController::InitLobbyCoinAnimation(int coinAmount,
                                                     engine::RectTransform* initPositionTrans,
                                                     std::function<void()> callback) {
    engine::RectTransform* from = initPositionTrans ? initPositionTrans : coinPr.get();
    if (!from || !coinTargetTrans) return;
    const engine::Vec3 target = InCoinSpace(*coinTargetTrans);
    // One coin flies for every 20 won, rounded down: 200 gives 10 and 30 gives 1. Fly then raises
    // or caps the number.
    const int share = static_cast<int>(coinAmount * 0.05);
    engine::Log::Info(engine::Cat("InitLobbyCoinAnimation, target pos = ", target));
    engine::Log::Info(
        engine::Cat("__CoinAmount: Coin Amount = ", coinAmount, " coin go amount = ", share));
    // Played once at the start; the other coin sound is played by Fly as each coin lands.
    if (AudioManager::Instance) AudioManager::Instance->PlayAudioClip(mCoinGatherSoundEffect);
    MoveCoinsToPosition(share, std::move(callback), InCoinSpace(*from), target, 150, 0.5f, 50, 1.4f,
                        2.4f);
}

// The target must already be in the local space of the XP items' parent, since it is passed on
// unconverted. The items start at the template's own place.
void CoinAnimationController::InitXpToPosition(engine::Vec3 xpTargetPos, int xpCount,
                                               std::function<void()> callback) {
    engine::Log::Info(engine::Cat("InitXpToPosition(_), xp Count = ", xpCount));
    if (!xpPr) return;
    MoveXpToPosition(xpCount, std::move(callback), xpPr->localPosition(), xpTargetPos, 150, 0.5f,
                     50, 1.4f, 2.4f);
}

void CoinAnimationController::MoveCoinsToPosition(int count, std::function<void()> callback,
                                                  engine::Vec3 initPosition,
                                                  engine::Vec3 targetPosition, float initPosGap,
                                                  float scaleDur, float initAndTargetPosMinGap,
                                                  float minMoveDurToTarget,
                                                  float maxMoveDurToTarget) {
    Fly(_coinItems, mCoinSoundEffect, count, std::move(callback), initPosition, targetPosition,
        initPosGap, scaleDur, initAndTargetPosMinGap, minMoveDurToTarget, maxMoveDurToTarget);
}

void CoinAnimationController::MoveXpToPosition(int count, std::function<void()> callback,
                                               engine::Vec3 initPosition,
                                               engine::Vec3 targetPosition, float initPosGap,
                                               float scaleDur, float initAndTargetPosMinGap,
                                               float minMoveDurToTarget, float maxMoveDurToTarget) {
    Fly(_xpItems, mXpSoundEffect, count, std::move(callback), initPosition, targetPosition,
        initPosGap, scaleDur, initAndTargetPosMinGap, minMoveDurToTarget, maxMoveDurToTarget);
}

void CoinAnimationController::Fly(std::vector<Item>& pool, const AudioClip& arrivalSound, int count,
                                  std::function<void()> callback, engine::Vec3 initPosition,
                                  engine::Vec3 targetPosition, float initPosGap, float scaleDur,
                                  float initAndTargetPosMinGap, float minMoveDurToTarget,
                                  float maxMoveDurToTarget) {
    // With limits of 5 and 20, a count of 3 becomes 5 and 50 becomes 20. The pool's size is the
    // final cap, so the loop never indexes past it.
    int n = count < minCoinCount ? minCoinCount : std::min(count, maxCoinCount);
    n = std::min(n, static_cast<int>(pool.size()));
    if (n <= 0) {
        // Nothing flies, but the caller's next step still has to happen.
        if (callback) engine::tw::DelayedCall(0, std::move(callback))->SetLink(*this);
        return;
    }

    auto flight = std::make_shared<Flight>();
    flight->callback = std::move(callback);
    const float xLo = std::min(initPosition.x, targetPosition.x);
    const float xHi = std::max(initPosition.x, targetPosition.x);
    const float yLo = std::min(initPosition.y, targetPosition.y);
    const float yHi = std::max(initPosition.y, targetPosition.y);
    const float gap = initAndTargetPosMinGap;
    // The completion handlers outlive this call, so they keep pointers to the pool and the sound,
    // which are members of this component. Their sequences are linked to it.
    std::vector<Item>* items = &pool;
    const AudioClip* sound = &arrivalSound;

    for (int i = 0; i < n; ++i) {
        Item& item = pool[static_cast<size_t>(i)];
        engine::RectTransform* rt = item.trans.get();
        if (!rt) continue;
        // Taken from a flight still in the air: its old timeline must not hide it later.
        if (item.sequence) item.sequence->Kill();
        item.sequence.reset();
        // The scaling and scatter tweens are not part of the sequence, so they are stopped
        // separately, or they would go on moving the item in its new flight.
        engine::tw::Kill(rt);
        if (std::shared_ptr<Flight> old = std::exchange(item.flight, nullptr)) {
            // The earlier flight has lost its last item. If none had landed, its callback runs
            // now, since no arrival is left to run it; otherwise this does nothing.
            if (--old->itemsInFlight == 0) old->RunCallback();
        }

        const float r1 = GetRandomFloat(0, 1);
        const float r2 = GetRandomFloat(0, 1);
        const float r3 = GetRandomFloat(0, 1);
        const float r4 = GetRandomFloat(0, 1);
        // A random bend point. With y from 0 to 400 and a gap of 50 it lies between 50 and 350,
        // clear of both ends; x may reach up to one gap beyond the right-hand end.
        const engine::Vec3 via{xLo + r3 * (xHi - xLo + gap), yLo + gap + r4 * (yHi - yLo - 2 * gap),
                               0};

        rt->SetLocalPosition(initPosition);
        rt->localScale = {0, 0, 0};
        engine::tw::Scale(*rt, 1, scaleDur);
        rt->gameObject().SetActive(true);

        // Spreads the items up to initPosGap either way on each axis: from x 100 with a gap of 50,
        // a draw of 0.25 gives 125.
        const engine::Vec3 scatter{initPosition.x + initPosGap - 2 * initPosGap * r1,
                                   initPosition.y + initPosGap - 2 * initPosGap * r2, 0};
        engine::tw::LocalMove(*rt, scatter, scaleDur)->SetDelay(scaleDur / 2);

        const float r5 = GetRandomFloat(0, 1);
        // Each item gets its own travel time, so they land one after another rather than together.
        const float pathDur = minMoveDurToTarget + r5 * (maxMoveDurToTarget - minMoveDurToTarget);
        item.flight = flight;
        ++flight->itemsInFlight;
        item.sequence = engine::tw::Seq()
                            ->Append(engine::tw::Path(*rt, {via, targetPosition}, pathDur,
                                                      engine::tw::PathSpace::Local, 10)
                                         ->SetEase(engine::Ease::InExpo)
                                         ->SetDelay(scaleDur))
                            ->SetLink(*this)
                            ->OnComplete([items, i, flight, sound] {
                                Item& arrived = (*items)[static_cast<size_t>(i)];
                                // The item now belongs to another flight, which alone may hide it
                                // or count it.
                                if (arrived.flight != flight) return;
                                if (AudioManager::Instance)
                                    AudioManager::Instance->PlayAudioClip(*sound);
                                // The item is released and hidden before the callback runs, so a
                                // flight started from the callback finds it free.
                                arrived.sequence.reset();
                                arrived.flight.reset();
                                if (arrived.trans) arrived.trans->gameObject().SetActive(false);
                                --flight->itemsInFlight;
                                // The first landing runs the callback; later ones find it already
                                // run.
                                flight->RunCallback();
                            });
    }
}

}  // namespace Commons
