/*
 * Turns what the table waits for from the human seat into a choice that autoplay can carry out.
 * PlayForHuman tests the waits in a fixed order, passing, Continue, a card, then the scoreboard,
 * and hands over at most one choice per call. The passing and Continue choices built here hold the
 * taps to make, a test for when the wait is over, and a handler that does the same through direct
 * calls. They keep handles rather than pointers, because they run later, when the table may be
 * gone.
 */
#include "games/trick/hearts/autoplay_choices.h"

#include <algorithm>

#include "engine/log.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/player.h"
#include "games/trick/hearts/rules/bot_play.h"
#include "games/trick/hearts/scoreboard_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/table_autoplay.h"

namespace Hearts {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = Commons::AutoplayChoices;

AutoplayAction TapCard(const engine::Handle<Player>& human,
                       const engine::Handle<engine::RectTransform>& view) {
    // A card taps only once the one before has landed in its slot, as a player waits.
    return AutoplayAction::TapAt(
        [human, view]() -> engine::SceneObject* {
            // Looked up when the tap is due; no target is given while the hand takes no clicks or
            // once the card is gone.
            if (!human || !view || !human->isClickable()) return nullptr;
            return &view->gameObject();
        },
        [view] { return Commons::FanCardTapPoint(view.get()); });
}

// Serves both passing and Continue, which share the one button.
AutoplayAction TapPassButton(const engine::Handle<UIManager>& ui) {
    return AutoplayAction::Tap([ui]() -> engine::SceneObject* {
        engine::Button* b = ui ? ui->passButton.get() : nullptr;
        return b ? &b->gameObject() : nullptr;
    });
}

AutoplayChoice PassChoice(const HumanControls& c, const std::vector<int>& pass) {
    Player* human = c.human.get();
    AutoplayChoice choice;
    choice.phase = "passing";
    // Kept as views, so taps and handler still find the same cards if the hand's indexes change
    // meanwhile.
    Commons::CardVisualList views;
    for (int at : pass) {
        const auto i = static_cast<std::size_t>(at);
        views.push_back(human->distributedCardTransforms[i]);
        choice.choice +=
            (choice.choice.empty() ? "pass " : ", ") + human->distributedCards[i].ToString();
    }
    for (const auto& view : views) choice.actions.push_back(TapCard(c.human, view));
    choice.actions.push_back(TapPassButton(c.panel));
    engine::Handle<Player> h = c.human;
    // A vanished player counts as done, so nothing goes on waiting for a table that has closed.
    choice.done = [h] { return !h || !h->IsAwaitingPass(); };
    choice.byHandler = [h, views] {
        Player* p = h.get();
        if (!p) return;
        for (const auto& view : views) {
            // Some cards may already sit in the slots from earlier taps. Toggling those again
            // could take them back out, so just the cards not yet chosen are toggled before the
            // button is pressed.
            const bool chosen =
                std::find_if(p->tradingCardTransforms().begin(), p->tradingCardTransforms().end(),
                             [&view](const auto& t) { return t.get() == view.get(); }) !=
                p->tradingCardTransforms().end();
            if (!chosen) p->TogglePassCard(view.get());
        }
        if (p->uiManager) p->uiManager->OnPassButtonClick();
    };
    return choice;
}

AutoplayChoice ContinueChoice(const HumanControls& c) {
    AutoplayChoice choice;
    choice.phase = "passing";
    choice.choice = "continue without passing";
    choice.actions.push_back(TapPassButton(c.panel));
    engine::Handle<GameManager> g = c.game;
    engine::Handle<UIManager> ui = c.panel;
    choice.done = [g] { return !g || !g->isAwaitingContinue(); };
    choice.byHandler = [ui] {
        if (ui) ui->OnPassButtonClick();
    };
    return choice;
}

AutoplayChoice CardChoice(const HumanControls& c, const HeartsCard& card,
                          engine::Handle<engine::RectTransform> view) {
    return Commons::FanCardChoice(card.ToString(), view, c.human, &Player::IsAwaitingCard,
                                  &Player::PlayCard);
}

// Reads the board without a check, so the caller must have found one; PlayForHuman does.
AutoplayChoice ScoreboardChoice(const HumanControls& c) {
    const engine::Handle<ScoreboardManager> board = c.scoreboard;
    // Picks the button to tap: play again once the match is over, the next round otherwise.
    const bool over = board->isGameOver();
    return Commons::ScoreboardChoice(
        board, over,
        Commons::FieldTarget(board, over ? &ScoreboardManager::mPlayAgainButtonGo
                                         : &ScoreboardManager::mNextRoundButtonGo),
        &ScoreboardManager::isShown, &ScoreboardManager::OnNextRoundClick,
        &ScoreboardManager::PlayAgainClick);
}

}  // namespace

void PlayForHuman(const HumanControls& c) {
    const auto [seat, game, human] = Commons::AutoplayParts(c);
    // From here on game and human are used unchecked, relying on AutoplayParts to give a seat only
    // along with them.
    if (!seat) return;
    if (human->IsAwaitingPass()) {
        std::vector<int> pass = Hearts::PassChoice(human->distributedCards);
        AutoplayChoice choice = PassChoice(c, pass);
        // Sorted after the choice was built, for the comparison below alone: the alternatives are
        // in rising order, so a bot pass of 2, 0, 1 must read 0, 1, 2 to be recognised as the same
        // cards.
        std::sort(pass.begin(), pass.end());
        // Other passes: the first three cards of the hand, the last three, and its ends and middle.
        choice.others = [c, pass] {
            Choices others;
            const Player* h = c.human.get();
            const int n = h ? static_cast<int>(h->distributedCards.size()) : 0;
            if (n < 3) return others;
            for (std::vector<int> other :
                 {std::vector<int>{0, 1, 2}, std::vector<int>{n - 3, n - 2, n - 1},
                  std::vector<int>{0, n / 2, n - 1}}) {
                // A hand of thirteen offers 0, 1, 2, then 10, 11, 12, then 0, 6, 12, less
                // whichever of them the bots' choice already is.
                if (other != pass) others.push_back(PassChoice(c, other));
            }
            return others;
        };
        seat->Play(std::move(choice));
        return;
    }
    if (game->isAwaitingContinue()) {
        seat->Play(ContinueChoice(c));
        return;
    }
    if (human->IsAwaitingCard()) {
        // Decided from the seat's own hand, its playable cards and the trick so far.
        const HeartsCard card = DecideCard(human->distributedCards, human->playableCardIndexes,
                                           game->TrickInPlayOrder());
        // The callback builds the choice for whichever hand index it is given, so cards other than
        // the decided one can be offered too.
        Commons::PlayCardOfHand(
            *seat, c.human, IndexOf(human->distributedCards, card), &Player::playableCardIndexes,
            &Player::distributedCardTransforms, [c](const Player& h, std::size_t k) {
                return CardChoice(c, h.distributedCards[k], h.distributedCardTransforms[k]);
            });
        return;
    }
    if (ScoreboardManager* board = c.scoreboard.get(); board && board->isShown()) {
        seat->Play(ScoreboardChoice(c));
    }
}

}  // namespace Hearts
