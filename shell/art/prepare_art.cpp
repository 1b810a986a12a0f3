#include "shell/art/prepare_art.h"

#include <atomic>
#include <iterator>
#include <memory>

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
    // In the order the scenes after the splash want them. The tables' art is only made sure of
    // on disk: a table loads it when it opens, so the lobby does not hold it.
    void (*const steps[])() = {
        [] { UiArt::Get(); },
        [] { LobbyArt::Get(); },
        [] { AvatarArt::Get(); },
        [] { SettingsArt::Get(); },
        [] { CardArt::StoreInCache(); },
        [] { TableArt::StoreInCache(); },
        [] { ResultArt::StoreInCache(); },
    };
    // The sounds follow once the pictures are done: making both at once would add their
    // working memory together at the start's peak.
    auto left = std::make_shared<std::atomic<int>>(static_cast<int>(std::size(steps)));
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    for (auto step : steps) {
        auto run = [step, left] {
            step();
            if (left->fetch_sub(1) == 1) Sounds::Prepare();
        };
        if (!post || !post(run)) run();
    }
}

}  // namespace Commons
