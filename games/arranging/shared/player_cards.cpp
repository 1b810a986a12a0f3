/*
 * Keeps a seat's card views in step with the card order held in _model. AddCard enters each card
 * in that order, in _dealt and in _views, which is indexed by card id, so reordering the hand
 * never touches the view table. Taps and drags reach the model through the listeners
 * MakeDraggableCards binds. UpdateCardPosition then rebuilds cardPosition, slides the cards,
 * rebinds the listeners and renames the groups; it has to follow a change of order, because
 * listeners and resting places go by position, not by card.
 */
#include "games/arranging/shared/player_cards.h"

#include <algorithm>
#include <cctype>

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/screen_space.h"
#include "games/arranging/shared/arranging_card.h"
#include "games/arranging/shared/user_inputs.h"

namespace Arranging {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

void MoveTo(RectTransform& card, Vec2 target, float duration) {
    if (Commons::CardsAnimation* a = Commons::CardsAnimation::instance.get()) {
        a->MoveCardTo(card, target, {0, 0}, duration);
    } else {
        card.anchoredPosition = target;
    }
}

// Whether the x step after position i is the wider one between two groups. The last four cards
// of Hazari's hand stay together.
bool GroupEndsAfter(int i, int n) {
    // With 13 cards the wide steps come after positions 2, 5 and 8; position 11 would be next, but
    // it equals n - 2, so 9 to 12 stay together.
    return (i + 1) % 3 == 0 && i != n - 2;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void PlayerCards::SetAllCards(const Hand& cards) {
    _model.allCards = cards;
}

RectTransform* PlayerCards::ViewOf(const Card& c) const {
    const int id = c.Id();
    if (id < 0 || id >= 52) return nullptr;
    return _views[static_cast<std::size_t>(id)].get();
}

RectTransform* PlayerCards::ViewAt(int position) const {
    if (position < 0 || position >= CardCount()) return nullptr;
    return ViewOf(_model.allCards[static_cast<std::size_t>(position)]);
}

// A null view or an id outside 0 to 51 is dropped whole, so the order, _dealt and _views stay in
// agreement.
void PlayerCards::AddCard(RectTransform* view, const Card& card, bool player) {
    if (!view) return;
    const int id = card.Id();
    if (id < 0 || id >= 52) return;
    _views[static_cast<std::size_t>(id)] = view;
    _model.allCards.push_back(card);
    _dealt.push_back(card);
    view->gameObject().SetParent(&gameObject(), true);
    if (!player) {
        auto move = engine::tw::AnchorPos(*view, initialCardPos, 0.75f);
        // The move may end after the view is gone, so the callback holds a handle and looks the
        // view up again before shrinking it to nothing.
        engine::Handle<RectTransform> h(view);
        move->OnComplete([h] {
            if (RectTransform* t = h.get()) engine::tw::Scale(*t, 0.0f, 0.5f);
        });
    }
}

void PlayerCards::UpdateCardPositionForAi() {
    for (int i = 0; i < CardCount(); ++i) {
        if (RectTransform* v = ViewAt(i)) v->gameObject().SetSiblingIndex(i);
    }
}

// With the default steps of 60 and 120 and a start at 0, 13 cards rest at x 0, 60, 120, then 240,
// 300, 360, then 480, 540, 600, then 720, 780, 840, 900.
void PlayerCards::UpdateCardPosition(float animDuration) {
    cardPosition.clear();
    Vec2 p = firstCardPosition;
    const int n = CardCount();
    for (int i = 0; i < n; ++i) {
        cardPosition.push_back({p.x, p.y, 0});
        // The card at selectedIndex is under the pointer: its resting place is recorded, but the
        // card itself is left alone.
        if (i != selectedIndex) {
            if (RectTransform* v = ViewAt(i)) {
                engine::tw::Kill(v);
                MoveTo(*v, p, animDuration);
                v->localScale = cardScale;
                v->gameObject().SetSiblingIndex(i);
            }
        }
        p.x += GroupEndsAfter(i, n) ? differenceBetweenTwoCardSets : differenceBetweenTwoCards;
    }
    MakeDraggableCards();
    ShowCombo();
}

// Lays out only what is left after hand roundCount, so cardPosition starts at hand position 3 *
// roundCount + 3 and its indexes no longer match those of the hand.
void PlayerCards::UpdateCardPositionInPlayMode(int roundCount, float animDuration) {
    cardPosition.clear();
    const int n = CardCount();
    float x = roundCount >= 0 && roundCount < static_cast<int>(cardXPositionInPlayMode.size())
                  ? cardXPositionInPlayMode[static_cast<std::size_t>(roundCount)]
                  : firstCardPosition.x;
    const float y = firstCardPosition.y;
    int j = 0;
    for (int i = 3 * roundCount + 3; i < n; ++i) {
        RectTransform* v = ViewAt(i);
        if (!v) continue;
        cardPosition.push_back({x, y, 0});
        engine::tw::Kill(v);
        MoveTo(*v, {x, y}, animDuration);
        v->gameObject().SetSiblingIndex(i);
        // j counts the cards placed. For 13 cards after hand 0 the step is wide after j = 2 and 5,
        // but at j = 8 the test 13 == 8 + 5 keeps it narrow, so the last four stay together.
        x += ((j + 1) % 3 != 0 || n - 3 * roundCount == j + 5) ? differenceBetweenTwoCards
                                                               : differenceBetweenTwoCardSets;
        ++j;
    }
}

void PlayerCards::ResetForNewRound() {
    _model.ResetForNewRound();
    _dealt.clear();
    cardPosition.clear();
    _views.fill({});
    selectedIndex = -1;
    isDragable = false;
}

void PlayerCards::MakeDraggableCards() {
    for (int i = 0; i < CardCount(); ++i) {
        RectTransform* v = ViewAt(i);
        if (!v) continue;
        auto* card = v->gameObject().GetComponent<ArrangingCard>();
        if (!card) continue;
        // This runs again after each layout, so the old listeners must go first; otherwise one tap
        // would be handled several times, partly with outdated positions.
        card->pointerClickEvent.RemoveAllListeners();
        card->dragStartEvent.RemoveAllListeners();
        card->dragEvent.RemoveAllListeners();
        card->dragEndEvent.RemoveAllListeners();
        card->pointerClickEvent.AddListener([this, i](Vec2) { OnCardClick(i); });
        card->dragStartEvent.AddListener([this, i](Vec2 p) { OnCardDragStart(i, p); });
        card->dragEvent.AddListener([this, i](Vec2 p) { OnCardDrag(i, p); });
        card->dragEndEvent.AddListener([this, i](Vec2) { OnCardDragEnd(i); });
    }
}

void PlayerCards::ShowCombo() {
    const Hand& h = _model.allCards;
    for (int k = 0; k < static_cast<int>(comboNames.size()); ++k) {
        engine::Text* label = comboNames[static_cast<std::size_t>(k)].get();
        if (!label) continue;
        if (3 * k + 2 >= CardCount()) {
            label->text.clear();
            continue;
        }
        label->text = Upper(ReturnComboName(GroupValue(game, h, k)));
    }
}

void PlayerCards::VisiableCombo() {
    if (engine::SceneObject* c = combo.get()) c->SetActive(true);
}

void PlayerCards::HideCombo() {
    if (engine::SceneObject* c = combo.get()) c->SetActive(false);
}

void PlayerCards::Raise(int index, bool raised) {
    RectTransform* v = ViewAt(index);
    if (!v) return;
    // A card still sliding to its place after a sort or a group would stop where it is, over
    // its neighbour: it goes to its place at once, raised or lowered.
    engine::tw::Kill(v);
    v->anchoredPosition.y = raised ? _cardsYPositionInGroup : _cardsIntialPositionY;
    if (index < static_cast<int>(cardPosition.size())) {
        v->anchoredPosition.x = cardPosition[static_cast<std::size_t>(index)].x;
    }
}

void PlayerCards::ShowUndoButton() {
    if (UserInputs* u = userInputs.get(); u && !u->isUndoButtonOn) u->ToggleUndoButton(true);
}

void PlayerCards::OnCardClick(int index) {
    if (!isDragable || _model.isDraging()) return;
    const HandModel::ClickResult r = _model.OnCardClick(index);
    if (r.lowered >= 0) Raise(r.lowered, false);
    if (r.raised >= 0) Raise(r.raised, true);
    if (UserInputs* u = userInputs.get()) u->ToggleGroupButton(_model.isGroupButtonOn());
}

void PlayerCards::OnGroupButtonClicked() {
    if (UserInputs* u = userInputs.get()) u->ToggleGroupButton(false);
    if (!_model.OnGroupButtonClicked()) return;
    selectedIndex = -1;
    UpdateCardPosition(0.35f);
    ShowUndoButton();
}

engine::Vec2 PlayerCards::ToLocal(Vec2 screen) const {
    return transform().WorldToLocal(screen);
}

void PlayerCards::OnCardDragStart(int index, Vec2 pointer) {
    if (!isDragable) return;
    _model.OnCardDragStart();
    if (UserInputs* u = userInputs.get()) u->ToggleGroupButton(false);
    // The offset keeps the card from jumping to the pointer: grabbed at x 250 while resting at 240
    // it is -10, so a pointer at 300 puts the card at 290.
    if (RectTransform* v = ViewAt(index)) _offset = v->anchoredPosition - ToLocal(pointer);
}

void PlayerCards::OnCardDrag(int index, Vec2 pointer) {
    if (!isDragable) return;
    if (index < 0 || index >= CardCount()) return;
    if (!_model.selection().empty()) {
        _model.ResetGroup();
        if (UserInputs* u = userInputs.get()) u->ToggleGroupButton(false);
    }
    RectTransform* v = ViewAt(index);
    if (!v) return;
    selectedIndex = index;
    engine::tw::Kill(v);
    v->anchoredPosition = ToLocal(pointer) + _offset;
    v->gameObject().SetAsLastSibling();
    const int n = CardCount();
    const int l = std::max(index - 1, 0), r = std::min(index + 1, n - 1);
    int direction = 0;
    // A swap is due once the card passes a neighbour's resting x. By default position 3 rests at
    // 240 between 120 and 300, so an x below 120 gives -1 and one above 300 gives 1. After a
    // play-phase layout cardPosition is shorter than the hand and no swap is asked for.
    if (static_cast<int>(cardPosition.size()) == n) {
        if (index != l && v->anchoredPosition.x < cardPosition[static_cast<std::size_t>(l)].x) {
            direction = -1;
        } else if (index != r &&
                   v->anchoredPosition.x > cardPosition[static_cast<std::size_t>(r)].x) {
            direction = 1;
        }
    }
    const int now = _model.OnCardDragMoved(index, direction);
    if (now != index) {
        // Must be set before the layout, which would otherwise slide the dragged card away from
        // the pointer.
        selectedIndex = now;
        UpdateCardPosition(0.35f);
    }
}

void PlayerCards::OnCardDragEnd(int index) {
    if (!isDragable) return;
    if (_model.OnCardDragEnd(index)) ShowUndoButton();
    selectedIndex = -1;
    UpdateCardPosition(0.35f);
}

// Walks the card one place at a time, so 9 to 12 takes three swaps. OnCardDragEnd then finishes as
// for a real drag, with the layout and the undo button.
void PlayerCards::MoveCard(int from, int to) {
    if (!isDragable || from < 0 || to < 0 || from >= CardCount() || to >= CardCount()) return;
    _model.OnCardDragStart();
    if (UserInputs* u = userInputs.get()) u->ToggleGroupButton(false);
    int at = from;
    while (at != to) {
        const int next = _model.OnCardDragMoved(at, to > at ? 1 : -1);
        // A model that refuses the swap returns the same position; without this exit the loop
        // would not end.
        if (next == at) break;
        at = next;
    }
    OnCardDragEnd(at);
}

// Uses the recorded place, not the view, so a card still sliding gives the point where it will
// stop.
std::optional<Vec2> PlayerCards::RestingScreenPoint(int i) const {
    if (i < 0 || i >= static_cast<int>(cardPosition.size())) return std::nullopt;
    const Vec3 local = cardPosition[static_cast<std::size_t>(i)];
    const Vec3 world = transform().WorldMatrix().Apply({local.x, local.y, 0});
    return engine::WorldToScreenOf(gameObject(), world).xy();
}

void PlayerCards::SavingRecentDistributedCards() {
    _model.SavingRecentDistributedCards();
}

void PlayerCards::SavingSortClickedInQueue() {
    _model.SavingSortClickedInQueue();
    if (_model.sortSaveCount() <= 2) ShowUndoButton();
}

void PlayerCards::OnUndoButtonClicked(const std::function<void()>& sortAction) {
    _model.OnUndoButtonClicked(sortAction);
    selectedIndex = -1;
    UpdateCardPosition(0.35f);
    if (!_model.HasUndo()) {
        if (UserInputs* u = userInputs.get()) u->ToggleUndoButton(false);
    }
}

void PlayerCards::ReverseSort() {
    _model.ReverseSort();
    UpdateCardPosition(0.35f);
}

bool PlayerCards::IsPlayable() const {
    return IsSameCards(_model.allCards, _dealt);
}

// First keeps the dealt cards at their first occurrence, then appends the missing ones in deal
// order: dealt A, B, C and held B, B, X gives B, A, C. The row is not laid out here, so positions
// and listeners are stale until the caller refreshes them.
bool PlayerCards::RepairHand() {
    if (IsPlayable()) return false;
    Hand fixed;
    for (const Card& c : _model.allCards) {
        const bool dealt = std::find(_dealt.begin(), _dealt.end(), c) != _dealt.end();
        const bool twice = std::find(fixed.begin(), fixed.end(), c) != fixed.end();
        if (dealt && !twice) fixed.push_back(c);
    }
    for (const Card& c : _dealt) {
        if (std::find(fixed.begin(), fixed.end(), c) == fixed.end()) fixed.push_back(c);
    }
    engine::Log::Error(engine::Cat("PlayerCards: the hand held ", CardCount(), " cards, not the ",
                                   _dealt.size(), " dealt ones each once; put back"));
    _model.allCards = std::move(fixed);
    return true;
}

}  // namespace Arranging
