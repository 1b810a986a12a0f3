/*
 * Makes the button on the same object dip and click when pressed; without a Button component,
 * Awake hooks up nothing.
 */
#include "shell/ui/button_animation.h"

#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "shell/services/audio_manager.h"

namespace Commons {

void ButtonAnimation::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Handle<ButtonAnimation> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void ButtonAnimation::OnClick() {
    // The second leg waits for the first: at resting scale 2 the button shrinks to 1.7 and is back
    // at 2 after 0.3 s.
    engine::tw::Scale(transform(), mNormalButtonScale * 0.85f, 0.15f);
    engine::tw::Scale(transform(), mNormalButtonScale, 0.15f)->SetDelay(0.15f);
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonClickSound();
}

void ButtonAnimation::SetButtonScale(engine::Vec3 buttonScale) {
    mNormalButtonScale = buttonScale;
    transform().localScale = buttonScale;
}

}  // namespace Commons
