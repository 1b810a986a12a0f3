/*
 * Connects the round's requests to the panels that answer them, and can press the answers itself
 * in the human's place. A bet or turn request opens its panel, raises a counter and then notifies
 * autoplay; the press comes back later through a callback. PlayForHuman compares the counters with
 * the last ones it answered, so they must be raised before the notification. A refill interrupts
 * this path: its continuation waits in _refill until the balance has been restored.
 */
#include "games/betting/blackjack/player.h"

#include "engine/log.h"
#include "games/betting/blackjack/cards_holder_manager.h"
#include "games/betting/blackjack/chip_bet_manager.h"
#include "games/betting/blackjack/client_chip_manager.h"
#include "games/betting/blackjack/game_manager.h"
#include "games/betting/blackjack/player_ui_manager.h"
#include "games/betting/blackjack/split_manager.h"
#include "shell/services/autoplay.h"
#include "shell/ui/panel_animations.h"

namespace Blackjack {

void Player::Awake() {
    Instance = this;
}

void Player::Start() {
    // Handles already set are kept; the shared instances only fill the gaps.
    if (!_gameManager) _gameManager = GameManager::Instance;
    if (!_splitManager) _splitManager = SplitManager::Instance;
    if (mPlayerUIManager) {
        // The callback stays with the turn bar, so it holds a handle and tests it instead of
        // relying on a raw this.
        engine::Handle<Player> self(this);
        mPlayerUIManager->mOnTurnChosen = [self](PlayerTurn turn) {
            if (self) self->OnTurnChosen(turn);
        };
    }
}

void Player::OnDestroy() {
    // Cleared only while it still points here, so a seat that has since taken over Instance is not
    // wiped by the old one's destruction.
    if (Instance.get() == this) Instance = nullptr;
}

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* a = Commons::AutoplaySeat::Instance.get()) a->OnHumanTurn();
}

void Player::SelectCallAmount() {
    if (!mChipBetManager) return;
    engine::Handle<GameManager> game = _gameManager;
    // The bet panel opens before autoplay is asked, because PlayForHuman picks its branch by
    // whether that panel is taking input.
    mChipBetManager->GiveBet([game](Chips amount) {
        if (game) game->SetPlayerCallAmount(amount);
    });
    ++_betRequests;
    AskAutoplay();
}

void Player::GiveTurn(std::function<void(PlayerTurn)> callback,
                      CardsHolderManager* cardsHolderManager) {
    // The callback and the hand are stored before the bar opens: PlayForHuman refuses a turn
    // without a callback and chooses its move from this hand.
    _turnCallback = std::move(callback);
    _turnHand = cardsHolderManager;
    const bool isSplit = _splitManager && _splitManager->mIsSplit;
    bool affordable = false;
    if (_gameManager && mClientChipManager) {
        const Chips bet = _gameManager->PlayerBetAmount();
        // Short of the extra bet, the refill panel tops the balance up first.
        affordable = mClientChipManager->GetChipAmount() >= bet ||
                     ClientChipManager::ClientChipAmount >= bet;
    }
    if (mPlayerUIManager) mPlayerUIManager->OnPlayerTurn(cardsHolderManager, isSplit, affordable);
    ++_turnRequests;
    AskAutoplay();
}

void Player::OnTurnChosen(PlayerTurn turn) {
    // The callback is moved out and the turn closed before the call, since the callback may lead
    // straight to the next GiveTurn. Clearing afterwards would erase the callback and hand that
    // this new turn had just stored.
    auto callback = std::move(_turnCallback);
    OnTurnEnd();
    if (callback) callback(turn);
}

void Player::OnTurnEnd() {
    _turnCallback = nullptr;
    _turnHand = nullptr;
}

