// One seat's hand object. For a bot it keeps the arranged cards hidden until they are played;
// for the human it is the arranging board: taps select up to three cards, Group moves them to
// the front, a drag swaps a card with its neighbours, sorts and undos change the order, and a
// label over each group names it. The order of the list is the seat's arrangement.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/arranging/shared/rules/hand_arranging.h"
#include "games/arranging/shared/rules/hand_model.h"

namespace Arranging {

class UserInputs;

class PlayerCards : public engine::Component {
public:
    Game game = Game::Hazari;
    bool isHuman = false;
    engine::Handle<UserInputs> userInputs;

    // Layout of the human's row, in this object's space: the resting place of position 0 and
    // the steps inside a group and between groups.
    engine::Vec2 firstCardPosition{0, 0};
    float differenceBetweenTwoCards = 60;
    float differenceBetweenTwoCardSets = 120;
    std::vector<engine::Vec3> cardPosition;
    int selectedIndex = -1;
    float _cardsIntialPositionY = 0;
    float _cardsYPositionInGroup = 105;
    // Where a bot's dealt card goes before it is hidden.
    engine::Vec2 initialCardPos{0, 0};
    // Where this seat's played group lies on the table: a group of three, Hazari's four.
    std::vector<engine::Vec2> cardPlayingPos;
    // x of the first remaining card after hand r, for the play phase.
    std::vector<float> cardXPositionInPlayMode;
    // The scale of a card in the row.
    engine::Vec3 cardScale{1, 1, 1};
    bool isDragable = false;
    bool isDraging() const { return _model.isDraging(); }
    // The labels over the groups and their holder.
    engine::Handle<engine::SceneObject> combo;
    std::vector<engine::Handle<engine::Text>> comboNames;

    // The arrangement.
    const Hand& allCards() const { return _model.allCards; }
    void SetAllCards(const Hand& cards);
    HandModel& model() { return _model; }
    // The cards dealt this deal: what a playable hand holds, each once.
    const Hand& dealtCards() const { return _dealt; }
    engine::RectTransform* ViewOf(const Card& c) const;
    engine::RectTransform* ViewAt(int position) const;
    int CardCount() const { return static_cast<int>(_model.allCards.size()); }

    // The deal.
    void AddCard(engine::RectTransform* view, const Card& card, bool player);
    void UpdateCardPositionForAi();
    void UpdateCardPositionInPlayMode(int roundCount, float animDuration);
    void ResetForNewRound();

    // Arranging.
    void MakeDraggableCards();
    void ShowCombo();
    void VisiableCombo();
    void HideCombo();
    void UpdateCardPosition(float animDuration);
    void OnGroupButtonClicked();
    void SavingRecentDistributedCards();
    void SavingSortClickedInQueue();
    void OnUndoButtonClicked(const std::function<void()>& sortAction);
    void ReverseSort();
    // Taps and drags, by position; the pointer in screen pixels.
    void OnCardClick(int index);
    void OnCardDragStart(int index, engine::Vec2 pointer);
    void OnCardDrag(int index, engine::Vec2 pointer);
    void OnCardDragEnd(int index);
    // What a drag from one position to another does, one swap per place, for callers that
    // arrange without a pointer.
    void MoveCard(int from, int to);
    // Where position i of the row rests, on the screen; none when the row has no such place.
    std::optional<engine::Vec2> RestingScreenPoint(int i) const;

    // Whether the hand holds exactly the dealt cards, each once.
    bool IsPlayable() const;
    // Puts a hand that lost or doubled a card back to the dealt cards, keeping the order of
    // what is left; true when it had to.
    bool RepairHand();

private:
    engine::Vec2 ToLocal(engine::Vec2 screen) const;
    void Raise(int index, bool raised);
    void ShowUndoButton();

    HandModel _model;
    Hand _dealt;
    std::array<engine::Handle<engine::RectTransform>, 52> _views{};
    engine::Vec2 _offset{0, 0};
};

}  // namespace Arranging
