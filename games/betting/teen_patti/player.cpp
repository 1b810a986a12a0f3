/*
 * Plays the human's seat by turning each request from the table into a stored callback that a
 * button later answers. A turn is kept by OnPlayerTurn and answered through SendPlayerTurn; a side
 * show question has its own callback and is answered by the panel. PlayForHuman lets autoplay meet
 * the same requests by tapping the same buttons. _turnSerial and _sideShowAsks number the
 * requests, so that autoplay answers each one once even when it is asked repeatedly. Seen status
 * and cards lying face up are separate states, because a show-down turns cards over without the
 * player having chosen to look.
 */
#include "games/betting/teen_patti/player.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/ai.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "shell/services/autoplay.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::SetCards(const CardViews& cardTransforms, const Hand& cards) {
    // The base goes first because the budget below is worked out from mDistributedCards.
    PlayerAndAI::SetCards(cardTransforms, cards);
    _cardsFaceUp = false;
    // Autoplay keeps a budget as a bot does, so the human's seat plays the same game.
    const int win = TableWinPercentage(mDistributedCards);
    // Without a manager the budget falls back to one seat and a limit of 10000.
    const int seats = mGameManager ? static_cast<int>(mGameManager->mPlayingPlayers.size()) : 1;
    const int limit = mGameManager && mGameManager->mGameChipManager
                          ? mGameManager->mGameChipManager->mRules.mMaxTotalChipAmount
                          : 10000;
    _autoplayBudget = BotBudgetWithFloor(BotBudget(win, limit, seats, 10), {20, 50}, TableRandom());
    _autoplayPaid = 0;
}

void Player::OnPlayerTurn(TurnCallback callback) {
    // The base gets no callback because this class keeps it until a button is pressed. Autoplay is
    // told last, when the callback, the serial and the buttons are all in place for an answer.
    PlayerAndAI::OnPlayerTurn(nullptr);
    _playerTurnCallback = std::move(callback);
    ++_turnSerial;
    if (mClientUIManager) mClientUIManager->OnTurnGet();
    AskAutoplay();
}

void Player::OnCallButtonClick(int chipAmountMultiplier) {
    // The stake is raised before the call is sent, so whoever handles the call finds the new
    // amount. A multiplier of 1 leaves it alone.
    if (chipAmountMultiplier > 1 && mGameManager && mGameManager->mGameChipManager)
        mGameManager->mGameChipManager->RaiseChipBetAmount(chipAmountMultiplier);
    SendPlayerTurn(TurnGiveWay::CALL);
}

void Player::SendPlayerTurn(TurnGiveWay turnGiveWay) {
    if (mClientUIManager) mClientUIManager->OnTurnLost();
    // Taken out and cleared before it runs: the callback may lead to a new request that stores
    // another one, which clearing afterwards would wipe. A second click finds nothing to call.
    TurnCallback callback = std::move(_playerTurnCallback);
    _playerTurnCallback = nullptr;
    // A side show leaves the turn indication on, as the move is not settled until the other seat
    // has answered.
    if (turnGiveWay != TurnGiveWay::SIDE_SHOW) ToggleTurnIndication(false, false);
    if (callback) callback(turnGiveWay);
}

void Player::OnSideShowChallenged(int challengerIndex, AnswerCallback callback) {
    PlayerAndAI::OnSideShowChallenged(challengerIndex, nullptr);
    _sideShowChallengeCallback = std::move(callback);
    // A new number for each question, by which PlayForHuman tells it from one it has already
    // answered.
    ++_sideShowAsks;
    if (mClientUIManager) mClientUIManager->OnSideShowChallenged(challengerIndex);
    AskAutoplay();
}

void Player::OnSideShowPanelOptionClick(bool isAccepted) {
    // Emptied before the call for the same reason as in SendPlayerTurn, so a second click on the
    // panel gives no second answer.
    AnswerCallback callback = std::move(_sideShowChallengeCallback);
    _sideShowChallengeCallback = nullptr;
    if (callback) callback(isAccepted);
    ToggleTurnIndication(false, false);
}

void Player::ChangeCardVisibilityStatus() {
    if (mAreCardsSeen) return;
    // Must come before the base's change of status, since ShowCards returns at once when the cards
    // count as seen. The negative duration selects the strength bar.
    ShowCards(-1);
    PlayerAndAI::ChangeCardVisibilityStatus();
    if (mClientUIManager) mClientUIManager->HideCardVisibilityButton();
    // Seen in his own turn, he chooses his move on what the cards show.
    if (HasTurn()) AskAutoplay();
}

