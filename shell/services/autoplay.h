// Whole matches without a person (--autoplay): the game's own bot chooses for the human seat,
// then the seat acts as a person would, pressing the control or card on the table that makes
// that choice with pointer events through the event system (drags where the game is dragged).
//
// A game supports it with one AutoplaySeat on its table: the game sets mPlayForHuman, and its
// human seat calls OnHumanTurn each time it is asked to act. mPlayForHuman asks the bot, maps
// its choice to the widgets that make it and hands them to Play. The game logs each match's
// end with LogMatchResult. While autoplay is on, the seat also closes each house advert with
// its close button: an interstitial once it may close, a rewarded one once its reward is earned.
//
// Now and then (seeded) the seat makes another choice the game offers instead of the bot's, so
// that long runs take every path a player has: the game lists them in the choice's others.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/button.h"

namespace Commons {

// One press or drag of a choice. The objects are looked up when the action runs, so an action
// may name a button that the previous press brings on screen.
struct AutoplayAction {
    // The control or card pressed; for a drag, the object picked up.
    std::function<engine::SceneObject*()> target;
    // A drag drops on this object's centre; none (and no dropAt): a tap.
    std::function<engine::SceneObject*()> dropOn;
    // A drag drops at this screen point instead (a place along a hand); none: dropOn.
    std::function<std::optional<engine::Vec2>()> dropAt;
    // The screen point pressed, where only part of the target shows (a card fanned under the
    // next one); none: the target's centre.
    std::function<std::optional<engine::Vec2>()> pressAt;

    // Presses a tap only once nothing moves the target: no tween runs on its transform or on
    // any transform above it (a panel sliding into place, a button popping in). A moving
    // control can slip from under the finger between the press and the release.
    bool waitStill = false;

    static AutoplayAction Tap(std::function<engine::SceneObject*()> target);
    static AutoplayAction TapWhenStill(std::function<engine::SceneObject*()> target);
    static AutoplayAction TapAt(std::function<engine::SceneObject*()> target,
                                std::function<std::optional<engine::Vec2>()> at);
    static AutoplayAction Drag(std::function<engine::SceneObject*()> from,
                               std::function<engine::SceneObject*()> to);
    static AutoplayAction DragTo(std::function<engine::SceneObject*()> from,
                                 std::function<std::optional<engine::Vec2>()> toScreen);
};

// One choice of the human seat, as the bot made it, and the presses that make it on the table.
struct AutoplayChoice {
    std::string phase;   // where the game stands ("bidding", "play"), for the error line
    std::string choice;  // what was chosen ("bid 17", "play Heart 11")
    std::vector<AutoplayAction> actions;
    // True once the choice took effect; none: taken to hold after the last press.
    std::function<bool()> done;
    // Makes the same choice through the human seat's handlers, when the screen cannot.
    std::function<void()> byHandler;
    // Game seconds an action may wait for its control to become pressable, and the choice
    // for done after the last press.
    double wait = 3.0;
    // The other choices a player has at this decision (another card, bid or option, a panel
    // button, an undo, a hint, an advert declined). Now and then the seat makes one of them,
    // drawn at random, instead of this one. Listed when the choice's turn comes.
    std::function<std::vector<AutoplayChoice>()> others = {};
    // The choice leaves the decision open (a hint, an undo): once it is made, the game is asked
    // for the decision again.
    bool decidesAgain = false;
    // The choice leaves the table for the lobby, from where a run goes back to the table.
    bool leavesTable = false;
};

class AutoplaySeat : public engine::Component {
public:
    // The table's seat stand-in while its scene lives; none when the scene has no autoplay.
    static inline engine::Handle<AutoplaySeat> Instance;

    // Whether the human seat plays itself (--autoplay, or a test).
    static bool IsOn();
    static void SetOn(bool isOn);
    // Chooses for seat 0 in place of the game's bot (tests); none: the bot chooses.
    static void SetChooser(std::function<void()> chooser);
    // The chance that a choice with others on offer gives way to one of them (0: never).
    static constexpr double kExploreChance = 0.1;
    static void SetExploring(double chance);
    static double exploring();
    // The game scene a choice of the seat left for the lobby, taken once; none otherwise.
    static std::string TakeTableLeft();

    // Set by the game: lets its bot choose seat 0's pending answer and gives it through the
    // human seat's handlers.
    std::function<void()> mPlayForHuman;

    void Awake() override;
    // Presses the close button of the house advert on the screen when a player would.
    void Update() override;

