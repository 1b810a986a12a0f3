/*
 * Keeps a browsable record of finished hands by moving small card views out of a shared pool into
 * one cloned holder per hand. Start must have filled the pool before the first hand is recorded. A
 * view is taken from the pool for good, which suffices because a recorded hand's cards are out of
 * play for the rest of the round. The current index and the animation flag tie the rest together:
 * recording and opening the panel set which picture is shown, the buttons move the index, and the
 * flag blocks further steps during a slide.
 */
#include "games/shedding/bhabhi/last_hand_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/ui/panel_animations.h"

namespace Bhabhi {
// Builds the pool as two parallel lists, where record i describes view i.
void LastHandManager::Start() {
    if (Commons::CardsHelper* helper = cardsHelper.get())
        _cardTransforms = helper->GetDeckVisual(false, true);
    _cards = Commons::CardsHelper::GetCards();
    // Cuts surplus records, so an index found in _cards is also valid for the views. With no views
    // at all the pool becomes empty and lookups find nothing.
    if (_cards.size() > _cardTransforms.size()) _cards.resize(_cardTransforms.size());
    engine::RectTransform* pool = initCardsHolder.get();
    for (const auto& view : _cardTransforms) {
        if (engine::RectTransform* v = view.get(); v && pool)
            v->gameObject().SetParent(&pool->gameObject(), false);
    }
}

void LastHandManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardsHelper);
    map.Remap(playerIPlayedCardPosTrans);
    map.Remap(_handIPlayedCardsHolderTrans);
    map.Remap(_cardTransforms);
    map.Remap(panelHolderCg);
    map.Remap(prevButtonDarkOverlayCg);
    map.Remap(nextButtonDarkOverlayCg);
    map.Remap(initCardsHolder);
    map.Remap(handPlayedCardsHolderTransParent);
    map.Remap(handPlayedCardsHolderTransPr);
    map.Remap(handCardsHolderPosTrans);
    map.Remap(handCardsHolderOffscreenLeftPosTrans);
    map.Remap(handCardsHolderOffscreenRightPosTrans);
}

