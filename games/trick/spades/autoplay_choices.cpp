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
using Choices = std::vector<AutoplayChoice>;

engine::SceneObject* ButtonObject(engine::SceneObject* panel, const char* name) {
    return panel ? panel->Find(name) : nullptr;
}

// The hint's bid (no button: the hint selects it), or the bid button at index (the last: nil).
AutoplayChoice BidChoice(const HumanControls& c, int bid, int button = -1) {
    AutoplayChoice choice;
    choice.phase = "bidding";
    choice.choice = bid == kNilBid ? std::string("bid nil") : engine::Cat("bid ", bid);
    engine::Handle<UIManager> ui = c.ui;
    // A person taps once the panel has come to rest.
    auto panel = [ui]() -> engine::SceneObject* {
        engine::RectTransform* p = ui ? ui->bidPanelHolderTrans.get() : nullptr;
        if (!p || engine::tw::IsTweening(p)) return nullptr;
        return &p->gameObject();
    };
    if (button < 0) {
        choice.actions.push_back(
            AutoplayAction::Tap([panel] { return ButtonObject(panel(), "HintButton"); }));
    } else {
        choice.actions.push_back(AutoplayAction::Tap([panel, ui, button]() -> engine::SceneObject* {
            return panel() && ui ? ui->BidButton(button) : nullptr;
        }));
    }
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
        const int bid = human->GetHintBid();
        AutoplayChoice choice = BidChoice(c, bid);
        choice.others = [c, bid] {
            Choices others;
            UIManager* ui = c.ui.get();
            const int buttons = ui ? static_cast<int>(ui->bidImages.size()) : 0;
            for (int i = 0; i < buttons; ++i) {
                engine::SceneObject* b = ui->BidButton(i);
                const int other = b ? BidFromButtonName(b->name) : bid;
                if (other != bid) others.push_back(BidChoice(c, other, i));
            }
            return others;
        };
        seat->Play(std::move(choice));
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
        AutoplayChoice play =
            CardChoice(c, human->distributedCards[static_cast<std::size_t>(at)],
                       human->distributedCardTransforms[static_cast<std::size_t>(at)]);
        play.others = [c, at] {
            Choices others;
            const Player* h = c.human.get();
            if (!h) return others;
            for (int i : h->playableCardsIndexes) {
                const auto k = static_cast<std::size_t>(i);
                if (i != at && k < h->distributedCardTransforms.size())
                    others.push_back(
                        CardChoice(c, h->distributedCards[k], h->distributedCardTransforms[k]));
            }
            return others;
        };
        seat->Play(std::move(play));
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
