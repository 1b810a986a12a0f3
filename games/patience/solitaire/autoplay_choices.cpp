#include "games/patience/solitaire/autoplay_choices.h"

#include <optional>
#include <string>
#include <vector>

#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/hint_manager.h"
#include "games/patience/solitaire/input_handler.h"
#include "games/patience/solitaire/rules/bot.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"

namespace Solitaire {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using engine::Handle;
using engine::SceneObject;
using Choices = std::vector<AutoplayChoice>;

// The table as a choice reaches it: a choice may be made after its table is gone.
struct Controls {
    Handle<BoardManager> board;
    Handle<GameManager> game;
    Handle<HintManager> hints;
    Handle<InputHandler> input;
    Handle<SceneObject> root;
};

std::function<SceneObject*()> Named(Handle<SceneObject> root, std::string path) {
    return [root, path]() -> SceneObject* { return root ? root->Find(path) : nullptr; };
}

std::function<SceneObject*()> CardView(Handle<BoardManager> board, int card) {
    return [board, card]() -> SceneObject* {
        engine::RectTransform* v = board ? board->View(card) : nullptr;
        return v ? &v->gameObject() : nullptr;
    };
}

// Where the card goes: the last card of the pile, the empty pile's place, the foundation.
std::function<SceneObject*()> DropTarget(Handle<BoardManager> board, const Move& m) {
    return [board, m]() -> SceneObject* {
        BoardManager* b = board.get();
        if (!b) return nullptr;
        if (m.kind == Move::Kind::ToFoundation)
            return b->mSlotObjects[static_cast<std::size_t>(m.to)].get();
        const auto& pile = b->board().piles[static_cast<std::size_t>(m.to)];
        if (pile.empty()) return b->mPileBases[static_cast<std::size_t>(m.to)].get();
        engine::RectTransform* v = b->View(pile.back().card);
        return v ? &v->gameObject() : nullptr;
    };
}

// A card with others fanned over it shows only its top strip.
std::function<std::optional<engine::Vec2>()> VisiblePart(Handle<BoardManager> board, int card) {
    return [board, card]() -> std::optional<engine::Vec2> {
        engine::RectTransform* v = board ? board->View(card) : nullptr;
        if (!v) return std::nullopt;
        return Commons::AutoplaySeat::PointOn(v->gameObject(), {0.5f, 0.92f});
    };
}

AutoplayChoice Press(const std::string& phase, const std::string& what,
                     std::function<SceneObject*()> target, std::function<bool()> done,
                     std::function<void()> byHandler) {
    AutoplayChoice c;
    c.phase = phase;
    c.choice = what;
    c.actions.push_back(AutoplayAction::Tap(std::move(target)));
    c.done = std::move(done);
    c.byHandler = std::move(byHandler);
    return c;
}

// Done once a move has been recorded or undone.
std::function<bool()> HistoryChanged(const Handle<BoardManager>& board) {
    const std::size_t moves = board ? board->history().size() : 0;
    return [board, moves] { return !board || board->history().size() != moves; };
}

std::function<bool()> SceneChanging() {
    return [] {
        const Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get();
        return !h || h->mIsChangingScenes;
    };
}

// Done once the table reloads for the next deal: the new deal is the new table's, and this
// table's seat goes with the old one.
std::function<bool()> NewDealComing() {
    return SceneChanging();
}

AutoplayChoice DragChoice(const Controls& c, const Move& m) {
    const int card = MovedCard(c.board->board(), m);
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = CardName(card) + ": " + ToString(m);
    AutoplayAction drag = AutoplayAction::Drag(CardView(c.board, card), DropTarget(c.board, m));
    drag.pressAt = VisiblePart(c.board, card);
    choice.actions.push_back(std::move(drag));
    choice.done = HistoryChanged(c.board);
    choice.byHandler = [bh = c.board, m] {
        if (bh) bh->MoveCards(m);
    };
    return choice;
}

AutoplayChoice TapChoice(const Controls& c, int card, const Move& m) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "tap " + CardName(card) + ": " + ToString(m);
    choice.actions.push_back(
        AutoplayAction::TapAt(CardView(c.board, card), VisiblePart(c.board, card)));
    choice.done = HistoryChanged(c.board);
    choice.byHandler = [bh = c.board, m] {
        if (bh) bh->MoveCards(m);
    };
    return choice;
}

// A gesture the table refuses: done once the refusal has been made and the cards take input
// again. Nothing asks the seat after it, so the decision is made again.
std::function<bool()> Refused(const Controls& c) {
    const int before = c.input->refusals();
    return
        [ih = c.input, before] { return !ih || (ih->refusals() > before && ih->isTakingInput()); };
}

AutoplayChoice RefusedTapChoice(const Controls& c, int card) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "tap " + CardName(card) + ": nowhere to go";
    choice.actions.push_back(
        AutoplayAction::TapAt(CardView(c.board, card), VisiblePart(c.board, card)));
    choice.done = Refused(c);
    choice.byHandler = [bh = c.board, card] {
        if (bh) bh->ShakeCard(card);
    };
    choice.decidesAgain = true;
    return choice;
}

