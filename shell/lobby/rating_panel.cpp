/*
 * Builds the rating popup in code and wires it to a RatingManager and a BasicPanel on the same
 * root object. Taps on the stars, submit and close go to the manager, which changes the images and
 * text made here and opens or closes the popup through the panel. The root stays inactive until
 * the references between them are set.
 */
#include "shell/lobby/rating_panel.h"

#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "shell/art/lobby_art.h"
#include "shell/art/ui_art.h"
#include "shell/lobby/lobby_widgets.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace LobbyWidgets;
using namespace Widgets;

}  // namespace

RatingPanelParts BuildRatingPanelParts(SceneObject* parent) {
    const UiArt& ui = UiArt::Get();
    const LobbyArt& art = LobbyArt::Get();
    RatingPanelParts parts;
    SceneObject* root = Stretched("RatingPanel", parent);
    root->SetActive(false);  // wakes once wired

    engine::CanvasGroup* bgCg = AddDimBackground(root, 0.55f);

    SceneObject* popup = Child("Popup", root, {0, 40}, {900, 900});
    AddImage(popup, ui.panel, true, true);
    auto* popupCg = popup->AddComponent<engine::CanvasGroup>();
    engine::Text* title = AddTitleBar(popup, "Enjoying Cardroom?", 56);
    engine::Button* close = AddCloseButton(popup, {390, 390}, 104);

    SceneObject* face = Child("Emoji", popup, {0, 200}, {230, 230});
    engine::Image* faceImage = AddImage(face, art.ratingFaces[0]);
    SceneObject* line = Child("RatingText", popup, {0, 30}, {780, 90});
    engine::Text* lineText = AddLabel(line, "", 48, kInk, true);

    auto* manager = root->AddComponent<RatingManager>();
    // The click handlers capture this handle by value and test it before each call, so they don't
    // rely on the manager still being there.
    engine::Handle<RatingManager> h(manager);
    for (int i = 0; i < 5; ++i) {
        // Star centres run from x = -300 to x = 300 in steps of 150; at 130 wide, neighbours are
        // 20 apart.
        SceneObject* star = Child(engine::Cat("Star ", i), popup,
                                  {-300.0f + 150.0f * static_cast<float>(i), -110}, {130, 130});
        // Added in index order, because OnRatingClick addresses this list with the index its
        // handler captured.
        manager->mRatingIStarImages.emplace_back(AddImage(star, art.starOff, false, true));
        auto* button = star->AddComponent<engine::Button>();
        // OnRatingClick sets the star's look by swapping sprites, so the button has no transition
        // of its own.
        button->transition = engine::ButtonTransition::None;
        button->onClick.AddListener([h, i] {
            if (h) h->OnRatingClick(i);
        });
        parts.stars[i] = star;
    }
    engine::Button* submit = LobbyWidgets::AddPillButton(popup, "SubmitButton", ui.greenButton,
                                                         "Submit", {0, -300}, {420, 140});
    submit->onClick.AddListener([h] {
        if (h) h->OnSubmitClick();
    });
    close->onClick.AddListener([h] {
        if (h) h->HideRatingPanel();
    });
    popup->SetActive(false);

    auto* panel = root->AddComponent<Panels::BasicPanel>();
    panel->mTitleText = title;
    panel->mPopupCanvasGroup = popupCg;
    panel->mPopupBgCanvasGroup = bgCg;
    manager->mBasicPanel = panel;
    manager->mEmojiImage = faceImage;
    manager->mRatingText = lineText;
    manager->mStarEnabledImage = art.starOn;
    manager->mStarDisabledImage = art.starOff;
    manager->mRatingIEmojiSprite.assign(art.ratingFaces.begin(), art.ratingFaces.end());
    // Six lines for levels 0 to 5: level 0 shows until a star is tapped, and the third star shows
    // level 3, "Thanks! What could be better?".
    manager->mRatingITextStr = {"How many stars would you give us?",
                                "We're sorry. What went wrong?",
                                "We'll try to do better",
                                "Thanks! What could be better?",
                                "Glad you like it!",
                                "Wonderful! Thank you!"};
    root->SetActive(true);
    parts.manager = manager;
    parts.submitButton = &submit->gameObject();
    parts.closeButton = &close->gameObject();
    return parts;
}

}  // namespace Commons
