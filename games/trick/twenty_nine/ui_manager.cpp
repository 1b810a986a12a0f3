/*
 * Runs the small effects that the table's phases share, and ends the round or the app when the
 * skip or close button is pressed. Dealer and round come from the game's record through
 * tnGameManager, and seat positions come from playerPositionTransforms, which must be in seat
 * order. Effects that can be restarted kill the running tweens on their transform first, so an old
 * tween can't overwrite the new state. Delayed callbacks hold handles and test them, since the
 * table may be gone when they run. The score animations return their length in seconds so that a
 * caller can time its next step.
 */
#include "games/trick/twenty_nine/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/screen_shake_controller.h"
#include "games/trick/twenty_nine/table_flow.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "shell/services/audio_manager.h"
#include "shell/services/vibration.h"

namespace TwentyNine {
namespace {

// Log text for a transform; null is accepted, so the skip button can log its holder even when none
// is wired.
std::string Describe(const engine::RectTransform* t) {
    if (!t) return "null";
    const engine::Vec3 s = t->localScale;
    return t->gameObject().name + " (scale " + std::to_string(s.x) + ", active " +
           (t->gameObject().activeSelf() ? "True" : "False") + ")";
}

// std::fmod keeps the sign of its first argument, so a negative remainder needs one more turn: -90
// becomes 270, and 450 becomes 90.
float PositiveAngle(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void UIManager::Awake() {
    _instances.Add(this, instance);
}

void UIManager::Start() {
    _isEmojiButtonClickable = true;
}

void UIManager::OnDestroy() {
    _instances.Remove(this, instance);
}

// Passes the handles into the table's tree through the clone map, so that a copied table drives
// its own panels and not the source's. A new panel or decoration handle needs its line here too.
void UIManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mClientProfile);
    map.Remap(playerPositionTransforms);
    map.Remap(trumpSelectionPanelCg);
    map.Remap(seventhTrumpPanelHolderCg);
    map.Remap(doubleDeclarationPanelCg);
    map.Remap(redoubleDeclarationPanelCg);
    map.Remap(doubleSelectionPanelCg);
    map.Remap(redoubleSelectionPanelCg);
    map.Remap(singleHandSelectionPanelCg);
    map.Remap(singleHandDeclarationPanelCg);
    map.Remap(singleHandWonPanelCg);
    map.Remap(singleHandLostPanelCg);
    map.Remap(playerGlowTrans);
    map.Remap(initialShuffleCardsTrans);
    map.Remap(skipButtonHolderTrans);
    map.Remap(trumpRevealButtonLightTrans);
    map.Remap(textChangeBackgroundTrans);
    map.Remap(textChangeBackgroundImage);
    map.Remap(demoInitShuffleCardsTrans);
}

void UIManager::OnSkipButtonClick() {
    if (mClientProfile) mClientProfile->ToggleIndication(false, false, false);
    EndRoundNow(roundManager);
    engine::Log::Info("Shrink skip button holder " + Describe(skipButtonHolderTrans.get()));
    if (skipButtonHolderTrans) {
        // A scale tween still running on the holder would write its own value over the zero set
        // next, so it is killed first.
        engine::tw::Kill(skipButtonHolderTrans.get());
        skipButtonHolderTrans->localScale = {0, 0, 0};
        skipButtonHolderTrans->gameObject().SetActive(false);
    }
    engine::Log::Info("Shrink skip button holder " + Describe(skipButtonHolderTrans.get()));
}

void UIManager::OnCloseButtonPress() {
    engine::Log::Info("Quit application");
    engine::Application::Quit();
}

// With no record the answer is 0, the same as a real dealer in seat 0; callers can't tell the two
// apart.
int UIManager::DealerIndex() const {
    const GameData* data = TableGameData(tnGameManager);
    return data ? data->dealerIndex : 0;
}

int UIManager::CurrRoundCount() const {
    const GameData* data = TableGameData(tnGameManager);
    return data ? data->currRoundCount : 0;
}

// Seats 0 and 2 shift along y, seats 1 and 3 along x. With the default gap of 230, a seat 1 at
// (400, 0) gives (170, 0). The clamp guards only the lookup: a dealer of 5 reads seat 3's position
// but reaches the default case and gets no shift. A seat without a transform counts as (0, 0) and
// is still shifted.
engine::Vec2 UIManager::ShuffleStackPosition(int dealerIndex) const {
    const auto at = static_cast<std::size_t>(std::clamp(dealerIndex, 0, 3));
    engine::Vec2 p{0, 0};
    if (at < playerPositionTransforms.size() && playerPositionTransforms[at]) {
        p = playerPositionTransforms[at]->anchoredPosition;
    }
    switch (dealerIndex) {
        case 0:
            return {p.x, p.y + playerAndShuffleYGap};
        case 1:
            return {p.x - playerAndShuffleXGap, p.y};
        case 2:
            return {p.x, p.y - playerAndShuffleYGap};
        case 3:
            return {p.x + playerAndShuffleXGap, p.y};
        default:
            return p;
    }
}

// Puts the demo stack on the dealer's seat itself and the real stack beside it. The stack must
// move before the cards are laid out, because their targets are computed from its position.
void UIManager::MoveInitShuffleTrans() {
    engine::Log::Info("Move init shuffle trans");
    const int dealer = DealerIndex();
    const engine::Vec2 stack = ShuffleStackPosition(dealer);
    const auto at = static_cast<std::size_t>(std::clamp(dealer, 0, 3));
    if (demoInitShuffleCardsTrans && at < playerPositionTransforms.size() &&
        playerPositionTransforms[at]) {
        demoInitShuffleCardsTrans->anchoredPosition =
            playerPositionTransforms[at]->anchoredPosition;
    }
    if (initialShuffleCardsTrans) initialShuffleCardsTrans->anchoredPosition = stack;
    // The deck's cards follow the stack from here only while the round count is 0, which includes
    // a table with no record.
    if (CurrRoundCount() <= 0) RepositionShuffleCardsPosition();
    engine::Log::Info("Moved init shuffle trans");
}

void UIManager::RepositionShuffleCardsPosition() {
    if (!initialShuffleCardsTrans) return;
    engine::RectTransform& stack = *initialShuffleCardsTrans;
    const engine::Vec3 e = stack.localEulerAngles;
    stack.localEulerAngles = {PositiveAngle(e.x), PositiveAngle(e.y), PositiveAngle(e.z)};
    // A resumed game places the cards at once, killing any tween that would drag them away again;
    // otherwise each card slides for 0.1 seconds.
    const bool atOnce = IsGameResuming(tnGameManager);
    auto* animation = Commons::CardsAnimation::instance.get();
    const float xGap = animation ? animation->cardXGap : 0.0f;
    const float yGap = animation ? animation->cardYGap : 2.0f;
    const std::vector<engine::RectTransform*> deck = DeckCardVisuals(tnGameManager);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        engine::RectTransform* card = deck[i];
        if (!card) continue;
        const float k = static_cast<float>(i);
        const engine::Vec2 to{stack.anchoredPosition.x + k * yGap,
                              stack.anchoredPosition.y + k * xGap};
        if (atOnce) {
            engine::tw::Kill(card);
            card->anchoredPosition = to;
            card->gameObject().SetSiblingIndex(100);
            continue;
        }
        // The tween's start callback runs later, so it holds a handle that turns null if the card
        // is destroyed in between.
        engine::Handle<engine::SceneObject> object = &card->gameObject();
        auto move = engine::tw::AnchorPos(*card, to, 0.1f);
        move->OnStart([object] {
            if (object) object->SetSiblingIndex(100);
        });
    }
}

