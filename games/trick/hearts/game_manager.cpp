/*
 * Drives the table through its rounds by callbacks and timed calls. InitRound shuffles,
 * DistributeCards deals, and InitCardTrading either collects every seat's pass or waits for
 * Continue; both ways lead to OnTradeContinue, which finds the leader and starts the first trick.
 * InitHand asks the leading seat, PlayPlayerCard records a card and asks the next, and
 * DeclareHandWinner scores the trick and loops back to InitHand until OnRoundEnd. ResetRound turns
 * the played cards into the next deck. Card values and their views sit in parallel lists, which
 * must keep the same order throughout.
 */
#include "games/trick/hearts/game_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/hearts/hearts_scene.h"
#include "games/trick/hearts/player_and_ai.h"
#include "games/trick/hearts/scoreboard_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/seat_list.h"
#include "shell/table/table_autoplay.h"

namespace Hearts {
void GameManager::RemapReferences(const engine::CloneMap& map) {
    RemapTable(map);
}

PlayerAndAi* GameManager::Seat(int seat) const {
    return Commons::SeatAt(players, seat);
}

// Stops at the first seat that has not played, which works because cards are taken in handSequence
// order. With the order 2, 3, 0, 1 and cards from seats 2 and 3, the result holds those two, the
// led card first.
Hand GameManager::TrickInPlayOrder() const {
    Hand trick;
    for (int seat : handSequence) {
        const std::optional<HeartsCard>& c = _currHandPlayedCards[static_cast<std::size_t>(seat)];
        if (!c) break;
        trick.push_back(*c);
    }
    return trick;
}

// Gives -1 before the first trick, after the last, and once all seats have played to the current
// one, so a card arriving at such a time matches no seat.
int GameManager::CurrentSeat() const {
    if (_handCount < 1 || _handCount > kCardsPerSeat || _handSequenceIndex >= kSeatCount) return -1;
    return handSequence[static_cast<std::size_t>(_handSequenceIndex)];
}

void GameManager::AskAutoplay(float delay) {
    Commons::AskAutoplayAfter(*this, delay);
}

void GameManager::Start() {
    if (Commons::CardsHelper* helper = cardsHelper.get()) {
        _cardTransforms = helper->GetDeckVisual(true, true);
    }
    // Entry k here must be the card that view k shows: the shuffle takes both lists together, and
    // the deal cuts the same ranges from each.
    for (const auto& card : Commons::CardsHelper::GetCards()) {
        _cards.emplace_back(card->cardType(), card->value());
    }
    if (onTableStart) onTableStart(*this);
    InitRound();
}

void GameManager::InitRound() {
    engine::Log::Info(engine::Cat("__InitRound: deck len = ", _cards.size()));
    _shuffleSource = Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    Commons::CardsHelper::ShuffleLists(_cardTransforms, _cards);
    ShuffleThenDeal(_shuffleSource, true);
    ++_adRoundCount;
    ++_roundCount;
    // Counted apart from _roundCount because it starts over after a round without passing, while
    // _roundCount runs on.
    ++_tradeRoundCount;
    if (_adRoundCount == 3) {
        engine::Log::Info(
            engine::Cat("__InitRound: round ", _roundCount, " asks for an interstitial"));
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) ads->ShowInterstitialAd();
        // Starting again from 0 puts the next request three rounds later.
        _adRoundCount = 0;
    }
    if (isTesting) {
        _tradeRoundCount = 4;
        _roundCount = 4;
    }
    isPointCardPlayed = false;
    isRoundOver = false;
    // No trick has been won yet in this round, and the first trick's order is worked out with that
    // in view.
    _handWinnerIndex = -1;
}

