// The trump: the bid winner's hidden choice, the reveal on request, and at the reveal either the
// redeal of a team without trump or the marriage check.
#pragma once

#include <string_view>

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

class GameManager;

class TrumpManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    bool isTrumpRevealAnimRunning = false;
    float revealAnimSeconds = 1.2f;
    float noTrumpRedealDelay = 2.0f;
    bool isPeekIconShown = false;
    int peeks = 0;

    void InitTrumpSelection();
    // Opens the choice: no card ticked, no overlay, the done button darkened.
    void ShowTrumpWindow();
    // A panel card touched (by TNCardType 0 to 5): ticks it alone and dims the others, or, when
    // it was the ticked one, unticks it.
    void OnTrumpCardClick(int index);
    // The done button: hands the ticked card to the human seat; nothing without one.
    void OnDoneClick();
    void ToggleOkButtonDarkOverlay(bool isOn);
    int selectedTrumpCard() const { return _selectedTrumpCard; }
    void OnSelectedTrumpCard(TNCardType cardType);
    void SetTrumpCard(TNCardType cardType);
    void ShowTrumpFlipEyeIconIfNecessary(bool isResumed);
    void FlipTrumpCardToShowPlayer();
    void RevealTrump();
    void ResetRoundData();

private:
    // The ticked card's name, "null" for none.
    std::string_view SelectedCardName() const;
    int _selectedTrumpCard = -1;
};

}  // namespace TwentyNine
