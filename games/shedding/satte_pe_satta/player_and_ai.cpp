/*
 * Keeps a seat's hand and lays it out. AddCards and RemoveCard change the list and then call
 * RepositionCards, which moves every view to its place for the new card count. GiveCard only
 * prepares a turn by asking the rules what can be laid; a derived seat has to wrap the callback
 * with Once and answer it. Positions in CardManagers tie the rules' results back to the cards.
 */
#include "games/shedding/satte_pe_satta/player_and_ai.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/satte_pe_satta/game_data.h"
#include "games/shedding/satte_pe_satta/game_loop.h"
#include "games/shedding/satte_pe_satta/suit_stack_manager.h"

namespace SattePeSatta {

void PlayerAndAI::Awake() {
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

void PlayerAndAI::Start() {
    // Fills only empty handles, so references set beforehand are kept.
    if (!mGameLoop) mGameLoop = GameLoop::Instance;
    if (!mSuitStacksManager) mSuitStacksManager = SuitStacksManager::Instance;
    if (!mCardBuilder) mCardBuilder = Commons::CardBuilder::instance;
    _cardsAnimation = Commons::CardsAnimation::instance;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

void PlayerAndAI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(CardManagers);
    map.Remap(mPlayerProfile);
    map.Remap(mGameLoop);
    map.Remap(mSuitStacksManager);
    map.Remap(mCardBuilder);
    map.Remap(mCenterTrans);
    map.Remap(mTotalScoreCountText);
    map.Remap(mCardCountText);
}

void PlayerAndAI::AddCards(const CardManagerList& cardManagers) {
    CardManagers = cardManagers;
    RepositionCards();
    ShowCardCount();
}

Hand PlayerAndAI::HandCards() const {
    Hand hand;
    hand.reserve(CardManagers.size());
    for (const auto& m : CardManagers) {
        // Empty handles are skipped, so positions here equal those in CardManagers only while the
        // hand has none; SetPlayableCards relies on that match.
        if (const CardManager* c = m.get()) hand.push_back(c->Card);
    }
    return hand;
}

void PlayerAndAI::SetPlayableCards() {
    // Cleared before the check for rows, so a seat without rows has nothing to lay instead of last
    // turn's cards.
    PlayableCardToPositionDict.clear();
    const GameLoop* loop = mGameLoop.get();
    const SuitStacksManager* rows = mSuitStacksManager.get();
    if (!rows) return;
    // The rules list the playable cards by hand position, highest value first.
    const Hand hand = HandCards();
    const bool waiting = loop && loop->mIsWaitingForSevenOfHearts;
    for (const PlayableCard& p : GetPlayableCards(hand, rows->Rows(), waiting)) {
        // handIndex is a position in the hand just passed to the rules, so CardManagers must not
        // change in between.
        PlayableCardToPositionDict.emplace_back(CardManagers[static_cast<std::size_t>(p.handIndex)],
                                                p.position);
    }
}

// Prepares the turn but neither keeps nor calls the callback; an override that answers must hold
// it itself.
void PlayerAndAI::GiveCard(GiveCardCallback callback) {
    (void)callback;
    engine::Log::Info(engine::Cat("__GiveCard ", mPlayerIndex, ": "));
    SetPlayableCards();
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
}

void PlayerAndAI::RemoveCard(CardManager* cardManager) {
    for (auto it = CardManagers.begin(); it != CardManagers.end(); ++it) {
        if (it->get() != cardManager) continue;
        CardManagers.erase(it);
        RepositionCards();
        ShowCardCount();
        if (Commons::PlayerProfile* p = mPlayerProfile.get())
            p->ToggleIndication(false, false, false);
        // Leaves at once because the erase has made the iterator invalid.
        return;
    }
}

int PlayerAndAI::GetTotalCardValue() const {
    // The namespace is needed to reach the rules' function; the bare name would find this method,
    // which takes no hand.
    return SattePeSatta::GetTotalCardValue(HandCards());
}

void PlayerAndAI::SetTotalScoreCount(int totalScoreCount) {
    if (engine::Text* t = mTotalScoreCountText.get()) t->text = std::to_string(totalScoreCount);
}

void PlayerAndAI::ClearAllCards() {
    CardManagers.clear();
    PlayableCardToPositionDict.clear();
    ShowCardCount();
}

void PlayerAndAI::ShowCardCount() {
    if (engine::Text* t = mCardCountText.get()) t->text = std::to_string(CardManagers.size());
}

// Places card k of n on a circle whose top is the centre's origin, running from left to right. The
// spread shrinks with the hand: with the defaults, 13 cards span 100 to 80 degrees on a radius of
// 1000, so card 0 sits at about (-174, -15), while 7 cards span only 95 to 85. The early return
// also avoids dividing by n - 1 = 0.
engine::Vec2 PlayerAndAI::ArcPosition(int k, int n) const {
    if (n <= 1) return {0, 0};
    const float radius = mCurveRadiusMultiplier * mCardSpacing;
    const float spread = mCurveAngleOffset * static_cast<float>(n - 1) / 12.0f;
    const float t = static_cast<float>(k) / static_cast<float>(n - 1);
    const float theta = (90.0f + spread - 2.0f * spread * t) * 3.14159265f / 180.0f;
    return {radius * std::cos(theta),
            radius * std::sin(theta) - radius - 0.001f * static_cast<float>(k)};
}

// Runs evenly from plus to minus the full offset whatever the count, unlike the spread: 5 cards at
// the default 10 get 10, 5, 0, -5, -10.
float PlayerAndAI::ArcTilt(int k, int n) const {
    if (n <= 1) return 0;
    const float t = static_cast<float>(k) / static_cast<float>(n - 1);
    return mCurveAngleOffset * (1.0f - 2.0f * t);
}

void PlayerAndAI::RepositionCards() {
    const int n = static_cast<int>(CardManagers.size());
    if (n == 0) return;
    const float d = GameData::MoveDur;
    engine::RectTransform* centre = mCenterTrans.get();
    const Commons::CardBuilder* builder = mCardBuilder.get();
    const int shadow = builder ? builder->cardLeftShadowIndex : 0;
    Commons::CardsAnimation* anim = _cardsAnimation.get();
    for (int k = 0; k < n; ++k) {
        CardManager* c = CardManagers[static_cast<std::size_t>(k)].get();
        engine::RectTransform* view = c ? c->mCardTrans.get() : nullptr;
        if (!view) continue;
        engine::SceneObject& card = view->gameObject();
        // Moves still running from an earlier layout are stopped first, or they would compete with
        // the new ones.
        engine::tw::Kill(view);
        // Anchored positions are relative to the parent, so a newly dealt card must come under the
        // centre before it is moved.
        if (centre && card.parent() != &centre->gameObject())
            card.SetParent(&centre->gameObject(), true);
        card.SetActive(true);
        engine::Vec2 at{0, 0};
        float tilt = 0;
        // Two cards stand side by side, 0.7 of a card's scaled width apart: a width of 100 gives
        // -35 and 35. A single card stays at the origin, untilted.
        if (n == 2) {
            const float w = view->sizeDelta.x * view->localScale.x * 0.7f;
            at = {k == 0 ? -w / 2 : w / 2, 0};
            tilt = k == 0 ? 8.0f : -8.0f;
        } else if (n >= 3) {
            at = ArcPosition(k, n);
            tilt = ArcTilt(k, n);
        }
        engine::tw::AnchorPos(*view, at, d);
        const engine::Vec3 s = view->localScale;
        const float dx = s.x - mCardScale.x, dy = s.y - mCardScale.y;
        // Compares squared distance, so a scale within about 0.00001 of the target in x and y
        // counts as reached and gets no tween.
        if (dx * dx + dy * dy >= 1e-10f) engine::tw::Scale(*view, mCardScale, d);
        engine::tw::LocalRotate(*view, {mCardRot.x, mCardRot.y, mCardRot.z + tilt}, d);
        // Only seat 0's cards are turned up, and only while face down, so a new layout later in
        // the round doesn't flip them back.
        if (mPlayerIndex == 0 && Commons::IsCardFaceDown(card, builder) && anim)
            anim->FlipCard(card, d);
        Commons::ShowCardChild(card, shadow, true);
        // Done in hand order, this draws each card over the one to its left; CardTapPoint counts
        // on that overlap.
        card.SetSiblingIndex(200);
    }
}

GiveCardCallback PlayerAndAI::Once(GiveCardCallback callback) {
    // The seat's counts of turns and answers come from this wrapper, so wrap each turn's callback
    // exactly once.
    return _requests.Once(std::move(callback),
                          engine::Cat("__GiveCard ", mPlayerIndex, ": answered twice"));
}

}  // namespace SattePeSatta
