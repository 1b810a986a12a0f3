/*
 * Runs a round's tricks as a chain of callbacks instead of a blocking loop. InitHand starts the
 * first trick, a seat's answer comes back through SetCardFromPlayer, and that either asks the next
 * seat or, after a short delay, ends the trick. OnTrickEnd records the winner, which
 * SetTrickSequence reads as the next leader, and then starts another trick or ends the hand.
 * Answers and animation ends are checked against the round's token, so those of an abandoned deal
 * are dropped.
 */
#include "games/trick/two_three_five/hand_manager.h"

#include "engine/log.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/player_and_ai.h"
#include "games/trick/two_three_five/ui_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TwoThreeFive {

Hand HandManager::CurrTrickHand() const {
    Hand out;
    for (const CardPtr& c : mCurrTrickCards) {
        // Winner positions count along the play order, so they match it only while no empty entry
        // is skipped here.
        if (c) out.push_back(*c);
    }
    return out;
}

int HandManager::GetWinnerIndex(const Hand& playedCards) const {
    return TwoThreeFive::GetWinnerIndex(
        playedCards, mGameManager ? mGameManager->_trumpCardType : CardType::None);
}

void HandManager::InitHand() {
    engine::Log::Info("__InitHand: ");
    _trickCompleteCount = 0;
    // The value -1 marks the first trick and must be set before InitTrick, which would otherwise
    // let the last round's winner lead.
    _prevTrickWinner = -1;
    InitTrick();
}

void HandManager::InitTrick() {
    mCurrTrickCardTransforms.clear();
    mCurrTrickCards.clear();
    SetTrickSequence();
    // Comes last because a seat that answers at once appends to the lists cleared above and
    // advances the index that SetTrickSequence has just reset.
    GetCardFromCurrentPlayer();
}

void HandManager::SetTrickSequence() {
    const int dealer = mGameManager ? mGameManager->mDealerIndex : 0;
    const int leader = _prevTrickWinner >= 0 ? _prevTrickWinner : TrumpChooserOf(dealer);
    _currTrickSeqPlayerIndex = 0;
    _trickPlayerSequence = TrickSequence(leader);
}

void HandManager::GetCardFromCurrentPlayer() {
    if (_currTrickSeqPlayerIndex >= static_cast<int>(_trickPlayerSequence.size())) return;
    const int seat = _trickPlayerSequence[static_cast<std::size_t>(_currTrickSeqPlayerIndex)];
    if (seat < 0 || seat >= static_cast<int>(mPlayerAndAis.size())) return;
    PlayerAndAI* s = mPlayerAndAis[static_cast<std::size_t>(seat)];
    if (!s) return;
    // The token is taken when the card is asked for, so an answer that arrives after a new deal
    // fails the check and does not join the trick. Without a game manager only the handle is
    // checked.
    engine::Handle<HandManager> self(this);
    const engine::GenerationToken token =
        mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
    s->GivePlayingCard([self, seat, token](const CardPair& card) {
        if (HandManager* h = self.get(); h && (!h->mGameManager || token.IsCurrent()))
            h->SetCardFromPlayer(card, seat);
    });
}

void HandManager::SetCardFromPlayer(const CardPair& card, int playerIndex) {
    if (onCardPlayed) onCardPlayed(*this, playerIndex, card);
    mCurrTrickCardTransforms.push_back(card.view);
    mCurrTrickCards.push_back(card.card);
    // Advanced before next runs: in a sequence of three it reads 1 and 2 while cards are still
    // due, and 3 when the trick is full.
    ++_currTrickSeqPlayerIndex;
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    auto next = [this] {
        if (_currTrickSeqPlayerIndex < static_cast<int>(_trickPlayerSequence.size())) {
            GetCardFromCurrentPlayer();
        } else if (mGameManager) {
            mGameManager->RoundLater(*this, 0.4f, [this] { OnTrickEnd(); });
        } else {
            Invoke([this] { OnTrickEnd(); }, 0.4f);
        }
    };
    UIManager* ui = mUIManager;
    if (ui && card.view) {
        const engine::GenerationToken token =
            mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
        engine::Handle<HandManager> self(this);
        ui->PlayerPlayedCardAnimation(card.view.get(), playerIndex,
                                      [self, token, next = std::move(next)] {
                                          // The handle is tested before next runs, since next
                                          // holds a bare pointer to this manager.
                                          HandManager* h = self.get();
                                          if (!h || (h->mGameManager && !token.IsCurrent())) return;
                                          next();
                                      });
    } else {
        next();
    }
}

void HandManager::OnTrickEnd() {
    ++_trickCompleteCount;
    mPrevTrickCards = CurrTrickHand();
    // This is a place in the play order, not a seat: with the order 2, 0, 1 a result of 1 makes
    // seat 0 the winner.
    const int at = GetWinnerIndex(mPrevTrickCards);
    const int winner = at < static_cast<int>(_trickPlayerSequence.size())
                           ? _trickPlayerSequence[static_cast<std::size_t>(at)]
                           : 0;
    _prevTrickWinner = winner;
    if (winner >= 0 && winner < static_cast<int>(mPlayerAndAis.size()))
        mPlayerAndAis[static_cast<std::size_t>(winner)]->OnPlayerTrickWin();
    engine::Log::Info(engine::Cat("__OnTrickEnd: trick ", _trickCompleteCount, " won by ", winner));
    if (onTrickEnd) onTrickEnd(*this, winner);
    auto after = [this] {
        // The count was raised on entry, so after the tenth trick 10 is no longer below the limit
        // and the hand ends.
        if (_trickCompleteCount < MaxTrickCount) {
            InitTrick();
        } else {
            OnHandEnd();
        }
    };
    if (winner == 0) Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
    if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get()) {
        e->ShowEmojiForWinningPlayer(winner, 40);
        e->ShowEmojiForLosingPlayer(kSeatCount, winner, 40);
    }
    if (!mUIManager) {
        after();
        return;
    }
    const engine::GenerationToken token =
        mGameManager ? mGameManager->RoundToken() : engine::GenerationToken{};
    engine::Handle<HandManager> self(this);
    // The next trick waits for this animation to end, because InitTrick clears the transforms
    // passed here.
    mUIManager->PlayerTrickWinAnimation(mCurrTrickCardTransforms, at, winner,
                                        [self, token, after = std::move(after)] {
                                            HandManager* h = self.get();
                                            if (!h || (h->mGameManager && !token.IsCurrent()))
                                                return;
                                            after();
                                        });
}

void HandManager::OnHandEnd() {
    for (PlayerAndAI* s : mPlayerAndAis) {
        if (s) s->OnHandEnd();
    }
    if (mGameManager) mGameManager->OnRoundEnd();
}

}  // namespace TwoThreeFive
