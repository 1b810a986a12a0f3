// The board: the 25 slots laid out in the holder with their pop-up wave, the centre cards, each
// seat's placement with its flight, the matches it makes and their display, the points credited
// to the seat, and trial placements for the bot and the hint.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "card_kit/card.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/grid/tavlo/rules/tavlo_rules.h"

namespace Tavlo {

class GameManager;
class UIManager;

using CardPtr = std::shared_ptr<Commons::Card>;

Face FaceOf(const Commons::Card& card);

// The object name of the slot at (x, y): "Slot: y x".
std::string SlotName(SlotIndex s);

inline constexpr const char* kEmptySlotTag = "TavloEmptySlot";

class GridManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    std::map<const Commons::Card*, engine::Handle<engine::RectTransform>> cardToCardTransDictionary;
    std::map<const engine::RectTransform*, engine::Handle<engine::Image>> cardSlotToImageDictionary;
    std::map<const engine::RectTransform*, SlotIndex> cardSlotToIndex;
    // [y][x]
    std::array<std::array<engine::Handle<engine::RectTransform>, kRows>, kCols>
        gridCardSlotTransforms;
    std::array<std::array<CardPtr, kRows>, kCols> _gridCards;
    engine::Handle<engine::RectTransform> cardSpacesHolderTrans;
    engine::Handle<engine::RectTransform> emptyCardSpaceTransPr;
    engine::Vec3 slotScale{1.05f, 1.05f, 1.05f};
    engine::Vec3 cardScaleInBoard{1.05f, 1.05f, 1.05f};
    float rowGapPerCard = 0;
    float colGapPerCard = 0;
    int _currMatchScoreCount = 0;
    float emptySlotScaleDur = 0.3f;
    float nextEmptySlotSpawnDelay = 0.2f;

    // Test hook: a seat's placement, with the matches it made, as it is placed.
    static inline std::function<void(GridManager&, int seat, SlotIndex slot,
                                     const std::vector<MatchData>& matches)>
        onPlacement;

    void SetGridEmptyCards();
    void ShowGridPopUpAnimation();
    engine::Vec2 GetCardIPosition(int colIndex, int rowIndex) const;
    void SetCenterCards(const Commons::CardVisualList& cardTransforms,
                        const Commons::CardList& cards);
    // Places a seat's card; false (and nothing changes) when the slot is not an empty slot of
    // this board.
    bool SetCardToEmptySlot(engine::RectTransform* emptySlotTrans, engine::RectTransform* cardTrans,
                            const CardPtr& card, int playerIndex);
    void AnimateMatchDatas(const std::vector<MatchData>& matchDatas);
    void OnMatchAnimationEnd();
    int SetCardToEmptySlotTest(engine::RectTransform* emptySlotTrans, const Commons::Card& card);
    std::vector<SlotIndex> GetPlayableSlotIndexes(bool isClient) const;

    const Board& board() const { return _board; }
    engine::RectTransform* SlotAt(SlotIndex s) const;
    // The slot's index, or an invalid one for an object that is no slot of this board.
    SlotIndex IndexOf(const engine::RectTransform* slot) const;
    bool IsEmptySlot(const engine::RectTransform* slot) const;

private:
    Board _board;
};

}  // namespace Tavlo