void Player::ShowCards(float showDur) {
    // Either flag means there is nothing left to turn, so a show-down followed by the winner's
    // reveal flips the cards once.
    if (mAreCardsSeen || _cardsFaceUp) return;
    _cardsFaceUp = true;
    for (std::size_t i = 0; i < mDistributedCardTransforms.size(); ++i) {
        engine::RectTransform* view = mDistributedCardTransforms[i].get();
        if (!view || !mCardsAnimation) continue;
        // Each card starts a tenth of a second after the one before it: three cards begin at 0,
        // 0.1 and 0.2 seconds.
        if (auto seq = mCardsAnimation->FlipCard(view->gameObject(), 0.3f))
            seq->SetDelay(0.1f * static_cast<float>(i));
    }
    if (!mClientUIManager) return;
    // A positive duration is the winner's reveal and removes the see button; zero or less fills
    // the strength bar instead.
    if (showDur > 0) {
        mClientUIManager->HideCardVisibilityButton();
    } else {
        mClientUIManager->SetStrengthBar(mDistributedCards);
    }
}

void Player::OnPlayerPack() {
    PlayerAndAI::OnPlayerPack();
    // A player who has looked lost the button at that moment, so only a blind one still has it to
    // hide.
    if (!mAreCardsSeen && mClientUIManager) mClientUIManager->HideCardVisibilityButton();
}

void Player::OnRoundRestart() {
    if (mClientUIManager) {
        mClientUIManager->HideAllButtons();
        mClientUIManager->HideCardVisibilityButton();
        mClientUIManager->ResetStrengthBar();
    }
    // Dropped without being called: a request from the finished match must not be answered in the
    // next one.
    _playerTurnCallback = nullptr;
    _sideShowChallengeCallback = nullptr;
    _cardsFaceUp = false;
    PlayerAndAI::OnRoundRestart();
}

namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

// A tap on one of the human's controls, once it has stopped moving (panels slide in, buttons
// pop in).
AutoplayAction TapOn(engine::Handle<ClientUIManager> ui,
                     engine::Handle<engine::Button> ClientUIManager::*button) {
    return Commons::TapButtonOf(ui, button);
}

const char* MoveText(TurnGiveWay move, bool doubled) {
    switch (move) {
        case TurnGiveWay::CALL:
            return doubled ? "double and call" : "call";
        case TurnGiveWay::SIDE_SHOW:
            return "side show";
        case TurnGiveWay::SHOW:
            return "show";
        case TurnGiveWay::PACK:
            return "pack";
    }
    // Reached only by a value outside the enum; the switch covers the four moves.
    return "?";
}

using Choices = std::vector<AutoplayChoice>;

// A move of the turn with its button; a doubled call presses plus first.
AutoplayChoice MoveChoice(engine::Handle<ClientUIManager> uiHandle, TurnGiveWay move, bool doubled,
                          std::function<bool()> moved) {
    AutoplayChoice c;
    c.phase = "turn";
    c.choice = MoveText(move, doubled);
    switch (move) {
        case TurnGiveWay::CALL:
            if (doubled) c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mPlusButton));
            c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mCallButton));
            break;
        case TurnGiveWay::SIDE_SHOW:
            c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mSideShowButton));
            break;
        case TurnGiveWay::SHOW:
            c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mShowButton));
            break;
        case TurnGiveWay::PACK:
            c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mPackButton));
            break;
    }
    c.done = std::move(moved);
    // Does the same move by calling the interface's handlers directly instead of tapping.
    c.byHandler = [uiHandle, move, doubled] {
        ClientUIManager* u = uiHandle.get();
        if (!u) return;
        switch (move) {
            case TurnGiveWay::CALL:
                // Plus is pressed only while the multiplier is still 1, so a tap that already
                // doubled the stake is not followed by another.
                if (doubled && u->mPlayerChipAmountMultiplier == 1)
                    u->OnChipAmountPlusButtonClick();
                u->OnCallButtonClick();
                break;
            case TurnGiveWay::SIDE_SHOW:
                u->OnSideShowButtonClick();
                break;
            case TurnGiveWay::SHOW:
                u->OnShowButtonClick();
                break;
            case TurnGiveWay::PACK:
                u->OnPackButtonClick();
                break;
        }
    };
    return c;
}

AutoplayChoice SeeChoice(engine::Handle<Player> self, engine::Handle<ClientUIManager> uiHandle,
                         std::function<bool()> moved) {
    // Seeing asks again once the cards are up, and the move is chosen on what they show.
    AutoplayChoice c;
    c.phase = "turn";
    c.choice = "see the cards";
    c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mSeeCardsButton));
    // The order matters: moved is already true when the player is gone, so the right side is not
    // evaluated on an empty handle.
    c.done = [self, moved] { return moved() || self->mAreCardsSeen; };
    c.byHandler = [uiHandle] {
        if (uiHandle) uiHandle->OnShowCardsButtonClick();
    };
    return c;
}

}  // namespace

