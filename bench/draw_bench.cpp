// Drawing a full table: 52 cards fanned in four hands, each with a shadow, a face, a sliced
// border, two suit symbols and a rank, on a 1080 x 1920 screen drawn in software.
// Goal: a frame (draw list and drawing) in under 8 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/software_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"

namespace {

using namespace engine;

constexpr Vec2 kCard{160, 224};

// Packs red into the lowest byte and alpha into the highest. Each value must lie in 0..255,
// because nothing is masked: 256 in red would show up as 1 in green. Casting before the shift
// keeps an alpha of 255 from overflowing a signed int.
std::uint32_t Rgba(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}

// A rounded rectangle: white inside, clear outside, optionally only a ring of the given width.
TexturePtr RoundedTexture(int w, int h, float radius, float ring = 0) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // How far the pixel's centre lies beyond the corner circles' centres, zero between
            // them. With w = 160 and radius 14, column 0 gives 13.5 and column 80 gives 0.
            const float dx = std::max({radius - x - 0.5f, x + 0.5f - (w - radius), 0.0f});
            const float dy = std::max({radius - y - 0.5f, y + 0.5f - (h - radius), 0.0f});
            // Negative inside the outline, positive outside. In the 160 x 224 face, pixel (0, 0)
            // gives about 19.1 - 14 = 5.1 and becomes clear, while (0, 112) gives -0.5 and stays
            // solid. Between these, alpha falls over one pixel's width, which smooths the corners.
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            float a = std::clamp(0.5f - outside, 0.0f, 1.0f);
            if (ring > 0) {
                // In the middle `outside` stays at -radius however deep the pixel lies, so the
                // distance to the nearest straight side is needed too. A pixel is cleared only
                // when it is deeper than the ring by both measures. With ring 3 and radius 14, (5,
                // 5) is 5.5 from the sides but only about 2 inside the arc, so it stays and the
                // ring follows the corner.
                const float edge = std::min({x + 0.5f, y + 0.5f, w - x - 0.5f, h - y - 0.5f});
                if (edge > ring && outside < -ring) a = 0;
            }
            t->pixels()[y * w + x] = Rgba(255, 255, 255, static_cast<int>(a * 255));
        }
    }
    return t;
}

// A black square whose alpha rises from the sides over a quarter of its size, up to 0.45. At size
// 64 the ramp is 16 pixels long: the outermost pixels get alpha 3, the middle 114.
TexturePtr ShadowTexture(int size) {
    auto t = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float e = std::min({x + 0.5f, y + 0.5f, size - x - 0.5f, size - y - 0.5f});
            const float a = std::clamp(e / (size * 0.25f), 0.0f, 1.0f) * 0.45f;
            t->pixels()[y * size + x] = Rgba(0, 0, 0, static_cast<int>(a * 255));
        }
    }
    return t;
}

// Creates a child of the card, placed relative to it, and returns it so that the caller can add
// its Image or Text in the same expression.
SceneObject* Part(SceneObject* card, const char* name, Vec2 at, Vec2 size) {
    SceneObject* o = SceneObject::Create(name, card);
    o->transform().anchoredPosition = at;
    o->transform().sizeDelta = size;
    return o;
}

// Builds the whole scene once in the constructor, so the benchmarks' loops time only list.Build()
// and the drawing. Neither SceneObject::Create nor Build is handed the runtime, so rt is made
// before the first object and kept as a member for as long as the list is in use.
struct Table {
    std::unique_ptr<Runtime> rt;
    DrawList list;

