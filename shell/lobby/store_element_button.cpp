/*
 * Drives one store tile. Initialize hands it a picture and a click action, SetButtonData paints
 * its caption, button and highlight, and a press shrinks it until Update sees the pointer
 * released. Parts are reached through handles tested before use, so a tile lacking one skips that
 * step.
 */
#include "shell/lobby/store_element_button.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/tweens.h"

namespace Commons {

void StoreElementButton::Awake() {
    // Bound here rather than by the template's builder, so each copy answers for itself.
    if (engine::Button* button = mButton.get()) {
        engine::Handle<StoreElementButton> self(this);
        // The listener looks up the callback at click time, so Initialize may run before or after
        // Awake and may be called again.
        button->onClick.AddListener([self] {
            if (self && self->ONButtonClickCallback) {
                // Called through a copy: the action may replace ONButtonClickCallback, which would
                // destroy the function while it runs.
                auto callback = self->ONButtonClickCallback;
                callback();
            }
        });
    }
}

void StoreElementButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mElementHolderTrans);
    map.Remap(mElementAnimTrans);
    map.Remap(mSelectedIndicationHolderCg);
    map.Remap(mButton);
    map.Remap(mElementImage);
    map.Remap(mButtonImage);
    map.Remap(mElementNameText);
    map.Remap(mButtonText);
}

void StoreElementButton::Initialize(engine::SpritePtr elementSprite,
                                    std::function<void()> callback) {
    if (mElementImage) mElementImage->sprite = std::move(elementSprite);
    ONButtonClickCallback = std::move(callback);
}

void StoreElementButton::SetButtonData(StoreButtonType storeButtonType,
                                       const ElementData& elementData) {
    if (!_storeCommonsManager) _storeCommonsManager = StoreCommonsManager::Instance;
    const int type = static_cast<int>(storeButtonType);
    engine::Log::Info(engine::Cat("__SetButtonData: ", gameObject().name, " storeButtonType = ",
                                  type, ", mElementDataIndex = ", elementData.mElementDataIndex));
    if (mElementNameText) mElementNameText->text = elementData.mElementName;
    if (mButtonImage && _storeCommonsManager) {
        const auto& sprites = _storeCommonsManager->mStoreButtonTypeISprite;
        // A type past the end of the sprite list keeps the current sprite: with two sprites, type
        // 2 changes nothing.
        if (type < static_cast<int>(sprites.size())) {
            mButtonImage->sprite = sprites[static_cast<std::size_t>(type)];
        }
    }
    const bool selected = storeButtonType == StoreButtonType::SELECTED;
    if (mButtonText) mButtonText->text = selected ? "SELECTED" : "SELECT";
    if (engine::CanvasGroup* highlight = mSelectedIndicationHolderCg.get()) {
        engine::tw::Kill(highlight);
        // Only a hidden highlight restarts from alpha 0; one already active fades on from its
        // present alpha, so selecting twice doesn't blink.
        if (selected && !highlight->gameObject().activeSelf()) {
            highlight->alpha = 0;
            highlight->gameObject().SetActive(true);
        }
        engine::tw::Fade(*highlight, selected ? 1.0f : 0.0f, kHighlightFadeDur);
        engine::Log::Info(engine::Cat("__SetButtonData: highlight to ", selected ? 1 : 0));
    }
}

void StoreElementButton::OnPointerDown(engine::PointerEventData&) {
    if (engine::RectTransform* anim = mElementAnimTrans.get()) {
        engine::tw::Kill(anim);
        // Relative to the resting scale: an mButtonScale of 1.5 shrinks to 1.2.
        engine::tw::Scale(*anim, 0.8f * mButtonScale, 0.1f);
    }
    _isListeningForPointerUp = true;
}

void StoreElementButton::Update() {
    // The release is read from the input, not from a tile event, so letting go outside the tile
    // also ends the press.
    if (!_isListeningForPointerUp || !engine::Input::GetPointerUp()) return;
    _isListeningForPointerUp = false;
    if (engine::RectTransform* anim = mElementAnimTrans.get()) {
        engine::tw::Scale(*anim, mButtonScale, 0.2f);
    }
}

}  // namespace Commons
