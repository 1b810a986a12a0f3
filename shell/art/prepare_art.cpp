#include "shell/art/prepare_art.h"

#include <atomic>
#include <iterator>
#include <memory>
#include <utility>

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

void PrepareArt(const std::vector<std::function<void()>>& lobby) {
    // In the order the scenes after the splash want them. The tables' art is only made sure of
    // on disk: a table loads it when it opens, so the lobby does not hold it.
    void (*const shell[])() = {
        [] { UiArt::Get(); },
        [] { LobbyArt::Get(); },
        [] { AvatarArt::Get(); },
    };
    void (*const rest[])() = {
        [] { SettingsArt::Get(); },
        [] { CardArt::StoreInCache(); },
        [] { TableArt::StoreInCache(); },
        [] { ResultArt::StoreInCache(); },
    };
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    std::vector<std::function<void()>> steps(std::begin(shell), std::end(shell));
    // The lobby's own jobs only help while workers make them ahead of the lobby.
    if (post) steps.insert(steps.end(), lobby.begin(), lobby.end());
    steps.insert(steps.end(), std::begin(rest), std::end(rest));
    // The sounds follow once the pictures are done: making both at once would add their
    // working memory together at the start's peak.
    auto left = std::make_shared<std::atomic<int>>(static_cast<int>(steps.size()));
    for (std::function<void()>& step : steps) {
        auto run = [step = std::move(step), left] {
            step();
            if (left->fetch_sub(1) == 1) Sounds::Prepare();
        };
        if (!post || !post(run)) run();
    }
}

}  // namespace Commons
