/*
 * Holds the stock and the open pile as pairs of parallel lists, one of views and one of cards, so
 * an insertion, removal or reordering must treat both alike. StartTable builds the deck and calls
 * Shuffle; when the riffle ends, DeclareJokerCard takes the wild card off the stock, one more card
 * opens the discard pile, and DistributeCards follows by a timer. A view may be null: the card
 * still takes part and its animation is skipped. _allCards keeps the pairing of views and cards
 * after they have left the piles.
 */
#include "games/rummy/indian_rummy/board_cards_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "engine/ui/graphic.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/input_handler.h"
#include "games/rummy/indian_rummy/ui_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/widgets.h"

namespace IndianRummy {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
namespace tw = engine::tw;

namespace {

void SetShadows(RectTransform& view, const Commons::CardBuilder* b, bool left, bool overall) {
    if (!b) return;
    engine::SceneObject& o = view.gameObject();
    if (engine::SceneObject* s = o.GetChild(b->cardLeftShadowIndex)) s->SetActive(left);
    if (engine::SceneObject* s = o.GetChild(b->cardOverallShadowIndex)) s->SetActive(overall);
}

}  // namespace

bool CardBackShows(const RectTransform& view, const Commons::CardBuilder* builder) {
    if (!builder) return false;
    engine::SceneObject* back = view.gameObject().GetChild(builder->cardBackIndex);
    // The side is read from the back's x scale, not from a flag, so a back squeezed to 0 counts as
    // turned away.
    return back && back->transform().localScale.x > 0;
}

void SetCardShadows(RectTransform& view, bool left, bool overall) {
    SetShadows(view, Commons::CardBuilder::instance.get(), left, overall);
}

void BoardCardsManager::StartTable() {
    const CardList cards = MakeDeckCards(mInitJokerCount, mDeckCount);
    // One running index serves both loops, so the list has to hold the printed jokers first and
    // then 52 cards per deck in the order of the deck's views.
    std::size_t next = 0;
    for (int j = 0; j < mInitJokerCount && next < cards.size(); ++j) {
        AddDeckCard(MakePrintedJokerView(), cards[next++]);
        engine::Log::Info(
            engine::Cat("__MakeJokerCard: last _cards ", _hiddenCards.back()->ToString()));
        engine::Log::Info(engine::Cat("__MakeJokerCard: _cards.Count ", _hiddenCards.size()));
    }
    for (int d = 0; d < mDeckCount; ++d) {
        Commons::CardVisualList views;
        if (mCardsHelper) views = mCardsHelper->GetDeckVisual(true, true);
        for (std::size_t i = 0; i < 52 && next < cards.size(); ++i) {
            // With fewer views than cards the rest are added without one, which keeps the deck
            // complete for the rules.
            engine::Handle<RectTransform> v = i < views.size() ? views[i] : nullptr;
            AddDeckCard(v, cards[next++]);
        }
    }
    Shuffle();
}

void BoardCardsManager::AddDeckCard(engine::Handle<RectTransform> view, const CardPtr& card) {
    if (view) {
        auto* input = view->gameObject().AddComponent<CardInputHandler>();
        input->Init(view.get(), card);
        engine::Log::Info(engine::Cat("__SetCardTransToCard: cardTrans = ", view->gameObject().name,
                                      " card = ", card->ToString()));
    }
    _hiddenCardTransforms.push_back(view);
    _hiddenCards.push_back(card);
    _allCards.push_back({view, card});
}

RectTransform* BoardCardsManager::MakePrintedJokerView() {
    // The two of clubs serves as the body of the card; its front is covered with the joker's
    // picture below.
    RectTransform* view =
        mCardBuilder ? mCardBuilder->GetCardVisual(Commons::CardType::Club, 2) : nullptr;
    if (!view) return nullptr;
    view->gameObject().name = engine::Cat("Joker ", _hiddenCards.size());
    if (engine::SceneObject* face = view->gameObject().GetChild(mCardBuilder->cardFrontIndex)) {
        // The printed joker's own face, in the face's place among the children; like the face
        // it stands for, it takes the touches.
        for (int k = 0; k < face->childCount(); ++k) face->GetChild(k)->SetActive(false);
        // Made after the loop, which would otherwise switch it off with the old parts of the face.
        engine::SceneObject* art = Commons::Widgets::Stretched("JokerFace", face);
        Commons::Widgets::AddImage(art, mJokerCardFrontPr, false, true);
    }
    return view;
}

void BoardCardsManager::Shuffle() {
    engine::Handle<engine::AudioSource> shuffleSound;
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) shuffleSound = audio->PlayAudioClip(clips->mShuffleAudioClip);
    // One call for both lists, so that a view and its card land on the same index.
    Commons::CardsHelper::ShuffleLists(_hiddenCardTransforms, _hiddenCards);
    engine::Handle<BoardCardsManager> self(this);
    auto ended = [self, shuffleSound] {
        // Before the test of self, so the sound stops even if the table is gone.
        if (engine::AudioSource* s = shuffleSound.get()) s->Stop();
        if (!self) return;
        std::reverse(self->_hiddenCardTransforms.begin(), self->_hiddenCardTransforms.end());
        std::reverse(self->_hiddenCards.begin(), self->_hiddenCards.end());
        // Comes before the open card is picked, so the wild card has left the stock and the other
        // jokers are already marked.
        self->DeclareJokerCard();
        // The first open card, from anywhere in the stock; it may be a joker.
        const int at = OpenCardIndex(static_cast<int>(self->_hiddenCards.size()),
                                     [](int n) { return engine::Random::Range(0, n); });
        if (at < 0) return;
        const auto i = static_cast<std::size_t>(at);
        engine::Handle<RectTransform> view = self->_hiddenCardTransforms[i];
        CardPtr card = self->_hiddenCards[i];
        self->_hiddenCardTransforms.erase(self->_hiddenCardTransforms.begin() + at);
        self->_hiddenCards.erase(self->_hiddenCards.begin() + at);
        self->AddDiscardedCard(view.get(), card, nullptr);
    };
    if (mCardsAnimation) {
        // The riffle takes the same time whatever the deck's size: the kit brings the halves
        // together a few cards a step, and 108 cards at its own pace would take over 10 s.
        Commons::CardsAnimation& anim = *mCardsAnimation;
        const int perStep = std::max(anim.cardMoveCount, 1);
        const int half = static_cast<int>(_hiddenCardTransforms.size()) / 2;
        // Rounded up for each half: 108 cards at 4 per step give half = 54, 14 steps a half and 28
        // in all, so 5.2 s make a delay of about 0.19 s.
        const int steps = 2 * ((half + perStep - 1) / perStep);
        // Fewer than two cards give 0 steps, which must not be divided by.
        if (steps > 0)
            anim.shuffleNextCardMoveDelay = mShuffleRiffleDuration / static_cast<float>(steps);
        anim.ShuffleDeckAnim(_hiddenCardTransforms, true, ended, false);
    } else {
        ended();
    }
}

