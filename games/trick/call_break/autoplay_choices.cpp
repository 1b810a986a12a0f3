#include "games/trick/call_break/autoplay_choices.h"

#include <optional>

#include "engine/log.h"
#include "engine/ui/screen_space.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/player.h"
#include "games/trick/call_break/player_bid_manager.h"
#include "games/trick/call_break/rules/bot_play.h"
#include "games/trick/call_break/scoreboard_manager.h"
#include "shell/services/autoplay.h"

namespace CallBreak {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

AutoplayChoice BidChoice(const HumanControls& c, int bid) {
    AutoplayChoice choice;
    choice.phase = "bidding";
    choice.choice = engine::Cat("bid ", bid);
    engine::Handle<PlayerBidManager> panel = c.bidPanel;
    choice.actions.push_back(AutoplayAction::Tap([panel, bid]() -> engine::SceneObject* {
        return panel ? panel->BidButton(bid) : nullptr;
    }));
    choice.actions.push_back(AutoplayAction::Tap([panel]() -> engine::SceneObject* {
        engine::Button* b = panel ? panel->confirmButton.get() : nullptr;
        return b ? &b->gameObject() : nullptr;
    }));
    engine::Handle<Player> human = c.human;
    choice.done = [human] { return !human || !human->IsAwaitingBid(); };
    choice.byHandler = [panel, human, bid] {
        if (PlayerBidManager* p = panel.get(); p && p->isOpen()) p->HideBidPanel();
        if (Player* h = human.get()) h->SetPlayerCallCount(bid);
    };
    return choice;
}

AutoplayChoice CardChoice(const HumanControls& c, const CallBreakCard& card,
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
        if (Player* h = human.get()) h->OnPlayingCardSelect(view.get());
    };
    return choice;
}

AutoplayChoice ScoreboardChoice(const HumanControls& c) {
    engine::Handle<ScoreboardManager> board = c.scoreboard;
    const bool over = board->isGameOverShown();
    AutoplayChoice choice;
    choice.phase = over ? "match end" : "round end";
    choice.choice = over ? "play again" : "next round";
    choice.actions.push_back(AutoplayAction::Tap([board, over]() -> engine::SceneObject* {
        if (!board) return nullptr;
        return over ? board->mPlayAgainButtonGo.get() : board->mNextHandButtonGo.get();
    }));
    if (over) {
        choice.done = [board] { return !board || board->isLeaving(); };
        choice.byHandler = [board] {
            if (board) board->OnPlayAgainButtonCLick();
        };
    } else {
        choice.done = [board] { return !board || !board->isShown(); };
        choice.byHandler = [board] {
            if (board) board->OnContinueButtonClick();
        };
    }
    return choice;
}

}  // namespace

std::optional<engine::Vec2> CardTapPoint(const engine::RectTransform* view) {
    if (!view) return std::nullopt;
    const engine::Rect r = view->rect();
    const engine::Vec3 local{r.x + 0.16f * r.width, r.y + 0.72f * r.height, 0};
    const engine::Vec3 screen =
        engine::WorldToScreenOf(view->gameObject(), view->WorldMatrix().Apply(local));
    return engine::Vec2{screen.x, screen.y};
}

void PlayForHuman(const HumanControls& c) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    GameManager* game = c.game.get();
    Player* human = c.human.get();
    if (!seat || !game || !human) return;
    if (human->IsAwaitingBid()) {
        seat->Play(BidChoice(c, human->PlayerHintBidCall()));
        return;
    }
    if (human->IsAwaitingCard() && human->distributedCards.size() > 1) {
        const CallBreakCard card =
            DecideCard(human->distributedCards, game->_playedCards, game->mode(),
                       game->mPrevRoundDeck, game->random().NextU64(), game->playerCardsCount);
        const int at = IndexOf(human->distributedCards, card);
        if (at < 0 || at >= static_cast<int>(human->distributedCardTransList.size())) return;
        seat->Play(
            CardChoice(c, card, human->distributedCardTransList[static_cast<std::size_t>(at)]));
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get(); board && board->isShown()) {
        seat->Play(ScoreboardChoice(c));
    }
}

}  // namespace CallBreak
