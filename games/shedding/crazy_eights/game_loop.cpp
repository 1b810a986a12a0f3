/*
 * Runs a round as a chain of callbacks. A seat is asked for a move, the card travels to the
 * discards with its effect applied (or a card is drawn), then the end of the turn checks for a
 * finished round and for a penalty before the next seat is asked. Named suit, pending draw and
 * direction are shared state that carries from turn to turn. Each round has its own _roundToken,
 * which the turn steps compare with the one they started under, so that steps left over from a
 * finished round do nothing.
 */
#include "games/shedding/crazy_eights/game_loop.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/crazy_eights/card_manager.h"
#include "games/shedding/crazy_eights/cards_manager.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "games/shedding/crazy_eights/player_and_ai.h"
#include "games/shedding/crazy_eights/player_ui_manager.h"
#include "games/shedding/crazy_eights/ui_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/ui/animations.h"

namespace CrazyEights {

// Called at the end of a turn. A call of the last card lets the seat go on at once; otherwise a
// hand of exactly one card costs a draw: from two cards, one played without the call, the seat
// goes to 1 and then back to 2. A seat that cannot be found goes on without a penalty.
void PenaltyManager::CheckForPenalty(const PlayerTurnGiveData& data,
                                     std::function<void()> callback) {
    if (data.isLastCardCalled) {
        if (callback) callback();
        return;
    }
    const PlayerAndAI* seat = mGameManager ? mGameManager->Seat(data.playerIndex) : nullptr;
    if (seat && seat->CardCount() == 1) {
        GivePenalty(data.playerIndex, std::move(callback));
        return;
    }
    if (callback) callback();
}

void PenaltyManager::GivePenalty(int penaltyPlayerIndex, std::function<void()> callback) {
    engine::Log::Info(engine::Cat("__GivePenalty: Player ", penaltyPlayerIndex,
                                  " did not call one card and draws a penalty card"));
    const float show = penaltyPlayerIndex == 0 ? ClientPenaltyShowDur : 0.5f;
    if (penaltyPlayerIndex == 0) {
        if (Commons::ToastPanelManager* toast = mPenaltyCardPickUpToast.get())
            toast->TogglePanel(kPenaltyToastText, ClientPenaltyShowDur, nullptr);
    }
    engine::Handle<PenaltyManager> self(this);
    // Two waits in a row: 0.5 before the card is dealt, then show after it has arrived, and only
    // then does the game go on. For seat 0 show is as long as the toast; for a bot it is 0.5.
    Invoke(
        [self, penaltyPlayerIndex, show, callback = std::move(callback)] {
            PenaltyManager* p = self.get();
            if (!p || !p->mCardsManager) return;
            p->mCardsManager->GivePlayerCards(penaltyPlayerIndex, 1, [self, show, callback] {
                if (PenaltyManager* q = self.get()) q->Invoke(callback, show);
            });
        },
        0.5f);
}

int GameLoop::PlayingCount() const {
    return mGameManager ? mGameManager->PlayingCount() : 0;
}

PlayState GameLoop::State() const {
    PlayState s;
    if (mCardsManager) s.top = mCardsManager->TopCard();
    s.targetSuit = mTargetCardType;
    s.pendingDraw = mNextPlayerCardAddCount;
    return s;
}

int GameLoop::GetNextTurnPlayerIndex(int playerIndex, int turnChangeCount) const {
    return NextSeat(playerIndex, turnChangeCount, _isMoveRotationClockwise, PlayingCount());
}

int GameLoop::GetPrevTurnPlayerIndex(int playerIndex, int turnChangeCount) const {
    return PrevSeat(playerIndex, turnChangeCount, _isMoveRotationClockwise, PlayingCount());
}

void GameLoop::InitiateGameplay() {
    // A new token makes callbacks still waiting from the last round stale. The carried state is
    // then reset whatever the first up-card is, so an eight turned up at the start asks nobody for
    // a suit.
    ++_roundToken;
    _dealerIndex = _random.Next(0, PlayingCount());
    _lastPlayerTurnGiveData = {};
    _isMoveRotationClockwise = true;
    mTargetCardType = kNoSuit;
    mNextPlayerCardAddCount = 0;
    engine::Log::Info(engine::Cat("__InitiateGameplay: dealer ", _dealerIndex, ", first card ",
                                  mCardsManager ? mCardsManager->TopCard().ToString() : ""));
    if (UIManager* ui = mUIManager) {
        ui->SetInitialTurnRotation(true);
        engine::Handle<GameLoop> self(this);
        // The first turn does not wait for the arrows, so the direction is read when they have
        // appeared, not captured now: a card played meanwhile may have reversed it.
        ui->ToggleTurnRotationArrows(true, [self] {
            if (self && self->mUIManager)
                self->mUIManager->ChangeTurnRotation(self->_isMoveRotationClockwise);
        });
    }
    MakePlayerGiveTurn(GetNextTurnPlayerIndex(_dealerIndex, 1));
}

void GameLoop::MakePlayerGiveTurn(int playerIndex) {
    PlayerAndAI* seat = mGameManager ? mGameManager->Seat(playerIndex) : nullptr;
    if (!seat) return;
    _currentSeat = playerIndex;
    engine::Handle<GameLoop> self(this);
    const int token = _roundToken;
    seat->GiveCard([self, token](const PlayerTurnGiveData& data) {
        if (self && self->_roundToken == token) self->OnPlayerGiveCard(data);
    });
}

// The seat may answer a pending draw with a card of its own, which is then handled like any play:
// 2 pending and a card that adds 2 leave 4 for the next seat. Without a card it takes the whole
// amount and then still gets its normal turn.
void GameLoop::MakePlayerCardAddOrStack(int playerIndex) {
    PlayerAndAI* seat = mGameManager ? mGameManager->Seat(playerIndex) : nullptr;
    if (!seat) return;
    _currentSeat = playerIndex;
    engine::Handle<GameLoop> self(this);
    const int token = _roundToken;
    seat->AddCardsOrStack([self, token, playerIndex](const PlayerTurnGiveData& data) {
        GameLoop* g = self.get();
        if (!g || g->_roundToken != token) return;
        if (data.cardManager) {
            g->OnPlayerGiveCard(data);
            return;
        }
        engine::Log::Info(engine::Cat("__MakePlayerCardAddOrStack: Player ", playerIndex, " takes ",
                                      g->mNextPlayerCardAddCount, " cards"));
        if (g->mCardsManager) {
            g->mCardsManager->GivePlayerCards(playerIndex, g->mNextPlayerCardAddCount,
                                              [self, token, playerIndex] {
                                                  if (self && self->_roundToken == token)
                                                      self->MakePlayerGiveTurn(playerIndex);
                                              });
        }
        g->mNextPlayerCardAddCount = 0;
        g->HideCardsBadge();
    });
}

void GameLoop::MakePlayerCardTypeSelection(int playerIndex) {
    PlayerAndAI* seat = mGameManager ? mGameManager->Seat(playerIndex) : nullptr;
    if (!seat) return;
    _currentSeat = playerIndex;
    engine::Handle<GameLoop> self(this);
    const int token = _roundToken;
    seat->SetPlayingSuit([self, token](Commons::CardType suit, int index) {
        GameLoop* g = self.get();
        if (!g || g->_roundToken != token) return;
        engine::Log::Info(engine::Cat("__MakePlayerCardTypeSelection: Player ", index, " names ",
                                      SuitName(static_cast<int>(suit))));
        // The suit takes hold only after the toast, so the token is checked a second time: the
        // round may have ended while it was showing. The turn then passes one seat on from the one
        // that named the suit.
        auto next = [self, token, suit, index] {
            GameLoop* h = self.get();
            if (!h || h->_roundToken != token) return;
            h->SetTargetCardType(suit);
            h->MakePlayerGiveTurn(h->GetNextTurnPlayerIndex(index, 1));
        };
        if (PlayerUIManager* ui = g->mPlayerUIManager) {
            ui->ShowCardTypeSelectedToast(suit, next);
        } else {
            next();
        }
    });
}

void GameLoop::OnPlayerGiveCard(const PlayerTurnGiveData& data) {
    _lastPlayerTurnGiveData = data;
    _currentSeat = -1;
    int k = 1;
    CardManager* card = data.cardManager.get();
    if (card) {
        // Told before anything changes, so State() still shows the top card, suit and pending draw
        // that this card was played on.
        if (onCardPlayed) onCardPlayed(*this, data, State());
        engine::Log::Info(engine::Cat("__OnPlayerGiveCard: Player ", data.playerIndex, " plays ",
                                      card->crazyEightCard.ToString(),
                                      data.isLastCardCalled ? " calling one card" : ""));
        // Any played card uses up the named suit. A drawn card does not come this way, so the suit
        // then stands for the next seat.
        if (mTargetCardType != kNoSuit) {
            mTargetCardType = kNoSuit;
            HideCardsBadge();
        }
        const CardEffect effect = EffectOf(card->crazyEightCard.value());
        // Turned before the next seat is worked out in AfterTurnChecks, so a reversal already
        // holds for this move.
        if (effect.reverses) ChangeMoveRotation();
        k = effect.steps;
        if (effect.addsDraw > 0) {
            mNextPlayerCardAddCount += effect.addsDraw;
            ShowCardsBadge(nullptr, PendingDrawText(mNextPlayerCardAddCount));
        }
        engine::Handle<GameLoop> self(this);
        const int token = _roundToken;
        if (mCardsManager) {
            mCardsManager->AddFaceUpCard(*card, 0.35f, [self, token, k] {
                if (self && self->_roundToken == token)
                    self->OnTurnEnd(self->_lastPlayerTurnGiveData, k);
            });
        }
        return;
    }
    // Drawing ends the turn: one card, then one step on, with no play of the card just drawn in
    // the same turn.
    if (data.playerTurnType == PlayerTurnType::CARD_PLAY) {
        engine::Log::Info(engine::Cat("__OnPlayerGiveCard: Player ", data.playerIndex, " draws"));
        engine::Handle<GameLoop> self(this);
        const int token = _roundToken;
        if (mCardsManager) {
            mCardsManager->GivePlayerCards(data.playerIndex, 1, [self, token] {
                if (self && self->_roundToken == token)
                    self->OnTurnEnd(self->_lastPlayerTurnGiveData, 1);
            });
        }
    }
}

void GameLoop::OnTurnEnd(const PlayerTurnGiveData& data, int turnChangeCount) {
    // Checked before the penalty, so the turn that ends the round costs no penalty card.
    if (mGameManager && mGameManager->IsRoundOver(data.playerIndex)) {
        mGameManager->EndRound();
        return;
    }
    engine::Handle<GameLoop> self(this);
    const int token = _roundToken;
    // Here data refers to _lastPlayerTurnGiveData, which the next turn overwrites, so the
    // continuation takes its own copy.
    auto continuation = [self, token, data, turnChangeCount] {
        if (self && self->_roundToken == token) self->AfterTurnChecks(data, turnChangeCount);
    };
    if (mPenaltyManager) {
        mPenaltyManager->CheckForPenalty(_lastPlayerTurnGiveData, continuation);
    } else {
        continuation();
    }
}

void GameLoop::AfterTurnChecks(const PlayerTurnGiveData& data, int turnChangeCount) {
    const int next = GetNextTurnPlayerIndex(data.playerIndex, turnChangeCount);
    const CardManager* card = data.cardManager.get();
    const int value = card ? card->crazyEightCard.value() : 0;
    float wait = 0;
    // The marked seat is one step on, while next lies turnChangeCount steps on: with four seats,
    // clockwise play from 0 and two steps, seat 3 is marked and seat 2 plays. The longer wait
    // leaves time to see the mark.
    if (value == kQueen) {
        const int skipped = GetNextTurnPlayerIndex(data.playerIndex, 1);
        if (PlayerAndAI* s = mGameManager ? mGameManager->Seat(skipped) : nullptr)
            s->ToggleBlockIndication(1);
        if (Commons::Utilities::EmojiManager* e =
                Commons::Utilities::EmojiManager::Instance.get()) {
            const Commons::Utilities::Emoji emoji = _random.Next(0, 2) == 0
                                                        ? Commons::Utilities::Emoji::ANGRY
                                                        : Commons::Utilities::Emoji::CRY;
            e->ShowEmoji(emoji, skipped, 80, false);
        }
        wait = 1;
    }
    engine::Handle<GameLoop> self(this);
    const int token = _roundToken;
    const int seat = data.playerIndex;
    Invoke(
        [self, token, next, seat, value] {
            GameLoop* g = self.get();
            if (!g || g->_roundToken != token) return;
            // The order matters: a pending draw comes before the rest, an eight sends its own
            // player, not the next seat, to name a suit, and everything else, a drawn card with
            // value 0 included, passes the turn on.
            if (g->mNextPlayerCardAddCount > 0) {
                g->MakePlayerCardAddOrStack(next);
            } else if (value == kEight) {
                g->MakePlayerCardTypeSelection(seat);
            } else {
                g->MakePlayerGiveTurn(next);
            }
        },
        wait);
}

void GameLoop::SetTargetCardType(Commons::CardType cardType) {
    mTargetCardType = static_cast<int>(cardType);
    const auto at = static_cast<std::size_t>(mTargetCardType);
    ShowCardsBadge(at < mCardTypeISprite.size() ? mCardTypeISprite[at] : nullptr, "");
}

void GameLoop::ShowCardsBadge(const engine::SpritePtr& sprite, const std::string& str) {
    engine::Image* image = mCardBadgeSprite.get();
    engine::Text* text = mCardBadgeText.get();
    if (sprite) {
        if (image) {
            image->sprite = sprite;
            image->gameObject().SetActive(true);
        }
        if (text) text->gameObject().SetActive(false);
    } else {
        if (text) {
            text->text = str;
            text->gameObject().SetActive(true);
        }
        if (image) image->gameObject().SetActive(false);
    }
    engine::CanvasGroup* cg = mCardsBadgeCg.get();
    if (!cg) return;
    Commons::Animations::ToggleCanvasGroup(cg, true, mBadgeAnimDur);
    // Stops the shrink of a hide that is still running. This happens within one call when a card
    // that adds to the draw is played on a named suit: OnPlayerGiveCard hides the badge and shows
    // it again.
    engine::tw::Kill(&cg->transform());
    engine::tw::Scale(cg->transform(), 1.0f, mBadgeAnimDur)->SetEase(engine::Ease::OutBack);
}

void GameLoop::HideCardsBadge() {
    engine::CanvasGroup* cg = mCardsBadgeCg.get();
    if (!cg) return;
    Commons::Animations::ToggleCanvasGroup(cg, false, mBadgeAnimDur);
    engine::tw::Kill(&cg->transform());
    engine::tw::Scale(cg->transform(), 0.0f, mBadgeAnimDur)->SetEase(engine::Ease::InBack);
}

void GameLoop::ChangeMoveRotation() {
    _isMoveRotationClockwise = !_isMoveRotationClockwise;
    if (mUIManager) mUIManager->ChangeTurnRotation(_isMoveRotationClockwise);
}

void GameLoop::OnRoundEnd() {
    // Cuts off the turn in progress. The named suit and the pending draw are left as they are;
    // InitiateGameplay resets them.
    ++_roundToken;
    _currentSeat = -1;
    if (mUIManager) mUIManager->ToggleTurnRotationArrows(false, nullptr);
    HideCardsBadge();
}

}  // namespace CrazyEights