void BoardCardsManager::DeclareJokerCard() {
    if (_hiddenCards.empty()) return;
    _declaredJokerCard = _hiddenCards.back();
    _declaredJokerCardTrans = _hiddenCardTransforms.back();
    engine::Log::Info(
        engine::Cat("__DeclareJokerCard: Declared Joker Card = ", _declaredJokerCard->ToString()));
    if (RectTransform* v = _declaredJokerCardTrans.get()) {
        if (mCardsAnimation && mCardsAnimation->initialCardsTransform) {
            v->gameObject().SetParent(&mCardsAnimation->initialCardsTransform->gameObject(), false);
        }
        v->gameObject().SetAsFirstSibling();
        v->anchoredPosition = {0, 0};
        if (mCardsAnimation) v->localScale = mCardsAnimation->shuffleCardsScale;
        tw::AnchorPos(*v, mLastCardPos, 0.35f)->SetEase(engine::Ease::OutBack);
        tw::LocalRotate(*v, mLastCardRot, 0.35f);
        if (mCardsAnimation) mCardsAnimation->FlipCard(v->gameObject(), 0.35f);
    }
    // The wild card is still in the stock here, so it is passed along with the others; it leaves
    // after the loop.
    const CardList turned = CardsTurnedByWild(_hiddenCards, *_declaredJokerCard);
    for (std::size_t i = 0; i < _hiddenCards.size(); ++i) {
        if (Contains(turned, _hiddenCards[i]))
            ChangeCardToJoker(_hiddenCardTransforms[i].get(), _hiddenCards[i]);
    }
    _hiddenCards.pop_back();
    _hiddenCardTransforms.pop_back();
    // By the time this fires the 0.35 s turn is over and Shuffle's callback has taken out the open
    // card, so that card cannot be dealt.
    Invoke(&BoardCardsManager::DistributeCards, 0.5f);
}

