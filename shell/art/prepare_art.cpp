#include "shell/art/prepare_art.h"

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "shell/art/avatar_art.h"
#include "shell/art/lobby_art.h"
#include "shell/art/result_art.h"
#include "shell/art/settings_art.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"

namespace Commons {

void PrepareArt() {
    // In the order the scenes after the splash want them.
    void (*const steps[])() = {
        [] { UiArt::Get(); },       [] { LobbyArt::Get(); }, [] { AvatarArt::Get(); },
        [] { SettingsArt::Get(); }, [] { CardArt::Get(); },  [] { TableArt::Get(); },
        [] { ResultArt::Get(); },
    };
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    for (auto step : steps) {
        if (!post || !post(step)) step();
    }
    Sounds::Prepare();
}

}  // namespace Commons
