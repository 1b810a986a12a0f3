/*
 * Carries a round's trump from the bid winner's choice to its reveal. The winner's seat gets a
 * callback that ends in OnSelectedTrumpCard, which stores the card and completes the selection
 * state. On the panel a single ticked index is held until the done button passes that card's name
 * to the human seat's script. RevealTrump marks the trump shown and goes on to either a delayed
 * dismissal or the marriage check. All of this works on the game data and table links behind
 * gameManager, which must be set first.
 */
#include "games/trick/twenty_nine/trump_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/redeal_rules.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/table_view.h"
#include "games/trick/twenty_nine/ui_manager.h"

namespace TwentyNine {

void TrumpManager::InitTrumpSelection() {
    const int winner = gameManager->gameData.bidWinnerIndex;
    engine::Log::Info(engine::Cat("Make player ", winner, " select trump"));
    gameManager->Seat(winner)->SetTrumpCard([this](TNCardType t) { OnSelectedTrumpCard(t); });
}

void TrumpManager::ShowTrumpWindow() {
    engine::Log::Info("OnTrumpWindowOpen()");
    engine::Log::Info("gameAnimations.SetDarkBackgroundState");
    TableLinks& t = gameManager->table;
    // -1 means no ticked card. Without this reset, the done button could hand over a card ticked
    // at an earlier opening.
    _selectedTrumpCard = -1;
    for (auto& tick : t.trumpPanelTicks) {
        if (tick) tick->SetActive(false);
    }
    for (auto& overlay : t.trumpPanelOverlays) {
        if (overlay) overlay->SetActive(false);
    }
    ToggleOkButtonDarkOverlay(true);
}

void TrumpManager::OnTrumpCardClick(int index) {
    TableLinks& t = gameManager->table;
    engine::Log::Info(
        engine::Cat("OnTrumpCardClick(): _selectedTrumpCardGo = ", SelectedCardName()));
    // An index outside the panel's names leaves the present tick as it was.
    if (index < 0 || index >= static_cast<int>(kTrumpPanelCardNames.size())) return;
    engine::Log::Info(engine::Cat("__Trump: Trump card clicked = ",
                                  kTrumpPanelCardNames[static_cast<size_t>(index)]));
    engine::Log::Info(engine::Cat("__Trump: index = ", index));
    // With card 2 ticked, touching 2 gives -1, so no tick matches and no overlay shows. Touching 4
    // instead moves the tick to 4 and dims the rest.
    const bool untick = index == _selectedTrumpCard;
    _selectedTrumpCard = untick ? -1 : index;
    for (size_t i = 0; i < t.trumpPanelTicks.size(); ++i) {
        if (t.trumpPanelTicks[i])
            t.trumpPanelTicks[i]->SetActive(static_cast<int>(i) == _selectedTrumpCard);
    }
    for (size_t i = 0; i < t.trumpPanelOverlays.size(); ++i) {
        if (t.trumpPanelOverlays[i]) {
            t.trumpPanelOverlays[i]->SetActive(!untick && static_cast<int>(i) != index);
        }
    }
    ToggleOkButtonDarkOverlay(untick);
}

void TrumpManager::OnDoneClick() {
    engine::Log::Info(engine::Cat("OnDoneClick(): _selectedTrumpCardGo = ", SelectedCardName()));
    if (_selectedTrumpCard < 0) return;
    const std::string name = kTrumpPanelCardNames[static_cast<size_t>(_selectedTrumpCard)];
    // Cleared before the hand-over, so a second press finds no tick and returns. The name was
    // copied first because it is looked up by this index.
    _selectedTrumpCard = -1;
    if (Player* human = gameManager->clientScript) human->OnClick_TrumpCard(name);
}

std::string_view TrumpManager::SelectedCardName() const {
    if (_selectedTrumpCard < 0 ||
        _selectedTrumpCard >= static_cast<int>(kTrumpPanelCardNames.size()))
        return "null";
    return kTrumpPanelCardNames[static_cast<size_t>(_selectedTrumpCard)];
}

void TrumpManager::ToggleOkButtonDarkOverlay(bool isOn) {
    engine::Image* overlay = gameManager->table.trumpDoneDarkOverlay.get();
    if (!overlay) return;
    // A fade still running the other way would work against the new one.
    engine::tw::Kill(overlay);
    if (isOn) {
        overlay->gameObject().SetActive(true);
        engine::tw::Fade(*overlay, 0.7f, 0.35f);
        return;
    }
    engine::Handle<engine::Image> o = overlay;
    // The object is switched off after the fade, or the fade would not be seen. The handle is
    // tested because the overlay may be gone by then.
    engine::tw::Fade(*overlay, 0.0f, 0.35f)->OnComplete([o] {
        if (o) o->gameObject().SetActive(false);
    });
}

void TrumpManager::OnSelectedTrumpCard(TNCardType cardType) {
    // An answer that arrives outside the selection state is dropped, so it cannot replace a trump
    // already settled.
    if (gameManager->gameData.currGameState != GameState::TrumpSelection) return;
    engine::Log::Info(
        engine::Cat("__Trump: OnSelectedTrumpCard: Trump selected: ", TNCardTypeName(cardType)));
    TableLinks& t = gameManager->table;
    if (UIManager* ui = t.uiManager.get()) {
        ui->SetTrumpLightState(true);
        ui->SetPlayerGlowState(gameManager->gameData.bidWinnerIndex);
        engine::Handle<UIManager> light = ui;
        gameManager->RoundLater(*this, 1.0f, [light] {
            if (light) light->SetTrumpLightState(false);
        });
    }
    SetTrumpCard(cardType);
    // Kept apart from the card type: the peek icon tests both, and stays hidden even if the type
    // later stops reading SEVENTH.
    if (cardType == TNCardType::SEVENTH) gameManager->gameData.isSeventhCardTrump = true;
    engine::Log::Info("__Trump: Set trump card button size to (1, 1, 1)");
    ShowTrumpCardBack(*gameManager, false);
    gameManager->OnStateComplete(GameState::TrumpSelection);
    ShowTrumpFlipEyeIconIfNecessary(false);
}

void TrumpManager::SetTrumpCard(TNCardType cardType) {
    engine::Log::Info(engine::Cat("__Trump: Trump card set as ", TNCardTypeName(cardType)));
    GameData& d = gameManager->gameData;
    if (PlayerAndAI* seat = gameManager->Seat(d.bidWinnerIndex)) seat->trumpCard = cardType;
    d.trumpCardType = cardType;
}

void TrumpManager::ShowTrumpFlipEyeIconIfNecessary(bool isResumed) {
    const GameData& d = gameManager->gameData;
    engine::Log::Info(
        engine::Cat("__ShowTrumpFlipEyeIconIfNecessary: Bid winner = ", d.bidWinnerIndex));
    engine::Log::Info(engine::Cat("__ShowTrumpFlipEyeIconIfNecessary: Trump = ",
                                  TNCardTypeName(d.trumpCardType)));
    engine::Log::Info(
        engine::Cat("__ShowTrumpFlipEyeIconIfNecessary: Is trump shown = ", d.isTrumpShown));
    // The icon needs seat 0 as bid winner and a chosen, still hidden trump other than the seventh
    // card. If seat 2 wins the bid, it stays off.
    isPeekIconShown = d.bidWinnerIndex == 0 && !d.isTrumpShown &&
                      d.trumpCardType != TNCardType::NONE &&
                      d.trumpCardType != TNCardType::SEVENTH && !d.isSeventhCardTrump;
    if (isPeekIconShown) engine::Log::Info("__ShowTrumpFlipEyeIconIfNecessary: It is necessary");
    if (GameAnimations* a = gameManager->table.gameAnimations.get())
        a->FadePeekIcon(isPeekIconShown, isResumed);
}

void TrumpManager::FlipTrumpCardToShowPlayer() {
    ++peeks;
    if (GameAnimations* a = gameManager->table.gameAnimations.get()) a->FlipTrumpCard(false);
}

void TrumpManager::RevealTrump() {
    GameData& d = gameManager->gameData;
    engine::Log::Info(
        engine::Cat("__RevealTrump: Reveal trump, trump card = ", TNCardTypeName(d.trumpCardType)));
    // A repeated request ends here, so the animation and the marriage check do not run twice.
    if (d.trumpCardType == TNCardType::NONE || d.isTrumpShown) return;
    isTrumpRevealAnimRunning = true;
    d.isTrumpShown = true;
    isPeekIconShown = false;
    if (GameAnimations* a = gameManager->table.gameAnimations.get()) a->RevealTrump();
    // The flag falls by timer, not by a signal from the animation, so revealAnimSeconds has to
    // match the animation's length.
    gameManager->RoundLater(*this, revealAnimSeconds, [this] { isTrumpRevealAnimRunning = false; });
    if (auto why = RevealRedealReason(d)) {
        // The reason is copied into the callback because it runs after this method has returned.
        // With the default times the reveal flag falls at 1.2 seconds and the dismissal follows at
        // 2.0. The marriage check is skipped on this path.
        gameManager->RoundLater(*this, noTrumpRedealDelay, [this, reason = *why] {
            gameManager->gameDismissManager->DismissGame(reason);
        });
        return;
    }
    gameManager->marriageManager->CheckForMarriage();
}

// Lowers the two reveal flags; the peek count and the ticked index keep their values.
void TrumpManager::ResetRoundData() {
    isTrumpRevealAnimRunning = false;
    isPeekIconShown = false;
}

}  // namespace TwentyNine
