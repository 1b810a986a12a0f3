// The human seat under autoplay: the bot chooses, then the choice is made on the table as a
// person makes it, with the pointer: Sort when the hand shows more deadwood than it need, Gin
// or Knock when offered, a tap on the pile drawn from or on Pass, the discard dragged onto the
// open pile, and Continue or Play Again on the scoreboard. Each choice can also be made by the
// seat's handlers, for when the screen cannot. The other draws and discards, and declining a
// knock or gin, go with each choice for the seat's exploring.
#include <algorithm>
#include <string>

#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/input_handler.h"
#include "games/rummy/gin_rummy/player.h"
#include "games/rummy/gin_rummy/player_ui_manager.h"
#include "games/rummy/gin_rummy/rules/bot_rules.h"
#include "games/rummy/gin_rummy/rules/utilities.h"
#include "shell/services/autoplay.h"

namespace GinRummy {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using engine::SceneObject;

namespace {

template <class T>
SceneObject* ObjectOf(const engine::Handle<T>& h) {
    return h ? &h->gameObject() : nullptr;
}

// Where a finger takes a card of the fan: near its left edge, which the next card leaves
// showing (the middle lies under it).
constexpr engine::Vec2 kShowingPart{0.2f, 0.5f};

// The hand as a set of cards, in no particular order.
std::vector<const GinRummyCard*> SetOf(const CardPairs& hand) {
    std::vector<const GinRummyCard*> out;
    for (const CardPair& p : hand) out.push_back(p.card.get());
    std::sort(out.begin(), out.end());
    return out;
}

void Play(AutoplayChoice choice) {
    Commons::AutoplaySeat::Instance->Play(std::move(choice));
}

using Choices = std::vector<AutoplayChoice>;

// Passing on the first turn.
AutoplayChoice PassChoice(engine::Handle<Player> self) {
    AutoplayChoice c;
    c.phase = "draw";
    c.choice = "pass";
    c.actions.push_back(AutoplayAction::Tap([self]() -> SceneObject* {
        return self ? ObjectOf(self->mPlayerUIManager->mSkipButton) : nullptr;
    }));
    c.done = [self] { return !self || !self->mIsPlayersTurn; };
    c.byHandler = [self] {
        if (self) self->LoseTurn(0);
    };
    return c;
}

AutoplayChoice TakeChoice(engine::Handle<Player> self, bool fromOpen) {
    const CardPair open = self->mBoardCardsManager->GetDiscardedDeckCard(false);
    AutoplayChoice c;
    c.phase = "draw";
    c.choice = fromOpen && open.card ? "take the open card " + open.card->ToString()
                                     : std::string("draw from the stock");
    c.actions.push_back(AutoplayAction::Tap([self, fromOpen]() -> SceneObject* {
        if (!self) return nullptr;
        BoardCardsManager& board = *self->mBoardCardsManager;
        const CardPair top =
            fromOpen ? board.GetDiscardedDeckCard(false) : board.GetHiddenDeckCard(false);
        return ObjectOf(top.view);
    }));
    c.done = [self] { return !self || !self->mIsTakingCard; };
    c.byHandler = [self, fromOpen] {
        if (!self || !self->mIsTakingCard) return;
        BoardCardsManager& board = *self->mBoardCardsManager;
        const CardPair top =
            fromOpen ? board.GetDiscardedDeckCard(false) : board.GetHiddenDeckCard(false);
        self->mInputHandler->OnPointerDown(top);
        self->mInputHandler->OnPointerUp();
    };
    return c;
}

AutoplayChoice DiscardChoice(engine::Handle<Player> self, const CardPtr& discard) {
    AutoplayChoice c;
    c.phase = "discard";
    c.choice = "discard " + discard->ToString();
    // A person waits for the fan to settle after the draw before taking a card out of it.
    AutoplayAction drag = AutoplayAction::Drag(
        [self, discard]() -> SceneObject* {
            if (!self || self->mInputHandler->mIsCardMoving) return nullptr;
            engine::RectTransform* v = self->ViewOf(discard);
            return v ? &v->gameObject() : nullptr;
        },
        [self]() -> SceneObject* {
            return self ? ObjectOf(self->mInputHandler->mDiscardedCardsTrans) : nullptr;
        });
    drag.pressAt = [self, discard]() -> std::optional<engine::Vec2> {
        engine::RectTransform* v = self ? self->ViewOf(discard) : nullptr;
        if (!v) return std::nullopt;
        return Commons::AutoplaySeat::PointOn(v->gameObject(), kShowingPart);
    };
    c.actions.push_back(std::move(drag));
    c.done = [self, discard] {
        return !self || self->GetIndexOfCard(self->PlayerCardTransToCardList, discard) < 0;
    };
    c.byHandler = [self, discard] {
        if (!self) return;
        const int i = self->GetIndexOfCard(self->PlayerCardTransToCardList, discard);
        if (i >= 0) self->DiscardCard(self->PlayerCardTransToCardList[static_cast<std::size_t>(i)]);
    };
    return c;
}

// The draws the turn offers: on the first turn the up-card or the pass, later either pile.
Choices Draws(engine::Handle<Player> self) {
    if (!self) return {};
    if (self->mIsFirstTurn) return {TakeChoice(self, true), PassChoice(self)};
    Choices out{TakeChoice(self, false)};
    if (self->mBoardCardsManager->GetDiscardedDeckCard(false).card)
        out.push_back(TakeChoice(self, true));
    return out;
}

Choices Discards(engine::Handle<Player> self) {
    Choices out;
    if (!self) return out;
    for (const CardPair& p : self->PlayerCardTransToCardList)
        out.push_back(DiscardChoice(self, p.card));
    return out;
}

// Every choice of the list but the one named.
Choices Except(Choices all, const std::string& taken) {
    std::erase_if(all, [&](const AutoplayChoice& c) { return c.choice == taken; });
    return all;
}

}  // namespace

void Player::PlayForHuman() {
    if (!Commons::AutoplaySeat::Instance || !mGameManager || !mInputHandler || !mPlayerUIManager ||
        !mBoardCardsManager)
        return;
    if (mGameManager->IsScoreboardShown()) {
        PlayScoreboard();
        return;
    }
    if (mGameManager->GetGameStatus() != GameStatus::PLAYING || !mIsPlayersTurn) return;
    engine::Handle<Player> self(this);
    // A person sorts a hand that shows more deadwood than it holds, once for each hand; the
    // sort asks again (DoBestSort).
    const CardGroup cards = CardsOf(PlayerCardTransToCardList);
    if (PlayerUIManager::IsOn(mPlayerUIManager->mBestSortButton.get()) &&
        Utilities::GetDeadwood(ShownArrangement()) > Utilities::GetMinDeadwood(cards) &&
        SetOf(PlayerCardTransToCardList) != _autoplaySortedHand) {
        _autoplaySortedHand = SetOf(PlayerCardTransToCardList);
        AutoplayChoice c;
        c.phase = "sort";
        c.choice = "sort the hand";
        c.actions.push_back(AutoplayAction::Tap([self]() -> SceneObject* {
            return self ? ObjectOf(self->mPlayerUIManager->mBestSortButton) : nullptr;
        }));
        c.done = [self] {
            return !self || Utilities::GetDeadwood(self->ShownArrangement()) <=
                                Utilities::GetMinDeadwood(CardsOf(self->PlayerCardTransToCardList));
        };
        c.byHandler = [self] {
            if (self) self->DoBestSort(true);
        };
        Play(std::move(c));
        return;
    }
    const bool gin = PlayerUIManager::IsOn(mPlayerUIManager->mGinButton.get());
    if (gin || PlayerUIManager::IsOn(mPlayerUIManager->mKnockButton.get())) {
        AutoplayChoice c;
        c.phase = "call";
        c.choice = gin ? "gin" : "knock";
        c.actions.push_back(AutoplayAction::Tap([self, gin]() -> SceneObject* {
            if (!self) return nullptr;
            PlayerUIManager& ui = *self->mPlayerUIManager;
            return ObjectOf(gin ? ui.mGinButton : ui.mKnockButton);
        }));
        c.done = [self] {
            return !self || self->mGameManager->GetGameStatus() != GameStatus::PLAYING;
        };
        c.byHandler = [self, gin] {
            if (!self) return;
            self->OnGinOrKnockButtonClick(gin);
            if (gin) {
                self->mPlayerUIManager->ToggleGinButton(false, false);
            } else {
                self->mPlayerUIManager->ToggleKnockButton(false, false);
            }
        };
        // Declined: the turn goes on with a draw, or with a discard once the card is drawn.
        c.others = [self] { return self && self->mIsTakingCard ? Draws(self) : Discards(self); };
        Play(std::move(c));
        return;
    }
    if (mIsTakingCard) {
        PlayDraw();
    } else {
        PlayDiscard();
    }
}

void Player::PlayScoreboard() {
    engine::Handle<GameManager> g(mGameManager);
    const bool isOver = mGameManager->IsMatchOver();
    AutoplayChoice c;
    c.phase = "scoreboard";
    c.choice = isOver ? "play again" : "continue";
    c.actions.push_back(AutoplayAction::Tap([g, isOver]() -> SceneObject* {
        if (!g) return nullptr;
        return (isOver ? g->mPlayAgainButtonGo : g->mContinueButtonGo).get();
    }));
    c.done = [g] { return !g || !g->IsScoreboardShown(); };
    c.byHandler = [g, isOver] {
        if (!g) return;
        if (isOver) {
            g->OnPlayAgainButtonClick();
        } else {
            g->OnContinueButtonClick();
        }
    };
    Play(std::move(c));
}

void Player::PlayDraw() {
    const CardPair open = mBoardCardsManager->GetDiscardedDeckCard(false);
    const DrawChoice choice = ChooseHumanDraw(CardsOf(PlayerCardTransToCardList), open.card,
                                              mDeadWoodCount, mIsFirstTurn);
    engine::Handle<Player> self(this);
    AutoplayChoice c = choice == DrawChoice::Pass
                           ? PassChoice(self)
                           : TakeChoice(self, choice == DrawChoice::OpenCard);
    c.others = [self, taken = c.choice] { return Except(Draws(self), taken); };
    Play(std::move(c));
}

void Player::PlayDiscard() {
    const CardPtr discard = GetOptimalDiscardingCard();
    if (!discard) return;
    engine::Handle<Player> self(this);
    AutoplayChoice c = DiscardChoice(self, discard);
    c.others = [self, taken = c.choice] { return Except(Discards(self), taken); };
    Play(std::move(c));
}

}  // namespace GinRummy