void BoardCardsManager::ChangeCardToJoker(RectTransform* view, const CardPtr& card) {
    // Keeps a card that is already a joker from getting a second sign.
    if (card->IsJokerCard) return;
    engine::Log::Info(
        engine::Cat("__ChangeCardToJoker: Change card ", card->ToString(), " to joker"));
    // Marked before the view is looked at, so the rules see the joker even when there is nothing
    // to draw.
    card->SetCardAsJoker();
    if (!view || !mCardBuilder) return;
    if (engine::SceneObject* face = view->gameObject().GetChild(mCardBuilder->cardFrontIndex)) {
        engine::SceneObject* sign =
            Commons::Widgets::Child("JokerSign", face, mJokerSignPos, {52, 52});
        Commons::Widgets::AddImage(sign, mJokerSignPr);
    }
    if (auto* input = view->gameObject().GetComponent<CardInputHandler>()) input->Init(view, card);
}

void BoardCardsManager::DistributeCards() {
    if (!mGameManager) return;
    // Seat by seat, 13 cards each from the bottom of the stock (its first entries).
    const int seats = static_cast<int>(mGameManager->mPlayerScripts.size());
    std::vector<CardPairs> hands(static_cast<std::size_t>(seats));
    for (CardPairs& hand : hands) {
        // A stock that runs out ends the hand early. With 106 cards left and two seats, 26 are
        // dealt and 80 stay.
        for (int k = 0; k < mCardCountPerPlayer && !_hiddenCards.empty(); ++k) {
            hand.push_back({_hiddenCardTransforms.front(), _hiddenCards.front()});
            _hiddenCardTransforms.erase(_hiddenCardTransforms.begin());
            _hiddenCards.erase(_hiddenCards.begin());
        }
    }
    if (mUIManager) mUIManager->DistributeInitialCards(hands);
}

CardPair BoardCardsManager::StockTop() const {
    if (_hiddenCards.empty()) return {};
    return {_hiddenCardTransforms.back(), _hiddenCards.back()};
}

CardPair BoardCardsManager::GetHiddenDeckCard() {
    CardPair top = StockTop();
    if (!top) return top;
    _hiddenCardTransforms.pop_back();
    _hiddenCards.pop_back();
    PlayCardSound();
    return top;
}

void BoardCardsManager::RemoveHiddenCard(const CardPtr& card) {
    for (std::size_t i = 0; i < _hiddenCards.size(); ++i) {
        // Compared by pointer, not by suit and rank, because two decks hold equal cards twice.
        if (_hiddenCards[i] != card) continue;
        _hiddenCards.erase(_hiddenCards.begin() + static_cast<std::ptrdiff_t>(i));
        _hiddenCardTransforms.erase(_hiddenCardTransforms.begin() + static_cast<std::ptrdiff_t>(i));
        PlayCardSound();
        return;
    }
}

CardPair BoardCardsManager::GetDiscardedDeckCard(bool isRemoving) {
    if (_discardedDeckCards.empty()) {
        engine::Log::Error("__GetDiscardedDeckCard: the open pile is empty");
        return {};
    }
    CardPair top{_discardedDeckCardTransforms.back(), _discardedDeckCards.back()};
    if (isRemoving) {
        _discardedDeckCardTransforms.pop_back();
        _discardedDeckCards.pop_back();
        PlayCardSound();
    }
    return top;
}