// Dropped on the clock, above the piles and out of every foundation's reach.
AutoplayChoice RefusedDropChoice(const Controls& c, int card) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "drop " + CardName(card) + " off the piles";
    AutoplayAction drag =
        AutoplayAction::Drag(CardView(c.board, card), Named(c.root, "Table/Hud/Clock"));
    drag.pressAt = VisiblePart(c.board, card);
    choice.actions.push_back(std::move(drag));
    choice.done = Refused(c);
    choice.byHandler = [bh = c.board] {
        if (bh) bh->Layout(bh->mCardMoveDur);
    };
    choice.decidesAgain = true;
    return choice;
}

AutoplayChoice StockChoice(const Controls& c) {
    return Press("play", "stock", Named(c.root, "Table/StockTap/StockButton"),
                 HistoryChanged(c.board), [bh = c.board] {
                     if (bh) bh->ShowNewCard();
                 });
}

// The table asks the seat again after an undo, as after a move.
AutoplayChoice UndoChoice(const Controls& c) {
    return Press("play", "undo", Named(c.root, "Table/Controls/UndoButton"),
                 HistoryChanged(c.board), [bh = c.board] {
                     if (bh) bh->RevertMove();
                 });
}

// What the press costs: nothing while the introduction runs, else a hint and 10 s; with none
// left the count is refilled first, by the rewarded advert when one is ready. On a board where
// nothing leads anywhere the hint ends the game instead.
AutoplayChoice HintChoice(const Controls& c) {
    const std::string what = HintManager::IntroductionRuns()     ? "ask for a free hint"
                             : HintManager::RemainingHints() > 0 ? "ask for a paid hint"
                                                                 : "refill the hints for a hint";
    AutoplayChoice choice = Press(
        "play", what, Named(c.root, "Table/Controls/HintButton"),
        [hh = c.hints, gh = c.game] {
            return !hh || !gh || hh->isHintShowing() || gh->isGameOver();
        },
        [hh = c.hints] {
            if (hh) hh->OnHintButtonClick();
        });
    choice.decidesAgain = true;
    return choice;
}

// With no hint left the press shows the advert that refills them; closed before its end, it
// gives neither.
AutoplayChoice DeclinedRefillChoice(const Controls& c) {
    return Commons::DeclineAdvertChoice(
        "play", "decline the advert that refills the hints",
        AutoplayAction::Tap(Named(c.root, "Table/Controls/HintButton")));
}

AutoplayChoice NewGameChoice(const Controls& c) {
    return Press("play", "new game", Named(c.root, "Table/Controls/NewGameButton"), NewDealComing(),
                 [gh = c.game] {
                     if (gh) gh->OnRestartButtonClick();
                 });
}

// Every other control of the table a player may use at this decision: each legal move by drag
// and each card that moves by tap, one card tapped and one dropped where the table refuses
// them, the stock, the undo, the hint, and a new deal at the deal's first decision (a player
// who dislikes the deal; later it would cut most deals short).
Choices PlayOthers(const Controls& c, const std::optional<Move>& chosen, bool newGameChosen) {
    Choices others;
    BoardManager* board = c.board.get();
    HintManager* hints = c.hints.get();
    if (!board || !c.input || !c.game) return others;
    const Board& b = board->board();
    for (const Move& m : LegalCardMoves(b)) {
        if (!chosen || !(m == *chosen)) others.push_back(DragChoice(c, m));
    }
    std::vector<int> shown;
    for (const auto& pile : b.piles) {
        for (const PileCard& p : pile) {
            if (p.faceUp) shown.push_back(p.card);
        }
    }
    if (const auto top = b.WasteTop()) shown.push_back(*top);
    int stuck = -1;
    for (int card : shown) {
        if (const auto tap = TapMove(b, card)) {
            others.push_back(TapChoice(c, card, *tap));
        } else if (stuck < 0) {
            stuck = card;
        }
    }
    if (stuck >= 0) others.push_back(RefusedTapChoice(c, stuck));
    if (!shown.empty()) others.push_back(RefusedDropChoice(c, shown.back()));
    if (!chosen || chosen->kind != Move::Kind::StockTap) others.push_back(StockChoice(c));
    if (!board->history().empty()) others.push_back(UndoChoice(c));
    if (hints && !hints->isHintShowing()) {
        others.push_back(HintChoice(c));
        const Commons::AdManager* ads = Commons::AdManager::Instance.get();
        if (HintManager::RemainingHints() <= 0 && ads && ads->CanShowRewardedAd())
            others.push_back(DeclinedRefillChoice(c));
    }
    if (!newGameChosen && board->history().empty() && board->undoCount() == 0)
        others.push_back(NewGameChoice(c));
    return others;
}