// Finds each played card in the pool by suit and value, since the viewer has its own views and not
// those on the table. The views are collected in playing order, so taken[k] goes with
// handSequence[k]; this pairing relies on each played card being found.
void LastHandManager::OnHandComplete(const Hand& playedCards,
                                     const std::vector<int>& handSequence) {
    engine::Log::Info(
        engine::Cat("__OnHandComplete: _cardTransforms len = ", _cardTransforms.size()));
    engine::Log::Info(engine::Cat("__OnHandComplete: playedCards len = ", playedCards.size()));
    Commons::CardVisualList taken;
    for (const BhabhiCard& card : playedCards) {
        for (std::size_t i = 0; i < _cards.size(); ++i) {
            if (_cards[i]->cardType() != card.cardType() || _cards[i]->value() != card.value())
                continue;
            taken.push_back(_cardTransforms[i]);
            // Both lists lose the same position, which keeps records and views aligned. The loop
            // is left straight afterwards, so the shifted indexes are not used.
            _cardTransforms.erase(_cardTransforms.begin() + static_cast<std::ptrdiff_t>(i));
            _cards.erase(_cards.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    engine::Log::Info(engine::Cat("__OnHandComplete: playedCardTransforms len = ", taken.size()));
    engine::RectTransform* parent = handPlayedCardsHolderTransParent.get();
    const engine::RectTransform* templ = handPlayedCardsHolderTransPr.get();
    if (!parent || !templ) return;
    engine::SceneObject* holder =
        engine::SceneObject::Clone(templ->gameObject(), &parent->gameObject(), false);
    // The holder is not in the list yet, hence the + 1: the first picture is named Hand1.
    holder->name = engine::Cat("Hand", _handIPlayedCardsHolderTrans.size() + 1);
    const Commons::CardBuilder* b = Commons::CardBuilder::instance.get();
    for (std::size_t k = 0; k < taken.size(); ++k) {
        engine::RectTransform* v = taken[k].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        card.SetParent(holder, false);
        const int seat = k < handSequence.size() ? handSequence[k] : -1;
        // The places share the holders' parent and size, so their positions carry over.
        if (const engine::RectTransform* place = engine::HandleAt(playerIPlayedCardPosTrans, seat))
            v->anchoredPosition = place->anchoredPosition;
        v->localEulerAngles = {0, 0, 0};
        v->localScale = playedCardScale;
        // Puts the card in its face-up state without a flip: the front at full width, the back
        // squeezed to zero width. The numbers 2 and 3 are the child positions used when there is
        // no card builder.
        if (engine::SceneObject* face = card.GetChild(b ? b->cardFrontIndex : 2))
            face->transform().localScale = {1, 1, 1};
        if (engine::SceneObject* back = card.GetChild(b ? b->cardBackIndex : 3))
            back->transform().localScale = {0, 1, 1};
        card.SetActive(true);
    }
    // One picture shows at a time: while the open viewer shows an older hand, the new one
    // waits behind it.
    const engine::CanvasGroup* panel = panelHolderCg.get();
    // The count does not include the new holder yet. With three pictures, index 1 gives 1 < 2, so
    // an older hand is on show and the new picture stays hidden. Index 2 gives 2 < 2, so the
    // viewer is on the newest hand and moves on to the new one.
    const bool showingOlder =
        panel && panel->gameObject().activeSelf() && _currHandIndex < pictureCount() - 1;
    if (!showingOlder) {
        if (engine::RectTransform* older =
                engine::HandleAt(_handIPlayedCardsHolderTrans, pictureCount() - 1))
            older->gameObject().SetActive(false);
    }
    holder->SetActive(!showingOlder);
    // Appended after the tests above, which need the old count. The index below uses the new one:
    // a fourth picture gives index 3.
    _handIPlayedCardsHolderTrans.emplace_back(&holder->transform());
    // The open viewer that showed the newest hand (or none) shows the new one.
    if (panel && panel->gameObject().activeSelf() && !showingOlder)
        _currHandIndex = pictureCount() - 1;
    // A new picture can make a step forward possible, so the covers are refreshed with a fade,
    // even if the picture on show has not changed.
    ToggleHandButtons(false);
}

bool LastHandManager::isPrevAvailable() const {
    return _currHandIndex > 0;
}

// The count test matters after the panel was opened with no pictures, which leaves the index at
// -1. Once a single picture exists, -1 < 0 alone would offer a step with nothing to step to.
bool LastHandManager::isNextAvailable() const {
    return pictureCount() >= 2 && _currHandIndex < pictureCount() - 1;
}

// Opens on the newest hand. With no pictures the index becomes -1, the loop does nothing and both
// buttons are covered.
void LastHandManager::ShowPanel() {
    _currHandIndex = pictureCount() - 1;
    // The newest picture at rest, every other one hidden, whatever the last visit left.
    const engine::RectTransform* rest = handCardsHolderPosTrans.get();
    for (int i = 0; i < pictureCount(); ++i) {
        engine::RectTransform* h = engine::HandleAt(_handIPlayedCardsHolderTrans, i);
        if (!h) continue;
        // Stops a slide left from the last visit, which would otherwise go on moving the picture
        // after it is placed below.
        engine::tw::Kill(h);
        const bool newest = i == _currHandIndex;
        h->gameObject().SetActive(newest);
        if (!newest) continue;
        if (rest) h->anchoredPosition = rest->anchoredPosition;
        if (auto* cg = h->gameObject().GetComponent<engine::CanvasGroup>()) {
            engine::tw::Kill(cg);
            // Stepping away from a picture fades it to 0, so the newest one may still be
            // transparent from an earlier visit.
            cg->alpha = 1;
        }
    }
    // A stopped slide cannot be relied on to clear the flag at its end, and a flag left set would
    // block both buttons.
    _isAnimatingCardHolder = false;
    ToggleHandButtons(true);
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get())
        panels->TogglePanel(panelHolderCg.get(), true, true);
}

void LastHandManager::HidePanel() {
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get())
        panels->TogglePanel(panelHolderCg.get(), false, true);
}

// An opaque cover means the step is unavailable. On opening, the covers are set at once; later
// changes fade. The running fade is stopped first in both cases, so that an older one cannot
// overwrite the new state.
void LastHandManager::ToggleHandButtons(bool isInitial) {
    auto cover = [isInitial](engine::CanvasGroup* cg, bool available) {
        if (!cg) return;
        const float alpha = available ? 0.0f : 1.0f;
        engine::tw::Kill(cg);
        if (isInitial) {
            cg->alpha = alpha;
        } else {
            engine::tw::Fade(*cg, alpha, 0.35f);
        }
    };
    cover(prevButtonDarkOverlayCg.get(), isPrevAvailable());
    cover(nextButtonDarkOverlayCg.get(), isNextAvailable());
}

void LastHandManager::OnNextHandButtonClick() {
    const int n = pictureCount();
    // No picture to step to: nothing, rather than a step past the list's end.
    if (n == 0) return;
    // Turns the -1 of a panel opened without pictures into 0. std::clamp needs its lower bound not
    // to exceed the upper one, which the test for an empty list ensures.
    _currHandIndex = std::clamp(_currHandIndex, 0, n - 1);
    if (_isAnimatingCardHolder || _currHandIndex >= n - 1) return;
    AnimateHandHolder(engine::HandleAt(_handIPlayedCardsHolderTrans, _currHandIndex),
                      engine::HandleAt(_handIPlayedCardsHolderTrans, _currHandIndex + 1), false);
    // The index moves when the slide starts, not when it ends, so the covers already match the
    // picture coming in. With three pictures and index 1 it becomes 2, and the next cover fades
    // in.
    _currHandIndex = std::clamp(_currHandIndex + 1, 0, n - 1);
    ToggleHandButtons(false);
}

void LastHandManager::OnPrevHandButtonClick() {
    // Rejects 0, the oldest picture, as well as the -1 of an empty viewer, so the index below
    // stays at 0 or more.
    if (_isAnimatingCardHolder || _currHandIndex <= 0) return;
    _currHandIndex = std::min(_currHandIndex, pictureCount() - 1);
    AnimateHandHolder(engine::HandleAt(_handIPlayedCardsHolderTrans, _currHandIndex),
                      engine::HandleAt(_handIPlayedCardsHolderTrans, _currHandIndex - 1), true);
    _currHandIndex -= 1;
    ToggleHandButtons(false);
}

// Slides two pictures in the same direction: a step back sends the current one out to the right
// while the older one enters from the left, and a step forward mirrors this.
void LastHandManager::AnimateHandHolder(engine::RectTransform* currPlayedCardsHolderTrans,
                                        engine::RectTransform* newPlayedCardsHolderTrans,
                                        bool isPreviousHand) {
    // Left before the flag is set, because without an incoming slide nothing would clear it again.
    if (!newPlayedCardsHolderTrans) return;
    _isAnimatingCardHolder = true;
    const engine::RectTransform* leaveTo = isPreviousHand
                                               ? handCardsHolderOffscreenRightPosTrans.get()
                                               : handCardsHolderOffscreenLeftPosTrans.get();
    const engine::RectTransform* comeFrom = isPreviousHand
                                                ? handCardsHolderOffscreenLeftPosTrans.get()
                                                : handCardsHolderOffscreenRightPosTrans.get();
    const engine::RectTransform* rest = handCardsHolderPosTrans.get();
    const engine::Vec2 restPos = rest ? rest->anchoredPosition : engine::Vec2{0, 0};
    engine::RectTransform& incoming = *newPlayedCardsHolderTrans;
    // Placed at its starting point before it is activated, so it does not show up for a moment
    // where it last stood.
    if (comeFrom) incoming.anchoredPosition = comeFrom->anchoredPosition;
    incoming.gameObject().SetActive(true);
    engine::CanvasGroup* inGroup = incoming.gameObject().GetComponent<engine::CanvasGroup>();
    if (inGroup) {
        engine::tw::Kill(inGroup);
        inGroup->alpha = 1;
    }
    if (engine::RectTransform* current = currPlayedCardsHolderTrans) {
        // The outgoing picture is faded and moved but stays active. ShowPanel is what deactivates
        // the older pictures again. Without an off-screen position it fades at the resting place.
        engine::tw::Kill(current);
        if (auto* outGroup = current->gameObject().GetComponent<engine::CanvasGroup>())
            engine::tw::Fade(*outGroup, 0, 0.2f);
        engine::tw::AnchorPos(*current, leaveTo ? leaveTo->anchoredPosition : restPos, 0.35f);
    }
    if (inGroup) {
        inGroup->alpha = 0;
        engine::tw::Fade(*inGroup, 1, 0.2f);
    }
    engine::Handle<LastHandManager> self(this);
    // Ends the block on the buttons after 0.35 seconds. The handle covers the case that the viewer
    // is gone by then.
    engine::tw::AnchorPos(incoming, restPos, 0.35f)->OnComplete([self] {
        if (LastHandManager* m = self.get()) m->_isAnimatingCardHolder = false;
    });
}

}  // namespace Bhabhi
