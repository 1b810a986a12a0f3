/*
 * Owns the two piles of a round and moves cards between them and the seats. The stock's top is the
 * front of _hidden and the discard pile's top is the back of _discarded, while _roundViews
 * remembers the views of the whole deck wherever they go. SetCards builds and shuffles the deck,
 * then leads through the shuffle animation to DistributeCards; later draws and discards change the
 * lists at once and let the pictures follow. Callbacks that wait for an animation carry a round
 * token and do nothing once that round is over.
 */
#include "games/rummy/gin_rummy/board_cards_manager.h"

#include <algorithm>
#include <string>

#include "card_kit/card_art.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/input_handler.h"
#include "games/rummy/gin_rummy/rules/deck_rules.h"
#include "games/rummy/gin_rummy/table_sounds.h"
#include "games/rummy/gin_rummy/ui_manager.h"
#include "shell/art/ui_art.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/animations.h"
#include "shell/ui/widgets.h"

namespace GinRummy {
namespace {

// The colour strip of a card view: a bar along the bottom of its face with a core, the face's
// last child, hidden until the hand's sort colours it.
void AddGroupStrip(engine::RectTransform& view, const Commons::CardBuilder& builder) {
    engine::SceneObject* front = view.gameObject().GetChild(builder.cardFrontIndex);
    if (!front) return;
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const engine::SpritePtr& white = Commons::UiArt::Get().whitePixel;
    // The strip's centre lies 18 above the card's lower edge, so its 22 units of height span from
    // 7 to 29. The core leaves a rim of 6 at the ends and 7 above and below.
    engine::SceneObject* strip = Commons::Widgets::Child(
        "GroupStrip", front, {0, -cards.cardHeight / 2 + 18}, {cards.cardWidth - 22, 22});
    Commons::Widgets::AddImage(strip, white);
    engine::SceneObject* core =
        Commons::Widgets::Child("Core", strip, {0, 0}, {cards.cardWidth - 34, 8});
    Commons::Widgets::AddImage(core, white);
    strip->SetActive(false);
}

}  // namespace

// Run OnRoundRestart before dealing again: this method forgets the old views without destroying
// them.
void BoardCardsManager::SetCards() {
    Commons::CardsHelper* helper = mCardsHelper.get();
    Commons::CardBuilder* builder = mCardBuilder.get();
    _hidden.clear();
    _discarded.clear();
    _roundViews.clear();
    std::vector<engine::Handle<engine::RectTransform>> views;
    CardGroup cards;
    // A deck count of zero or less still gives one deck.
    for (int d = 0; d < std::max(1, mDeckCount); ++d) {
        const Commons::CardVisualList deckViews =
            helper ? helper->GetDeckVisual(false, false) : Commons::CardVisualList{};
        const CardGroup deckCards = MakeDeck(d);
        for (std::size_t i = 0; i < deckCards.size(); ++i) {
            // A card without a picture keeps an empty handle in its slot, so views and cards stay
            // matched by index.
            engine::RectTransform* view = i < deckViews.size() ? deckViews[i].get() : nullptr;
            if (view) {
                auto* input = view->gameObject().GetComponent<CardInputHandler>();
                // A handler already on the view is reused, so a view does not end up with two of
                // them reacting to one touch.
                if (!input) input = view->gameObject().AddComponent<CardInputHandler>();
                input->Init(view, deckCards[i]);
                if (builder) {
                    Commons::ShowCardChild(view->gameObject(), builder->cardLeftShadowIndex, false);
                    AddGroupStrip(*view, *builder);
                }
                view->pivot = {0.5f, 0.5f};
            }
            views.emplace_back(view);
            cards.push_back(deckCards[i]);
        }
    }
    // Taken before the shuffle; the order does not matter, as this list is for clearing the table.
    _roundViews = views;
    if (mCardComboHighlightManager) mCardComboHighlightManager->MapCardGroupColorDictionary(views);

    engine::Handle<engine::AudioSource> shuffleSound;
    if (Commons::AudioClipsHolder* h = Commons::AudioClipsHolder::Instance.get())
        if (Commons::AudioManager* a = Commons::AudioManager::Instance.get())
            shuffleSound = a->PlayAudioClip(h->mShuffleAudioClip);

    // Both lists must be shuffled alike, because the next step pairs views[i] with cards[i].
    Commons::CardsHelper::ShuffleLists(views, cards);
    for (std::size_t i = 0; i < views.size(); ++i) _hidden.push_back({views[i], cards[i]});

    // Without a game manager the token is empty, and the callback below then skips the round
    // check.
    const engine::GenerationToken token =
        mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
    auto shuffled = [this, token, shuffleSound] {
        if (mGameManager && !token.IsCurrent()) return;
        if (engine::AudioSource* s = shuffleSound.get()) s->Stop();
        // Turns the list round so that the last card becomes the top: from a, b, c the first one
        // dealt is c.
        std::reverse(_hidden.begin(), _hidden.end());
        DistributeCards();
    };
    Commons::CardsAnimation* anim = mCardsAnimation.get();
    if (!anim) {
        // With no animation to wait for, the deal starts straight away.
        shuffled();
        return;
    }
    anim->ShuffleDeckAnim(views, true, shuffled, false);
}

void BoardCardsManager::DistributeCards() {
    LayStock();
    const int seats = mGameManager ? static_cast<int>(mGameManager->mPlayerScripts.size()) : 2;
    // Each seat in turn takes its cards from the top (the front) of the stock.
    std::vector<CardPairs> shares(static_cast<std::size_t>(seats));
    for (CardPairs& share : shares) {
        // Limits the share to what is left and treats a negative setting as zero. With 52 cards
        // and ten to a seat, seat 0 gets the first ten, seat 1 the next ten, and 32 stay in the
        // stock.
        const auto n =
            std::min(_hidden.size(), static_cast<std::size_t>(std::max(0, mCardCountPerPlayer)));
        share.assign(_hidden.begin(), _hidden.begin() + static_cast<long>(n));
        _hidden.erase(_hidden.begin(), _hidden.begin() + static_cast<long>(n));
    }
    if (mUIManager) mUIManager->DistributeInitialCards(shares);
}

void BoardCardsManager::LayStock() {
    // The stock's top (index 0) is drawn over the rest.
    for (std::size_t i = _hidden.size(); i-- > 0;) {
        // Walking from the bottom card to index 0 and moving each to the end leaves index 0 last,
        // and so on top.
        if (engine::RectTransform* v = _hidden[i].view.get()) v->gameObject().SetAsLastSibling();
    }
}

void BoardCardsManager::DeclareDiscardedCard(std::function<void()> callback) {
    const int index = UpCardIndex(static_cast<int>(_hidden.size()),
                                  [](int n) { return engine::Random::Range(0, n); });
    // No card can be turned up, but the callback still runs so that the caller can go on.
    if (index < 0) {
        if (callback) callback();
        return;
    }
    // Copied out before the erase, which would leave a reference pointing at another card.
    const CardPair up = _hidden[static_cast<std::size_t>(index)];
    _hidden.erase(_hidden.begin() + index);
    AddDiscardedCard(up, std::move(callback));
    SetHiddenCardCountCardCount();
}

// The pile is updated at once, so a look at its top finds the new card while the picture is still
// moving. The callback waits for the picture to arrive, or runs immediately when the card has no
// view.
void BoardCardsManager::AddDiscardedCard(const CardPair& pair, std::function<void()> callback) {
    const float tilt =
        engine::Random::Range(mDiscardedCardMinMaxZRot.x, mDiscardedCardMinMaxZRot.y);
    if (pair.card) pair.card->CardHolder = CardHolder::DISCARDED_DECK;
    _discarded.push_back(pair);
    if (engine::CanvasGroup* slot = mDiscardedDeckSlotCg.get())
        Commons::Animations::ToggleCanvasGroup(slot, true, 0.8f * mDiscardedCardAnimDur);
    engine::RectTransform* view = pair.view.get();
    if (!view) {
        if (callback) callback();
        return;
    }
    engine::SceneObject& o = view->gameObject();
    // Stops a movement left over from the hand, which would compete with the flight to the pile.
    engine::tw::Kill(view);
    Commons::CardBuilder* builder = mCardBuilder.get();
    if (builder) {
        Commons::ShowCardChild(o, builder->cardLeftShadowIndex, false);
        Commons::ShowCardChild(o, builder->cardOverallShadowIndex, false);
    }
    // The card keeps its place on screen when it changes parent, so it flies from where it was.
    // This has to come before the tween, whose target is a position under the new parent.
    if (engine::RectTransform* holder = mDiscardedCardsHolder.get())
        o.SetParent(&holder->gameObject(), true);
    // Puts the card above the earlier discards.
    o.SetAsLastSibling();
    const engine::Vec2 target =
        mDiscardedCardPosTrans ? mDiscardedCardPosTrans->anchoredPosition : engine::Vec2{};
    const float baseTilt = mDiscardedCardPosTrans ? mDiscardedCardPosTrans->localEulerAngles.z : 0;
    const engine::GenerationToken token =
        mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
    engine::tw::AnchorPos(*view, target, mDiscardedCardAnimDur)
        ->OnComplete([this, token, callback = std::move(callback)] {
            if (mGameManager && !token.IsCurrent()) return;
            if (callback) callback();
        });
    engine::tw::Scale(*view, mDeckCardScale, mDiscardedCardAnimDur);
    // The random tilt is added to the pile's own angle: a pile at 5 degrees and a tilt of -8 give
    // -3.
    engine::tw::LocalRotate(*view, {0, 0, baseTilt + tilt}, mDiscardedCardAnimDur);
    // Turning a card that is already face up would land it showing its back.
    if (Commons::CardsAnimation* anim = mCardsAnimation.get())
        if (Commons::IsCardFaceDown(o, builder)) anim->FlipCard(o, mDiscardedCardAnimDur);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardDiscardAudioClip);
}

