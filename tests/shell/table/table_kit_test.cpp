/*
 * Builds the small parts a card table is made of, such as labels, groups, plates, the backdrop and
 * a fading button, and reads their components back field by field. The parts hang on the fixture's
 * canvas unless a test needs a root without one. The logo card is different: it is painted into a
 * texture and judged by its pixels, so that test installs fonts first. Art is compared by sprite
 * with the shared UiArt tables, not by how it looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/paint.h"
#include "engine/sdl/fonts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/art/art_sheet.h"
#include "shell/art/logo_parts.h"
#include "shell/art/ui_art.h"
#include "shell/table/table_backdrop.h"
#include "shell/table/table_buttons.h"
#include "shell/table/table_groups.h"
#include "shell/table/table_labels.h"
#include "shell/table/table_plates.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
namespace kit = Commons::TableKit;

namespace {

class TableKitTest : public table_testing::TableTest {};

TEST_F(TableKitTest, LabelIsOneShrinkingLineWithTheEdgeItsTableAsksFor) {
    // One row for each way a table sets up its maker. The wanted outline colour is compared only
    // when the wanted width is above 0, so rows without an edge leave it empty.
    struct Case {
        const char* what;
        kit::LabelMaker maker;
        bool bold;
        float wantOutline;
        Color wantOutlineColor;
    };
    const Color edge{0, 0, 0, 0.7f};
    // A maker is filled in the order smallest size, outline width, outline colour. Values left out
    // keep their defaults, and by default there is no outline.
    const Case cases[] = {
        {"plain", kit::LabelMaker{}, true, 0, {}},
        {"smallest size of its table", kit::LabelMaker{16}, false, 0, {}},
        {"every label edged", kit::LabelMaker{14, 3, edge}, true, 3, edge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* t = c.maker(canvas, "Score", "1200", {40, -20}, {300, 60}, 44,
                          Color{1, 0.84f, 0.32f, 1}, c.bold);
        SceneObject& o = t->gameObject();
        EXPECT_EQ(o.name, "Score");
        EXPECT_EQ(o.transform().parent(), &canvas->transform());
        EXPECT_EQ(o.transform().anchoredPosition, (Vec2{40, -20}));
        EXPECT_EQ(o.transform().sizeDelta, (Vec2{300, 60}));
        EXPECT_EQ(t->text, "1200");
        EXPECT_EQ(t->fontSize, 44);
        EXPECT_EQ(t->bold, c.bold);
        // Too long a text shrinks to its box down to the table's smallest size; it never wraps.
        EXPECT_TRUE(t->autoSize);
        EXPECT_FALSE(t->wrap);
        // This compares with the maker's own field, so the first row checks that the default is
        // passed on without pinning its number.
        EXPECT_EQ(t->minSize, c.maker.minSize);
        EXPECT_EQ(t->outlineWidth, c.wantOutline);
        if (c.wantOutline > 0) {
            EXPECT_EQ(t->outlineColor, c.wantOutlineColor);
        }
    }
}

TEST_F(TableKitTest, OutlineDefaultsToTheFeltEdge) {
    Text* t = kit::LabelMaker{}(canvas, "Name", "You", {0, 0}, {100, 40}, 30, Color::White());
    // The maker here draws no edge, so the width of 3 and the palette colour come from Outline's
    // own defaults. The second call below replaces both values and does not add to them.
    kit::Outline(t);
    EXPECT_EQ(t->outlineWidth, 3);
    EXPECT_EQ(t->outlineColor, Commons::TablePalette::kOutline);
    kit::Outline(t, 2, Color{0, 0, 0, 0.65f});
    EXPECT_EQ(t->outlineWidth, 2);
    EXPECT_EQ(t->outlineColor, (Color{0, 0, 0, 0.65f}));
}

TEST_F(TableKitTest, GroupsStartTransparentAndSayWhetherTheyStopTaps) {
    // Make hands over an active object, so it is HiddenGroup that switches it off. Whoever shows
    // it must both activate it and raise its alpha.
    CanvasGroup* hidden = kit::HiddenGroup(Make("Packed", nullptr));
    EXPECT_EQ(hidden->alpha, 0);
    EXPECT_TRUE(hidden->blocksRaycasts);
    EXPECT_FALSE(hidden->gameObject().activeSelf());

    // The second argument changes only whether the group stops taps; the object still starts
    // switched off.
    CanvasGroup* passing = kit::HiddenGroup(Make("LastMove", nullptr), false);
    EXPECT_FALSE(passing->blocksRaycasts);
    EXPECT_FALSE(passing->gameObject().activeSelf());

    // Shown by its alpha alone: it stays active, so a tween can fade it in at once.
    CanvasGroup* clear = kit::ClearGroup(Make("Bubble", nullptr));
    EXPECT_EQ(clear->alpha, 0);
    EXPECT_FALSE(clear->blocksRaycasts);
    EXPECT_TRUE(clear->gameObject().activeSelf());
}

TEST_F(TableKitTest, PlateHoldsItsTextInsideItsPadding) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    // The padding is taken off the size once for each axis, so it is the total of both sides: 150
    // - 24 = 126 wide and 50 - 10 = 40 high. The style names nothing else, so the plate uses the
    // toast sprite in white.
    const kit::Plate dark = kit::TextPlate(canvas, "Status", "Seen", {0, 150}, {150, 50}, 30,
                                           Color::White(), kit::PlateStyle{{24, 10}});
    auto* back = dark.root->GetComponent<Image>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sprite, ui.toast);
    EXPECT_EQ(back->type, ImageType::Sliced);
    EXPECT_EQ(back->color, Color::White());
    EXPECT_EQ(dark.text->gameObject().name, "Text");
    EXPECT_EQ(dark.text->gameObject().transform().parent(), &dark.root->transform());
    EXPECT_EQ(dark.text->gameObject().transform().sizeDelta, (Vec2{126, 40}));
    EXPECT_EQ(dark.text->text, "Seen");

    // The style lists padding, label maker, sprite and tint in that order. The text box is 400 -
    // 60 = 340 by 120 - 30 = 90, and the maker's smallest size of 16 reaches the text.
    const kit::Plate banner = kit::TextPlate(
        canvas, "Banner", "", {0, 0}, {400, 120}, 64, Color::White(),
        kit::PlateStyle{{60, 30}, kit::LabelMaker{16}, ui.panel, Color{1, 1, 1, 0.92f}});
    EXPECT_EQ(banner.root->GetComponent<Image>()->sprite, ui.panel);
    EXPECT_EQ(banner.root->GetComponent<Image>()->color, (Color{1, 1, 1, 0.92f}));
    EXPECT_EQ(banner.text->gameObject().transform().sizeDelta, (Vec2{340, 90}));
    EXPECT_EQ(banner.text->minSize, 16);
}

TEST_F(TableKitTest, BackdropGivesABareRootItsCanvasAndLaysFeltUnderEverything) {
    // This root has no parent and so no canvas above it, which is the case where the backdrop adds
    // one with the given reference resolution.
    SceneObject* bare = SceneObject::Create("Root");
    SceneObject* table = kit::BuildTableBackdrop(bare, kLandscapeCanvas);
    ASSERT_NE(bare->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(bare->GetComponent<Canvas>()->referenceResolution, kLandscapeCanvas);
    EXPECT_EQ(table->name, "Table");
    // The count is asserted, not just expected, because the next lines reach into the children by
    // index. Index order is drawing order: felt first, then the vignette.
    ASSERT_EQ(table->childCount(), 2);
    EXPECT_EQ(table->GetChild(0)->name, "Felt");
    EXPECT_EQ(table->GetChild(0)->GetComponent<Image>()->sprite, Commons::UiArt::Get().tableFelt);
    EXPECT_EQ(table->GetChild(1)->name, "Vignette");
    // What the table builds next lies over the felt.
    SceneObject::Create("Seats", table);
    EXPECT_EQ(table->GetChild(2)->name, "Seats");

    // A root inside a scene already sits on that scene's canvas.
    SceneObject* inner = Make("Game", nullptr);
    kit::BuildTableBackdrop(inner, kPortraitCanvas);
    EXPECT_EQ(inner->GetComponent<Canvas>(), nullptr);
}

TEST_F(TableKitTest, FadingPillButtonFadesApartFromItsRow) {
    SceneObject* row = Make("Controls", nullptr);
    Button* b = kit::AddFadingPillButton(row, "Knock", Commons::UiArt::Get().redButton, "KNOCK",
                                         {360, -250}, {240, 104});
    EXPECT_EQ(b->gameObject().name, "Knock");
    // The group belongs to the button itself. One on the row would fade its other controls too.
    EXPECT_NE(b->gameObject().GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(row->GetComponent<CanvasGroup>(), nullptr);
}

// A logo card is cream inside its ink edge and clear outside, and its rank stands in its
// top-left corner, turning with the card.
TEST_F(TableKitTest, LogoCardKeepsItsRankInTheTurnedCorner) {
    // The rank is drawn as text, so without fonts there would be no strokes to count in its
    // corner.
    ASSERT_TRUE(sdl::InstallFonts());
    namespace logo = Commons::LogoParts;
    const Color cream = paint::Hex(0xfffdf6);
    const Color red = paint::Hex(0xd2232a);
    // Pixels of the red ink, solid enough to be the rank's strokes or the edge.
    auto inkIn = [](const Texture& t, Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const Color c = paint::PixelAt(t, x, y);
                n += c.a > 0.9f && c.r > 0.6f && c.g < 0.4f ? 1 : 0;
            }
        return n;
    };
    for (float angle : {0.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        // A fresh sheet for each angle keeps the first card's ink out of the second count.
        Commons::ArtSheet sheet(logo::kLogoSize, logo::kLogoSize, "Card");
        // The {50, 70} are half sizes: the upright card spans x 78 to 178 and y 58 to 198 round
        // its centre at 128.
        logo::DrawCard(sheet.p, logo::LogoCard({128, 128}, {50, 70}, angle, red).Corner("A"));
        const Color middle = paint::PixelAt(*sheet.t, 128, 128);
        EXPECT_NEAR(middle.r, cream.r, 0.02f);
        EXPECT_NEAR(middle.b, cream.b, 0.02f);
        // x = 10 is outside the card at both angles, since its left edge is at 78 upright and at
        // 58 when turned.
        EXPECT_LT(paint::PixelAt(*sheet.t, 10, 128).a, 0.05f);
        // Unturned, the corner is the top left; turned a quarter clockwise it is the top right.
        // Squares round the glyph's centre, 16 and 20 in from the corner, and its mirror.
        const Rect corner = angle == 0 ? Rect{84, 68, 20, 20} : Rect{168, 84, 20, 20};
        const Rect opposite = angle == 0 ? Rect{152, 168, 20, 20} : Rect{68, 152, 20, 20};
        EXPECT_GT(inkIn(*sheet.t, corner), 20);
        // Zero ink here shows that the rank stands in one corner only and that the square stays
        // clear of the card's edge.
        EXPECT_EQ(inkIn(*sheet.t, opposite), 0);
    }
}

}  // namespace
