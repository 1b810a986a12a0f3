/*
 * Runs the human player's betting controls. OnTurnGet opens a turn by fading the buttons in and
 * setting the multiplier back to 1, the move handlers check that the turn is his and hand the move
 * to mPlayer, and OnTurnLost closes the turn. Moves that cost chips pass through CanPay first: one
 * the balance cannot cover is kept as a callback behind the refill panel and run again from its
 * start once Refill has restored the chips. Looking at the cards and answering a side show do not
 * depend on it being his turn.
 */
#include "games/betting/teen_patti/client_ui_manager.h"

#include <cmath>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_loop.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/player.h"
#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "games/betting/teen_patti/table_sounds.h"
#include "games/betting/teen_patti/table_tweens.h"
#include "shell/services/ad_manager.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/panel_animations.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
namespace tw = engine::tw;

namespace {

// Without a PanelAnimations instance the panel is switched directly, so it still opens and closes.
void TogglePanel(engine::CanvasGroup* panel, bool isOn) {
    if (!panel) return;
    if (Commons::Panels::PanelAnimations* p = Commons::Panels::PanelAnimations::mInstance.get()) {
        p->TogglePanel(panel, isOn, true);
    } else {
        SetGroupShown(panel, isOn);
    }
}

}  // namespace

void ClientUIManager::Awake() {
    SetGroupShown(mAllButtonsHolderCg.get(), false);
    SetGroupShown(mShowCardsButtonCg.get(), false);
    ResetStrengthBar();
}

void ClientUIManager::PlayClick() {
    PlayTableClip(&Commons::AudioClipsHolder::mButtonClickAudioClip);
}

// Gives 0 without a chip manager, and the unseen price while mPlayer is not set.
int ClientUIManager::PaymentDue() const {
    if (!mGameChipManager) return 0;
    return mGameChipManager->GetBettingChipAmount(mPlayer && mPlayer->mAreCardsSeen);
}

// Worked out afresh on each call, so it follows changes in stake, balance or seen state. A missing
// chip manager counts as a balance of 0.
CallControls ClientUIManager::Controls() const {
    const int balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    return CallControlsFor(PaymentDue(), mPlayerChipAmountMultiplier, balance);
}

bool ClientUIManager::IsClientMaxChipAmountReached() const {
    return Controls().atMax;
}

// Needs more than two seats still playing, and both this player and the next seat must have seen
// their cards. The 0 passed in is the human's seat number, while the result is a position in
// mPlayingPlayers, which is why it indexes that list directly.
bool ClientUIManager::IsSideShowButtonAvailable() const {
    if (!mGameManager || !mPlayer || !mGameManager->mGameLoop) return false;
    const auto& playing = mGameManager->mPlayingPlayers;
    if (playing.size() <= 2 || !mPlayer->mAreCardsSeen) return false;
    const int next = mGameManager->mGameLoop->GetPlayerSideShowPlayerIndex(0);
    return next >= 0 && playing[static_cast<std::size_t>(next)]->mAreCardsSeen;
}

void ClientUIManager::SetShown(engine::CanvasGroup* group, bool shown) {
    SetGroupShown(group, shown);
}

// Pops a button in from nothing. The fade runs on the group and the scale on its transform, so
// both are killed before the start values are set; a hide still running would otherwise pull
// against them.
void ClientUIManager::ShowButtonAnim(engine::CanvasGroup* group) {
    if (!group) return;
    engine::RectTransform& t = group->gameObject().transform();
    tw::Kill(group);
    tw::Kill(&t);
    group->alpha = 0;
    t.localScale = {0, 0, 1};
    group->gameObject().SetActive(true);
    tw::Fade(*group, 1, 0.15f);
    tw::Scale(t, 1.0f, 0.15f);
}

// Called once the deal has ended. By then the player may have seen his cards or packed, and the
// button would have nothing to offer.
void ClientUIManager::ShowCardShowButton() {
    if (mPlayer && (mPlayer->mAreCardsSeen || mPlayer->IsPacked())) return;
    ShowButtonAnim(mShowCardsButtonCg.get());
}

