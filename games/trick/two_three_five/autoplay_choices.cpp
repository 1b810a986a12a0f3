/*
 * Turns what the table currently waits for from the human into one AutoplayChoice and passes it to
 * the autoplay seat. A choice carries the taps to make, a done test that reads the live game
 * state, and a byHandler path that calls the same handlers without any tap. Picks come from the
 * rules functions the bots use, so the human seat plays as a bot would. ControlsOf collects
 * handles from the table, and PlayForHuman tests the phases in a fixed order. The stored functions
 * hold handles and check them when they run, since the objects may be gone by then.
 */
#include "games/trick/two_three_five/autoplay_choices.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/hand_manager.h"
#include "games/trick/two_three_five/player.h"
#include "games/trick/two_three_five/rules/bot_play.h"
#include "games/trick/two_three_five/score_card_manager.h"
#include "games/trick/two_three_five/two_three_five_table.h"
#include "shell/services/autoplay.h"

namespace TwoThreeFive {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = std::vector<AutoplayChoice>;

// The object once it and everything above it has stopped moving: a card still flying or a
// panel still rising is not pressed yet.
std::function<engine::SceneObject*()> Settled(engine::Handle<engine::SceneObject> object) {
    // The object is looked up on each call, not when the choice is built, so the same function
    // returns null while things move and the object once they rest. A destroyed or empty handle
    // gives null as well.
    return [object]() -> engine::SceneObject* {
        engine::SceneObject* o = object.get();
        // The walk goes up to the root because a tween on a parent panel moves the button too,
        // though the button itself has no tween.
        for (engine::SceneObject* up = o; up; up = up->parent()) {
            if (engine::tw::IsTweening(&up->transform())) return nullptr;
        }
        return o;
    };
}

engine::Handle<engine::SceneObject> ObjectOf(const CardPair& card) {
    engine::RectTransform* v = card.view.get();
    return v ? engine::Handle<engine::SceneObject>(&v->gameObject())
             : engine::Handle<engine::SceneObject>();
}

AutoplayChoice TrumpChoiceFor(const HumanControls& c, CardType suit) {
    AutoplayChoice choice;
    choice.phase = "trump";
    choice.choice = engine::Cat("trump ", Commons::CardTypeName(suit));
    const auto i = static_cast<std::size_t>(suit);
    // There are four suit buttons, so a suit outside 0 to 3 gets an empty handle instead of
    // reading past the array.
    choice.actions.push_back(AutoplayAction::Tap(Settled(i < 4 ? c.trumpButtons[i] : nullptr)));
    choice.actions.push_back(AutoplayAction::Tap(Settled(c.readyButton)));
    engine::Handle<Player> human = c.human;
    // The tap counts as done when the player no longer waits for a trump, and also when the player
    // is gone, so autoplay does not hang on a closed table.
    choice.done = [human] { return !human || !human->IsAwaitingTrump(); };
    choice.byHandler = [human, suit] {
        if (!human) return;
        human->OnTrumpCardClick(static_cast<int>(suit));
        human->OnTrumpCardReadyClick();
    };
    return choice;
}

void PlayTrade(const HumanControls& c, Commons::AutoplaySeat& seat, Player& human) {
    GameManager* game = c.game.get();
    if (!game) return;
    // The positions are drawn once and kept on the player, because this function runs again for
    // each exchange of the same trade. A new draw each time could name a card that has already
    // changed hands.
    if (human.autoplayTradePositions.empty()) {
        // The bot's blind picks: the giver's card and the seat's own card at the same places.
        const int size = static_cast<int>(
            std::min(human.tradeGiverHandAtStart().size(), human.tradeOwnHandAtStart().size()));
        human.autoplayTradePositions =
            DrawTradePositions(human.tradeCount(), size, game->random().NextU64());
    }
    // k is the number of exchanges already made: for a trade of two, two left gives k = 0 and one
    // left gives k = 1. Outside the drawn list there is nothing to press.
    const int k = human.tradeCount() - human._tradeCountLeft;
    if (k < 0 || k >= static_cast<int>(human.autoplayTradePositions.size())) return;
    const auto p =
        static_cast<std::size_t>(human.autoplayTradePositions[static_cast<std::size_t>(k)]);
    // The positions refer to the hands as they stood when the trade began, so both cards are read
    // from those snapshots and not from the live hands, which change with each exchange.
    const CardPair take = human.tradeGiverHandAtStart()[p];
    const CardPair give = human.tradeOwnHandAtStart()[p];
    AutoplayChoice choice;
    choice.phase = "trade";
    choice.choice = engine::Cat("take ", CardName(*take.card), ", give ", CardName(*give.card));
    choice.actions.push_back(AutoplayAction::Tap(Settled(ObjectOf(take))));
    choice.actions.push_back(AutoplayAction::Tap(Settled(ObjectOf(give))));
    engine::Handle<Player> h(&human);
    // The count is captured by value, so done turns true as soon as the live count falls below it,
    // which marks this one exchange and not the whole trade.
    const int left = human._tradeCountLeft;
    choice.done = [h, left] { return !h || !h->_isTradingCards || h->_tradeCountLeft < left; };
    choice.byHandler = [h, take, give] {
        if (!h) return;
        // The flag tells the handler whose card it is: false for the giver's card, true for the
        // seat's own.
        h->OnTradingCardClick(take, false);
        h->OnTradingCardClick(give, true);
    };
    seat.Play(std::move(choice));
}

AutoplayChoice CardChoice(Player& human, const CardPair& card) {
    AutoplayChoice choice;
    choice.phase = "play";
    choice.choice = "play " + CardName(*card.card);
    choice.actions.push_back(AutoplayAction::Tap(Settled(ObjectOf(card))));
    engine::Handle<Player> h(&human);
    choice.done = [h] { return !h || !h->IsAwaitingCard(); };
    choice.byHandler = [h, card] {
        if (h) h->OnPlayingCardClick(card);
    };
    return choice;
}

void PlayCard(const HumanControls& c, Commons::AutoplaySeat& seat, Player& human) {
    GameManager* game = c.game.get();
    const Hand hand = CardsOf(human.mPlayingCards);
    // Without a game or hand manager the trick counts as empty, as if this seat were leading.
    const Hand trick = game && game->mHandManager ? game->mHandManager->CurrTrickHand() : Hand{};
    const BotCardChoice bot = ChooseCard(hand, trick, human.Trump());
    if (bot.index < 0) return;
    const CardPair card = human.mPlayingCards[static_cast<std::size_t>(bot.index)];
    AutoplayChoice choice = CardChoice(human, card);
    engine::Handle<Player> h(&human);
    const int chosen = bot.index;
    // The alternatives are built when asked for, from the hand and the barred indexes of that
    // moment. With four cards, 1 chosen and 3 barred, the list holds cards 0 and 2.
    choice.others = [h, chosen] {
        Choices others;
        if (!h) return others;
        for (int i = 0; i < static_cast<int>(h->mPlayingCards.size()); ++i) {
            const auto& out = h->_nonPlayableCardIndexes;
            if (i != chosen && std::find(out.begin(), out.end(), i) == out.end())
                others.push_back(CardChoice(*h, h->mPlayingCards[static_cast<std::size_t>(i)]));
        }
        return others;
    };
    seat.Play(std::move(choice));
}

AutoplayChoice ScoreCardChoice(const HumanControls& c) {
    engine::Handle<ScoreCardManager> board = c.scoreCard;
    // The board is used unchecked here, so the caller must have made sure that it exists;
    // PlayForHuman does so before the call.
    const bool over = board->isGameOverShown();
    AutoplayChoice choice;
    choice.phase = over ? "match end" : "round end";
    choice.choice = over ? "play again" : "next round";
    choice.actions.push_back(
        AutoplayAction::Tap(Settled(over ? c.playAgainButton : c.nextRoundButton)));
    if (over) {
        // Play Again is finished when the board starts leaving, while Next Round is finished when
        // the board has closed.
        choice.done = [board] { return !board || board->isLeaving(); };
        choice.byHandler = [board] {
            if (board) board->OnPlayAgainButtonClick();
        };
    } else {
        choice.done = [board] { return !board || !board->isOpen(); };
        choice.byHandler = [board] {
            if (board) board->OnNextRoundButtonClick();
        };
    }
    return choice;
}

}  // namespace

