/*
 * Runs what the human's seat and the bots share: ordering and laying out a dealt hand, and
 * animating turns, seen cards, payments and packing. A round starts with SetCards, which evaluates
 * copies of the cards, orders cards and views, stores both lists and calls RepositionCards; later
 * methods work on the stored views until OnRoundRestart clears them. State flags change at once
 * while tweens finish later, so completion callbacks hold handles and test them before use. Scene
 * references are optional: where one is missing, its part of the display is skipped.
 */
#include "games/betting/teen_patti/player_and_ai.h"

#include "card_kit/card_builder.h"
#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/game_status_announcer.h"
#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "games/betting/teen_patti/table_tweens.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
namespace tw = engine::tw;

namespace {

engine::SceneObject* CardChild(engine::RectTransform& view, int index) {
    engine::SceneObject& o = view.gameObject();
    return index >= 0 && index < o.childCount() ? o.GetChild(index) : nullptr;
}

// Takes a pointer to member so that one helper reads any of the builder's child indices; the
// fallback stands in when there is no builder.
int BuilderIndex(int Commons::CardBuilder::*field, int fallback) {
    Commons::CardBuilder* b = Commons::CardBuilder::instance.get();
    return b ? b->*field : fallback;
}

}  // namespace

void PlayerAndAI::Awake() {
    ToggleTurnIndication(false, true);
}

// Records the resting place of the payment label; AnimateChipAmountToTotal puts the label back
// there before each flight.
void PlayerAndAI::Start() {
    if (mBettingChipAmountHolderCg)
        _bettingChipAmountPos =
            mBettingChipAmountHolderCg->gameObject().transform().anchoredPosition;
}

std::string PlayerAndAI::GetPlayerName() const {
    return mPlayerProfile ? mPlayerProfile->GetPlayerName() : Cat("Player ", mPlayerIndex);
}

void PlayerAndAI::ShowMessage(const std::string& text) const {
    Announce(text);
}

void PlayerAndAI::SetCards(const CardViews& cardTransforms, const Hand& cards) {
    CardViews views = cardTransforms;
    // Kit cards in dealt order, paired with the views; the dealt list itself ends ascending.
    Hand kit = CopyHand(cards);
    Hand sorted = CopyHand(cards);
    const CardEvaluator* evaluator = CardEvaluator::mInstance;
    // Works on the sorted copy, since kit must stay in dealt order to match the views by index.
    const int eval = TableEvaluation(sorted);
    RuleLines said;
    const HandRank kind =
        evaluator ? evaluator->GetHandRankOfEval(eval, &said) : HandRank::HIGH_CARD;
    LogRuleLines(said);
    Log::Info(Cat("__SetCards: player ", mPlayerIndex, " holds ",
                  CardEvaluator::GetHandRankString(kind)));
    // Views can be matched to cards by index only when both lists have the same length; otherwise
    // the views keep the order they came in.
    const bool paired = views.size() == kit.size();
    if (kind == HandRank::PAIR && sorted.size() == 3) {
        // The pair's views first, then the odd card's, dealt order inside each group; the
        // cards keep their ascending order.
        const int pairValue = sorted[1]->value();
        Log::Info(Cat("__SetCards: a pair of ", pairValue));
        if (paired) {
            // Dealt 9, 4, 9: pass 0 takes views 0 and 2, pass 1 takes view 1, giving 0, 2, 1,
            // while the stored cards become 4, 9, 9. Index i of the two lists may then mean
            // different cards.
            CardViews pairFirst;
            for (int pass = 0; pass < 2; ++pass)
                for (std::size_t i = 0; i < kit.size(); ++i)
                    if ((kit[i]->value() == pairValue) == (pass == 0))
                        pairFirst.push_back(views[i]);
            views = std::move(pairFirst);
        }
        kit = std::move(sorted);
    } else if (sorted.size() == 3 && paired) {
        const bool suitedNeighbours = sorted[0]->cardType() == sorted[1]->cardType() ||
                                      sorted[1]->cardType() == sorted[2]->cardType();
        if (suitedNeighbours) {
            Commons::CardsHelper::SortCardsByColor(views, kit);
            Commons::CardsHelper::SortCardsByValue(views, kit, true, false);
        } else {
            Commons::CardsHelper::SortCardsByValue(views, kit, false, false);
        }
    }
    mDistributedCards = std::move(kit);
    mDistributedCardTransforms = std::move(views);
    RepositionCards(true);
    if (engine::CanvasGroup* status = mCardVisibilityStatusHolderCg.get()) {
        if (mCardVisibilityStatusText) mCardVisibilityStatusText->text = "Hidden";
        status->alpha = 0;
        status->gameObject().SetActive(true);
        tw::Fade(*status, 1, 0.2f);
    }
}

