/*
 * Runs a round as a chain of short steps, each of which sets off the next and returns, so control
 * lives in timers and animation callbacks, not in a loop. The deal is worked out before the
 * shuffle is shown. Each hand then asks one seat at a time, and a landed card decides whether to
 * ask the next seat, hand the cards to one player or send them to the pile. The lists of played
 * cards and the seat order are shared by all these steps and are emptied or replaced in
 * InitiateHand, so pending callbacks must be done with them by then. Delayed callbacks hold a
 * handle and look the manager up again before using it.
 */
#include "games/shedding/bhabhi/game_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/bhabhi/ai.h"
#include "games/shedding/bhabhi/card_stack_manager.h"
#include "games/shedding/bhabhi/game_animations.h"
#include "games/shedding/bhabhi/game_logic.h"
#include "games/shedding/bhabhi/last_hand_manager.h"
#include "games/shedding/bhabhi/player_and_ai.h"
#include "games/shedding/bhabhi/remaining_cards_panel_manager.h"
#include "games/shedding/bhabhi/scoreboard_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace Bhabhi {
namespace {

using Commons::Utilities::Emoji;
using Commons::Utilities::EmojiManager;

// Builds log text such as "2 -> 3 -> 0". The separator depends on the text so far, so the first
// seat gets none and an empty list gives an empty string.
std::string SeatList(const std::vector<int>& seats) {
    std::string out;
    for (int s : seats) out += (out.empty() ? "" : " -> ") + std::to_string(s);
    return out;
}

}  // namespace

void GameManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(gameLogic);
    map.Remap(gameAnimations);
    map.Remap(remainingCardsPanelManager);
    map.Remap(cardStackManager);
    map.Remap(lastHandManager);
    map.Remap(playerScripts);
    map.Remap(aiScripts);
    map.Remap(playerIThollaCg);
    map.Remap(_deckTransList);
    map.Remap(_playedCardsTransList);
}

PlayerAndAI* GameManager::Seat(int seat) const {
    return engine::HandleAt(playerScripts, seat);
}

// The counts start at zero, so a seat without a player script counts as holding no cards. The
// ranking and the round-over test both work from these numbers.
SeatCounts GameManager::HeldCounts() const {
    SeatCounts held{};
    for (int s = 0; s < kSeatCount; ++s) {
        if (const PlayerAndAI* seat = Seat(s))
            held[static_cast<std::size_t>(s)] = static_cast<int>(seat->distributedCards.size());
    }
    return held;
}

void GameManager::Start() {
    InitiateRound();
}

// The trick counts are reset after the shuffle has been started. The winner index goes back to -1,
// which tells the sequence calculation that no hand has been decided yet.
void GameManager::InitiateRound() {
    _handCount = 0;
    _handWinnerIndex = -1;
    _roundCount += 1;
    _isRoundOver = false;
    // Must come before SetCardsPlayerGet, which takes the deck's size and contents from the two
    // lists passed here.
    if (GameLogic* logic = gameLogic.get()) logic->SetDeck(_deckTransList, _deck);
    SetCardsPlayerGet();
    engine::Log::Info("Shuffle cards");
    _shuffleSource = Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    engine::Handle<GameManager> self(this);
    // Used both as the animation's callback and as a direct call, so the shuffle sound is stopped
    // and the deal started in either case.
    auto ended = [self] {
        GameManager* g = self.get();
        if (!g) return;
        if (engine::AudioSource* s = g->_shuffleSource.get()) s->Stop();
        g->OnShuffleEnd();
    };
    if (GameAnimations* anims = gameAnimations.get()) {
        anims->CardShuffleAnimation(_deckTransList, ended);
    } else {
        ended();
    }
    for (const auto& seat : playerScripts) {
        if (PlayerAndAI* s = seat.get()) s->ResetTrickCount();
    }
}

// Each deal index picks from both deck lists, which keeps a card and its view at the same position
// in the seat's two lists. Both deck lists must therefore have the same length. The old contents
// are cleared first, so that a repeated deal does not add to them.
void GameManager::SetCardsPlayerGet() {
    const auto deal = DealDeckIndexes(static_cast<int>(_deck.size()));
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        DistributingPlayerCards[at].clear();
        DistributingPlayerCardsTransList[at].clear();
        for (int i : deal[at]) {
            DistributingPlayerCards[at].push_back(_deck[static_cast<std::size_t>(i)]);
            DistributingPlayerCardsTransList[at].push_back(
                _deckTransList[static_cast<std::size_t>(i)]);
        }
    }
    // Reads the hands just filled, so it has to follow the loop. InitiateHand passes the result on
    // when it works out who plays and in what order.
    _currRoundAceOfSpadesHolder = FindAceOfSpadesHolder(DistributingPlayerCards);
    engine::Log::Info(engine::Cat("__SetCardsPlayerGet: _currRoundAceOfSpadesHolder = ",
                                  _currRoundAceOfSpadesHolder));
}

