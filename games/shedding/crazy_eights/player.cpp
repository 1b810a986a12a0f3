/*
 * Turns taps and button presses into the human seat's answers. GiveCard and AddCardsOrStack choose
 * the playable cards and go through OpenTurn, which stores the callback; a tap or the draw button
 * then reaches Answer, which empties that slot, reports the choice and closes the turn. Naming a
 * suit goes through the picker instead and does not use the slot. Each override runs the base
 * method first, so the hand and the turn type are up to date when its own work begins.
 */
#include "games/shedding/crazy_eights/player.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/crazy_eights/player_ui_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace CrazyEights {

// Comes last when a turn opens, so an answer given at once finds the callback and the playable
// cards in place. With no autoplay seat it does nothing.
void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::AddCards(const CardList& cardManagers, std::function<void()> callback) {
    PlayerAndAI::AddCards(cardManagers, std::move(callback));
    engine::Handle<Player> self(this);
    for (const auto& c : cardManagers) {
        engine::Button* button = c ? c->mCardButton.get() : nullptr;
        if (!button) continue;
        // A card can come back to this hand in a later deal; clearing first keeps one tap from
        // being handled twice.
        button->onClick.RemoveAllListeners();
        engine::Handle<CardManager> card = c;
        button->onClick.AddListener([self, card] {
            if (self && card) self->OnCardClick(*card);
        });
    }
}

void Player::RemoveCard(CardManager& cardManager) {
    PlayerAndAI::RemoveCard(cardManager);
    // A card that has left the hand must no longer report its taps to this seat.
    if (engine::Button* button = cardManager.mCardButton.get())
        button->onClick.RemoveAllListeners();
}

void Player::UpdateCardInfo() {
    PlayerAndAI::UpdateCardInfo();
    const int total = GetTotalScoreCount();
    CountLabel(_scoreCountChangeTween, mScoreCountText, _lastScoreCount, total, 0.35f,
               [](int n) { return ScoreText(n); });
    _lastScoreCount = total;
}

void Player::GiveCard(GiveCardCallback callback) {
    // The base method only marks the turn, so it gets no callback; OpenTurn keeps the real one. It
    // has to run first because OpenTurn hands the turn type on to the controls.
    PlayerAndAI::GiveCard(nullptr);
    OpenTurn(std::move(callback), GetPlayableCardManagers(PlayingCardManagers));
}

void Player::AddCardsOrStack(GiveCardCallback callback) {
    PlayerAndAI::AddCardsOrStack(nullptr);
    OpenTurn(std::move(callback), GetPlayableCardsOnPlusN(PlayingCardManagers));
}

// A play or pending-draw turn: the answer awaited, the other cards dimmed, the controls shown.
void Player::OpenTurn(GiveCardCallback callback, CardList playable) {
    _giveCardCallback = Once(std::move(callback));
    // A one-card call pressed before this turn opened does not count for it.
    _isLastCardButtonClicked = false;
    _playableCardManagers = std::move(playable);
    ToggleCardManagers(_playableCardManagers);
    if (mPlayerUIManager) {
        mPlayerUIManager->OnPlayerTurnGet(CurrPlayerTurnType, CardCount(),
                                          static_cast<int>(_playableCardManagers.size()));
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mClientTurnAudioClip);
    AskAutoplay();
}

void Player::SetPlayingSuit(SuitCallback callback) {
    PlayerAndAI::SetPlayingSuit(nullptr);
    SuitCallback answer = Once(std::move(callback));
    engine::Handle<Player> self(this);
    // The seat number is copied so that the answer can be sent without touching the player, whose
    // handle is tested only afterwards.
    const int seat = mPlayerIndex;
    if (mPlayerUIManager) {
        mPlayerUIManager->MakeClientSelectTargetCardType(
            [self, answer, seat](Commons::CardType suit) {
                answer(suit, seat);
                if (Player* p = self.get()) p->EndTurn();
            });
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mClientTurnAudioClip);
    AskAutoplay();
}

