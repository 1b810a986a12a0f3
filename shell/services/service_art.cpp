/*
 * Registers a callback that reads the panel and button sprites from UiArt at call time, not now.
 */
#include "shell/services/service_art.h"

#include "platform/service_ui.h"
#include "shell/art/ui_art.h"

namespace Commons {

void UseShellArtForServices() {
    platform::SetServiceArtSource([] {
        const UiArt& art = UiArt::Get();
        return platform::ServiceArt{art.darkPanel, art.greenButton};
    });
}

}  // namespace Commons