// Staggers the seats by a quarter of a second. With four seats they get their cards at 0, 0.25,
// 0.5 and 0.75 seconds, and the first hand is prepared at 0.75 + 0.5 = 1.25 seconds, half a second
// after the last seat was served.
void GameManager::OnShuffleEnd() {
    engine::Handle<GameManager> self(this);
    for (int i = 0; i < kSeatCount; ++i) {
        Invoke(
            [self, i] {
                if (GameManager* g = self.get()) g->DistributePlayerCards(i);
            },
            0.25f * static_cast<float>(i), true);
    }
    Invoke(&GameManager::OnPlayerCardsDistributed,
           static_cast<float>(kSeatCount - 1) * 0.25f + 0.5f);
}

void GameManager::DistributePlayerCards(int i) {
    // The index goes straight into fixed-size arrays, so it is checked before the cast to an
    // unsigned type.
    if (i < 0 || i >= kSeatCount) return;
    const auto at = static_cast<std::size_t>(i);
    if (PlayerAndAI* seat = Seat(i))
        seat->SetCards(DistributingPlayerCards[at], DistributingPlayerCardsTransList[at]);
}

void GameManager::OnPlayerCardsDistributed() {
    engine::Log::Info(engine::Cat("Player card distributed round number: ", _roundCount));
    for (const auto& seat : playerScripts) {
        if (PlayerAndAI* s = seat.get()) s->OnCardsDistributed();
    }
    InitiateHand();
}

void GameManager::SetWinnerRanking() {
    // The namespace prefix is needed: inside the class the plain name finds the member, which
    // hides the free function with the rules. IsRoundOver does the same.
    Bhabhi::SetWinnerRanking(_playersRanking, HeldCounts());
}

bool GameManager::IsRoundOver() const {
    return Bhabhi::IsRoundOver(HeldCounts());
}

// Entered after the deal, after a pick-up and after a finished hand. Seats are ranked before the
// round-over test, so that the round's end starts from an up-to-date ranking. When the round is
// over nothing further is scheduled, which is what stops the chain.
void GameManager::InitiateHand() {
    _playedCardsTransList.clear();
    _playedCards.clear();
    currHandCards.clear();
    // The count has not been raised yet, so it is the number of hands already begun: 0 before the
    // first hand, 2 before the third.
    if (ShouldRankBeforeHand(_handCount)) SetWinnerRanking();
    if (IsRoundOver()) {
        OnRoundEnd();
        return;
    }
    _handCount += 1;
    const GameLogic* logic = gameLogic.get();
    // Both branches take the same three inputs, so a table without a logic object still gets a
    // sequence from the free function.
    _handSequence = logic ? logic->GetCurrentHandSequence(
                                _playersRanking, _currRoundAceOfSpadesHolder, _handWinnerIndex)
                          : Bhabhi::GetCurrentHandSequence(
                                _playersRanking, _currRoundAceOfSpadesHolder, _handWinnerIndex);
    engine::Log::Info(
        engine::Cat("__InitiateHand: hand ", _handCount, ": ", SeatList(_handSequence)));
    if (onHandStart) onHandStart(*this);
    GetPlayerCards();
}

// Asks just the first seat. The others are asked one by one from OnPlayedCardsAnimationComplete,
// so one card is in flight at a time. The empty test protects front(), which needs at least one
// element.
void GameManager::GetPlayerCards() {
    if (_handSequence.empty()) {
        engine::Log::Error("__GetPlayerCards: no seat plays this hand");
        return;
    }
    AskSeat(_handSequence.front(), 0);
}

// The index is the position in _handSequence, not the seat number. It travels through the seat and
// comes back with the card, which is how the card is matched to its player.
void GameManager::AskSeat(int seat, int index) {
    PlayerAndAI* s = Seat(seat);
    if (!s) return;
    engine::Handle<GameManager> self(this);
    s->GiveCard(_playedCards, index,
                [self](const BhabhiCard& card, engine::RectTransform* view, int i) {
                    if (GameManager* g = self.get()) g->SetPlayedCardFromPlayer(card, view, i);
                });
}

