/*
 * Steps a simulated clock through UI animations and checks positions, scales, alphas and callbacks
 * at chosen moments. A test builds its objects through the fixture's Make, starts an animation and
 * then calls Advance piece by piece, so the amounts add up to the time since the first call.
 * Values checked before the first Advance are those the call itself must set. ToastTest covers the
 * toast component, where overlapping calls share one holder but keep separate timers.
 */
#include "shell/ui/animations.h"

#include <gtest/gtest.h>

#include "engine/input_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/toast_panel_manager.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::Animations;

namespace {

class AnimationsTest : public table_testing::TableTest {
protected:
    CanvasGroup* Group(const std::string& name, bool active) {
        return Make(name, nullptr, active)->AddComponent<CanvasGroup>();
    }
};

TEST_F(AnimationsTest, SceneTransitionSwingsPastTheCentreAndBack) {
    struct Case {
        bool movingLeft;
        float side;
    };
    // Moving left starts the page at x 100 and swings it to about -100 before it settles at 0; the
    // other case mirrors this. The callback refers to a counter local to one pass, so each pass
    // has to play to dur before the next begins.
    for (const Case c : {Case{true, 100}, Case{false, -100}}) {
        CanvasGroup* page = Group("Curtain", false);
        RectTransform& trans = page->transform();
        int called = 0;
        const float dur = 0.4f;
        Animations::DoSceneTransitionAnimation(
            page, &trans, dur, [&] { ++called; }, c.movingLeft);
        EXPECT_TRUE(page->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(page->alpha, 0);
        EXPECT_EQ(trans.anchoredPosition, (Vec2{c.side, 0}));
        Advance(0.425 * dur);
        // The swing back began 0.01 x dur earlier, so the page has only just turned.
        EXPECT_NEAR(trans.anchoredPosition.x, -c.side, 6) << c.movingLeft;
        Advance((0.84 - 0.425) * dur);
        EXPECT_NEAR(trans.anchoredPosition.x, 0, 1e-3);
        // Stops at 0.3996 s of 0.4 s, one thousandth of dur short, to prove that the callback is
        // not early; the last 0.0004 s then sets it off.
        Advance((0.999 - 0.84) * dur);
        EXPECT_FLOAT_EQ(page->alpha, 1);
        EXPECT_EQ(called, 0);
        Advance(0.001 * dur);
        EXPECT_EQ(called, 1) << "the callback runs at dur";
    }
}

TEST_F(AnimationsTest, ASecondToastRestartsTheWait) {
    CanvasGroup* holder = Group("Toast", false);
    Text* text = Make("Text", &holder->gameObject())->AddComponent<Text>();
    Animations::ShowToast(holder, text, "First");
    EXPECT_FLOAT_EQ(holder->transform().localScale.x, 0.5f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(holder->alpha, 1);
    EXPECT_FLOAT_EQ(holder->transform().localScale.x, 1);
    Advance(0.4);
    // The second call comes at 0.7 s. A toast is clear by 1.4 s after its call, so the first one's
    // hide would be over at 1.4 s; full alpha at 1.7 s shows that the new call cancelled it.
    Animations::ShowToast(holder, text, "Second");
    EXPECT_EQ(text->text, "Second");
    Advance(1.0);
    EXPECT_FLOAT_EQ(holder->alpha, 1) << "the first toast's hide is gone";
    Advance(0.4);
    EXPECT_FLOAT_EQ(holder->alpha, 0);
    EXPECT_FLOAT_EQ(holder->transform().localScale.x, 0.5f);
    EXPECT_TRUE(holder->gameObject().activeSelf()) << "left active, clear and small";
}

TEST_F(AnimationsTest, AButtonBouncesAndClicksOnEveryPress) {
    SceneObject* o = Make("Button", nullptr);
    o->transform().sizeDelta = {300, 120};
    o->AddComponent<Image>();
    o->AddComponent<Button>();
    auto* bounce = o->AddComponent<Commons::ButtonAnimation>();
    bounce->SetButtonScale({1.3f, 1.3f, 1.3f});
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.3f);
    InputDriver input;
    input.Click(*o);
    EXPECT_EQ(table_testing::PlaysOf("click"), 1);
    // The dip is relative to the scale given to SetButtonScale, not to 1: 0.85 x 1.3 = 1.105 at
    // 0.15 s, and back to 1.3 by 0.35 s.
    Advance(0.15);
    EXPECT_NEAR(o->transform().localScale.x, 0.85f * 1.3f, 0.02f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.3f);
}

TEST_F(AnimationsTest, ToggleCanvasGroupLeavesAGroupAlreadyOnItsWay) {
    CanvasGroup* g = Group("Group", true);
    Animations::ToggleCanvasGroup(g, false, 0.3f);
    Advance(0.1);
    Animations::ToggleCanvasGroup(g, true, 0.3f);  // still active: nothing happens
    // Completes the first fade's 0.3 s. Now that the group is inactive, the same call that was
    // ignored above takes effect: it switches the object on at once and the alpha follows over 0.3
    // s.
    Advance(0.2);
    EXPECT_FALSE(g->gameObject().activeSelf());
    Animations::ToggleCanvasGroup(g, true, 0.3f);
    EXPECT_TRUE(g->gameObject().activeSelf());
    Advance(0.3);
    EXPECT_FLOAT_EQ(g->alpha, 1);
}

TEST_F(AnimationsTest, PanelAnimationOpensWithAnOvershootAndClosesDownwards) {
    CanvasGroup* popup = Group("Popup", false);
    CanvasGroup* bg = Group("Background", false);
    int closeAllCalls = 0;
    shell_testing::ScopedHook closeAll(Commons::OverlayPanels::CloseAll, [&] { ++closeAllCalls; });
    Animations::DoPanelAnimation(popup, bg, {0, 50}, 0.4f, 1);
    EXPECT_EQ(closeAllCalls, 1) << "opening closes the other overlay popups";
    EXPECT_EQ(popup->transform().anchoredPosition, (Vec2{0, -200}));
    Advance(0.49 * 0.4);
    EXPECT_NEAR(popup->transform().anchoredPosition.y, 90, 0.5) << "40 above its place";
    Advance(0.51 * 0.4);
    EXPECT_NEAR(popup->transform().anchoredPosition.y, 50, 1e-3);
    EXPECT_FLOAT_EQ(popup->alpha, 1);
    EXPECT_FLOAT_EQ(bg->alpha, 1);

    // The same arguments now close the popup, since the direction depends on whether it is already
    // showing. It ends at y -200, where the opening began.
    Animations::DoPanelAnimation(popup, bg, {0, 50}, 0.4f, 1);
    EXPECT_EQ(closeAllCalls, 1);
    Advance(0.4);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(bg->gameObject().activeSelf());
    EXPECT_NEAR(popup->transform().anchoredPosition.y, -200, 1e-3);
}

class ToastTest : public table_testing::TableTest {
protected:
    ToastTest() {
        SceneObject* holder = Make("Toast", nullptr, false);
        toast = Make("ToastManager", nullptr)->AddComponent<Commons::ToastPanelManager>();
        toast->mToastHolderCg = holder->AddComponent<CanvasGroup>();
        toast->mText = Make("Text", holder)->AddComponent<Text>();
    }
    Commons::ToastPanelManager* toast;
};

TEST_F(ToastTest, EachToastRunsItsCallbackWhenItsOwnHideStarts) {
    std::vector<std::pair<std::string, double>> calls;
    toast->TogglePanel("Crazy eight!", 2, [&] { calls.emplace_back("first", Now()); });
    CanvasGroup* cg = toast->mToastHolderCg.get();
    EXPECT_TRUE(cg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(cg->transform().localScale.x, 0.3f);
    Advance(1);
    toast->TogglePanel("Skip!", 2, [&] { calls.emplace_back("second", Now()); });
    Advance(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].second, 2.0) << "at dur from its call, as the hiding starts";
    EXPECT_TRUE(cg->gameObject().activeSelf());
    // At 2.25 s the first call's hide has finished on the shared holder, 0.75 s before the second
    // toast's own time. The second timer runs on regardless, so its callback comes at 1 + 2 = 3 s.
    Advance(0.25);
    EXPECT_FALSE(cg->gameObject().activeSelf()) << "the first timer hides the second toast too";
    Advance(0.75);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_DOUBLE_EQ(calls[1].second, 3.0);
}

TEST_F(ToastTest, NoCallbackAfterASceneChangeTookTheToast) {
    Commons::ToastPanelManager* tableToast = nullptr;
    rt->scenes().Register("TableScene", [&](Scene&) {
        SceneObject* holder = SceneObject::Create("Toast");
        holder->SetActive(false);
        tableToast =
            SceneObject::Create("ToastManager")->AddComponent<Commons::ToastPanelManager>();
        tableToast->mToastHolderCg = holder->AddComponent<CanvasGroup>();
    });
    rt->scenes().LoadSceneNow("TableScene", LoadSceneMode::Additive);
    ASSERT_NE(tableToast, nullptr);
    // The handle turns false once the component is destroyed, which the raw pointer could not
    // tell. The callback is due at 1 s, the unload is asked for at 0.5 s, and the clock runs on to
    // 2.5 s, well past the due time.
    Handle<Commons::ToastPanelManager> alive(tableToast);
    int called = 0;
    tableToast->TogglePanel("Bye", 1, [&] { ++called; });
    Advance(0.5);
    rt->scenes().UnloadSceneAsync("TableScene");
    Advance(2);
    EXPECT_FALSE(alive) << "the scene took the toast";
    EXPECT_EQ(called, 0);
}

}  // namespace
