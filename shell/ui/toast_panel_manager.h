// A short text toast that pops in, waits and fades out, with a callback when it starts hiding.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Commons {

class ToastPanelManager : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> mToastHolderCg;
    engine::Handle<engine::Text> mText;

    void RemapReferences(const engine::CloneMap& map) override;

    // Shows textStr for dur seconds from now, then runs callback and hides.
    void TogglePanel(const std::string& textStr, float dur, std::function<void()> callback);
};

}  // namespace Commons
