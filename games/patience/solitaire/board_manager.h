// The Solitaire table's board: the piles, foundations, stock and waste as the rules keep them,
// one card view per card laid out from them, the moves made by tap, drag and stock tap with their
// history and undo, the checks after every move, and auto-complete.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "card_kit/card_template.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/patience/solitaire/rules/solitaire_rules.h"
#include "shell/services/audio_clip.h"
#include "shell/ui/basic_panel.h"

namespace Solitaire {

class GameManager;
class HintManager;
class InputHandler;

// Where the table lays its cards, in the card layer's space.
struct BoardLayout {
    std::array<engine::Vec2, kPileCount> piles{};
    std::array<engine::Vec2, kFoundationCount> slots{};
    engine::Vec2 stock{};
    std::array<engine::Vec2, 3> waste{};
    float faceDownGap = 30;
    float faceUpGap = 60;
    float lowestY = -700;     // no pile card centre lies below it; gaps shrink to keep it so
    float pileAreaTop = 520;  // a card dropped above it is not on the piles
    float slotReach = 120;    // a single card dropped this close to a foundation goes there
};

class BoardManager : public engine::Component {
public:
    static inline engine::Handle<BoardManager> Instance;

    engine::Handle<GameManager> mGameManager;
    engine::Handle<HintManager> mHintManager;
    engine::Handle<InputHandler> mInputHandler;
    Commons::CardKit kit;
    engine::Handle<engine::RectTransform> mCardsLayer;
    BoardLayout layout;
    // The objects that stand for the empty places (the autoplay seat drops on them).
    std::array<engine::Handle<engine::SceneObject>, kPileCount> mPileBases;
    std::array<engine::Handle<engine::SceneObject>, kFoundationCount> mSlotObjects;
    engine::Handle<engine::SceneObject> mDeckButton;
    engine::Handle<engine::Button> mUndoButton;
    engine::Handle<engine::CanvasGroup> mRevertButtonDarkOverlayCg;
    engine::Handle<engine::Text> mMoveCountText;
    engine::Handle<engine::CanvasGroup> mAutoSortButtonCg;
    engine::Handle<engine::CanvasGroup> mAutoSortGlowCg;
    engine::Handle<Commons::Panels::BasicPanel> mNoMoreMovesPanel;
    Commons::AudioClip mSlotAudioClip;
    float mDelayPerAutoSort = 0.06f;
    float mCardMoveDur = 0.4f;

    // Told of every move made and every undo, before the views follow (tests).
    static inline std::function<void(BoardManager&, const Move&, const Board& before)> onMove;
    static inline std::function<void(BoardManager&, const MoveData&, const Board& before)> onUndo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const Board& board() const { return _board; }
    // Lays the table out as the board stands (a position set up by a test); the history is
    // cleared.
    void SetBoard(const Board& b);
    const std::vector<MoveData>& history() const { return _history; }
    engine::RectTransform* View(int card) const;
    // The card a view shows; -1 for any other object.
    int CardOfView(const engine::SceneObject* o) const;
    bool IsFaceUpShown(int card) const { return _faceUp[static_cast<std::size_t>(card)]; }

    // A move by the rules: carried out, recorded, scored, shown and checked. False (and nothing
    // changed) when the rules do not allow it.
    bool MoveCards(const Move& m);
    // The stock's tap target.
    void ShowNewCard();
    void ToggleStockInput(bool isTakingInput) { _isStockTakingInput = isTakingInput; }
    bool isStockTakingInput() const { return _isStockTakingInput; }
    // Undoes the last move; the undo button and the no-more-moves popup call it.
    void RevertMove();
    void ToggleAutoSortButton();
    bool isAutoSortShown() const { return _isAutoSortShown; }
    void AutoSortCards();
    // Lays every view where the board puts it; the cards in moved fly last (drawn on top).
    void Layout(float duration, const std::vector<int>& moved = {});
    engine::Vec2 CardPosition(int card) const;
    // Moves a refused card back with a shake.
    void ShakeCard(int card);

    // Asks the human seat to act, once the table has settled (autoplay).
    void AskHuman();
    int stockTapsSinceCardMove() const { return _tapsSinceCardMove; }
    // Counts the deals since the program started, so a new deal is told from the one before by
    // its number (a reloaded table may stand where the old one stood).
    int dealNumber() const { return _dealNumber; }
    int undoCount() const { return _undoCount; }

private:
    void SetCards();
    void DealNext(int pile, int card, float at);
    void OnAnyCardMove();
    void Record(const MoveData& d);
    void RemoveLastMove();
    void SetRevertButton(bool isOn);
    bool Locked() const;

    Board _board;
    std::vector<MoveData> _history;
    std::array<engine::Handle<engine::RectTransform>, kCardCount> _views{};
    std::array<bool, kCardCount> _faceUp{};
    bool _isStockTakingInput = false;
    bool _isRevertButtonOn = false;
    bool _isAutoSortShown = false;
    bool _autoSortStarted = false;
    int _tapsSinceCardMove = 0;
    int _undoCount = 0;
    int _askSerial = 0;
    int _dealNumber = 0;
    static inline int _dealCount = 0;
    engine::SequencePtr _autoSortPulse;
    engine::TweenerPtr _autoSortGlowTween;
};

}  // namespace Solitaire
