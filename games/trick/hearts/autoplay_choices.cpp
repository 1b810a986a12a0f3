#include "games/trick/hearts/autoplay_choices.h"

#include <algorithm>

#include "engine/log.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/player.h"
#include "games/trick/hearts/rules/bot_play.h"
#include "games/trick/hearts/scoreboard_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/services/autoplay.h"

namespace Hearts {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = std::vector<AutoplayChoice>;

AutoplayAction TapCard(const engine::Handle<Player>& human,
                       const engine::Handle<engine::RectTransform>& view) {
    // A card taps only once the one before has landed in its slot, as a player waits.
    return AutoplayAction::TapAt(
        [human, view]() -> engine::SceneObject* {
            if (!human || !view || !human->isClickable()) return nullptr;
            return &view->gameObject();
        },
        [view] { return CardTapPoint(view.get()); });
}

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
    Commons::CardVisualList views;
    for (int at : pass) {
        const auto i = static_cast<std::size_t>(at);
        views.push_back(human->distributedCardTransforms[i]);
        choice.choice +=
            (choice.choice.empty() ? "pass " : ", ") + human->distributedCards[i].ToString();
    }
    for (const auto& view : views) choice.actions.push_back(TapCard(c.human, view));
    choice.actions.push_back(TapPassButton(c.ui));
    engine::Handle<Player> h = c.human;
    choice.done = [h] { return !h || !h->IsAwaitingPass(); };
    choice.byHandler = [h, views] {
        Player* p = h.get();
        if (!p) return;
        for (const auto& view : views) {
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
    choice.actions.push_back(TapPassButton(c.ui));
    engine::Handle<GameManager> g = c.game;
    engine::Handle<UIManager> ui = c.ui;
    choice.done = [g] { return !g || !g->isAwaitingContinue(); };
    choice.byHandler = [ui] {
        if (ui) ui->OnPassButtonClick();
    };
    return choice;
}

AutoplayChoice CardChoice(const HumanControls& c, const HeartsCard& card,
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
        if (Player* h = human.get()) h->PlayCard(view.get());
    };
    return choice;
}

AutoplayChoice ScoreboardChoice(const HumanControls& c) {
    engine::Handle<ScoreboardManager> board = c.scoreboard;
    const bool over = board->isGameOver();
    AutoplayChoice choice;
    choice.phase = over ? "match end" : "round end";
    choice.choice = over ? "play again" : "next round";
    choice.actions.push_back(AutoplayAction::Tap([board, over]() -> engine::SceneObject* {
        if (!board) return nullptr;
        return over ? board->mPlayAgainButtonGo.get() : board->mNextRoundButtonGo.get();
    }));
    if (over) {
        choice.done = [board] { return !board || board->isLeaving(); };
        choice.byHandler = [board] {
            if (board) board->PlayAgainClick();
        };
    } else {
        choice.done = [board] { return !board || !board->isShown(); };
        choice.byHandler = [board] {
            if (board) board->OnNextRoundClick();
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
    if (human->IsAwaitingPass()) {
        std::vector<int> pass = Hearts::PassChoice(human->distributedCards);
        AutoplayChoice choice = PassChoice(c, pass);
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
        const HeartsCard card = DecideCard(human->distributedCards, human->playableCardIndexes,
                                           game->TrickInPlayOrder());
        const int at = IndexOf(human->distributedCards, card);
        if (at < 0 || at >= static_cast<int>(human->distributedCardTransforms.size())) return;
        AutoplayChoice choice =
            CardChoice(c, card, human->distributedCardTransforms[static_cast<std::size_t>(at)]);
        choice.others = [c, at] {
            Choices others;
            const Player* h = c.human.get();
            if (!h) return others;
            for (int i : h->playableCardIndexes) {
                const auto k = static_cast<std::size_t>(i);
                if (i != at && k < h->distributedCardTransforms.size())
                    others.push_back(
                        CardChoice(c, h->distributedCards[k], h->distributedCardTransforms[k]));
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

}  // namespace Hearts
