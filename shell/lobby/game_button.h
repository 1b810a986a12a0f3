// A lobby tile: the game's logo (or its name on a blank tile), a shine that sweeps over it
// while switched on, and the action a tap runs.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui/graphic.h"

namespace Commons {

// A soft band of light that sweeps across its masked rectangle again and again while its
// object is active.
class UIShine : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mShineTrans;
    float mSweepDur = 0.9f;
    float mPauseDur = 0.9f;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    bool isShining() const { return gameObject().activeInHierarchy(); }

private:
    engine::SequencePtr _sweep;
};

class GameButton : public engine::Component {
public:
    engine::Handle<engine::RectTransform> mGameButtonTrans;
    engine::Handle<engine::Image> mGameIconImage;
    engine::Handle<UIShine> mUIShine;
    engine::Handle<engine::Text> mGameNameText;
    std::function<void()> mOnClickCallback;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A logo tile; gameName may be empty (a card game's logo says it all).
    void Init(engine::SpritePtr gameIcon, const std::string& gameName,
              std::function<void()> callback);
    // A text tile: the name on a blank tile.
    void Init(const std::string& gameName, std::function<void()> callback);
    void OnClick();

    void SetShine(bool isOn);
};

}  // namespace Commons
