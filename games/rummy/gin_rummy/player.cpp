/*
 * Plays the human's seat: it holds the hand both as a flat list and as groups, lays the views out
 * in a fan, and carries a turn from start to end. A turn opens in TradeCard, takes a card through
 * SetCards, throws one through DiscardCard and closes in LoseTurn; the timer and the Knock or Gin
 * button join the same path. A draw or a throw is followed by DoBestSort, which refreshes groups,
 * strips, deadwood count and buttons together. mIsPlayersTurn guards against acting twice, as
 * presses, delayed calls and the timer can arrive after the turn is over.
 */
#include "games/rummy/gin_rummy/player.h"

#include <cmath>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/input_handler.h"
#include "games/rummy/gin_rummy/player_ui_manager.h"
#include "games/rummy/gin_rummy/rules/bot_rules.h"
#include "games/rummy/gin_rummy/table_sounds.h"
#include "games/rummy/gin_rummy/ui_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/vibration.h"

namespace GinRummy {

namespace U = Utilities;

namespace {
constexpr float kPi = 3.14159265358979f;
float Rad(float deg) {
    return deg * kPi / 180.0f;
}
}  // namespace

void Player::Start() {
    mIsFirstTurn = true;
    PlayerAndAi::Start();
}

// Only the last group is examined, as this is the one SetCardColors may leave without a strip.
// With no groups at all the answer is false.
bool Player::IsLastGroupValid() const {
    if (_groupICardTransToCard.empty()) return false;
    return U::GetCardGroupCombo(CardsOf(_groupICardTransToCard.back())) != ComboType::NOT_CORRECT;
}

std::vector<std::vector<engine::Handle<engine::RectTransform>>> Player::GetGroupICardTransforms()
    const {
    std::vector<std::vector<engine::Handle<engine::RectTransform>>> out;
    for (const CardPairs& g : _groupICardTransToCard) {
        std::vector<engine::Handle<engine::RectTransform>> views;
        for (const CardPair& p : g) views.push_back(p.view);
        out.push_back(std::move(views));
    }
    return out;
}

void Player::SetCards(const CardPairs& pairs) {
    // The deal and a later draw share this method. The flag stays set until
    // OnInitCardsDistributionEnd, so dealt cards go to a flat row first and are grouped after the
    // last one has landed.
    if (IsInitialDistribution) {
        PlayerAndAi::SetCards(pairs);
        const int n = static_cast<int>(pairs.size());
        const engine::GenerationToken token =
            mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
        if (n == 0) {
            OnInitCardsDistributionEnd();
            return;
        }
        for (int i = 0; i < n; ++i) {
            engine::RectTransform* v = pairs[static_cast<std::size_t>(i)].view.get();
            if (!v) continue;
            engine::SceneObject& o = v->gameObject();
            o.SetAsLastSibling();
            // The row is centred on x 0: ten cards run from -4.5 to 4.5 gaps. Each card starts
            // 0.06 seconds after the one before, so the tenth leaves at 0.54.
            const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * mXGapPerCard;
            const engine::Vec2 target{x, mInitialCardsYPos};
            const bool isLast = i == n - 1;
            engine::Handle<engine::RectTransform> view(v);
            auto seq = engine::tw::Seq()->SetLink(*this);
            seq->AppendInterval(0.06f * static_cast<float>(i));
            seq->AppendCallback([view, this] {
                PlayShared(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
                if (engine::RectTransform* t = view.get()) {
                    engine::tw::Scale(*t, mCardScale * 0.8f, 0.25f);
                    engine::tw::LocalRotate(*t, {0, 0, 0}, 0.3f);
                }
            });
            seq->Append(engine::tw::AnchorPos(*v, target, 0.25f));
            seq->AppendCallback([view, this] {
                engine::RectTransform* t = view.get();
                if (!t) return;
                if (mCardBuilder) {
                    SetChildActive(t->gameObject(), mCardBuilder->cardLeftShadowIndex, true);
                    SetChildActive(t->gameObject(), mCardBuilder->darkOverlayIndex, false);
                }
                engine::tw::Scale(*t, mCardScale, 0.15f);
            });
            seq->Append(engine::tw::AnchorPosY(*v, mInitialCardsYPos + 20, 0.1f)->SetDelay(0.05f));
            seq->Append(engine::tw::AnchorPosY(*v, mInitialCardsYPos, 0.1f));
            seq->AppendCallback([view, this, isLast, token] {
                engine::RectTransform* t = view.get();
                if (t && mCardsAnimation) mCardsAnimation->FlipCard(t->gameObject(), 0.2f);
                // Only the last card ends the deal, and only while the token of the round it was
                // dealt in is current; otherwise a restart during the deal could have the old deal
                // finish the new one.
                if (!isLast || !token.IsCurrent() || !mGameManager) return;
                mGameManager->RoundLater(*this, 0.2f, [this] { OnInitCardsDistributionEnd(); });
            });
        }
        return;
    }
    // A drawn card joins the hand.
    PlayerAndAi::SetCards(pairs);
    if (mPlayerUIManager) mPlayerUIManager->ActivateCardArrows(false, true);
    for (const CardPair& p : pairs) {
        LastAddedCard = p.card;
        engine::RectTransform* v = p.view.get();
        if (!v) continue;
        engine::SceneObject& o = v->gameObject();
        engine::tw::Kill(v);
        o.SetAsLastSibling();
        if (mCardsAnimation && IsFaceDown(o, mCardBuilder.get()))
            mCardsAnimation->FlipCard(o, mNewCardMoveDur);
        engine::tw::Scale(*v, mCardScale, mNewCardMoveDur);
        if (mCardBuilder) {
            SetChildActive(o, mCardBuilder->cardLeftShadowIndex, true);
            SetChildActive(o, mCardBuilder->cardOverallShadowIndex, false);
        }
    }
    DoBestSort(false);
    if (mPlayerUIManager) mPlayerUIManager->ToggleSkipButton(false, false);
    mIsFirstTurn = false;
    AskAutoplay();
}

// Groups are formed before the game manager hears that the deal is complete, so the hand, strips
// and count are ready when play goes on.
void Player::OnInitCardsDistributionEnd() {
    DoBestSort(true);
    IsInitialDistribution = false;
    if (mGameManager) mGameManager->OnCardDistributionComplete();
    if (mPlayerUIManager) mPlayerUIManager->ToggleBestSortButton(true, false);
}

// With shouldSort the cards are arranged anew, with the click sound; without it the groups are
// formed from the order the cards lie in, which keeps what the player dragged. Only the first form
// asks autoplay, as SetCards and TradeCard ask for themselves.
void Player::DoBestSort(bool shouldSort) {
    if (shouldSort) PlayShared(&Commons::AudioClipsHolder::mButtonClickAudioClip);
    const CardGroup cards = CardsOf(PlayerCardTransToCardList);
    const Arrangement groups = U::GetBestSort(cards, shouldSort, engine::Log::Info);
    SetCardProps(groups);
    // Under autoplay the seat looks at the sorted hand again.
    if (shouldSort) AskAutoplay();
}

// Turns groups of cards back into pairs with views and makes the flat hand the groups joined in
// order. A drag changes only the flat list, so the two differ until the release forms the groups
// again. A card missing from the arrangement would drop out of the hand. The button comes last
// because its offer is read from the new groups.
void Player::SetCardProps(const Arrangement& groups) {
    _groupICardTransToCard.clear();
    CardPairs hand;
    for (const CardGroup& g : groups) {
        CardPairs pairs;
        for (const CardPtr& c : g) {
            const int i = GetIndexOfCard(PlayerCardTransToCardList, c);
            if (i < 0) continue;
            pairs.push_back(PlayerCardTransToCardList[static_cast<std::size_t>(i)]);
        }
        hand.insert(hand.end(), pairs.begin(), pairs.end());
        _groupICardTransToCard.push_back(std::move(pairs));
    }
    PlayerCardTransToCardList = std::move(hand);
    RepositionCards(nullptr);
    SetCardColors(IsLastGroupValid());
    // The count is the deadwood of the groups the strips show, so the label, the strips and the
    // offer of Knock or Gin always tell the same hand.
    mDeadWoodCount = U::GetDeadwood(ShownArrangement());
    if (mPlayerUIManager) mPlayerUIManager->ScoreTextUpdate(mDeadWoodCount);
    ToggleGinOrKnockButton();
}

void Player::SetCardColors(bool isLastGroupValid) {
    if (!mCardComboHighlightManager) return;
    for (std::size_t gi = 0; gi < _groupICardTransToCard.size(); ++gi) {
        // Three groups with an incorrect last one show colours 0 and 1 and hide the third strip.
        // Earlier groups are coloured without a check, so the arrangement must put loose cards
        // last.
        const bool hide = gi + 1 == _groupICardTransToCard.size() && !isLastGroupValid;
        for (const CardPair& p : _groupICardTransToCard[gi]) {
            engine::RectTransform* v = p.view.get();
            if (!v) continue;
            if (hide) {
                mCardComboHighlightManager->HideCardColor(v);
            } else {
                mCardComboHighlightManager->ShowCardColor(v, static_cast<int>(gi));
            }
        }
    }
}

Arrangement Player::ShownArrangement() const {
    Arrangement out;
    for (const CardPairs& g : _groupICardTransToCard) out.push_back(CardsOf(g));
    return out;
}

// After a draw the hand holds one card too many, and the call is worked out with a throw; before
// it, the hand counts as it is. With ten dealt cards the first case is a hand of 11. The deadwood
// here can therefore differ from mDeadWoodCount, which covers all the cards on show.
Utilities::ShownCall Player::CallOffer() const {
    const int extra = mBoardCardsManager ? mBoardCardsManager->mCardCountPerPlayer + 1 : 11;
    return U::GetShownCall(ShownArrangement(),
                           static_cast<int>(PlayerCardTransToCardList.size()) == extra);
}

void Player::LayDownForRoundEnd(bool isCaller) {
    // A caller lays down the groups the label counted; otherwise the hand is laid down in its
    // arrangement with the least deadwood, as the bot's always is.
    if (isCaller || PlayerCardTransToCardList.empty()) return;
    // Only the lists and the count change here: no view is moved, and the strips and the label
    // stay as they were.
    _groupICardTransToCard.clear();
    CardPairs hand;
    for (const CardGroup& g :
         U::GetBestSort(CardsOf(PlayerCardTransToCardList), true, engine::Log::Info)) {
        CardPairs pairs;
        for (const CardPtr& c : g) {
            const int i = GetIndexOfCard(PlayerCardTransToCardList, c);
            if (i >= 0) pairs.push_back(PlayerCardTransToCardList[static_cast<std::size_t>(i)]);
        }
        hand.insert(hand.end(), pairs.begin(), pairs.end());
        _groupICardTransToCard.push_back(std::move(pairs));
    }
    PlayerCardTransToCardList = std::move(hand);
    mDeadWoodCount = U::GetDeadwood(ShownArrangement());
}

void Player::ToggleGinOrKnockButton() {
    if (!mIsPlayersTurn || mIsFirstTurn || !mPlayerUIManager) return;
    const int d = CallOffer().deadwood;
    if (U::IsGinAvailable(d)) {
        mPlayerUIManager->ToggleGinButton(true, false);
    } else if (U::IsKnockAvailable(d)) {
        mPlayerUIManager->ToggleKnockButton(true, false);
    } else {
        mPlayerUIManager->ToggleGinButton(false, false);
        mPlayerUIManager->ToggleKnockButton(false, false);
    }
}

CardPtr Player::GetOptimalDiscardingCard() const {
    return U::GetArrangementDiscard(ShownArrangement(), U::DiscardKey::Point);
}

// Spreads the hand from left to right over an arc whose top is mCenterPos. Passing a view leaves
// that one where it is, for a drag, and makes the others move faster and one after another.
void Player::RepositionCards(const engine::RectTransform* ignoreCardTrans) {
    const float m = ignoreCardTrans ? 0.1f : 0.35f;
    float delay = 0;
    const int n = static_cast<int>(PlayerCardTransToCardList.size());
    const float R = mCurveRadiusMultiplier * mCardSpacing;
    // Half the arc's angle grows with the hand: 11 cards use the full mCurveAngleOffset, 6 cards
    // half of it.
    const float e = mCurveAngleOffset * static_cast<float>(std::max(n - 1, 0)) / 10;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* v =
            PlayerCardTransToCardList[static_cast<std::size_t>(i)].view.get();
        if (!v) continue;
        v->gameObject().SetAsLastSibling();
        if (v == ignoreCardTrans) continue;
        // f runs from 0 at the left to 1 at the right; a lone card takes 0.5 and sits upright at
        // the top. With e at 10 the angles go from 100 through 90 to 80 degrees, and at 90 the
        // target is mCenterPos, since R is taken off again.
        const float f = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        const float angle = 90 + e - 2 * e * f;
        const engine::Vec2 target{mCenterPos.x + R * std::cos(Rad(angle)),
                                  mCenterPos.y + R * std::sin(Rad(angle)) - R};
        const float tilt = mCurveAngleOffset * (1 - 2 * f);
        // A card already within 0.1 of its place only has its tilt corrected, which spares it the
        // swing and keeps it from adding to the delay.
        if (std::abs(v->anchoredPosition.x - target.x) < 0.1f &&
            std::abs(v->anchoredPosition.y - target.y) < 0.1f) {
            if (std::abs(v->localEulerAngles.z - tilt) > 0.01f)
                engine::tw::LocalRotate(*v, {0, 0, tilt}, m);
            continue;
        }
        auto pending = _repositionDelayCardTransToTween.find(v);
        if (pending != _repositionDelayCardTransToTween.end()) {
            // The older delayed move would send the card to an outdated place.
            if (pending->second) pending->second->Kill();
            _repositionDelayCardTransToTween.erase(pending);
        }
        engine::Handle<engine::RectTransform> view(v);
        auto move = [this, view, target, tilt, m] {
            engine::RectTransform* t = view.get();
            if (!t) return;
            _repositionDelayCardTransToTween.erase(t);
            engine::tw::Kill(t);
            const float swing = target.x < t->anchoredPosition.x ? 20.0f : -20.0f;
            auto turn = engine::tw::Seq()->SetLink(t->gameObject());
            turn->Append(engine::tw::LocalRotate(*t, {0, 0, tilt + swing}, 0.6f * m));
            turn->Append(engine::tw::LocalRotate(*t, {0, 0, tilt}, 0.4f * m));
            engine::tw::AnchorPos(*t, target, m);
            if (t->localScale.x != mCardScale.x || t->localScale.y != mCardScale.y)
                engine::tw::Scale(*t, mCardScale, m);
            if (mCardsAnimation && IsFaceDown(t->gameObject(), mCardBuilder.get()))
                mCardsAnimation->FlipCard(t->gameObject(), m);
        };
        if (delay <= 0) {
            move();
        } else {
            _repositionDelayCardTransToTween[v] =
                engine::tw::DelayedCall(delay, move)->SetLink(*this);
        }
        // During a drag each moved card starts 0.03 seconds after the last; after a sort they all
        // start at once.
        if (ignoreCardTrans) delay += 0.3f * m;
    }
    if (mInputHandler && mGameManager) {
        // Drags open again once the last delayed card has had time to arrive: 0.35 seconds after a
        // sort, 0.16 after a drag that moved two cards.
        mGameManager->RoundLater(*this, m + delay, [this] {
            if (mInputHandler) mInputHandler->mIsCardMoving = false;
        });
    }
}

// The turn flags are set before the button and autoplay calls, as both do nothing while
// mIsPlayersTurn is false. On the first turn the skip button appears as well, and no Knock or Gin
// is offered.
void Player::TradeCard(std::function<void()> callback) {
    PlayerAndAi::TradeCard(std::move(callback));
    if (mIsFirstTurn && mPlayerUIManager) mPlayerUIManager->ToggleSkipButton(true, false);
    mIsPlayersTurn = true;
    mIsTakingCard = true;
    if (mPlayerUIManager) mPlayerUIManager->ActivateCardArrows(true, mIsFirstTurn);
    if (mInputHandler) mInputHandler->ToggleInput(true);
    ToggleGinOrKnockButton();
    Commons::Vibration::Vibrate();
    PlayShared(&Commons::AudioClipsHolder::mClientTurnAudioClip);
    AskAutoplay();
}

void Player::DiscardCard(const CardPair& given) {
    // A copy: the pair given may be an entry of the hand, which the removal below shifts.
    const CardPair pair = given;
    const int extra = mBoardCardsManager ? mBoardCardsManager->mCardCountPerPlayer + 1 : 11;
    // A throw needs the extra card, so a repeated call finds one card fewer and does nothing.
    if (!pair.card || static_cast<int>(PlayerCardTransToCardList.size()) != extra) return;
    if (GetIndexOfCard(PlayerCardTransToCardList, pair.card) < 0) return;
    // SetCardColors visits only cards in the hand, so the strip of the leaving card has to be
    // hidden here.
    if (mCardComboHighlightManager && pair.view)
        mCardComboHighlightManager->HideCardColor(pair.view.get());
    RemoveCard(pair.card);
    if (mBoardCardsManager) mBoardCardsManager->AddDiscardedCard(pair, nullptr);
    // Regrouping may bring up Knock or Gin, as the turn is still on; LoseTurn after it hides the
    // buttons.
    DoBestSort(false);
    LoseTurn(mBoardCardsManager ? mBoardCardsManager->mDiscardedCardAnimDur : 0);
}

void Player::LoseTurn(float delay) {
    // A turn ends once: a second press or a late timer finds it over.
    if (!mIsPlayersTurn) return;
    if (mPlayerUIManager) {
        mPlayerUIManager->HideAllButtons(false);
        mPlayerUIManager->DeactivateCardArrows(0.35f);
    }
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(false);
    // The flags fall at once and only EndTurn waits, so a second LoseTurn finds the turn over
    // while the thrown card is still flying.
    mIsPlayersTurn = false;
    mIsTakingCard = false;
    mIsFirstTurn = false;
    if (mInputHandler) mInputHandler->ToggleInput(false);
    if (delay <= 0 || !mGameManager) {
        EndTurn();
        return;
    }
    mGameManager->RoundLater(*this, delay, [this] { EndTurn(); });
}

void Player::OnGinOrKnockButtonClick(bool isGin) {
    // A second press, or a press after the timer played the turn, finds the turn over.
    if (!mGameManager || mGameManager->GetGameStatus() != GameStatus::PLAYING) return;
    if (!mIsPlayersTurn || mIsFirstTurn) return;
    // Taken before the throw, because DiscardCard regroups the hand and the offer would then be
    // worked out without the extra card.
    const U::ShownCall call = CallOffer();
    if (isGin ? !U::IsGinAvailable(call.deadwood) : !U::IsKnockAvailable(call.deadwood)) return;
    PlayShared(&Commons::AudioClipsHolder::mButtonClickAudioClip);
    mGameManager->OnKnockOrGinCall();
    if (mPlayerUIManager) mPlayerUIManager->ToggleBestSortButton(false, false);
    if (mInputHandler) mInputHandler->ToggleInput(false);
    float wait = 0;
    const int extra = mBoardCardsManager ? mBoardCardsManager->mCardCountPerPlayer + 1 : 11;
    if (static_cast<int>(PlayerCardTransToCardList.size()) == extra) {
        // The card whose throw makes the number the call was offered on.
        const int i = GetIndexOfCard(PlayerCardTransToCardList, call.discard);
        if (i >= 0) DiscardCard(PlayerCardTransToCardList[static_cast<std::size_t>(i)]);
        wait = mBoardCardsManager ? mBoardCardsManager->mDiscardedCardAnimDur : 0;
    } else {
        // Called with ten cards at the turn's start: the turn ends without its callback.
        if (mPlayerUIManager) {
            mPlayerUIManager->HideAllButtons(false);
            mPlayerUIManager->DeactivateCardArrows(0.35f);
        }
        mIsPlayersTurn = false;
        mIsTakingCard = false;
    }
    engine::Log::Info(engine::Cat("__OnGinOrKnockButtonClick: ", isGin ? "GIN" : "KNOCK", " with ",
                                  mDeadWoodCount, " deadwood"));
    mGameManager->RoundLater(*this, wait, [this, isGin] {
        auto roundOver = [this, isGin] {
            mGameManager->RoundOver(isGin ? RoundOverType::GIN : RoundOverType::KNOCK,
                                    mPlayerIndex);
        };
        if (mUiManager) {
            // A banner may outlast its round; the token keeps its callback from ending the next
            // one.
            const engine::GenerationToken token = mGameManager->RoundToken();
            mUiManager->ShowKnockOrGinAnim(isGin, [token, roundOver] {
                if (token.IsCurrent()) roundOver();
            });
        } else {
            roundOver();
        }
    });
}

// Finishes the turn for a player who ran out of time: throws if a card was already drawn, passes
// if none may or can be drawn, otherwise draws from the stock and throws half a second later.
void Player::OnTimerEnd() {
    if (!mGameManager || mGameManager->GetGameStatus() != GameStatus::PLAYING) return;
    if (!mIsPlayersTurn) return;
    if (mInputHandler) mInputHandler->ToggleInput(false);
    const int extra = mBoardCardsManager ? mBoardCardsManager->mCardCountPerPlayer + 1 : 11;
    if (static_cast<int>(PlayerCardTransToCardList.size()) == extra) {
        AutoRemoveCard();
        return;
    }
    if (mIsFirstTurn || !mBoardCardsManager || mBoardCardsManager->IsHiddenDeckEmpty()) {
        // The first turn may not draw from the stock: the time running out is a pass.
        LoseTurn(0);
        return;
    }
    mIsTakingCard = false;
    SetCards({mBoardCardsManager->GetHiddenDeckCard(true)});
    mGameManager->RoundLater(*this, 0.5f, [this] { AutoRemoveCard(); });
}

void Player::AutoRemoveCard() {
    // Hand cards can still be dragged during that half second, so the player may have thrown a
    // card already; the turn is then over and this does nothing.
    if (!mGameManager || mGameManager->GetGameStatus() != GameStatus::PLAYING || !mIsPlayersTurn)
        return;
    const CardPtr discard = GetOptimalDiscardingCard();
    const int i = GetIndexOfCard(PlayerCardTransToCardList, discard);
    if (i >= 0) DiscardCard(PlayerCardTransToCardList[static_cast<std::size_t>(i)]);
}

void Player::OnRoundOver() {
    if (mCardComboHighlightManager)
        for (const CardPair& p : PlayerCardTransToCardList)
            if (engine::RectTransform* v = p.view.get())
                mCardComboHighlightManager->HideCardColor(v);
    if (engine::RectTransform* h = mPointsHolderTrans.get())
        engine::tw::AnchorPos(*h, mPointsHolderRoundOverPos, 0.3f);
}

// Delayed moves are killed before their map is cleared, or they could still move cards of the
// finished round. The flags go back to those of a round's start, where the first turn may be
// passed.
void Player::OnRoundRestart() {
    PlayerAndAi::OnRoundRestart();
    for (auto& [view, tween] : _repositionDelayCardTransToTween)
        if (tween) tween->Kill();
    _repositionDelayCardTransToTween.clear();
    _groupICardTransToCard.clear();
    if (mPlayerUIManager) {
        mPlayerUIManager->HideAllButtons(true);
        if (engine::Text* t = mPlayerUIManager->mDeadWoodCountText.get()) t->text = "0/10";
    }
    LastAddedCard = nullptr;
    mIsPlayersTurn = false;
    mIsTakingCard = false;
    if (engine::RectTransform* h = mPointsHolderTrans.get())
        engine::tw::AnchorPos(*h, mPointsHolderGameplayPos, 0.3f);
    mIsFirstTurn = true;
}

void Player::AskAutoplay() {
    if (!mIsPlayersTurn) return;
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

}  // namespace GinRummy
