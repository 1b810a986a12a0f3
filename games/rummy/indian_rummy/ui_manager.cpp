/*
 * Hands dealt cards to the seats, shows the notice that ends play, and presents the winner. The
 * end comes in two parts: OnCalledForGameOver shows who declared and clears the piles, while
 * OnGameOver quiets the seats, marks the winner and then opens the scoreboard. Both leave work to
 * delayed Invoke calls, which test their objects again when they run. Seat numbers index
 * mGameManager->mPlayerScripts throughout.
 */
#include "games/rummy/indian_rummy/ui_manager.h"

#include "engine/tweens.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/player.h"
#include "games/rummy/indian_rummy/player_ui_manager.h"
#include "games/rummy/indian_rummy/scoreboard_manager.h"
#include "shell/overlay/emoji_manager.h"

namespace IndianRummy {

namespace tw = engine::tw;

// A hand's place in the list is its seat number, so the list must be in seat order.
// SendCardToPlayer ignores hands beyond the player count.
void UIManager::DistributeInitialCards(const std::vector<CardPairs>& hands) {
    for (std::size_t s = 0; s < hands.size(); ++s) SendCardToPlayer(hands[s], static_cast<int>(s));
}

void UIManager::SendCardToPlayer(const CardPairs& cards, int seatIndex) {
    if (!mGameManager || seatIndex < 0 || seatIndex >= mGameManager->playerCount()) return;
    mGameManager->mPlayerScripts[static_cast<std::size_t>(seatIndex)]->SetCards(cards);
}

// A negative seat stands for an exhausted stock, any other for the seat that declared. The piles
// are cleared even when there is no notice to show.
void UIManager::OnCalledForGameOver(int seatIndex) {
    if (engine::CanvasGroup* notice = mDeclarationNotificationHolderCg.get()) {
        // Alpha drops to zero before the object is switched on, so the notice can't flash at its
        // old opacity.
        notice->alpha = 0;
        notice->gameObject().SetActive(true);
        tw::Fade(*notice, 1, 0.3f);
        if (engine::Text* t = mDeclarationReasonText.get()) {
            // The plain seat number is the fallback for a seat that is out of range or has no
            // profile.
            std::string name = engine::Cat("Seat ", seatIndex);
            if (seatIndex >= 0 && mGameManager && seatIndex < mGameManager->playerCount()) {
                if (auto* p = mGameManager->mPlayerScripts[static_cast<std::size_t>(seatIndex)]
                                  ->mPlayerProfile.get())
                    name = p->GetPlayerName();
            }
            t->text = seatIndex < 0 ? "Stock Out!" : name + " Declared Game Over!";
        }
        engine::Handle<engine::CanvasGroup> n(notice);
        // The wait runs from the start of the fade in: 0.3 to appear, 2.0 at full strength, then
        // 0.3 to fade, so the notice is switched off at about 2.6.
        Invoke(
            [n] {
                if (!n) return;
                tw::Fade(*n, 0, 0.3f)->OnComplete([n] {
                    if (n) n->gameObject().SetActive(false);
                });
            },
            2.3f);
    }
    // The board is cleared only after the discard animation's duration, or 0.35 when no board is
    // set.
    const float delay = mBoardCardsManager ? mBoardCardsManager->mDiscardedCardAnimDur : 0.35f;
    Invoke(
        [this] {
            if (mBoardCardsManager) mBoardCardsManager->OnCalledForGameOver();
            if (PlayerUIManager* ui = PlayerUIManager::instance.get()) {
                // The piles are gone: nothing points at them or glows round them any more.
                ui->ToggleArrows(false);
                ui->ToggleGlows(false, false);
                ui->ToggleDeclareButton(true, false);
            }
        },
        delay);
}

void UIManager::OnGameOver(int winnerIndex) {
    if (!mGameManager) return;
    // The turns are over: no turn light, arrow or glow stays on behind the winner and the board.
    for (PlayerAndAi* seat : mGameManager->mPlayerScripts) {
        if (seat->mPlayerProfile) seat->mPlayerProfile->ToggleIndication(false, false, false);
    }
    if (PlayerUIManager* ui = PlayerUIManager::instance.get()) {
        ui->ToggleArrows(false);
        ui->ToggleGlows(false, false);
        ui->HideAllButtons(false);
    }
    // An empty list gives a null pointer, and dynamic_cast turns null or another kind of seat into
    // null, so this step is simply skipped.
    if (auto* human = dynamic_cast<Player*>(mGameManager->mAllPlayerScripts.empty()
                                                ? nullptr
                                                : mGameManager->mAllPlayerScripts.front())) {
        human->OnGameOver(mWinnerDeclarationShowDur);
    }
    if (engine::RectTransform* effect = mWinnerEffectHolderTrans.get();
        effect && winnerIndex >= 0 && winnerIndex < mGameManager->playerCount()) {
        // The effect is moved to the winner's profile and grows from a fifth of its size, with
        // OutBack carrying it slightly past full size before it settles. A winner index outside
        // the seats leaves it untouched.
        PlayerAndAi* w = mGameManager->mPlayerScripts[static_cast<std::size_t>(winnerIndex)];
        if (w->mPlayerProfile) effect->SetPosition(w->mPlayerProfile->transform().position());
        effect->gameObject().SetActive(true);
        effect->localScale = {0.2f, 0.2f, 1};
        tw::Scale(*effect, 1.0f, 0.4f)->SetEase(engine::Ease::OutBack);
    }
    if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get()) {
        e->ShowEmojiForWinningPlayer(winnerIndex, 100);
        e->ShowEmojiForLosingPlayer(mGameManager->playerCount(), winnerIndex, 80);
    }
    // The scoreboard waits as long as the duration passed to the human's seat above, 2.5 by
    // default.
    Invoke(
        [this] {
            if (mGameManager && mGameManager->mScoreboardManager)
                mGameManager->mScoreboardManager->GameOver(mGameManager->mPlayerScripts);
        },
        mWinnerDeclarationShowDur);
}

}  // namespace IndianRummy
