// The one-line status banner through which the table says what happens; the last message wins.
#pragma once

#include <string>

#include "engine/handle.h"
#include "games/betting/shared/status_banner.h"

namespace TeenPatti {

class GameStatusAnnouncer : public Betting::StatusBanner {
public:
    static inline engine::Handle<GameStatusAnnouncer> mInstance;

    void Awake() override;
    void OnDestroy() override;
    void ShowMessage(const std::string& statusMessageStr);
    void HideMessage();

private:
    void Hide() override { HideMessage(); }
};

// Through the table's announcer, when there is one.
void Announce(const std::string& text);

}  // namespace TeenPatti
