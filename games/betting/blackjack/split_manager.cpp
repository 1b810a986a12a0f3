/*
 * Splits the player's pair into two hands, plays them one after the other and settles them the
 * same way. InitSplit hands over the cards and starts a loop: GiveSplitTurn asks Player for a
 * choice, OnPlayerTurnGive applies it, and this repeats until the list of hands in play is empty
 * and GameManager ends the match. DeclareWinner settles hand 0, then hand 1, through chained
 * callbacks, the last of which restarts the match. Delayed lambdas check a Handle first, because
 * the component may be gone by then.
 */
#include "games/betting/blackjack/split_manager.h"

#include <algorithm>

#include "engine/tweens.h"
#include "games/betting/blackjack/blackjack_ui.h"
#include "games/betting/blackjack/cards_holder_manager.h"
#include "games/betting/blackjack/game_manager.h"
#include "games/betting/blackjack/player.h"

namespace Blackjack {

namespace {
// Both the badges' travel time and the delay before the first turn, so the choice is offered once
// they have arrived.
constexpr float kBadgeMoveDur = 0.35f;
constexpr float kSettleWait = 1.0f;
}  // namespace

void SplitManager::Awake() {
    Instance = this;
}

void SplitManager::OnDestroy() {
    // Clears Instance only if it still points here, so a component that registered later keeps its
    // place.
    if (Instance.get() == this) Instance = nullptr;
}

void SplitManager::Start() {
    if (!_gameManager) _gameManager = GameManager::Instance;
    if (!_player) _player = Player::Instance;
    for (std::size_t i = 0; i < 2; ++i) {
        if (engine::CanvasGroup* cg = mSplitPlayerIBetAmountHolderCg[i].get()) {
            // InitSplit moves the badge onto the main bet label and needs this layout position to
            // send it back.
            _splitPlayerIInitPos[i] = cg->transform().anchoredPosition;
            ToggleCanvasGroup(cg, false, true);
        }
    }
}

void SplitManager::InitSplit(Chips betAmount) {
    CardsHolderManager* initial = mInitialPlayerICardsHolderManager.get();
    if (!initial || !_gameManager) return;
    const auto visuals = initial->CardTransforms;
    const auto cards = initial->Cards;
    const engine::Vec2 home = mInitialPlayerIBetAmountHolderTrans
                                  ? mInitialPlayerIBetAmountHolderTrans->anchoredPosition
                                  : engine::Vec2{0, 0};
    // The bound comes from cards but the index is also used on visuals, so the two lists must stay
    // parallel.
    for (std::size_t i = 0; i < 2 && i < cards.size(); ++i) {
        if (CardsHolderManager* h = mSplitPlayerICardsHolderManager[i].get()) {
            h->AddCard(visuals[i].get(), cards[i]);
        }
        if (engine::CanvasGroup* cg = mSplitPlayerIBetAmountHolderCg[i].get()) {
            // Stops a move still running on the badge, which would otherwise overwrite the
            // position set next.
            engine::tw::Kill(&cg->transform());
            cg->transform().anchoredPosition = home;
            if (engine::Text* t = mSplitPlayerIBetAmountText[i].get())
                t->text = FormatChips(betAmount);
            ToggleCanvasGroup(cg, true, true);
            engine::tw::AnchorPos(cg->transform(), _splitPlayerIInitPos[i], kBadgeMoveDur);
        }
    }
    ToggleCanvasGroup(mInitialPlayerIBetAmountHolderCg.get(), false, true);
    initial->ResetData();
    _splitPlayingPlayerIndexes = {0, 1};
    _isSplitLeftPlayerTurn = true;
    mIsSplit = true;
    Invoke(&SplitManager::GiveSplitTurn, kBadgeMoveDur);
}

// With one hand left the list alone decides: {1} gives 1 whatever the turn flag says. The flag
// counts only while both hands are in play.
int SplitManager::CurrentHand() const {
    if (_splitPlayingPlayerIndexes.empty()) return -1;
    if (_splitPlayingPlayerIndexes.size() == 1) return _splitPlayingPlayerIndexes.front();
    return _isSplitLeftPlayerTurn ? 0 : 1;
}

void SplitManager::GiveSplitTurn() {
    const int current = CurrentHand();
    if (current < 0) {
        if (_gameManager) _gameManager->EndMatch();
        return;
    }
    CardsHolderManager* hand =
        mSplitPlayerICardsHolderManager[static_cast<std::size_t>(current)].get();
    if (!hand) return;
    engine::Handle<SplitManager> self(this);
    auto give = [self, current] {
        if (!self) return;
        auto& hands = self->mSplitPlayerICardsHolderManager;
        CardsHolderManager* h = hands[static_cast<std::size_t>(current)].get();
        CardsHolderManager* o = hands[static_cast<std::size_t>(1 - current)].get();
        if (h) h->ToggleCards(true);
        if (o) o->ToggleCards(false);
        if (self->_player && h) {
            self->_player->GiveTurn(
                [self](PlayerTurn t) {
                    if (self) self->OnPlayerTurnGive(t);
                },
                h);
        }
    };
    // A hand fresh from the split holds one card, so it is dealt its second and the choice waits
    // for the card's move time. Larger hands are offered the choice at once.
    if (hand->Cards.size() == 1 && _gameManager) {
        _gameManager->SendCard(hand);
        Invoke(give, hand->mCardMoveDur);
        return;
    }
    give();
}

// Expects 0 or 1, so that 1 - hand is the other one. When the left hand stands the list is {1}, so
// hand 0 is toggled off and hand 1 on. When the right one stands too, the list is empty and both
// go off.
void SplitManager::ChangeTurn(int hand) {
    const int other = 1 - hand;
    CardsHolderManager* h = mSplitPlayerICardsHolderManager[static_cast<std::size_t>(hand)].get();
    CardsHolderManager* o = mSplitPlayerICardsHolderManager[static_cast<std::size_t>(other)].get();
    const bool otherLeft =
        std::find(_splitPlayingPlayerIndexes.begin(), _splitPlayingPlayerIndexes.end(), other) !=
        _splitPlayingPlayerIndexes.end();
    if (otherLeft) {
        if (h) h->ToggleCards(false);
        if (o) o->ToggleCards(true);
    } else {
        if (h) h->ToggleCards(false);
        if (o) o->ToggleCards(false);
    }
    _isSplitLeftPlayerTurn = !_isSplitLeftPlayerTurn;
}

void SplitManager::OnPlayerTurnGive(PlayerTurn playerTurn) {
    const int current = CurrentHand();
    if (current < 0) return;
    CardsHolderManager* hand =
        mSplitPlayerICardsHolderManager[static_cast<std::size_t>(current)].get();
    if (!hand) return;
    // Captures the raw this, so the delayed callback has to test self before calling it.
    auto remove = [this](int h) {
        auto& v = _splitPlayingPlayerIndexes;
        v.erase(std::remove(v.begin(), v.end(), h), v.end());
    };
    if (playerTurn == PlayerTurn::HIT && _gameManager) {
        _gameManager->SendCard(hand);
        engine::Handle<SplitManager> self(this);
        Invoke(
            [self, current, remove] {
                if (!self) return;
                CardsHolderManager* h =
                    self->mSplitPlayerICardsHolderManager[static_cast<std::size_t>(current)].get();
                // 10 + 6 + 8 makes 24 and drops the hand; exactly 21 stays in the list and is
                // offered another turn.
                if (h && GameData::IsBust(h->mCardPoints)) {
                    remove(current);
                    self->ChangeTurn(current);
                }
                self->GiveSplitTurn();
            },
            hand->mCardMoveDur);
        return;
    }
    // Stand (the bar offers nothing else after a split).
    remove(current);
    // The hand has already left the list here, which GiveSplitTurn relies on: its CurrentHand
    // reads that list to find who plays next.
    ChangeTurn(current);
    GiveSplitTurn();
}

void SplitManager::DeclareWinner() {
    if (!_gameManager) return;
    auto& hands = mSplitPlayerICardsHolderManager;
    if (hands[0]) hands[0]->ToggleCards(true);
    if (hands[1]) hands[1]->ToggleCards(false);
    engine::Handle<SplitManager> self(this);
    Invoke(
        [self] {
            if (!self || !self->_gameManager) return;
            auto& hs = self->mSplitPlayerICardsHolderManager;
            engine::CanvasGroup* badge0 = self->mSplitPlayerIBetAmountHolderCg[0].get();
            self->_gameManager->DeclareWinner(
                hs[0].get(), badge0 ? &badge0->transform() : nullptr,
                self->mSplitPlayerIBetAmountText[0].get(), [self] {
                    if (!self) return;
                    auto& h2 = self->mSplitPlayerICardsHolderManager;
                    if (h2[0]) h2[0]->ToggleCards(false);
                    if (h2[1]) h2[1]->ToggleCards(true);
                    self->Invoke(
                        [self] {
                            if (!self || !self->_gameManager) return;
                            engine::CanvasGroup* badge1 =
                                self->mSplitPlayerIBetAmountHolderCg[1].get();
                            // The restart needs only GameManager, so its own Handle is captured
                            // and the restart still happens if this component has gone.
                            engine::Handle<GameManager> game = self->_gameManager;
                            self->_gameManager->DeclareWinner(
                                self->mSplitPlayerICardsHolderManager[1].get(),
                                badge1 ? &badge1->transform() : nullptr,
                                self->mSplitPlayerIBetAmountText[1].get(), [game] {
                                    if (game) game->RestartMatch();
                                });
                        },
                        kSettleWait);
                });
        },
        kSettleWait);
}

void SplitManager::ResetData() {
    _isSplitLeftPlayerTurn = true;
    mIsSplit = false;
    // An empty list makes CurrentHand return -1. The recorded badge positions are kept, since
    // Start takes them only once.
    _splitPlayingPlayerIndexes.clear();
    for (std::size_t i = 0; i < 2; ++i) {
        if (mSplitPlayerICardsHolderManager[i]) mSplitPlayerICardsHolderManager[i]->ResetData();
        ToggleCanvasGroup(mSplitPlayerIBetAmountHolderCg[i].get(), false, false);
    }
}

// A missing holder counts as not bust. Totals of 22 and 25 give true, 22 and 21 give false.
bool SplitManager::DidBothSideBust() const {
    for (const auto& h : mSplitPlayerICardsHolderManager) {
        if (!h || !GameData::IsBust(h->mCardPoints)) return false;
    }
    return true;
}

}  // namespace Blackjack
