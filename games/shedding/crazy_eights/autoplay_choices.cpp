/*
 * Turns the bots' rules into button and card presses for the human seat. PlayForHuman checks the
 * suit picker, then an awaited play, then a shown scoreboard, and hands the autoplay seat one
 * choice for the first that applies. A choice carries the taps to make, a test that tells when it
 * has taken effect, and a direct call of the same handler. Those parts run later, so they hold
 * handles and look at the objects again instead of relying on what was there when the choice was
 * built.
 */
#include "games/shedding/crazy_eights/autoplay_choices.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/crazy_eights/player.h"
#include "games/shedding/crazy_eights/player_ui_manager.h"
#include "games/shedding/crazy_eights/rules/bot.h"
#include "games/shedding/crazy_eights/scoreboard_manager.h"
#include "shell/services/autoplay.h"

namespace CrazyEights {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Commons::TargetOf;
using Choices = std::vector<AutoplayChoice>;

// The suit's number serves as the index of its button and as the argument of the handler, so
// suitButtons must follow the order of the suit enum.
AutoplayChoice SuitChoice(const CrazyEightsTable& t, Commons::CardType suit) {
    const engine::Handle<PlayerUIManager> ui(t.controls);
    const int s = static_cast<int>(suit);
    const engine::Handle<engine::Button> button(t.suitButtons[static_cast<std::size_t>(s)]);
    return {.phase = "suit",
            .choice = engine::Cat("name ", SuitName(s)),
            // A person taps once the picker has come to rest.
            .actions = {AutoplayAction::Tap([ui, button]() -> engine::SceneObject* {
                const engine::CanvasGroup* panel = ui ? ui->mTrumpSelectionPanelCg.get() : nullptr;
                // Gives no target while the panel is missing or still moving, so a tap is not
                // aimed at a button in motion.
                if (!panel || !button || engine::tw::IsTweening(&panel->transform()))
                    return nullptr;
                return &button->gameObject();
            })},
            .done = [ui] { return !ui || !ui->IsAwaitingSuit(); },
            .byHandler =
                [ui, s] {
                    if (ui) ui->OnCardTypeSelect(s);
                }};
}

AutoplayChoice CardChoice(const CrazyEightsTable& t, engine::Handle<CardManager> card, bool call) {
    const engine::Handle<Player> human(t.human);
    // A card that has gone gives an empty view and a blank name instead of a failure.
    const engine::Handle<engine::RectTransform> view = card ? card->mCardTrans : nullptr;
    AutoplayChoice c{.phase = "play",
                     .choice = engine::Cat("play ", card ? card->crazyEightCard.ToString() : "",
                                           call ? " calling one card" : ""),
                     .actions = {},
                     .done = [human] { return !human || !human->IsAwaitingPlay(); },
                     .byHandler =
                         [human, card, call] {
                             Player* h = human.get();
                             if (!h || !card) return;
                             // The call comes before the card, in the same order as the taps
                             // below, because sending the card answers the turn.
                             if (call) h->OnLastCardButtonClick();
                             h->SendCard(*card);
                         }};
    // Pushed first so that the one-card button is tapped before the card.
    if (call)
        c.actions.push_back(
            AutoplayAction::Tap(TargetOf(engine::Handle<engine::Button>(t.lastCardButton))));
    // The point is worked out when the tap is made, since the card may have shifted in the fan
    // since the choice was built.
    c.actions.push_back(
        AutoplayAction::TapAt(TargetOf(view), [view] { return CardTapPoint(view.get()); }));
    return c;
}

// The pickup flag changes the button and the labels only; both forms go through the same draw
// handler and are done once the human is no longer awaited.
AutoplayChoice DrawChoice(const CrazyEightsTable& t, bool pickup) {
    const engine::Handle<Player> human(t.human);
    const engine::Handle<engine::Button> button(pickup ? t.pickupButton : t.drawButton);
    return {.phase = pickup ? "pending draw" : "play",
            .choice = pickup ? "pick up" : "draw",
            .actions = {AutoplayAction::Tap(TargetOf(button))},
            .done = [human] { return !human || !human->IsAwaitingPlay(); },
            .byHandler =
                [human] {
                    if (Player* h = human.get()) h->OnDrawButtonClick();
                }};
}

// Needs a live scoreboard, because its result is read at once; PlayForHuman checks that first. The
// callbacks check again for themselves.
AutoplayChoice ScoreboardChoice(const CrazyEightsTable& t) {
    const engine::Handle<ScoreboardManager> board(t.scoreboard);
    // A result other than NONE means the match is over. Play again leaves the table, so it is done
    // when the board is leaving, while next round is done when the board is hidden.
    if (board->lastResult() != Commons::MatchResult::NONE) {
        return {.phase = "match end",
                .choice = "play again",
                .actions = {AutoplayAction::Tap(TargetOf(board->mPlayAgainButtonGo))},
                .done = [board] { return !board || board->isLeaving(); },
                .byHandler =
                    [board] {
                        if (board) board->OnPlayAgainButtonClick();
                    }};
    }
    return {.phase = "round end",
            .choice = "next round",
            .actions = {AutoplayAction::Tap(TargetOf(board->mNextRoundButtonGo))},
            .done = [board] { return !board || !board->isShown(); },
            .byHandler =
                [board] {
                    if (board) board->OnNextRoundButtonClick();
                }};
}

}  // namespace