    // Called by the human seat when it is asked to act. With autoplay on, the answer comes on
    // the next frame (never inside the request that asked) and true is returned.
    bool OnHumanTurn();
    int answered() const { return _answered; }

    // Makes the choice on the screen: each action in turn once its target can be pressed, then
    // waits for done. Logs "autoplay: press <name>" (a drag: "autoplay: drag <name> to <name>")
    // for each press. When a target cannot be pressed within the wait, or the presses change
    // nothing, logs one "[error] autoplay:" line naming the game, the phase and the choice,
    // and makes the choice by its handler so that the run goes on. Choices queue: a choice
    // asked for while another is being made runs after it.
    void Play(AutoplayChoice choice);
    // Whether a choice is being made or waits its turn.
    bool busy() const { return _running || !_queue.empty(); }
    // Choices whose presses failed and were made by their handler.
    int failures() const { return _failures; }
    // Choices made in place of the bot's.
    int explored() const { return _explored; }

    // Empty when a person could press the object now: it is active, interactable (its button
    // and every canvas group above it), its centre (or the point given) is on the screen and it,
    // or a child of it, is the topmost hit there (a hit on an object around it goes to that
    // object). Otherwise why not.
    static std::string WhyNotPressable(const engine::SceneObject* o);
    static std::string WhyNotPressable(const engine::SceneObject* o, engine::Vec2 at);
    // Where the seat presses an object: the centre of its rectangle on the screen.
    static engine::Vec2 PressPoint(const engine::SceneObject& o);
    // Whether a tween moves the object or anything above it.
    static bool IsMoving(const engine::SceneObject& o);

    // A point of an object on the screen, as fractions of its rectangle (0, 0 its lower left
    // corner, 1, 1 its upper right), turned and scaled with it: where to press a card that
    // shows only in part.
    static engine::Vec2 PointOn(const engine::SceneObject& o, engine::Vec2 fraction);

private:
    void Decide();
    void Explore();
    void RunNext();
    void RunAction(std::size_t index, double startedAt);
    void Press(std::size_t index, engine::SceneObject* target, engine::Vec2 from);
    void AwaitDone(double startedAt);
    void PointerSequence(engine::Vec2 from, engine::Vec2 to, int moves, std::function<void()> then);
    void Fail(const std::string& reason);
    void Finish();
    void CloseAdvert(double startedAt);
    static bool AdvertShowing();

    int _answered = 0;
    int _failures = 0;
    int _explored = 0;
    // Draws which choices give way to another, from the run's seed.
    std::optional<engine::Rng> _explorer;
    bool _running = false;
    bool _pressing = false;       // a pointer sequence is under way
    bool _closingAdvert = false;  // the advert's close button is being pressed
    AutoplayChoice _current;
    std::vector<AutoplayChoice> _queue;
    // Bumped whenever the running choice ends, so late steps of a finished choice do nothing.
    int _generation = 0;
};

// A tap, once still, on a button held by an object of the table, looked up when the press is
// made: pick gives the button's handle from the owner (a member pointer, or a function).
template <class Owner, class Pick>
AutoplayAction TapButtonOf(engine::Handle<Owner> owner, Pick pick) {
    return AutoplayAction::TapWhenStill([owner, pick]() -> engine::SceneObject* {
        if (!owner) return nullptr;
        engine::Button* button = std::invoke(pick, *owner).get();
        return button ? &button->gameObject() : nullptr;
    });
}

// The answer to a refill panel: its advert button pressed, done once the panel has closed.
AutoplayChoice RefillChoice(AutoplayAction watchAdvert, std::function<bool()> panelClosed,
                            std::function<void()> byHandler);
// The refill declined with the panel's other button, which leaves the table.
AutoplayChoice DeclineRefillChoice(AutoplayAction decline, std::function<void()> byHandler);

// An action's target: the object of a component or a transform while it lives, else none.
template <class T>
std::function<engine::SceneObject*()> TargetOf(engine::Handle<T> handle) {
    return [handle]() -> engine::SceneObject* {
        T* t = handle.get();
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return t;
        } else {
            return t ? &t->gameObject() : nullptr;
        }
    };
}

// "__MatchResult: game=<game> match=<n> winner=<winner> scores=<a,b,...>", the line a script
// reads after each match (scores per seat or per team, as the game keeps them).
std::string MatchResultLine(const std::string& game, int match, const std::string& winner,
                            const std::vector<double>& scores);
void LogMatchResult(const std::string& game, int match, const std::string& winner,
                    const std::vector<double>& scores);

}  // namespace Commons