void PlayerAndAI::RepositionCards(bool isInitial) {
    if (!mCardsHolderTrans) return;
    // Left, middle, right: the outer cards are offset by the same height and tilt opposite ways,
    // 45 and -45 degrees by default. There are three slots, so the loop below stops at three
    // views.
    const engine::Vec2 slots[3] = {{-mSideXGap, -mSideYGap}, {0, 0}, {mSideXGap, -mSideYGap}};
    const float tilts[3] = {mSideZRot, 0, -mSideZRot};
    const int shadow = BuilderIndex(&Commons::CardBuilder::cardLeftShadowIndex, 0);
    const int back = BuilderIndex(&Commons::CardBuilder::cardBackIndex, 3);
    for (std::size_t i = 0; i < mDistributedCardTransforms.size() && i < 3; ++i) {
        engine::RectTransform* view = mDistributedCardTransforms[i].get();
        if (!view) continue;
        engine::SceneObject& card = view->gameObject();
        card.SetParent(&mCardsHolderTrans->gameObject(), true);
        card.SetAsLastSibling();
        const float delay = isInitial ? 0.05f * static_cast<float>(i) : 0.0f;
        tw::AnchorPos(*view, slots[i], mCardMoveDur)->SetDelay(delay);
        tw::LocalRotate(*view, {0, 0, tilts[i]}, mCardMoveDur)->SetDelay(delay);
        tw::Scale(*view, mCardScale, mCardMoveDur)->SetDelay(delay);
        if (engine::SceneObject* s = CardChild(*view, shadow)) s->SetActive(true);
        engine::SceneObject* backSide = CardChild(*view, back);
        // A back side whose x scale is zero or negative counts as turned away, so the face is
        // showing. Seats other than 0 then have the card hidden; seat 0 keeps it as it is.
        const bool faceShowing = backSide && backSide->transform().localScale.x <= 0.0f;
        if (mPlayerIndex != 0 && faceShowing && mCardsAnimation) {
            if (auto seq = mCardsAnimation->HideCard(card, mCardMoveDur)) seq->SetDelay(delay);
        }
    }
}

// The callback is neither kept nor called here: this only lights the seat up, and an override has
// to answer the turn loop itself.
void PlayerAndAI::OnPlayerTurn(TurnCallback) {
    ToggleTurnIndication(true, false);
}

void PlayerAndAI::OnSideShowChallenged(int, AnswerCallback) {
    ToggleTurnIndication(true, false);
}

void PlayerAndAI::ToggleTurnIndication(bool isActive, bool isInitial) {
    if (mPlayerProfile) mPlayerProfile->ToggleIndication(isActive, false, false);
    if (engine::RectTransform* dp = mPlayerProfileDpTrans.get()) {
        // Stops a resize still running, so that it cannot overwrite the size set here when the
        // turn changes within 0.3 s.
        tw::Kill(dp);
        const float s = isActive ? 1.2f : 1.0f;
        if (isInitial) {
            dp->localScale = {s, s, 1};
        } else {
            tw::Scale(*dp, engine::Vec3{s, s, 1}, 0.3f);
        }
    }
}

