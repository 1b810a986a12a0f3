// The human seat under autoplay: the bot chooses, then the choice is made on the table as a
// person makes it, with the pointer: a tap on the pile drawn from, taps on the cards of each
// group and on Group, the discard dragged onto the open pile, Declare, and Play Again on the
// scoreboard. Each choice can also be made by the seat's handlers, for when the screen cannot.
#include <string>

#include "engine/random.h"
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

namespace IndianRummy {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using engine::SceneObject;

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

void Player::PlayDraw(Commons::AutoplaySeat& seat) {
    const CardList hand = GetAllValues(playerCardTransToCardList);
    const CardPair open = mBoardCardsManager->GetDiscardedDeckCard(false);
    const bool takeOpen = open && ShouldTakeOpenCardForHuman(hand, open.card, _autoTookOpenCard);
    _autoTookOpenCard = takeOpen;
    engine::Handle<Player> self(this);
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
    AutoplayChoice c;
    c.phase = "discard";
    c.choice = "discard " + chosen->ToString();
    c.actions.push_back(
        OnCard(self, chosen, AutoplayAction::Drag(nullptr, [self]() -> SceneObject* {
                   return self ? ObjectOf(self->mInputHandler->mDiscardedCardsTrans) : nullptr;
               })));
    c.done = [self, chosen] {
        return !self || GetIndexOfCard(self->playerCardTransToCardList, chosen) < 0;
    };
    c.byHandler = [self, chosen] {
        if (!self) return;
        for (const CardPtr& card : CardList(self->_selectedCardTransToCardList))
            self->ToggleCardSelection(card);
        self->DiscardCard(self->PairOf(chosen), false);
    };
    seat.Play(std::move(c));
}

}  // namespace IndianRummy
