/*
 * Moves the card views with tweens and delayed calls, then hands control back to the flow through
 * callbacks. The deal works in both directions: it walks the flow's deal lists seat by seat and
 * calls the flow to give each seat its cards as they leave the deck. A played card goes to its
 * seat's place in the middle, and a finished trick goes from there to its winner and ends switched
 * off under the deck parent. Views are held by handles across delays, since a view may be gone
 * when the delay ends, and the delayed calls made here are linked to this component because their
 * lambdas use it.
 */
#include "games/trick/call_break/game_animations.h"

#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "games/trick/call_break/game_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace CallBreak {
namespace {

// An index outside the list and a handle whose object is gone both give null, so callers skip that
// step instead of failing on a partly wired seat.
engine::RectTransform* At(const std::vector<engine::Handle<engine::RectTransform>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

}  // namespace

void GameAnimations::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardBuilder);
    map.Remap(cardsAnimation);
    map.Remap(playerPositionTransforms);
    map.Remap(playersInitCardPositionTransforms);
    map.Remap(playerPlayedCardsPositionTransforms);
    map.Remap(deckParentTransform);
}

void GameAnimations::ShowChild(engine::SceneObject& card, int index, bool isActive) const {
    if (engine::SceneObject* child = card.GetChild(index)) child->SetActive(isActive);
}

// Without a CardsAnimation the callback runs at once, inside this call, so the round still goes on
// to the deal.
void GameAnimations::CardShuffleAnimation(const Commons::CardVisualList& deckTrans,
                                          std::function<void()> callback) {
    if (Commons::CardsAnimation* anim = cardsAnimation.get()) {
        anim->ShuffleDeckAnim(deckTrans, true, std::move(callback), false);
    } else if (callback) {
        callback();
    }
}

void GameAnimations::CardsDistributionAnimation(std::function<void()> callback) {
    engine::Log::Info("Distributing cards to player 0");
    MovePlayersCards(0, std::move(callback));
}

// Handles one seat, then schedules itself for the next. Seat 3 starts three delays after seat 0;
// the call with i = 4 comes one delay later and waits another cardToAiDur before calling back, so
// bidding cannot start while cards are still flying. A missing gameManager takes the same exit, as
// there are no lists to deal from.
void GameAnimations::MovePlayersCards(int i, std::function<void()> callback) {
    if (i >= 4 || !gameManager) {
        // The last seat's cards are still on their way.
        engine::tw::DelayedCall(cardToAiDur, std::move(callback))->SetLink(*this);
        return;
    }
    engine::RectTransform* parent = At(playerPositionTransforms, i);
    engine::RectTransform* seatPoint = At(playersInitCardPositionTransforms, i);
    for (const auto& view :
         gameManager->DistributingPlayerCardsTransList[static_cast<std::size_t>(i)]) {
        engine::RectTransform* v = view.get();
        if (!v) continue;
        if (parent) v->gameObject().SetParent(&parent->gameObject(), true);
        // Seats 1 to 3 have their views shrunk to nothing at their widget. Seat 0's views are only
        // reparented, and their layout is left to the seat's SetCards.
        if (i != 0 && seatPoint) {
            engine::tw::Move(*v, seatPoint->position(), cardToAiDur);
            engine::tw::Scale(*v, 0.0f, cardToAiDur);
        }
    }
    gameManager->DistributePlayerCards(i);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    Invoke([this, i, callback = std::move(callback)] { MovePlayersCards(i + 1, callback); },
           Commons::CommonGameData::DelayPerPlayerToDistributeCards);
}