void Player::ShowWatchAdForCoinsPanel(std::function<void()> callback) {
    // The continuation is handed over first, so it is already waiting if the panel is answered as
    // soon as it shows.
    _refill.Open(std::move(callback));
    engine::Log::Info("__Blackjack: the refill panel opens");
    if (mPanelAnimations && mWatchAdForCoinsPanelCg) {
        mPanelAnimations->TogglePanel(mWatchAdForCoinsPanelCg.get(), true, true);
    }
    AskAutoplay();
}

void Player::OnWatchAdForCoinsButtonClick(bool isPositive) {
    // A press that finds no open panel to close ends here, so it cannot start a second answer.
    if (!_refill.Close()) return;
    if (mPanelAnimations && mWatchAdForCoinsPanelCg) {
        mPanelAnimations->TogglePanel(mWatchAdForCoinsPanelCg.get(), false, true);
    }
    engine::Handle<Player> self(this);
    _refill.Answer(
        *this, isPositive, [self] { self->Refill(); },
        // The player is still short, so the panel comes back.
        [self] { self->ShowWatchAdForCoinsPanel(self->_refill.TakeThen()); },
        "__Blackjack: the rewarded advert closed without a reward");
}

// The balance is restored before the continuation runs, because the continuation resumes what the
// player was too short of chips to do.
void Player::Refill() {
    if (mClientChipManager) mClientChipManager->RestoreChipAmount();
    if (std::function<void()> then = _refill.TakeThen()) then();
}

namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

// A tap on one of the table's controls, once it has stopped moving (the refill panel slides
// in).
AutoplayAction TapOn(engine::Handle<Player> seat,
                     std::function<engine::Handle<engine::Button>(const Player&)> button) {
    return Commons::TapButtonOf(seat, std::move(button));
}

const char* TurnText(PlayerTurn turn) {
    switch (turn) {
        case PlayerTurn::HIT:
            return "hit";
        case PlayerTurn::STAND:
            return "stand";
        case PlayerTurn::DOUBLE:
            return "double";
        case PlayerTurn::SPLIT:
            return "split";
    }
    return "?";
}

using Choices = std::vector<AutoplayChoice>;

// Builds one way to answer the bet request: tap a chip and then Deal, or Deal alone when chip is
// negative. The index counts from zero but the label from one, so chip 1 reads "bet chip 2 and
// deal".
AutoplayChoice BetChoice(engine::Handle<Player> self, engine::Handle<ChipBetManager> bet,
                         int chip) {
    AutoplayChoice c;
    c.phase = "bet";
    c.choice = chip < 0 ? std::string("deal the same bet")
                        : engine::Cat("bet chip ", chip + 1, " and deal");
    if (chip >= 0) {
        c.actions.push_back(TapOn(self, [chip](const Player& p) {
            return p.mChipButtons[static_cast<std::size_t>(chip)];
        }));
    }
    c.actions.push_back(TapOn(self, [](const Player& p) { return p.mDealButton; }));
    // Finished when the bet panel stops taking input, but also when the refill panel opens over it
    // or either object is gone; otherwise a wait on this choice might not end.
    c.done = [self, bet] {
        return !bet || !bet->IsTakingInput() || !self || self->IsRefillPanelOpen();
    };
    // The same answer given straight to the panel's handlers, the chip before Deal so that the
    // deal includes it.
    c.byHandler = [bet, chip] {
        if (!bet) return;
        if (chip >= 0) bet->OnChipBetButtonClick(chip);
        bet->OnDealButtonClick();
    };
    return c;
}

// Builds one way to answer the turn numbered serial. The number ties the choice to its own turn,
// so a following turn that is already open does not make this one look unanswered.
AutoplayChoice TurnChoice(engine::Handle<Player> self, engine::Handle<PlayerUIManager> bar,
                          PlayerTurn turn, int serial) {
    AutoplayChoice c;
    c.phase = "turn";
    c.choice = TurnText(turn);
    c.actions.push_back(TapOn(
        self, [turn](const Player& p) { return p.mTurnButtons[static_cast<std::size_t>(turn)]; }));
    // Done once this turn is answered (the next may already be open).
    c.done = [self, serial] {
        return !self || self->TurnRequests() != serial || !self->IsTurnOpen() ||
               self->IsRefillPanelOpen();
    };
    c.byHandler = [bar, turn] {
        if (bar) bar->OnTurnButtonClick(static_cast<int>(turn));
    };
    return c;
}

}  // namespace

