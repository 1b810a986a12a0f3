// What autoplay presses for the human seat: the bots' bid, trump, double and card, and the
// seat's own single-hand rule, each made on the table as a person makes it (a tap on the panel's
// button, the trump card or the card in the hand), with the handler the control calls should
// the screen not take it. Every other answer the table offers at the same request (another bid,
// trump or card, the reveal, the skip, a peek at the hidden trump) goes with it for the seat's
// exploring.
#include "games/trick/twenty_nine/autoplay_choices.h"

#include <algorithm>

#include "engine/log.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/rules/bot_play.h"
#include "games/trick/twenty_nine/rules/game_logic.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/table_view.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/services/autoplay.h"

namespace TwentyNine {
namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;
using Choices = std::vector<AutoplayChoice>;

AutoplayAction Tap(engine::Handle<engine::SceneObject> o) {
    return AutoplayAction::Tap(SettledTarget(o));
}

// The request is answered once the seat no longer waits on it.
std::function<bool()> Answered(engine::Handle<Player> self, Player::Request asked) {
    // A seat that is gone also counts as answered, so nothing goes on waiting for it. Otherwise
    // any change of the pending request will do: if Bid was asked, both None and Trump report
    // true.
    return [self, asked] { return !self || self->pending() != asked; };
}

// The index i serves two lists, the names and the panel's cards. It must be within the names,
// which are read unchecked; a panel with fewer cards is tolerated and gives a null target.
AutoplayChoice TrumpChoice(GameManager& gm, engine::Handle<Player> self, std::size_t i) {
    const TableLinks& t = gm.table;
    const std::string name = kTrumpPanelCardNames[i];
    AutoplayChoice c;
    c.phase = "trump";
    c.choice = "trump " + name;
    c.actions.push_back(Tap(i < t.trumpPanelCards.size() ? t.trumpPanelCards[i] : nullptr));
    // The panel takes two presses in this order: the card selects the trump, then the done button
    // confirms it.
    c.actions.push_back(Tap(t.trumpDoneButton));
    c.done = Answered(self, Player::Request::Trump);
    c.byHandler = [self, name] {
        if (self) self->OnClick_TrumpCard(name);
    };
    return c;
}

// A yes-or-pass question: the double, the re-double and the single hand.
AutoplayChoice OptionChoice(engine::Handle<Player> self, Player::Request asked, bool yes,
                            const TableLinks& t) {
    // All three questions share one shape and differ in phase, buttons and handler. The same
    // function builds the autoplay's pick and, with yes reversed, its alternative.
    AutoplayChoice c;
    c.done = Answered(self, asked);
    switch (asked) {
        case Player::Request::Double:
            c.phase = "double";
            c.choice = yes ? "double" : "pass";
            c.actions.push_back(Tap(yes ? t.doubleButton : t.doublePassButton));
            c.byHandler = [self, yes] {
                if (self) self->OnDoubleOrPass(yes ? "double" : "pass");
            };
            break;
        case Player::Request::Redouble:
            c.phase = "re-double";
            // This label is for the choice's description. The handler below expects the word
            // without the hyphen, so the two strings are not interchangeable.
            c.choice = yes ? "re-double" : "pass";
            c.actions.push_back(Tap(yes ? t.redoubleButton : t.redoublePassButton));
            c.byHandler = [self, yes] {
                if (self) self->OnRedoubleOrPassClick(yes ? "redouble" : "pass");
            };
            break;
        // SingleHand arrives here, and so would any other request, so callers must pass one of the
        // three questions.
        default:
            c.phase = "single hand";
            c.choice = yes ? "single hand" : "pass";
            c.actions.push_back(Tap(yes ? t.singleHandButton : t.singleHandPassButton));
            c.byHandler = [self, yes] {
                if (self) self->OnSingleHandOrPassClick(yes ? "single hand" : "pass");
            };
            break;
    }
    return c;
}

// Builds the play of one card from the hand. The card is captured by value, so the choice outlives
// changes to the hand's list.
AutoplayChoice CardChoice(GameManager& gm, engine::Handle<Player> self,
                          const TwentyNineCard& card) {
    AutoplayChoice c;
    c.phase = "card play";
    c.choice = "play " + card.ToString();
    engine::RectTransform* visual = CardVisualOf(gm, card);
    // A card with no visual gives a null target, which leaves byHandler as the way to play it.
    c.actions.push_back(Tap(visual ? &visual->gameObject() : nullptr));
    c.done = Answered(self, Player::Request::Card);
    c.byHandler = [self, card] {
        if (!self) return;
        // The index is looked up when the handler runs, not when the choice is built, because
        // positions shift as cards leave the hand.
        self->OnPlayingCardSelect(
            TwentyNineUtility::GetCardIndexInList(self->distributedCardsList, card));
    };
    return c;
}

// The turn is asked again once taps are accepted after the reveal.
AutoplayChoice RevealChoice(GameManager& gm, engine::Handle<Player> self) {
    AutoplayChoice c;
    c.phase = "card play";
    c.choice = "show the trump";
    c.actions.push_back(Tap(gm.table.trumpCardButton));
    engine::Handle<GameManager> game = &gm;
    // Answered would not do here, since showing the trump does not itself play a card. The choice
    // is done as soon as the reveal has stopped the card selection or the trump is shown,
    // whichever is seen first.
    c.done = [self, game] {
        return !self || !game || self->isSelectionStoppedByTrumpReveal ||
               game->gameData.isTrumpShown;
    };
    c.byHandler = [self] {
        if (self) self->OnTrumpClick();
    };
    return c;
}

// The early finish: the round ends at once as it stands.
AutoplayChoice SkipChoice(GameManager& gm) {
    engine::Handle<UIManager> ui = gm.table.uiManager;
    engine::RectTransform* holder = gm.table.skipHolder.get();
    AutoplayChoice c;
    c.phase = "card play";
    c.choice = "skip the rest of the round";
    c.actions.push_back(Tap(holder ? &holder->gameObject() : nullptr));
    // The round is over once a new one begins, or the match ends, which asks for no card.
    const engine::GenerationToken round = gm.RoundToken();
    // The token was taken when the choice was built, so it stands for the round being skipped and
    // not for the one current when this is asked.
    c.done = [round] { return !round.IsCurrent(); };
    c.byHandler = [ui] {
        if (ui) ui->OnSkipButtonClick();
    };
    return c;
}

// The bid winner's look at the hidden trump, or at his face-down seventh card; the card is
// still to be played.
AutoplayChoice PeekTrumpChoice(GameManager& gm, engine::Handle<Player> self) {
    engine::Handle<TrumpManager> trump = gm.trumpManager;
    // The count from before the tap is the reference: if it was 2, the choice is done at 3. The
    // trump stays hidden and the card request stays open, so neither of those could show that the
    // look took place.
    const int before = gm.trumpManager->peeks;
    AutoplayChoice c;
    c.phase = "card play";
    c.choice = "look at the hidden trump";
    c.actions.push_back(Tap(gm.table.trumpCardButton));
    c.done = [trump, before] { return !trump || trump->peeks > before; };
    c.byHandler = [self] {
        if (self) self->OnTrumpClick();
    };
    // A look answers nothing, so the seat must still choose a card afterwards.
    c.decidesAgain = true;
    return c;
}

// Makes the same tap and calls the same handler as playing the card. What differs is the result
// expected: a higher seventhCardPeeks instead of an answered request, and a further decision
// afterwards.
AutoplayChoice PeekSeventhChoice(GameManager& gm, engine::Handle<Player> self,
                                 const TwentyNineCard& card) {
    const int before = self->seventhCardPeeks;
    AutoplayChoice c;
    c.phase = "card play";
    c.choice = "look at the seventh card " + card.ToString();
    engine::RectTransform* visual = CardVisualOf(gm, card);
    c.actions.push_back(Tap(visual ? &visual->gameObject() : nullptr));
    c.done = [self, before] { return !self || self->seventhCardPeeks > before; };
    c.byHandler = [self, card] {
        if (!self) return;
        self->OnPlayingCardSelect(
            TwentyNineUtility::GetCardIndexInList(self->distributedCardsList, card));
    };
    c.decidesAgain = true;
    return c;
}

}  // namespace