    explicit Table(bool fanned, int width = 1080, int height = 1920) {
        Log::SetEcho(false);
        sdl::InstallFonts();
        RuntimeOptions o;
        o.seed = 1;
        o.screenWidth = width;
        o.screenHeight = height;
        rt = std::make_unique<Runtime>(std::move(o));
        rt->Frame(0);

        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* felt = SceneObject::Create("Felt", canvas);
        felt->transform().Stretch();
        felt->AddComponent<Image>()->color = Color::Bytes(20, 90, 50);

        // The four sprites are made once and shared by all 52 cards.
        auto shadow = MakeSprite("shadow", ShadowTexture(64));
        auto face = MakeSprite("face", RoundedTexture(160, 224, 14));
        auto border =
            std::make_shared<Sprite>(*MakeSprite("border", RoundedTexture(48, 48, 14, 3)));
        // Slices of 16 leave a 16-pixel middle in the 48-pixel texture. They must be no smaller
        // than the corner radius of 14, or part of the curve would fall into the stretched slices.
        border->border[0] = border->border[1] = {16, 16};
        // A radius of half the side turns the rounded square into a disc, which stands in for each
        // suit.
        auto suit = MakeSprite("suit", RoundedTexture(48, 48, 24));
        const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

        for (int hand = 0; hand < 4; ++hand) {
            for (int i = 0; i < 13; ++i) {
                SceneObject* card = SceneObject::Create("Card", canvas);
                RectTransform& t = card->transform();
                t.sizeDelta = kCard;
                const float spread = static_cast<float>(i - 6);
                // Cards sit 64 apart and are 160 wide, so neighbours overlap by 96 before turning.
                // In hand 0 the middle card is at (0, 700) and the first at (-384, 664), turned by
                // 24 degrees when fanned; the last mirrors it at -24.
                t.anchoredPosition = {spread * 64, 700 - hand * 460.0f - std::fabs(spread) * 6};
                if (fanned) t.localEulerAngles = {0, 0, -spread * 4};
                const bool red = (hand + i) % 2 == 0;
                const Color ink = red ? Color::Bytes(200, 30, 40) : Color::Bytes(20, 20, 20);

                Image* s =
                    Part(card, "Shadow", {6, -8}, kCard + Vec2{16, 16})->AddComponent<Image>();
                s->sprite = shadow;
                Part(card, "Face", {0, 0}, kCard)->AddComponent<Image>()->sprite = face;
                Image* b = Part(card, "Border", {0, 0}, kCard)->AddComponent<Image>();
                b->sprite = border;
                b->type = ImageType::Sliced;
                b->color = ink;
                for (float x : {-52.0f, 52.0f}) {
                    Image* sym = Part(card, "Suit", {x, -80}, {36, 36})->AddComponent<Image>();
                    sym->sprite = suit;
                    sym->color = ink;
                }
                Text* rank = Part(card, "Rank", {-36, 76}, {76, 56})->AddComponent<Text>();
                rank->text = ranks[i];
                rank->fontSize = 44;
                rank->bold = true;
                rank->color = ink;
            }
        }
        rt->Frame(1.0 / 60);
    }
};

// Arguments: fanned (cards turned) or upright; threads (0: the default, up to four); at the
// full screen or at the window's 540 x 960, as the window draws where there is no GPU.
void BM_DrawFullTable(benchmark::State& state) {
    // Half the width and half the height, so a quarter of the pixels: 518,400 instead of
    // 2,073,600.
    const bool window = state.range(2) != 0;
    const int w = window ? 540 : 1080, h = window ? 960 : 1920;
    Table table(state.range(0) != 0, w, h);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    const sdl::PixelTarget target{pixels.data(), w, h, w};
    const int threads = static_cast<int>(state.range(1));
    for (auto _ : state) {
        table.list.Build();
        sdl::DrawSoftware(table.list, target, {0, 0, w, h}, threads);
        // Nothing reads the pixels back, so this makes the compiler treat the writes to them as
        // needed.
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(table.list.quads.size());
}
// The values follow the order of ArgNames, which is the order state.range() reads them in. The
// second row repeats the first on a single thread, to show what the threads bring.
BENCHMARK(BM_DrawFullTable)
    ->ArgNames({"fanned", "threads", "window"})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond);

