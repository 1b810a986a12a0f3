/*
 * Drives a match round by round: shuffle, first cards to the trump chooser, trump, the remaining
 * cards, trades, and then the play, which mHandManager runs. Each stage starts the next through a
 * callback, and a generation token ties these callbacks to one deal. Advancing _deal makes steps
 * left from an earlier deal do nothing. OnRoundEnd records the scores and leads either to the next
 * InitRound or to GameOver. A deal that runs short of cards goes to RedealRound, which restarts
 * the same round with a fresh deck.
 */
#include "games/trick/two_three_five/game_manager.h"

#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "games/trick/two_three_five/card_trading_manager.h"
#include "games/trick/two_three_five/deck_manager.h"
#include "games/trick/two_three_five/hand_manager.h"
#include "games/trick/two_three_five/player_and_ai.h"
#include "games/trick/two_three_five/score_card_manager.h"
#include "games/trick/two_three_five/ui_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/seat_list.h"

namespace TwoThreeFive {
void GameManager::OnDestroy() {
    TableInstance::OnDestroy();
    // Makes the outstanding tokens stale, so a delayed step that still fires does not touch a
    // destroyed table.
    _deal.Advance();
}

void GameManager::Start() {
    // The deck must exist before InitRound, which shuffles it straight away.
    if (mDeckManager) mDeckManager->SetGameDeck();
    SetDealerSequence();
    InitRound();
}

PlayerAndAI* GameManager::Seat(int seat) const {
    // Callers test the result for null, as a seat may be empty.
    return Commons::SeatAt(mPlayerAndAis, seat);
}

void GameManager::RoundLater(engine::Component& owner, float delay, std::function<void()> fn) {
    // The token is taken when the step is scheduled and tested when it fires. A redeal in between
    // drops the step without any list of timers to cancel.
    const engine::GenerationToken token = _deal.Token();
    owner.Invoke(
        [token, fn = std::move(fn)] {
            if (token.IsCurrent()) fn();
        },
        delay);
}

void GameManager::SetDealerSequence() {
    _dealerSequence.assign(kDealerSequence.begin(), kDealerSequence.end());
}

void GameManager::SetTargetTrickCounts() {
    const SeatCounts targets = TargetTrickCounts(mDealerIndex);
    for (int s = 0; s < kSeatCount; ++s) {
        if (PlayerAndAI* seat = Seat(s))
            seat->SetPlayerTargetTrickCount(targets[static_cast<std::size_t>(s)]);
    }
}

void GameManager::InitRound() {
    // The previous round's counts, before the targets below reset them.
    for (int s = 0; s < kSeatCount; ++s) {
        const PlayerAndAI* seat = Seat(s);
        // Kept apart from StartRound because a redeal calls that one directly. By then the seats'
        // counts have been reset, and reading them again would lose the trades owed from the last
        // round.
        _tradeWon[static_cast<std::size_t>(s)] = seat ? seat->mCurrentTrickWinCount : 0;
        _tradeTarget[static_cast<std::size_t>(s)] = seat ? seat->mTargetTrickWinCount : 0;
    }
    StartRound();
}

void GameManager::StartRound() {
    // Advance must come before Token: a token taken first would already be stale, and the whole
    // chain below would stop at its first test.
    _deal.Advance();
    const engine::GenerationToken token = _deal.Token();
    engine::Log::Info("__InitRound: Initiate Round");
    if (_dealerSequence.empty()) SetDealerSequence();
    // The dealer follows the position in the sequence, which a redeal does not change, so the same
    // seat deals again.
    mDealerIndex =
        _dealerSequence[static_cast<std::size_t>(_currSeqRoundCount) % _dealerSequence.size()];
    SetTargetTrickCounts();
    // The stages are nested, so none can start before the one outside it has finished. The token
    // is tested again at each level because the waits between them run in other components, where
    // a redeal may happen meanwhile.
    auto afterShuffle = [this, token] {
        if (!token.IsCurrent()) return;
        DistributeCards(true, [this, token] {
            if (!token.IsCurrent()) return;
            PlayerAndAI* chooser = Seat(TrumpChooserOf(mDealerIndex));
            if (!chooser) return;
            chooser->SetTrumpCard([this, token](CardType suit) {
                if (!token.IsCurrent()) return;
                SetTrumpCard(suit);
                DistributeCards(false, [this, token] {
                    if (!token.IsCurrent()) return;
                    if (onDealt) onDealt(*this);
                    auto play = [this, token] {
                        if (!token.IsCurrent()) return;
                        if (onTradesDone) onTradesDone(*this);
                        if (mHandManager) mHandManager->InitHand();
                    };
                    if (mCardTradingManager) {
                        mCardTradingManager->TradeCardsIfNeeded(_tradeWon, _tradeTarget, play);
                    } else {
                        play();
                    }
                });
            });
        });
    };
    // The dealing list is copied right after the shuffle call, while the animation still runs.
    // This works because ShuffleDeck settles the order first, and the first deal waits for the
    // animation's callback.
    if (mDeckManager) {
        mDeckManager->ShuffleDeck(afterShuffle);
        mDeckManager->SetCurrRoundDeck();
    } else {
        afterShuffle();
    }
    if (PlayerAndAI* dealer = Seat(mDealerIndex)) dealer->SetDealerIcon();
    // The count holds finished rounds, so 0 is shown as "ROUND - 1".
    if (engine::Text* t = mRoundCountText.get())
        t->text = "ROUND - " + std::to_string(mRoundCount + 1);
}

void GameManager::SetTrumpCard(CardType trumpCardType) {
    _trumpCardType = trumpCardType;
    engine::Log::Info(
        engine::Cat("__SetTrumpCard: Trump = ", Commons::CardTypeName(trumpCardType)));
    if (mUIManager) mUIManager->ToggleRoundTrump(true);
}

void GameManager::DistributeCards(bool isDistributingToTrumpSetter,
                                  std::function<void()> callback) {
    if (!mDeckManager) return;
    const int trumpSetter = TrumpChooserOf(mDealerIndex);
    CardPairs& deck = mDeckManager->_currRoundUsingCardTransToScripts;
    if (isDistributingToTrumpSetter) {
        engine::Log::Info(engine::Cat("__DistributeCards: ", kTrumpChooserFirstCards,
                                      " cards to the trump chooser, seat ", trumpSetter));
        PlayerAndAI* seat = Seat(trumpSetter);
        if (!seat || static_cast<int>(deck.size()) < kTrumpChooserFirstCards) {
            RedealRound(engine::Cat("the deck holds ", deck.size(),
                                    " cards, the trump chooser needs ", kTrumpChooserFirstCards));
            return;
        }
        // The cards are copied out before the erase, since they are passed on after the list has
        // let go of them.
        const CardPairs cards(deck.begin(), deck.begin() + kTrumpChooserFirstCards);
        deck.erase(deck.begin(), deck.begin() + kTrumpChooserFirstCards);
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
        seat->SetPlayingCards(cards, std::move(callback));
        return;
    }
    // Counts the seats whose cards have arrived. It is reset here because a deal that broke off
    // may have left it part way.
    mDistributionCompleteCount = 0;
    // The three delayed steps share one callback through the pointer. The last delivery moves it
    // out before calling it, so it runs once.
    auto delivered = std::make_shared<std::function<void()>>(std::move(callback));
    for (int i = 0; i < kSeatCount; ++i) {
        // The shares start one after another, seat 0 at once, seat 1 after one delay and seat 2
        // after two.
        RoundLater(*this,
                   static_cast<float>(i) * Commons::CommonGameData::DelayPerPlayerToDistributeCards,
                   [this, i, trumpSetter, delivered] {
                       DealSecondStageTo(i, trumpSetter, [this, delivered] {
                           ++mDistributionCompleteCount;
                           if (mDistributionCompleteCount == kSeatCount && *delivered) {
                               std::function<void()> done = std::move(*delivered);
                               *delivered = nullptr;
                               done();
                           }
                       });
                   });
    }
}

void GameManager::DealSecondStageTo(int seat, int trumpSetter, std::function<void()> delivered) {
    if (beforeSecondStageShare) beforeSecondStageShare(*this, seat);
    CardPairs& deck = mDeckManager->_currRoundUsingCardTransToScripts;
    // The chooser already holds the first-stage cards and gets the rest. With a full hand of ten
    // and five dealt first, that makes 5 for the chooser and 10 for the others.
    const int count = seat == trumpSetter ? kCardsPerSeat - kTrumpChooserFirstCards : kCardsPerSeat;
    PlayerAndAI* s = Seat(seat);
    // A missing seat or a short deck gives up the whole deal, not this share alone. The redeal
    // makes the token stale, so shares still waiting for other seats are dropped.
    if (!s || static_cast<int>(deck.size()) < count) {
        RedealRound(
            engine::Cat("seat ", seat, " needs ", count, " cards, the deck holds ", deck.size()));
        return;
    }
    engine::Log::Info(engine::Cat("__DistributeCards: ", count, " cards to seat ", seat));
    const CardPairs cards(deck.begin(), deck.begin() + count);
    deck.erase(deck.begin(), deck.begin() + count);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    s->SetPlayingCards(cards, std::move(delivered));
}

void GameManager::RedealRound(const std::string& reason) {
    engine::Log::Error("__DistributeCards: e = " + reason);
    ++_redealCount;
    // Comes first, so that no pending step of the broken deal acts on the hands and views cleared
    // below.
    _deal.Advance();
    _trumpCardType = CardType::None;
    if (mUIManager) mUIManager->ToggleRoundTrump(false);
    for (PlayerAndAI* s : mPlayerAndAis) {
        if (!s) continue;
        // The hands must let go of their cards before RebuildDeck destroys the views. The stored
        // callbacks go too, so a late answer from a seat cannot reach the abandoned deal.
        s->mPlayingCards.clear();
        s->mGivePlayingCardCallback = nullptr;
        s->mSetTrumpCallback = nullptr;
    }
    if (mDeckManager) mDeckManager->RebuildDeck();
    engine::Log::Info("__DistributeCards: the round is dealt again from a fresh deck");
    // On the next frame: never inside the step that found the fault.
    RoundLater(*this, 0, [this] { StartRound(); });
}

void GameManager::OnRoundEnd() {
    engine::Log::Info("__OnRoundEnd: OnRoundEnd");
    _trumpCardType = CardType::None;
    if (mUIManager) mUIManager->ToggleRoundTrump(false);
    // Raised before the score is added, so the first round is passed on as number 1.
    ++mRoundCount;
    ++_currSeqRoundCount;
    SeatCounts row{};
    for (int s = 0; s < kSeatCount; ++s) {
        const PlayerAndAI* seat = Seat(s);
        // Read now because the next round resets the seats' trick counts.
        row[static_cast<std::size_t>(s)] = seat ? seat->mCurrentTrickWinCount : 0;
    }
    _roundIPlayerJScoreCount.push_back(row);
    if (mScoreCardManager) mScoreCardManager->AddRoundScore(row, mRoundCount);
    if (onRoundScored) onRoundScored(*this, row);
    // The sequence position runs 0, 1, 2 and then starts over, while mRoundCount keeps rising to
    // the end of the match.
    if (_currSeqRoundCount > 2) _currSeqRoundCount = 0;
    // Ends the match once the finished rounds reach MaxRoundCount: with a maximum of 3, the test 3
    // > 2 holds after the third round.
    if (mRoundCount > MaxRoundCount - 1) {
        GameOver();
        return;
    }
    if (!mScoreCardManager) {
        InitRound();
        return;
    }
    engine::Handle<GameManager> self(this);
    // The next round waits for the score card's callback and then for the cards to return to the
    // pile. Both steps go through the handle, as the table may be closed while the score card is
    // open.
    mScoreCardManager->OnRoundEnd(false, [self] {
        GameManager* g = self.get();
        if (!g) return;
        auto next = [self] {
            if (GameManager* gm = self.get()) gm->InitRound();
        };
        if (g->mDeckManager) {
            g->mDeckManager->ResetDeck(next);
        } else {
            next();
        }
    });
}

void GameManager::GameOver() {
    // The flag keeps the match from being tallied and logged twice if this is reached again; the
    // final score card is still shown.
    if (!_isMatchLogged && mScoreCardManager) {
        _isMatchLogged = true;
        const int match = Commons::MatchTally<GameManager>::Add();
        const SeatCounts totals = mScoreCardManager->_playerITotalScoreCount;
        // A negative winner stands for a draw and is logged as such.
        const int winner = GetGameWinner(totals);
        Commons::LogMatchResult(kGameName, match, winner < 0 ? "draw" : engine::Cat("seat", winner),
                                {static_cast<double>(totals[0]), static_cast<double>(totals[1]),
                                 static_cast<double>(totals[2])});
    }
    if (mScoreCardManager) mScoreCardManager->OnRoundEnd(true, nullptr);
}

}  // namespace TwoThreeFive