void GameManager::DistributeCards() {
    const std::size_t per = static_cast<std::size_t>(kCardsPerSeat);
    // Makes sure that every slice below stays inside both lists; a short or uneven deck is not
    // dealt at all.
    if (_cards.size() < per * kSeatCount || _cardTransforms.size() != _cards.size()) {
        engine::Log::Error(engine::Cat("__DistributeCards: a deck of ", _cards.size(),
                                       " cards and ", _cardTransforms.size(), " views"));
        return;
    }
    for (int i = 0; i < kSeatCount; ++i) {
        // Seat i takes one unbroken run of the shuffled deck: with thirteen cards a seat, seat 2
        // gets positions 26 to 38.
        const auto from = static_cast<std::ptrdiff_t>(per * static_cast<std::size_t>(i));
        const auto to = from + static_cast<std::ptrdiff_t>(per);
        const Commons::CardVisualList views(_cardTransforms.begin() + from,
                                            _cardTransforms.begin() + to);
        const Hand cards(_cards.begin() + from, _cards.begin() + to);
        engine::Handle<GameManager> self(this);
        // The seats are dealt one after another, seat i after i delays. Each call carries its own
        // copy of the slice, so it does not depend on the lists staying as they are.
        Invoke(
            [self, i, views, cards] {
                GameManager* g = self.get();
                PlayerAndAi* seat = g ? g->Seat(i) : nullptr;
                if (!seat) return;
                engine::Log::Info(engine::Cat("Distributing player ", i, " cards"));
                FlyDealt(views, seat->distributeCardsPosition.get(), g->distributingCardMoveDur);
                // The hand is given half a second before the flight ends, but never before it
                // starts: a flight of 0.8 seconds gives 0.3, one of 0.4 gives 0. The last seat is
                // flagged, and InitCardTrading is the step to follow.
                g->GiveDealtAfter(i, i == kSeatCount - 1, views, cards,
                                  std::max(g->distributingCardMoveDur - 0.5f, 0.0f),
                                  &GameManager::InitCardTrading);
            },
            distributeNextPlayerDelay * static_cast<float>(i));
    }
}

void GameManager::InitCardTrading() {
    for (auto& list : _playerITradedCardTransforms) list.clear();
    for (auto& list : _playerITradedCards) list.clear();
    // Must be cleared before the seats are asked, since a bot answers inside its TradeCards call
    // and is counted during the loop below.
    _tradeCardSelectCompleteCounter = 0;
    if (UIManager* ui = uiManager.get()) ui->ShowTradeCardsPanel(_tradeRoundCount, _roundCount);
    if (DirectionOf(_tradeRoundCount) == PassDirection::None) {
        // The next round passes to the left again.
        _tradeRoundCount = 0;
        isPassingCards = false;
        // No seat is asked for cards in such a round; play goes on when OnTradeContinue is called.
        _isAwaitingContinue = true;
        AskAutoplay(0);
        return;
    }
    isPassingCards = true;
    engine::Handle<GameManager> self(this);
    for (int i = 0; i < kSeatCount; ++i) {
        engine::Log::Info(engine::Cat("__InitCardTrading: Make player ", i, " trade cards"));
        if (PlayerAndAi* seat = Seat(i)) {
            seat->TradeCards(
                [self](const Commons::CardVisualList& views, const Hand& cards, int p) {
                    if (GameManager* g = self.get()) g->OnTradeCardSelectComplete(views, cards, p);
                });
        }
    }
}

