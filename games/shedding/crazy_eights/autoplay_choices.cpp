#include "games/shedding/crazy_eights/autoplay_choices.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/crazy_eights/player.h"
#include "games/shedding/crazy_eights/player_ui_manager.h"
#include "games/shedding/crazy_eights/rules/bot.h"
#include "games/shedding/crazy_eights/scoreboard_manager.h"
#include "shell/services/autoplay.h"

namespace CrazyEights {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Commons::TargetOf;

AutoplayChoice SuitChoice(const CrazyEightsTable& t, Commons::CardType suit) {
    const engine::Handle<PlayerUIManager> ui(t.controls);
    const int s = static_cast<int>(suit);
    const engine::Handle<engine::Button> button(t.suitButtons[static_cast<std::size_t>(s)]);
    return {.phase = "suit",
            .choice = engine::Cat("name ", SuitName(s)),
            // A person taps once the picker has come to rest.
            .actions = {AutoplayAction::Tap([ui, button]() -> engine::SceneObject* {
                const engine::CanvasGroup* panel = ui ? ui->mTrumpSelectionPanelCg.get() : nullptr;
                if (!panel || !button || engine::tw::IsTweening(&panel->transform()))
                    return nullptr;
                return &button->gameObject();
            })},
            .done = [ui] { return !ui || !ui->IsAwaitingSuit(); },
            .byHandler =
                [ui, s] {
                    if (ui) ui->OnCardTypeSelect(s);
                }};
}

AutoplayChoice CardChoice(const CrazyEightsTable& t, engine::Handle<CardManager> card, bool call) {
    const engine::Handle<Player> human(t.human);
    const engine::Handle<engine::RectTransform> view = card ? card->mCardTrans : nullptr;
    AutoplayChoice c{.phase = "play",
                     .choice = engine::Cat("play ", card ? card->crazyEightCard.ToString() : "",
                                           call ? " calling one card" : ""),
                     .actions = {},
                     .done = [human] { return !human || !human->IsAwaitingPlay(); },
                     .byHandler =
                         [human, card, call] {
                             Player* h = human.get();
                             if (!h || !card) return;
                             if (call) h->OnLastCardButtonClick();
                             h->SendCard(*card);
                         }};
    if (call)
        c.actions.push_back(
            AutoplayAction::Tap(TargetOf(engine::Handle<engine::Button>(t.lastCardButton))));
    c.actions.push_back(
        AutoplayAction::TapAt(TargetOf(view), [view] { return CardTapPoint(view.get()); }));
    return c;
}

AutoplayChoice DrawChoice(const CrazyEightsTable& t, bool pickup) {
    const engine::Handle<Player> human(t.human);
    const engine::Handle<engine::Button> button(pickup ? t.pickupButton : t.drawButton);
    return {.phase = pickup ? "pending draw" : "play",
            .choice = pickup ? "pick up" : "draw",
            .actions = {AutoplayAction::Tap(TargetOf(button))},
            .done = [human] { return !human || !human->IsAwaitingPlay(); },
            .byHandler =
                [human] {
                    if (Player* h = human.get()) h->OnDrawButtonClick();
                }};
}

AutoplayChoice ScoreboardChoice(const CrazyEightsTable& t) {
    const engine::Handle<ScoreboardManager> board(t.scoreboard);
    if (board->lastResult() != Commons::MatchResult::NONE) {
        return {.phase = "match end",
                .choice = "play again",
                .actions = {AutoplayAction::Tap(TargetOf(board->mPlayAgainButtonGo))},
                .done = [board] { return !board || board->isLeaving(); },
                .byHandler =
                    [board] {
                        if (board) board->OnPlayAgainButtonClick();
                    }};
    }
    return {.phase = "round end",
            .choice = "next round",
            .actions = {AutoplayAction::Tap(TargetOf(board->mNextRoundButtonGo))},
            .done = [board] { return !board || !board->isShown(); },
            .byHandler =
                [board] {
                    if (board) board->OnNextRoundButtonClick();
                }};
}

}  // namespace

std::optional<engine::Vec2> CardTapPoint(const engine::RectTransform* view) {
    if (!view) return std::nullopt;
    return Commons::AutoplaySeat::PointOn(view->gameObject(), {0.18f, 0.75f});
}

void PlayForHuman(const CrazyEightsTable& t) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    Player* human = t.human;
    if (!seat || !human) return;
    if (t.controls && t.controls->IsAwaitingSuit()) {
        seat->Play(SuitChoice(t, GetPlayingSuit(human->HandCards())));
        return;
    }
    if (human->IsAwaitingPlay()) {
        const bool pending = human->CurrPlayerTurnType == PlayerTurnType::CARDS_ADD_CHOOSE;
        const int at =
            pending ? GetStackingTwo(human->HandCards()) : GetPlayingCard(human->BotTurnView());
        if (at < 0) {
            seat->Play(DrawChoice(t, pending));
            return;
        }
        const bool call = ShouldLastCardBeCalled(true, human->CardCount());
        seat->Play(CardChoice(t, human->PlayingCardManagers[static_cast<std::size_t>(at)], call));
        return;
    }
    if (t.scoreboard && t.scoreboard->isShown()) seat->Play(ScoreboardChoice(t));
}

}  // namespace CrazyEights
