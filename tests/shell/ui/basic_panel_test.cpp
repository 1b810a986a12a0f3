/*
 * Puts a confirm panel through opening, clicking and closing, with input sent to its buttons and
 * background. The constructor builds a closed popup over a stretched background and wires Yes and
 * No to the panel's click handlers. Tests then open the panel, advance past its 0.3 s move, click,
 * and advance again before checking that it has closed.
 */
#include "shell/ui/basic_panel.h"

#include <gtest/gtest.h>

#include "engine/input_driver.h"
#include "engine/ui/button.h"
#include "shell/ui/animations.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::Panels::BasicPanel;

namespace {

class BasicPanelTest : public table_testing::TableTest {
protected:
    BasicPanelTest() {
        // The root stays inactive until the panel's fields and listeners are set, so that Start,
        // which Frame(0) runs at the end, finds them in place.
        SceneObject* root = Make("BasicPanel", nullptr, false);
        root->transform().Stretch();
        SceneObject* bg = Make("Background", root, false);
        bg->transform().Stretch();
        bg->AddComponent<Image>();
        bgButton = bg->AddComponent<Button>();
        SceneObject* popup = Make("Popup", root, false);
        popup->transform().sizeDelta = {800, 600};
        popup->transform().anchoredPosition = {0, 40};
        popup->AddComponent<Image>();
        SceneObject* title = Make("Title", popup);
        SceneObject* description = Make("Description", popup);
        yes = Make("Yes", popup);
        yes->transform().sizeDelta = {240, 100};
        yes->transform().anchoredPosition = {-150, -200};
        yes->AddComponent<Image>();
        no = Make("No", popup);
        no->transform().sizeDelta = {240, 100};
        no->transform().anchoredPosition = {150, -200};
        no->AddComponent<Image>();

        panel = root->AddComponent<BasicPanel>();
        panel->mTitleText = title->AddComponent<Text>();
        panel->mDescriptionText = description->AddComponent<Text>();
        panel->mPopupCanvasGroup = popup->AddComponent<CanvasGroup>();
        panel->mPopupBgCanvasGroup = bg->AddComponent<CanvasGroup>();
        yes->AddComponent<Button>()->onClick.AddListener(
            [this] { panel->OnPositiveActionClick(); });
        no->AddComponent<Button>()->onClick.AddListener([this] { panel->OnNegativeActionClick(); });
        root->SetActive(true);
        rt->Frame(0);  // Start wires the background
    }

    // Reads the popup's own active flag, which the tests expect to be cleared 0.35 s after a
    // closing click, just past the 0.3 s move.
    bool PopupActive() const { return panel->mPopupCanvasGroup->gameObject().activeSelf(); }

    BasicPanel* panel;
    Button* bgButton;
    SceneObject* yes;
    SceneObject* no;
    InputDriver input;
};

TEST_F(BasicPanelTest, ADoubleClickOnYesRunsTheActionOnce) {
    int yesCalls = 0, noCalls = 0;
    std::vector<bool> toggles;
    panel->OnPanelToggle = [&](bool visible) { toggles.push_back(visible); };
    panel->ShowPanel(
        "Lobby?", "Are you sure?", [&] { ++yesCalls; }, [&] { ++noCalls; });
    EXPECT_TRUE(panel->IsPanelOpen());
    Advance(0.4);
    EXPECT_EQ(panel->mPopupCanvasGroup->transform().anchoredPosition, (Vec2{0, 40}));

    // No Advance separates the three clicks. The first one starts the closing, so the second Yes
    // and the No land on a popup on its way out and are dropped; toggles then holds one opening
    // and one closing.
    input.Click(*yes);
    input.Click(*yes);
    input.Click(*no);
    EXPECT_EQ(yesCalls, 1) << "a closing popup ignores further clicks";
    EXPECT_EQ(noCalls, 0);
    Advance(0.35);
    EXPECT_FALSE(PopupActive());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    // Reopens without passing callbacks, so a second count proves that those given to ShowPanel
    // were kept.
    panel->TogglePanel();
    Advance(0.4);
    input.Click(*yes);
    EXPECT_EQ(yesCalls, 2) << "the callbacks stay stored";
}

TEST_F(BasicPanelTest, EmptyTextsKeepWhatIsShown) {
    panel->ShowPanel("Quit Game?", "Are you sure you want to\nquit the game?", nullptr, nullptr);
    Advance(0.4);
    input.Click(*no);
    Advance(0.4);
    panel->ShowPanel("", "", nullptr, nullptr);
    EXPECT_EQ(panel->mTitleText->text, "Quit Game?");
    EXPECT_EQ(panel->mDescriptionText->text, "Are you sure you want to\nquit the game?");
    EXPECT_TRUE(panel->IsPanelOpen());
}

TEST_F(BasicPanelTest, TheBackgroundClosesAndOpeningClosesTheOverlaysOtherPopups) {
    int closeAll = 0;
    shell_testing::ScopedHook hook(Commons::OverlayPanels::CloseAll, [&] { ++closeAll; });
    panel->TogglePanel();
    EXPECT_GE(closeAll, 1);
    Advance(0.4);
    // Opening may close the others more than once, so the count is taken here and compared after
    // closing instead of being pinned to 1.
    const int afterOpen = closeAll;
    input.Click(Vec2{20, 20});  // a corner of the background, away from the popup
    Advance(0.35);
    EXPECT_FALSE(PopupActive());
    EXPECT_FALSE(panel->mPopupBgCanvasGroup->gameObject().activeSelf());
    EXPECT_EQ(closeAll, afterOpen) << "closing closes nothing else";
    EXPECT_FLOAT_EQ(panel->GetPanelMoveDur(), 0.3f);
}

TEST_F(BasicPanelTest, WithoutItsPopupItDoesNothing) {
    // Cleared after Start has run, so TogglePanel itself has to notice the lack. The background
    // staying inactive shows that it gives up before opening half the panel.
    panel->mPopupCanvasGroup.reset();
    panel->TogglePanel();
    Advance(0.4);
    EXPECT_FALSE(panel->mPopupBgCanvasGroup->gameObject().activeSelf());
}

}  // namespace