void ClientUIManager::OnTurnGet() {
    if (engine::CanvasGroup* holder = mAllButtonsHolderCg.get()) {
        // A fade-out from the last turn may still be pending, and its completion switches the
        // holder off. It has to be killed here or the buttons could vanish during the new turn.
        tw::Kill(holder);
        holder->alpha = 0;
        holder->gameObject().SetActive(true);
        tw::Fade(*holder, 1, 0.35f);
    }
    if (mClickBlockerGo) mClickBlockerGo->SetActive(false);
    // A doubling chosen on an earlier turn does not carry over. This must come before
    // UpdateCallButtonUI, which shows the amount for the current multiplier.
    mPlayerChipAmountMultiplier = 1;
    const bool canRaise =
        !(mGameChipManager && mGameChipManager->mRules.mIsChipBetRaiseLimitReached);
    if (mCallPlusBackgroundImage) mCallPlusBackgroundImage->gameObject().SetActive(canRaise);
    if (mCallMinusBackgroundImage) mCallMinusBackgroundImage->gameObject().SetActive(canRaise);
    UpdateCallButtonUI();
    SetShown(mShowButtonCg.get(), mGameManager && mGameManager->IsShowCallable());
    SetShown(mSideShowButtonCg.get(), IsSideShowButtonAvailable());
    _isPlayersTurn = true;
    const int balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    // He cannot pay even the plain call, so the refill is offered at once. No move has been chosen
    // yet, so nothing is passed to follow it.
    if (balance < PaymentDue()) ShowWatchAdForCoinsPanel(nullptr);
}

void ClientUIManager::UpdateCallButtonUI() {
    // One snapshot feeds the label and both button colours, so they cannot disagree. The colours
    // are only a hint: the buttons stay active, and the click handlers check the limits
    // themselves.
    const CallControls c = Controls();
    Log::Info(
        Cat("__UpdateCallButtonUI: mPlayerChipAmountMultiplier = ", mPlayerChipAmountMultiplier));
    Log::Info(Cat("__UpdateCallButtonUI: isClientMaxChipAmountReached = ", c.atMax));
    const engine::Color on = engine::Color::White();
    const engine::Color off{0.55f, 0.55f, 0.55f, 0.6f};
    if (mCallPlusBackgroundImage) mCallPlusBackgroundImage->color = c.plusOn ? on : off;
    if (mCallMinusBackgroundImage) mCallMinusBackgroundImage->color = c.minusOn ? on : off;
    if (mCallChipCountText) mCallChipCountText->text = Cat(c.shownAmount);
}

// True means the caller may go on now; false means the move has been handed to the refill panel
// and the caller must stop. A balance equal to the amount is enough, and without a chip manager
// nothing is held back.
bool ClientUIManager::CanPay(int amount, std::function<void()> move) {
    const int balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    if (!mClientChipManager || balance >= amount) return true;
    // The step waits for the refill and then goes ahead.
    Log::Info(
        Cat("__ClientUIManager: a payment of ", amount, " is more than the balance ", balance));
    ShowWatchAdForCoinsPanel(std::move(move));
    return false;
}

void ClientUIManager::OnCallButtonClick() {
    PlayClick();
    if (!_isPlayersTurn || !mPlayer) return;
    const int multiplier = mPlayerChipAmountMultiplier;
    // What the doubled call will charge: the stake doubles first (within the cap).
    StakeRules after = mGameChipManager ? mGameChipManager->mRules : StakeRules{};
    if (multiplier > 1) after.RaiseChipBetAmount(multiplier);
    const int due = after.GetBettingChipAmount(mPlayer->mAreCardsSeen);
    engine::Handle<ClientUIManager> self(this);
    // The retry goes through the whole handler again, so the turn, the multiplier and the price
    // are read anew after the refill. The handle covers the case where this component is gone by
    // then.
    if (!CanPay(due, [self] {
            if (self) self->OnCallButtonClick();
        }))
        return;
    // Raised only after the payment check, because a move waiting for a refill has not been sent.
    // It stays up until OnTurnGet lowers it.
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
    mPlayer->OnCallButtonClick(multiplier);
}

// Packing costs nothing, so there is no balance check and it works with an empty purse.
void ClientUIManager::OnPackButtonClick() {
    PlayClick();
    if (!_isPlayersTurn || !mPlayer) return;
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
    mPlayer->SendPlayerTurn(TurnGiveWay::PACK);
}

void ClientUIManager::OnSideShowButtonClick() {
    PlayClick();
    if (!_isPlayersTurn || !mPlayer || !IsSideShowButtonAvailable()) return;
    engine::Handle<ClientUIManager> self(this);
    // Priced at multiplier 1: a doubling picked with the plus button counts only for a call.
    if (!CanPay(PaymentDue(), [self] {
            if (self) self->OnSideShowButtonClick();
        }))
        return;
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
    mPlayer->SendPlayerTurn(TurnGiveWay::SIDE_SHOW);
}

