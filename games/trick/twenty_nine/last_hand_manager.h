// The last trick: kept in the round record for the viewer, shown from the second trick on.
#pragma once

#include <vector>

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;

class LastHandManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    bool isLastHandButtonShown = false;

    void SetLastPanelCards(const CardList& cards, const std::vector<int>& handSeq,
                           int winningCardIndex);
    float lastHandScaleDur = 0.35f;

    void ToggleLastHandButton(bool isActive);
    // Opens or closes the viewer (its button and its close control).
    void ToggleLastHandPanel(bool isShowing);
    // The shine over the framed winning card, again every 3 s while the viewer is open.
    void LoopLastHandWinnerCardShine();
    int shines() const { return _shines; }

private:
    int _shines = 0;
};

}  // namespace TwentyNine
