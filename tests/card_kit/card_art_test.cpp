/*
 * Samples single pixels of the painted card art to check size, colour and transparency without
 * comparing whole images. The tests share the one CardArt that Get returns, and fonts are
 * installed once before the first of them asks for it. Positions are in texture pixels, which are
 * twice the canvas units, so a point such as (0, 210) lies halfway down the edge of a card 210
 * units high.
 */
#include "card_kit/card_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/paint.h"
#include "engine/sdl/fonts.h"

namespace {

using engine::Color;
using engine::SpritePtr;
using engine::paint::PixelAt;

class CardArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(engine::sdl::InstallFonts()); }
    static const Commons::CardArt& Art() { return Commons::CardArt::Get(); }
    // For the 300 by 420 pixel face this reads the pixel at (150, 210).
    static Color Centre(const SpritePtr& s) {
        return PixelAt(*s->texture, s->texture->width() / 2, s->texture->height() / 2);
    }
};

TEST_F(CardArtTest, EverySpriteIsPaintedAtTwiceTheCardSize) {
    const Commons::CardArt& art = Art();
    struct Case {
        std::string what;
        SpritePtr sprite;
        float width, height;  // in canvas units
    };
    std::vector<Case> cases = {
        {"face", art.faceBackground, 150, 210},   {"border", art.border, 150, 210},
        {"overlay", art.darkOverlay, 150, 210},   {"shadow", art.overallShadow, 162, 222},
        {"left shadow", art.leftShadow, 24, 210}, {"back", art.back, 140, 200},
    };
    for (int s = 0; s < 4; ++s) {
        cases.push_back({"suit " + std::to_string(s), art.suitSymbols[s], 64, 64});
        cases.push_back({"jack " + std::to_string(s), art.jacks[s], 96, 143});
        cases.push_back({"queen " + std::to_string(s), art.queens[s], 96, 143});
        cases.push_back({"king " + std::to_string(s), art.kings[s], 96, 143});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_FALSE(c.sprite->name.empty());
        EXPECT_EQ(c.sprite->pixelsPerUnit, 2);
        // The sprite's rect is in pixels: a face 150 units wide must measure 300, give or take one
        // for rounding.
        EXPECT_NEAR(c.sprite->rect.width, c.width * 2, 1);
        EXPECT_NEAR(c.sprite->rect.height, c.height * 2, 1);
    }
    // Get must hand out the same object each time, not paint a new set.
    EXPECT_EQ(&Commons::CardArt::Get(), &art);
}

TEST_F(CardArtTest, SuitSymbolsCarryTheirColourWhereTheGlyphIs) {
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const Color c = Centre(Art().suitSymbols[s]);
        EXPECT_GT(c.a, 0.99f);
        // Suits are indexed Spade, Heart, Club, Diamond, so 1 and 3 are the red ones. The limits
        // leave room for the exact shade: red needs a strong red channel with weak green and blue,
        // black a small sum of all three.
        if (s == 1 || s == 3) {
            EXPECT_GT(c.r, 0.6f);
            EXPECT_LT(c.g, 0.3f);
            EXPECT_LT(c.b, 0.35f);
        } else {
            EXPECT_LT(c.r + c.g + c.b, 0.7f);
        }
        EXPECT_EQ(PixelAt(*Art().suitSymbols[s]->texture, 0, 0).a, 0);
    }
}

TEST_F(CardArtTest, RoundedPartsAreOpaqueInsideAndClearAtTheCorners) {
    const Commons::CardArt& art = Art();
    EXPECT_EQ(Centre(art.faceBackground), Color::White());
    EXPECT_EQ(PixelAt(*art.faceBackground->texture, 0, 0).a, 0);
    // The rounding must touch the corners only: halfway down, the very first column is already
    // solid.
    EXPECT_EQ(PixelAt(*art.faceBackground->texture, 0, 210).a, 1);
    // Sliced drawing keeps the corners round at any size.
    EXPECT_GT(art.faceBackground->border[0].x, 20);
    EXPECT_GT(art.faceBackground->border[1].y, 20);

    // The border is a hollow frame, so its centre is clear while a pixel just inside the left edge
    // is painted.
    EXPECT_EQ(Centre(art.border).a, 0);
    const Color edge = PixelAt(*art.border->texture, 1, 210);
    EXPECT_GT(edge.a, 0.3f);
    EXPECT_EQ(edge.r, 1);  // white, so the builder's tint gives the colour

    const Color dark = Centre(art.darkOverlay);
    EXPECT_EQ(dark.r, 0);
    EXPECT_NEAR(dark.a, 0.55f, 0.01f);
    EXPECT_EQ(PixelAt(*art.darkOverlay->texture, 0, 0).a, 0);

    EXPECT_GT(Centre(art.overallShadow).a, 0.1f);
    EXPECT_LT(PixelAt(*art.overallShadow->texture, 0, 0).a, 0.02f);
}

TEST_F(CardArtTest, BackIsAGreyPatternForTheBuildersTint) {
    const engine::Texture& back = *Art().back->texture;
    EXPECT_EQ(PixelAt(back, 0, 0).a, 0);
    int lighter = 0, darker = 0;
    // Starting 20 pixels in skips the rounded corners, where alpha may be below 1, and every third
    // pixel is enough to meet both tones. On a 280 by 400 texture that makes 80 by 120, or 9600
    // samples.
    for (int y = 20; y < back.height() - 20; y += 3) {
        for (int x = 20; x < back.width() - 20; x += 3) {
            const Color c = PixelAt(back, x, y);
            ASSERT_EQ(c.a, 1);
            ASSERT_NEAR(c.r, c.g, 0.01f);
            ASSERT_NEAR(c.g, c.b, 0.01f);
            (c.r > 0.85f ? lighter : darker) += 1;
        }
    }
    // Both tones show: the pattern is there, and the light base keeps the tint bright.
    EXPECT_GT(darker, lighter / 10);
    // Together with the check above, this bounds the mix: with 8000 light samples, the dark ones
    // must number from 801 to 7999.
    EXPECT_GT(lighter, darker);
}

TEST_F(CardArtTest, CourtPicturesDifferAndAreFramedInTheSuitColour) {
    const Commons::CardArt& art = Art();
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        for (const SpritePtr& court : {art.jacks[s], art.queens[s], art.kings[s]}) {
            // Two pixels in from the left and a third of the way down, the sample lies on the
            // frame rather than on the figure.
            const Color frame = PixelAt(*court->texture, 2, court->texture->height() / 3);
            EXPECT_GT(frame.a, 0.9f);
            if (s == 1 || s == 3) {
                EXPECT_GT(frame.r, frame.g + 0.3f);
            } else {
                EXPECT_LT(frame.r, 0.35f);
            }
        }
        // Different figures: many pixels apart between each two courts of the suit.
        const engine::Texture* pictures[3] = {
            art.jacks[s]->texture.get(), art.queens[s]->texture.get(), art.kings[s]->texture.get()};
        // The wrap-around index compares jack with queen, queen with king and king with jack, so
        // each pair is met once.
        for (int a = 0; a < 3; ++a) {
            const engine::Texture& one = *pictures[a];
            const engine::Texture& other = *pictures[(a + 1) % 3];
            int differing = 0;
            for (int i = 0; i < one.width() * one.height(); ++i) {
                differing += one.pixels()[i] != other.pixels()[i];
            }
            // A tenth of the picture must differ, which a changed letter or a few edge pixels
            // would not reach: at 192 by 286 pixels that is more than 5491.
            EXPECT_GT(differing, one.width() * one.height() / 10);
        }
    }
}

}  // namespace
