/*
 * Shares a request by copying its subject and text to the clipboard, or by passing it to the test
 * hook when one is set. Either way the outcome is logged, shown as a toast and returned. The toast
 * is built on first use, then hidden and reused. Building it goes through the engine runtime, so
 * Share needs a running app.
 */
#include "platform/share_sheet.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "platform/service_ui.h"

namespace platform {
namespace {

// Above the banner and the adverts, below the store's panels.
constexpr int kToastSortingOrder = kAdvertSortingOrder + 50;

ShareSheet::Hook& TestHook() {
    static ShareSheet::Hook hook;
    return hook;
}

// Holds a handle, not a plain pointer, so ShowToast can find that the toast was destroyed and
// build another.
engine::Handle<engine::SceneObject>& ToastRoot() {
    static engine::Handle<engine::SceneObject> root;
    return root;
}

// One toast at a time: a newer one replaces the text and restarts the wait.
void ShowToast(const std::string& message) {
    engine::SceneObject* root = ToastRoot().get();
    if (!root) {
        root = ui::CreateOverlay("ShareToast", kToastSortingOrder);
        engine::SceneObject* box = ui::CreateBox("Toast", root, {900, 130});
        box->transform().anchorMin = box->transform().anchorMax = {0.5f, 0};
        box->transform().anchoredPosition = {0, 330};
        ui::AddPanel(box)->raycastTarget = false;
        auto* cg = box->AddComponent<engine::CanvasGroup>();
        // Together with the panel's raycast flag this lets presses through to the app under the
        // toast.
        cg->blocksRaycasts = false;
        engine::SceneObject* label = ui::CreateStretched("Message", box, 24);
        engine::Text* text = ui::AddText(label, "Text", "", 40, ui::kText, true);
        text->autoSize = true;
        text->minSize = 20;
        ToastRoot() = root;
    }
    // Found by the names given at creation, so "Toast", "Message" and "Text" must stay the same in
    // both places.
    engine::SceneObject* box = root->Find("Toast");
    auto* cg = box->GetComponent<engine::CanvasGroup>();
    if (auto* text = box->Find("Message/Text")->GetComponent<engine::Text>()) text->text = message;
    // The earlier fade has to go before alpha is restored; left running, it would dim the new
    // message and hide it too soon.
    engine::tw::Kill(cg);
    cg->alpha = 1;
    root->SetActive(true);
    engine::Handle<engine::SceneObject> h(root);
    // Full strength for 2.5 seconds, then a 0.3 second fade, so an undisturbed toast is hidden
    // after about 2.8 seconds of real time, even if game time is paused.
    engine::tw::Fade(*cg, 0, 0.3f)
        ->SetDelay(ShareSheet::kToastSeconds)
        ->SetRealTime()
        ->OnComplete([h] {
            // The object may have been destroyed while the fade waited, hence the check on the
            // handle.
            if (h) h->SetActive(false);
        });
}

}  // namespace

std::string ShareSheet::ClipboardText(const ShareRequest& request) {
    return request.subject + "\n" + request.text;
}

void ShareSheet::SetTestHook(Hook hook) {
    TestHook() = std::move(hook);
}

bool ShareSheet::Share(const ShareRequest& request) {
    std::string error;
    bool shared = false;
    if (const Hook& hook = TestHook()) {
        shared = hook(request, error);
    } else {
        shared = engine::Application::SetClipboardText(ClipboardText(request), error);
    }
    if (shared) {
        engine::Log::Info(engine::Cat("__Share: copied '", request.subject, "' to the clipboard"));
    } else {
        engine::Log::Error(engine::Cat("__Share: could not copy to the clipboard: ", error));
    }
    ShowToast(shared ? kSharedToast : kFailedToast);
    return shared;
}

}  // namespace platform
