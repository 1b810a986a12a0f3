#include "games/trick/spades/autoplay_choices.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/player.h"
#include "games/trick/spades/rules/bot_play.h"
#include "games/trick/spades/scoreboard_manager.h"
#include "games/trick/spades/ui_manager.h"
#include "shell/services/autoplay.h"

namespace Spades {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

engine::SceneObject* ButtonObject(engine::SceneObject* panel, const char* name) {
    return panel ? panel->Find(name) : nullptr;
}

AutoplayChoice BidChoice(const HumanControls& c, int bid) {
    AutoplayChoice choice;
    choice.phase = "bidding";
    choice.choice = engine::Cat("bid ", bid);
    engine::Handle<UIManager> ui = c.ui;
    // A person taps once the panel has come to rest.
    auto panel = [ui]() -> engine::SceneObject* {
        engine::RectTransform* p = ui ? ui->bidPanelHolderTrans.get() : nullptr;
        if (!p || engine::tw::IsTweening(p)) return nullptr;
        return &p->gameObject();
    };
    choice.actions.push_back(
        AutoplayAction::Tap([panel] { return ButtonObject(panel(), "HintButton"); }));
    choice.actions.push_back(
        AutoplayAction::Tap([panel] { return ButtonObject(panel(), "ConfirmBidButton"); }));
    engine::Handle<Player> human = c.human;
    choice.done = [human] { return !human || !human->IsAwaitingBid(); };
    choice.byHandler = [human, bid] {
        if (Player* h = human.get()) h->SetBidAmount(bid);
    };
    return choice;
}

AutoplayChoice CardChoice(const HumanControls& c, const SpadesCard& card,
                          engine::Handle<engine::RectTransform> view) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = engine::Cat("play ", card.ToString());
    choice.actions.push_back(AutoplayAction::TapAt(
        [view]() -> engine::SceneObject* { return view ? &view->gameObject() : nullptr; },
        [view] { return CardTapPoint(view.get()); }));
    engine::Handle<Player> human = c.human;
    choice.done = [human] { return !human || !human->IsAwaitingCard(); };
    choice.byHandler = [human, view] {
        if (Player* h = human.get()) h->OnCardClick(view.get());
    };
    return choice;
}

AutoplayChoice ScoreboardChoice(const HumanControls& c, bool over) {
    engine::Handle<ScoreboardManager> board = c.scoreboard;
    AutoplayChoice choice;
    choice.phase = over ? "match end" : "round end";
    choice.choice = over ? "play again" : "next round";
    choice.actions.push_back(AutoplayAction::Tap([board, over]() -> engine::SceneObject* {
        if (!board) return nullptr;
        return over ? board->playAgainGo.get() : board->nextRoundButtonGo.get();
    }));
    if (over) {
        choice.done = [board] { return !board || board->isLeaving(); };
        choice.byHandler = [board] {
            if (board) board->PlayAgainClick();
        };
    } else {
        choice.done = [board] { return !board || !board->isWaitingForNextRound(); };
        choice.byHandler = [board] {
            if (board) board->NextRound();
        };
    }
    return choice;
}

}  // namespace

std::optional<engine::Vec2> CardTapPoint(const engine::RectTransform* view) {
    if (!view) return std::nullopt;
    return Commons::AutoplaySeat::PointOn(view->gameObject(), {0.16f, 0.72f});
}

void PlayForHuman(const HumanControls& c) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    GameManager* game = c.game.get();
    Player* human = c.human.get();
    if (!seat || !game || !human) return;
    if (human->IsAwaitingBid()) {
        seat->Play(BidChoice(c, human->GetHintBid()));
        return;
    }
    if (human->IsAwaitingCard()) {
        BotTurn turn;
        turn.hand = human->distributedCards;
        turn.legal = human->playableCardsIndexes;
        turn.trick = game->currHandPlayedCards;
        turn.handSequence = game->handSequence;
        turn.bids = game->playerIBidAmount;
        turn.wins = game->playerIHandWinCount;
        turn.roundCards = game->mCurrRoundCards;
        turn.seat = 0;
        const BotChoice choice = ChooseBotCard(turn, game->random().NextU64());
        const int at = choice.handIndex;
        if (at < 0 || at >= static_cast<int>(human->distributedCardTransforms.size())) return;
        seat->Play(CardChoice(c, human->distributedCards[static_cast<std::size_t>(at)],
                              human->distributedCardTransforms[static_cast<std::size_t>(at)]));
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get(); board && board->isCountUpDone()) {
        if (game->isGameOver() && !board->isLeaving()) {
            seat->Play(ScoreboardChoice(c, true));
        } else if (board->isWaitingForNextRound()) {
            seat->Play(ScoreboardChoice(c, false));
        }
    }
}

}  // namespace Spades