// i is the place in the playing order and index is the seat. The places are looked up by seat, but
// the callback gets i, because the flow uses it to find who plays next.
void GameAnimations::PlayerPlayedCardsAnimation(engine::RectTransform& card, int i, int index,
                                                std::function<void(int)> callback) {
    constexpr float D = Commons::CommonGameData::CardMoveDur;
    engine::SceneObject& view = card.gameObject();
    view.SetActive(true);
    // Reparenting comes before the tween, so that an anchored position of {0, 0} means the seat's
    // place in the middle and not a point in the hand.
    if (engine::RectTransform* place = At(playerPlayedCardsPositionTransforms, index)) {
        view.SetParent(&place->gameObject(), true);
    }
    const Commons::CardBuilder* b = cardBuilder.get();
    if (b) ShowChild(view, b->cardLeftShadowIndex, false);
    engine::tw::AnchorPos(card, {0, 0}, D)->OnComplete([callback, i] {
        if (callback) callback(i);
    });
    if (index != 0) {
        if (Commons::CardsAnimation* anim = cardsAnimation.get()) anim->FlipCard(view, D);
    }
    // A bot's view was scaled to 0 in the deal, so this also brings it back into sight. The scale
    // is done at 80% of the flight, and the overall shadow is switched on at that same moment, not
    // under a card that is still growing.
    engine::tw::Scale(card, b ? b->cardScale : engine::Vec3{1, 1, 1}, 0.8f * D);
    engine::tw::LocalRotate(card, {0, 0, 0}, D);
    engine::Handle<engine::SceneObject> handle(view);
    const int shadow = b ? b->cardOverallShadowIndex : 1;
    engine::tw::DelayedCall(0.8f * D, [this, handle, shadow] {
        if (engine::SceneObject* v = handle.get()) ShowChild(*v, shadow, true);
    })->SetLink(*this);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

// Runs in two stages. The other cards slide onto the winning one, and after
// cardsToWinningCardMoveDur the gather sequence grows it, shrinks it back, flies it to the winner,
// reports the win and shrinks it away. The win is reported before the final callback, so the
// seat's count is up to date when the flow moves on.
void GameAnimations::HandWinnerCardsAnimation(const Commons::CardVisualList& playedCardsTrans,
                                              engine::RectTransform& winningCard, int winnerIndex,
                                              std::function<void(int)> showWinHandCountInUi,
                                              std::function<void()> callback) {
    engine::Log::Info(
        engine::Cat("__HandWinnerCardsAnimation: Winning card = ", winningCard.gameObject().name));
    engine::RectTransform* target = At(playersInitCardPositionTransforms, winnerIndex);
    for (const auto& view : playedCardsTrans) {
        engine::RectTransform* v = view.get();
        if (!v || v == &winningCard) continue;
        engine::Log::Info(engine::Cat("__HandWinnerCardsAnimation: Move ", v->gameObject().name,
                                      " to winning card"));
        // The card leaves its own place for the places' common parent and becomes the first child
        // there, ahead of the places in sibling order.
        engine::SceneObject* place = v->gameObject().parent();
        if (engine::SceneObject* board = place ? place->parent() : nullptr) {
            v->gameObject().SetParent(board, true);
            v->gameObject().SetAsFirstSibling();
        }
        engine::Handle<engine::SceneObject> handle(v->gameObject());
        engine::tw::Move(*v, winningCard.position(), 0.45f)->OnComplete([handle] {
            if (engine::SceneObject* o = handle.get()) o->SetActive(false);
        });
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);

    engine::Handle<engine::RectTransform> winning(winningCard);
    engine::Handle<engine::RectTransform> targetHandle(target);
    auto gather = [this, playedCardsTrans, winning, targetHandle, winnerIndex, showWinHandCountInUi,
                   callback] {
        engine::RectTransform* w = winning.get();
        if (!w) return;
        // Taken before the sequence starts, since the winning card ends at scale 0 and needs a
        // size to return to. From a scale of 1 it goes to 1.3, back to 1, then to 0, and is set to
        // 1 again at the end.
        const engine::Vec3 s = w->localScale;
        if (winnerIndex == 0) Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
        const engine::Vec3 grown{s.x + 0.3f, s.y + 0.3f, s.z + 0.3f};
        engine::SequencePtr seq = engine::tw::Seq();
        seq->Append(engine::tw::Scale(*w, grown, winningCardSizeChangeDur));
        seq->Append(engine::tw::Scale(*w, s, winningCardSizeChangeDur));
        seq->AppendCallback([] {
            Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
        });
        const engine::Vec3 to = targetHandle ? targetHandle->position() : w->position();
        seq->Append(engine::tw::Move(*w, to, winningCardToAvatarDur));
        seq->AppendCallback([showWinHandCountInUi, winnerIndex] {
            if (showWinHandCountInUi) showWinHandCountInUi(winnerIndex);
        });
        seq->Append(engine::tw::Scale(*w, 0.0f, winningCardSizeDecreaseDur));
        // Puts the whole trick away before the flow continues. The views come back in the next
        // round's deck, so they are parked under the deck parent at their normal size with the
        // front off; GameManager::ResetCard later undoes the shadow and front settings left here.
        seq->AppendCallback([this, playedCardsTrans, s, callback] {
            const Commons::CardBuilder* b = cardBuilder.get();
            engine::RectTransform* deck = deckParentTransform.get();
            for (const auto& view : playedCardsTrans) {
                engine::RectTransform* v = view.get();
                if (!v) continue;
                v->gameObject().SetActive(false);
                if (deck) v->gameObject().SetParent(&deck->gameObject(), true);
                v->localScale = s;
                ShowChild(v->gameObject(), b ? b->cardOverallShadowIndex : 1, true);
                ShowChild(v->gameObject(), b ? b->cardFrontIndex : 2, false);
            }
            if (callback) callback();
        });
        seq->SetLink(*this);
    };
    engine::tw::DelayedCall(cardsToWinningCardMoveDur, std::move(gather))->SetLink(*this);
}

}  // namespace CallBreak
