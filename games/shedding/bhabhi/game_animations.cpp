/*
 * Turns two steps of the game into motion and reports back through callbacks, so the flow can wait
 * for a card to land. Missing references shorten or simplify the motion, but a callback that was
 * given is still called.
 */
#include "games/shedding/bhabhi/game_animations.h"

#include "card_kit/common_game_data.h"
#include "engine/tweens.h"
#include "shell/services/audio_manager.h"

namespace Bhabhi {

void GameAnimations::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardBuilder);
    map.Remap(cardsAnimation);
    map.Remap(playerPlayedCardsPositionTransforms);
}

void GameAnimations::CardShuffleAnimation(const Commons::CardVisualList& deckTrans,
                                          std::function<void()> callback) {
    if (Commons::CardsAnimation* anim = cardsAnimation.get()) {
        anim->ShuffleDeckAnim(deckTrans, true, std::move(callback), false);
    } else if (callback) {
        // With no animation component the shuffle counts as finished at once, so the deal is not
        // held up.
        callback();
    }
}

void GameAnimations::PlayerPlayedCardsAnimation(engine::RectTransform& card, int i, int playerIndex,
                                                std::function<void(int)> callback) {
    constexpr float m = Commons::CommonGameData::CardMoveDur;
    const Commons::CardBuilder* b = cardBuilder.get();
    engine::SceneObject& view = card.gameObject();
    engine::tw::Kill(&card);
    view.SetActive(true);
    engine::RectTransform* place =
        engine::HandleAt(playerPlayedCardsPositionTransforms, playerIndex);
    // Reparenting keeps the card where it is on screen, so the flight starts from the hand it
    // left.
    if (place) view.SetParent(&place->gameObject(), true);
    view.SetAsLastSibling();
    Commons::ShowCardChild(view, b ? b->cardLeftShadowIndex : 0, false);
    auto landed = [callback, i] {
        if (callback) callback(i);
    };
    if (place) {
        engine::tw::Move(card, place->position(), m)->OnComplete(landed);
    } else {
        // Without a place the card stays put, but the callback comes after the same delay, so the
        // pace of play does not change.
        engine::tw::DelayedCall(m, landed)->SetLink(*this);
    }
    // Seat 0's cards are already face up in the human's hand; a flip is needed for the bots'
    // alone.
    if (playerIndex != 0) {
        if (Commons::CardsAnimation* anim = cardsAnimation.get())
            anim->FlipCard(view, playedCardRotationDur);
    }
    engine::tw::Scale(card, b ? b->cardScale : engine::Vec3{1, 1, 1}, 0.8f * m);
    engine::tw::LocalRotate(card, {0, 0, 0}, m);
    const int overall = b ? b->cardOverallShadowIndex : 1;
    // The card may be gone after 0.3 s, so the delayed step holds a handle and checks it.
    engine::Handle<engine::SceneObject> handle(view);
    engine::tw::DelayedCall(0.3f, [handle, overall] {
        if (engine::SceneObject* o = handle.get()) Commons::ShowCardChild(*o, overall, true);
    })->SetLink(*this);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

}  // namespace Bhabhi
