/*
 * Keeps one seat's hand, turn display and score label. slotTransToCardTrans is the state they
 * share: Start marks the hand slots empty, SetCards fills the first free ones, SendPlayingCard
 * empties the slot of a played card, and HandSlotOf searches it. Start has to run before a deal,
 * since it would otherwise mark filled slots as free. GiveCard and SendPlayingCard open and close
 * a turn by lifting and restoring the dimming, while OnPlayerWinPoints raises the score at once
 * and lets the label catch up.
 */
#include "games/grid/tavlo/player_and_ai.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"
#include "engine/tweens.h"

namespace Tavlo {

void PlayerAndAi::Start() {
    for (const auto& slot : cardSlotTransforms) slotTransToCardTrans[slot.get()] = nullptr;
    ToggleTurnHighlight(false, true);
}

void PlayerAndAi::SetCards(const Commons::CardVisualList& newTransforms,
                           const Commons::CardList& newCards) {
    // Entries beyond the shorter list are ignored. The delay d staggers the deal: the first card
    // grows at 0 s and flips at 0.2 s, the second grows at 0.2 s and flips at 0.4 s. A skipped
    // card adds no delay.
    const std::size_t n = std::min(newTransforms.size(), newCards.size());
    float d = 0;
    for (std::size_t i = 0; i < n; ++i) {
        engine::RectTransform* view = newTransforms[i].get();
        engine::RectTransform* slot = GetSlotTrans();
        if (!view || !slot) {
            engine::Log::Error(
                engine::Cat("__SetCards: seat ", playerIndex, " has no free hand slot for a card"));
            continue;
        }
        // Both lists grow together, so an index from IndexOfView fits cards as well.
        cardTransforms.push_back(newTransforms[i]);
        cards.push_back(newCards[i]);
        engine::Log::Info("SetCards  cardSlotTrans = " + slot->gameObject().name);
        engine::tw::Kill(view);
        // The view becomes a sibling of the slot, which lets it take over the slot's anchored
        // position and scale unchanged.
        view->gameObject().SetParent(slot->gameObject().parent(), false);
        view->anchoredPosition = slot->anchoredPosition;
        view->localEulerAngles = {0, 0, 0};
        view->localScale = {0, 0, 0};
        engine::tw::Scale(*view, slot->localScale, 0.35f)->SetDelay(d);
        d += 0.2f;
        if (playerIndex == 0) {
            // The flip runs later, when the view or the animation may be gone, so the callback
            // holds handles and tests both.
            engine::Handle<engine::SceneObject> go(&view->gameObject());
            engine::Handle<Commons::CardsAnimation> anim = cardsAnimation;
            Invoke(
                [go, anim] {
                    if (go && anim) anim->FlipCard(*go, 0.35f);
                },
                d);
        }
        // This has to happen before the next pass, or GetSlotTrans would offer the same slot
        // again.
        slotTransToCardTrans[slot] = newTransforms[i];
        view->gameObject().SetActive(true);
    }
    // The dimming lies over the hand.
    if (engine::CanvasGroup* overlay = cardsDarkOverlayImage.get())
        overlay->gameObject().SetAsLastSibling();
}

void PlayerAndAi::GiveCard() {
    ++_turns;
    ToggleTurnHighlight(true, false);
}

void PlayerAndAi::ToggleTurnHighlight(bool isPlayersTurn, bool isInitial) {
    engine::Log::Info(engine::Cat("__ToggleTurnHighlight ", playerIndex,
                                  " : isPlayersTurn = ", isPlayersTurn ? "True" : "False"));
    if (Commons::PlayerProfile* p = mPlayerProfile.get())
        p->ToggleIndication(isPlayersTurn, isInitial, false);
    engine::CanvasGroup* overlay = cardsDarkOverlayImage.get();
    if (!overlay) return;
    const float dur = isInitial ? 0.0f : 0.35f;
    overlay->gameObject().SetAsLastSibling();
    // A fade-out left running would pull the alpha back toward 0 and switch the overlay off at its
    // end, even though the turn has already passed on.
    if (_cardsDarkOverlayFadeTween) _cardsDarkOverlayFadeTween->Kill();
    engine::tw::Kill(overlay);
    if (isPlayersTurn) {
        engine::Handle<engine::CanvasGroup> h(overlay);
        _cardsDarkOverlayFadeTween = engine::tw::Fade(*overlay, 0, dur)->OnComplete([h] {
            if (engine::CanvasGroup* o = h.get()) o->gameObject().SetActive(false);
        });
    } else {
        overlay->gameObject().SetActive(true);
        _cardsDarkOverlayFadeTween = engine::tw::Fade(*overlay, 0.5f, dur);
    }
}

void PlayerAndAi::OnPlayerWinPoints(int winScoreCount) {
    // The old total is where the label starts counting. The score itself is right even when there
    // is no label.
    const int from = scoreCount;
    scoreCount += winScoreCount;
    engine::Log::Info(engine::Cat("__IncrementScore: winScoreCount = ", winScoreCount));
    IncrementScoreCount(scoreCountText.get(), from, scoreCount);
}

// From 10 to 14, n is 4: the label shows 11 at once and the tween carries it to 14 over 3/4 s.
// Counting down works the same way with a step of -1, and a change of one point gives a duration
// of 0.
float PlayerAndAi::IncrementScoreCount(engine::Text* text, int from, int to) {
    if (from == to || !text) return 0;
    const int n = std::abs(to - from);
    const int step = to > from ? 1 : -1;
    engine::Log::Info(
        engine::Cat("__IncrementScore: delayPerChange = ", 1.0f / static_cast<float>(n)));
    engine::Log::Info(engine::Cat("__IncrementScore: from = ", from, " to = ", to));
    engine::Log::Info(engine::Cat("__IncrementScore: difference = ", n));
    engine::Log::Info(engine::Cat("__IncrementScore: text = ", text->gameObject().name));
    for (int score = from + step; score != to + step; score += step)
        engine::Log::Info(engine::Cat("__IncrementScore: score = ", score));
    engine::Handle<engine::Text> h(text);
    // SetTarget below ties the count to the label, so this stops an earlier count that would
    // otherwise write its own values in between.
    engine::tw::Kill(text);
    // One step per point within a second, the first at once.
    const float dur = static_cast<float>(n - 1) / static_cast<float>(n);
    const auto show = [h](int v) {
        engine::Text* t = h.get();
        if (!t) return;
        t->text = std::to_string(v);
        engine::Log::Info(engine::Cat("__IncrementScore: set score = ", v));
        engine::Log::Info(engine::Cat("__IncrementScore: text.text = ", t->text));
    };
    show(from + step);
    // The tween steps every frame; the label changes, and is logged, once per point.
    engine::tw::Int(from + step, to, dur, [show, shown = from + step](int v) mutable {
        if (v == shown) return;
        shown = v;
        show(v);
    })->SetTarget(text);
    return dur;
}

engine::RectTransform* PlayerAndAi::GetSlotTrans() const {
    engine::Log::Info(
        engine::Cat("__GetSlotTrans: slotTransToCardTrans len = ", slotTransToCardTrans.size()));
    // The vector sets the order, not the map, which is sorted by pointer. A slot missing from the
    // map counts as free.
    for (const auto& slot : cardSlotTransforms) {
        const auto it = slotTransToCardTrans.find(slot.get());
        const engine::RectTransform* card =
            it == slotTransToCardTrans.end() ? nullptr : it->second.get();
        engine::Log::Info(engine::Cat("__GetSlotTrans: ", slot ? slot->gameObject().name : "",
                                      " == ", card ? card->gameObject().name : ""));
        if (!card) return slot.get();
    }
    return nullptr;
}

void PlayerAndAi::SendPlayingCard(engine::RectTransform* cardTrans) {
    ToggleTurnHighlight(false, false);
    // Just the slot lets go of the card. cardTransforms and cards keep their entries, so indexes
    // into them do not shift here.
    for (auto& [slot, view] : slotTransToCardTrans) {
        if (view.get() == cardTrans) view = nullptr;
    }
}

// The card must not be null: an emptied slot holds null and would match it.
engine::RectTransform* PlayerAndAi::HandSlotOf(const engine::RectTransform* cardTrans) const {
    for (const auto& slot : cardSlotTransforms) {
        const auto it = slotTransToCardTrans.find(slot.get());
        if (it != slotTransToCardTrans.end() && it->second.get() == cardTrans) return slot.get();
    }
    return nullptr;
}

int PlayerAndAi::IndexOfView(const engine::RectTransform* cardTrans) const {
    for (std::size_t i = 0; i < cardTransforms.size(); ++i) {
        if (cardTransforms[i].get() == cardTrans) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Tavlo
