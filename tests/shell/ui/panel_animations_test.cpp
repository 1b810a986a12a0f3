/*
 * Checks how sliding panels share one dark overlay. A panel opened with the overlay raises
 * activePanelCount and lowers it on closing, and the overlay fades out when the count reaches 0.
 * The fixture registers A resting at y 100 and B at y -100; the tests toggle them, some in the
 * middle of a slide, and check count, overlay and position together.
 */
#include "shell/ui/panel_animations.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::Panels::PanelAnimations;

namespace {

class PanelAnimationsTest : public table_testing::TableTest {
protected:
    PanelAnimationsTest() {
        SceneObject* registry = Make("Panels", nullptr, false);
        overlay = Make("DarkOverlay", registry)->AddComponent<Image>();
        overlay->color = Color{0, 0, 0, 0};
        overlay->transform().localScale = {0, 0, 0};
        a = MakePanel("PanelA", registry, {0, 100});
        b = MakePanel("PanelB", registry, {0, -100});
        panels = registry->AddComponent<PanelAnimations>();
        // Filled while the registry is inactive, so the component has its whole list before it is
        // switched on. TogglePanel refuses a panel that is missing from it.
        panels->allPanelTransforms = {&a->transform(), &b->transform()};
        panels->darkOverlayBgImage = overlay;
        registry->SetActive(true);
    }

    CanvasGroup* MakePanel(const std::string& name, SceneObject* parent, Vec2 rest) {
        SceneObject* p = Make(name, parent, false);
        p->transform().anchoredPosition = rest;
        return p->AddComponent<CanvasGroup>();
    }

    Image* overlay;
    CanvasGroup* a;
    CanvasGroup* b;
    PanelAnimations* panels;
};

TEST_F(PanelAnimationsTest, TheOverlayStaysUntilTheLastUserCloses) {
    EXPECT_EQ(PanelAnimations::mInstance.get(), panels);
    panels->TogglePanel(a, true, true);
    panels->TogglePanel(b, true, true);
    EXPECT_EQ(panels->activePanelCount(), 2);
    Advance(0.25);
    EXPECT_FLOAT_EQ(overlay->color.a, 0.65f);
    EXPECT_FLOAT_EQ(overlay->transform().localScale.x, 1);

    panels->TogglePanel(a, false, true);
    Advance(0.3);
    EXPECT_EQ(panels->activePanelCount(), 1);
    EXPECT_FLOAT_EQ(overlay->color.a, 0.65f) << "B still uses it";
    EXPECT_FALSE(a->gameObject().activeSelf());

    panels->TogglePanel(b, false, true);
    EXPECT_EQ(panels->activePanelCount(), 0);
    Advance(0.25);
    EXPECT_FLOAT_EQ(overlay->color.a, 0);
    EXPECT_FLOAT_EQ(overlay->transform().localScale.x, 0) << "left active but covering nothing";

    // Two releases with nobody using the overlay. Opening A afterwards must give 1; had the count
    // sunk to -2, it would give -1.
    panels->TogglePanel(b, false, true);
    panels->SetDarkBackgroundState(false);
    EXPECT_EQ(panels->activePanelCount(), 0) << "extra releases never go below zero";
    panels->TogglePanel(a, true, true);
    EXPECT_EQ(panels->activePanelCount(), 1);
}

TEST_F(PanelAnimationsTest, ReopeningAnOpenPanelReplaysItsEntranceWithoutASecondOverlayUser) {
    panels->TogglePanel(a, true, true);
    Advance(0.3);
    EXPECT_EQ(a->transform().anchoredPosition, (Vec2{0, 100}));
    // A is already open, so the slide restarts from 100 - 250 = -150 while the count stays at 1.
    // Counting A twice would leave 1 after the single close below, and the overlay would stay
    // dark.
    panels->TogglePanel(a, true, true);
    EXPECT_EQ(a->transform().anchoredPosition, (Vec2{0, -150})) << "from 250 below";
    EXPECT_FLOAT_EQ(a->alpha, 0);
    EXPECT_EQ(panels->activePanelCount(), 1);
    Advance(0.2);
    EXPECT_EQ(a->transform().anchoredPosition, (Vec2{0, 100}));

    panels->TogglePanel(a, false, true);
    Advance(0.25);
    EXPECT_EQ(panels->activePanelCount(), 0);
    EXPECT_FLOAT_EQ(overlay->color.a, 0) << "nothing open, nothing dark";
}

TEST_F(PanelAnimationsTest, ClosingMidOpeningSlidesFromWhereItIsAndRestsClosed) {
    panels->TogglePanel(b, true, false);
    Advance(0.1);
    // B opens from -100 - 250 = -350, so partway it lies between that and -100. Closing carries on
    // downwards from this height; once the panel is inactive its position is put back to -100.
    const float midY = b->transform().anchoredPosition.y;
    EXPECT_GT(midY, -350.0f);
    EXPECT_LT(midY, -100.0f);
    panels->TogglePanel(b, false, false);
    Advance(0.1);
    EXPECT_LT(b->transform().anchoredPosition.y, midY);
    Advance(0.1);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(b->transform().anchoredPosition, (Vec2{0, -100})) << "back at its resting place";
    EXPECT_EQ(panels->activePanelCount(), 0);
    EXPECT_FLOAT_EQ(overlay->transform().localScale.x, 0) << "no overlay was asked for";
}

TEST_F(PanelAnimationsTest, ANewRestingPlaceStaysForLaterToggles) {
    // The position given here replaces A's resting place {0, 100}: the later toggles pass none and
    // still end at {300, 0}.
    panels->TogglePanel(a, {300, 0}, true, false);
    Advance(0.2);
    EXPECT_EQ(a->transform().anchoredPosition, (Vec2{300, 0}));
    panels->TogglePanel(a, false, false);
    Advance(0.2);
    panels->TogglePanel(a, true, false);
    Advance(0.2);
    EXPECT_EQ(a->transform().anchoredPosition, (Vec2{300, 0}));
}

TEST_F(PanelAnimationsTest, AnUnregisteredPanelIsAnErrorAndChangesNothing) {
    CanvasGroup* stray = MakePanel("Stray", nullptr, {0, 0});
    // Asks for the overlay as well, so a count of 0 shows that a failed lookup takes no overlay
    // use.
    panels->TogglePanel(stray, true, true);
    EXPECT_TRUE(Log::Contains("__TogglePanel: Panel Stray not found!"));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_FALSE(stray->gameObject().activeSelf());
    EXPECT_EQ(panels->activePanelCount(), 0);
}

}  // namespace
