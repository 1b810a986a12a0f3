/*
 * Feeds pointer, wheel, key and text input through an InputDriver and checks what reaches the
 * objects on a canvas. Small recorder components append "object:event" lines to one shared log, so
 * a single comparison covers who was told, in what order, and that nobody else was. Most tests
 * place boxes in canvas units, act at the matching screen points and compare the log; others read
 * widget state such as colour, scroll position or text. The scroll and text field fixtures build
 * their widget on top of the common one. The log has to be cleared between the steps of a test, as
 * it only grows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/input_driver.h"
#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_walk.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using EventLog = std::vector<std::string>;

// Notes every pointer event it hears as "object:event"; runs of drag events count once.
struct EventRecorder : Component,
                       PointerDownHandler,
                       PointerUpHandler,
                       PointerClickHandler,
                       BeginDragHandler,
                       DragHandler,
                       EndDragHandler,
                       DropHandler,
                       PointerEnterHandler,
                       PointerExitHandler {
    // The log belongs to the fixture and is shared by all recorders of a test, which is what makes
    // the order between different objects visible.
    explicit EventRecorder(EventLog* l) : log(l) {}
    EventLog* log;
    // Only a drag line equal to the very last entry is dropped, so the number of pointer moves
    // does not matter, yet a drag that resumes after another event shows up again.
    void Note(const std::string& what) {
        const std::string line = gameObject().name + ":" + what;
        if (what == "drag" && !log->empty() && log->back() == line) return;
        log->push_back(line);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Hears nothing but the press, so a whole click leaves one line in the log.
struct DownOnly : Component, PointerDownHandler {
    explicit DownOnly(EventLog* l) : log(l) {}
    EventLog* log;
    void OnPointerDown(PointerEventData&) override { log->push_back(gameObject().name + ":down"); }
};

struct DropSlot : Component, DropHandler {
    explicit DropSlot(EventLog* l) : log(l) {}
    EventLog* log;
    void OnDrop(PointerEventData&) override { log->push_back(gameObject().name + ":drop"); }
};

struct Contacts : Component, TriggerHandler {
    explicit Contacts(EventLog* l) : log(l) {}
    EventLog* log;
    // Writes lines such as "card enter slot (Slot)": the hearer, what happened, the other object,
    // and a mark if that other one carries the tag.
    void Note(const char* what, BoxTrigger2D& other) {
        log->push_back(gameObject().name + " " + what + " " + other.gameObject().name +
                       (other.CompareTag("Slot") ? " (Slot)" : ""));
    }
    void OnTriggerEnter2D(BoxTrigger2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(BoxTrigger2D& other) override { Note("exit", other); }
};

// A 540 x 960 screen shows the 1080 x 1920 canvas at half size, centred: canvas (x, y) from
// the centre is screen (270 + x / 2, 480 + y / 2).
class InputTest : public EngineTest {
protected:
    static SceneObject* MakeCanvas(const char* name, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // With the defaults the box covers the canvas centre and is 100 x 100 pixels on screen. Boxes
    // made with the same defaults overlap fully, so their order decides which is hit.
    static SceneObject* Box(const char* name, SceneObject* parent, Vec2 pos = {0, 0},
                            Vec2 size = {200, 200}) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().anchoredPosition = pos;
        o->transform().sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }
    // For example, canvas (-300, 0) is screen (120, 480). Inside the fixture this name hides the
    // engine's Screen class.
    static Vec2 Screen(Vec2 canvasPoint) { return Vec2{270, 480} + canvasPoint / 2; }

    // These initialisers run in the constructor, before any SetUp, so they rely on the base
    // constructor having made the runtime.
    SceneObject* canvas = MakeCanvas("canvas");
    InputDriver input{*rt};
    EventLog log;
};

TEST_F(InputTest, ThePressGoesToTheTopmostTargetUnderThePointer) {
    // setup changes the front box, or adds things around it, before one click at the centre;
    // expected names the only object that may hear the press.
    struct Case {
        const char* what;
        std::function<void(SceneObject* front)> setup;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"the later sibling draws on top", [](SceneObject*) {}, "front"},
        {"no raycast target",
         [](SceneObject* f) { f->GetComponent<Image>()->raycastTarget = false; }, "back"},
        {"disabled graphic", [](SceneObject* f) { f->GetComponent<Image>()->SetEnabled(false); },
         "back"},
        {"inactive", [](SceneObject* f) { f->SetActive(false); }, "back"},
        {"group stops raycasts",
         [](SceneObject* f) { f->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "back"},
        {"a child group ignores its parents'",
         [](SceneObject* f) {
             // The group on front switches off raycasts for front and what is below it; the
             // child's own group stops that inheritance, so the child is hit although its parent
             // is not.
             f->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             SceneObject* c = Box("child", f);
             c->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         "child"},
        {"clipped by a mask",
         [](SceneObject* f) {
             // Created beside front under the same layer, then made its parent, so destroying the
             // layer at the end of the case removes both.
             SceneObject* mask = SceneObject::Create("mask", f->parent());
             mask->transform().anchoredPosition = {500, 0};
             mask->AddComponent<RectMask>();
             f->SetParent(mask, true);
         },
         "back"},
        {"a higher sorting order draws above a later canvas",
         [](SceneObject*) {
             // The canvas with order 0 is created last, so if creation order alone decided,
             // "later" would get the press. Both are roots outside the layer and need the cleanup
             // by name below.
             Box("on-top", MakeCanvas("top", 5));
             Box("later", MakeCanvas("later", 0));
         },
         "on-top"},
    };
    for (const Case& c : cases) {
        SceneObject* layer = SceneObject::Create("layer", canvas);
        layer->transform().Stretch();
        layer->transform().sizeDelta = {0, 0};
        Box("back", layer)->AddComponent<DownOnly>(&log);
        SceneObject* front = Box("front", layer);
        front->AddComponent<DownOnly>(&log);
        c.setup(front);
        // These objects exist only after setup, and only in some cases, so they get their
        // recorders here and the lookups may return null.
        for (SceneObject* o : {front->Find("child"), SceneObject::FindByName("on-top"),
                               SceneObject::FindByName("later")}) {
            if (o) o->AddComponent<DownOnly>(&log);
        }
        log.clear();
        input.Click(Screen({0, 0}));
        // Comparing the whole log also proves that the press did not reach the object underneath.
        EXPECT_EQ(log, EventLog{std::string(c.expected) + ":down"}) << c.what;

        SceneObject::DestroyImmediate(layer);
        for (const char* root : {"top", "later"}) {
            if (SceneObject* o = SceneObject::FindByName(root)) SceneObject::DestroyImmediate(o);
        }
    }
}

// The hit test walks from the top of the drawing down and stops at the first hit; on a crowded,
// seeded tree of overlapping boxes, groups, masks and canvases it must find what the last hit of
// a walk through the whole drawing order finds, at every point of the screen.
TEST_F(InputTest, TheTopmostHitIsTheLastHitInDrawingOrder) {
    // The fixed seed makes a failure repeat on the next run of the same build.
    std::mt19937 rng(7);
    auto roll = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<SceneObject*> all;
    for (const int order : {0, 5, 0, -2}) {
        // The first pass reuses the fixture's canvas; the other three make their own. Two canvases
        // share order 0, so ties are covered, and orders 5 and -2 are not in creation order.
        std::vector<SceneObject*> mine{order == 0 && all.empty() ? canvas
                                                                 : MakeCanvas("layer", order)};
        for (int i = 0; i < 60; ++i) {
            // Any earlier box of the same canvas can be the parent, so trees grow several levels
            // deep and groups, masks and inactive boxes affect whole branches.
            SceneObject* parent =
                mine[static_cast<std::size_t>(roll(static_cast<int>(mine.size())))];
            SceneObject* o = Box("box", parent, {float(roll(1000) - 500), float(roll(1800) - 900)},
                                 {float(50 + roll(500)), float(50 + roll(500))});
            // Numbered before it is added to the list, so the names run from box0 to box239 and a
            // failure message points to one original.
            o->name = "box" + std::to_string(all.size());
            // Cases 0 to 5 each have a chance of one in twelve, which leaves about half of the
            // boxes plain and keeps enough targets to hit.
            switch (roll(12)) {
                case 0:
                    o->GetComponent<Image>()->raycastTarget = false;
                    break;
                case 1:
                    o->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    break;
                case 2:
                    o->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                    break;
                case 3:
                    o->AddComponent<RectMask>();
                    break;
                case 4:
                    o->SetActive(false);
                    break;
                case 5:
                    o->GetComponent<Image>()->SetEnabled(false);
                    break;
                default:
                    break;
            }
            mine.push_back(o);
            all.push_back(o);
        }
    }
    // Copies take part as their originals do.
    for (std::size_t i : {3u, 70u, 150u}) SceneObject::Clone(*all[i], all[i]->parent());
    // The plain reference for RaycastTop: it visits everything in drawing order and lets each hit
    // overwrite the one before, so what remains was drawn last. It is slow but takes no short cut
    // from the top.
    auto lastHit = [](Vec2 p) {
        SceneObject* top = nullptr;
        for (Canvas* c : RootCanvasesInDrawOrder()) {
            WalkCanvas(*c, [&](SceneObject& o, const UiState& st) {
                // A point outside the clip cannot hit the object or what lies below it, so false
                // keeps the walk out of that branch.
                if (st.clipped && !st.clip.Contains(p)) return false;
                const Image* image = o.GetComponent<Image>();
                if (st.blocksRaycasts && image && image->raycastTarget && image->enabled() &&
                    ContainsScreenPoint(o.transform(), p))
                    top = &o;
                return true;
            });
        }
        return top;
    };
    std::set<const SceneObject*> seen;
    // 37 columns by 49 rows, 1813 points, including the edges of the screen.
    for (float x = 0; x <= 540; x += 15) {
        for (float y = 0; y <= 960; y += 20) {
            SceneObject* expected = lastHit({x, y});
            // An ASSERT, so that one wrong rule stops at its first point instead of reporting
            // hundreds.
            ASSERT_EQ(EventSystem::RaycastTop({x, y}), expected)
                << "at " << x << "," << y << ": " << (expected ? expected->name : "nothing");
            seen.insert(expected);
        }
    }
    // Guards the test itself: if the tree came out nearly empty or covered everything, the
    // comparison above would pass while proving little.
    EXPECT_GT(seen.size(), 40u);  // the points reach many different boxes, and empty space
    EXPECT_TRUE(seen.count(nullptr));
}

TEST_F(InputTest, EventsBubbleToTheFirstAncestorWithAHandler) {
    SceneObject* panel = Box("panel", canvas, {0, 0}, {600, 600});
    panel->AddComponent<EventRecorder>(&log);
    // Neither icon nor frame has a handler, though both have an image that can be hit, so each
    // event has to climb two levels. The panel hears it once, not once per level.
    SceneObject* icon = Box("icon", Box("frame", panel));
    input.Click(InputDriver::ScreenPointOf(*icon));
    EXPECT_EQ(log, (EventLog{"panel:enter", "panel:down", "panel:up", "panel:click"}));
}

TEST_F(InputTest, APressThatBecomesADragRaisesNoClick) {
    SceneObject* card = Box("card", canvas);
    card->AddComponent<EventRecorder>(&log);
    const Vec2 at = InputDriver::ScreenPointOf(*card);

    input.Press(at);
    input.Move(at + Vec2{6, 0});  // below the 10-pixel threshold: still a tap
    input.Release(at + Vec2{6, 0});
    EXPECT_EQ(log, (EventLog{"card:enter", "card:down", "card:up", "card:click"}));

    log.clear();
    // The box reaches 50 pixels to each side, so 30 pixels stays on it: no exit is logged and the
    // card, still under the pointer, receives its own drop. There is no enter either, as the
    // pointer was already over it.
    input.Drag(*card, at + Vec2{30, 0}, 3);
    EXPECT_EQ(log, (EventLog{"card:down", "card:begin", "card:drag", "card:up", "card:drop",
                             "card:end"}));
    EXPECT_FALSE(EventSystem::pointer().dragging);

    log.clear();
    // The first of the three moves goes about 77 pixels right and 140 up, which leaves the card
    // and passes the drag threshold at once. The exit comes before the begin, and with no handler
    // under the release there is no drop.
    input.Drag(*card, {500, 900}, 3);  // released off the card
    EXPECT_EQ(log, (EventLog{"card:down", "card:exit", "card:begin", "card:drag", "card:up",
                             "card:end"}));
}

TEST_F(InputTest, AClickNeedsTheReleaseOverThePressedObject) {
    Box("a", canvas, {-300, 0})->AddComponent<EventRecorder>(&log);
    Box("b", canvas, {300, 0})->AddComponent<EventRecorder>(&log);
    input.Press(Screen({-300, 0}));
    // The one release has to do the work of the missing move: leave a, enter b, begin and drag,
    // then drop on b. Neither box gets a click.
    input.Release(Screen({300, 0}));  // a jump with no move events in between
    EXPECT_EQ(log, (EventLog{"a:enter", "a:down", "a:exit", "b:enter", "a:begin", "a:drag", "a:up",
                             "b:drop", "a:end"}));
}

TEST_F(InputTest, TheDropGoesToTheTargetUnderThePointer) {
    SceneObject* slot = Box("slot", canvas, {0, 400});
    slot->AddComponent<DropSlot>(&log);
    SceneObject* card = Box("card", canvas, {0, -400});
    card->AddComponent<EventRecorder>(&log);
    // The recorder only takes notes and does not move the card, so the slot lies alone under the
    // pointer at the release. The dragged card hears up before the drop and end after it.
    input.DragTo(*card, *slot);
    EXPECT_EQ(log, (EventLog{"card:enter", "card:down", "card:exit", "card:begin", "card:drag",
                             "card:up", "slot:drop", "card:end"}));
}

TEST_F(InputTest, ButtonsClickOnlyWhileInteractableAndTintWhileHeld) {
    SceneObject* o = Box("ok", canvas);
    auto* button = o->AddComponent<Button>();
    auto* image = o->GetComponent<Image>();
    // A base colour other than white shows that the tint multiplies: held down, green goes from
    // 0.5 to 0.39 and the others from 1 to 0.78, with alpha unchanged. It must return to this
    // colour, not to white.
    image->color = Color{1, 0.5f, 1, 1};
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    rt->Frame(0.1);

    input.Press(InputDriver::ScreenPointOf(*o));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->color, (Color{0.78f, 0.39f, 0.78f, 1}));
    input.Release(InputDriver::ScreenPointOf(*o));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 1}));

    button->interactable = false;
    input.Click(*o);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f) << "dimmed while disabled";

    button->interactable = true;
    auto* group = canvas->AddComponent<CanvasGroup>();
    // The button's own flag is on again here, so only the group on the canvas above can hold back
    // the click.
    group->interactable = false;
    input.Click(*o);
    EXPECT_EQ(clicks, 1) << "a canvas group above turns it off";
    group->interactable = true;
    input.Click(*o);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 1}));

    SceneObject* copy = SceneObject::Clone(*o, canvas);
    // The copy lies exactly over the original and was added last, so it takes the click; the
    // shared counter shows that its listener is the same function.
    input.Click(*copy);
    EXPECT_EQ(clicks, 3) << "a copy keeps its listeners";
}

TEST_F(InputTest, PointerQueriesHoldForTheFrameOfTheEventAnywhere) {
    input.Press({10, 10});  // over nothing at all
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    // The frame ends the one-frame down state, while held goes on until the release.
    rt->Frame(0.1);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    input.Release({400, 700});
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{400, 700}));
    rt->Frame(0.1);
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputTest, EscapeIsDownOnceHeldWhileHeldAndUpOnce) {
    input.PressKey(Key::Escape);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    // A second key down without a key up in between must not count as a new press.
    Input::InjectKey(Key::Escape, true);  // the platform's key repeat
    rt->Frame(0.1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    input.ReleaseKey(Key::Escape);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    rt->Frame(0.1);
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, ANewRuntimeStartsWithNoInputState) {
    input.Press({10, 10});
    input.PressKey(Key::Escape);
    // Input is read through static functions, so held keys could outlive the runtime. The old one
    // is destroyed first, as assigning directly would build the new one while the old still
    // existed. The driver was made with the old runtime and is not used from here on.
    rt.reset();
    rt = std::make_unique<Runtime>();
    rt->Frame(0);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, TriggersTellBothSidesWhenTheyStartAndStopOverlapping) {
    SceneObject* slot = Box("slot", canvas, {0, 0});
    slot->tag = "Slot";
    auto* slotBox = slot->AddComponent<BoxTrigger2D>();
    slot->AddComponent<Contacts>(&log);
    SceneObject* card = Box("card", canvas, {500, 0});
    card->AddComponent<BoxTrigger2D>();
    card->AddComponent<Contacts>(&log);
    rt->Frame(0.1);
    EXPECT_TRUE(log.empty());

    // The slot spans -100 to 100 and the card now 50 to 250. The second frame checks that a
    // lasting overlap is reported only once.
    card->transform().anchoredPosition = {150, 0};  // 50 units over the slot
    rt->Frame(0.1);
    rt->Frame(0.1);
    EXPECT_EQ(log, (EventLog{"slot enter card", "card enter slot (Slot)"}));

    log.clear();
    // The card now starts at x = 100, exactly where the slot ends; a shared edge does not count as
    // overlap.
    card->transform().anchoredPosition = {200, 0};  // edges touching only
    rt->Frame(0.1);
    EXPECT_EQ(log, (EventLog{"slot exit card", "card exit slot (Slot)"}));

    // Turned 45 degrees, the card's square misses the slot's corner that its bounds overlap.
    log.clear();
    // Turned, the card's bounds reach down to about 38.6 on both axes, well inside the slot. Its
    // slanted side, though, lies 141.4 from the centre when x and y distances are added, and the
    // slot's corner (100, 100) is 80 + 80 = 160 away. Testing bounds alone would report a contact.
    card->transform().anchoredPosition = {180, 180};
    card->transform().localEulerAngles = {0, 0, 45};
    rt->Frame(0.1);
    EXPECT_TRUE(log.empty());
    card->transform().localEulerAngles = {0, 0, 0};
    rt->Frame(0.1);
    EXPECT_EQ(log, (EventLog{"slot enter card", "card enter slot (Slot)"}));

    log.clear();
    // No frame runs before the check: switching a trigger off has to end its contacts on the spot.
    slotBox->SetEnabled(false);
    EXPECT_EQ(log, (EventLog{"slot exit card", "card exit slot (Slot)"})) << "at once";
    slotBox->SetEnabled(true);
    // Lets the two boxes meet again, so that the destruction below has a contact to end; the new
    // enter lines are then cleared.
    rt->Frame(0.1);
    log.clear();
    SceneObject::Destroy(card);
    rt->Frame(0.1);
    EXPECT_EQ(log, (EventLog{"slot exit card"})) << "the destroyed side hears nothing";
}

class ScrollRectTest : public InputTest {
protected:
    // A 400 x 400 view over 400 x 1000 of content, top edges aligned.
    ScrollRectTest() {
        view = Box("view", canvas, {0, 0}, {400, 400});
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        SceneObject* c = SceneObject::Create("content", view);
        // Anchor and pivot both sit at the top, so an anchored y of 0 means top edges aligned.
        // Positive y moves the content up, as far as 1000 - 400 = 600.
        c->transform().anchorMin = c->transform().anchorMax = {0.5f, 1};
        c->transform().pivot = {0.5f, 1};
        c->transform().sizeDelta = {400, 1000};
        scroll->content = &c->transform();
        scroll->horizontal = false;
        content = &c->transform();
        tile = Box("tile", c, {0, 400}, {300, 150});  // 100 below the top
        auto* button = tile->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        rt->Frame(0.1);
    }
    // Gliding and springing back are no timers: they need every frame.
    void Frames(double seconds) {
        // Steps of a sixtieth, because one long frame would not show the movement in between.
        for (double t = 0; t < seconds; t += 1.0 / 60) rt->Frame(1.0 / 60);
    }
    SceneObject* view;
    ScrollRect* scroll;
    RectTransform* content;
    SceneObject* tile;
    int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndStopsAtTheEdges) {
    scroll->movementType = ScrollMovement::Clamped;
    scroll->inertia = false;
    const Vec2 at = InputDriver::ScreenPointOf(*tile);
    input.Drag(*tile, at + Vec2{0, 100}, 4);  // 200 canvas units up
    // The full 200 units count, including the part travelled before the drag threshold was passed.
    EXPECT_NEAR(content->anchoredPosition.y, 200, 0.01);
    EXPECT_EQ(clicks, 0) << "the tile let go when the drag began";
    // The position is 1 at the top and 0 at the bottom, so 200 of 600 units scrolled gives about
    // 0.67.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4);

    // 800 units up from 200 would reach 1000, so the clamp at 600 is really tested.
    input.Drag(Screen({0, -150}), Screen({0, 650}), 4);
    EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01) << "clamped at the bottom end";
    input.Drag(Screen({0, 150}), Screen({0, -2000}), 4);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01) << "clamped at the top end";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // The pointer is first brought over the view, as the wheel goes to what lies under it. Two
    // notches then move 120 units, 60 each.
    input.Move(Screen({0, 0}));
    input.Wheel(-2);  // towards the user: further down the list
    EXPECT_NEAR(content->anchoredPosition.y, 120, 0.01);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01);

    // The tile's centre is now at canvas y = 700, screen y = 830. That is still on the screen, so
    // only the mask keeps the click from it.
    input.Click(*tile);
    EXPECT_EQ(clicks, 0) << "the tile scrolled out of the view and the mask clips it";
    scroll->SetVerticalNormalizedPosition(1);
    input.Click(*tile);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ElasticEdgesSpringBackAndAFlickGlidesToAStop) {
    std::vector<Vec2> told;
    scroll->onValueChanged.AddListener([&](Vec2 v) { told.push_back(v); });
    input.Drag(Screen({0, 0}), Screen({0, -300}), 3);  // pulls the top edge 300 units down
    EXPECT_LT(content->anchoredPosition.y, -1);
    EXPECT_GT(content->anchoredPosition.y, -300) << "the pull past an edge gives way less";
    Frames(1.0);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01);
    EXPECT_FALSE(told.empty());

    // Starts from rest at the top and moves 150 units in three quick steps, leaving room below the
    // 600 limit for the glide.
    input.Drag(Screen({0, -100}), Screen({0, 50}), 3);  // a quick flick upwards
    const float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity().y, 0);
    Frames(3.0);
    EXPECT_GT(content->anchoredPosition.y, released) << "it glides on";
    EXPECT_LE(content->anchoredPosition.y, 600.01f);
    // Exactly zero: the slowing down has to end in a real stop, not in an ever smaller speed.
    EXPECT_EQ(scroll->velocity().y, 0);
}

class InputFieldTest : public InputTest {
protected:
    InputFieldTest() {
        SceneObject* o = Box("field", canvas, {0, 0}, {600, 100});
        field = o->AddComponent<InputField>();
        label = SceneObject::Create("label", o)->AddComponent<Text>();
        hint = SceneObject::Create("hint", o)->AddComponent<Text>();
        field->textComponent = label;
        field->placeholder = hint;
        field->characterLimit = 5;
        // The two lists keep change and end-of-edit notices apart, so a test can tell which of
        // them an action raised.
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        rt->Frame(0.1);
    }
    InputField* field;
    Text* label;
    Text* hint;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretWithinTheLimitAndEnterEndsTheEdit) {
    EXPECT_TRUE(hint->enabled());
    input.TypeText("ignored");
    EXPECT_EQ(field->text(), "") << "not focused";

    input.Click(field->gameObject());
    EXPECT_TRUE(InputField::IsAnyFocused());
    input.TypeText("h\xC3\xA9llo!!");  // "héllo!!": seven characters, eight bytes
    // The limit of 5 counts characters, not bytes: five remain, though they take six bytes.
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_FALSE(hint->enabled());
    // Step by step: Backspace leaves four letters, Home and two Rights put the caret after the
    // accented one, Backspace removes it to leave "hll" with the caret at 1, and "a" makes "hall"
    // with the caret at 2. Delete then takes the letter after the caret.
    input.TapKey(Key::Backspace);
    input.TapKey(Key::Home);
    input.TapKey(Key::Right);
    input.TapKey(Key::Right);
    input.TapKey(Key::Backspace);  // takes the two-byte character whole
    input.TypeText("a");
    EXPECT_EQ(field->text(), "hall");
    EXPECT_EQ(field->caretPosition(), 2);
    input.TapKey(Key::Delete);
    EXPECT_EQ(field->text(), "hal");
    EXPECT_EQ(changes.back(), "hal");
    // While editing, the label also shows the caret, here after "ha", so only the part before it
    // is looked for.
    EXPECT_NE(label->text.find("ha"), std::string::npos);

    input.TapKey(Key::Enter);
    EXPECT_FALSE(InputField::IsAnyFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hal"}));
    EXPECT_EQ(label->text, "hal") << "no caret once the edit ended";
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndSetTextKeepsTheLimit) {
    input.Click(field->gameObject());
    // The press alone ends the edit; the check comes before the release.
    input.Press({5, 5});
    EXPECT_FALSE(InputField::IsAnyFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{""}));
    input.Release({5, 5});

    // The line break is dropped before the limit is applied, so five letters remain and not four.
    field->SetTextWithoutNotify("abc\ndefgh");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_TRUE(changes.empty());
    field->SetText("xy");
    EXPECT_EQ(changes, (std::vector<std::string>{"xy"}));
}

TEST_F(InputTest, ScreenAndCanvasPointsOfAnObject) {
    SceneObject* o = Box("o", canvas, {100, -200});
    // 270 + 100 / 2 = 320 and 480 - 200 / 2 = 380. Read back in the object's own space, that point
    // is its centre, (0, 0).
    EXPECT_EQ(ScreenPointOf(*o), (Vec2{320, 380}));
    EXPECT_EQ(CanvasPointOf(*o), (Vec2{100, -200}));
    EXPECT_EQ(ScreenToCanvasLocal(o->transform(), {320, 380}), (Vec2{0, 0}));
    // This test makes no camera, so screen and world coordinates are the same and the point passes
    // through unchanged, z included.
    EXPECT_EQ(ScreenToWorld(Vec3{1, 2, 3}), (Vec3{1, 2, 3}));
}

}  // namespace
