#include "games/trick/call_break/autoplay_choices.h"

#include <optional>

#include "engine/log.h"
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
using Commons::TargetOf;
using Choices = std::vector<AutoplayChoice>;

AutoplayChoice BidChoice(const HumanControls& c, int bid) {
    const engine::Handle<PlayerBidManager> panel = c.bidPanel;
    const engine::Handle<Player> human = c.human;
    return {.phase = "bidding",
            .choice = engine::Cat("bid ", bid),
            .actions = {AutoplayAction::Tap([panel, bid]() -> engine::SceneObject* {
                            return panel ? panel->BidButton(bid) : nullptr;
                        }),
                        AutoplayAction::Tap(TargetOf(panel ? panel->confirmButton : nullptr))},
            .done = [human] { return !human || !human->IsAwaitingBid(); },
            .byHandler =
                [panel, human, bid] {
                    if (PlayerBidManager* p = panel.get(); p && p->isOpen()) p->HideBidPanel();
                    if (Player* h = human.get()) h->SetPlayerCallCount(bid);
                }};
}

AutoplayChoice CardChoice(const HumanControls& c, const CallBreakCard& card,
                          engine::Handle<engine::RectTransform> view) {
    const engine::Handle<Player> human = c.human;
    return {.phase = "play",
            .choice = engine::Cat("play ", card.ToString()),
            .actions = {AutoplayAction::TapAt(TargetOf(view),
                                              [view] { return CardTapPoint(view.get()); })},
            .done = [human] { return !human || !human->IsAwaitingCard(); },
            .byHandler =
                [human, view] {
                    if (Player* h = human.get()) h->OnPlayingCardSelect(view.get());
                }};
}

// Next round after a round, play again after the match.
AutoplayChoice ScoreboardChoice(const HumanControls& c) {
    const engine::Handle<ScoreboardManager> board = c.scoreboard;
    if (board->isGameOverShown()) {
        return {.phase = "match end",
                .choice = "play again",
                .actions = {AutoplayAction::Tap(TargetOf(board->mPlayAgainButtonGo))},
                .done = [board] { return !board || board->isLeaving(); },
                .byHandler =
                    [board] {
                        if (board) board->OnPlayAgainButtonCLick();
                    }};
    }
    return {.phase = "round end",
            .choice = "next round",
            .actions = {AutoplayAction::Tap(TargetOf(board->mNextHandButtonGo))},
            .done = [board] { return !board || !board->isShown(); },
            .byHandler =
                [board] {
                    if (board) board->OnContinueButtonClick();
                }};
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
        const int bid = human->PlayerHintBidCall();
        AutoplayChoice choice = BidChoice(c, bid);
        choice.others = [c, bid] {
            Choices others;
            for (int b = 1; b <= kMaxBid; ++b) {
                if (b != bid) others.push_back(BidChoice(c, b));
            }
            return others;
        };
        seat->Play(std::move(choice));
        return;
    }
    if (human->IsAwaitingCard() && human->distributedCards.size() > 1) {
        const CallBreakCard card =
            DecideCard(human->distributedCards, game->_playedCards, game->mode(),
                       game->mPrevRoundDeck, game->random().NextU64(), game->playerCardsCount);
        const int at = IndexOf(human->distributedCards, card);
        if (at < 0 || at >= static_cast<int>(human->distributedCardTransList.size())) return;
        AutoplayChoice choice =
            CardChoice(c, card, human->distributedCardTransList[static_cast<std::size_t>(at)]);
        choice.others = [c, at] {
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
        seat->Play(std::move(choice));
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get(); board && board->isShown()) {
        seat->Play(ScoreboardChoice(c));
    }
}

}  // namespace CallBreak
