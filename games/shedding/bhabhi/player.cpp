/*
 * Handles the human seat: it lays the cards out in a row, makes them tappable and turns a tap into
 * the answer to a request for a card. GiveCard stores the callback and returns, and the tap that
 * reaches OnPlayingCardSelect later completes the turn. The list of playable indexes decides
 * whether a tap counts, and it is emptied after each card, so taps between turns do nothing. The
 * row's gap is shared by the layout and by the tap point for automatic play, which keeps the two
 * in agreement.
 */
#include "games/shedding/bhabhi/player.h"

#include <algorithm>

#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "shell/services/autoplay.h"
#include "shell/table/turn_indication.h"

namespace Bhabhi {

void Player::RemapReferences(const engine::CloneMap& map) {
    PlayerAndAI::RemapReferences(map);
    map.Remap(cardBuilder);
    map.Remap(centerTrans);
}

// Can be called repeatedly for the same card, as SetCards and RepositionCards both do. Old
// listeners are removed first; otherwise one tap would run the handler several times.
void Player::AddTapHandler(engine::RectTransform& view) {
    engine::SceneObject& card = view.gameObject();
    auto* button = card.GetComponent<engine::Button>();
    if (!button) button = card.AddComponent<engine::Button>();
    button->transition = engine::ButtonTransition::None;
    button->onClick.RemoveAllListeners();
    engine::Handle<Player> self(this);
    engine::Handle<engine::RectTransform> handle(&view);
    button->onClick.AddListener([self, handle] {
        if (Player* p = self.get()) p->OnPlayingCardSelect(handle.get());
    });
}

void Player::SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) {
    // The base call comes first, because the loop below and RepositionCards work on the seat's own
    // list of views and not on the list passed in.
    PlayerAndAI::SetCards(cards, cardTransList);
    const int shadow = cardBuilder ? cardBuilder->cardLeftShadowIndex : 0;
    for (const auto& view : distributedCardTransList) {
        engine::RectTransform* v = view.get();
        if (!v) continue;
        AddTapHandler(*v);
        Commons::ShowCardChild(v->gameObject(), shadow, true);
    }
    RepositionCards();
}