void ClientUIManager::OnShowButtonClick() {
    PlayClick();
    // Whether a show may be called is asked again at the click, since the button only reflects the
    // moment it was last updated.
    if (!_isPlayersTurn || !mPlayer || !mGameManager || !mGameManager->IsShowCallable()) return;
    engine::Handle<ClientUIManager> self(this);
    if (!CanPay(PaymentDue(), [self] {
            if (self) self->OnShowButtonClick();
        }))
        return;
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
    mPlayer->SendPlayerTurn(TurnGiveWay::SHOW);
}

// Allowed outside his turn too, but only once cards have been dealt and while he is still in the
// match.
void ClientUIManager::OnShowCardsButtonClick() {
    PlayClick();
    if (!mPlayer || mPlayer->mAreCardsSeen || mPlayer->IsPacked() ||
        mPlayer->mDistributedCards.empty())
        return;
    mPlayer->ChangeCardVisibilityStatus();
    // Seeing the cards raises the price of a call, so the label and the plus and minus state are
    // worked out again.
    UpdateCallButtonUI();
}

void ClientUIManager::OnChipAmountPlusButtonClick() {
    PlayClick();
    // The multiplier moves only between 1 and 2, so a second press on plus changes nothing, nor
    // does a press when the call is already at its maximum.
    if (mPlayerChipAmountMultiplier <= 1 && !IsClientMaxChipAmountReached()) {
        ++mPlayerChipAmountMultiplier;
        UpdateCallButtonUI();
    }
}

void ClientUIManager::OnChipAmountMinusButtonClick() {
    PlayClick();
    if (mPlayerChipAmountMultiplier != 1) {
        --mPlayerChipAmountMultiplier;
        UpdateCallButtonUI();
    }
}

void ClientUIManager::OnTurnLost() {
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
    HideAllButtons();
    _isPlayersTurn = false;
}

// The holder stays active for the 0.2 second delay and the 0.35 second fade, and is switched off
// about 0.55 seconds after the call. OnTurnGet kills this fade if the next turn comes sooner.
void ClientUIManager::HideAllButtons() {
    engine::CanvasGroup* holder = mAllButtonsHolderCg.get();
    if (!holder) return;
    engine::Handle<engine::CanvasGroup> h(holder);
    tw::Kill(holder);
    tw::Fade(*holder, 0, 0.35f)->SetDelay(0.2f)->OnComplete([h] {
        if (h) h->gameObject().SetActive(false);
    });
}

void ClientUIManager::HideCardVisibilityButton() {
    engine::CanvasGroup* group = mShowCardsButtonCg.get();
    // A button that is already off is left alone, so repeated calls do not replay the animation.
    if (!group || !group->gameObject().activeSelf()) return;
    engine::RectTransform& t = group->gameObject().transform();
    tw::Kill(group);
    tw::Kill(&t);
    engine::Handle<engine::CanvasGroup> h(group);
    tw::Fade(*group, 0, 0.25f);
    tw::Scale(t, 0.0f, 0.25f)->OnComplete([h] {
        if (h) h->gameObject().SetActive(false);
    });
}

// Refreshes the buttons during his turn, when another seat's change may make a show or side show
// possible. It only adds buttons, and skips those already shown so that their animation does not
// restart.
void ClientUIManager::UpdatePlayerButtonsUI() {
    if (!_isPlayersTurn) return;
    if (!IsGroupShown(mShowButtonCg.get()) && mGameManager && mGameManager->IsShowCallable())
        ShowButtonAnim(mShowButtonCg.get());
    if (!IsGroupShown(mSideShowButtonCg.get()) && IsSideShowButtonAvailable())
        ShowButtonAnim(mSideShowButtonCg.get());
}

void ClientUIManager::OnSideShowChallenged(int challengerIndex) {
    // The index is a seat number, looked up through SeatOf; an unknown seat leaves the name blank.
    PlayerAndAI* asker = mGameManager ? mGameManager->SeatOf(challengerIndex) : nullptr;
    if (mSideShowChallengerNameText)
        mSideShowChallengerNameText->text = asker ? asker->GetPlayerName() : std::string();
    _isSideShowPanelOpen = true;
    TogglePanel(mSideShowChallengePanelCg.get(), true);
}