// Stores a seat's pass and, on the last answer, hands all of them out together. It counts answers,
// not different seats, so each seat must answer exactly once a round.
void GameManager::OnTradeCardSelectComplete(const Commons::CardVisualList& tradeCardTransforms,
                                            const Hand& tradeCards, int playerIndex) {
    if (playerIndex < 0 || playerIndex >= kSeatCount) return;
    engine::Log::Info(
        engine::Cat("__OnTradeCardSelectComplete: Player ", playerIndex, " gave trading cards"));
    const auto at = static_cast<std::size_t>(playerIndex);
    _playerITradedCardTransforms[at] = tradeCardTransforms;
    _playerITradedCards[at] = tradeCards;
    // Holding back until all have answered keeps a received card from being passed on again.
    if (++_tradeCardSelectCompleteCounter < kSeatCount) return;
    engine::Log::Info("__OnTradeCardSelectComplete: All trading complete, show in UI");
    // Every seat chose from its dealt hand; now each receives its partner's cards.
    for (int i = 0; i < kSeatCount; ++i) {
        engine::Log::Info(
            engine::Cat("__GetPlayerITradePartner: _tradeRoundCount = ", _tradeRoundCount));
        engine::Log::Info(engine::Cat("__GetPlayerITradePartner: playerIndex = ", i));
        if (_tradeRoundCount == 1)
            engine::Log::Info("__GetPlayerITradePartner: Send to previous player ");
        // Taken from the giver's side: i gives and partner receives, and i goes along so that the
        // receiver knows whose cards they were.
        const int partner = GetPlayerITradePartner(_tradeRoundCount, i);
        PlayerAndAi* receiver = Seat(partner);
        const auto from = static_cast<std::size_t>(i);
        engine::Log::Info(engine::Cat("__OnTradeCardSelectComplete: Give player ", partner,
                                      " player ", i, "'s card"));
        engine::Log::Info(engine::Cat("__OnTradeCardSelectComplete: Giving card len = ",
                                      _playerITradedCards[from].size()));
        if (receiver)
            receiver->AddTradedCards(_playerITradedCardTransforms[from], _playerITradedCards[from],
                                     i);
    }
    if (onCardsPassed) onCardsPassed(*this);
    // Leaves a second to see the passed cards before the first trick.
    Invoke(&GameManager::OnTradeContinue, 1.0f);
}

void GameManager::OnTradeContinue() {
    // Once a round: a second press of Continue finds the tricks under way.
    if (_handCount > 0 || isRoundOver) return;
    engine::Log::Info("OnTradeContinue(_)");
    engine::Log::Info("InitCardPlay(_)");
    _isAwaitingContinue = false;
    // The cards have been passed: the two of clubs' holder now is the one who leads.
    SetDealer();
    InitHand();
}

void GameManager::SetDealer() {
    // Gathers the hands as they stand now; a seat that is missing leaves an empty one.
    std::array<Hand, kSeatCount> hands;
    for (int s = 0; s < kSeatCount; ++s) {
        if (const PlayerAndAi* seat = Seat(s))
            hands[static_cast<std::size_t>(s)] = seat->distributedCards;
    }
    const int leader = FindLeader(hands);
    // If no hand holds the leading card, the dealer from before stays.
    if (leader >= 0) _dealerIndex = leader;
    engine::Log::Info(engine::Cat("Dealer index = ", _dealerIndex));
}

// Clears the last trick's slots and opens the next one. The count goes up first, so with thirteen
// cards a seat the fourteenth call finds no trick left and ends the round instead.
void GameManager::InitHand() {
    engine::Log::Info("InitHand(_)");
    for (auto& view : _currHandPlayedCardTransforms) view = nullptr;
    for (auto& card : _currHandPlayedCards) card.reset();
    // Set before the leader is asked, because PlayPlayerCard checks each card against the seat
    // this index points to.
    _handSequenceIndex = 0;
    ++_handCount;
    currHandPlayedCardsCount = 0;
    engine::Log::Info(engine::Cat("InitHand(_): Hand count = ", _handCount));
    if (_handCount > kCardsPerSeat) {
        OnRoundEnd();
        return;
    }
    handSequence = GetCurrentHandSequence(_dealerIndex, _handWinnerIndex);
    for (int k = 0; k < kSeatCount; ++k) {
        engine::Log::Info(engine::Cat("__GetCurrentHandSequence: Hand ", k, " player index = ",
                                      handSequence[static_cast<std::size_t>(k)]));
    }
    const int leader = handSequence.front();
    engine::Log::Info(engine::Cat("InitHand(_): Make player ", leader, " play first"));
    engine::Handle<GameManager> self(this);
    if (PlayerAndAi* seat = Seat(leader)) {
        seat->GiveCard(TrickInPlayOrder(),
                       [self](engine::RectTransform* view, const HeartsCard& card, int p) {
                           if (GameManager* g = self.get()) g->PlayPlayerCard(view, card, p);
                       });
    }
}

