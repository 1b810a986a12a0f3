#include "games/shedding/bhabhi/autoplay_choices.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/bhabhi/ai.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/player.h"
#include "games/shedding/bhabhi/rules/bot_play.h"
#include "games/shedding/bhabhi/scoreboard_manager.h"
#include "shell/services/autoplay.h"

namespace Bhabhi {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = std::vector<AutoplayChoice>;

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
        if (!panel || engine::tw::IsTweening(&panel->transform())) return nullptr;
        return panel->gameObject().Find("PlayAgainButton");
    }));
    choice.done = [board] { return !board || board->isLeaving(); };
    choice.byHandler = [board] {
        if (board) board->OnPlayAgainButtonCLick();
    };
    return choice;
}

}  // namespace

void PlayForHuman(const HumanControls& c) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    GameManager* game = c.game.get();
    Player* human = c.human.get();
    if (!seat || !game || !human) return;
    if (human->IsAwaitingCard()) {
        // Every bot remembers the same suits; the human's bot plays with that memory.
        TriedSuits tried;
        if (!game->aiScripts.empty() && game->aiScripts.front())
            tried = game->aiScripts.front()->_triedSuitTypes;
        const BotChoice choice = ChooseBotCard(human->distributedCards, game->_playedCards, tried);
        const int at = choice.handIndex;
        if (at < 0 || at >= static_cast<int>(human->distributedCardTransList.size())) return;
        AutoplayChoice play =
            CardChoice(c, human->distributedCards[static_cast<std::size_t>(at)],
                       human->distributedCardTransList[static_cast<std::size_t>(at)]);
        play.others = [c, at] {
            Choices others;
            const Player* h = c.human.get();
            if (!h) return others;
            for (int i : h->playableCardsIndexes) {
                const auto k = static_cast<std::size_t>(i);
                if (i != at && k < h->distributedCardTransList.size())
                    others.push_back(
                        CardChoice(c, h->distributedCards[k], h->distributedCardTransList[k]));
            }
            return others;
        };
        seat->Play(std::move(play));
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get();
        board && board->isShown() && !board->isLeaving())
        seat->Play(PlayAgainChoice(c));
}

}  // namespace Bhabhi
