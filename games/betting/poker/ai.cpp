/*
 * Brings together two things that can finish in either order: a turn opening and the background
 * win estimate arriving. OnPlayerTurn schedules SendTurn when an estimate is at hand; if not,
 * OnWinProbability does so when the result comes in. SendTurn passes the seat's state to
 * DecideBotTurn, enters a raise with the chip manager, closes the turn and then reports the
 * choice. _turnCallback marks an open turn and _isAnswerScheduled an answer on its way; together
 * they keep a turn from being answered twice.
 */
#include "games/betting/poker/ai.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tweens.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/deck_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_manager.h"
#include "shell/overlay/emoji_manager.h"

namespace Poker {
namespace {

double Now() {
    return engine::ToSeconds(engine::Runtime::Get().time().time);
}

}  // namespace

void AI::Awake() {
    PlayerAndAI::Awake();
    _estimateSeeds = engine::Rng::FromRoot();
}

// Run this once per hand. A call in mid-hand would take the reduced stack as the starting one and
// set the running total of chips given back to 0, and DecideBotTurn is handed both. The -1 means
// "no estimate yet" and makes the first turn wait for a fresh one.
void AI::OnMatchInit() {
    _initTotalChipAmount = Chips();
    _bluffPercentage = engine::Random::Range(20, 80);
    if (mBluffPercentageText) mBluffPercentageText->text = std::to_string(_bluffPercentage);
    _totalChipGiveAmount = 0;
    _winProbability = -1;
    // The last hand's chance says nothing about this one.
    _prevWinProbability = -1;
    _isInitialTurn = true;
}

void AI::OnPlayerTurn(TurnCallback callback) {
    // The base class gets no callback; the seat's answer goes through _turnCallback alone, which
    // is also what IsInTurn reads.
    PlayerAndAI::OnPlayerTurn(nullptr);
    _turnCallback = std::move(callback);
    _turnStartTime = Now();
    _isAnswerScheduled = false;
    // Drawn now, so the answer's time does not hang on when an estimate arrives.
    _answerDelay = engine::Random::Range(mCallMinMaxDelay.x, mCallMinMaxDelay.y);
    // No earlier answer in this hand has asked for an estimate ahead of time, so the first turn
    // asks for one itself, on the board as it lies.
    if (_isInitialTurn) SetWinProbability(false);
    // With no estimate yet nothing is scheduled here; the turn stays open until OnWinProbability
    // schedules the answer.
    if (_winProbability == -1) return;
    ScheduleSendTurn(_answerDelay);
}

void AI::ScheduleSendTurn(float delay) {
    _isAnswerScheduled = true;
    ++_answersScheduled;
    Invoke(&AI::SendTurn, delay);
}

// Estimates from the two own cards and the board, on request with the next batch already added.
// Before the flop that makes 2 + 3 = 5 cards, after the flop 5 + 1 = 6. With the river down there
// are 7, the most an estimate takes, so nothing is added.
void AI::SetWinProbability(bool isPredictingNextRound) {
    if (!mGameManager) return;
    Cards cards = DistributedCards;
    const Cards& board = mGameManager->mCommunityCardsManager->CommunityCards;
    cards.insert(cards.end(), board.begin(), board.end());
    if (isPredictingNextRound && cards.size() <= 6) {
        const int next = mGameManager->mGameLoop->mRoundCount == 0 ? 3 : 1;
        const Cards peek = mGameManager->mDeckManager->GetCommunityCards(next, false).second;
        cards.insert(cards.end(), peek.begin(), peek.end());
    }
    AI* self = this;
    // The callback holds a bare pointer to this seat. The hand's token is what drops a result that
    // arrives after the hand has moved on.
    _cardStrength.GetWinProbability(std::move(cards), _estimateSeeds.NextU64(),
                                    mGameManager->HandToken(),
                                    [self](int p) { self->OnWinProbability(p); });
}

void AI::OnWinProbability(int winProbability) {
    // Stored even when an answer is already scheduled: SendTurn reads the field when its timer
    // fires, so it decides on the newest estimate.
    _winProbability = winProbability;
    if (!mGameManager || !mMaxTotalChipAmountGiveText) return;
    if (!_turnCallback || _isAnswerScheduled) return;
    const double elapsed = Now() - _turnStartTime;
    const float delay = elapsed < mCallMinMaxDelay.x
                            ? engine::Random::Range(mCallMinMaxDelay.x, mCallMinMaxDelay.y) -
                                  static_cast<float>(elapsed)
                            : 0.0f;
    ScheduleSendTurn(delay);
}

void AI::SendTurn() {
    // A turn is answered once: a second scheduled answer finds no turn open.
    if (!_turnCallback || !mGameManager) return;
    GameChipManager* chips = mGameManager->mGameChipManager;
    BotView v;
    v.winProbability = _winProbability;
    v.prevWinProbability = _prevWinProbability;
    v.latestRaise = chips->mLatestRaiseAmount();
    v.bet = chips->GetBettingChipAmount(mPlayerIndex);
    v.stack = Chips();
    v.initTotalChipAmount = _initTotalChipAmount;
    v.bluffPercentage = _bluffPercentage;
    v.totalChipGiveAmount = _totalChipGiveAmount;
    v.isRiskTaker = mIsRiskTaker;
    v.raiseRoll = engine::Random::Range(1, 101);
    const BotAnswer a = DecideBotTurn(v);
    _totalChipGiveAmount = a.totalChipGiveAmount;
    if (!mIsRiskTaker) {
        if (mMaxTotalChipAmountGiveText)
            mMaxTotalChipAmountGiveText->text = std::to_string(a.budget);
        if (mCardWinProbabilityText)
            mCardWinProbabilityText->text = std::to_string(a.usedProbability);
    }
    // The raise is entered before the callback reports RAISE, so whoever handles the answer finds
    // the amount already in the chip manager.
    if (a.turnGiveWay == TurnGiveWay::RAISE) chips->RaiseBetChipAmount(a.raiseAmount);
    if (Commons::Utilities::EmojiManager* emoji =
            Commons::Utilities::EmojiManager::Instance.get()) {
        // Calling against a real raise draws a laugh or an angry face; any other answer, a call
        // with nothing raised included, picks among the first four emojis.
        if (a.turnGiveWay == TurnGiveWay::CALL && v.latestRaise >= 1) {
            emoji->ShowEmoji(engine::Random::Range(0, 2) == 0 ? Commons::Utilities::Emoji::LAUGH
                                                              : Commons::Utilities::Emoji::ANGRY,
                             mPlayerIndex, 70, false);
        } else {
            emoji->ShowEmoji(static_cast<Commons::Utilities::Emoji>(engine::Random::Range(0, 4)),
                             mPlayerIndex, 40, false);
        }
    }
    // The callback is moved out and the turn's state cleared before the call. Code run by the
    // callback may open this seat's next turn, and clearing afterwards would wipe that turn out.
    TurnCallback callback = std::move(_turnCallback);
    _turnCallback = nullptr;
    ToggleTurnIndication(false);
    _turnStartTime = 0;
    _prevWinProbability = _winProbability;
    _isInitialTurn = false;
    _isAnswerScheduled = false;
    // mIsMatchOver is read only after this call, since this very answer may end the match.
    callback(a.turnGiveWay);
    // The chance for the next round's board, ready when this seat is asked again.
    if (a.turnGiveWay != TurnGiveWay::FOLD && !mGameManager->mIsMatchOver) SetWinProbability(true);
}

void AI::ShowCards(float) {
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    for (std::size_t i = 0; i < mDistributedCardTransforms.size(); ++i) {
        engine::RectTransform* card = mDistributedCardTransforms[i].get();
        if (!card || !mRevealCardsParentTrans) continue;
        card->gameObject().SetParent(&mRevealCardsParentTrans->gameObject(), true);
        if (anim) anim->FlipCard(card->gameObject(), 0.35f);
        // The first card goes left of the centre and the second right: with a gap of 40 they land
        // at -40 and 40.
        const engine::Vec2 gap =
            i == 0 ? engine::Vec2{-mCardGapPerRevealingCard.x, -mCardGapPerRevealingCard.y}
                   : mCardGapPerRevealingCard;
        engine::tw::AnchorPos(*card, gap, 0.35f);
        engine::tw::Scale(*card, mRevealingCardScale, 0.35f);
        engine::tw::LocalRotate(*card, {0, 0, 0}, 0.35f);
    }
}

void AI::OnMatchRestart() {
    mIsRiskTaker = false;
    // Stops a SendTurn still waiting on its timer, which could otherwise answer a turn of the next
    // hand. The open turn is dropped without its callback being called.
    CancelInvoke();
    _turnCallback = nullptr;
    _isAnswerScheduled = false;
    PlayerAndAI::OnMatchRestart();
}

}  // namespace Poker