// The base class is given no callback, since the answer has to wait for a tap. Automatic play is
// notified last, when the callback, the index and the playable cards are in place.
void Player::GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) {
    _giveCardCallback = Once(std::move(getCardFromPlayers));
    _playedCardsSeqIndex = index;
    PlayerAndAI::GiveCard(playedCards, index, nullptr);
    ColorPlayerCards(false);
    if (auto* pointer = Commons::CardGameClientTurnIndicationManager::Instance.get())
        pointer->ToggleIndication(true, false);
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::OnPlayingCardSelect(engine::RectTransform* cardTrans) {
    if (!cardTrans) return;
    engine::Log::Info("__CardClick: Player Selected card " + cardTrans->gameObject().name);
    const int idx = IndexOfView(cardTrans);
    if (idx < 0 || std::find(playableCardsIndexes.begin(), playableCardsIndexes.end(), idx) ==
                       playableCardsIndexes.end())
        return;
    // Taken out first: the turn is over once the card goes.
    GiveCardCallback callback = std::move(_giveCardCallback);
    // Moving from a callback does not promise to leave it empty, so it is cleared explicitly.
    _giveCardCallback = nullptr;
    const BhabhiCard card = distributedCards[static_cast<std::size_t>(idx)];
    // Runs while the card is still in the hand, so the index and the view are valid during the
    // call.
    if (callback) callback(card, cardTrans, _playedCardsSeqIndex);
    // These indexes refer to the hand before the removal. Taking out card 2 turns the old card 3
    // into card 2, so they would point at the wrong cards.
    playableCardsIndexes.clear();
    if (auto* button = cardTrans->gameObject().GetComponent<engine::Button>())
        button->onClick.RemoveAllListeners();
    RemoveCardAt(idx);
    ColorPlayerCards(true);
    RepositionCards();
    SetCardCount();
    if (auto* pointer = Commons::CardGameClientTurnIndicationManager::Instance.get())
        pointer->ToggleIndication(false, false);
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
}

// Narrows the gap once the row would exceed its maximum width. The row takes (n - 1) gaps plus one
// card: with a width of 900, cards of 100 and a normal gap of 60, 9 cards could have 100 and keep
// 60, while 21 cards get 800 / 20 = 40. Fewer than two cards would mean dividing by zero or less,
// and the lower limit of 1 keeps the cards in left-to-right order.
float Player::GapFor(int cardCount) const {
    if (cardCount < 2 || maxRowWidth <= 0) return xGapPerCard;
    const float cardWidth =
        cardBuilder && cardBuilder->uiCardPr ? cardBuilder->uiCardPr->sizeDelta.x * cardSize.x : 0;
    const float fit = (maxRowWidth - cardWidth) / static_cast<float>(cardCount - 1);
    return std::max(1.0f, std::min(xGapPerCard, fit));
}

std::vector<engine::Vec2> Player::GetCardPositions(int cardCount) const {
    std::vector<engine::Vec2> out;
    const float gap = GapFor(cardCount);
    for (int k = 0; k < cardCount; ++k) {
        // Centres the row on x = 0. Four cards with a gap of 40 lie at -60, -20, 20 and 60.
        const float x = (static_cast<float>(k) - static_cast<float>(cardCount - 1) / 2.0f) * gap;
        out.push_back({x, cardYPos});
    }
    return out;
}

void Player::RepositionCards() {
    const int n = static_cast<int>(distributedCardTransList.size());
    if (n == 0) return;
    engine::RectTransform* centre = centerTrans.get();
    const std::vector<engine::Vec2> positions = GetCardPositions(n);
    const Commons::CardBuilder* b = cardBuilder.get();
    const int shadow = b ? b->cardLeftShadowIndex : 0;
    const engine::Vec3 angles = b ? b->cardInitEulerAngles : engine::Vec3{0, 0, 0};
    Commons::CardsAnimation* anim = cardsAnimation.get();
    for (int k = 0; k < n; ++k) {
        engine::RectTransform* v = distributedCardTransList[static_cast<std::size_t>(k)].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        // Ends movements still running from an earlier layout, which would compete with the new
        // target.
        engine::tw::Kill(v);
        if (centre) {
            // Keeps the card's place on screen while its parent changes, so it travels from where
            // it is. The sibling order then makes each card cover the one to its left.
            card.SetParent(&centre->gameObject(), true);
            card.SetSiblingIndex(k);
        }
        if (anim) {
            anim->MoveCardTo(*v, positions[static_cast<std::size_t>(k)], {0, 0}, 0.35f);
        } else {
            v->anchoredPosition = positions[static_cast<std::size_t>(k)];
        }
        card.SetActive(true);
        engine::Handle<engine::SceneObject> handle(card);
        // The card may be gone after the delay, hence the handle.
        engine::tw::DelayedCall(0.15f, [handle] {
            if (engine::SceneObject* o = handle.get()) {
                if (engine::SceneObject* first = o->GetChild(0)) first->SetActive(true);
            }
        })->SetLink(*this);
        // A face-down card is turned over; one that is already face up just gets its shadow back
        // at full size.
        if (Commons::IsCardFaceDown(card, b)) {
            if (anim) anim->FlipCard(card, 0.35f);
        } else if (engine::SceneObject* s = card.GetChild(shadow)) {
            s->SetActive(true);
            s->transform().localScale = {1, 1, 1};
        }
        engine::tw::Scale(*v, cardSize, 0.35f);
        engine::tw::LocalRotate(*v, angles, 0.35f);
        AddTapHandler(*v);
    }
}

// Shading is skipped at the start of a turn when the whole hand may be played. After a card is
// chosen the call goes through, although the playable list is empty by then.
void Player::ColorPlayerCards(bool hasSelectedCard) {
    if (distributedCards.empty()) return;
    const bool allPlayable = playableCardsIndexes.size() == distributedCards.size();
    if (allPlayable && !hasSelectedCard) return;
    Commons::ShadeUnplayable(distributedCardTransList, playableCardsIndexes, hasSelectedCard, cardBuilder.get());
}

std::optional<engine::Vec2> Player::CardTapPoint(const engine::RectTransform* view) const {
    if (!view) return std::nullopt;
    const engine::Rect r = view->rect();
    // The row's gap in the card's own units; the next card covers the rest of it.
    const int n = static_cast<int>(distributedCardTransList.size());
    const float scale = view->localScale.x > 0 ? view->localScale.x : 1;
    const float visible = std::min(r.width, GapFor(n) / scale);
    // Aims at the middle of the strip that the next card leaves uncovered, as a fraction of the
    // card's width. With a gap of 40, a scale of 2 and a width of 100, the strip is 20 units wide
    // and the result is 0.5 * 20 / 100 = 0.1.
    const float across = r.width > 0 ? 0.5f * visible / r.width : 0;
    return Commons::AutoplaySeat::PointOn(view->gameObject(), {across, 0.6f});
}

}  // namespace Bhabhi