void GameManager::SetPlayedCardFromPlayer(const BhabhiCard& iCard, engine::RectTransform* view,
                                          int i) {
    if (i < 0 || i >= static_cast<int>(_handSequence.size())) {
        engine::Log::Error(engine::Cat("__SetPlayedCardFromPlayer: no seat plays card ", i));
        return;
    }
    // Translates the position into a seat. With the sequence 2, 3, 0, 1, position 1 means seat 3.
    const int seat = _handSequence[static_cast<std::size_t>(i)];
    engine::Log::Info(
        engine::Cat("__SetPlayedCardFromPlayer: Player ", seat, " played ", iCard.ToString()));
    if (onCardPlayed) onCardPlayed(*this, seat, iCard);
    // The three lists grow together before the flight starts, so the card is already part of the
    // hand when its landing is judged.
    currHandCards.push_back(iCard);
    _playedCards.push_back(iCard);
    _playedCardsTransList.emplace_back(view);
    engine::Handle<GameManager> self(this);
    auto landed = [self](int k) {
        if (GameManager* g = self.get()) g->OnPlayedCardsAnimationComplete(k);
    };
    GameAnimations* anims = gameAnimations.get();
    if (anims && view) {
        anims->PlayerPlayedCardsAnimation(*view, i, seat, landed);
    } else {
        // Without an animation the landing is still delayed. Player::OnPlayingCardSelect removes
        // the card from the hand after this call returns, so judging the card right here would
        // count it as still held.
        Invoke([landed, i] { landed(i); }, 0.35f);
    }
}

// Judges all cards played so far, not just the one that landed. In the result, the seat is the one
// that picks up after a cut or the one to ask next.
void GameManager::OnPlayedCardsAnimationComplete(int handSeqIndex) {
    const PlayResolution r = ResolvePlayedCard(_playedCards, _handSequence);
    if (r.seat < 0) {
        engine::Log::Error(engine::Cat("__OnPlayedCardsAnimationComplete: card ", handSeqIndex,
                                       " of ", _handSequence.size(), " does not fit the hand"));
        return;
    }
    switch (r.outcome) {
        case PlayOutcome::Cut: {
            // The seat that takes the cards is stored as the hand's winner, so the next sequence
            // is worked out from it just as after a full hand.
            _handWinnerIndex = r.seat;
            if (onHandResolved) onHandResolved(*this, r);
            GivePlayerIPlayedCards(r.seat);
            if (auto* emojis = EmojiManager::Instance.get()) {
                emojis->ShowEmojiForLosingPlayer(kSeatCount, r.seat, 40);
                // The card that landed last is the cutting one, so its position gives the seat
                // that made the cut.
                emojis->ShowEmoji(Emoji::LAUGH,
                                  _handSequence[static_cast<std::size_t>(handSeqIndex)], 70, false);
            }
            return;
        }
        case PlayOutcome::NextSeat:
            // The next position goes with the next seat: after the card at position 1 has landed,
            // the seat is asked with index 2.
            AskSeat(r.seat, handSeqIndex + 1);
            return;
        case PlayOutcome::FullHand:
            if (onHandResolved) onHandResolved(*this, r);
            DeclareWinner();
            return;
    }
}

