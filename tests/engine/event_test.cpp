/*
 * Checks who hears an Event when listeners come and go, both between calls and in the middle of
 * one. Listeners are added either with a component as owner, which lets them be removed by that
 * component and dropped with it, or alone, in which case the returned id removes them. The panel's
 * event is static and so shared by all tests in the process, which is why the fixture empties it
 * after each one; the other events are local to their test.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The bid panel's side: it listens while enabled, as a table component does.
class BidPanel : public Component {
public:
    static inline Event<> ShowBidPanelEvent;
    // Registered with itself as owner, so OnDisable can remove it without keeping an id. Add and
    // Remove must stay paired, or enabling again would count each call twice.
    void OnEnable() override { ShowBidPanelEvent.Add(*this, &BidPanel::ShowBidPanel); }
    void OnDisable() override { ShowBidPanelEvent.Remove(*this); }
    void ShowBidPanel() { ++shown; }
    int shown = 0;
};

class EventTest : public EngineTest {
protected:
    // Runs before the base fixture is torn down, so no listener is left in the static event for
    // the next test.
    ~EventTest() override { BidPanel::ShowBidPanelEvent.Clear(); }
};

TEST_F(EventTest, AComponentHearsTheEventWhileEnabledAndIsDroppedWhenItGoes) {
    EXPECT_FALSE(BidPanel::ShowBidPanelEvent.HasListeners());
    SceneObject* o = SceneObject::Create("BidPanel");
    auto* panel = o->AddComponent<BidPanel>();
    ASSERT_TRUE(BidPanel::ShowBidPanelEvent.HasListeners());
    BidPanel::ShowBidPanelEvent.Invoke();
    EXPECT_EQ(panel->shown, 1);

    panel->SetEnabled(false);
    EXPECT_FALSE(BidPanel::ShowBidPanelEvent.HasListeners());
    BidPanel::ShowBidPanelEvent.Invoke();
    EXPECT_EQ(panel->shown, 1);
    panel->SetEnabled(true);
    BidPanel::ShowBidPanelEvent.Invoke();
    EXPECT_EQ(panel->shown, 2);

    // A listener its owner never took off: it must not be called into a freed component.
    Event<int> scored;
    int heard = 0;
    // The function never touches the panel; only the owner argument ties it to the panel's life.
    scored.Add(*panel, [&heard](int points) { heard += points; });
    SceneObject::DestroyImmediate(o);
    EXPECT_FALSE(scored.HasListeners());
    scored.Invoke(5);
    EXPECT_EQ(heard, 0);
}

TEST_F(EventTest, ListenersMayRemoveThemselvesOrOthersAndAddDuringACall) {
    Event<std::string> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures the ids by reference, and
    // they get their values only when Add returns.
    EventListenerId first = 0, second = 0, third = 0;
    first = event.Add([&](const std::string& s) {
        calls.push_back("first " + s);
        event.Remove(first);   // itself
        event.Remove(second);  // one still to come
        event.Add([&](const std::string& t) { calls.push_back("added " + t); });
    });
    second = event.Add([&](const std::string& s) { calls.push_back("second " + s); });
    third = event.Add([&](const std::string& s) {
        calls.push_back("third " + s);
        // The condition ends the recursion: the nested call passes "inner", which does not raise
        // the event again.
        if (s == "a") event.Invoke("inner");  // raised again from inside a call
    });

    // The first listener drops itself and the second, then adds one. The third hears "a" and
    // raises "inner", which reaches the third and the added one; the outer call then ends without
    // calling the added one for "a".
    event.Invoke("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "third a", "third inner", "added inner"}))
        << "a removed listener is not called after its removal; an added one hears the next call";
    EXPECT_FALSE(event.Remove(first));
    EXPECT_TRUE(event.Remove(third));
    calls.clear();
    event.Invoke("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"added b"}));
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST_F(EventTest, AComponentRemovingItselfWhileBeingCalledIsSafe) {
    Event<> event;
    SceneObject* o = SceneObject::Create("Once");
    auto* c = o->AddComponent<Component>();
    int calls = 0;
    // The function removes its own entry and destroys its owner while it is still running, so the
    // event has to keep the running function alive and go on to the next listener.
    event.Add(*c, [&] {
        ++calls;
        event.Remove(*c);
        SceneObject::DestroyImmediate(o);
    });
    int after = 0;
    event.Add([&] { ++after; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 2);
    // Id 0 stands for no listener, which is why the ids in the test above can start at 0.
    EXPECT_EQ(event.Add(Event<>::Fn{}), 0u) << "no function, no listener";
}

}  // namespace
