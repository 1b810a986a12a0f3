// Whole matches through the real scene on the manual clock, the human seat on autoplay: seeded
// just before the table is built, stepped from one due event to the next, seat 0 played by the
// game's bot through the table's controls (or by the test's callback), house adverts closed by
// the autoplay seat with their close buttons.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "platform/ad_service.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_manager.h"
#include "tests/support/game_scene_fixture.h"

namespace testing_support {

struct LiveCounts {
    int objects = 0;
    int tweens = 0;
    bool operator==(const LiveCounts&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const LiveCounts& c) {
    return os << c.objects << " objects, " << c.tweens << " tweens";
}

class WholeMatchTest : public GameSceneTest {
protected:
    // Opens the game's scene with the root seeded just before its table is built, and the
    // human seat on autoplay.
    bool StartMatch(const std::string& sceneName, std::uint64_t seed) {
        Commons::AutoplaySeat::SetOn(true);
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        return OpenScene(sceneName);
    }

    // Seat 0 chooses through this instead of the game's bot.
    void PlaySeat0(std::function<void()> choose) {
        Commons::AutoplaySeat::SetChooser(std::move(choose));
    }

    // Closes a house advert once it may be closed, without a press; true when one was closed.
    // For tests that run a table without its autoplay seat.
    static bool CloseHouseAdverts() {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        platform::HouseAdvert* advert = ads && ads->service() ? ads->service()->showing() : nullptr;
        if (!advert || !advert->canClose()) return false;
        advert->Close();
        return true;
    }

    // One step: runs one frame that ends at the next due event (at most a 60th of a second
    // while something animates). False when nothing is due and nothing animates: the table
    // waits for a player that will not come.
    bool Step() {
        bool wantsFrames = false;
        const engine::Micros due = rt->NextEventIn(&wantsFrames);
        if (due < 0 && !wantsFrames) return false;
        const engine::Micros frame = engine::ToMicros(1.0 / 60);
        engine::Micros step = due < 0 ? frame : due;
        if (wantsFrames) step = std::min(step, frame);
        rt->FrameMicros(std::max<engine::Micros>(step, 0));
        ++steps;
        return true;
    }

    // Steps until done() holds, checking after every step; false when the table went idle or
    // stepCap steps passed first.
    bool PlayUntil(const std::function<bool()>& done, int stepCap,
                   const std::function<void()>& afterEachStep = {}) {
        for (int n = 0; n < stepCap; ++n) {
            if (done()) return true;
            if (!Step()) return done();
            if (afterEachStep) afterEachStep();
        }
        return done();
    }

    // The "__MatchResult:" lines logged so far.
    static std::vector<std::string> MatchResults() {
        std::vector<std::string> out;
        for (engine::LogLine& line : engine::Log::LinesStarting("__MatchResult:"))
            out.push_back(std::move(line.text));
        return out;
    }
    // Every line logged so far, for comparing two runs.
    static std::vector<std::string> LogTexts() {
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::Lines()) out.push_back(line.text);
        return out;
    }

    // Plays the same seeded run twice, each in a fresh runtime, and checks both logs match.
    // play starts the match and plays it; it returns whether the match ended. Lines that tell
    // the wall clock (the update check's fetch time) differ between any two runs and are left out.
    void ExpectSameSeedSameLog(const std::function<bool()>& play) {
        auto comparable = [] {
            std::vector<std::string> out;
            for (std::string& line : LogTexts()) {
                if (line.find("Last fetch time") == std::string::npos)
                    out.push_back(std::move(line));
            }
            return out;
        };
        Restart();
        ASSERT_TRUE(play());
        const std::vector<std::string> first = comparable();
        Restart();
        ASSERT_TRUE(play());
        const std::vector<std::string> second = comparable();
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            ASSERT_EQ(first[i], second[i]) << "line " << i;
        }
    }

    // What a long session must not pile up: the scene objects alive (less the sound pool,
    // which keeps as many sources as sounds ever played at once) and the tweens running.
    LiveCounts Live() const {
        int pool = 0;
        if (const Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
            pool = static_cast<int>(audio->soundSources().size() + audio->musicSources().size());
        return {engine::SceneObject::LiveCount() - pool, rt->tweens().Count()};
    }
    // Plays until moment() comes to last, taking the live counts when it first comes to first
    // and to last; moment gives the match (or round) under way, none between them. Interstitial
    // adverts are off. False when the table went idle or stepCap passed first.
    bool LiveAt(const std::function<std::optional<int>()>& moment, int first, int last, int stepCap,
                LiveCounts& atFirst, LiveCounts& atLast) {
        NoInterstitials();
        int seen = -1;
        return PlayUntil(
            [&] {
                const std::optional<int> now = moment();
                if (now && *now != seen) {
                    seen = *now;
                    if (seen == first) atFirst = Live();
                    if (seen == last) atLast = Live();
                }
                return seen >= last;
            },
            stepCap);
    }
    // No interstitial advert comes up: a long session is compared at the same moments of its
    // matches, and an advert on the screen is no part of the table.
    static void NoInterstitials() {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        if (!ads || !ads->service()) return;
        ads->service()->settings().interstitial.loadFails = true;
        ads->service()->settings().interstitial.showFails = true;
    }

    int steps = 0;
};

}  // namespace testing_support