std::optional<engine::Vec2> CardTapPoint(const engine::RectTransform* view) {
    if (!view) return std::nullopt;
    // The point lies off the card's centre, to hit the part that still shows when cards overlap in
    // the fan.
    return Commons::AutoplaySeat::PointOn(view->gameObject(), {0.18f, 0.75f});
}

// Every other answer of the turn: each playable card (leaving one card, with the call and
// without it), and the draw or pickup, which the human may take while holding playable cards.
Choices OtherPlays(const CrazyEightsTable& t, bool pending, int chosen, bool called) {
    Choices others;
    const Player* human = t.human;
    if (!human) return others;
    // Playing one of two cards leaves one, the only case where the call makes a second version of
    // a play.
    const bool lastTwo = human->CardCount() == 2;
    for (int i = 0; i < human->CardCount(); ++i) {
        const engine::Handle<CardManager> card =
            human->PlayingCardManagers[static_cast<std::size_t>(i)];
        if (!card || !human->IsCardManagerPlayable(*card)) continue;
        for (const bool call : {false, true}) {
            if (call && !lastTwo) continue;
            // Leaves out only the exact play chosen, so the same card with the other call stays
            // in. With two playable cards and card 0 chosen with the call, the list gets card 0
            // without it, card 1 both ways, and the draw: four entries.
            if (i == chosen && call == called) continue;
            others.push_back(CardChoice(t, card, call));
        }
    }
    // With no card chosen the draw is itself the choice, so it is not listed as another.
    if (chosen >= 0) others.push_back(DrawChoice(t, pending));
    return others;
}

void PlayForHuman(const CrazyEightsTable& t) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    Player* human = t.human;
    if (!seat || !human) return;
    if (t.controls && t.controls->IsAwaitingSuit()) {
        const Commons::CardType suit = GetPlayingSuit(human->HandCards());
        AutoplayChoice choice = SuitChoice(t, suit);
        // The table record is captured by copy, since the list is built when asked for, after this
        // function may have returned.
        choice.others = [t, suit] {
            Choices others;
            for (int s = 0; s < 4; ++s) {
                if (s != static_cast<int>(suit))
                    others.push_back(SuitChoice(t, static_cast<Commons::CardType>(s)));
            }
            return others;
        };
        seat->Play(std::move(choice));
        return;
    }
    if (human->IsAwaitingPlay()) {
        const bool pending = human->CurrPlayerTurnType == PlayerTurnType::CARDS_ADD_CHOOSE;
        // Against a pending draw only a stacked two can answer; otherwise the whole view of the
        // turn decides. A negative position means no card is played.
        const int at =
            pending ? GetStackingTwo(human->HandCards()) : GetPlayingCard(human->BotTurnView());
        // The count is taken with the card still in the hand, and a draw never carries the call.
        const bool call = at >= 0 && ShouldLastCardBeCalled(true, human->CardCount());
        AutoplayChoice choice =
            at < 0 ? DrawChoice(t, pending)
                   : CardChoice(t, human->PlayingCardManagers[static_cast<std::size_t>(at)], call);
        choice.others = [t, pending, at, call] { return OtherPlays(t, pending, at, call); };
        seat->Play(std::move(choice));
        return;
    }
    // When none of the three states holds, nothing is pressed.
    if (t.scoreboard && t.scoreboard->isShown()) seat->Play(ScoreboardChoice(t));
}

}  // namespace CrazyEights