// With false this is a look at the top card, with true it is a draw. An empty pile gives an empty
// pair, so the card in the result may be null.
CardPair BoardCardsManager::GetDiscardedDeckCard(bool isRemoving) {
    if (_discarded.empty()) return {};
    const CardPair top = _discarded.back();
    if (isRemoving) {
        _discarded.pop_back();
        // Removing the card outside play makes no sound.
        if (mGameManager && mGameManager->GetGameStatus() == GameStatus::PLAYING)
            Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPickAudioClip);
    }
    return top;
}

// Works like its discard-pile counterpart, but takes from the front of the list and also brings
// the count on the badge up to date.
CardPair BoardCardsManager::GetHiddenDeckCard(bool shouldRemove) {
    if (_hidden.empty()) return {};
    const CardPair top = _hidden.front();
    if (shouldRemove) {
        _hidden.erase(_hidden.begin());
        SetHiddenCardCountCardCount();
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPickAudioClip);
    }
    return top;
}

void BoardCardsManager::SetHiddenCardCountCardCount() {
    engine::CanvasGroup* badge = mHiddenCardCountHolderCg.get();
    // The first call of a round fades the badge in; later ones find it active and change the
    // number alone.
    if (badge && !badge->gameObject().activeSelf()) {
        Commons::Animations::ToggleCanvasGroup(badge, true, 0.35f);
    }
    if (engine::Text* t = mHiddenDeckCardCountText.get()) t->text = std::to_string(_hidden.size());
    // The badge stays drawn above the stock.
    if (badge) badge->gameObject().SetAsLastSibling();
}

// Goes through _roundViews rather than the two piles, because by now many cards lie in the
// players' hands.
void BoardCardsManager::OnRoundRestart() {
    for (const engine::Handle<engine::RectTransform>& v : _roundViews) {
        engine::RectTransform* t = v.get();
        // A view may be gone already or waiting to be destroyed, and is then left alone.
        if (t && !t->gameObject().isDestroyPending())
            engine::SceneObject::Destroy(&t->gameObject());
    }
    _roundViews.clear();
    _hidden.clear();
    _discarded.clear();
    if (engine::CanvasGroup* badge = mHiddenCardCountHolderCg.get()) {
        // The badge goes back to hidden and inactive, which is the state that makes the next
        // round's first count fade it in again.
        badge->alpha = 0;
        badge->gameObject().SetActive(false);
    }
}

}  // namespace GinRummy