void GameManager::GivePlayerIPlayedCards(int playerIndex) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    if (audio) audio->PlayAudioClip(mThollaAudioClip);
    engine::Handle<GameManager> self(this);

    // The cutting card pulses.
    if (!_playedCardsTransList.empty()) {
        if (engine::RectTransform* cut = _playedCardsTransList.back().get()) {
            // The original scale is kept so the card returns to it exactly. The pulse takes 0.3 +
            // 0.3 + 0.3 = 0.9 seconds and is over before the hand-over at 1.5 seconds, when the
            // seat takes charge of the view.
            const engine::Vec3 s = cut->localScale;
            engine::SequencePtr pulse = engine::tw::Seq();
            pulse->Append(engine::tw::Scale(*cut, {s.x + 0.2f, s.y + 0.2f, s.z}, 0.3f));
            pulse->AppendInterval(0.3f);
            pulse->Append(engine::tw::Scale(*cut, s, 0.3f));
            pulse->SetLink(*this);
        }
    }

    // What the bots remember of the hand.
    const CardType led = _playedCards.empty() ? CardType::None : _playedCards.front().cardType();
    // True when the seat that led the hand has to take it back. The bots are then told which suit
    // was led; otherwise their record of tried suits is cleared.
    const bool backToLeader = !_handSequence.empty() && playerIndex == _handSequence.front();
    if (backToLeader) engine::Log::Info("__GivePlayerIPlayedCards: its back to initial player");
    for (const auto& bot : aiScripts) {
        if (AI* a = bot.get()) {
            if (backToLeader) {
                a->OnHandEndUnsuccessfully(led);
            } else {
                a->ClearTriedSuitData();
            }
        }
    }

    // The badge swings over the seat, then the seat takes the cards while it turns back and
    // shrinks away; the next hand starts half a second after the hand-over.
    auto handOver = [self, playerIndex] {
        GameManager* g = self.get();
        if (!g) return;
        if (PlayerAndAI* seat = g->Seat(playerIndex))
            seat->SetCards(g->_playedCards, g->_playedCardsTransList);
        g->Invoke(&GameManager::InitiateHand, 0.5f);
    };
    engine::CanvasGroup* badge = engine::HandleAt(playerIThollaCg, playerIndex);
    engine::SequencePtr seq = engine::tw::Seq();
    if (badge) {
        engine::RectTransform& t = badge->transform();
        // Size, angle and opacity are set before the badge is activated, so it cannot appear at
        // its old size first.
        t.localScale = {0, 0, 0};
        t.localEulerAngles = {0, 0, 0};
        badge->alpha = 0;
        badge->gameObject().SetActive(true);
        seq->Append(engine::tw::Scale(t, 1.0f, 0.3f));
        seq->Join(engine::tw::Fade(*badge, 1, 0.3f));
        seq->Join(engine::tw::LocalRotate(t, {0, 0, -30}, 0.3f));
        // Growing takes 0.3 seconds and these four turns take 1.2, so the hand-over comes at 1.5
        // seconds.
        for (int swing = 0; swing < 2; ++swing) {
            seq->Append(engine::tw::LocalRotate(t, {0, 0, 30}, 0.3f));
            seq->Append(engine::tw::LocalRotate(t, {0, 0, -30}, 0.3f));
        }
        seq->AppendCallback(handOver);
        seq->Append(engine::tw::LocalRotate(t, {0, 0, 0}, 0.15f));
        seq->Append(engine::tw::Scale(t, 0.0f, 0.3f));
        seq->Join(engine::tw::Fade(*badge, 0, 0.3f));
        engine::Handle<engine::CanvasGroup> b(badge);
        seq->AppendCallback([b] {
            if (engine::CanvasGroup* g = b.get()) g->gameObject().SetActive(false);
        });
    } else {
        // Equal to the time the badge needs before its hand-over, so the game keeps the same pace
        // without one.
        seq->AppendInterval(1.5f);
        seq->AppendCallback(handOver);
    }
    seq->SetLink(*this);
}

// Finishes a hand that nobody cut. The winner is stored first, then bots, viewer and
// remaining-cards panel are updated, and the views go to the pile half a second later.
void GameManager::DeclareWinner() {
    prevHandCards = currHandCards;
    currHandCards.clear();
    const int w = GetWinningCardIndex(_playedCards);
    // The winning index is a position among the played cards: with the sequence 3, 0, 1, 2, index
    // 2 makes seat 1 the winner. An index outside the sequence leaves the previous winner in
    // place.
    if (w >= 0 && w < static_cast<int>(_handSequence.size()))
        _handWinnerIndex = _handSequence[static_cast<std::size_t>(w)];
    for (const auto& bot : aiScripts) {
        if (AI* a = bot.get()) a->ClearTriedSuitData();
    }
    if (LastHandManager* viewer = lastHandManager.get())
        viewer->OnHandComplete(prevHandCards, _handSequence);
    if (RemainingCardsPanelManager* remaining = remainingCardsPanelManager.get())
        remaining->OnHandSuccessfulEnd(_playedCards);
    engine::Handle<GameManager> self(this);
    Invoke(
        [self] {
            GameManager* g = self.get();
            if (!g) return;
            // Handed to the pile as its continuation, so the list of views is not cleared before
            // the pile has received it. It captures the handle and not the raw pointer, since it
            // may run much later.
            auto next = [self] {
                if (GameManager* m = self.get()) m->InitiateHand();
            };
            if (CardStackManager* pile = g->cardStackManager.get()) {
                pile->SetCardsInStack(g->_playedCardsTransList, next);
            } else {
                next();
            }
        },
        0.5f);
}

void GameManager::OnRoundEnd() {
    _isRoundOver = true;
    // Has to come before everything below, because the log, the result line, the hook and the
    // scoreboard all read the finished order.
    CompleteRanking(_playersRanking, HeldCounts());
    if (!_playersRanking.empty())
        engine::Log::Info(engine::Cat("__OnRoundEnd: loser = ", _playersRanking.back()));
    const int match = Commons::MatchTally<GameManager>::Add();
    std::vector<double> places;
    for (int p : Places(_playersRanking)) places.push_back(static_cast<double>(p));
    Commons::LogMatchResult("Bhabhi", match,
                            _playersRanking.empty() ? std::string("draw")
                                                    : engine::Cat("seat", _playersRanking.front()),
                            places);
    if (onRoundEnd) onRoundEnd(*this);
    if (ScoreboardManager* board = ScoreboardManager::instance.get())
        board->ShowScoreboard(_playersRanking);
}

}  // namespace Bhabhi