bool Player::IsCardManagerPlayable(const CardManager& cardManager) const {
    // While a suit is being named, or between turns, taps on cards have no effect, even on a card
    // still in the playable list.
    if (CurrPlayerTurnType != PlayerTurnType::CARDS_ADD_CHOOSE &&
        CurrPlayerTurnType != PlayerTurnType::CARD_PLAY)
        return false;
    return std::any_of(_playableCardManagers.begin(), _playableCardManagers.end(),
                       [&](const auto& c) { return c.get() == &cardManager; });
}

void Player::OnCardClick(CardManager& cardManager) {
    if (IsCardManagerPlayable(cardManager)) SendCard(cardManager);
}

void Player::Answer(CardManager* cardManager) {
    // An empty slot means no play is awaited, so a press outside a turn or a second press after
    // the answer ends here. A null card stands for a draw.
    if (!_giveCardCallback) return;
    PlayerTurnGiveData data;
    data.cardManager = cardManager;
    // The turn type and the one-card call are copied now, since EndTurn resets both.
    data.playerTurnType = CurrPlayerTurnType;
    data.playerIndex = mPlayerIndex;
    data.isLastCardCalled = _isLastCardButtonClicked;
    // The card leaves the hand first, so the one-card check sees the hand without it.
    if (cardManager) RemoveCard(*cardManager);
    // The slot is emptied before the call, so another press arriving while the callback runs is
    // turned away by the check at the top.
    GiveCardCallback callback = std::move(_giveCardCallback);
    _giveCardCallback = nullptr;
    engine::Handle<Player> self(this);
    callback(data);
    if (!self) return;
    EndTurn();
    ToggleCardManagers(true);
}

void Player::SendCard(CardManager& cardManager) {
    Answer(&cardManager);
}

void Player::OnDrawButtonClick() {
    Answer(nullptr);
}

void Player::OnLastCardButtonClick() {
    // The call is made before the card is played, so the hand must still hold two cards: playing
    // one of them leaves one. A press with one or three cards is ignored.
    if (CardCount() == 2 && !_isLastCardButtonClicked) _isLastCardButtonClicked = true;
}

void Player::EndTurn() {
    PlayerAndAI::EndTurn();
    _giveCardCallback = nullptr;
    _isLastCardButtonClicked = false;
    _playableCardManagers.clear();
    if (mPlayerUIManager) mPlayerUIManager->OnClientTurnLose();
}

void Player::OnRoundEnd() {
    PlayerAndAI::OnRoundEnd();
    if (mPlayerUIManager) mPlayerUIManager->OnRoundEnd();
    _playableCardManagers.clear();
    // Drops an answer still awaited, so a press between rounds cannot play into the round that has
    // ended.
    _giveCardCallback = nullptr;
}

CardList Player::GetPlayableCardsOnPlusN(const CardList& cardManagers) {
    CardList out;
    for (const auto& c : cardManagers) {
        // Only the rank counts here: a two of any suit can answer a pending draw.
        if (c && c->crazyEightCard.value() == kTwo) out.push_back(c);
    }
    return out;
}

void Player::FadeOverlay(CardManager& cardManager, bool dim) {
    engine::CanvasGroup* cg = cardManager.mCardDarkOverlayCg.get();
    if (!cg) return;
    // A fade still running would work against the new one on the same alpha.
    engine::tw::Kill(cg);
    // A hidden overlay starts from zero, so it fades in and does not flash at the alpha it last
    // had.
    if (dim && !cg->gameObject().activeSelf()) {
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
    }
    engine::tw::Fade(*cg, dim ? 1.0f : 0.0f, 0.35f);
}

// Cards are matched by identity, not by rank and suit. An empty list dims the whole hand, leaving
// the draw as the answer.
void Player::ToggleCardManagers(const CardList& playableCardManagers) {
    for (const auto& c : PlayingCardManagers) {
        if (!c) continue;
        const bool playable = std::any_of(playableCardManagers.begin(), playableCardManagers.end(),
                                          [&](const auto& p) { return p.get() == c.get(); });
        FadeOverlay(*c, !playable);
    }
}

void Player::ToggleCardManagers(bool isActive) {
    for (const auto& c : PlayingCardManagers) {
        if (c) FadeOverlay(*c, !isActive);
    }
}

}  // namespace CrazyEights
