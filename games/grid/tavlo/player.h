// The human seat: its turn tints every empty slot, a hand card is dragged over the board, the
// nearest empty slot it touches lights as the drop target and takes the card on release; a
// release over no empty slot sends the card back to its hand slot. It starts and stops the hint
// demo and marks the end of the player's first game.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics2d.h"
#include "engine/tween.h"
#include "games/grid/tavlo/player_and_ai.h"

namespace Tavlo {

class HintManager;

inline constexpr const char* kFirstGameKey = "IsFirstGameOfTavlo";
// Whether the player's first game is behind them: the key is there once it is.
bool FirstGamePlayed();

class Player : public PlayerAndAi {
public:
    HintManager* hintManager = nullptr;
    std::vector<engine::Handle<engine::RectTransform>> _draggedEmptySlotTransforms;
    std::vector<engine::Handle<engine::RectTransform>> _playableSlotTransforms;
    engine::Handle<engine::RectTransform> _selectedCardTrans;
    engine::Handle<engine::RectTransform> _prevHighlightedSlotTrans;
    engine::Color _prevHighlighterColor = engine::Color::White();
    engine::Color slotHoverColor{1.0f, 0.84f, 0.32f, 1};
    engine::Color normalHighlightColor{1, 1, 1, 0.35f};
    engine::Color slotHighlightColor{0.55f, 1.0f, 0.6f, 0.9f};
    engine::Vec3 cardDragScale{1.1f, 1.1f, 1};
    engine::Vec3 _initCardPos{0, 0, 0};
    engine::Vec2 _offset{0, 0};  // the card's anchored position less the pointer's
    int maxTrackingEmptySlotCount = 5;
    bool isGivingCard = false;

    void GiveCard() override;
    void SetCards(const Commons::CardVisualList& newTransforms,
                  const Commons::CardList& newCards) override;

    void OnCardDragBegin(engine::RectTransform* cardTrans);
    void OnCardDrag(engine::RectTransform* cardTrans);
    void OnCardDragEnd(engine::RectTransform* cardTrans);
    void OnCardTriggerEnter(engine::RectTransform* cardTrans, engine::BoxTrigger2D& col);
    void OnCardTriggerExit(engine::RectTransform* cardTrans, engine::BoxTrigger2D& col);
    void OnCardClick(engine::RectTransform*) {}
    engine::RectTransform* GetClosestSlotTrans() const;
    // The empty slot a release of the card would fill now; none when it would go home.
    engine::RectTransform* DropSlot(engine::RectTransform* cardTrans) const;
    // Gives the tinted drop target back its own tint.
    void ClearDropTint(float duration);
    // Places the card into the slot; false when it is not the human's turn, the card is not in
    // the hand or the slot is no empty slot.
    bool SendPlayingCard(engine::RectTransform* cardTrans, engine::RectTransform* emptyCardTrans);
    void ResetSlotCardColors();

private:
    bool IsPlayable(const engine::RectTransform* slot) const;
    // Brings the tracked slots up to the card's contacts where it lies now: a release can come
    // in the same frame as the last move, before the contact check has run.
    void RefreshContacts(engine::RectTransform* cardTrans);
    void ReturnToHand(engine::RectTransform* cardTrans);
    // A card let go over a card already on the board is refused, whatever empty slot it
    // brushes at its edges.
    bool IsOverATakenSlot(const engine::RectTransform* cardTrans) const;
    engine::TweenerPtr _prevHighlighterSlotTween;
};

}  // namespace Tavlo
