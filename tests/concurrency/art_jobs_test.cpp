#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "engine/sdl/fonts.h"
#include "engine/ui/font.h"
#include "platform/worker_pool.h"

namespace {

engine::SpritePtr Numbered(int n) {
    auto t = std::make_shared<engine::Texture>(3, 3);
    for (int i = 0; i < 9; ++i) t->pixels()[i] = static_cast<std::uint32_t>(n * 16 + i);
    auto s = std::make_shared<engine::Sprite>();
    s->name = "N" + std::to_string(n);
    s->texture = t;
    return s;
}

// Batches drawn on the pool, one of them waited for from inside another batch's job on a pool
// of fewer threads than jobs: every sprite lands in its place and nothing waits forever.
TEST(ArtJobsTest, BatchesOnThePoolFillEverySlotEvenWhenNested) {
    platform::WorkerPool pool(2);
    engine::ArtCache::SetWorkers(
        [&pool](std::function<void()> task) { return pool.Post(std::move(task)); });
    std::vector<engine::SpritePtr> outer(12);
    std::vector<engine::SpritePtr> inner(12);
    {
        engine::ArtJobs jobs;
        for (int i = 0; i < 12; ++i) {
            jobs.Add("Outer." + std::to_string(i), &outer[static_cast<size_t>(i)], [i, &inner] {
                if (i == 0) {
                    engine::ArtJobs nested;
                    for (int k = 0; k < 12; ++k) {
                        nested.Add("Inner." + std::to_string(k), &inner[static_cast<size_t>(k)],
                                   [k] { return Numbered(100 + k); });
                    }
                    nested.Wait();
                }
                return Numbered(i);
            });
        }
        jobs.Wait();
    }
    engine::ArtCache::SetWorkers(nullptr);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(outer[static_cast<size_t>(i)]);
        EXPECT_EQ(outer[static_cast<size_t>(i)]->name, "N" + std::to_string(i));
        ASSERT_TRUE(inner[static_cast<size_t>(i)]);
        EXPECT_EQ(inner[static_cast<size_t>(i)]->texture->pixels()[0],
                  static_cast<std::uint32_t>((100 + i) * 16));
    }
}

}  // namespace

namespace {

// Art is drawn on several workers at once, and much of it has text: the fonts are shared.
TEST(ArtJobsTest, TextIsRenderedAndMeasuredFromSeveralThreadsAtOnce) {
    ASSERT_TRUE(engine::sdl::InstallFonts());
    std::vector<std::thread> threads;
    std::atomic<int> empty{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &empty] {
            for (int i = 0; i < 40; ++i) {
                engine::TextRequest r;
                r.text = "Line " + std::to_string(i % 10 + t);  // some repeat: the cache is shared
                r.pixelSize = static_cast<float>(20 + i % 3);
                r.bold = (i % 2) == 0;
                const engine::TexturePtr tex = engine::paint::RenderText(r);
                const engine::Vec2 size = engine::Fonts::Get()->Measure(r);
                if (!tex || tex->width() < 2 || size.x < 1) ++empty;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(empty.load(), 0);
}

}  // namespace
