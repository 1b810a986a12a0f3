/*
 * Runs the match as a chain in which each step starts the next by callback or timer. InitRound
 * shuffles and deals, the fourth bid opens the first trick, SetPlayedCard asks seat after seat,
 * and DeclareWinner leads back to InitHand until the tricks run out and OnRoundEnd scores them.
 * The chain then rests until ResetRound turns the played cards into the next deck. Lists of cards
 * and lists of views are paired by position alone, so each change must be made to both.
 */
#include "games/trick/spades/game_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/spades/player_and_ai.h"
#include "games/trick/spades/scoreboard_manager.h"
#include "games/trick/spades/ui_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/seat_list.h"

namespace Spades {
void GameManager::RemapReferences(const engine::CloneMap& map) {
    RemapTable(map);
}

PlayerAndAi* GameManager::Seat(int seat) const {
    return Commons::SeatAt(playerScripts, seat);
}

void GameManager::Start() {
    if (Commons::CardsHelper* helper = cardsHelper.get())
        _cardTransforms = helper->GetDeckVisual(true, true);
    _cards.clear();
    // The records must come in the same order as the views from GetDeckVisual, since nothing but
    // position ties a card to its view from here on.
    for (const auto& card : Commons::CardsHelper::GetCards())
        _cards.emplace_back(card->cardType(), card->value());
    InitRound();
}

// Clears what belongs to one round; the team totals, the dealer and the advert counter carry over.
void GameManager::InitRound() {
    playerIBidAmount = {};
    playerIHandWinCount = {};
    _bidCount = 0;
    // -1 means no trick has been won yet, so the first trick's order rests on the dealer.
    _handWinnerIndex = -1;
    _roundCount += 1;
    _handCount = 0;
    isTrumpPlayed = false;
    // Both lists go into one call so that they are shuffled alike and the pairs hold.
    Commons::CardsHelper::ShuffleLists(_cardTransforms, _cards);
    if (isTesting) {
        DistributeCards();
        return;
    }
    engine::Handle<engine::AudioSource> shuffle =
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    ShuffleThenDeal(shuffle, false);
}

// Cuts all the hands off the deck at once; only the flights are spread over time. With the default
// delay of 0.5 s the seats' cards leave at 0, 0.5, 1 and 1.5 s.
void GameManager::DistributeCards() {
    engine::Log::Info("DistributeCards()");
    engine::Handle<GameManager> self(this);
    for (int i = 0; i < kSeatCount; ++i) {
        // Keeps the cut inside the deck: if it runs short, later seats get fewer cards or none.
        const std::size_t n = std::min<std::size_t>(kCardsPerSeat, _cards.size());
        Commons::CardVisualList views(_cardTransforms.begin(), _cardTransforms.begin() + n);
        Hand cards(_cards.begin(), _cards.begin() + n);
        _cardTransforms.erase(_cardTransforms.begin(), _cardTransforms.begin() + n);
        _cards.erase(_cards.begin(), _cards.begin() + n);
        const float moveDur = distributingCardMoveDur;
        // The default move of 0.25 s would give -0.25, so it is held at 0; a move of 0.8 s would
        // give 0.3.
        const float afterMove = std::max(moveDur - 0.5f, 0.0f);
        // The timer owns copies of this seat's cards, because they have already left the deck when
        // it fires.
        Invoke(
            [self, i, views, cards, moveDur, afterMove] {
                GameManager* g = self.get();
                PlayerAndAi* seat = g ? g->Seat(i) : nullptr;
                if (!seat) return;
                FlyDealt(views, seat->distributeCardPositionsTrans.get(), moveDur);
                // The flag is true for the last seat alone, so bidding waits for the whole deal.
                g->GiveDealtAfter(i, i == kSeatCount - 1, views, cards, afterMove,
                                  &GameManager::OnCardsDistributed);
            },
            static_cast<float>(i) * distributeNextPlayerCardsDelay);
    }
}

void GameManager::OnCardsDistributed() {
    engine::Log::Info("OnCardsDistributed()");
    InitBidding();
}

void GameManager::InitBidding() {
    engine::Handle<GameManager> self(this);
    // All seats are asked in one pass. The bots answer inside the call, while seat 0 keeps the
    // callback until its SetBidAmount runs.
    for (int i = 0; i < kSeatCount; ++i) {
        if (PlayerAndAi* seat = Seat(i)) {
            seat->GiveBidAmount([self](int bid, int playerIndex) {
                if (GameManager* g = self.get()) g->SetPlayerBid(bid, playerIndex);
            });
        }
    }
}

void GameManager::SetPlayerBid(int bidCall, int playerIndex) {
    engine::Log::Info(engine::Cat("__SetPlayerBid: Player ", playerIndex, " bid ", bidCall));
    if (playerIndex < 0 || playerIndex >= kSeatCount) return;
    playerIBidAmount[static_cast<std::size_t>(playerIndex)] = bidCall;
    _bidCount += 1;
    UIManager* ui = uiManager.get();
    // Seat 2 is asked after seat 0, so the human's request is already stored when the panel opens.
    if (playerIndex == 2 && ui) ui->ShowBidPanel(bidCall);
    if (playerIndex == 0 && ui) ui->HidePanel(ui->bidPanelHolderTrans.get(), 0.45f);
    engine::Log::Info(engine::Cat("__SetPlayerBid: Bid count = ", _bidCount));
    // Counts answers rather than seats, so play starts after the fourth bid in whatever order they
    // come, and each seat must answer just once.
    if (_bidCount > 3) {
        engine::Handle<GameManager> self(this);
        Invoke(
            [self] {
                GameManager* g = self.get();
                if (!g) return;
                if (auto* emojis = Commons::Utilities::EmojiManager::Instance.get()) {
                    emojis->ShowEmoji(Commons::Utilities::Emoji::SURPRISED,
                                      emojis->GetRandomPlayerIndex(kSeatCount, 0), 40, false);
                }
                g->InitHand();
            },
            1);
    }
}

void GameManager::InitHand() {
    engine::Log::Info("InitHand()");
    SetHandSequence();
    _currHandPlayedCardTransforms.clear();
    currHandPlayedCards.clear();
    engine::Log::Info(engine::Cat("InitHand(): Initiate hand ", _handCount));
    // _handCount is the number of tricks already begun. With 13 cards a seat, the first 13 calls
    // start a trick and the 14th finds 13 > 12 and ends the round.
    if (_handCount > kCardsPerSeat - 1) {
        OnRoundEnd();
        return;
    }
    _handCount += 1;
    _currHandIndex = 0;
    // The order must be set by now, as SetPlayedCard and DeclareWinner both read seats out of
    // handSequence.
    AskForCard(handSequence.front());
}

void GameManager::SetHandSequence() {
    handSequence = GetHandSequence(_dealerIndex, _handWinnerIndex);
    engine::Log::Info(engine::Cat("__SetHandSequence: Hand winner index =", _handWinnerIndex));
    std::string order;
    for (int s : handSequence) order += (order.empty() ? "" : " -> ") + std::to_string(s);
    engine::Log::Info("__SetHandSequence: " + order);
}

void GameManager::AskForCard(int seat) {
    PlayerAndAi* s = Seat(seat);
    if (!s) return;
    engine::Handle<GameManager> self(this);
    // The leader gets an empty trick here; later seats get the cards played before theirs.
    s->GiveCard(currHandPlayedCards,
                [self](engine::RectTransform* view, const SpadesCard& card, int playerIndex) {
                    if (GameManager* g = self.get()) g->SetPlayedCard(view, card, playerIndex);
                });
}

void GameManager::SetPlayedCard(engine::RectTransform* cardTrans, const SpadesCard& card,
                                int playerIndex) {
    engine::Log::Info(
        engine::Cat("__SetPlayedCard: Player ", playerIndex, " played ", card.ToString()));
    if (onCardPlayed) onCardPlayed(*this, playerIndex, card);
    engine::Handle<engine::RectTransform> view(cardTrans);
    // The three pairs of lists differ in how long they last: the trick's are cleared by InitHand,
    // the round's by OnRoundEnd, and these stay until ResetRound makes them the deck.
    _playedCardTransforms.push_back(view);
    _playedCards.push_back(card);
    _currHandPlayedCardTransforms.push_back(view);
    currHandPlayedCards.push_back(card);
    mCurrRoundCardTransforms.push_back(view);
    mCurrRoundCards.push_back(card);
    if (card.cardType() == CardType::Spade) isTrumpPlayed = true;
    if (UIManager* ui = uiManager.get(); ui && cardTrans)
        ui->MovePlayedCard(*cardTrans, playerIndex);
    _currHandIndex += 1;
    if (_currHandIndex < kSeatCount) {
        // With handSequence {2, 3, 0, 1}, the second card raises _currHandIndex to 2 and seat 0 is
        // next, after 0.2 s. The request goes through a timer because the seat that just played
        // has yet to remove its card.
        const int next = handSequence[static_cast<std::size_t>(_currHandIndex)];
        engine::Handle<GameManager> self(this);
        Invoke(
            [self, next] {
                if (GameManager* g = self.get()) g->AskForCard(next);
            },
            next == 0 ? 0.2f : 0.0f);
        return;
    }
    Invoke(&GameManager::DeclareWinner, 0.7f);
}

void GameManager::DeclareWinner() {
    engine::Log::Info("DeclareWinner() Declare winner");
    // k is a place in the trick, not a seat: with handSequence {2, 3, 0, 1}, k = 1 means seat 3
    // won. The animation below needs both numbers.
    const int k = GetWinnerIndex(currHandPlayedCards);
    if (k < 0 || k >= static_cast<int>(handSequence.size())) return;
    const int winner = handSequence[static_cast<std::size_t>(k)];
    _handWinnerIndex = winner;
    int& wins = playerIHandWinCount[static_cast<std::size_t>(winner)];
    wins += 1;
    if (PlayerAndAi* seat = Seat(winner)) seat->SetBidAmountText(wins);
    if (onTrickEnd) onTrickEnd(*this);
    engine::Handle<GameManager> self(this);
    auto next = [self] {
        if (GameManager* g = self.get()) g->InitHand();
    };
    // The next trick starts when the animation calls back; without a UI it starts directly, so the
    // chain does not stop.
    if (UIManager* ui = uiManager.get()) {
        ui->DeclareWinnerAnimation(_currHandPlayedCardTransforms, k, winner, next);
    } else {
        next();
    }
}

void GameManager::OnRoundEnd() {
    // The counter flips between 0 and 1: round 1 sets it to 1, round 2 asks for the advert and
    // clears it, and so on for each even round.
    if (_adRoundCount != 0) {
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) ads->ShowInterstitialAd();
        _adRoundCount = 0;
    } else {
        _adRoundCount = 1;
    }
    mCurrRoundCardTransforms.clear();
    mCurrRoundCards.clear();
    engine::Log::Info(engine::Cat("__OnRoundEnd: Round ", _roundCount, " ended!"));
    const TeamScores scores = GetTeamScores(playerIBidAmount, playerIHandWinCount);
    // This round's points go into the totals before the test for the match's end, so they can
    // decide it.
    clientTeamScoreCount += scores[0];
    opponentTeamScoreCount += scores[1];
    const TeamScores totals{clientTeamScoreCount, opponentTeamScoreCount};
    _isGameOver = IsMatchOver(totals);
    // Runs with the totals and _isGameOver settled, but before _winnerTeam is chosen.
    if (onRoundEnd) onRoundEnd(*this, scores);
    if (_isGameOver) {
        _winnerTeam = GetWinnerTeam(totals);
        const int match = Commons::MatchTally<GameManager>::Add();
        Commons::LogMatchResult("Spades", match, engine::Cat("team", _winnerTeam),
                                {static_cast<double>(clientTeamScoreCount),
                                 static_cast<double>(opponentTeamScoreCount)});
    }
    // No timer follows: the next round waits for a call to ResetRound.
    if (ScoreboardManager* board = scoreboardManager.get()) {
        board->ShowScoreboard(playerIBidAmount, playerIHandWinCount, clientTeamScoreCount,
                              opponentTeamScoreCount, _isGameOver);
    }
    engine::Log::Info(engine::Cat("__OnRoundEnd: Client team score = ", clientTeamScoreCount));
    engine::Log::Info(engine::Cat("__OnRoundEnd: Opponent team score = ", opponentTeamScoreCount));
}

