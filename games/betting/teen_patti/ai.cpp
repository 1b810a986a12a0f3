/*
 * Plays a bot's seat on top of the shared PlayerAndAI behaviour. SetCards turns the hand into a
 * chip budget, and each turn weighs the running tally of payments against it to choose a move.
 * Turns and side show answers are delivered through delayed callbacks linked to this component, so
 * the game waits for the callback rather than a return value. A round restart clears the tally and
 * the budget, and SetCards must set a new budget before the next turn.
 */
#include "games/betting/teen_patti/ai.h"

#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/rules/bot_rules.h"
#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "shell/overlay/emoji_manager.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
using engine::Random;
namespace tw = engine::tw;

namespace {

void Emoji(int seat, Commons::Utilities::Emoji emoji, int chance) {
    if (Commons::Utilities::EmojiManager* m = Commons::Utilities::EmojiManager::Instance.get())
        m->ShowEmoji(emoji, seat, chance, false);
}

// The list must not be empty, because the picked element is dereferenced without a check.
Commons::Utilities::Emoji Pick(std::initializer_list<Commons::Utilities::Emoji> options) {
    const int n = static_cast<int>(options.size());
    return *(options.begin() + Random::Range(0, n));
}

}  // namespace

void AI::SetCards(const CardViews& cardTransforms, const Hand& cards) {
    PlayerAndAI::SetCards(cardTransforms, cards);
    _possibleWinPercentage = TableWinPercentage(mDistributedCards);
    // Without its managers the bot still gets a budget, reckoned for one seat and a limit of
    // 10000.
    const int seats = mGameManager ? static_cast<int>(mGameManager->mPlayingPlayers.size()) : 1;
    const int limit = mGameChipManager ? mGameChipManager->mRules.mMaxTotalChipAmount : 10000;
    int budget = BotBudget(_possibleWinPercentage, limit, seats, mExtraCoinBetPercentage);
    budget = BotBudgetWithFloor(budget, mMinMaxRandomInitialChipCount, TableRandom());
    _maxTotalBettingChipAmount = budget;
    // The share is for the log only, and its divisor falls back to 1 when no one is playing. With
    // a limit of 10000 and 5 seats it prints 2000.
    Log::Info(Cat("__AI.SetCards: player ", mPlayerIndex, " win % = ", _possibleWinPercentage,
                  ", share = ", limit / (seats > 0 ? seats : 1), ", budget = ", budget));
}

void AI::OnPlayerTurn(TurnCallback callback) {
    // The base gets no callback, since the bot reports its own move once the delay is over.
    PlayerAndAI::OnPlayerTurn(nullptr);
    if (!mAreCardsSeen &&
        BotSeesCards(_totalBetChipAmount, mMaxChipCountPlayWhereAICanStayHidden, TableRandom()))
        ChangeCardVisibilityStatus();
    const bool showCallable = mGameManager && mGameManager->IsShowCallable();
    // The move is settled before the delay, from the tally as it stands without this turn's
    // payment.
    const TurnGiveWay move = BotMove(_totalBetChipAmount, _maxTotalBettingChipAmount, showCallable);
    const float delay = Random::Range(mCallMinMaxDelay.first, mCallMinMaxDelay.second);
    engine::Handle<AI> self(this);
    auto act = [self, move, callback = std::move(callback)] {
        if (!self) return;
        AI& ai = *self;
        GameChipManager* chips = ai.mGameChipManager;
        if (move == TurnGiveWay::CALL) {
            if (BotDoublesStake(TableRandom())) {
                // Raising comes before the tally below asks for the betting amount, so that amount
                // is read after the raise.
                if (chips) chips->RaiseChipBetAmount(2);
                Emoji(
                    ai.mPlayerIndex,
                    Pick({Commons::Utilities::Emoji::LAUGH, Commons::Utilities::Emoji::SURPRISED}),
                    25);
            } else {
                Emoji(
                    ai.mPlayerIndex,
                    Pick({Commons::Utilities::Emoji::LAUGH, Commons::Utilities::Emoji::CRY,
                          Commons::Utilities::Emoji::ANGRY, Commons::Utilities::Emoji::SURPRISED}),
                    25);
            }
        } else if (move == TurnGiveWay::SHOW) {
            Emoji(ai.mPlayerIndex,
                  Pick({Commons::Utilities::Emoji::LAUGH, Commons::Utilities::Emoji::CRY,
                        Commons::Utilities::Emoji::ANGRY, Commons::Utilities::Emoji::SURPRISED}),
                  25);
        } else {
            Emoji(ai.mPlayerIndex,
                  Pick({Commons::Utilities::Emoji::CRY, Commons::Utilities::Emoji::ANGRY}), 40);
        }
        // Counted for every move, a pack too: the tally only steers this bot.
        if (chips)
            ai._totalBetChipAmount = SaturatingAdd(ai._totalBetChipAmount,
                                                   chips->GetBettingChipAmount(ai.mAreCardsSeen));
        Log::Info(Cat("__AI.OnPlayerTurn: player ", ai.mPlayerIndex, " ", TurnGiveWayName(move)));
        ai.ToggleTurnIndication(false, false);
        // Called last, so the tally and the turn indicator are already up to date if the callback
        // moves the game on.
        if (callback) callback(move);
    };
    tw::DelayedCall(delay, std::move(act))->SetLink(*this);
}

