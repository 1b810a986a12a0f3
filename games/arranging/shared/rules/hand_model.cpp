/*
 * Keeps one player's hand while it is arranged by clicking, grouping, dragging and sorting, with
 * an undo history. Each recorded action pushes its kind on one list and its details on others, and
 * undo pops them newest first, so these lists must grow and shrink together. Grouping and dragging
 * share the index list: a group leaves one pair per step, a drag its start and end. Sorting keeps
 * whole snapshots instead, which ReverseSort takes back.
 */
#include "games/arranging/shared/rules/hand_model.h"

#include <algorithm>
#include <utility>

namespace Arranging {

// Positions outside the hand are ignored, and equal positions change nothing.
void HandModel::Exchange(int a, int b) {
    const int n = static_cast<int>(allCards.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    std::swap(allCards[static_cast<std::size_t>(a)], allCards[static_cast<std::size_t>(b)]);
}

bool HandModel::IsSelected(int index) const {
    return std::find(_clickCardIndexs.begin(), _clickCardIndexs.end(), index) !=
           _clickCardIndexs.end();
}

// At most three cards stay raised, and a further click lowers the one raised longest. After clicks
// on 2, 5 and 7, a click on 1 lowers 2 and leaves 5, 7, 1. An index outside the hand returns an
// untouched result.
HandModel::ClickResult HandModel::OnCardClick(int index) {
    ClickResult r;
    if (index < 0 || index >= static_cast<int>(allCards.size())) return r;
    if (IsSelected(index)) {
        _clickCardIndexs.erase(std::find(_clickCardIndexs.begin(), _clickCardIndexs.end(), index));
        r.lowered = index;
        return r;
    }
    if (_clickCardIndexs.size() >= 3) {
        r.lowered = _clickCardIndexs.front();
        _clickCardIndexs.pop_front();
    }
    _clickCardIndexs.push_back(index);
    r.raised = index;
    return r;
}

bool HandModel::OnGroupButtonClicked() {
    if (_clickCardIndexs.size() < 3) return false;
    std::vector<int> p(_clickCardIndexs.begin(), _clickCardIndexs.end());
    _clickCardIndexs.clear();
    // Ascending order matters: bringing a card down to place k shifts only cards below its old
    // position, so the positions still waiting stay valid.
    std::sort(p.begin(), p.end());
    for (int k = 0; k < 3; ++k) {
        // A card already in place still records a pair, which undo swaps with itself, so the count
        // always equals the pairs stored. Positions 0, 3 and 5 give 1 + 2 + 3 = 6 pairs.
        if (p[static_cast<std::size_t>(k)] == k) {
            _savingPreviousCardIndexes.push_back(k);
            _savingPreviousCardIndexes.push_back(k);
            ++_count;
            continue;
        }
        // Steps down by neighbours instead of one long swap, so the cards passed over keep their
        // order.
        for (int j = p[static_cast<std::size_t>(k)]; j > k; --j) {
            Exchange(j - 1, j);
            _savingPreviousCardIndexes.push_back(j);
            _savingPreviousCardIndexes.push_back(j - 1);
            ++_count;
        }
    }
    _keepingTrackPlayerUsedFeature.push_back(PlayerUsedOptionForSorting::Group);
    _sortSaveCount = 0;
    _numberOfCardsPositionChangeForGrouingCards.push_back(_count);
    _count = 0;
    return true;
}

void HandModel::OnCardDragStart() {
    _clickCardIndexs.clear();
}

// Returns the card's position after the move, or the old one at the edge of the hand. Only the
// first move of a drag saves the start and the whole hand.
int HandModel::OnCardDragMoved(int index, int direction) {
    _isDraging = true;
    _clickCardIndexs.clear();
    if (!_alreadySaved) {
        _savingPreviousCardIndexes.push_back(index);
        _dragStart = allCards;
        _alreadySaved = true;
    }
    const int n = static_cast<int>(allCards.size());
    const int target = index + (direction < 0 ? -1 : direction > 0 ? 1 : 0);
    if (target == index || target < 0 || target >= n) return index;
    Exchange(index, target);
    return target;
}

bool HandModel::OnCardDragEnd(int index) {
    bool recorded = false;
    if (_alreadySaved && !_savingPreviousCardIndexes.empty()) {
        const int start = _savingPreviousCardIndexes.back();
        if (index != start) {
            _savingPreviousCardIndexes.push_back(index);
            _keepingTrackPlayerUsedFeature.push_back(PlayerUsedOptionForSorting::Drag);
            _dragStartStates.push_back(std::move(_dragStart));
            _sortSaveCount = 0;
            recorded = true;
        } else {
            // The card came back to where it began, so there is nothing to undo and its start
            // entry is dropped to keep the shared index list in pairs.
            _savingPreviousCardIndexes.pop_back();
        }
    }
    _alreadySaved = false;
    _dragStart.clear();
    _isDraging = false;
    return recorded;
}

void HandModel::SavingRecentDistributedCards() {
    // At three the newest snapshot is replaced instead of adding another, and the count drops to
    // two so that the next SavingSortClickedInQueue brings it back to three.
    if (_sortSaveCount == 3 && !_savedCardStates.empty()) {
        _savedCardStates.pop_back();
        _sortSaveCount = 2;
    }
    _savedCardStates.push_back(allCards);
}

void HandModel::SavingSortClickedInQueue() {
    ++_sortSaveCount;
    if (_sortSaveCount <= 2)
        _keepingTrackPlayerUsedFeature.push_back(PlayerUsedOptionForSorting::Sort);
}

bool HandModel::OnUndoButtonClicked(const std::function<void()>& sortAction) {
    if (_keepingTrackPlayerUsedFeature.empty()) return false;
    const PlayerUsedOptionForSorting kind = _keepingTrackPlayerUsedFeature.back();
    _keepingTrackPlayerUsedFeature.pop_back();
    switch (kind) {
        case PlayerUsedOptionForSorting::Drag:
            // The snapshot restores the hand; the two indexes are removed only so that an older
            // group's pairs are on top again.
            if (_savingPreviousCardIndexes.size() >= 2) {
                _savingPreviousCardIndexes.pop_back();
                _savingPreviousCardIndexes.pop_back();
            }
            if (!_dragStartStates.empty()) {
                if (_dragStartStates.back().size() == allCards.size()) {
                    allCards = std::move(_dragStartStates.back());
                }
                _dragStartStates.pop_back();
            }
            break;
        case PlayerUsedOptionForSorting::Group: {
            if (_numberOfCardsPositionChangeForGrouingCards.empty()) break;
            const int n = _numberOfCardsPositionChangeForGrouingCards.back();
            _numberOfCardsPositionChangeForGrouingCards.pop_back();
            // Repeats the neighbour swaps in reverse order, which puts every card back.
            for (int k = 0; k < n && _savingPreviousCardIndexes.size() >= 2; ++k) {
                const int a = _savingPreviousCardIndexes.back();
                _savingPreviousCardIndexes.pop_back();
                const int b = _savingPreviousCardIndexes.back();
                _savingPreviousCardIndexes.pop_back();
                Exchange(a, b);
            }
            break;
        }
        case PlayerUsedOptionForSorting::Sort:
            // The hand itself is left to the caller's action; without one, only the history entry
            // and the count change.
            if (sortAction) sortAction();
            --_sortSaveCount;
            break;
    }
    return true;
}

// The snapshot is used up even when its size no longer matches the hand, in which case the hand
// stays as it is.
void HandModel::ReverseSort() {
    if (_savedCardStates.empty()) return;
    Hand snapshot = std::move(_savedCardStates.back());
    _savedCardStates.pop_back();
    if (snapshot.size() == allCards.size()) allCards = std::move(snapshot);
}

// All histories go together, since a leftover entry in one list would be matched with the wrong
// action in the next round.
void HandModel::ResetForNewRound() {
    allCards.clear();
    _clickCardIndexs.clear();
    _sortSaveCount = 0;
    _count = 0;
    _keepingTrackPlayerUsedFeature.clear();
    _savingPreviousCardIndexes.clear();
    _savedCardStates.clear();
    _numberOfCardsPositionChangeForGrouingCards.clear();
    _dragStartStates.clear();
    _dragStart.clear();
    _alreadySaved = false;
    _isDraging = false;
}

}  // namespace Arranging