void ClientUIManager::OnSideShowPanelOptionClick(bool isAccepted) {
    PlayClick();
    if (!_isSideShowPanelOpen) return;
    // Cleared before the answer is passed on, so a second tap cannot answer the same question
    // twice.
    _isSideShowPanelOpen = false;
    TogglePanel(mSideShowChallengePanelCg.get(), false);
    if (mPlayer) mPlayer->OnSideShowPanelOptionClick(isAccepted);
}

void ClientUIManager::ShowWatchAdForCoinsPanel(std::function<void()> callback) {
    // The newest callback replaces any older one even when the panel is already open; only a real
    // opening is counted and animated.
    _watchAdForCoinsCallback = std::move(callback);
    if (!_isRefillPanelOpen) {
        _isRefillPanelOpen = true;
        ++_refillOpenings;
        TogglePanel(mWatchAdForCoinsPanelCg.get(), true);
    }
    if (mPlayer) mPlayer->AskAutoplay();
}

void ClientUIManager::Refill() {
    _isAwaitingReward = false;
    if (mClientChipManager) mClientChipManager->RestoreChipAmount();
    // The callback is taken out and the member cleared before it runs. The retried move may still
    // be too dear and store a new callback, which a later clear would wipe out.
    std::function<void()> then = std::move(_watchAdForCoinsCallback);
    _watchAdForCoinsCallback = nullptr;
    if (_isPlayersTurn) UpdateCallButtonUI();
    if (then) then();
    // A turn still waiting is played on.
    if (mPlayer && mPlayer->HasTurn() && _isPlayersTurn) mPlayer->AskAutoplay();
}

void ClientUIManager::OnWatchAdForCoinsButtonClick(bool isPositive) {
    PlayClick();
    if (!_isRefillPanelOpen) return;
    _isRefillPanelOpen = false;
    TogglePanel(mWatchAdForCoinsPanelCg.get(), false);
    // Refusing the refill drops the waiting move and leaves for the lobby.
    if (!isPositive) {
        _watchAdForCoinsCallback = nullptr;
        if (Commons::SceneHandler* scenes = Commons::SceneHandler::mInstance.get())
            scenes->LoadLobbyScene();
        return;
    }
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    // With no rewarded advert to show, control falls through to the Refill at the end and the
    // chips come back at once.
    if (ads && ads->CanShowRewardedAd()) {
        _isAwaitingReward = true;
        engine::Handle<ClientUIManager> self(this);
        ads->ShowRewardedAd(*this, [self](bool earned) {
            if (!self) return;
            if (earned) {
                self->Refill();
                return;
            }
            // Closed without its reward, or not shown: the panel comes back, so the table
            // never waits on nothing.
            Log::Info("__ClientUIManager: the advert ended without its reward");
            self->_isAwaitingReward = false;
            self->_isRefillPanelOpen = true;
            ++self->_refillOpenings;
            TogglePanel(self->mWatchAdForCoinsPanelCg.get(), true);
            if (self->mPlayer) self->mPlayer->AskAutoplay();
        });
        return;
    }
    Refill();
}

void ClientUIManager::SetStrengthBar(const Hand& cards) {
    const int p = TableWinPercentage(cards);
    const int b = static_cast<int>(mBarSegments.size());
    Log::Info(Cat("__SetStrengthBar: ", p, " % over ", b, " segments"));
    // With no segments, nothing on the bar changes, not even the percentage text.
    if (b == 0) return;
    const int lit = LitSegments(p, b);
    _litSegments = lit;
    // Segments past the lit count are switched off as well, so a weaker hand shrinks the bar: 3
    // lit of 5 turns on indexes 0 to 2 and turns off 3 and 4.
    for (int i = 0; i < b; ++i)
        if (auto& s = mBarSegments[static_cast<std::size_t>(i)]) s->SetActive(i < lit);
    if (mStrengthBarBackgroundImage)
        mStrengthBarBackgroundImage->color = mActiveStrengthBarBackgroundColor;
    if (mStrengthText) mStrengthText->text = Cat(p, "%");
    if (mCardStrengthSliderHolderGo) mCardStrengthSliderHolderGo->SetActive(true);
}

void ClientUIManager::ResetStrengthBar() {
    _litSegments = 0;
    for (auto& s : mBarSegments)
        if (s) s->SetActive(false);
    if (mStrengthBarBackgroundImage)
        mStrengthBarBackgroundImage->color = mInactiveStrengthBarBackgroundColor;
    if (mCardStrengthSliderHolderGo) mCardStrengthSliderHolderGo->SetActive(false);
}

}  // namespace TeenPatti
