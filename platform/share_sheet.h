// The device's share sheet. The desktop has none: the subject and the text go on the
// clipboard and a short toast says so.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct ShareRequest {
    std::string subject;
    std::string text;
};

class ShareSheet {
public:
    // False, with an error line and a toast saying so, when nothing could be shared.
    static bool Share(const ShareRequest& request);

    // What the desktop puts on the clipboard: the subject, a line break, the text.
    static std::string ClipboardText(const ShareRequest& request);

    // Tests: every request goes to the hook instead of the clipboard; it returns false with an
    // error to act as a failing platform. An empty hook goes back to the clipboard.
    using Hook = std::function<bool(const ShareRequest& request, std::string& error)>;
    static void SetTestHook(Hook hook);

    static constexpr const char* kSharedToast = "Copied to the clipboard: paste it to share";
    static constexpr const char* kFailedToast = "Could not copy the invitation";
    static constexpr float kToastSeconds = 2.5f;
};

}  // namespace platform
