// The human seat under autoplay: the bot chooses, then the choice is made on the table as a
// person makes it, with the pointer: a tap on the pile drawn from, taps on the cards of each
// group and on Group, the discard dragged onto the open pile, Declare, and Play Again on the
// scoreboard. Each choice can also be made by the seat's handlers, for when the screen cannot.
// The other answers a player has go with each choice for the seat's exploring: the other pile,
// dropping out on the first turn, undoing the draw, and any card discarded by a drag or by
// selecting it and pressing Discard.
#include <string>

#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/input_handler.h"
#include "games/rummy/indian_rummy/player.h"
#include "games/rummy/indian_rummy/player_ui_manager.h"
#include "games/rummy/indian_rummy/rules/bot_rules.h"
#include "games/rummy/indian_rummy/rules/hand_groups.h"
#include "games/rummy/indian_rummy/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"

namespace IndianRummy {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using engine::SceneObject;
using Choices = std::vector<AutoplayChoice>;

namespace {

SceneObject* ObjectOf(const engine::Handle<engine::RectTransform>& t) {
    return t ? &t->gameObject() : nullptr;
}

std::string NameOf(const CardList& cards) {
    std::string out;
    for (const CardPtr& c : cards) out += (out.empty() ? "" : ", ") + c->ToString();
    return out;
}

// Where a finger takes a card of the row: near its left edge, which the next card leaves
// showing (the middle lies under it).
constexpr engine::Vec2 kShowingPart{0.2f, 0.5f};

// A tap on, or a drag of, one of the hand's cards, where it shows.
AutoplayAction OnCard(engine::Handle<Player> self, CardPtr card, AutoplayAction action) {
    action.target = [self, card]() -> SceneObject* {
        engine::RectTransform* v = self ? self->ViewOf(card) : nullptr;
        return v ? &v->gameObject() : nullptr;
    };
    action.pressAt = [self, card]() -> std::optional<engine::Vec2> {
        engine::RectTransform* v = self ? self->ViewOf(card) : nullptr;
        if (!v) return std::nullopt;
        return Commons::AutoplaySeat::PointOn(v->gameObject(), kShowingPart);
    };
    return action;
}

}  // namespace

// The card a finger meets on the stock: whichever stock card lies on top there, since any of
// them draws the stock's top.
SceneObject* Player::StockTarget() const {
    const CardPair top = mBoardCardsManager ? mBoardCardsManager->StockTop() : CardPair{};
    if (!top.View()) return nullptr;
    const SceneObject* hit =
        engine::EventSystem::RaycastTop(engine::ScreenPointOf(top.View()->gameObject()));
    for (const SceneObject* o = hit; o; o = o->parent()) {
        if (mBoardCardsManager->IsStockView(&o->transform())) return const_cast<SceneObject*>(o);
    }
    return &top.View()->gameObject();
}

void Player::PlayForHuman() {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    if (!seat || !mGameManager || !mBoardCardsManager || !mInputHandler || !mPlayerUIManager)
        return;
    engine::Handle<Player> self(this);
    const GameStatus status = mGameManager->_gameStatus;
    if (status == GameStatus::GAME_OVER) {
        ScoreboardManager* board = mGameManager->mScoreboardManager;
        if (!board || !board->IsShown() || board->IsLeaving()) return;
        engine::Handle<ScoreboardManager> b(board);
        AutoplayChoice c;
        c.phase = "scoreboard";
        c.choice = "play again";
        c.actions.push_back(AutoplayAction::Tap([b]() -> SceneObject* {
            return b && b->mPlayAgainButton ? &b->mPlayAgainButton->gameObject() : nullptr;
        }));
        c.done = [b] { return !b || b->IsLeaving(); };
        c.byHandler = [b] {
            if (b) b->OnPlayAgainButtonClick();
        };
        seat->Play(std::move(c));
        return;
    }
    if (status == GameStatus::CALLED_FOR_GAME_OVER) {
        AutoplayChoice c;
        c.phase = "game over";
        c.choice = "declare";
        c.actions.push_back(AutoplayAction::Tap([self]() -> SceneObject* {
            return self ? ObjectOf(self->mPlayerUIManager->mDeclareButtonTrans) : nullptr;
        }));
        c.done = [self] {
            return !self || self->mGameManager->_gameStatus == GameStatus::GAME_OVER;
        };
        c.byHandler = [self] {
            if (!self) return;
            self->mGameManager->GameOver();
            self->mPlayerUIManager->ToggleDeclareButton(false, false);
        };
        seat->Play(std::move(c));
        return;
    }
    if (!mIsPlayerTurn) return;
    if (mIsTakingCard && mInputHandler->_isInputActive && handCount() == 13) {
        PlayDraw(*seat);
    } else if (handCount() == 14) {
        PlayGroupsAndDiscard(*seat);
    }
}

namespace {

AutoplayChoice DrawChoice(engine::Handle<Player> self, bool takeOpen) {
    const CardPair open = self->mBoardCardsManager->GetDiscardedDeckCard(false);
    AutoplayChoice c;
    c.phase = "draw";
    c.choice = takeOpen ? "take the open card " + open.card->ToString() : "draw from the stock";
    c.actions.push_back(AutoplayAction::Tap([self, takeOpen]() -> SceneObject* {
        if (!self) return nullptr;
        if (!takeOpen) return self->StockTarget();
        const CardPair top = self->mBoardCardsManager->GetDiscardedDeckCard(false);
        return ObjectOf(top.view);
    }));
    c.done = [self] { return !self || !self->mIsTakingCard; };
    c.byHandler = [self, takeOpen] {
        if (!self || !self->mIsTakingCard) return;
        BoardCardsManager& board = *self->mBoardCardsManager;
        const CardPair pile = takeOpen ? board.GetDiscardedDeckCard(false) : board.StockTop();
        if (!pile) return;
        self->mInputHandler->OnPointerDown(pile);
        self->mInputHandler->OnPointerUp();
    };
    return c;
}

// A button switched on: it takes presses from then on, while it still grows into view.
SceneObject* ShownButton(const engine::Handle<engine::RectTransform>& button) {
    SceneObject* o = ObjectOf(button);
    const engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return o && o->activeInHierarchy() && b && b->interactable ? o : nullptr;
}

// Dropping out: the game starts again from the deal.
AutoplayChoice DropChoice(engine::Handle<Player> self) {
    engine::Handle<PlayerUIManager> ui(self->mPlayerUIManager);
    AutoplayChoice c;
    c.phase = "draw";
    c.choice = "drop";
    c.actions.push_back(
        AutoplayAction::TapWhenStill(Commons::FieldTarget(ui, &PlayerUIManager::mDropButtonTrans)));
    c.done = [] {
        const Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get();
        return !h || h->mIsChangingScenes;
    };
    c.byHandler = [ui] {
        if (ui) ui->OnDropButtonClick();
    };
    return c;
}

// Undoing the draw after the rewarded advert; the draw is then chosen again.
AutoplayChoice RevertChoice(engine::Handle<Player> self) {
    engine::Handle<PlayerUIManager> ui(self->mPlayerUIManager);
    AutoplayChoice c;
    c.phase = "discard";
    c.choice = "undo the draw";
    c.actions.push_back(AutoplayAction::TapWhenStill(
        Commons::FieldTarget(ui, &PlayerUIManager::mRevertButtonTrans)));
    c.done = [self] {
        return !self || (self->mIsTakingCard && self->mInputHandler->_isInputActive &&
                         self->handCount() == 13);
    };
    c.byHandler = [self] {
        if (self) self->RevertCardTake();
    };
    c.decidesAgain = true;
    return c;
}

AutoplayChoice DiscardChoice(engine::Handle<Player> self, const CardPtr& card, bool byButton) {
    AutoplayChoice c;
    c.phase = "discard";
    c.choice = "discard " + card->ToString() + (byButton ? " with the Discard button" : "");
    if (byButton) {
        engine::Handle<PlayerUIManager> ui(self->mPlayerUIManager);
        c.actions.push_back(OnCard(self, card, {}));
        c.actions.push_back(AutoplayAction::TapWhenStill([ui]() -> SceneObject* {
            return ui ? ShownButton(ui->mDiscardButtonTrans) : nullptr;
        }));
    } else {
        c.actions.push_back(
            OnCard(self, card, AutoplayAction::Drag(nullptr, [self]() -> SceneObject* {
                       return self ? ObjectOf(self->mInputHandler->mDiscardedCardsTrans) : nullptr;
                   })));
    }
    c.done = [self, card] {
        return !self || Player::GetIndexOfCard(self->playerCardTransToCardList, card) < 0;
    };
    c.byHandler = [self, card] {
        if (!self) return;
        for (const CardPtr& selected : CardList(self->_selectedCardTransToCardList))
            self->ToggleCardSelection(selected);
        self->DiscardCard(self->PairOf(card), false);
    };
    return c;
}

}  // namespace

void Player::PlayDraw(Commons::AutoplaySeat& seat) {
    const CardList hand = GetAllValues(playerCardTransToCardList);
    const CardPair open = mBoardCardsManager->GetDiscardedDeckCard(false);
    const bool takeOpen = open && ShouldTakeOpenCardForHuman(hand, open.card, _autoTookOpenCard);
    _autoTookOpenCard = takeOpen;
    engine::Handle<Player> self(this);
    AutoplayChoice c = DrawChoice(self, takeOpen);
    const bool firstTurn = ++_autoplayDraws == 1;
    c.others = [self, takeOpen, firstTurn] {
        Choices others;
        if (!self) return others;
        if (takeOpen || self->mBoardCardsManager->GetDiscardedDeckCard(false))
            others.push_back(DrawChoice(self, !takeOpen));
        // A player drops out on seeing the deal, not after some turns of play.
        if (firstTurn && ShownButton(self->mPlayerUIManager->mDropButtonTrans))
            others.push_back(DropChoice(self));
        return others;
    };
    seat.Play(std::move(c));
}

void Player::PlayGroupsAndDiscard(Commons::AutoplaySeat& seat) {
    engine::Handle<Player> self(this);
    // The groups as the bot would form them, each only where the Group button will be offered
    // (fewer groups than the most a hand may hold), followed on the way as the seat forms them.
    CardGroups groups = groupICardTransToCard;
    for (const CardList& group : GroupsToForm(GetAllValues(playerCardTransToCardList))) {
        if (static_cast<int>(groups.size()) + 1 > mMaxGroupCount) break;
        groups = HandGroups::CreateGroup(groups, group);
        AutoplayChoice c;
        c.phase = "group";
        c.choice = "group " + NameOf(group);
        for (const CardPtr& card : group) c.actions.push_back(OnCard(self, card, {}));
        c.actions.push_back(AutoplayAction::Tap([self]() -> SceneObject* {
            return self ? ObjectOf(self->mPlayerUIManager->mGroupButtonTrans) : nullptr;
        }));
        c.done = [self, group] {
            return !self || (!self->groupICardTransToCard.empty() &&
                             self->groupICardTransToCard.front() == group);
        };
        c.byHandler = [self, group] {
            if (!self) return;
            for (const CardPtr& card : CardList(self->_selectedCardTransToCardList))
                self->ToggleCardSelection(card);
            for (const CardPtr& card : group) self->ToggleCardSelection(card);
            self->CreateGroup();
        };
        seat.Play(std::move(c));
    }

    const CardPtr taken =
        mInputHandler->mLastAddedCardHolder == CardHolder::DISCARDED_DECK
            ? (mInputHandler->LastAddedCard ? mInputHandler->LastAddedCard.card : _lastAddedCard)
            : nullptr;
    const CardPtr chosen = ChooseDiscard(GetAllValues(playerCardTransToCardList), taken,
                                         [](int n) { return engine::Random::Range(0, n); });
    if (!chosen) return;
    AutoplayChoice c = DiscardChoice(self, chosen, false);
    c.others = [self, chosen] {
        Choices others;
        if (!self) return others;
        for (const CardPtr& card : GetAllValues(self->playerCardTransToCardList)) {
            if (card != chosen) others.push_back(DiscardChoice(self, card, false));
            others.push_back(DiscardChoice(self, card, true));
        }
        if (ShownButton(self->mPlayerUIManager->mRevertButtonTrans))
            others.push_back(RevertChoice(self));
        return others;
    };
    seat.Play(std::move(c));
}

}  // namespace IndianRummy