// For comparison: the window's renderer code over SDL's own software renderer, which the
// window draws with where there is no GPU; at the full screen or at the window's 540 x 960.
void BM_DrawFullTableSdlSoftware(benchmark::State& state) {
    // There is no threads argument here, so the window flag is range(1), not range(2) as above.
    const bool window = state.range(1) != 0;
    const int w = window ? 540 : 1080, h = window ? 960 : 1920;
    Table table(state.range(0) != 0, w, h);
    sdl::Offscreen target(w, h, sdl::OffscreenDrawer::SdlRenderer);
    for (auto _ : state) {
        table.list.Build();
        target.Draw(table.list);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFullTableSdlSoftware)
    ->ArgNames({"fanned", "window"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// A soft glow turned a little, as behind the seat whose turn it is: a 256 x 256 texture of
// fading alpha drawn at 150 pixels on a felt of its own, the part of a frame redrawn while a
// table waits for the player. Reports nanoseconds per pixel of the glow's square.
void BM_DrawTurnedGlow(benchmark::State& state) {
    constexpr int kSize = 256;
    auto glow = std::make_shared<Texture>(kSize, kSize);
    glow->smooth = true;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
            // Falls from 1 at the centre to 0 at 128 pixels, and the clamp keeps the corners
            // beyond that clear. Squaring it below softens the rim: halfway out, 0.5 becomes 0.25,
            // an alpha of 63.
            const float a = std::clamp(1 - d / (kSize / 2.0f), 0.0f, 1.0f);
            glow->pixels()[y * kSize + x] = Rgba(255, 220, 120, static_cast<int>(a * a * 255));
        }
    }
    DrawList list;
    const Vec2 centre{100, 100};
    constexpr float kHalf = 75;
    const float turn = state.range(0) * 3.14159265f / 180;
    // Adds a square turned about the centre. `local` and `uv` list the corners in the same order
    // and must be changed together. With half 75 and no turn the first corner lands on (25, 25);
    // at 20 degrees, on about (55.2, 3.9). The turned square then reaches about 96 from the
    // centre, still inside the 200-pixel target.
    auto quad = [&](TexturePtr t, float half, float angle, Color c) {
        DrawQuad q;
        q.texture = std::move(t);
        q.color = c;
        const Vec2 local[4] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
        const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            q.corner[i] = {centre.x + local[i].x * std::cos(angle) - local[i].y * std::sin(angle),
                           centre.y + local[i].x * std::sin(angle) + local[i].y * std::cos(angle)};
            q.uv[i] = uv[i];
        }
        list.quads.push_back(q);
    };
    // The felt goes in before the glow that lies over it, and its half size of 100 covers the
    // target exactly.
    quad(nullptr, 100, 0, Color::Bytes(20, 90, 50));
    quad(glow, kHalf, turn, Color::White());
    constexpr int kTarget = 200;
    std::vector<std::uint32_t> pixels(kTarget * kTarget);
    const sdl::PixelTarget target{pixels.data(), kTarget, kTarget, kTarget};
    for (auto _ : state) {
        sdl::DrawSoftware(list, target, {0, 0, kTarget, kTarget}, 1);
        benchmark::ClobberMemory();
    }
    // Counts 150 x 150 = 22,500 pixels per iteration, the glow's square alone, though the time
    // includes the felt. The two flags turn pixels per second into time per pixel: an iteration of
    // 45 microseconds gives 2 nanoseconds.
    state.counters["ns_per_px"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (2 * kHalf) * (2 * kHalf),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawTurnedGlow)->ArgName("degrees")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// Times the list alone, on the fanned table at full size. Set against BM_DrawFullTable with the
// same layout, it shows how much of a frame goes into building rather than drawing.
void BM_BuildTableDrawList(benchmark::State& state) {
    Table table(true);
    for (auto _ : state) {
        table.list.Build();
        benchmark::DoNotOptimize(table.list.quads.data());
    }
}
BENCHMARK(BM_BuildTableDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