// Puts the card on the open pile at once and moves the view afterwards. onLanded runs when the
// move completes, or straight away when there is nothing to move, so a turn that waits for it goes
// on either way.
void BoardCardsManager::AddDiscardedCard(RectTransform* view, const CardPtr& card,
                                         std::function<void()> onLanded) {
    card->CardHolder = CardHolder::DISCARDED_DECK;
    _discardedDeckCardTransforms.emplace_back(view);
    _discardedDeckCards.push_back(card);
    // Done in 0.28 of the 0.35 s flight, so the slot is visible before the card lands.
    if (mDiscardedDeckSlotCg) tw::Fade(*mDiscardedDeckSlotCg, 1, 0.8f * mDiscardedCardAnimDur);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    if (!view || !mDiscardedCardsHolder || !mDiscardedCardPosTrans) {
        if (onLanded) onLanded();
        return;
    }
    // Older tweens, such as the shrink in Ai::SetCards, would pull against the new ones; killing
    // them has to come before the new ones start, or those would end too.
    tw::Kill(view);
    SetShadows(*view, mCardBuilder.get(), false, false);
    view->gameObject().SetParent(&mDiscardedCardsHolder->gameObject(), true);
    view->gameObject().SetAsLastSibling();
    auto move = tw::Move(*view, mDiscardedCardPosTrans->position(), mDiscardedCardAnimDur);
    if (onLanded) move->OnComplete(std::move(onLanded));
    const Vec3 scale = mCardsAnimation ? mCardsAnimation->shuffleCardsScale : Vec3{1, 1, 1};
    tw::Scale(*view, scale, mDiscardedCardAnimDur);
    tw::LocalRotate(*view, {0, 0, 0}, mDiscardedCardAnimDur);
    // A card from an open hand is face up already, and a flip would turn it over.
    if (mCardsAnimation && CardBackShows(*view, mCardBuilder.get()))
        mCardsAnimation->FlipCard(view->gameObject(), mDiscardedCardAnimDur);
}

// The reverse of a draw: the card becomes the top of the stock. The caller gives the landing
// point, and onLanded follows the same rule as in AddDiscardedCard.
void BoardCardsManager::AddHiddenCard(Vec3 worldPosition, RectTransform* view, const CardPtr& card,
                                      std::function<void()> onLanded) {
    card->CardHolder = CardHolder::HIDDEN_DECK;
    _hiddenCardTransforms.emplace_back(view);
    _hiddenCards.push_back(card);
    PlayCardSound();
    if (!view || !mCardHolderTrans) {
        if (onLanded) onLanded();
        return;
    }
    tw::Kill(view);
    SetShadows(*view, mCardBuilder.get(), false, false);
    view->gameObject().SetParent(&mCardHolderTrans->gameObject(), true);
    view->gameObject().SetAsLastSibling();
    auto move = tw::Move(*view, worldPosition, mDiscardedCardAnimDur);
    if (onLanded) move->OnComplete(std::move(onLanded));
    const Vec3 scale = mCardsAnimation ? mCardsAnimation->shuffleCardsScale : Vec3{1, 1, 1};
    tw::Scale(*view, scale, mDiscardedCardAnimDur);
    tw::LocalRotate(*view, {0, 0, 0}, mDiscardedCardAnimDur);
    if (mCardsAnimation) mCardsAnimation->HideCard(view->gameObject(), mDiscardedCardAnimDur);
}

// Only the views change here; the lists keep their cards. The declared joker is not in either
// pile, so it escapes the shrinking and moves to its own place.
void BoardCardsManager::OnCalledForGameOver() {
    auto shrink = [](const std::vector<engine::Handle<RectTransform>>& views) {
        for (const auto& v : views) {
            if (v) tw::Scale(*v, 0.0f, 0.3f);
        }
    };
    shrink(_hiddenCardTransforms);
    shrink(_discardedDeckCardTransforms);
    if (RectTransform* j = _declaredJokerCardTrans.get(); j && mGameOverCalledDeclaredCardPos) {
        tw::Move(*j, mGameOverCalledDeclaredCardPos->position(), 0.3f);
        tw::LocalRotate(*j, {0, 0, 0}, 0.3f);
    }
    for (engine::CanvasGroup* g : {mDiscardedDeckSlotCg.get(), mClosedDeckHolderCg.get()}) {
        if (!g) continue;
        tw::Fade(*g, 0, 0.3f);
        tw::Scale(g->transform(), 0.2f, 0.24f);
    }
}

// Looks at the stock as it is now, so a view stops matching once its card is drawn.
bool BoardCardsManager::IsStockView(const RectTransform* view) const {
    return std::any_of(_hiddenCardTransforms.begin(), _hiddenCardTransforms.end(),
                       [view](const auto& h) { return h.get() == view; });
}

// Searches the whole deck, whatever pile or hand the card is in, and gives null for a view that is
// not a card's.
CardPtr BoardCardsManager::CardOfView(const RectTransform* view) const {
    for (const CardPair& p : _allCards) {
        if (p.view.get() == view) return p.card;
    }
    return nullptr;
}

void BoardCardsManager::PlayCardSound() const {
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

}  // namespace IndianRummy