// Moves the glow to a seat and starts it afresh: it grows from nothing in 0.35 seconds while
// turning without end. An index outside 0 to 3 shrinks it away instead, leaving its object active
// at scale 0.
void UIManager::SetPlayerGlowState(int playerIndex) {
    if (!playerGlowTrans) return;
    engine::RectTransform& glow = *playerGlowTrans;
    if (playerIndex < 0 || playerIndex > 3) {
        engine::tw::Kill(&glow);
        _playerLightTween.reset();
        engine::Handle<engine::RectTransform> g = playerGlowTrans;
        engine::tw::Scale(glow, 0.0f, 0.35f)->OnComplete([g] {
            if (g) g->localEulerAngles = {0, 0, 0};
        });
        glow.localEulerAngles = {0, 0, 0};
        return;
    }
    // Stops the previous seat's growth and spin before the glow is moved and reset, so that the
    // new tweens start from angle 0 and scale 0.
    engine::tw::Kill(&glow);
    const auto at = static_cast<std::size_t>(playerIndex);
    if (at < playerPositionTransforms.size() && playerPositionTransforms[at]) {
        glow.SetPosition(playerPositionTransforms[at]->position());
    }
    glow.localEulerAngles = {0, 0, 0};
    glow.localScale = {0, 0, 0};
    glow.gameObject().SetActive(true);
    engine::tw::Scale(glow, 1.0f, 0.35f);
    // The turn time falls back to 1.5 seconds without GameAnimations, and the floor of 0.05 below
    // keeps a zero or negative setting from giving an empty endless loop.
    const float turn =
        GameAnimations::instance ? GameAnimations::instance->firstLightRotationDuration : 1.5f;
    _playerLightTween = engine::tw::LocalRotate(glow, {0, 0, 360}, std::max(turn, 0.05f),
                                                engine::tw::RotateMode::FullTurns);
    // Linear easing keeps the speed constant, so the restart from 360 to 0 degrees doesn't show.
    _playerLightTween->SetLoops(-1, engine::LoopType::Restart)->SetEase(engine::Ease::Linear);
}

