/*
 * Keeps what human and other seats share: the sorted hand, the turn type, the card-count label and
 * the layout of the cards. Adding or removing cards changes the list first, then RepositionCards
 * lays the hand out and UpdateCardInfo runs the label. Moves that have not started yet are held by
 * card view in _repositionDelayCardTransToTween, so that a removal, a newer layout or the round's
 * end can kill them. The turn methods here only mark the seat; delivering the answer is left to
 * the subclass.
 */
#include "games/shedding/crazy_eights/player_and_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/sequence.h"
#include "engine/tweens.h"
#include "games/shedding/crazy_eights/cards_manager.h"
#include "games/shedding/crazy_eights/game_loop.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/animations.h"

namespace CrazyEights {

void PlayerAndAI::Start() {
    UpdateCardInfo();
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

void PlayerAndAI::AddCards(const CardList& cardManagers, std::function<void()> callback) {
    CardList hand = PlayingCardManagers;
    hand.insert(hand.end(), cardManagers.begin(), cardManagers.end());
    // Empty handles sort to the end, so HandOrder only ever sees two real cards. Being stable, the
    // sort leaves cards that rank equal in the order they had.
    std::stable_sort(hand.begin(), hand.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return static_cast<bool>(a) && !b;
        return HandOrder(a->crazyEightCard, b->crazyEightCard);
    });
    PlayingCardManagers = std::move(hand);
    RepositionCards(cardManagers);
    UpdateCardInfo();
    if (!callback) return;
    const int added = static_cast<int>(cardManagers.size());
    // Matches the staggered start in RepositionCards: the last of three new cards sets off after
    // two delays, so the wait is two delays plus one move. Adding no cards still waits one move
    // before the callback.
    const float wait =
        mNewCardMoveDur + static_cast<float>(std::max(added - 1, 0)) * DelayPerNewCardAdd;
    Invoke(std::move(callback), wait);
}

void PlayerAndAI::RemoveCard(CardManager& cardManager) {
    const auto it = std::find_if(PlayingCardManagers.begin(), PlayingCardManagers.end(),
                                 [&](const auto& c) { return c.get() == &cardManager; });
    // A card that is not in this hand changes nothing, neither layout nor label.
    if (it == PlayingCardManagers.end()) return;
    PlayingCardManagers.erase(it);
    if (engine::RectTransform* v = cardManager.mCardTrans.get()) {
        if (const auto pending = _repositionDelayCardTransToTween.find(v);
            pending != _repositionDelayCardTransToTween.end()) {
            // A move still waiting to start would pull the card back towards its old place in the
            // hand after it has been played.
            if (pending->second) pending->second->Kill();
            _repositionDelayCardTransToTween.erase(pending);
        }
    }
    // No card counts as new here, so the rest close the gap at the ordinary speed and without the
    // dealing sound.
    RepositionCards({});
    UpdateCardInfo();
}

void PlayerAndAI::EndTurn() {
    CurrPlayerTurnType = PlayerTurnType::NONE;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
}

void PlayerAndAI::UpdateCardInfo() {
    const int size = CardCount();
    CountLabel(_cardCountChangeTween, mCardCountText, _lastCardCount, size, 0.3f,
               [](int n) { return std::to_string(n); });
    _lastCardCount = size;
}

// Runs a label from one number to another, replacing any count in progress. The start is the
// previous target, not the number on show: if a count from 5 to 8 is cut off at 6, the next one
// starts at 8.
void PlayerAndAI::CountLabel(engine::TweenerPtr& running, const engine::Handle<engine::Text>& label,
                             int from, int to, float dur, std::function<std::string(int)> text) {
    if (running) running->Kill();
    running = nullptr;
    if (!label) return;
    running = engine::tw::Int(from, to, dur, [label, text](int n) {
        if (engine::Text* t = label.get()) t->text = text(n);
    });
    running->SetLink(*this);
    // Writes the target once more at the end, so the label rests on the exact value whatever the
    // last step gave.
    running->OnComplete([label, text, to] {
        if (engine::Text* t = label.get()) t->text = text(to);
    });
}

// Marks the seat as choosing between a two and the pending draw. The callback is not used at this
// level, so an override has to keep it and answer through it, or the turn never gets a reply from
// here.
void PlayerAndAI::AddCardsOrStack(GiveCardCallback callback) {
    (void)callback;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    CurrPlayerTurnType = PlayerTurnType::CARDS_ADD_CHOOSE;
}

void PlayerAndAI::GiveCard(GiveCardCallback callback) {
    (void)callback;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    CurrPlayerTurnType = PlayerTurnType::CARD_PLAY;
}

void PlayerAndAI::SetPlayingSuit(SuitCallback callback) {
    (void)callback;
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    CurrPlayerTurnType = PlayerTurnType::CARD_TYPE_SELECTION;
}

void PlayerAndAI::OnRoundEnd() {
    // The hand is emptied before UpdateCardInfo, so the count runs down to 0; for the human seat
    // the override takes the score label along.
    PlayingCardManagers.clear();
    for (auto& [view, tween] : _repositionDelayCardTransToTween) {
        // Without this, a deal cut short by the round's end would go on moving cards that no
        // longer belong to the hand.
        if (tween) tween->Kill();
    }
    _repositionDelayCardTransToTween.clear();
    UpdateCardInfo();
    _cardCountChangeTween = nullptr;
    CurrPlayerTurnType = PlayerTurnType::NONE;
}

// Keeps the hand's order. If the cards manager or the game loop is not set, that part of the rule
// state stays at its default.
CardList PlayerAndAI::GetPlayableCardManagers(const CardList& cardManagers) const {
    PlayState state;
    if (mCardsManager) state.top = mCardsManager->TopCard();
    if (mGameLoop) state.targetSuit = mGameLoop->mTargetCardType;
    CardList out;
    for (const auto& c : cardManagers) {
        if (c && IsPlayable(c->crazyEightCard, state)) out.push_back(c);
    }
    return out;
}

// Gathers what a bot may weigh: its own cards, the state to match and only the number of cards its
// neighbours hold. The neighbours are asked of the game loop, which knows the direction of play.
// Without a loop or a game manager the three counts stay at their defaults, and a seat that is not
// found counts as 0.
BotTurn PlayerAndAI::BotTurnView() const {
    BotTurn turn;
    turn.hand = HandCards();
    if (mCardsManager) turn.state.top = mCardsManager->TopCard();
    if (!mGameLoop || !mGameManager) return turn;
    turn.state.targetSuit = mGameLoop->mTargetCardType;
    auto count = [this](int seat) {
        const PlayerAndAI* s = mGameManager->Seat(seat);
        return s ? s->CardCount() : 0;
    };
    turn.next = count(mGameLoop->GetNextTurnPlayerIndex(mPlayerIndex, 1));
    turn.prev = count(mGameLoop->GetPrevTurnPlayerIndex(mPlayerIndex, 1));
    turn.twoAhead = count(mGameLoop->GetNextTurnPlayerIndex(mPlayerIndex, 2));
    return turn;
}

// EndRound charges this figure to the seat and the human's score label shows it, so a change here
// moves both.
int PlayerAndAI::GetTotalScoreCount() const {
    return HandScore(HandCards());
}

void PlayerAndAI::ToggleBlockIndication(float blockShowDur) {
    engine::CanvasGroup* cg = mBlockIndicationHolderCg.get();
    if (!cg) return;
    engine::tw::Kill(cg);
    Commons::Animations::ToggleCanvasGroup(cg, true, 0.15f);
    engine::Handle<engine::CanvasGroup> handle(cg);
    // The delay starts together with the fade-in, so blockShowDur includes those 0.15 seconds:
    // with a duration of 1 the fade-out begins at 1 second and takes 0.2 more. The group is held
    // by handle because it may be gone by then.
    engine::tw::DelayedCall(blockShowDur, [handle] {
        Commons::Animations::ToggleCanvasGroup(handle.get(), false, 0.2f);
    })->SetLink(*this);
}

void PlayerAndAI::TurnFaceUp(engine::SceneObject& card, float d) {
    // Only seat 0 shows its faces. A card already face up is left alone, so a new layout does not
    // flip it again.
    if (mPlayerIndex != 0 || !Commons::IsCardFaceDown(card, mCardBuilder.get())) return;
    if (Commons::CardsAnimation* anim = mCardsAnimation.get()) anim->FlipCard(card, d);
}

// Places one card of a hand of one or two straight away, without the staggered start of the larger
// fan. Running tweens on the card are ended first, so an earlier layout cannot pull it elsewhere.
void PlayerAndAI::SetCardInUI(engine::RectTransform& cardTrans, engine::Vec2 pos,
                              engine::Vec3 euler, bool isNew) {
    const float d = isNew ? mNewCardMoveDur : DistributedCardMoveDur;
    engine::SceneObject& go = cardTrans.gameObject();
    engine::tw::Kill(&cardTrans);
    if (engine::RectTransform* holder = mCardsHolderTrans.get();
        holder && go.parent() != &holder->gameObject()) {
        go.SetParent(&holder->gameObject(), true);
    }
    go.SetSiblingIndex(999);
    engine::tw::AnchorPos(cardTrans, pos, d);
    engine::tw::LocalRotate(cardTrans, euler, d);
    // Small differences in scale are left as they are: a card 0.05 off keeps its size, one 0.2 off
    // is tweened.
    if (std::abs(cardTrans.localScale.x - mCardScale) > 0.1f)
        engine::tw::Scale(cardTrans, mCardScale, d);
    TurnFaceUp(go, d);
    if (isNew && mPlayerIndex == 0)
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
}

void PlayerAndAI::RepositionCards(const CardList& newCardManagers) {
    const int n = CardCount();
    if (n == 0) return;
    auto isNew = [&newCardManagers](const CardManager* c) {
        return std::any_of(newCardManagers.begin(), newCardManagers.end(),
                           [c](const auto& h) { return h.get() == c; });
    };
    auto viewAt = [this](int i) -> engine::RectTransform* {
        CardManager* c = PlayingCardManagers[static_cast<std::size_t>(i)].get();
        return c ? c->mCardTrans.get() : nullptr;
    };
    if (n == 1) {
        if (engine::RectTransform* v = viewAt(0))
            SetCardInUI(*v, {0, 0}, {0, 0, 0}, isNew(PlayingCardManagers[0].get()));
        return;
    }
    if (n == 2) {
        engine::RectTransform* first = viewAt(0);
        // Two cards sit 0.35 of a scaled card width either side of the centre and lean 8 degrees
        // apart. With a width of 200 and a scale of 0.5 they land at x -35 and 35. If the first
        // card has no view the width is 0 and the offset vanishes.
        const float w = first ? first->sizeDelta.x * mCardScale : 0;
        const float side[2] = {-1, 1};
        for (int i = 0; i < 2; ++i) {
            if (engine::RectTransform* v = viewAt(i)) {
                SetCardInUI(*v, {side[i] * 0.35f * w, 0}, {0, 0, mPlayerCardsZRot - side[i] * 8},
                            isNew(PlayingCardManagers[static_cast<std::size_t>(i)].get()));
            }
        }
        return;
    }
    const float R = mCurveRadiusMultiplier * mCardSpacing;
    // Half the angle of the fan, growing with the hand up to a limit. With an offset of 20 and six
    // cards it is 20 * 5 / 10 = 10 degrees, so the cards run from 100 down to 80 degrees on the
    // circle.
    const float A = std::min(mCurveAngleOffset * static_cast<float>(n - 1) / 10.0f, mMaxCurveAngle);
    engine::RectTransform* holder = mCardsHolderTrans.get();
    int newBefore = 0;
    for (int i = 0; i < n; ++i) {
        CardManager* cm = PlayingCardManagers[static_cast<std::size_t>(i)].get();
        engine::RectTransform* v = cm ? cm->mCardTrans.get() : nullptr;
        if (!v) continue;
        const bool fresh = isNew(cm);
        // Goes from 0 at the left card to 1 at the right one. Hands of one and two have returned
        // above, so the divisor is at least 2.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float theta = ((90.0f + A) - 2.0f * A * t) * engine::kDeg2Rad;
        // Taking R off the height puts the top of the circle at the holder's origin: the middle of
        // the fan lies at 0, 0 and the ends hang lower. With a radius of 1000, the card at 100
        // degrees lands near -174, -15.
        const engine::Vec2 target{R * std::cos(theta), R * std::sin(theta) - R};
        // The tilt spans the full mCurveAngleOffset to each side whatever the hand's size, unlike
        // the positions, whose angle is scaled by the number of cards.
        const float rotZ = mCurveAngleOffset - 2.0f * mCurveAngleOffset * t - mPlayerCardsZRot;
        const float d = fresh ? mNewCardMoveDur : DistributedCardMoveDur;
        engine::SceneObject& go = v->gameObject();
        engine::tw::Kill(v);
        if (holder && go.parent() != &holder->gameObject())
            go.SetParent(&holder->gameObject(), true);
        // Read after the change of parent, because an anchored position is relative to the parent.
        const engine::Vec2 now = v->anchoredPosition;
        if (fresh || std::abs(now.x - target.x) >= 0.1f) {
            if (const auto pending = _repositionDelayCardTransToTween.find(v);
                pending != _repositionDelayCardTransToTween.end() && pending->second) {
                // The waiting move was aimed at a slot of the earlier layout; left alone, it would
                // start later and send the card there.
                pending->second->Kill();
            }
            // Each new card waits one delay for every new card before it: 0 for the first, two
            // delays for the third. Cards already in the hand do not wait.
            const float delay = fresh ? DelayPerNewCardAdd * static_cast<float>(newBefore) : 0.0f;
            // The card swings 20 degrees past its final tilt, to the side that depends on whether
            // it travels left or right, then settles: with a duration of 0.5 that is 0.3 seconds
            // out and 0.2 back.
            const float flourish = target.x < now.x ? 20.0f : -20.0f;
            engine::Handle<engine::RectTransform> view(v);
            engine::Handle<PlayerAndAI> self(this);
            const float yAt = target.y - 0.001f * static_cast<float>(i);
            auto start = [self, view, target, yAt, rotZ, flourish, d, fresh] {
                PlayerAndAI* s = self.get();
                engine::RectTransform* rt = view.get();
                if (!s || !rt) return;
                // The move has begun, so its entry goes; the map holds only moves that can still
                // be cancelled before they start.
                s->_repositionDelayCardTransToTween.erase(rt);
                engine::SequencePtr turn = engine::tw::Seq();
                turn->Append(engine::tw::LocalRotate(*rt, {0, 0, rotZ + flourish}, 0.6f * d));
                turn->Append(engine::tw::LocalRotate(*rt, {0, 0, rotZ}, 0.4f * d));
                // Ties the two-part turn to the view, so that killing the view's tweens in the
                // next layout ends it as well.
                turn->SetTarget(rt);
                const engine::Vec2 to{target.x, yAt};
                const engine::Vec2 diff = rt->anchoredPosition - to;
                // The squared distance is compared, which skips the move when the card is within
                // 0.00001 of its place.
                if (diff.x * diff.x + diff.y * diff.y >= 1e-10f) engine::tw::AnchorPos(*rt, to, d);
                if (std::abs(rt->localScale.x - s->mCardScale) > 0.1f)
                    engine::tw::Scale(*rt, s->mCardScale, d);
                s->TurnFaceUp(rt->gameObject(), d);
                if (fresh && s->mPlayerIndex == 0)
                    Commons::PlaySharedClip(
                        &Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
            };
            if (fresh) ++newBefore;
            engine::TweenerPtr delayed = engine::tw::DelayedCall(delay, start);
            delayed->SetLink(*this);
            _repositionDelayCardTransToTween[v] = delayed;
        } else {
            // A card already in place only turns to its new tilt, and not even that if the
            // difference is negligible.
            const float diff = v->localEulerAngles.z - rotZ;
            if (diff * diff >= 1e-10f) engine::tw::LocalRotate(*v, {0, 0, rotZ}, d);
        }
    }
    // Done for the whole hand in order once the loop is over, since a new card may have been
    // sorted in between older ones and the stacking has to follow the hand from left to right.
    for (int i = 0; i < n; ++i) {
        if (engine::RectTransform* v = viewAt(i)) v->gameObject().SetSiblingIndex(200);
    }
}

}  // namespace CrazyEights
