/*
 * Checks the shell's interface pictures by reading their pixels and borders rather than comparing
 * them with stored images. Most sprites come from one shared art object, while the splash logo
 * comes from a static call that goes through the art cache. Fonts are installed once, before the
 * first test asks for a picture. The last test points the global cache folder at a temporary one,
 * damages the entry written there and puts the folder setting back before its checks.
 */
#include "shell/art/ui_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/paint.h"
#include "engine/sdl/fonts.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Color;
using engine::SpritePtr;
using engine::paint::PixelAt;

using Named = std::vector<std::pair<std::string, SpritePtr>>;

// Pairs a sprite with a name of its own, so that a failure can be traced even when the sprite is
// null and has no name to read.
Named AllSprites(const Commons::UiArt& a) {
    return {{"panel", a.panel},
            {"darkPanel", a.darkPanel},
            {"popupTitleBar", a.popupTitleBar},
            {"greenButton", a.greenButton},
            {"redButton", a.redButton},
            {"blueButton", a.blueButton},
            {"greyButton", a.greyButton},
            {"roundButton", a.roundButton},
            {"tile", a.tile},
            {"whitePixel", a.whitePixel},
            {"softCircle", a.softCircle},
            {"ring", a.ring},
            {"glow", a.glow},
            {"confetti", a.confetti},
            {"toast", a.toast},
            {"tableFelt", a.tableFelt},
            {"tableVignette", a.tableVignette},
            {"splashLogo", Commons::UiArt::SplashLogo()},
            {"backIcon", a.backIcon},
            {"closeIcon", a.closeIcon},
            {"settingsIcon", a.settingsIcon},
            {"shareIcon", a.shareIcon},
            {"plusIcon", a.plusIcon},
            {"minusIcon", a.minusIcon},
            {"checkIcon", a.checkIcon},
            {"chevronLeft", a.chevronLeft},
            {"chevronRight", a.chevronRight},
            {"star", a.star},
            {"soundOn", a.soundOn},
            {"soundOff", a.soundOff},
            {"musicOn", a.musicOn},
            {"musicOff", a.musicOff},
            {"vibrationOn", a.vibrationOn},
            {"vibrationOff", a.vibrationOff}};
}

class UiArtTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first test in the suite, so the fonts are in place before Art() is
    // first called.
    static void SetUpTestSuite() { ASSERT_TRUE(engine::sdl::InstallFonts()); }
    static const Commons::UiArt& Art() { return Commons::UiArt::Get(); }
};

TEST_F(UiArtTest, EverySpriteIsPaintedAndVisible) {
    for (const auto& [name, sprite] : AllSprites(Art())) {
        SCOPED_TRACE(name);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->name.empty());
        EXPECT_GE(sprite->rect.width, 4);
        EXPECT_LE(sprite->rect.width, 1024);
        EXPECT_GE(sprite->rect.height, 4);
        EXPECT_EQ(sprite->pixelsPerUnit, 1);
        int inked = 0;
        const engine::Texture& t = *sprite->texture;
        // The top byte of a packed pixel is its opacity, so this counts pixels above 16 out of 255
        // and leaves out the faintest haze.
        for (int i = 0; i < t.width() * t.height(); ++i) inked += (t.pixels()[i] >> 24) > 16;
        // More than a twenty-fifth of the picture must be inked: over 400 pixels for one of 100 x
        // 100. The division is in whole numbers, so a 4 x 4 sprite needs just one.
        EXPECT_GT(inked, t.width() * t.height() / 25);
    }
    // Comparing addresses shows that the art is one shared object and not painted anew for a
    // second caller.
    EXPECT_EQ(&Commons::UiArt::Get(), &Art());
}

TEST_F(UiArtTest, StretchablePartsHaveNineSliceBordersThatFit) {
    const Commons::UiArt& a = Art();
    for (const SpritePtr& s : {a.panel, a.darkPanel, a.popupTitleBar, a.greenButton, a.redButton,
                               a.blueButton, a.greyButton, a.tile, a.toast}) {
        SCOPED_TRACE(s->name);
        for (float b : {s->border[0].x, s->border[0].y, s->border[1].x, s->border[1].y}) {
            EXPECT_GE(b, 8);
        }
        // Opposite borders keep their size when a sprite is stretched, so they must leave a strip
        // between them: borders of 20 and 20 need a width above 40, and exactly 40 fails.
        EXPECT_LT(s->border[0].x + s->border[1].x, s->rect.width);
        EXPECT_LT(s->border[0].y + s->border[1].y, s->rect.height);
    }
    // The panel is opaque cream in the middle and clear at its outer corner.
    const engine::Texture& panel = *a.panel->texture;
    const Color mid = PixelAt(panel, panel.width() / 2, panel.height() / 2);
    EXPECT_EQ(mid.a, 1);
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_GT(mid.r, mid.b);
    EXPECT_EQ(PixelAt(panel, 0, 0).a, 0);
}

