// The human's arranging board without its pictures: the ordered hand, the selection of up to
// three tapped positions, the Group step that moves them to the front, the drag swaps, the sort
// history and the undo of each step. PlayerCards lays its card views out from it.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "games/arranging/shared/rules/group_value.h"

namespace Arranging {

// The kind of an undoable step.
enum class PlayerUsedOptionForSorting { Drag = 0, Group = 1, Sort = 2 };

class HandModel {
public:
    Hand allCards;

    // Selection. Tapping a selected card lowers it; a fourth tap lowers the oldest.
    struct ClickResult {
        int raised = -1;   // position raised by the tap, −1 none
        int lowered = -1;  // position lowered by the tap, −1 none
    };
    ClickResult OnCardClick(int index);
    bool IsSelected(int index) const;
    const std::deque<int>& selection() const { return _clickCardIndexs; }
    void ResetGroup() { _clickCardIndexs.clear(); }
    bool isGroupButtonOn() const { return _clickCardIndexs.size() == 3; }

    // The selected three become the first group in their left-to-right order; the other cards
    // keep their order behind them. Nothing without three selected.
    bool OnGroupButtonClicked();

    // Drag: DragMoved tells the model the dragged card's position and whether it passed a
    // neighbour's resting place (−1 left, +1 right, 0 none); it returns the card's new position.
    void OnCardDragStart();
    int OnCardDragMoved(int index, int direction);
    // True when the drag recorded an undo step (it ended away from where it began).
    bool OnCardDragEnd(int index);
    bool isDraging() const { return _isDraging; }

    // Sort history: record before a sort, then the caller sorts allCards.
    void SavingRecentDistributedCards();
    void SavingSortClickedInQueue();
    // Undo of the newest step; sortAction flips the sort button and is given the snapshot to
    // restore. Returns whether a step was undone.
    bool OnUndoButtonClicked(const std::function<void()>& sortAction);
    // Restores the newest sort snapshot.
    void ReverseSort();
    bool HasUndo() const { return !_keepingTrackPlayerUsedFeature.empty(); }
    int sortSaveCount() const { return _sortSaveCount; }

    // Everything for the next deal.
    void ResetForNewRound();

private:
    void Exchange(int a, int b);

    std::deque<int> _clickCardIndexs;
    int _sortSaveCount = 0;
    int _count = 0;
    std::vector<PlayerUsedOptionForSorting> _keepingTrackPlayerUsedFeature;
    std::vector<int> _savingPreviousCardIndexes;
    std::vector<Hand> _savedCardStates;
    std::vector<int> _numberOfCardsPositionChangeForGrouingCards;
    // The whole arrangement as each recorded drag found it: a drag over several places moves
    // every card it passed, and its undo puts them all back.
    std::vector<Hand> _dragStartStates;
    Hand _dragStart;
    bool _alreadySaved = false;
    bool _isDraging = false;
};

}  // namespace Arranging