void GameManager::ResetRound() {
    engine::Log::Info(
        engine::Cat("__ResetRound: Reset all ", _playedCardTransforms.size(), " cards"));
    const Commons::CardBuilder* b = cardBuilder.get();
    Commons::CardsAnimation* anim = cardsAnimation.get();
    for (std::size_t k = 0; k < _playedCardTransforms.size(); ++k) {
        engine::RectTransform* v = _playedCardTransforms[k].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        ClearPlayedCard(*v);
        if (b) {
            if (engine::RectTransform* parent = b->uiCardsParent.get())
                card.SetParent(&parent->gameObject(), false);
            // Card k is stacked k gaps from the start position; with the fallback gap {0, 2}, the
            // card at index 51 lies 102 units up.
            const engine::Vec2 gap =
                anim ? engine::Vec2{anim->cardXGap, anim->cardYGap} : engine::Vec2{0, 2};
            v->anchoredPosition = {b->cardInitPos.x + static_cast<float>(k) * gap.x,
                                   b->cardInitPos.y + static_cast<float>(k) * gap.y};
            v->localEulerAngles = b->cardInitEulerAngles;
            v->localScale = b->cardScale;
        }
        card.SetActive(true);
    }
    // Copied before the played lists are cleared, and all of it before InitRound, which shuffles
    // these lists and starts the deal.
    _cardTransforms = _playedCardTransforms;
    _cards = _playedCards;
    _playedCardTransforms.clear();
    _playedCards.clear();
    for (PlayerAndAi* seat : playerScripts) seat->ResetBidAmountText();
    InitRound();
}

}  // namespace Spades
