// The one-line status banner a betting table speaks through: a message pops in, stays a moment
// and goes; a new message replaces the current one at once. Each table's announcer draws the
// banner's coming and going its own way.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Betting {

class StatusBanner : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> mStatusHolderCg;
    engine::Handle<engine::Text> mStatusText;
    float mStatusShowDur = 1;
    float mStatusAnimDur = 0.35f;

    const std::string& lastMessage() const { return _lastMessage; }

protected:
    // The banner's group, shown from nothing when it was hidden, with the tweens of a message
    // before it and its pending hide stopped; null when the table has no banner.
    engine::CanvasGroup* Restart(const std::string& message);
    // The banner goes after mStatusShowDur.
    void HideLater();
    virtual void Hide() = 0;

    std::string _lastMessage;

private:
    engine::TweenerPtr _statusHideDelayTween;
};

}  // namespace Betting
