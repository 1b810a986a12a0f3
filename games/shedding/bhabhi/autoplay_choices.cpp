/*
 * Lets autoplay act for the human seat, either playing a card or pressing play again on the
 * scoreboard. PlayForHuman starts at most one of these per call and describes it as an
 * AutoplayChoice: what to tap, how to tell it is done, and a handler that does the same directly.
 * The lambdas keep handles and test the player or board before using it.
 */
#include "games/shedding/bhabhi/autoplay_choices.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/bhabhi/ai.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/player.h"
#include "games/shedding/bhabhi/rules/bot_play.h"
#include "games/shedding/bhabhi/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/table_autoplay.h"

namespace Bhabhi {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

AutoplayChoice CardChoice(const HumanControls& c, const BhabhiCard& card,
                          engine::Handle<engine::RectTransform> view) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "play " + card.ToString();
    engine::Handle<Player> human = c.human;
    // A person taps once the card has settled in the row.
    choice.actions.push_back(AutoplayAction::TapAt(
        [view]() -> engine::SceneObject* {
            if (!view || engine::tw::IsTweening(view.get())) return nullptr;
            return &view->gameObject();
        },
        [human, view] { return human ? human->CardTapPoint(view.get()) : std::nullopt; }));
    // A player that no longer exists also counts as done, so the choice doesn't stay open for it.
    choice.done = [human] { return !human || !human->IsAwaitingCard(); };
    choice.byHandler = [human, view] {
        if (Player* h = human.get()) h->OnPlayingCardSelect(view.get());
    };
    return choice;
}

AutoplayChoice PlayAgainChoice(const HumanControls& c) {
    engine::Handle<ScoreboardManager> board = c.scoreboard;
    AutoplayChoice choice;
    choice.phase = "scoreboard";
    choice.choice = "play again";
    choice.actions.push_back(AutoplayAction::Tap([board]() -> engine::SceneObject* {
        if (!board) return nullptr;
        engine::CanvasGroup* panel = board->scoreboardHolderCg.get();
        // While the panel's transform is being tweened there is no target, so the tap waits for
        // the button to come to rest.
        if (!panel || engine::tw::IsTweening(&panel->transform())) return nullptr;
        // The button is found by name, so renaming the object means changing this string too.
        return panel->gameObject().Find("PlayAgainButton");
    }));
    // The press has worked once the board is leaving, the same state that keeps PlayForHuman from
    // offering it again.
    choice.done = [board] { return !board || board->isLeaving(); };
    choice.byHandler = [board] {
        if (board) board->OnPlayAgainButtonCLick();
    };
    return choice;
}

}  // namespace

void PlayForHuman(const HumanControls& c) {
    const auto [seat, game, human] = Commons::AutoplayParts(c);
    // The seat alone is tested; game and human are used below on the strength of it.
    if (!seat) return;
    if (human->IsAwaitingCard()) {
        // Every bot remembers the same suits; the human's bot plays with that memory.
        TriedSuits tried;
        // Without a bot the memory stays empty, and the choice rests on the hand and the cards
        // played.
        if (!game->aiScripts.empty() && game->aiScripts.front())
            tried = game->aiScripts.front()->_triedSuitTypes;
        const BotChoice choice = ChooseBotCard(human->distributedCards, game->_playedCards, tried);
        Commons::PlayCardOfHand(
            *seat, c.human, choice.handIndex, &Player::playableCardsIndexes,
            &Player::distributedCardTransList, [c](const Player& h, std::size_t k) {
                // One index reads both the card and its view, so the two lists must keep the same
                // order.
                return CardChoice(c, h.distributedCards[k], h.distributedCardTransList[k]);
            });
        // An awaited card takes precedence: the scoreboard is not considered in the same call.
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get();
        board && board->isShown() && !board->isLeaving())
        seat->Play(PlayAgainChoice(c));
}

}  // namespace Bhabhi
