/*
 * Applies a game's portrait or landscape choice to the screen and to what is drawn around the
 * game. TurnScreen touches the screen alone, while ChangeOrientation also passes the result to the
 * overlay and the ad banner. Both take the choice from the same two helpers, so they cannot
 * disagree about one descriptor.
 */
#include "shell/overlay/orientation_manager.h"
#include "shell/services/first_instance.h"

#include "engine/log.h"
#include "engine/screen.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/services/ad_manager.h"

namespace Commons {

using engine::Cat;
using engine::Log;
using engine::ScreenOrientation;

namespace {

const char* OrientationName(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    return "Unknown";
}

}  // namespace

void OrientationManager::Awake() {
    // Every copy does this, so the screen turns only when told to.
    engine::Screen::SetAutorotate(ScreenOrientation::Portrait, false);
    engine::Screen::SetAutorotate(ScreenOrientation::LandscapeLeft, false);
    engine::Screen::SetAutorotate(ScreenOrientation::LandscapeRight, false);
    engine::Screen::SetAutorotate(ScreenOrientation::PortraitUpsideDown, false);
    // When this is not the instance that is kept, SceneOrientation::Current is left alone.
    if (!KeepFirstInstance(mInstance, this)) return;
    SceneOrientation::Current = this;
}

namespace {

bool IsPortraitFor(const MiniGameDescriptor* miniGameDescriptor) {
    return !miniGameDescriptor || miniGameDescriptor->mIsPortrait;
}

// Landscape is always LandscapeLeft here, and portrait is never the upside-down one.
ScreenOrientation OrientationFor(bool isPortrait) {
    return isPortrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

}  // namespace

void OrientationManager::TurnScreen(const MiniGameDescriptor* miniGameDescriptor) {
    const ScreenOrientation o = OrientationFor(IsPortraitFor(miniGameDescriptor));
    // Nobody else is told of a turn made here, so a screen that already has the right orientation
    // needs no work.
    if (engine::Screen::orientation() == o) return;
    Log::Info(Cat("__TurnScreen: ", OrientationName(engine::Screen::orientation()), " to ",
                  OrientationName(o)));
    engine::Screen::SetOrientation(o);
}

void OrientationManager::ChangeOrientation(const MiniGameDescriptor* miniGameDescriptor) {
    const bool isPortrait = IsPortraitFor(miniGameDescriptor);
    Log::Info(
        Cat("__ChangeOrientation: miniGameDescriptor = ", DescribeDescriptor(miniGameDescriptor)));
    if (miniGameDescriptor) {
        Log::Info(Cat("__ChangeOrientation: mIsPortrait = ", miniGameDescriptor->mIsPortrait));
    }
    Log::Info(Cat("__ChangeOrientation: Screen.orientation = ",
                  OrientationName(engine::Screen::orientation())));
    Log::Info(Cat("__ChangeOrientation: isPortrait = ", isPortrait));

    // Runs even if TurnScreen has already turned the screen, because the overlay and the banner
    // still have to be told. With no descriptor isPortrait is true: the screen goes to Portrait,
    // the overlay gets true and ShowBannerAd gets false.
    engine::Screen::SetOrientation(OrientationFor(isPortrait));
    if (HelperSceneManager::Instance) HelperSceneManager::Instance->OnOrientationChange(isPortrait);
    if (AdManager::Instance) AdManager::Instance->ShowBannerAd(!isPortrait);
}

}  // namespace Commons
