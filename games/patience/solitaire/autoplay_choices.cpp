/*
 * Chooses the next action for the autoplay seat from the state of the table and hands it over as
 * one choice. The checks run in a fixed order: a finished game, then an open no-more-moves popup,
 * then the bot's move. A choice carries closures that find its target, tell whether it has taken
 * effect, and do the same thing by a direct call. They hold handles and test them when run,
 * because the table may be gone by then.
 */
#include "games/patience/solitaire/autoplay_choices.h"

#include <string>

#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/input_handler.h"
#include "games/patience/solitaire/rules/bot.h"
#include "shell/services/autoplay.h"

namespace Solitaire {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using engine::Handle;
using engine::SceneObject;

// The path is searched when the closure runs, not when the choice is built, so the result follows
// the scene as it then stands.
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
    // The pile is read when the closure runs, so it has to run before the move is carried out;
    // afterwards the pile's last card would be the dragged card itself. The index m.to counts
    // foundations for a ToFoundation move and piles otherwise.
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

// Done once a deal after this one has been dealt.
std::function<bool()> NewDealStands(const BoardManager& board) {
    // The number is copied now and compared with whichever manager is the Instance later, since a
    // new deal may come with a new manager. The number already changes in SetCards, before the
    // cards are dealt out, so mIsGameInitiated must hold as well.
    const int before = board.dealNumber();
    return [before] {
        const BoardManager* b = BoardManager::Instance.get();
        const GameManager* g = b ? b->mGameManager.get() : nullptr;
        return b && b->dealNumber() != before && g && g->mIsGameInitiated;
    };
}

}  // namespace

void PlayForHuman(const SolitaireTable& table) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    BoardManager* board = table.board;
    GameManager* game = table.game;
    // A busy seat keeps the choice it has; BoardManager::AskHuman asks again later.
    if (!seat || !board || !game || seat->busy()) return;
    Handle<BoardManager> bh(board);
    Handle<GameManager> gh(game);
    Handle<SceneObject> root(table.root);

    if (game->isGameOver()) {
        seat->Play(Press("end", "new game",
                         Named(root, "Table/GameOver/GameOverPanel/Buttons/PlayAgainButton"),
                         NewDealStands(*board), [gh] {
                             if (gh) gh->OnRestartButtonClick();
                         }));
        return;
    }
    Commons::Panels::BasicPanel* popup = board->mNoMoreMovesPanel.get();
    if (popup && popup->IsPanelOpen()) {
        // Undo once per deal, then decline: a new deal.
        if (board->undoCount() == 0 && !board->history().empty()) {
            // RevertMove removes one record, so with 40 moves now the undo has worked once the
            // history holds 39.
            const std::size_t moves = board->history().size();
            seat->Play(Press(
                "no moves", "undo", Named(root, "Table/NoMoreMovesPanel/Popup/PositiveButton"),
                [bh, moves] { return bh && bh->history().size() < moves; },
                [bh] {
                    if (bh && bh->mNoMoreMovesPanel) bh->mNoMoreMovesPanel->OnPositiveActionClick();
                }));
        } else {
            seat->Play(Press("no moves", "give up",
                             Named(root, "Table/NoMoreMovesPanel/Popup/NegativeButton"),
                             NewDealStands(*board), [bh] {
                                 if (bh && bh->mNoMoreMovesPanel)
                                     bh->mNoMoreMovesPanel->OnNegativeActionClick();
                             }));
        }
        return;
    }
    // Tested only after the end panel and the popup, which need an answer whatever these flags
    // say. While the deal or auto-complete runs there is no move to choose.
    if (!game->mIsGameInitiated || game->mIsAutoSorting) return;
    const BotChoice choice =
        ChooseBotMove(board->board(), board->stockTapsSinceCardMove(), board->isAutoSortShown());
    const std::size_t moves = board->history().size();
    // A card move and a stock tap both add a record, so a changed length proves that the table
    // accepted the action; a refused drag leaves it as it was.
    auto moved = [bh, moves] { return bh && bh->history().size() != moves; };
    switch (choice.kind) {
        case BotChoice::Kind::AutoComplete:
            seat->Play(Press(
                "play", "auto-complete",
                Named(root, "Table/Controls/AutoComplete/AutoCompleteButton"),
                [gh] { return gh && (gh->mIsAutoSorting || gh->isGameOver()); },
                [bh] {
                    if (bh) bh->AutoSortCards();
                }));
            return;
        case BotChoice::Kind::GiveUp:
            // A deal the last move left dead shows the popup, which the seat declines (above);
            // a deal dealt dead has no popup to decline, and the seat asks for a new one.
            seat->Play(Press("play", "new game", Named(root, "Table/Controls/NewGameButton"),
                             NewDealStands(*board), [gh] {
                                 if (gh) gh->OnRestartButtonClick();
                             }));
            return;
        case BotChoice::Kind::Play:
            break;
    }
    const Move m = choice.move;
    if (m.kind == Move::Kind::StockTap) {
        seat->Play(Press("play", "stock", Named(root, "Table/StockTap/StockButton"), moved, [bh] {
            if (bh) bh->ShowNewCard();
        }));
        return;
    }
    // Looked up on the board before the move, while the card still lies at its source.
    const int card = MovedCard(board->board(), m);
    AutoplayChoice c;
    c.phase = "play";
    c.choice = CardName(card) + ": " + ToString(m);
    AutoplayAction drag = AutoplayAction::Drag(CardView(bh, card), DropTarget(bh, m));
    // Without this the press could land on a card fanned over the dragged one and pick up the
    // wrong card.
    drag.pressAt = VisiblePart(bh, card);
    c.actions.push_back(std::move(drag));
    c.done = moved;
    // MoveCards checks the move against the rules again, so a move that no longer fits the board
    // is refused.
    c.byHandler = [bh, m] {
        if (bh) bh->MoveCards(m);
    };
    seat->Play(std::move(c));
}

}  // namespace Solitaire
