// One tile of a store-like grid: a picture, an optional caption, a select button and the
// highlight of the chosen tile. It shrinks while pressed and springs back on the release.
#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "shell/lobby/store_commons_manager.h"

namespace Commons {

class StoreElementButton : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Handle<StoreCommonsManager> _storeCommonsManager;
    // The tile's root, laid out by the grid.
    engine::Handle<engine::RectTransform> mElementHolderTrans;
    // The part that shrinks while pressed.
    engine::Handle<engine::RectTransform> mElementAnimTrans;
    engine::Handle<engine::CanvasGroup> mSelectedIndicationHolderCg;
    engine::Handle<engine::Button> mButton;
    engine::Handle<engine::Image> mElementImage;
    engine::Handle<engine::Image> mButtonImage;
    engine::Handle<engine::Text> mElementNameText;
    engine::Handle<engine::Text> mButtonText;
    std::function<void()> ONButtonClickCallback;
    float mButtonScale = 1;

    static constexpr float kHighlightFadeDur = 0.35f;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void RemapReferences(const engine::CloneMap& map) override;

    void Initialize(engine::SpritePtr elementSprite, std::function<void()> callback);
    void SetButtonData(StoreButtonType storeButtonType, const ElementData& elementData);

private:
    bool _isListeningForPointerUp = false;
};

}  // namespace Commons