void Player::PlayForHuman() {
    ClientUIManager* ui = mClientUIManager;
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    // While a reward is awaited no move is made.
    if (!ui || !seat || ui->isAwaitingReward()) return;
    engine::Handle<ClientUIManager> uiHandle(ui);
    engine::Handle<Player> self(this);
    // Each request is answered once, however often the table asks while it stands.
    if (Betting::AnswerRefillForHuman(*seat, uiHandle, ui->chipRefill(), _autoplayRefill,
                                      TapOn(uiHandle, &ClientUIManager::mWatchAdButton),
                                      "LobbyButton")) {
        return;
    }
    if (IsAskedForSideShow()) {
        // The question still standing is the one already answered, so asking again changes
        // nothing.
        if (_autoplaySideShow == _sideShowAsks) return;
        _autoplaySideShow = _sideShowAsks;
        const bool accept = BotAcceptsSideShow(TableRandom());
        AutoplayChoice c;
        c.phase = "side show asked";
        c.choice = accept ? "accept" : "deny";
        c.actions.push_back(TapOn(uiHandle, accept ? &ClientUIManager::mSideShowAcceptButton
                                                   : &ClientUIManager::mSideShowDenyButton));
        c.done = [self] { return !self || !self->IsAskedForSideShow(); };
        c.byHandler = [uiHandle, accept] {
            if (uiHandle) uiHandle->OnSideShowPanelOptionClick(accept);
        };
        // Offers the opposite answer, built only when it is asked for.
        c.others = [self, uiHandle, accept]() -> Choices {
            AutoplayChoice other;
            other.phase = "side show asked";
            other.choice = accept ? "deny" : "accept";
            other.actions.push_back(TapOn(uiHandle, accept
                                                        ? &ClientUIManager::mSideShowDenyButton
                                                        : &ClientUIManager::mSideShowAcceptButton));
            other.done = [self] { return !self || !self->IsAskedForSideShow(); };
            other.byHandler = [uiHandle, accept] {
                if (uiHandle) uiHandle->OnSideShowPanelOptionClick(!accept);
            };
            return {other};
        };
        seat->Play(std::move(c));
        return;
    }
    if (!HasTurn() || !ui->isPlayersTurn()) return;
    // A turn is asked of autoplay twice at most: whether to see, then (seen or not) the move.
    const int stage = _turnSerial * 2 + (mAreCardsSeen ? 1 : 0);
    if (_autoplayTurnStage >= stage) return;
    _autoplayTurnStage = stage;
    // The refill panel or an awaited reward also counts as done: the press was taken, though the
    // seat still has the turn.
    auto moved = [self, uiHandle] {
        return !self || !uiHandle || !self->HasTurn() || uiHandle->isRefillPanelOpen() ||
               uiHandle->isAwaitingReward();
    };
    // Once the cards are up, ChangeCardVisibilityStatus asks autoplay again and the move is chosen
    // then, so nothing more is decided here.
    if (!mAreCardsSeen && BotSeesCards(_autoplayPaid, 60, TableRandom())) {
        seat->Play(SeeChoice(self, uiHandle, moved));
        return;
    }
    const bool showCallable = mGameManager && mGameManager->IsShowCallable();
    const bool sideShow = ui->IsSideShowButtonAvailable();
    const HumanTurnChoice choice =
        ChooseForHuman(_autoplayPaid, _autoplayBudget, showCallable, sideShow, TableRandom());
    const TurnGiveWay move = choice.move;
    const bool canDouble = ui->mPlusButton && ui->mPlusButton->gameObject().activeInHierarchy();
    // True only if the plus button will really take effect, since the payment and the label depend
    // on it.
    const bool doubled = choice.doubleStake && canDouble && ui->Controls().plusOn;
    // A payment of 40 counts as 80 when doubled.
    const int due = ui->PaymentDue() * (doubled ? 2 : 1);
    Log::Info(Cat("__Player.PlayForHuman: ", TurnGiveWayName(move)));
    // Booked when the move is chosen, before any tap, so the next decision weighs it. Packing
    // costs nothing.
    if (move != TurnGiveWay::PACK) _autoplayPaid = SaturatingAdd(_autoplayPaid, due);
    // The plus button is pressed whenever the bot doubles; at his balance it does nothing.
    AutoplayChoice c = MoveChoice(
        uiHandle, move, move == TurnGiveWay::CALL && choice.doubleStake && canDouble, moved);
    // Replaces the label set by MoveChoice, which was told of every wish to double, so a plus
    // press without effect is still reported as a plain call.
    c.choice = MoveText(move, doubled);
    const bool plusOn = canDouble && ui->Controls().plusOn;
    const bool seen = mAreCardsSeen;
    // Everything is captured by value because this may run after the function has returned, and it
    // describes the turn as it stood at the choice.
    c.others = [self, uiHandle, moved, move, doubled, plusOn, sideShow, showCallable, seen] {
        Choices others;
        auto offer = [&](TurnGiveWay m, bool twice) {
            // Leaves out just the chosen move; after a doubled call the plain call is still
            // offered.
            if (m != move || twice != doubled)
                others.push_back(MoveChoice(uiHandle, m, twice, moved));
        };
        offer(TurnGiveWay::CALL, false);
        if (plusOn) offer(TurnGiveWay::CALL, true);
        if (sideShow) offer(TurnGiveWay::SIDE_SHOW, false);
        if (showCallable) offer(TurnGiveWay::SHOW, false);
        offer(TurnGiveWay::PACK, false);
        if (!seen) others.push_back(SeeChoice(self, uiHandle, moved));
        return others;
    };
    seat->Play(std::move(c));
}

}  // namespace TeenPatti
