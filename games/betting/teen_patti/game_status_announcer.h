// The one-line status banner through which the table says what happens; the last message wins.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace TeenPatti {

class GameStatusAnnouncer : public engine::Component {
public:
    static inline engine::Handle<GameStatusAnnouncer> mInstance;
    engine::Handle<engine::CanvasGroup> mStatusHolderCg;
    engine::Handle<engine::Text> mStatusText;
    float mStatusShowDur = 1;
    float mStatusAnimDur = 0.35f;

    void Awake() override;
    void OnDestroy() override;
    void ShowMessage(const std::string& statusMessageStr);
    void HideMessage();
    const std::string& lastMessage() const { return _last; }

private:
    engine::TweenerPtr _statusHideDelayTween;
    std::string _last;
};

// Through the table's announcer, when there is one.
void Announce(const std::string& text);

}  // namespace TeenPatti