// Looks for a pending request in a fixed order: refill, bet, turn. The refill comes first because
// it can open while another request is unfinished, and nothing is pressed while a reward is still
// awaited.
void Player::PlayForHuman() {
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    if (!seat || _refill.isAwaitingReward()) return;
    engine::Handle<Player> self(this);
    // Each request is answered once, however often the table asks while it stands.
    if (Betting::AnswerRefillForHuman(*seat, self, _refill, _autoplayRefill,
                                      TapOn(self, [](const Player& p) { return p.mWatchAdButton; }),
                                      "LobbyButton")) {
        return;
    }
    if (mChipBetManager && mChipBetManager->IsTakingInput()) {
        // The last answered number starts at -1 and the first request is 1, so a first request
        // always passes; asking again about the same request returns here.
        if (_autoplayBet == _betRequests) return;
        _autoplayBet = _betRequests;
        engine::Handle<ChipBetManager> bet = mChipBetManager;
        // With nothing staked, the second chip (index 1) goes down before Deal. A bet already on
        // the table is dealt as it is.
        const bool addChip = mChipBetManager->TotalBet() == 0;
        AutoplayChoice c = BetChoice(self, bet, addChip ? 1 : -1);
        if (addChip) c.choice = "bet the second chip and deal";
        // Another chip added to the bet before the deal.
        c.others = [self, bet, addChip] {
            Choices others;
            if (!self) return others;
            for (std::size_t chip = 0; chip < self->mChipButtons.size(); ++chip) {
                const engine::Button* b = self->mChipButtons[chip].get();
                const bool offered = b && b->gameObject().activeInHierarchy() && b->interactable;
                // When the main choice already adds chip 1, listing it here would offer the same
                // move twice.
                if (offered && (!addChip || chip != 1))
                    others.push_back(BetChoice(self, bet, static_cast<int>(chip)));
            }
            return others;
        };
        seat->Play(std::move(c));
        return;
    }
    // Both halves of a turn must be open: the bar accepting a press, and a callback here to
    // receive it.
    if (!mPlayerUIManager || !mPlayerUIManager->IsTakingInput() || !_turnCallback) return;
    if (_autoplayTurn == _turnRequests) return;
    _autoplayTurn = _turnRequests;
    static const BlackJackCards kNone;
    const PlayerTurn turn =
        AutoplayTurn(_turnHand ? _turnHand->Cards : kNone, mPlayerUIManager->Offered());
    engine::Handle<PlayerUIManager> bar = mPlayerUIManager;
    const int serial = _turnRequests;
    AutoplayChoice c = TurnChoice(self, bar, turn, serial);
    // Copied by value, because Offered returns a reference to the bar's own options, which the
    // next turn overwrites before this list may be built.
    const TurnOptions offered = mPlayerUIManager->Offered();
    c.others = [self, bar, turn, serial, offered] {
        Choices others;
        const std::pair<bool, PlayerTurn> all[] = {{offered.hit, PlayerTurn::HIT},
                                                   {offered.stand, PlayerTurn::STAND},
                                                   {offered.doubleDown, PlayerTurn::DOUBLE},
                                                   {offered.split, PlayerTurn::SPLIT}};
        for (const auto& [on, t] : all) {
            // Keeps the turns on offer except the one already chosen as the main answer.
            if (on && t != turn) others.push_back(TurnChoice(self, bar, t, serial));
        }
        return others;
    };
    seat->Play(std::move(c));
}

}  // namespace Blackjack