// Killing first makes repeated calls harmless: a second call with true doesn't stack another
// endless rotation on the light. Switching off shrinks the light but leaves its object active.
void UIManager::SetTrumpLightState(bool state) {
    if (!trumpRevealButtonLightTrans) return;
    engine::RectTransform& light = *trumpRevealButtonLightTrans;
    engine::tw::Kill(&light);
    _trumpRevealLightTween.reset();
    if (state) {
        light.localEulerAngles = {0, 0, 0};
        light.gameObject().SetActive(true);
        engine::tw::Scale(light, 1.0f, 0.3f);
        _trumpRevealLightTween = engine::tw::LocalRotate(light, {0, 0, -90}, 0.34f);
        _trumpRevealLightTween->SetLoops(-1, engine::LoopType::Restart)
            ->SetEase(engine::Ease::Flash);
    } else {
        engine::tw::Scale(light, 0.0f, 0.3f);
        light.localEulerAngles = {0, 0, 0};
    }
}

// The vibration is requested in any case, while the gunshot needs both the audio manager and the
// clips holder, and the shake its controller; a missing one skips only its own part.
void UIManager::ShakeScreen() {
    engine::Log::Info("__shake: Shake screen");
    Commons::Vibration::Vibrate(800);
    auto* audio = Commons::AudioManager::Instance.get();
    auto* clips = AudioClipsHolder::instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->mGunshotSound);
    if (auto* shake = ScreenShakeController::instance.get()) {
        engine::Log::Info("__shake: ScreeShake(_)");
        shake->ScreenShakeForTime(0.3f);
    }
}