HumanControls ControlsOf(const TwoThreeFiveTable& t) {
    HumanControls c;
    c.game = t.game;
    c.human = t.human;
    c.scoreCard = t.scoreCard;
    for (std::size_t i = 0; i < 4; ++i) {
        // A button the table lacks leaves its handle empty, and Settled then yields null for it.
        if (t.trumpButtons[i]) c.trumpButtons[i] = &t.trumpButtons[i]->gameObject();
    }
    if (t.readyButton) c.readyButton = &t.readyButton->gameObject();
    if (t.nextRoundButton) c.nextRoundButton = &t.nextRoundButton->gameObject();
    if (t.playAgainButton) c.playAgainButton = &t.playAgainButton->gameObject();
    return c;
}

void PlayForHuman(const HumanControls& c) {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    Player* human = c.human.get();
    if (!seat || !human) return;
    // At most one choice is handed over per call. The score card comes last, so it is pressed when
    // no trump, trade or card is being waited for.
    if (human->IsAwaitingTrump()) {
        const CardType suit = ChooseTrump(CardsOf(human->mPlayingCards)).suit;
        AutoplayChoice choice = TrumpChoiceFor(c, suit);
        choice.others = [c, suit] {
            Choices others;
            for (int s = 0; s < 4; ++s) {
                if (static_cast<CardType>(s) != suit)
                    others.push_back(TrumpChoiceFor(c, static_cast<CardType>(s)));
            }
            return others;
        };
        seat->Play(std::move(choice));
        return;
    }
    if (human->_isTradingCards) {
        PlayTrade(c, *seat, *human);
        return;
    }
    if (human->IsAwaitingCard()) {
        PlayCard(c, *seat, *human);
        return;
    }
    if (ScoreCardManager* board = c.scoreCard.get(); board && board->isOpen())
        seat->Play(ScoreCardChoice(c));
}

}  // namespace TwoThreeFive
