#include "games/grid/tavlo/autoplay_choices.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/grid/tavlo/game_end_manager.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/grid_manager.h"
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
        for (engine::SceneObject* up = o; up; up = up->parent()) {
            if (engine::tw::IsTweening(&up->transform())) return nullptr;
        }
        return o;
    };
}

engine::Handle<engine::SceneObject> ObjectOf(const engine::RectTransform* t) {
    return t ? engine::Handle<engine::SceneObject>(&t->gameObject())
             : engine::Handle<engine::SceneObject>();
}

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
    if (!p || p->cardIndex >= static_cast<int>(human.cardTransforms.size())) return;
    engine::Handle<engine::RectTransform> view =
        human.cardTransforms[static_cast<std::size_t>(p->cardIndex)];
    engine::Handle<engine::RectTransform> slot = grid->SlotAt(p->slot);
    AutoplayChoice choice;
    choice.phase = "place";
    choice.choice = engine::Cat("place ", FaceName(hand[static_cast<std::size_t>(p->cardIndex)]),
                                " at ", SlotName(p->slot));
    choice.actions.push_back(AutoplayAction::Drag(
        Settled(ObjectOf(view.get())),
        [slot]() -> engine::SceneObject* { return slot ? &slot->gameObject() : nullptr; }));
    engine::Handle<Player> h(&human);
    choice.done = [h] { return !h || !h->isGivingCard; };
    choice.byHandler = [h, view, slot] {
        if (h) h->SendPlayingCard(view.get(), slot.get());
    };
    seat.Play(std::move(choice));
}

}  // namespace

HumanControls ControlsOf(const TavloTable& t) {
    HumanControls c;
    c.game = t.game;
    c.grid = t.grid;
    c.human = t.human;
    c.end = t.end;
    if (t.playAgainButton) c.playAgainButton = &t.playAgainButton->gameObject();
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
    choice.done = [eh] { return !eh || eh->isLeaving(); };
    choice.byHandler = [eh] {
        if (eh) eh->OnPlayAgainButtonClick();
    };
    seat->Play(std::move(choice));
}

}  // namespace Tavlo
