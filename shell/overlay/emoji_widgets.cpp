/*
 * Builds the emoji objects in code: the manager on its root, one hidden template per emoji, and a
 * popup whose buttons report back to the manager. The root is switched off first and on last, so
 * nothing beneath it is live until the manager's templates, clips and panel are all set. Button
 * index, template position and Emoji value are the same number throughout, so the two loops must
 * keep the same order.
 */
#include "shell/overlay/emoji_widgets.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons {

using engine::Color;
using engine::SceneObject;
using Widgets::AddImage;
using Widgets::Child;
using Widgets::Stretched;

Utilities::EmojiManager* BuildEmojiManager(SceneObject* parent) {
    const TableArt& art = TableArt::Get();
    SceneObject* root = Stretched("EmojiManager", parent);
    root->SetActive(false);
    auto* manager = root->AddComponent<Utilities::EmojiManager>();

    // The parent of the templates stays off for good, so the templates themselves are not seen,
    // only clones placed elsewhere.
    SceneObject* templates = Child("EmojiTemplates", root, {0, 0}, {0, 0});
    templates->SetActive(false);
    for (int e = 0; e < Utilities::kEmojiCount; ++e) {
        SceneObject* t = Child(Utilities::EmojiName(static_cast<Utilities::Emoji>(e)), templates,
                               {0, 0}, {640, 640});
        AddImage(t, art.emojis[static_cast<size_t>(e)]);
        manager->mEmojiITransforms.emplace_back(&t->transform());
    }
    const Sounds& sounds = Sounds::Get();
    // All four reactions are given the same sound; a separate clip for one of them means setting
    // its field apart from this loop.
    for (AudioClip* clip : {&manager->mLaughEmojiAudioClip, &manager->mCryEmojiAudioClip,
                            &manager->mAngryEmojiAudioClip, &manager->mConfusedEmojiAudioClip}) {
        *clip = AudioClip{sounds.emoji, 0.8f, false};
    }

    // The emoji panel: a popup of four emoji buttons near the bottom of the screen.
    SceneObject* panelRoot = Stretched("EmojiPanel", root);
    panelRoot->SetActive(false);
    engine::CanvasGroup* bgCg = AddDimBackground(panelRoot, 0.25f);
    engine::Text* title = nullptr;
    SceneObject* popup = PopupCard(panelRoot, "Popup", {0, 300}, {900, 400}, "Emojis", &title);
    // Anchor and pivot both sit at the bottom centre, so the offset of 300 runs from the parent's
    // bottom edge to the card's own.
    popup->transform().anchorMin = popup->transform().anchorMax = {0.5f, 0};
    popup->transform().pivot = {0.5f, 0};
    auto* popupCg = popup->AddComponent<engine::CanvasGroup>();
    engine::Handle<Utilities::EmojiManager> h(manager);
    for (int e = 0; e < Utilities::kEmojiCount; ++e) {
        // Centres fall at x = -315, -105, 105 and 315, symmetric about the card's middle. At 170
        // wide the buttons are 40 apart, and the outer edges at 400 stay inside the card's half
        // width of 450.
        SceneObject* b = Child(engine::Cat("EmojiButton ", e), popup,
                               {-315 + 210 * static_cast<float>(e), -50}, {170, 170});
        AddImage(b, art.emojis[static_cast<size_t>(e)], false, true);
        // The handle and the index are captured by value: the index outlives the loop, and a click
        // after the manager is gone does nothing.
        b->AddComponent<engine::Button>()->onClick.AddListener([h, e] {
            if (h) h->OnClientEmojiClick(e);
        });
        b->AddComponent<ButtonAnimation>();
    }
    // Only the popup is left off when the panel's root is switched on again below, so the panel
    // starts closed.
    popup->SetActive(false);
    auto* panel = panelRoot->AddComponent<Panels::BasicPanel>();
    panel->mTitleText = title;
    panel->mPopupCanvasGroup = popupCg;
    panel->mPopupBgCanvasGroup = bgCg;
    panelRoot->SetActive(true);
    manager->mEmojiPanel = panel;
    root->SetActive(true);
    return manager;
}

}  // namespace Commons
