#include "games/arranging/shared/play_steps.h"

#include <algorithm>

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/arranging/shared/arranging_table.h"
#include "games/arranging/shared/rules/deal_rules.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/audio_manager.h"

namespace Arranging {

using Commons::Utilities::EmojiManager;
using engine::RectTransform;

void PlayTableClip(Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->*clip);
}

void DealCards(engine::Component& owner, PlayerPool& pool,
               const std::vector<engine::Handle<RectTransform>>& views, const Hand& cards,
               Game game) {
    const int n = HandSize(game);
    for (int s = 0; s < kSeatCount; ++s) {
        PlayerCards* seat = pool.Seat(s);
        if (!seat) continue;
        for (int k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(DealtPosition(s, k, n));
            seat->AddCard(views[at].get(), cards[at], s == 0);
        }
        if (s == 0) {
            if (CardStartAnim* a = CardStartAnim::instance.get()) a->MoveCardsToPosition(*seat);
            continue;
        }
        Hand arranged = seat->allCards();
        ArrangeBotHand(game, arranged);
        seat->SetAllCards(arranged);
        seat->UpdateCardPositionForAi();
        if (EmojiManager::Instance) {
            const float delay = engine::Random::Range(2.0f, 3.0f);
            owner.Invoke(
                [s] {
                    if (EmojiManager* e = EmojiManager::Instance.get()) {
                        e->ShowEmoji(Commons::Utilities::Emoji::SURPRISED, s, 30, false);
                    }
                },
                delay);
        }
    }
    for (auto i = static_cast<std::size_t>(DealtPosition(kSeatCount, 0, n)); i < views.size();
         ++i) {
        if (RectTransform* v = views[i].get()) v->gameObject().SetActive(false);
    }
}

void LayDownGroup(PlayerCards& seat, const std::vector<RectTransform*>& group, int seatIndex,
                  int roundCount, Game game, float playCardMoveDur) {
    PlayTableClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    const std::size_t place = game == Game::Hazari && roundCount == 3 ? 1 : 0;
    const engine::Vec2 target =
        place < seat.cardPlayingPos.size() ? seat.cardPlayingPos[place] : engine::Vec2{0, 0};
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    for (std::size_t k = 0; k < group.size(); ++k) {
        RectTransform* card = group[k];
        if (!card) continue;
        engine::tw::Kill(card);
        card->gameObject().SetAsLastSibling();
        engine::tw::Scale(*card, engine::Vec3{kPlayedCardScale, kPlayedCardScale, 1},
                          playCardMoveDur);
        // The left-edge shadow marks every card lying over the one before it.
        if (card->gameObject().childCount() > 0) card->gameObject().GetChild(0)->SetActive(k > 0);
        const engine::Vec2 offset{kPlayedCardStep * static_cast<float>(k), 0};
        if (anim) {
            anim->MoveCardTo(*card, target, offset, playCardMoveDur)
                ->SetDelay(0.025f + 0.015f * static_cast<float>(k));
            if (seatIndex != 0) anim->FlipCard(card->gameObject(), 0);
        } else {
            card->anchoredPosition = target + offset;
        }
    }
    if (seatIndex == 0 && roundCount <= GroupCount(game) - 2) {
        seat.UpdateCardPositionInPlayMode(roundCount, 0.35f);
    }
}

void TakeAwayCards(engine::Component& owner, PlayerCards& winner, int winnerIndex,
                   const std::vector<engine::Handle<RectTransform>>& played, float moveDuration,
                   float scaleDuration) {
    engine::Log::Info("MOve cards to winner");
    const engine::Vec2 target = SeatPosition(winnerIndex);
    engine::TweenerPtr last;
    for (const auto& h : played) {
        RectTransform* card = h.get();
        if (!card) continue;
        card->gameObject().SetParent(&winner.gameObject(), true);
        engine::tw::Kill(card);
        last = engine::tw::AnchorPos(*card, target, moveDuration);
    }
    PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    engine::Handle<engine::Component> self(&owner);
    auto arrived = [self, played, winnerIndex, scaleDuration] {
        engine::Component* o = self.get();
        if (!o) return;
        if (auto* c = ShowWinningComboNameInUi::instance.get()) c->HideComboNames(winnerIndex);
        for (const auto& h : played) {
            if (RectTransform* card = h.get()) engine::tw::Scale(*card, 0.0f, scaleDuration);
        }
        o->Invoke(
            [played] {
                for (const auto& h : played) {
                    if (RectTransform* card = h.get()) {
                        engine::SceneObject::Destroy(&card->gameObject());
                    }
                }
            },
            0.7f);
    };
    if (last) {
        last->OnComplete(arrived);
    } else {
        arrived();
    }
}

void ResetSeats(PlayerPool& pool) {
    for (const auto& seat : pool.allPlayers) {
        if (seat) seat->ResetForNewRound();
    }
}

void ArrangeAndPlayForHuman(Game game, PlayerCards& human, UserInputs& inputs) {
    if (!human.isDragable) return;
    inputs.OnSortButtonClicked();
    Hand target = human.allCards();
    ArrangeBotHand(game, target);
    for (int k = GroupCount(game) - 2; k >= 0; --k) {
        for (int i = 0; i < 3; ++i) {
            const Card want = target[static_cast<std::size_t>(3 * k + i)];
            const Hand& now = human.allCards();
            const auto it = std::find(now.begin(), now.end(), want);
            if (it != now.end()) human.OnCardClick(static_cast<int>(it - now.begin()));
        }
        inputs.OnGroupButtonClicked();
    }
    inputs.OnReadyButtonClicked();
}

}  // namespace Arranging
