/*
 * Lays out one view per card still in the game in a row per suit and takes views away as hands are
 * thrown off. Start pairs deck records with views by position, moves each view under its suit's
 * row and calls SetRemainingCards for the first layout. OnHandSuccessfulEnd then erases matching
 * entries from both lists and lays the rows out again. The two lists share their indexes, so a
 * change to one must be made to the other.
 */
#include "games/shedding/bhabhi/remaining_cards_panel_manager.h"

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "shell/ui/panel_animations.h"

namespace Bhabhi {
void RemainingCardsPanelManager::Start() {
    if (Commons::CardsHelper* helper = cardsHelper.get())
        _remainingCardTransforms = helper->GetDeckVisual(false, true);
    _remainingCards = Commons::CardsHelper::GetCards();
    // Surplus records are dropped so that each record left has a view entry at the same index,
    // which OnHandSuccessfulEnd relies on when it indexes the views.
    if (_remainingCards.size() > _remainingCardTransforms.size())
        _remainingCards.resize(_remainingCardTransforms.size());
    const Commons::CardBuilder* b = Commons::CardBuilder::instance.get();
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    for (std::size_t i = 0; i < _remainingCardTransforms.size(); ++i) {
        engine::RectTransform* v = _remainingCardTransforms[i].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        if (engine::RectTransform* row = engine::HandleAt(
                suitCardHolderTrans, static_cast<int>(_remainingCards[i]->cardType())))
            card.SetParent(&row->gameObject(), false);
        // With both anchors on the parent's lower left corner, the anchoredPosition values set in
        // SetRemainingCards are measured from that corner.
        v->anchorMin = {0, 0};
        v->anchorMax = {0, 0};
        v->localScale = cardScale;
        card.SetActive(true);
        Commons::ShowCardChild(card, b ? b->cardLeftShadowIndex : 0, true);
        if (anim) anim->FlipCard(card, 0);
    }
    SetRemainingCards();
}

void RemainingCardsPanelManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardsHelper);
    map.Remap(_remainingCardTransforms);
    map.Remap(suitCardHolderTrans);
    map.Remap(suitIRemainingCardInitPos);
    map.Remap(panelHolderCg);
}

// Each suit has its own running x, advanced before the next card of that suit. With a start at 100
// and a gap of 60, the cards stand at 160, 220 and 280; once the second is gone, the third closes
// up to 220.
void RemainingCardsPanelManager::SetRemainingCards() {
    float runningX[4]{};
    for (int s = 0; s < 4; ++s) {
        const engine::RectTransform* start = engine::HandleAt(suitIRemainingCardInitPos, s);
        runningX[s] = start ? start->anchoredPosition.x : 0;
    }
    for (std::size_t i = 0; i < _remainingCardTransforms.size() && i < _remainingCards.size();
         ++i) {
        engine::RectTransform* v = _remainingCardTransforms[i].get();
        const int suit = static_cast<int>(_remainingCards[i]->cardType());
        // A skipped entry does not advance its row, so it leaves no hole. The suit test also keeps
        // CardType values outside the four rows from indexing past runningX.
        if (!v || suit < 0 || suit > 3) continue;
        const engine::RectTransform* start = engine::HandleAt(suitIRemainingCardInitPos, suit);
        // The large index asks for the end of the row, so the views are stacked in list order and
        // a later card overlaps the one before it.
        v->gameObject().SetSiblingIndex(999);
        v->anchoredPosition = {runningX[suit] + xGapPerRemainingCard,
                               start ? start->anchoredPosition.y : 0};
        runningX[suit] += xGapPerRemainingCard;
    }
}

void RemainingCardsPanelManager::OnHandSuccessfulEnd(const Hand& playedCards) {
    engine::Log::Info(
        engine::Cat("__OnHandSuccessfulEnd: _remainingCards len = ", _remainingCards.size()));
    for (const BhabhiCard& card : playedCards) {
        for (std::size_t i = 0; i < _remainingCards.size(); ++i) {
            if (_remainingCards[i]->cardType() != card.cardType() ||
                _remainingCards[i]->value() != card.value())
                continue;
            // The view is hidden, not destroyed; after the erase this panel no longer refers to
            // it.
            if (engine::RectTransform* v = _remainingCardTransforms[i].get())
                v->gameObject().SetActive(false);
            _remainingCardTransforms.erase(_remainingCardTransforms.begin() +
                                           static_cast<std::ptrdiff_t>(i));
            _remainingCards.erase(_remainingCards.begin() + static_cast<std::ptrdiff_t>(i));
            // A deck holds each card once, so the search ends at the first match. Stopping here
            // also avoids walking on with an index that the erase has shifted.
            break;
        }
    }
    engine::Log::Info(
        engine::Cat("__OnHandSuccessfulEnd: _remainingCards len = ", _remainingCards.size()));
    SetRemainingCards();
}

void RemainingCardsPanelManager::TogglePanel(bool isActive) {
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get())
        panels->TogglePanel(panelHolderCg.get(), isActive, true);
}

}  // namespace Bhabhi