void GameManager::PlayPlayerCard(engine::RectTransform* cardTrans, const HeartsCard& card,
                                 int playerIndex) {
    // The one gate for every play: a card from any seat but the current one is dropped before
    // anything is recorded or announced.
    if (playerIndex != CurrentSeat()) {
        engine::Log::Error(engine::Cat("__PlayPlayerCard: Player ", playerIndex,
                                       " played out of turn; the card is refused"));
        return;
    }
    engine::Log::Info(
        engine::Cat("__PlayPlayerCard: Player ", playerIndex, " played ", card.ToString()));
    if (onCardPlayed) onCardPlayed(*this, playerIndex, card);
    const auto at = static_cast<std::size_t>(playerIndex);
    // Stored by seat for the trick, and below also in order of play for the whole round, which is
    // what ResetRound later makes into the deck.
    _currHandPlayedCardTransforms[at] = cardTrans;
    _currHandPlayedCards[at] = card;
    _playedCardTransforms.emplace_back(cardTrans);
    _playedCards.push_back(card);
    if (card.IsPointCard()) isPointCardPlayed = true;
    // Moved on before the next seat is asked, so that seat is the current one when its card comes.
    ++_handSequenceIndex;
    ++currHandPlayedCardsCount;
    if (UIManager* ui = uiManager.get(); ui && cardTrans)
        ui->MovePlayedCard(*cardTrans, playerIndex);
    if (currHandPlayedCardsCount >= kSeatCount) {
        // The pause lets the fourth card reach its place before the trick is taken away.
        Invoke(&GameManager::DeclareHandWinner, 0.8f);
    } else {
        const int next = handSequence[static_cast<std::size_t>(_handSequenceIndex)];
        engine::Handle<GameManager> self(this);
        // Seat 0 is asked after 0.35 seconds, the others after 0.1. The trick is read when the
        // call runs, not now, and a table closed meanwhile ends the chain quietly.
        Invoke(
            [self, next] {
                GameManager* g = self.get();
                PlayerAndAi* seat = g ? g->Seat(next) : nullptr;
                if (!seat) return;
                seat->GiveCard(g->TrickInPlayOrder(),
                               [self](engine::RectTransform* view, const HeartsCard& c, int p) {
                                   if (GameManager* game = self.get())
                                       game->PlayPlayerCard(view, c, p);
                               });
            },
            next == 0 ? 0.35f : 0.1f);
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

void GameManager::DeclareHandWinner() {
    engine::Log::Info("__DeclareWinner: Declare winner");
    const Hand trick = TrickInPlayOrder();
    const int w = GetWinnerIndex(trick);
    // An incomplete trick has no winner and scores nothing.
    if (w < 0 || trick.size() != static_cast<std::size_t>(kSeatCount)) return;
    // The winner comes back as a place in the order of play, not as a seat: with the order 2, 3,
    // 0, 1, place 1 means seat 3.
    const int winner = handSequence[static_cast<std::size_t>(w)];
    const int points = PointsOf(trick);
    _currRoundPlayerScores[static_cast<std::size_t>(winner)] += points;
    engine::Log::Info(engine::Cat("__DeclareWinner: Winner index = ", winner));
    engine::Log::Info(engine::Cat("__DeclareWinner: Total points won = ", points));
    // InitHand passes this on to choose who leads the next trick.
    _handWinnerIndex = winner;
    if (onTrickEnd) onTrickEnd(*this, winner, points);
    engine::Handle<GameManager> self(this);
    if (UIManager* ui = uiManager.get()) {
        // The next trick starts from the animation's end, so cards are not cleared from the slots
        // while they are still being gathered.
        ui->DeclareWinnerAnimation(_currHandPlayedCardTransforms, _currHandPlayedCards, winner,
                                   [self] {
                                       if (GameManager* g = self.get()) g->InitHand();
                                   });
    }
    if (winner == 0) Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
}

void GameManager::OnRoundEnd() {
    engine::Log::Info("__OnRoundEnd: ");
    // The points taken in tricks are not added as they are; the totals take the adjusted score,
    // which also tells whether one seat took everything.
    const RoundScore score = ScoreRound(_currRoundPlayerScores);
    if (score.moonShooter >= 0) engine::Log::Info("__OnRoundEnd: One player got all the points");
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        _gamePlayerScores[at] += score.points[at];
        engine::Log::Info(
            engine::Cat("__OnRoundEnd: Player ", s, " round points = ", score.points[at]));
        engine::Log::Info(
            engine::Cat("__OnRoundEnd: Player ", s, " total = ", _gamePlayerScores[at]));
    }
    // Opens the way for ResetRound and makes a late OnTradeContinue return without effect.
    isRoundOver = true;
    if (IsMatchOver(_gamePlayerScores)) {
        _isGameOver = true;
        _matchWinnerIndex = GetMatchWinnerIndex(_gamePlayerScores);
        const int match = Commons::MatchTally<GameManager>::Add();
        std::vector<double> totals;
        for (int t : _gamePlayerScores) totals.push_back(t);
        Commons::LogMatchResult(kGameName, match, engine::Cat("seat", _matchWinnerIndex), totals);
    }
    // Listeners get both the points as taken and the adjusted score.
    if (onRoundEnd) onRoundEnd(*this, _currRoundPlayerScores, score);
    if (ScoreboardManager* board = scoreboardManager.get()) {
        board->ShowScoreboard(_gamePlayerScores);
    }
}

void GameManager::ResetRound() {
    // Works only between rounds. InitRound clears isRoundOver at the end, so a second call
    // straight after does nothing, and a finished match is never dealt again.
    if (!isRoundOver || _isGameOver) return;
    engine::Log::Info(
        engine::Cat("__ResetRound: Reset all ", _playedCardTransforms.size(), " cards"));
    const Commons::CardBuilder* b = cardBuilder.get();
    Commons::CardsAnimation* anim = cardsAnimation.get();
    engine::RectTransform* parent = b ? b->uiCardsParent.get() : nullptr;
    for (std::size_t k = 0; k < _playedCardTransforms.size(); ++k) {
        engine::RectTransform* v = _playedCardTransforms[k].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        ClearPlayedCard(*v);
        if (parent) card.SetParent(&parent->gameObject(), true);
        const engine::Vec2 gap =
            anim ? engine::Vec2{anim->cardXGap, anim->cardYGap} : engine::Vec2{0, 0};
        const float kf = static_cast<float>(k);
        // Piles the views up again from the builder's start place, each one gap further than the
        // last: with a gap of 2, view 10 lies 20 away.
        v->anchoredPosition =
            (b ? b->cardInitPos : engine::Vec2{0, 0}) + engine::Vec2{gap.x * kf, gap.y * kf};
        v->localEulerAngles = b ? b->cardInitEulerAngles : engine::Vec3{0, 0, 0};
        card.SetActive(true);
    }
    for (PlayerAndAi* seat : players) seat->ResetRound();
    // The next deck is the round's cards in the order they were played. It is full only if every
    // card was played, which DistributeCards checks before dealing.
    _cardTransforms = _playedCardTransforms;
    _cards = _playedCards;
    _playedCardTransforms.clear();
    _playedCards.clear();
    _currRoundPlayerScores = {};
    // Must be 0 again before the new round, or OnTradeContinue would take the tricks to be under
    // way and never start them.
    _handCount = 0;
    InitRound();
}

}  // namespace Hearts