// A tint multiplies the colour of a pixel, so white takes on the tint exactly while a coloured or
// grey pixel would muddy it.
TEST_F(UiArtTest, IconsAndShapesAreWhiteSoATintColoursThem) {
    const Commons::UiArt& a = Art();
    for (const SpritePtr& s :
         {a.backIcon, a.closeIcon, a.settingsIcon, a.shareIcon, a.plusIcon, a.checkIcon, a.star,
          a.soundOff, a.musicOff, a.vibrationOn, a.whitePixel, a.ring, a.glow, a.softCircle}) {
        SCOPED_TRACE(s->name);
        const engine::Texture& t = *s->texture;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) {
                const Color c = PixelAt(t, x, y);
                // Pixels this faint barely show, so their colour is not held to the rule. In steps
                // of 1/255 this skips opacities up to 5.
                if (c.a < 0.02f) continue;
                // With channels that stop at 1, a sum of 3 means that all three are full. The
                // assertion ends the test at the first bad pixel instead of reporting thousands.
                ASSERT_EQ(c.r + c.g + c.b, 3) << x << "," << y;
            }
        }
    }
    // The settings gear has a hole in the middle.
    EXPECT_EQ(PixelAt(*a.settingsIcon->texture, 48, 48).a, 0);
}

TEST_F(UiArtTest, FeltIsGreenOpaqueAndTilesWithoutASeam) {
    const engine::Texture& felt = *Art().tableFelt->texture;
    const int w = felt.width(), h = felt.height();
    // Adds up the change in the three colour channels; opacity is left out, since the felt is
    // checked for it separately.
    auto Diff = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // Both totals cover the same number of neighbour pairs, h side by side and w one above the
    // other, so they can be compared without averaging. A total of 100 inside allows just under
    // 130 across the wrap.
    float across = 0, within = 0;
    for (int y = 0; y < h; ++y) {
        // Opacity and greenness are sampled down the middle column, not over the whole picture.
        const Color c = PixelAt(felt, w / 2, y);
        ASSERT_EQ(c.a, 1);
        ASSERT_GT(c.g, c.r + 0.1f);
        across += Diff(PixelAt(felt, w - 1, y), PixelAt(felt, 0, y));
        within += Diff(PixelAt(felt, w / 2, y), PixelAt(felt, w / 2 + 1, y));
    }
    for (int x = 0; x < w; ++x) across += Diff(PixelAt(felt, x, h - 1), PixelAt(felt, x, 0));
    for (int x = 0; x < w; ++x)
        within += Diff(PixelAt(felt, x, h / 2), PixelAt(felt, x, h / 2 + 1));
    // Neighbours across the wrap differ no more than neighbours inside do.
    EXPECT_LT(across, within * 1.3f);
}

// CARDROOM_ART_DUMP=dir writes every picture as a PNG, for looking at the art.
}  // namespace

namespace {

// The splash logo goes through the art cache on every start: a damaged entry is drawn again,
// exactly as a first start draws it.
TEST_F(UiArtTest, ADamagedCachedLogoIsDrawnAgainTheSameAsOnAFirstStart) {
    testing_support::TempDir cache;
    engine::ArtCache::SetFolder(cache.path());
    // The temporary folder starts empty, so this call draws the logo and leaves an entry behind;
    // its pixels are the reference for the two later sprites.
    const SpritePtr cold = Commons::UiArt::SplashLogo();
    const std::filesystem::path entry = engine::ArtCache::EntryFolder() / "UiArt.splashLogo.sprite";
    ASSERT_TRUE(std::filesystem::exists(entry));
    // Cutting the file to a third leaves an entry that exists but is incomplete, so finding the
    // file is not enough for a correct load.
    std::filesystem::resize_file(entry, std::filesystem::file_size(entry) / 3);
    // Taken after the first drawing, so the difference further down counts just the two calls that
    // follow.
    const int drawn = engine::ArtCache::drawnCount();
    const SpritePtr again = Commons::UiArt::SplashLogo();
    const SpritePtr warm = Commons::UiArt::SplashLogo();
    // Done before the checks, since a failed assertion leaves the function early and the setting
    // is global, while the temporary folder goes away with this test.
    engine::ArtCache::SetFolder({});
    EXPECT_EQ(engine::ArtCache::drawnCount(), drawn + 1);  // drawn again once, then loaded
    for (const SpritePtr& s : {again, warm}) {
        ASSERT_TRUE(s && s->texture);
        ASSERT_EQ(s->texture->width(), cold->texture->width());
        ASSERT_EQ(s->texture->height(), cold->texture->height());
        EXPECT_EQ(s->rect, cold->rect);
        // Compares the raw bytes, four to a pixel. The sizes are asserted equal first, so both
        // buffers are read over the same length.
        EXPECT_EQ(0, std::memcmp(s->texture->pixels(), cold->texture->pixels(),
                                 static_cast<size_t>(s->texture->width()) *
                                     static_cast<size_t>(s->texture->height()) * 4));
    }
}

}  // namespace
