/*
 * Looks at what the table is waiting for and hands the autoplay seat at most one choice per call:
 * a bid first, then a card, then the scoreboard's button. The choices hold handles, not plain
 * pointers, because they are carried out after this code has returned, when a widget may be gone.
 */
#include "games/trick/call_break/autoplay_choices.h"

#include <optional>

#include "engine/log.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/player.h"
#include "games/trick/call_break/player_bid_manager.h"
#include "games/trick/call_break/rules/bot_play.h"
#include "games/trick/call_break/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/table_autoplay.h"

namespace CallBreak {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Commons::TargetOf;
using Choices = Commons::AutoplayChoices;

// Taps the number and then the confirm button, and counts as done once the human no longer waits
// for a bid or has gone. The handler way reaches the same result without taps: it closes an open
// panel, then gives the bid to the player directly.
AutoplayChoice BidChoice(const HumanControls& c, int bid) {
    const engine::Handle<PlayerBidManager> panel = c.panel;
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
    return Commons::FanCardChoice(card.ToString(), view, c.human, &Player::IsAwaitingCard,
                                  &Player::OnPlayingCardSelect);
}

// Next round after a round, play again after the match.
AutoplayChoice ScoreboardChoice(const HumanControls& c) {
    // Used below without a test, so the caller must have checked that the scoreboard exists, as
    // PlayForHuman does.
    const engine::Handle<ScoreboardManager> board = c.scoreboard;
    const bool over = board->isGameOverShown();
    return Commons::ScoreboardChoice(
        board, over, TargetOf(over ? board->mPlayAgainButtonGo : board->mNextHandButtonGo),
        &ScoreboardManager::isShown, &ScoreboardManager::OnContinueButtonClick,
        &ScoreboardManager::OnPlayAgainButtonCLick);
}

}  // namespace

void PlayForHuman(const HumanControls& c) {
    const auto [seat, game, human] = Commons::AutoplayParts(c);
    if (!seat) return;
    if (human->IsAwaitingBid()) {
        const int bid = human->PlayerHintBidCall();
        AutoplayChoice choice = BidChoice(c, bid);
        // The other legal bids, built only when asked for; a hint of 3 leaves 1, 2 and 4 up to
        // kMaxBid.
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
    // A hand of one card does not enter here and falls through to the scoreboard check, so no
    // choice is made for the last card.
    if (human->IsAwaitingCard() && human->distributedCards.size() > 1) {
        const CallBreakCard card =
            DecideCard(human->distributedCards, game->_playedCards, game->mode(),
                       game->mPrevRoundDeck, game->random().NextU64(), game->playerCardsCount);
        // The index k picks both the card and its view, so the two lists must stay in the same
        // order.
        Commons::PlayCardOfHand(
            *seat, c.human, IndexOf(human->distributedCards, card), &Player::playableCardsIndexes,
            &Player::distributedCardTransList, [c](const Player& h, std::size_t k) {
                return CardChoice(c, h.distributedCards[k], h.distributedCardTransList[k]);
            });
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get(); board && board->isShown()) {
        seat->Play(ScoreboardChoice(c));
    }
}

}  // namespace CallBreak
