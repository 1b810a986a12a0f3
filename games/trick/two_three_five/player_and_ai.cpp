/*
 * Carries a seat through a round. Cards join the hand and are sorted, a request for a trump or a
 * card is parked as a callback, and SendPlayingCard later answers the card request and takes the
 * card out of the hand. These steps share mPlayingCards and address a card by its position there,
 * so a position noted before a sort or a removal may name another card afterwards.
 */
#include "games/trick/two_three_five/player_and_ai.h"

#include <memory>

#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/hand_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TwoThreeFive {

void PlayerAndAI::Start() {
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, true, false);
}

CardType PlayerAndAI::Trump() const {
    return mGameManager ? mGameManager->_trumpCardType : CardType::None;
}

Hand PlayerAndAI::TrickCards() const {
    HandManager* hands = mGameManager ? mGameManager->mHandManager : nullptr;
    return hands ? hands->CurrTrickHand() : Hand{};
}

void PlayerAndAI::RoundLater(float delay, std::function<void()> fn) {
    if (mGameManager) {
        // The game manager ties the step to the current round; without one it runs on a plain
        // timer that knows nothing of rounds.
        mGameManager->RoundLater(*this, delay, std::move(fn));
    } else {
        Invoke(std::move(fn), delay);
    }
}

void PlayerAndAI::TradeCards(int, int, std::function<void()>) {}

void PlayerAndAI::SetPlayingCards(const CardPairs& playingCards, std::function<void()> callback) {
    // Appends instead of replacing, so a hand can arrive in batches, such as the trump chooser's
    // first five cards and then the rest; the sort then runs over the whole hand.
    mPlayingCards.insert(mPlayingCards.end(), playingCards.begin(), playingCards.end());
    SortHand();
    RepositionCards();
    RoundLater(mCardDistributeMoveDur, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

// The kit's two sorts over the views and records together: by suit, then ascending in each.
void PlayerAndAI::SortHand() {
    // Views and cards are split into two lists for the sorts and joined again by index, so both
    // must be reordered in step or a card would end up under another card's face.
    Commons::CardVisualList views;
    std::vector<CardPtr> cards;
    for (const CardPair& p : mPlayingCards) {
        views.push_back(p.view);
        cards.push_back(p.card);
    }
    Commons::CardsHelper::SortCardsByColor(views, cards);
    Commons::CardsHelper::SortCardsByValue(views, cards, true, true);
    mPlayingCards.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) mPlayingCards.push_back({views[i], cards[i]});
}

void PlayerAndAI::GivePlayingCard(PlayingCardCallback callback) {
    engine::Log::Info(engine::Cat("__GivePlayingCard ", mPlayerIndex, ": Get Card"));
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(true, false, false);
    mGivePlayingCardCallback = _requests.Once(
        std::move(callback),
        engine::Cat("__GivePlayingCard: seat ", mPlayerIndex, " answered twice"));
}

void PlayerAndAI::SetTrumpCard(TrumpCallback callback) {
    engine::Log::Info(engine::Cat("__SetTrumpCard ", mPlayerIndex, ": Set Trump"));
    mSetTrumpCallback = _requests.Once(
        std::move(callback),
        engine::Cat("__SetTrumpCard: seat ", mPlayerIndex, " answered twice"));
}

void PlayerAndAI::SendPlayingCard(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(mPlayingCards.size())) return;
    // A copy, because the callback below may change the hand and the erase would leave a reference
    // dangling.
    const CardPair pair = mPlayingCards[static_cast<std::size_t>(cardIndex)];
    engine::Log::Info(engine::Cat("__SendPlayingCard ", mPlayerIndex,
                                  ": Remove card = ", pair.card ? CardName(*pair.card) : "none"));
    if (engine::RectTransform* v = pair.view.get()) {
        if (auto* button = v->gameObject().GetComponent<engine::Button>())
            button->onClick.RemoveAllListeners();
    }
    // The request is moved out and the field cleared before the call, so a new request made from
    // inside the callback is kept and not wiped afterwards. During the call the card is still in
    // the hand.
    PlayingCardCallback callback = std::move(mGivePlayingCardCallback);
    mGivePlayingCardCallback = nullptr;
    if (callback) callback(pair);
    // Looked up again by its record, since cardIndex may be stale if the callback changed the
    // hand; a card already gone gives a negative position and nothing is erased.
    const int at = IndexOfCard(mPlayingCards, pair.card.get());
    if (at >= 0) mPlayingCards.erase(mPlayingCards.begin() + at);
    RepositionCards();
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
}

void PlayerAndAI::SetDealerIcon() {
    engine::CanvasGroup* cg = mDealerIconCg.get();
    if (!cg) return;
    // Ends a fade-out left running by OnHandEnd, whose completion would otherwise switch the icon
    // off after it was shown here.
    engine::tw::Kill(cg);
    cg->alpha = 0;
    cg->gameObject().SetActive(true);
    engine::tw::Fade(*cg, 1, 0.35f);
}

void PlayerAndAI::SetPlayerTargetTrickCount(int targetTrickCount) {
    mCurrentTrickWinCount = 0;
    mTargetTrickWinCount = targetTrickCount;
    UpdateLabel();
}

void PlayerAndAI::OnPlayerTrickWin() {
    ++mCurrentTrickWinCount;
    UpdateLabel();
}

void PlayerAndAI::UpdateLabel() {
    if (engine::Text* t = mScoreCountText.get())
        t->text = TrickCountText(mCurrentTrickWinCount, mTargetTrickWinCount);
}

void PlayerAndAI::OnHandEnd() {
    if (engine::Text* t = mScoreCountText.get()) t->text = "";
    mPlayingCards.clear();
    mGivePlayingCardCallback = nullptr;
    if (engine::CanvasGroup* cg = mDealerIconCg.get()) {
        // The fade may outlive the icon, so its completion holds a handle and checks it instead of
        // keeping the raw pointer.
        engine::Handle<engine::CanvasGroup> icon(cg);
        engine::tw::Kill(cg);
        engine::tw::Fade(*cg, 0, 0.35f)->OnComplete([icon] {
            if (engine::CanvasGroup* c = icon.get()) c->gameObject().SetActive(false);
        });
    }
}

}  // namespace TwoThreeFive
