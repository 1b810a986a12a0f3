// A seat's requests answer once, and a table button calls its component only while it lives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/table/seat_requests.h"
#include "shell/table/table_buttons.h"
#include "tests/support/engine_fixture.h"

namespace {

// A plain TEST has no fixture behind it, and the log is shared by the whole process. The lines are
// cleared first so that the later count of 1 can come only from this test.
TEST(SeatRequests, EachRequestAnswersOnceAndASecondAnswerIsRefusedAndLogged) {
    engine::Log::ClearLines();
    Commons::SeatRequests requests;
    int played = 0;
    // Both requests carry the same label, and Count looks for lines by that label. The single line
    // found after play(4) is therefore the refusal of that second answer.
    std::function<void(int)> play = requests.Once(
        std::function<void(int)>([&played](int card) { played += card; }), "seat 2 twice");
    std::function<void(int)> next = requests.Once(
        std::function<void(int)>([&played](int card) { played += 10 * card; }), "seat 2 twice");
    // made() goes up when a callback is wrapped, answered() when a wrapped callback is first
    // called.
    EXPECT_EQ(requests.made(), 2);
    EXPECT_EQ(requests.answered(), 0);

    play(3);
    play(4);
    EXPECT_EQ(played, 3);
    EXPECT_EQ(requests.answered(), 1);
    EXPECT_EQ(engine::Log::Count("seat 2 twice"), 1);

    // The spent first request does not block this one, as each wrapper remembers its own answer: 3
    // + 10 * 1 = 13.
    next(1);
    EXPECT_EQ(played, 13);
    EXPECT_EQ(requests.answered(), 2);
}

TEST(SeatRequests, ACopyCountsOnItsOwnAndAnAnswerAfterTheSeatIsGoneStillRuns) {
    auto requests = std::make_unique<Commons::SeatRequests>();
    std::function<void()> late = requests->Once(std::function<void()>([] {}), "twice");
    // The copy is taken with one request made and none answered. It stays at 1 and 0 while the
    // original moves on to 2 and 1.
    const Commons::SeatRequests copy = *requests;
    std::function<void()> answer = requests->Once(std::function<void()>([] {}), "twice");
    answer();
    EXPECT_EQ(requests->made(), 2);
    EXPECT_EQ(requests->answered(), 1);
    EXPECT_EQ(copy.made(), 1);
    EXPECT_EQ(copy.answered(), 0);

    bool ran = false;
    std::function<void()> afterGone =
        requests->Once(std::function<void()>([&ran] { ran = true; }), "twice");
    // The wrapper outlives the object that made it, so calling it must not touch the freed
    // SeatRequests. The flag it sets is a local that is still alive.
    requests.reset();
    afterGone();
    EXPECT_TRUE(ran);
}

struct Counter : engine::Component {
    int presses = 0;
    void Press() { ++presses; }
};

class TableButtonsTest : public testing_support::EngineTest {};

TEST_F(TableButtonsTest, APressCallsItsComponentOnlyWhileItLives) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    auto* button = root->AddComponent<engine::Button>();
    engine::SceneObject* holder = engine::SceneObject::Create("Holder", root);
    auto* counter = holder->AddComponent<Counter>();
    Commons::TableKit::OnPress(*button, engine::Handle<Counter>(counter), &Counter::Press);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(counter->presses, 2);
    // The button sits on the root, so it survives its component's holder and can still be pressed.
    // The raw counter pointer dangles from here on and must not be read again.
    engine::SceneObject::DestroyImmediate(holder);
    // The press finds its component gone and does nothing.
    button->onClick.Invoke();
}

}  // namespace
