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

namespace {

std::atomic<int> overlayArtLeft{0};

// The clips the overlay's clip holder, emoji panel and result panels take, one after another:
// making several at once would add their working memory together.
void MakeOverlayClips() {
    const Sounds& s = Sounds::Get();
    for (const LazySound* clip : {&s.turn, &s.click, &s.shuffle, &s.cardPlayed, &s.cardDiscard,
                                  &s.trickWon, &s.cardPick, &s.coin, &s.emoji, &s.win, &s.lose}) {
        clip->get();
    }
}

}  // namespace

bool OverlayArtReady() {
    return overlayArtLeft.load() == 0;
}

void PrepareArt(const std::vector<std::function<void()>>& lobby) {
    // In the order the scenes after the splash want them. The tables' art is only made sure of
    // on disk: a table loads it when it opens, so the lobby does not hold it.
    void (*const shell[])() = {
        [] { UiArt::Get(); },
        [] { LobbyArt::Get(); },
        [] { AvatarArt::Get(); },
    };
    // The overlay opens beside the splash, and the lobby waits for it.
    void (*const overlay[])() = {
        [] { TableArt::Get(); },
        [] { ResultArt::Get(); },
        [] { SettingsArt::Get(); },
        MakeOverlayClips,
    };
    // Without workers the overlay draws its own when it opens.
    void (*const overlayOnDisk[])() = {
        [] { SettingsArt::Get(); },
        [] { TableArt::StoreInCache(); },
        [] { ResultArt::StoreInCache(); },
    };
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    std::vector<std::function<void()>> steps(std::begin(shell), std::end(shell));
    if (post) {
        overlayArtLeft.fetch_add(static_cast<int>(std::size(overlay)));
        for (void (*const step)() : overlay) {
            steps.emplace_back([step] {
                step();
                overlayArtLeft.fetch_sub(1);
            });
        }
        // The lobby's own jobs only help while workers make them ahead of the lobby.
        steps.insert(steps.end(), lobby.begin(), lobby.end());
    } else {
        steps.insert(steps.end(), std::begin(overlayOnDisk), std::end(overlayOnDisk));
    }
    steps.emplace_back([] { CardArt::StoreInCache(); });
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