void PlayerAndAI::ChangeCardVisibilityStatus() {
    if (engine::Text* label = mCardVisibilityStatusText.get()) {
        engine::RectTransform& t = mCardVisibilityStatusHolderCg
                                       ? mCardVisibilityStatusHolderCg->gameObject().transform()
                                       : label->gameObject().transform();
        tw::Kill(&t);
        engine::Handle<engine::Text> h(label);
        engine::Handle<engine::RectTransform> th(&t);
        // The label changes to Seen at the top of the pulse, 0.25 s in. Both objects are held by
        // handles because they may be gone by then.
        tw::Scale(t, engine::Vec3{1.2f, 1.2f, 1}, 0.25f)->OnComplete([h, th] {
            if (th) tw::Scale(*th, engine::Vec3{1, 1, 1}, 0.25f);
            if (h) h->text = "Seen";
        });
    }
    mAreCardsSeen = true;
    if (mGameManager && mGameManager->mClientUIManager)
        mGameManager->mClientUIManager->UpdatePlayerButtonsUI();
    ShowMessage(Cat(GetPlayerName(), mPlayerIndex == 0 ? " have" : " has", " seen their cards"));
}

void PlayerAndAI::OnPlayerPack() {
    _isPacked = true;
    FadeGroup(mPackedDeclarationHolderCg.get(), true, 0.35f);
    FadeGroup(mCardVisibilityStatusHolderCg.get(), false, 0.3f);
    const int overlay = BuilderIndex(&Commons::CardBuilder::darkOverlayIndex, 4);
    for (auto& v : mDistributedCardTransforms) {
        if (!v) continue;
        tw::Scale(*v, mPackedCardScale, 0.3f);
        if (engine::SceneObject* dark = CardChild(*v, overlay)) {
            if (auto* g = dark->GetComponent<engine::Graphic>()) {
                // Made transparent before it is activated, so the overlay darkens gradually to
                // 0.65 instead of appearing at its previous alpha.
                g->color.a = 0;
                dark->SetActive(true);
                tw::Fade(*g, 0.65f, 0.3f);
            }
        }
    }
    ShowMessage(Cat(GetPlayerName(), " has packed"));
}

void PlayerAndAI::AnimateChipAmountToTotal(engine::RectTransform* targetTrans, int chipAmount) {
    engine::CanvasGroup* group = mBettingChipAmountHolderCg.get();
    if (!group) return;
    engine::RectTransform& t = group->gameObject().transform();
    // The fade runs on the group, the scale and move on its transform, so both are stopped before
    // a new payment restarts the label.
    tw::Kill(group);
    tw::Kill(&t);
    group->alpha = 0;
    t.localScale = {0, 0, 1};
    t.anchoredPosition = _bettingChipAmountPos;
    group->gameObject().SetActive(true);
    if (mBettingChipAmountText) mBettingChipAmountText->text = Cat(chipAmount);
    tw::Fade(*group, 1, 0.15f);
    engine::Handle<engine::CanvasGroup> gh(group);
    engine::Handle<engine::RectTransform> th(&t);
    // Read after the reset, so without a target the label stays at its resting place. The point is
    // fixed now and does not follow a target that moves later.
    engine::Vec3 target = targetTrans ? targetTrans->position() : t.position();
    tw::Scale(t, 1.0f, 0.15f)->OnComplete([gh, th, target] {
        if (!th) return;
        tw::Move(*th, target, 0.35f)->OnComplete([gh, th] {
            if (gh) FadeGroup(gh.get(), false, 0.15f);
            if (th) tw::Scale(*th, 0.0f, 0.15f);
        });
    });
}

void PlayerAndAI::ShowCards(float) {}

void PlayerAndAI::OnRoundRestart() {
    mDistributedCards.clear();
    mDistributedCardTransforms.clear();
    _isPacked = false;
    FadeGroup(mPackedDeclarationHolderCg.get(), false, 0.2f);
    if (engine::CanvasGroup* status = mCardVisibilityStatusHolderCg.get()) {
        engine::Handle<engine::Text> label = mCardVisibilityStatusText;
        FadeGroup(status, false, 0.2f);
        if (label) label->text = "Hidden";
    }
    mAreCardsSeen = false;
}

}  // namespace TeenPatti