// Counts from the old score to the new one, up or down, with a sound at each step. From 5 to 2
// with a step size of 2, the distance is 3 and there are 2 steps, showing 3 and then 2; at a delay
// of 0.2 the result is 0.4 seconds. Equal scores give no steps, no sound and 0. A null text still
// plays the sounds and returns the same time.
float UIManager::ChangeScoreCountAnim(engine::Text* scoreText, int prevScoreCount,
                                      int targetScoreCount) {
    engine::Log::Info("__ChangeScoreCountAnim: targetScoreCount = " +
                      std::to_string(targetScoreCount));
    engine::Log::Info("__ChangeScoreCountAnim: currScoreCount = " + std::to_string(prevScoreCount));
    if (scoreText) scoreText->text = std::to_string(prevScoreCount);
    // At least 1, because the step count below divides by it.
    const int stepSize = std::max(roundEndNumAddCount, 1);
    const int direction = targetScoreCount >= prevScoreCount ? 1 : -1;
    // Whole steps counted up front, so the last one lands exactly on the target and the time
    // returned matches the steps scheduled.
    const int distance = std::abs(targetScoreCount - prevScoreCount);
    const int steps = (distance + stepSize - 1) / stepSize;
    engine::Handle<engine::Text> text = scoreText;
    for (int k = 1; k <= steps; ++k) {
        const int value = prevScoreCount + direction * std::min(k * stepSize, distance);
        auto step = [text, value] {
            if (text) text->text = std::to_string(value);
            auto* audio = Commons::AudioManager::Instance.get();
            auto* clips = AudioClipsHolder::instance.get();
            if (audio && clips) audio->PlayAudioClip(clips->mScoreAdd);
        };
        // The first step runs now and the rest at multiples of the delay, so the returned time
        // includes one delay after the last number appears.
        if (k == 1) {
            step();
        } else {
            Invoke(step, static_cast<float>(k - 1) * roundEndNumAddDelay);
        }
    }
    return static_cast<float>(steps) * roundEndNumAddDelay;
}

// Adds a swelling text and a coloured backing to the count. For a count lasting 0.6 seconds, the
// text and backing start to go back at 1.25, finish at 1.4, and the caller is told 1.5, which
// leaves 0.1 to spare. Without a text the same length is returned, so the caller's timing doesn't
// change.
float UIManager::AnimateScoreCountChange(engine::Text* scoreText, int prevScoreCount,
                                         int targetScoreCount, bool isNegative) {
    const float r = ChangeScoreCountAnim(scoreText, prevScoreCount, targetScoreCount);
    if (!scoreText) return r + 0.9f;
    engine::RectTransform& textTrans = scoreText->transform();
    if (textChangeBackgroundTrans) {
        engine::SceneObject& backing = textChangeBackgroundTrans->gameObject();
        engine::Log::Info("textChangeBackgroundImage.transform.GetSiblingIndex() = " +
                          std::to_string(scoreText->gameObject().GetSiblingIndex()));
        // Sibling indexes compare only under one parent, so the backing is reordered just there,
        // to sit before the text. With the text at index 4 it asks for 3; the max keeps a text at
        // index 0 from giving -1.
        if (backing.parent() == scoreText->gameObject().parent()) {
            backing.SetSiblingIndex(std::max(scoreText->gameObject().GetSiblingIndex() - 1, 0));
        }
        textChangeBackgroundTrans->SetPosition(textTrans.position());
        backing.SetActive(true);
    }
    engine::tw::Scale(textTrans, 1.3f, 0.15f);
    if (textChangeBackgroundImage) {
        // The colour starts with alpha 0, red for a loss and green for a gain, so that the fade to
        // 1 begins from invisible even if the last run left it visible.
        textChangeBackgroundImage->color =
            isNegative ? engine::Color(1, 0, 0, 0) : engine::Color(0, 1, 0, 0);
        engine::tw::Fade(*textChangeBackgroundImage, 1.0f, 0.15f);
    }
    engine::Handle<engine::RectTransform> t = &textTrans;
    engine::Handle<engine::Image> backingImage = textChangeBackgroundImage;
    Invoke(
        [t, backingImage] {
            if (t) engine::tw::Scale(*t, 1.0f, 0.15f);
            if (backingImage) {
                // The backing is switched off only when its fade ends; doing it sooner would cut
                // the fade short. The inner test is needed because the image may be destroyed
                // during those 0.15 seconds.
                engine::tw::Fade(*backingImage, 0.0f, 0.15f)->OnComplete([backingImage] {
                    if (backingImage) backingImage->gameObject().SetActive(false);
                });
            }
        },
        r + 0.65f);
    return r + 0.9f;
}

}  // namespace TwentyNine
