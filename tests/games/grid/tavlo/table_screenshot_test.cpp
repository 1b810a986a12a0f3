// The table at the moments a player looks at most: a hint's demo on its way to the slot, a card
// dragged over the board with its drop slot lit, and the end panel. The pictures are saved under
// screenshots/ for a look; the checks make sure cards and text are drawn where they belong.
#include <algorithm>

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "shell/services/autoplay.h"
#include "tests/games/grid/tavlo/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace tavlo_testing {
namespace {

using testing_support::LightShare;

class TableScreenshot : public FlowTest {
protected:
    void Advance(double seconds) { rt->AdvanceBy(seconds, 1.0 / 60); }
    static engine::Vec2 At(const engine::RectTransform* t) {
        return Commons::AutoplaySeat::PressPoint(t->gameObject());
    }
};

TEST_F(TableScreenshot, HintDragAndEndPanel) {
    engine::Screen::SetSize(720, 1280);
    engine::Prefs::SetInt(kFirstGameKey, 1);
    ASSERT_TRUE(OpenUntil(2, [] { return Human() && Human()->isGivingCard; }));
    Advance(0.6);
    HintManager* hints = Hints();
    hints->OnHintButtonClick(false);
    Advance(2.0);  // grown and arrived at the slot
    ASSERT_TRUE(testing_support::SaveForALook("tavlo_hint"));
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        ASSERT_TRUE(hints->_demoCardTrans);
        const engine::RectTransform* slot = Grid()->SlotAt(hints->_hintSlotIndex);
        EXPECT_GT(LightShare(shot, At(slot) + engine::Vec2{-22, -32}, 8), 0.8f)
            << "the demo card's face over the slot";
    }
    hints->StopHint();
    Advance(0.5);

    // Half way through a drag onto an empty slot beside a card.
    const SlotIndex target = GetPlayableSlotIndexes(Grid()->board(), false).front();
    engine::RectTransform* slot = Grid()->SlotAt(target);
    engine::RectTransform* card = Human()->cardTransforms[0].get();
    const engine::Vec2 from = At(card), to = At(slot);
    engine::Input::InjectPointer(engine::PointerPhase::Down, from);
    Advance(1.0 / 60);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectPointer(engine::PointerPhase::Move, from + (to - from) * (i / 10.0f));
        Advance(1.0 / 60);
    }
    Advance(0.4);
    ASSERT_TRUE(testing_support::SaveForALook("tavlo_drag"));
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightShare(shot, to + engine::Vec2{-26, -38}, 8), 0.8f)
            << "the dragged card's face over the slot";
        EXPECT_EQ(Grid()->cardSlotToImageDictionary[slot]->color, Human()->slotHoverColor);
    }
    engine::Input::InjectPointer(engine::PointerPhase::Up, to);
    Advance(1.0);
    EXPECT_TRUE(Grid()->board().at(target).has_value());

    End()->EndGame({Game()->Seat(0)->scoreCount + 1200, Game()->Seat(1)->scoreCount + 900});
    // The interstitial the end brings is closed as a player would; the panel stays.
    for (int i = 0; i < 600 && !CloseHouseAdverts(); ++i) Advance(0.1);
    Advance(1.0);
    ASSERT_TRUE(testing_support::SaveForALook("tavlo_end_panel"));
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_EQ(End()->mWinnerText->text, "You Win!");
        // The two rows' scores are light text on the panel, and Play Again can be pressed.
        EXPECT_GT(LightShare(shot, At(&End()->playerIScoreCountTexts[0]->transform()), 20, 1.8f),
                  0.05f);
        engine::SceneObject* again =
            End()->scoreboardHolderTrans->gameObject().Find("PlayAgainButton");
        ASSERT_TRUE(again);
        EXPECT_EQ(Commons::AutoplaySeat::WhyNotPressable(again), "");
    }
}

}  // namespace
}  // namespace tavlo_testing
