/*
 * Turns the state of the table into one AutoplayChoice for the human seat. PlayForHuman looks at
 * isGivingCard first and at the end panel second, and offers nothing when neither applies. A
 * choice bundles a pointer action, a test for being done and a direct handler call. The lambdas
 * hold handles instead of raw pointers because the objects may be gone by the time they run.
 */
#include "games/grid/tavlo/autoplay_choices.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/grid/tavlo/game_end_manager.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/grid_manager.h"
#include "games/grid/tavlo/hint_manager.h"
#include "games/grid/tavlo/player.h"
#include "games/grid/tavlo/tavlo_table.h"
#include "shell/services/autoplay.h"

namespace Tavlo {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

// The object once it and everything above it has stopped moving: a card still flying in or a
// panel still growing is not pressed yet.
std::function<engine::SceneObject*()> Settled(engine::Handle<engine::SceneObject> object) {
    return [object]() -> engine::SceneObject* {
        engine::SceneObject* o = object.get();
        // Walks from the object up to the root, since a moving parent carries a still child with
        // it. An empty handle skips the loop and returns null as well.
        for (engine::SceneObject* up = o; up; up = up->parent()) {
            if (engine::tw::IsTweening(&up->transform())) return nullptr;
        }
        return o;
    };
}

// Accepts null and gives an empty handle for it, so callers can pass the result of get()
// unchecked.
engine::Handle<engine::SceneObject> ObjectOf(const engine::RectTransform* t) {
    return t ? engine::Handle<engine::SceneObject>(&t->gameObject())
             : engine::Handle<engine::SceneObject>();
}

using Choices = std::vector<AutoplayChoice>;

// Builds the drag of one hand card to one slot. The caller must make sure that cardIndex is valid
// in both human.cards and human.cardTransforms, as neither is checked here.
AutoplayChoice PlacementChoice(GridManager& grid, Player& human, int cardIndex, SlotIndex at) {
    engine::Handle<engine::RectTransform> view =
        human.cardTransforms[static_cast<std::size_t>(cardIndex)];
    engine::Handle<engine::RectTransform> slot = grid.SlotAt(at);
    AutoplayChoice choice;
    choice.phase = "place";
    choice.choice =
        engine::Cat("place ", FaceName(FaceOf(*human.cards[static_cast<std::size_t>(cardIndex)])),
                    " at ", SlotName(at));
    // The card goes through Settled because it may still be flying into the hand; the slot just
    // has to exist.
    choice.actions.push_back(AutoplayAction::Drag(
        Settled(ObjectOf(view.get())),
        [slot]() -> engine::SceneObject* { return slot ? &slot->gameObject() : nullptr; }));
    engine::Handle<Player> h(&human);
    // The turn flag tells whether the placement was taken: it is done once the seat no longer
    // waits for a card, or is gone.
    choice.done = [h] { return !h || !h->isGivingCard; };
    choice.byHandler = [h, view, slot] {
        if (h) h->SendPlayingCard(view.get(), slot.get());
    };
    return choice;
}

// A paid hint: the demo plays (after the refill advert when no hint is left), and the
// placement is still to make.
AutoplayChoice HintChoice(const HumanControls& c) {
    // The hint manager must be alive here, because its hint count is read right away; the lambdas
    // below check their handles themselves.
    engine::Handle<HintManager> hints = c.hints;
    engine::Handle<Player> h = c.human;
    AutoplayChoice choice;
    choice.phase = "place";
    choice.choice = hints->_remainingHintCount > 0 ? "ask for a hint" : "refill the hints";
    choice.actions.push_back(AutoplayAction::Tap(Settled(c.hintButton)));
    // Either the demo has started or the turn has ended, and both mean that the tap needs no
    // further waiting.
    choice.done = [hints, h] { return !hints || !h || hints->_isHintPlaying || !h->isGivingCard; };
    choice.byHandler = [hints] {
        if (hints) hints->OnHintButtonClick(false);
    };
    choice.decidesAgain = true;
    return choice;
}

// Feeds BotPlacement the same three kinds of draw as the bot seat, but from the game manager's
// generator. Without a manager, a grid or a placement, nothing is handed to the seat.
void PlayPlacement(const HumanControls& c, Commons::AutoplaySeat& seat, Player& human) {
    GameManager* game = c.game.get();
    GridManager* grid = c.grid.get();
    if (!game || !grid) return;
    std::vector<Face> hand;
    for (const auto& card : human.cards) hand.push_back(FaceOf(*card));
    const std::vector<SlotIndex> candidates = grid->GetPlayableSlotIndexes(false);
    engine::Rng& rng = game->random();
    const int roll = rng.Next(1, 101);
    const int slotPick = rng.Next(0, std::max(static_cast<int>(candidates.size()), 1));
    const int cardPick = rng.Next(0, std::max(static_cast<int>(hand.size()), 1));
    const auto p = BotPlacement(grid->board(), hand, roll, slotPick, cardPick);
    // BotPlacement saw the cards, not their views, so the index is checked against the views
    // before PlacementChoice uses it.
    if (!p || p->cardIndex >= static_cast<int>(human.cardTransforms.size())) return;
    AutoplayChoice choice = PlacementChoice(*grid, human, p->cardIndex, p->slot);
    const int chosenCard = p->cardIndex;
    const SlotIndex chosenSlot = p->slot;
    // Every other card at the chosen slot, the chosen card at the first, middle and last of the
    // other slots next to a card, and the hint while it may be asked.
    choice.others = [c, chosenCard, chosenSlot] {
        // Runs when the seat asks for alternatives, so the hand, the slots and the hint button are
        // read afresh instead of being captured with the choice.
        Choices others;
        GridManager* g = c.grid.get();
        Player* h = c.human.get();
        if (!g || !h) return others;
        // The shorter of the two lists bounds the indexes, which keeps PlacementChoice within
        // both.
        const int n = static_cast<int>(std::min(h->cards.size(), h->cardTransforms.size()));
        for (int card = 0; card < n; ++card) {
            if (card != chosenCard) others.push_back(PlacementChoice(*g, *h, card, chosenSlot));
        }
        std::vector<SlotIndex> slots;
        for (const SlotIndex& s : g->GetPlayableSlotIndexes(false)) {
            // Leaves out the chosen slot and keeps one copy of a slot that is listed more than
            // once.
            if (!(s == chosenSlot) && std::find(slots.begin(), slots.end(), s) == slots.end())
                slots.push_back(s);
        }
        if (chosenCard < n && !slots.empty()) {
            // Seven slots give 0, 3 and 6; two give 0, 1, 1 and one gives 0, 0, 0. The picks never
            // decrease, so unique alone removes the repeats.
            std::vector<std::size_t> picks{0, slots.size() / 2, slots.size() - 1};
            picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
            for (std::size_t k : picks)
                others.push_back(PlacementChoice(*g, *h, chosenCard, slots[k]));
        }
        HintManager* hints = c.hints.get();
        const engine::SceneObject* button = c.hintButton.get();
        // The button must be visible and fully grown, and no demo may be running, before the hint
        // counts as an option.
        if (hints && button && button->activeInHierarchy() &&
            button->transform().localScale.x >= 1 && !hints->_isHintPlaying)
            others.push_back(HintChoice(c));
        return others;
    };
    seat.Play(std::move(choice));
}

}  // namespace

