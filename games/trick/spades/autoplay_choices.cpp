/*
 * Turns what the human seat is waiting for into a choice autoplay can carry out: taps to make, a
 * test for being done and a handler that does the same without taps. PlayForHuman looks for a
 * pending bid, then a pending card, then a scoreboard that has finished counting, and acts on the
 * first that applies. Tap targets are functions over handles, so they are looked up when called
 * and give null if the object is gone.
 */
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
#include "shell/table/table_autoplay.h"

namespace Spades {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = Commons::AutoplayChoices;

// Lets a null panel through, so the result of panel() can be passed in directly.
engine::SceneObject* ButtonObject(engine::SceneObject* panel, const char* name) {
    return panel ? panel->Find(name) : nullptr;
}

// The hint's bid (no button: the hint selects it), or the bid button at index (the last: nil).
AutoplayChoice BidChoice(const HumanControls& c, int bid, int button = -1) {
    AutoplayChoice choice;
    choice.phase = "bidding";
    choice.choice = bid == kNilBid ? std::string("bid nil") : engine::Cat("bid ", bid);
    engine::Handle<UIManager> ui = c.panel;
    // A person taps once the panel has come to rest.
    auto panel = [ui]() -> engine::SceneObject* {
        // A panel still sliding gives the same null as a missing one, and both taps of the bid go
        // through this check.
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
    // Comes second because the first tap only selects a bid; this one confirms it.
    choice.actions.push_back(
        AutoplayAction::Tap([panel] { return ButtonObject(panel(), "ConfirmBidButton"); }));
    engine::Handle<Player> human = c.human;
    // A human seat that no longer exists also counts as done.
    choice.done = [human] { return !human || !human->IsAwaitingBid(); };
    // Goes past the panel straight to SetBidAmount, which drops the bid if the request has already
    // been answered.
    choice.byHandler = [human, bid] {
        if (Player* h = human.get()) h->SetBidAmount(bid);
    };
    return choice;
}

AutoplayChoice CardChoice(const HumanControls& c, const SpadesCard& card,
                          engine::Handle<engine::RectTransform> view) {
    // Uses the same OnCardClick as a real tap, so the seat's checks for a pending request and a
    // playable card hold here too.
    return Commons::FanCardChoice(card.ToString(), view, c.human, &Player::IsAwaitingCard,
                                  &Player::OnCardClick);
}

AutoplayChoice ScoreboardChoice(const HumanControls& c, bool over) {
    const engine::Handle<ScoreboardManager> board = c.scoreboard;
    return Commons::ScoreboardChoice(
        board, over,
        Commons::FieldTarget(
            board, over ? &ScoreboardManager::playAgainGo : &ScoreboardManager::nextRoundButtonGo),
        &ScoreboardManager::isWaitingForNextRound, &ScoreboardManager::NextRound,
        &ScoreboardManager::PlayAgainClick);
}

}  // namespace

void PlayForHuman(const HumanControls& c) {
    // Only seat is tested, so AutoplayParts must return a null seat whenever the game or the human
    // is missing.
    const auto [seat, game, human] = Commons::AutoplayParts(c);
    if (!seat) return;
    if (human->IsAwaitingBid()) {
        const int bid = human->GetHintBid();
        AutoplayChoice choice = BidChoice(c, bid);
        // The alternatives are built when asked for, from the buttons the panel has at that
        // moment.
        choice.others = [c, bid] {
            Choices others;
            UIManager* ui = c.panel.get();
            const int buttons = ui ? static_cast<int>(ui->bidImages.size()) : 0;
            for (int i = 0; i < buttons; ++i) {
                engine::SceneObject* b = ui->BidButton(i);
                // A missing button takes the hint's own bid and so is skipped with it: for a hint
                // of 3, the button for 3 and any empty entry add no choice.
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
        // The human's card is chosen as a bot's would be, and the draw comes from the generator
        // the bots share.
        const BotChoice choice = ChooseBotCard(turn, game->random().NextU64());
        Commons::PlayCardOfHand(
            *seat, c.human, choice.handIndex, &Player::playableCardsIndexes,
            &Player::distributedCardTransforms, [c](const Player& h, std::size_t k) {
                // k is a position in the hand, valid for the record and its view alike.
                return CardChoice(c, h.distributedCards[k], h.distributedCardTransforms[k]);
            });
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get(); board && board->isCountUpDone()) {
        // Play again is offered only while the board is not already leaving, so it is not pressed
        // a second time during the exit.
        if (game->isGameOver() && !board->isLeaving()) {
            seat->Play(ScoreboardChoice(c, true));
        } else if (board->isWaitingForNextRound()) {
            seat->Play(ScoreboardChoice(c, false));
        }
    }
}

}  // namespace Spades
