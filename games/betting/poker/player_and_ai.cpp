/*
 * Holds what the human's and the bots' seats share: the hand's cards, the turn indication, the
 * move badge, the blind marker and chips moving to and from the stack. Cards arrive through
 * SetCards, are laid out by RepositionCards, and stay until OnMatchRestart empties the lists.
 * Stack changes go through DoChipTransaction, which updates the amount at once while the animation
 * runs on. The animations capture handles and test them on completion, because the objects may be
 * gone by then.
 */
#include "games/betting/poker/player_and_ai.h"

#include <algorithm>

#include "card_kit/card.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_manager.h"

namespace Poker {

void PlayerAndAI::Awake() {
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(false, true, false);
}

void PlayerAndAI::Start() {
    if (mBettingChipAmountHolderCg) {
        // The badge's resting place, read before a transaction moves it; DoChipTransaction starts
        // from it and returns to it.
        _bettingChipAmountPos = mBettingChipAmountHolderCg->transform().anchoredPosition;
    }
}

std::string PlayerAndAI::PlayerName() const {
    if (mPlayerProfile) {
        const std::string n = mPlayerProfile->GetPlayerName();
        if (!n.empty()) return n;
    }
    return mName;
}

// Appends to the hand, so the lists must have been emptied by OnMatchRestart first. There must be
// at least as many views as cards, since they are paired by index after the sort.
void PlayerAndAI::SetCards(const CardViews& cardTransforms, const Cards& cards) {
    // Sorted high first with the kit's sort, the views following their cards.
    std::vector<std::shared_ptr<Commons::Card>> records;
    for (const PokerCard& c : cards) {
        records.push_back(std::make_shared<Commons::Card>(c.cardType(), c.value()));
    }
    CardViews views = cardTransforms;
    Commons::CardsHelper::SortCardsByColorAndValue(views, records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        mDistributedCardTransforms.push_back(views[i]);
        DistributedCards.emplace_back(records[i]->cardType(), records[i]->value());
    }
    RepositionCards(true);
}

// Fans the first two cards around the holder's centre. With a gap of 30 and a rotation of 10, the
// first goes to x -30 turned by 10, the second to x 30 turned by -10.
void PlayerAndAI::RepositionCards(bool isInitial) {
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    for (std::size_t i = 0; i < mDistributedCardTransforms.size() && i < 2; ++i) {
        engine::RectTransform* card = mDistributedCardTransforms[i].get();
        if (!card || !mCardsHolderTrans) continue;
        // Keeps the card's place on screen while it changes parent, so the tweens below start from
        // where it was dealt.
        card->gameObject().SetParent(&mCardsHolderTrans->gameObject(), true);
        card->gameObject().SetAsLastSibling();
        const float side = i == 0 ? -1.0f : 1.0f;
        // On the first layout the second card follows the first by 0.05 seconds; later layouts
        // move both together.
        const float delay = isInitial ? 0.05f * static_cast<float>(i) : 0.0f;
        engine::tw::AnchorPos(*card, {side * mSideXGap, -mSideYGap}, mCardMoveDur)->SetDelay(delay);
        engine::tw::LocalRotate(*card, {0, 0, -side * mSideZRot}, mCardMoveDur)->SetDelay(delay);
        engine::tw::Scale(*card, mCardScale, mCardMoveDur)->SetDelay(delay);
        if (builder) {
            if (engine::SceneObject* shadow =
                    card->gameObject().GetChild(builder->cardLeftShadowIndex)) {
                shadow->SetActive(true);
            }
        }
        // Only the human's cards are turned up here. A back with a positive x scale is still
        // showing, so a card already face up is not flipped again on a later call.
        if (mPlayerIndex == 0 && anim && builder) {
            engine::SceneObject* back = card->gameObject().GetChild(builder->cardBackIndex);
            if (back && back->transform().localScale.x > 0) {
                anim->FlipCard(card->gameObject(), mCardMoveDur)->SetDelay(delay);
            }
        }
    }
}

// The callback is ignored here; a derived seat has to keep it and answer the turn.
void PlayerAndAI::OnPlayerTurn(TurnCallback) {
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(true, false, false);
}

void PlayerAndAI::ToggleTurnIndication(bool isActive) {
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(isActive, false, false);
}

void PlayerAndAI::OnPlayerTurnGive(TurnGiveWay turnGiveWay) {
    // Read from the stack that is left, so the move's chips must be deducted before this call. It
    // changes the words for Call and Raise alone: a fold with no chips still reads "Fold".
    const bool allIn = Chips() <= 0;
    std::string text = "Fold";
    switch (turnGiveWay) {
        case TurnGiveWay::CALL:
            text = allIn ? "All in" : "Call";
            break;
        case TurnGiveWay::CHECK:
            text = "Check";
            break;
        case TurnGiveWay::RAISE:
            text = allIn ? "All in" : "Raise";
            break;
        case TurnGiveWay::FOLD:
            text = "Fold";
            break;
    }
    if (mTurnGiveWayText) mTurnGiveWayText->text = text;
    engine::CanvasGroup* cg = mTurnGiveWayHolderCg.get();
    if (!cg) return;
    if (!cg->gameObject().activeSelf()) {
        // An inactive badge starts from transparent, so it fades in instead of appearing at once.
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
    }
    // A fade still running from the last move would pull the alpha against the new one.
    engine::tw::Kill(cg);
    engine::tw::Fade(*cg, 1, 0.15f);
    // Without this the last move's timer would hide the new badge early: for moves 1.5 seconds
    // apart, after only half a second instead of two.
    if (_turnGiveHideDelayTween) _turnGiveHideDelayTween->Kill();
    engine::Handle<engine::CanvasGroup> badge(cg);
    _turnGiveHideDelayTween = engine::tw::DelayedCall(2, [badge] {
                                  if (badge) engine::tw::Fade(*badge, 0, 0.15f);
                              })->SetLink(*this);
}

// Clears the badge at once, with no fade. The timer goes first, so that it cannot start a fade on
// a badge that a later move has shown again.
void PlayerAndAI::HideTurnGiveWay() {
    if (_turnGiveHideDelayTween) _turnGiveHideDelayTween->Kill();
    _turnGiveHideDelayTween.reset();
    if (engine::CanvasGroup* cg = mTurnGiveWayHolderCg.get()) {
        engine::tw::Kill(cg);
        cg->alpha = 0;
        cg->gameObject().SetActive(false);
    }
}

// Shows the folded sign and shrinks and darkens the cards, but keeps them in the hand;
// OnMatchRestart empties it.
void PlayerAndAI::OnPlayerFold() {
    if (engine::CanvasGroup* cg = mFoldedDeclarationHolderCg.get()) {
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
        engine::tw::Fade(*cg, 1, 0.35f);
    }
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    for (auto& h : mDistributedCardTransforms) {
        if (!h) continue;
        engine::tw::Scale(*h, mPackedCardScale, 0.3f);
        if (builder) {
            if (engine::SceneObject* dark = h->gameObject().GetChild(builder->darkOverlayIndex)) {
                dark->SetActive(true);
            }
        }
    }
}

// Flies the amount badge between the seat and targetTrans, and changes the stack. Deducting moves
// it from the seat to the target, adding moves it the other way. With no target it stays at the
// seat, and with no badge the stack still changes.
void PlayerAndAI::DoChipTransaction(const engine::RectTransform* targetTrans, int chipAmount,
                                    bool isDeducting) {
    if (engine::CanvasGroup* cg = mBettingChipAmountHolderCg.get()) {
        engine::RectTransform& t = cg->transform();
        // Stops a flight still under way, so that its steps do not fight the new one when two
        // transactions come close together.
        engine::tw::Kill(&t);
        engine::tw::Kill(cg);
        t.localScale = {0, 0, 1};
        // Back to the resting place before positions are read: after an interrupted flight the
        // badge may be anywhere, and home would be taken from there.
        t.anchoredPosition = _bettingChipAmountPos;
        const engine::Vec3 target = targetTrans ? targetTrans->position() : t.position();
        // Must be read before SetPosition below, which moves the badge to the target when chips
        // are added.
        const engine::Vec3 home = t.position();
        if (!isDeducting) t.SetPosition(target);
        cg->gameObject().SetActive(true);
        // The fade and the growth take the first half of the flight, and the way out takes another
        // half after landing: at 1 second, the whole runs for 1.5.
        const float half = mChipGivingAnimDur / 2;
        engine::tw::Fade(*cg, 1, half);
        engine::tw::Scale(t, engine::Vec3{1, 1, 1}, half);
        engine::Handle<engine::CanvasGroup> badge(cg);
        const engine::Vec2 homePos = _bettingChipAmountPos;
        engine::tw::Move(t, isDeducting ? target : home, mChipGivingAnimDur)
            ->OnComplete([badge, half, homePos] {
                if (!badge) return;
                engine::tw::Fade(*badge, 0, half);
                engine::tw::Scale(badge->transform(), engine::Vec3{0, 0, 1}, half)
                    ->OnComplete([badge, homePos] {
                        if (badge) badge->transform().anchoredPosition = homePos;
                    });
            });
        if (mBettingChipAmountText) mBettingChipAmountText->text = std::to_string(chipAmount);
    }
    // The stack changes now, not when the badge lands, so code that runs next already sees the new
    // amount.
    if (!mPlayerChipManager) return;
    if (isDeducting) {
        mPlayerChipManager->DeductChipAmount(chipAmount);
    } else {
        mPlayerChipManager->AddChipAmount(chipAmount);
    }
}

void PlayerAndAI::ShowCards(float) {}

void PlayerAndAI::OnPlayerWin(int winningChipAmount) {
    // The winnings fly from the pot's holder; if it can't be reached, the null target leaves the
    // badge at the seat and the chips are still added.
    const engine::RectTransform* pot = mGameManager && mGameManager->mGameLoop
                                           ? mGameManager->mGameLoop->mTotalChipHolderTrans.get()
                                           : nullptr;
    DoChipTransaction(pot, winningChipAmount, false);
}

void PlayerAndAI::ShowBlind(bool isBigBlind) {
    engine::Image* image = mBlindHolderImage.get();
    if (!image) return;
    engine::RectTransform& t = image->transform();
    // Also stops a hide in progress, whose completion would switch the marker off after it was
    // shown again.
    engine::tw::Kill(&t);
    // Only an inactive marker starts from zero; one caught while shrinking grows back from its
    // current size.
    if (!image->gameObject().activeSelf()) {
        t.localScale = {0, 0, 1};
        image->gameObject().SetActive(true);
    }
    image->sprite = isBigBlind ? mBigBlindHolderSprite : mSmallBlindHolderSprite;
    if (mBlindText) mBlindText->text = isBigBlind ? "B" : "S";
    engine::tw::Scale(t, engine::Vec3{1, 1, 1}, 0.35f);
}

void PlayerAndAI::HideBlind() {
    engine::Image* image = mBlindHolderImage.get();
    if (!image) return;
    engine::RectTransform& t = image->transform();
    engine::tw::Kill(&t);
    engine::Handle<engine::Image> h(image);
    // Switched off only after shrinking, as ShowBlind takes an inactive marker to mean that it
    // must start from zero.
    engine::tw::Scale(t, engine::Vec3{0, 0, 1}, 0.35f)->OnComplete([h] {
        if (h) h->gameObject().SetActive(false);
    });
}

void PlayerAndAI::OnMatchRestart() {
    // Both lists are emptied together, as they are matched by index and SetCards appends to them.
    // The card objects themselves are not destroyed here.
    mDistributedCardTransforms.clear();
    DistributedCards.clear();
    if (engine::CanvasGroup* cg = mFoldedDeclarationHolderCg.get()) {
        engine::Handle<engine::CanvasGroup> h(cg);
        engine::tw::Fade(*cg, 0, 0.2f)->OnComplete([h] {
            if (h) h->gameObject().SetActive(false);
        });
    }
}

}  // namespace Poker
