// The human's seat, seat 0: the hand sorted by suit and from king down, face up on a fan at the
// bottom of the table; in its turn the playable cards rise and the rest darken, a tap on a
// raised card lays it, and the Pass button shows when nothing can be laid. A short instruction
// shows in the human's first two turns of the match. There is no time limit.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/canvas_group.h"
#include "games/shedding/satte_pe_satta/player_and_ai.h"

namespace SattePeSatta {

class Player : public PlayerAndAI {
public:
    engine::Handle<engine::CanvasGroup> mTurnInstructionHolderCg;
    engine::Handle<engine::Text> mTurnInstructionText;
    engine::Handle<engine::CanvasGroup> mPassButtonCg;
    // How far a playable card rises above its place in the fan.
    float mPlayableCardYPos = 20;
    std::string mInitialTurnInstruction;
    std::string mNormalTurnInstruction;

    void RemapReferences(const engine::CloneMap& map) override;

    void AddCards(const CardManagerList& cardManagers) override;
    void GiveCard(GiveCardCallback callback) override;
    void RemoveCard(CardManager* cardManager) override;

    void OnPassButtonClick();
    void OnCardClick(CardManager* cardManager);

    // Whether the seat waits for a tap or the Pass button now.
    bool IsAwaitingTurn() const { return static_cast<bool>(_turnGiveCallback); }
    bool IsPassButtonShown() const;
    int turnCount() const { return _turnCount; }
    // The screen point a person taps to lay the card: the part of it the next card leaves
    // uncovered. None without a view.
    std::optional<engine::Vec2> CardTapPoint(const CardManager* cardManager) const;

private:
    void ToggleCardDarkOverlays(bool isReset);
    void TogglePassButton(bool isActive);
    void ToggleTurnInstruction(bool isActive);
    void EndTurn();

    GiveCardCallback _turnGiveCallback;
    int _turnCount = 0;
};

}  // namespace SattePeSatta