void PlayPopup(const Controls& c, Commons::AutoplaySeat& seat, Commons::Panels::BasicPanel& popup) {
    const BoardManager& board = *c.board;
    Handle<Commons::Panels::BasicPanel> ph(&popup);
    auto undo = [c, ph] {
        AutoplayChoice u =
            Press("no moves", "undo", Named(c.root, "Table/NoMoreMovesPanel/Popup/PositiveButton"),
                  HistoryChanged(c.board), [ph] {
                      if (ph) ph->OnPositiveActionClick();
                  });
        return u;
    };
    auto giveUp = [c, ph] {
        return Press("no moves", "give up",
                     Named(c.root, "Table/NoMoreMovesPanel/Popup/NegativeButton"), NewDealComing(),
                     [ph] {
                         if (ph) ph->OnNegativeActionClick();
                     });
    };
    // The backdrop closes the popup, and play goes on on the dead deal.
    auto close = [c, ph] {
        AutoplayChoice x;
        x.phase = "no moves";
        x.choice = "close the popup";
        x.actions.push_back(AutoplayAction::TapAt(
            Named(c.root, "Table/NoMoreMovesPanel/Background"),
            [root = c.root]() -> std::optional<engine::Vec2> {
                SceneObject* bg = root ? root->Find("Table/NoMoreMovesPanel/Background") : nullptr;
                if (!bg) return std::nullopt;
                return Commons::AutoplaySeat::PointOn(*bg, {0.5f, 0.2f});
            }));
        x.done = [ph] { return !ph || !ph->IsPanelOpen(); };
        x.byHandler = [ph] {
            if (ph && ph->IsPanelOpen()) ph->TogglePanel();
        };
        x.decidesAgain = true;
        return x;
    };
    // Undo once per deal, then decline: a new deal.
    const bool undoFirst = board.undoCount() == 0 && !board.history().empty();
    AutoplayChoice choice = undoFirst ? undo() : giveUp();
    const bool canUndo = !board.history().empty();
    choice.others = [undoFirst, canUndo, undo, giveUp, close] {
        Choices others;
        if (undoFirst) {
            others.push_back(giveUp());
        } else if (canUndo) {
            others.push_back(undo());
        }
        others.push_back(close());
        return others;
    };
    seat.Play(std::move(choice));
}

void PlayEnd(const Controls& c, Commons::AutoplaySeat& seat) {
    AutoplayChoice choice = Press(
        "end", "new game", Named(c.root, "Table/GameOver/GameOverPanel/Buttons/PlayAgainButton"),
        NewDealComing(), [gh = c.game] {
            if (gh) gh->OnRestartButtonClick();
        });
    choice.others = [c] {
        AutoplayChoice lobby =
            Press("end", "lobby", Named(c.root, "Table/GameOver/GameOverPanel/Buttons/LobbyButton"),
                  SceneChanging(), [gh = c.game] {
                      if (gh) gh->OnLobbyButtonClick();
                  });
        lobby.leavesTable = true;
        return Choices{std::move(lobby)};
    };
    seat.Play(std::move(choice));
}

}  // namespace

void PlayForHuman(const SolitaireTable& table) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    BoardManager* board = table.board;
    GameManager* game = table.game;
    if (!seat || !board || !game || !table.input || seat->busy()) return;
    const Controls c{board, game, table.hints, table.input, table.root};

    if (game->isGameOver()) {
        // The end panel's buttons come a second after the panel; the table asks again then.
        const engine::CanvasGroup* buttons = game->mGameOverButtonsHolderCg.get();
        if (buttons && buttons->gameObject().activeInHierarchy()) PlayEnd(c, *seat);
        return;
    }
    if (Commons::Panels::BasicPanel* popup = board->mNoMoreMovesPanel.get();
        popup && popup->IsPanelOpen()) {
        PlayPopup(c, *seat, *popup);
        return;
    }
    if (!game->mIsGameInitiated || game->mIsAutoSorting) return;
    const BotChoice bot =
        ChooseBotMove(board->board(), board->stockTapsSinceCardMove(), board->isAutoSortShown());
    AutoplayChoice choice;
    std::optional<Move> chosen;
    switch (bot.kind) {
        case BotChoice::Kind::AutoComplete:
            choice = Press(
                "play", "auto-complete",
                Named(c.root, "Table/Controls/AutoComplete/AutoCompleteButton"),
                [gh = c.game] { return gh && (gh->mIsAutoSorting || gh->isGameOver()); },
                [bh = c.board] {
                    if (bh) bh->AutoSortCards();
                });
            break;
        case BotChoice::Kind::GiveUp:
            // A deal the last move left dead shows the popup, which the seat declines (above);
            // a deal dealt dead, or one whose popup was closed, has none, and the seat asks for
            // a new one.
            choice = NewGameChoice(c);
            break;
        case BotChoice::Kind::Play:
            chosen = bot.move;
            choice =
                bot.move.kind == Move::Kind::StockTap ? StockChoice(c) : DragChoice(c, bot.move);
            break;
    }
    const bool newGameChosen = bot.kind == BotChoice::Kind::GiveUp;
    choice.others = [c, chosen, newGameChosen] { return PlayOthers(c, chosen, newGameChosen); };
    seat->Play(std::move(choice));
}

}  // namespace Solitaire