void AI::OnSideShowChallenged(int challengerIndex, AnswerCallback callback) {
    PlayerAndAI::OnSideShowChallenged(challengerIndex, nullptr);
    const float delay = Random::Range(mSideShowMinMaxDelay.first, mSideShowMinMaxDelay.second);
    auto answer = [callback = std::move(callback)] {
        // Drawn when the delay ends, not when the challenge arrives. The lambda uses nothing of
        // the bot, so it needs no handle to it.
        const bool accepted = BotAcceptsSideShow(TableRandom());
        if (callback) callback(accepted);
    };
    tw::DelayedCall(delay, std::move(answer))->SetLink(*this);
}

void AI::ShowCards(float showDur) {
    for (std::size_t i = 0; i < mDistributedCardTransforms.size(); ++i) {
        engine::RectTransform* view = mDistributedCardTransforms[i].get();
        if (!view) continue;
        if (mRevealCardsParentTrans)
            view->gameObject().SetParent(&mRevealCardsParentTrans->gameObject());
        // Each card in turn goes to the front, so later cards overlap earlier ones.
        view->gameObject().SetAsLastSibling();
        // Stops movement left from dealing or an earlier reveal before new tweens take over the
        // same card.
        tw::Kill(view);
        if (mCardsAnimation) mCardsAnimation->FlipCard(view->gameObject(), 0.35f);
        const float k = static_cast<float>(i);
        // Cards fan out from the start position by index: a start of 0 and a gap of 40 across put
        // three cards at 0, 40 and 80.
        tw::AnchorPos(*view,
                      mCardRevealInitPos + engine::Vec2{mCardGapPerRevealingCard.x * k,
                                                        mCardGapPerRevealingCard.y * k},
                      0.35f);
        tw::Scale(*view, mRevealingCardScale, 0.35f);
        tw::LocalRotate(*view, {0, 0, 0}, 0.35f);
    }
    // Zero or a negative duration leaves the cards revealed. Otherwise they go back later, unless
    // the seat's card list has been emptied by then.
    if (showDur > 0) {
        engine::Handle<AI> self(this);
        tw::DelayedCall(showDur, [self] {
            if (self && !self->mDistributedCardTransforms.empty()) self->RepositionCards(false);
        })->SetLink(*this);
    }
}

void AI::OnRoundRestart() {
    PlayerAndAI::OnRoundRestart();
    // A tally carried over would eat into the next round's budget.
    _totalBetChipAmount = 0;
    _maxTotalBettingChipAmount = 0;
}

}  // namespace TeenPatti