AutoplayChoice BidChoice(GameManager& gm, engine::Handle<Player> self, int call) {
    const TableLinks& t = gm.table;
    AutoplayChoice c;
    c.phase = "bidding";
    c.choice = call == kPass ? "pass" : engine::Cat("bid ", call);
    // The lowest bid has button 0, the next one button 1. A call below kMinBid wraps to a huge
    // index, which fails the size test below; the pass is picked out before the index is used at
    // all.
    const auto i = static_cast<std::size_t>(call - kMinBid);
    c.actions.push_back(Tap(call == kPass             ? t.passButton
                            : i < t.bidButtons.size() ? t.bidButtons[i]
                                                      : nullptr));
    c.done = Answered(self, Player::Request::Bid);
    // A bid the auction refuses is passed, so that the run goes on after the error line.
    c.byHandler = [self, call] {
        if (self && !self->SetPlayerBid(call)) self->SetPlayerBid(kPass);
    };
    return c;
}

// Turns the pending request into one choice, picked with the bots' decision functions or the
// single-hand rule, and hands it to the autoplay seat. Without an autoplay seat it does nothing.
// The alternatives are given as a function rather than a list, so they are worked out from the
// table as it stands when they are asked for. That is why those lambdas hold handles, check them
// again, and capture the pick by value.
void Player::PlayForHuman() {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    if (!seat) return;
    GameData& d = Data();
    // This is the generator the bot seats decide with, so decisions made here advance the same
    // sequence as theirs.
    RandomSource& random = gameManager->random();
    TableLinks& t = gameManager->table;
    GameManager& gm = *gameManager;
    engine::Handle<GameManager> game = gameManager;
    engine::Handle<Player> self = this;
    Commons::AutoplayChoice choice;
    switch (_pending) {
        case Request::None:
            return;
        case Request::Bid: {
            const Auction& auction = gameManager->bidSystemManager->auction();
            // Uses the seat's own _autoplayState where a bot passes its botState, so the human
            // seat's play is tracked apart from theirs.
            const int call =
                DecideBid(playerIndex, d, distributedCardsList, auction, _autoplayState, random)
                    .call;
            choice = BidChoice(gm, self, call);
            choice.others = [game, self, call]() -> Choices {
                Choices others;
                if (!game || !self) return others;
                // The auction is fetched afresh, so legality is judged at the time of the call.
                const Auction& a = game->bidSystemManager->auction();
                if (call != kPass) others.push_back(BidChoice(*game, self, kPass));
                for (int bid = kMinBid; bid <= kMaxBid; ++bid) {
                    // Both ends of the range are tried. The bid already picked is left out, as is
                    // the pass above when it was the pick, so no answer appears twice.
                    if (bid != call && a.IsLegalBid(self->playerIndex, bid))
                        others.push_back(BidChoice(*game, self, bid));
                }
                return others;
            };
            break;
        }
        case Request::Trump: {
            const TNCardType trump = DecideTrump(playerIndex, d, random);
            // A suit's enum value is used directly as its index on the trump panel, so the order
            // of kTrumpPanelCardNames must follow the enum. Anything that is not a suit picks
            // entry 5.
            const auto pick = static_cast<std::size_t>(IsSuit(trump) ? static_cast<int>(trump) : 5);
            choice = TrumpChoice(gm, self, pick);
            choice.others = [game, self, pick]() -> Choices {
                Choices others;
                if (!game || !self) return others;
                for (std::size_t i = 0; i < kTrumpPanelCardNames.size(); ++i) {
                    // Offers the rest of the panel, each with its own pair of taps.
                    if (i != pick) others.push_back(TrumpChoice(*game, self, i));
                }
                return others;
            };
            break;
        }
        case Request::Double:
        case Request::Redouble:
        case Request::SingleHand: {
            bool yes = false;
            if (_pending == Request::Double) {
                // Of the three decisions, this one alone takes the generator; the other two add no
                // draw to the shared sequence.
                yes =
                    DecideDouble(playerIndex, d, distributedCardsList, random).option == kOptionYes;
            } else if (_pending == Request::Redouble) {
                yes = DecideRedouble(playerIndex, d).option == kOptionYes;
            } else {
                yes = AutoplayTakesSingleHand(distributedCardsList);
            }
            // Copied because _pending may have moved on by the time the alternatives are asked
            // for.
            const Request asked = _pending;
            choice = OptionChoice(self, asked, yes, t);
            choice.others = [game, self, asked, yes]() -> Choices {
                if (!game || !self) return {};
                // A yes-or-pass question has just one other answer, the opposite one.
                return {OptionChoice(self, asked, !yes, game->table)};
            };
            break;
        }
        case Request::Card: {
            // A card can be pending while the hand does not accept taps yet; this call then hands
            // nothing to the autoplay seat.
            if (!isSelectingPlayingCard) return;
            HandManager* hands = gameManager->handManager;
            const BotCardChoice bot = DecideCard(playerIndex, d, hands->prevHandsDataList,
                                                 hands->currentHand, _autoplayState, random);
            const std::vector<int> playable = PlayableIndexes();
            std::optional<TwentyNineCard> card;
            // The bot's wish is not enough: the seat must be allowed to show the trump, and it
            // must still be hidden. If any of these fails, a card is played instead.
            const bool reveal = bot.revealTrumpFirst && _canShowTrump && !d.isTrumpShown;
            if (reveal) {
                // The variable card stays empty on this path, so the alternatives below include
                // every playable card.
                choice = RevealChoice(gm, self);
            } else {
                int index = TwentyNineUtility::GetCardIndexInList(distributedCardsList, bot.card);
                // The bot's card may be missing from the hand or not playable now, and then the
                // first playable card stands in. With playable indexes 2 and 4, a bot card at
                // index 0 becomes the card at index 2.
                if (std::find(playable.begin(), playable.end(), index) == playable.end()) {
                    index = playable.empty() ? kNotFound : playable.front();
                }
                // Reached with kNotFound when nothing is playable; the list must not be indexed
                // with it.
                if (index == kNotFound) return;
                card = distributedCardsList[static_cast<std::size_t>(index)];
                choice = CardChoice(gm, self, *card);
            }
            choice.others = [game, self, card, reveal]() -> Choices {
                Choices others;
                if (!game || !self) return others;
                Player& p = *self;
                const GameData& data = game->gameData;
                // Playable cards are worked out again rather than captured, since indexes from the
                // earlier call may no longer fit the hand.
                for (int i : p.PlayableIndexes()) {
                    const TwentyNineCard& c = p.distributedCardsList[static_cast<std::size_t>(i)];
                    if (!card || !SameCard(c, *card)) others.push_back(CardChoice(*game, self, c));
                }
                // Offered only when the pick was a card, or the same reveal would be listed twice.
                if (!reveal && p.canShowTrump() && !data.isTrumpShown)
                    others.push_back(RevealChoice(*game, self));
                if (p.isSkipAvailable) others.push_back(SkipChoice(*game));
                // A look is for the bid winner, while a trump is set but hidden. It is left out
                // when the trump may be shown, because the look and the reveal press the same
                // button with the same handler, and the press would then reveal. A trump set by
                // the seventh card is looked at through that card, below.
                const bool peekable = data.bidWinnerIndex == p.playerIndex && !data.isTrumpShown &&
                                      !p.canShowTrump() && data.trumpCardType != TNCardType::NONE &&
                                      !data.isSeventhCardTrump;
                if (peekable) others.push_back(PeekTrumpChoice(*game, self));
                // While the card is being turned, another look at it is not offered.
                if (!p.isFlippingSeventhCard()) {
                    for (const TwentyNineCard& c : p.distributedCardsList) {
                        if (p.IsFaceDownSeventhCard(c))
                            others.push_back(PeekSeventhChoice(*game, self, c));
                    }
                }
                return others;
            };
            break;
        }
    }
    // Reached only with a choice filled in; the cases that have nothing to press return earlier.
    seat->Play(std::move(choice));
}

}  // namespace TwentyNine
