/*
 * Brings one batch of shared cards from the deck to the table for each call of ShowCommunityCards.
 * After a short pause the cards and their views are recorded at once, while the slide, the scaling
 * and the flip play out over time. The last card of the batch carries the caller's callback, so
 * play goes on when that card has turned. The strength bar reads CommunityCards, which is why it
 * is refreshed after the new cards are recorded.
 */
#include "games/betting/poker/community_cards_manager.h"

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/deck_manager.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/game_status_announcer.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Poker {

std::string CommunityCardsManager::GetRoundCommunityCardsName(int roundCount) {
    switch (roundCount) {
        case 1:
            return "Flop";
        case 2:
            return "Turn";
        case 3:
            return "River";
        default:
            return "";
    }
}

void CommunityCardsManager::ShowCommunityCards(int roundCount, std::function<void()> callback) {
    // A full board has nothing to show, so the callback runs straight away, without the 0.7 second
    // pause.
    if (CommunityCards.size() >= 5) {
        if (callback) callback();
        return;
    }
    CommunityCardsManager* self = this;
    Invoke(
        [self, roundCount, callback] {
            // Never goes beyond five cards: the flop on an empty board takes min(3, 5) = 3, the
            // river on four cards min(1, 1) = 1. The board is counted when the pause is over, not
            // when the call is made.
            const int batch = std::min<int>(GetRoundCommunityCardShowCount(roundCount),
                                            5 - static_cast<int>(self->CommunityCards.size()));
            auto [views, cards] = self->mGameManager->mDeckManager->GetCommunityCards(batch, true);
            Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
            for (std::size_t i = 0; i < views.size(); ++i) {
                // Read before the push below, so the number of cards already down is the next free
                // slot: the flop fills 0 to 2, the turn 3 and the river 4.
                const std::size_t slotIndex = self->mCommunityCardTransforms.size();
                engine::RectTransform* card = views[i].get();
                engine::RectTransform* slot =
                    slotIndex < self->mCommunityCardSlotTransforms.size()
                        ? self->mCommunityCardSlotTransforms[slotIndex].get()
                        : nullptr;
                // Recorded before the check for a missing view or slot, so the card counts in the
                // game even if it can't be animated, and the two lists keep the same length.
                self->mCommunityCardTransforms.push_back(views[i]);
                self->CommunityCards.push_back(cards[i]);
                const bool last = i + 1 == views.size();
                if (!card || !slot) {
                    // A last card that can't move still has to report, or the betting round would
                    // wait for ever.
                    if (last && callback) callback();
                    continue;
                }
                card->gameObject().SetParent(&slot->gameObject(), true);
                // Staggers the batch: the flop's cards set off at 0, 0.15 and 0.3 seconds. With a
                // move of 0.5 seconds the last one arrives at 0.8, and its flip starts then.
                const float delay = 0.15f * static_cast<float>(i);
                engine::tw::AnchorPos(*card, {0, 0}, self->mCardMoveDur)
                    ->SetDelay(delay)
                    ->OnStart([] {
                        // Played from the tween's start, so each card sounds as it sets off and
                        // not all three together.
                        Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
                        Commons::AudioClipsHolder* clips =
                            Commons::AudioClipsHolder::Instance.get();
                        if (audio && clips) audio->PlayAudioClip(clips->mCardPlayingSoundAudioClip);
                    });
                engine::tw::LocalRotate(*card, {0, 0, 0}, self->mCardMoveDur)->SetDelay(delay);
                engine::Handle<engine::RectTransform> h(card);
                const float dur = self->mCardMoveDur;
                engine::tw::Scale(*card, self->mCardScale, dur)
                    ->SetDelay(delay)
                    ->OnComplete([h, anim, dur, last, callback] {
                        // The card may be gone by the time the slide ends; the handle shows that,
                        // and the last card then reports without a flip.
                        if (!h || !anim) {
                            if (last && callback) callback();
                            return;
                        }
                        auto flip = anim->FlipCard(h->gameObject(), dur);
                        if (last)
                            flip->OnComplete([callback] {
                                if (callback) callback();
                            });
                    });
            }
            // Runs as soon as the slides are set up, not when they end. It has to follow the loop,
            // because the estimate it asks for counts the cards just added.
            if (self->mGameManager->mClientUIManager)
                self->mGameManager->mClientUIManager->SetStrengthBar();
            if (GameStatusAnnouncer* banner = GameStatusAnnouncer::mInstance.get()) {
                banner->ShowMessage("Showing " + GetRoundCommunityCardsName(roundCount) +
                                    (roundCount == 1 ? " Cards" : " Card"));
            }
        },
        0.7f);
}

// Clears both lists together, since the view count picks the next slot and the card count limits
// the batch. Only the handles are let go; the card objects aren't destroyed here.
void CommunityCardsManager::OnMatchRestart() {
    mCommunityCardTransforms.clear();
    CommunityCards.clear();
}

}  // namespace Poker