// Copies the table's references into handles. A missing button leaves its handle empty, which
// Settled and the hint test both accept.
HumanControls ControlsOf(const TavloTable& t) {
    HumanControls c;
    c.game = t.game;
    c.grid = t.grid;
    c.human = t.human;
    c.end = t.end;
    c.hints = t.hints;
    if (t.playAgainButton) c.playAgainButton = &t.playAgainButton->gameObject();
    if (t.hintButton) c.hintButton = &t.hintButton->gameObject();
    return c;
}

void PlayForHuman(const HumanControls& c) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    Player* human = c.human.get();
    if (!seat || !human) return;
    if (human->isGivingCard) {
        PlayPlacement(c, *seat, *human);
        return;
    }
    GameEndManager* end = c.end.get();
    if (!end || !end->isShown()) return;
    AutoplayChoice choice;
    choice.phase = "game end";
    choice.choice = "play again";
    choice.actions.push_back(AutoplayAction::Tap(Settled(c.playAgainButton)));
    engine::Handle<GameEndManager> eh = c.end;
    // Leaving the table is the proof that Play Again worked; a destroyed panel counts as well.
    choice.done = [eh] { return !eh || eh->isLeaving(); };
    choice.byHandler = [eh] {
        if (eh) eh->OnPlayAgainButtonClick();
    };
    seat->Play(std::move(choice));
}

}  // namespace Tavlo
