/*
 * Builds the press that autoplay makes for the human seat and hands it to the AutoplaySeat.
 * PlayForHuman looks first for an awaited turn, then at the scoreboard, and passes on at most one
 * choice per call. A choice carries lambdas that find what to press, tell when the press has taken
 * effect, and call the game's own handler directly. They capture engine handles and test them,
 * since they may run after the objects are gone.
 */
#include "games/shedding/satte_pe_satta/autoplay_choices.h"

#include <string>

#include "engine/tweens.h"
#include "games/shedding/satte_pe_satta/player.h"
#include "games/shedding/satte_pe_satta/scoreboard_manager.h"
#include "shell/services/autoplay.h"

namespace SattePeSatta {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = std::vector<AutoplayChoice>;

AutoplayChoice CardChoice(const HumanControls& c, engine::Handle<CardManager> card) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "lay " + (card ? card->Card.ToString() : std::string("a card"));
    engine::Handle<Player> human = c.human;
    // A person taps once the card has risen in the fan.
    choice.actions.push_back(AutoplayAction::TapAt(
        [card]() -> engine::SceneObject* {
            engine::RectTransform* view = card ? card->mCardTrans.get() : nullptr;
            // A null target means there is nothing to press yet, which holds the tap back while
            // the card is still moving.
            if (!view || engine::tw::IsTweening(view)) return nullptr;
            return &view->gameObject();
        },
        [human, card] { return human ? human->CardTapPoint(card.get()) : std::nullopt; }));
    // The turn no longer being awaited is the sign that the card was accepted; a human seat that
    // is gone also counts as done, so nothing waits on it.
    choice.done = [human] { return !human || !human->IsAwaitingTurn(); };
    choice.byHandler = [human, card] {
        if (Player* h = human.get()) h->OnCardClick(card.get());
    };
    return choice;
}

AutoplayChoice PassChoice(const HumanControls& c) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "pass";
    engine::Handle<Player> human = c.human;
    engine::Handle<engine::Button> pass = c.passButton;
    choice.actions.push_back(AutoplayAction::Tap([human, pass]() -> engine::SceneObject* {
        if (!human || !pass || !human->IsPassButtonShown()) return nullptr;
        return &pass->gameObject();
    }));
    choice.done = [human] { return !human || !human->IsAwaitingTurn(); };
    choice.byHandler = [human] {
        if (Player* h = human.get()) h->OnPassButtonClick();
    };
    return choice;
}

AutoplayChoice BoardChoice(const HumanControls& c, bool isGameOver) {
    engine::Handle<ScoreboardManager> board = c.scoreboard;
    AutoplayChoice choice;
    choice.phase = "scoreboard";
    choice.choice = isGameOver ? "play again" : "next round";
    // The button is found by object name under the panel, so renaming it in the scene means
    // changing the string here too.
    const char* button = isGameOver ? "PlayAgainButton" : "NextRoundButton";
    choice.actions.push_back(AutoplayAction::Tap([board, button]() -> engine::SceneObject* {
        engine::CanvasGroup* panel = board ? board->mPanelHolderCg.get() : nullptr;
        // The canvas group and its transform are separate tween targets, so both must be at rest
        // before the button is offered.
        if (!panel || engine::tw::IsTweening(panel) || engine::tw::IsTweening(&panel->transform()))
            return nullptr;
        return panel->gameObject().Find(button);
    }));
    choice.done = [board, isGameOver] {
        // Each button has its own sign of success: play again sets the board leaving, next round
        // clears its round-over state.
        return !board || (isGameOver ? board->isLeaving() : !board->isRoundOver());
    };
    choice.byHandler = [board, isGameOver] {
        if (ScoreboardManager* b = board.get()) {
            if (isGameOver) {
                b->OnPlayAgainButtonClick();
            } else {
                b->OnNextRoundButtonClick();
            }
        }
    };
    return choice;
}

}  // namespace

void PlayForHuman(const HumanControls& c) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    Player* human = c.human.get();
    if (!seat || !human) return;
    if (human->IsAwaitingTurn()) {
        // The bot's choice: the first playable card, the highest value.
        if (human->PlayableCardToPositionDict.empty()) {
            seat->Play(PassChoice(c));
        } else {
            AutoplayChoice choice = CardChoice(c, human->PlayableCardToPositionDict.front().first);
            // The alternatives are built when asked for, from the playable list as it is then.
            // They start at index 1 because the front entry is the main choice: three playable
            // cards give two others.
            choice.others = [c] {
                Choices others;
                const Player* h = c.human.get();
                if (!h) return others;
                for (std::size_t i = 1; i < h->PlayableCardToPositionDict.size(); ++i)
                    others.push_back(CardChoice(c, h->PlayableCardToPositionDict[i].first));
                return others;
            };
            seat->Play(std::move(choice));
        }
        // While a turn is awaited the scoreboard is not considered.
        return;
    }
    ScoreboardManager* board = c.scoreboard.get();
    if (!board || board->isLeaving()) return;
    // Game over is tested first, so the last round's board gets play again even if it also reports
    // the round as over.
    if (board->isGameOver()) {
        seat->Play(BoardChoice(c, true));
    } else if (board->isRoundOver()) {
        seat->Play(BoardChoice(c, false));
    }
}

}  // namespace SattePeSatta
