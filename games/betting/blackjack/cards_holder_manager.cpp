/*
 * Keeps one hand on the table: its card views, their dark overlays and their card values in three
 * parallel lists, plus the points and label worked out from them. AddCard appends to all three and
 * then calls RecountAndLayout, which recounts and slides the row into place; ShowAllCards turns up
 * what is still face down and recounts the same way. ResetData empties the lists for the next
 * hand. While mIsHidingCard is set, only the first card counts.
 */
#include "games/betting/blackjack/cards_holder_manager.h"

#include "engine/tweens.h"
#include "games/betting/blackjack/blackjack_ui.h"

namespace Blackjack {

namespace {

constexpr float kRevealDur = 0.35f;
constexpr float kDimDur = 0.2f;
constexpr float kDimAlpha = 0.7f;

}  // namespace

void CardsHolderManager::Start() {
    if (!_cardsAnimation) _cardsAnimation = Commons::CardsAnimation::instance;
    // The panel starts only when its first card shows it: then it already holds a card.
    if (!Cards.empty()) return;
    ToggleCardHolder(false, true);
    if (mCardsText) mCardsText->text = "";
}

// Keeps the hidden card out of the points and the label: a 10 and a 7 count as 10 while hiding and
// as 17 afterwards.
BlackJackCards CardsHolderManager::CountedCards() const {
    if (mIsHidingCard && !Cards.empty()) return {Cards.front()};
    return Cards;
}

void CardsHolderManager::AddCard(engine::RectTransform* cardTrans, BlackJackCardPtr card) {
    if (!cardTrans || !card) return;
    // The hand's panel is hidden until its first card, so Start may not have run yet.
    if (!_cardsAnimation) _cardsAnimation = Commons::CardsAnimation::instance;
    const Commons::CardBuilder* builder =
        _cardsAnimation ? _cardsAnimation->cardBuilder.get() : Commons::CardBuilder::instance.get();
    const int overlayIndex = builder ? builder->darkOverlayIndex : 4;
    CardTransforms.emplace_back(cardTrans);
    engine::SceneObject* overlay = cardTrans->gameObject().GetChild(overlayIndex);
    // A null entry is stored when there is no overlay, so the list stays in step with the cards.
    _cardDarkOverlayImage.emplace_back(overlay ? overlay->GetComponent<engine::Image>() : nullptr);
    Cards.push_back(std::move(card));
    cardTrans->gameObject().SetActive(true);
    if (Cards.size() == 1) _cardXSize = cardTrans->sizeDelta.x;

    // The card has already been appended, so a size of 2 means this is the second card, the one
    // that stays face down while hiding.
    const bool staysHidden = mIsHidingCard && Cards.size() == 2;
    if (!staysHidden && Commons::IsCardFaceDown(cardTrans->gameObject(), builder) &&
        _cardsAnimation) {
        _cardsAnimation->FlipCard(cardTrans->gameObject(), mCardMoveDur);
    }
    RecountAndLayout();
}

void CardsHolderManager::RecountAndLayout() {
    // Only the first card fades the panel in; later ones find it shown.
    if (Cards.size() == 1) ToggleCardHolder(true, false);
    const BlackJackCards counted = CountedCards();
    mCardPoints = GameData::GetCardsPoints(counted);
    if (mCardsText) mCardsText->text = GameData::PointsLabel(counted);

    const Commons::CardBuilder* builder =
        _cardsAnimation ? _cardsAnimation->cardBuilder.get() : Commons::CardBuilder::instance.get();
    const int shadowIndex = builder ? builder->cardLeftShadowIndex : 0;
    engine::RectTransform* parent = mCardsParentTrans ? mCardsParentTrans.get() : &transform();
    const float n = static_cast<float>(CardTransforms.size());
    for (std::size_t i = 0; i < CardTransforms.size(); ++i) {
        engine::RectTransform* c = CardTransforms[i].get();
        if (!c) continue;
        engine::SceneObject& o = c->gameObject();
        // Only a newly arrived card is reparented and scaled; on later recounts it just slides.
        if (o.parent() != &parent->gameObject()) {
            o.SetParent(&parent->gameObject(), true);
            engine::tw::Scale(*c, mCardScale, mCardMoveDur);
            if (engine::SceneObject* shadow = o.GetChild(shadowIndex)) shadow->SetActive(true);
        }
        o.SetSiblingIndex(static_cast<int>(i));
        // Centres the row on the parent: three cards with a gap of 40 stand at -40, 0 and 40, and
        // a single card at 0. Each new card shifts the earlier ones by half a gap, which is why
        // all of them are moved.
        const float x = -mXGapPerCard * (n - 1) / 2 + static_cast<float>(i) * mXGapPerCard;
        engine::tw::AnchorPos(*c, {x, 0}, mCardMoveDur);
    }
}

// Does not touch mIsHidingCard: the caller must clear it first for the recount to cover the whole
// hand. The callback waits as long as a flip takes, even when no card had to be turned.
void CardsHolderManager::ShowAllCards(std::function<void()> callback) {
    const Commons::CardBuilder* builder =
        _cardsAnimation ? _cardsAnimation->cardBuilder.get() : Commons::CardBuilder::instance.get();
    for (auto& c : CardTransforms) {
        if (c && Commons::IsCardFaceDown(c->gameObject(), builder) && _cardsAnimation) {
            _cardsAnimation->FlipCard(c->gameObject(), kRevealDur);
        }
    }
    RecountAndLayout();
    Invoke(
        [callback = std::move(callback)] {
            if (callback) callback();
        },
        kRevealDur);
}

// True clears the dimming, false darkens the cards. Earlier fades are killed first, so the end of
// an old clearing cannot switch off an overlay that is being darkened again.
void CardsHolderManager::ToggleCards(bool isActive) {
    for (auto& overlay : _cardDarkOverlayImage) {
        engine::Image* img = overlay.get();
        if (!img) continue;
        engine::tw::Kill(img);
        engine::SceneObject& o = img->gameObject();
        if (!o.activeSelf()) {
            // An overlay that was off starts fully transparent, so switching it on does not darken
            // the card in one jump.
            img->color.a = 0;
            o.SetActive(true);
        }
        engine::Handle<engine::SceneObject> h(&o);
        auto t = engine::tw::Fade(*img, isActive ? 0.0f : kDimAlpha, kDimDur);
        if (isActive) {
            t->OnComplete([h] {
                if (h) h->SetActive(false);
            });
        }
    }
}

void CardsHolderManager::ToggleCardHolder(bool isActive, bool isInitial) {
    ToggleCanvasGroup(mCardsHolderCg.get(), isActive, isInitial);
}

// Drops the handles only: the card objects themselves are not destroyed here, and the label and
// mIsHidingCard keep their values while the panel fades out.
void CardsHolderManager::ResetData() {
    mCardPoints = 0;
    CardTransforms.clear();
    _cardDarkOverlayImage.clear();
    Cards.clear();
    ToggleCardHolder(false, false);
}

}  // namespace Blackjack
