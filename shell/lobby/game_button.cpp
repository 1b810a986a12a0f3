/*
 * Runs a lobby tile: one of the Init overloads fills in a logo or a name and stores the action, a
 * click on the Button component reaches that action through OnClick, and SetShine switches the
 * shine's object on or off. That switch is what starts and stops the sweep, since UIShine works
 * from OnEnable and OnDisable.
 */
#include "shell/lobby/game_button.h"

#include "engine/tweens.h"
#include "engine/ui/button.h"

namespace Commons {

void UIShine::OnEnable() {
    engine::RectTransform* band = mShineTrans.get();
    if (!band) return;
    // Half of both widths puts the band just outside the mask: a 392 wide mask and a 180 wide band
    // give 286, so the band runs from -286 to 286.
    const float reach = (transform().size().x + band->size().x) / 2;
    band->anchoredPosition = {-reach, band->anchoredPosition.y};
    _sweep =
        engine::tw::Seq()
            ->Append(
                engine::tw::AnchorPosX(*band, reach, mSweepDur)->SetEase(engine::Ease::InOutSine))
            ->AppendInterval(mPauseDur)
            ->SetLoops(-1, engine::LoopType::Restart)
            ->SetLink(gameObject());
}

void UIShine::OnDisable() {
    // The sequence loops without end, so it is killed here; otherwise each OnEnable would add
    // another one moving the same band.
    if (_sweep) _sweep->Kill();
    _sweep.reset();
}

void UIShine::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mShineTrans);
}

void GameButton::Awake() {
    // Bound here rather than by the template's builder, so each copy answers for itself.
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Handle<GameButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void GameButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mGameButtonTrans);
    map.Remap(mGameIconImage);
    map.Remap(mUIShine);
    map.Remap(mGameNameText);
}

void GameButton::Init(engine::SpritePtr gameIcon, const std::string& gameName,
                      std::function<void()> callback) {
    if (engine::Image* icon = mGameIconImage.get()) {
        icon->sprite = std::move(gameIcon);
        // Undoes the black that the text overload leaves on the icon.
        icon->color = engine::Color::White();
        icon->gameObject().SetActive(true);
    }
    if (mGameNameText) mGameNameText->text = gameName;
    mOnClickCallback = std::move(callback);
}

void GameButton::Init(const std::string& gameName, std::function<void()> callback) {
    if (engine::Image* icon = mGameIconImage.get()) {
        icon->sprite = nullptr;
        icon->color = engine::Color::Black();
        icon->gameObject().SetActive(false);
    }
    if (mGameNameText) mGameNameText->text = gameName;
    mOnClickCallback = std::move(callback);
}

void GameButton::OnClick() {
    if (mOnClickCallback) {
        // Runs a copy, so the function stays alive even if the action replaces mOnClickCallback or
        // destroys this button.
        auto callback = mOnClickCallback;
        callback();
    }
}

void GameButton::SetShine(bool isOn) {
    if (mUIShine) mUIShine->gameObject().SetActive(isOn);
}

}  // namespace Commons
