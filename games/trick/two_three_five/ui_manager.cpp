/*
 * Starts tweens for the trump display, a played card and a won trick, and returns without waiting
 * for them. The two card animations take a callback that lets the round go on: it runs from a
 * later tween step, or at once when the card, place or avatar is missing. Steps that run later
 * hold handles and look the object up again, because it may be gone by then. Card movements are
 * all timed in multiples of T, so their proportions hold when that duration changes.
 */
#include "games/trick/two_three_five/ui_manager.h"

#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/two_three_five/card_pair.h"
#include "games/trick/two_three_five/game_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TwoThreeFive {
namespace {

constexpr float T = Commons::CommonGameData::CardMoveDur;

}  // namespace

void UIManager::ToggleRoundTrump(bool isShowing) {
    engine::CanvasGroup* holder = mTrumpHolderCg.get();
    if (!holder) return;
    // Ends a fade still running from the previous call; otherwise an unfinished fade-out could
    // switch the holder off just after it was shown again.
    engine::tw::Kill(holder);
    if (isShowing) {
        holder->alpha = 0;
        holder->gameObject().SetActive(true);
        // Without a game manager the suit is -1, which fails the range check below and leaves the
        // icon's sprite as it was.
        const int suit = mGameManager ? static_cast<int>(mGameManager->_trumpCardType) : -1;
        Commons::CardBuilder* builder = mCardBuilder.get();
        if (engine::Image* icon = mTrumpCardIcon.get();
            icon && builder && suit >= 0 && suit < static_cast<int>(builder->cardSymbols.size())) {
            icon->sprite = builder->cardSymbols[static_cast<std::size_t>(suit)];
        }
        engine::tw::Fade(*holder, 1, 0.3f);
        return;
    }
    // The holder is switched off only when the fade has ended, through a handle in case it was
    // destroyed meanwhile.
    engine::Handle<engine::CanvasGroup> h(holder);
    engine::tw::Fade(*holder, 0, 0.3f)->OnComplete([h] {
        if (engine::CanvasGroup* c = h.get()) c->gameObject().SetActive(false);
    });
}

void UIManager::PlayerPlayedCardAnimation(engine::RectTransform* cardTrans, int playerIndex,
                                          std::function<void()> callback) {
    // A negative index turns into a huge unsigned value, so the one size check rejects it too.
    const auto at = static_cast<std::size_t>(playerIndex);
    engine::RectTransform* place =
        at < mPlayerIPlayedCardPosition.size() ? mPlayerIPlayedCardPosition[at].get() : nullptr;
    if (!cardTrans || !place) {
        if (callback) callback();
        return;
    }
    engine::SceneObject& card = cardTrans->gameObject();
    engine::tw::Kill(cardTrans);
    // The card joins the place's own parent so that the place's anchored position and local
    // rotation can be used as targets unchanged.
    card.SetParent(place->gameObject().parent());
    card.SetAsLastSibling();
    engine::tw::AnchorPos(*cardTrans, place->anchoredPosition, T);
    engine::tw::LocalRotate(*cardTrans, place->localEulerAngles, T);
    const int shadow = mCardBuilder ? mCardBuilder->cardOverallShadowIndex : 1;
    engine::Handle<engine::RectTransform> view(cardTrans);
    // Scaling ends before the flight does: with T at 0.5 s, the shadow and the callback come at
    // 0.4 s and the card lands at 0.5 s.
    engine::tw::Scale(*cardTrans, mPlayedCardScale, 0.8f * T)
        ->OnComplete([view, shadow, callback = std::move(callback)] {
            if (engine::RectTransform* v = view.get())
                Commons::ShowCardChild(v->gameObject(), shadow, true);
            if (callback) callback();
        });
    if (playerIndex != 0) {
        if (Commons::CardsAnimation* anim = mCardsAnimation.get()) anim->FlipCard(card, T);
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

void UIManager::PlayerTrickWinAnimation(
    const std::vector<engine::Handle<engine::RectTransform>>& cardTransforms, int winnerCardIndex,
    int winnerIndex, std::function<void()> callback) {
    engine::Log::Info(
        engine::Cat("__PlayerTrickWinAnimation: winnerCardIndex = ", winnerCardIndex));
    engine::Log::Info(engine::Cat("__PlayerTrickWinAnimation: winnerIndex = ", winnerIndex));
    const auto w = static_cast<std::size_t>(winnerCardIndex);
    engine::RectTransform* winning = w < cardTransforms.size() ? cardTransforms[w].get() : nullptr;
    const auto seat = static_cast<std::size_t>(winnerIndex);
    engine::RectTransform* avatar =
        seat < mPlayerIAvatarTrans.size() ? mPlayerIAvatarTrans[seat].get() : nullptr;
    if (!winning || !avatar) {
        if (callback) callback();
        return;
    }
    // Copied before any tween starts, since the winning card is itself among the cards being
    // moved.
    const engine::Vec3 gather = winning->position();
    for (const auto& h : cardTransforms) {
        if (engine::RectTransform* v = h.get()) {
            engine::tw::Kill(v);
            engine::tw::Move(*v, gather, T);
            engine::tw::Scale(*v, mPlayedCardScale, T);
        }
    }
    winning->gameObject().SetSiblingIndex(999);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    // The sequence outlives this call, so it needs its own copy of the caller's list.
    const std::vector<engine::Handle<engine::RectTransform>> cards = cardTransforms;
    const engine::Handle<engine::RectTransform> target(avatar);
    const int shadow = mCardBuilder ? mCardBuilder->cardOverallShadowIndex : 1;
    auto seq = engine::tw::Seq()->SetLink(*this);
    seq->AppendInterval(T);
    seq->AppendCallback([cards, target, shadow] {
        engine::RectTransform* a = target.get();
        // A missing avatar skips only the flight; the interval and the callback after it still
        // run.
        if (!a) return;
        for (const auto& h : cards) {
            engine::RectTransform* v = h.get();
            if (!v) continue;
            engine::tw::Move(*v, a->position(), 1.6f * T);
            engine::tw::Scale(*v, 0.0f, 1.6f * T)->OnComplete([h, shadow] {
                if (engine::RectTransform* c = h.get())
                    Commons::ShowCardChild(c->gameObject(), shadow, true);
            });
        }
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    });
    // Matches the flight's length, so the callback comes T + 1.6 T = 2.6 T after the start. Change
    // both durations together.
    seq->AppendInterval(1.6f * T);
    seq->AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace TwoThreeFive
