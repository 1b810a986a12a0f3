/*
 * Drives a match as a chain of callbacks: shuffle, deal, bids where the round has them, then
 * tricks until the hands are used up, and last the scoring. A step starts the next from the
 * callback of an animation or a seat, holding the manager by handle so that a late callback finds
 * nothing if the table is gone. Cards and their views travel in parallel lists, where the same
 * index must mean the same card. Played cards collect trick by trick and become the next round's
 * deck. After scoring, the chain stops until InitiateRound is called again, which
 * mCanInitNextRound permits only between rounds of an unfinished match.
 */
#include "games/trick/call_break/game_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/call_break/game_animations.h"
#include "games/trick/call_break/player_and_ai.h"
#include "games/trick/call_break/rules/deal_plan.h"
#include "games/trick/call_break/scoreboard_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace CallBreak {
namespace {

// The count lives in a function's static, not in the manager, so it carries on from one table to
// the next until ResetMatchCount.
int& Matches() {
    static int count = 0;
    return count;
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

int MatchCount() {
    return Matches();
}

void ResetMatchCount() {
    Matches() = 0;
}

void GameManager::Awake() {
    instance = this;
}

// Clears the shared instance only if it is still this one; a newer table may already have put
// itself there in Awake.
void GameManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

PlayerAndAI* GameManager::Seat(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(playerScripts.size())) return nullptr;
    return playerScripts[static_cast<std::size_t>(seat)];
}

// The result has an entry for each seat even when one is missing: kNoBid here, and 0 in TricksWon,
// so the scoring can index both alike.
SeatCounts GameManager::Bids() const {
    SeatCounts bids{};
    for (int s = 0; s < kSeatCount; ++s)
        bids[static_cast<std::size_t>(s)] = Seat(s) ? Seat(s)->targetHandWinCount : kNoBid;
    return bids;
}

SeatCounts GameManager::TricksWon() const {
    SeatCounts tricks{};
    for (int s = 0; s < kSeatCount; ++s)
        tricks[static_cast<std::size_t>(s)] = Seat(s) ? Seat(s)->handWinCount : 0;
    return tricks;
}

std::string GameManager::SeatName(int seat) const {
    if (seat >= 0 && seat < static_cast<int>(playerGoList.size())) {
        if (const engine::SceneObject* o = playerGoList[static_cast<std::size_t>(seat)].get()) {
            return o->name;
        }
    }
    return engine::Cat("Player ", seat);
}

// The mode has to be settled first, because the title, mode() and the round limit all depend on
// it. mCanInitNextRound must be true before InitiateRound, which otherwise returns without
// dealing.
void GameManager::Start() {
    // The tile that opened the table chooses the mode; without one the scene's value stays.
    const Commons::HelperSceneManager* overlay = Commons::HelperSceneManager::Instance.get();
    if (overlay && overlay->mMiniGameDescriptor) {
        isCallBreak = overlay->mMiniGameDescriptor->mGameName == mCallBreakGameName;
    }
    if (engine::Image* title = mBoardGameNameImage.get()) {
        title->sprite = isCallBreak ? callbreakNameSprite : callbridgeNameSprite;
    }
    engine::Log::Info(engine::Cat("__Start: ", ModeName(mode())));
    trumpCardType = kTrumpCardType;
    _currCardDistributorIndex = 0;
    _maxRoundCount = isCallBreak ? kCallBreakRoundCount : kCallBridgeMaxRoundCount;
    mCanInitNextRound = true;
    InitiateRound();
}

// The flag drops as soon as a round opens, so a repeated call during play does nothing; OnRoundEnd
// raises it again unless the match is over.
void GameManager::InitiateRound() {
    if (_isGameOver || !mCanInitNextRound) return;
    mCanInitNextRound = false;
    engine::Log::Info("__InitiateRound: Initiate Round");
    if (ScoreboardManager* board = mScoreboardManager.get()) board->HideScoreboard(nullptr);
    _handCount = 0;
    // Below 0 means that no trick of this round has been won, so the first playing order is taken
    // from the distributor's index instead of a winner.
    _handWinnerIndex = -1;
    _roundCount += 1;
    // The deck must be ready before the deal, since SetCardsPlayerGet picks cards out of it by
    // index.
    SetDeck();
    SetCardsPlayerGet();
    // From the second round on the views come out of gathered tricks, with fronts off and shadows
    // on, and need turning back into a face-down deck. The first round's views are new and skip
    // this.
    if (_roundCount > 1) {
        for (const Commons::CardVisualList& hand : DistributingPlayerCardsTransList) {
            for (const auto& view : hand) {
                if (engine::RectTransform* v = view.get()) ResetCard(*v);
            }
        }
    }
    engine::Handle<engine::AudioSource> shuffle =
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    engine::Handle<GameManager> self(this);
    if (GameAnimations* anim = gameAnimations.get()) {
        // The shuffle sound is stopped when the animation ends, so it doesn't run on into the
        // deal.
        anim->CardShuffleAnimation(_deckTransList, [self, shuffle] {
            if (engine::AudioSource* s = shuffle.get()) s->Stop();
            if (self) self->OnShuffleEnd();
        });
    }
    for (PlayerAndAI* seat : playerScripts) seat->ResetTrickCount();
}

void GameManager::SetDeck() {
    engine::Log::Info("Game logic = GameLogic");
    MakeDeck();
}

// The first round's deck is new; each later one is the previous round's played cards, shuffled.
void GameManager::MakeDeck() {
    _deckTransList.clear();
    _deck.clear();
    engine::Log::Info("__SetDeck: Setting deck");
    // DeclareWinner fills this pile four cards at a time, so 13 tricks give back the full 52. It
    // is copied and then emptied, ready to collect the new round.
    if (!mPrevRoundDeck.empty()) {
        _deck = mPrevRoundDeck;
        _deckTransList = mPrevRoundDeckTransList;
        engine::Log::Info(engine::Cat("__SetDeck: Prev deck len = ", mPrevRoundDeck.size()));
        mPrevRoundDeck.clear();
        mPrevRoundDeckTransList.clear();
        // Both lists go into the same call so that a card and its view keep a common index.
        // Shuffling one alone would make the views show other cards than the ones dealt.
        Commons::CardsHelper::ShuffleLists(_deckTransList, _deck);
        Commons::CardsHelper::ShuffleLists(_deckTransList, _deck);
        const engine::RectTransform* deckPlace = deckParentTransform.get();
        for (const auto& view : _deckTransList) {
            engine::RectTransform* v = view.get();
            if (!v) continue;
            // The gather animation switched these views off, and they have to be active and back
            // at the deck before the shuffle shows them.
            v->gameObject().SetActive(true);
            if (deckPlace) v->SetPosition(deckPlace->position());
            v->localEulerAngles = {0, 0, 0};
        }
    } else {
        engine::Log::Info("__SetDeck: Get and Shuffle new deck");
        if (Commons::CardsHelper* helper = cardsHelper.get()) {
            _deckTransList = helper->GetDeckVisual(true, true);
        }
        for (const auto& card : Commons::CardsHelper::GetCards()) {
            _deck.emplace_back(card->cardType(), card->value());
        }
        Commons::CardsHelper::ShuffleLists(_deckTransList, _deck);
        Commons::CardsHelper::ShuffleLists(_deckTransList, _deck);
    }
    engine::Log::Info(engine::Cat("__SetDeck: Current deck len = ", _deck.size()));
    // A wrong size is only logged; the round goes on with the deck as it is.
    if (_deck.size() == 52 && _deckTransList.size() == 52) {
        engine::Log::Info("__SetDeck: GameLogic: Deck set successfully");
    } else {
        engine::Log::Error("__SetDeck: Deck not set successfully");
    }
}

// PlanDeal returns deck indices for each seat, drawn from one random number per round. If seat 2's
// plan holds 5, _deck[5] and _deckTransList[5] are appended to seat 2's two lists, so a hand and
// its views stay in step as the deck did.
void GameManager::SetCardsPlayerGet() {
    engine::Log::Info("SetCardsPlayerGet");
    for (auto& hand : DistributingPlayerCards) hand.clear();
    for (auto& hand : DistributingPlayerCardsTransList) hand.clear();
    const auto plan = PlanDeal(_deck, _random.NextU64(), playerCardsCount);
    for (std::size_t s = 0; s < plan.size(); ++s) {
        for (int at : plan[s]) {
            const auto i = static_cast<std::size_t>(at);
            DistributingPlayerCards[s].push_back(_deck[i]);
            if (i < _deckTransList.size())
                DistributingPlayerCardsTransList[s].push_back(_deckTransList[i]);
        }
    }
}

// Brings a view back from the state a played trick left it in. Front and back are both switched on
// before HideCard turns the card over. Without a card builder the child indices are unknown, so
// only the active flag and the rotation are reset.
void GameManager::ResetCard(engine::RectTransform& cardTrans) {
    engine::Log::Info(
        engine::Cat("__OnRoundEnd: __ResetCard: Card trans = ", cardTrans.gameObject().name));
    engine::SceneObject& card = cardTrans.gameObject();
    card.SetActive(true);
    cardTrans.localEulerAngles = {0, 0, 0};
    const Commons::CardBuilder* b = cardBuilder.get();
    if (!b) return;
    auto show = [&card](int index, bool on) {
        if (engine::SceneObject* child = card.GetChild(index)) child->SetActive(on);
    };
    show(b->cardLeftShadowIndex, false);
    show(b->cardOverallShadowIndex, false);
    show(b->darkOverlayIndex, false);
    show(b->cardFrontIndex, true);
    show(b->cardBackIndex, true);
    if (Commons::CardsAnimation* anim = cardsAnimation.get()) anim->HideCard(card, 0.1f);
}

void GameManager::OnShuffleEnd() {
    engine::Handle<GameManager> self(this);
    if (GameAnimations* anim = gameAnimations.get()) {
        anim->CardsDistributionAnimation([self] {
            if (self) self->OnPlayerCardsDistributed();
        });
    }
}

// Called by GameAnimations in the middle of the deal, once per seat, so a seat receives its hand
// while its cards are on their way, not after all four are dealt.
void GameManager::DistributePlayerCards(int i) {
    engine::Log::Info(engine::Cat("Distributing player ", i, " cards"));
    PlayerAndAI* seat = Seat(i);
    if (!seat) return;
    const auto at = static_cast<std::size_t>(i);
    seat->SetCards(DistributingPlayerCards[at], DistributingPlayerCardsTransList[at]);
}

// Every seat is told that the deal is done before the first bid or trick. A round without bids
// goes straight to the first trick.
void GameManager::OnPlayerCardsDistributed() {
    engine::Log::Info(engine::Cat("Player card distributed round number: ", _roundCount));
    for (PlayerAndAI* seat : playerScripts) seat->OnCardsDistributed();
    engine::Log::Info("OnPlayerCardsDistributed");
    if (!HasBids(mode(), _roundCount)) {
        InitiateHand();
        return;
    }
    SetPlayerCallCounts();
}

// Bidding runs down from seat 3 to seat 0, so the human bids last. Each seat's callback opens the
// next one's turn, and only one seat is asked at a time.
void GameManager::SetPlayerCallCounts() {
    engine::Log::Info("Make player 3 bid");
    engine::Handle<GameManager> self(this);
    if (PlayerAndAI* seat = Seat(3)) {
        seat->SetPlayerCallCount(3, [self](int index) {
            if (self) self->OnPlayerCallCountSet(index);
        });
    }
}

// index is the seat that has just bid: 3 leads to seat 2, 1 leads to seat 0, and 0 ends the
// bidding and starts the first trick.
void GameManager::OnPlayerCallCountSet(int index) {
    if (index <= 0) {
        engine::Log::Info("__OnPlayerCallCountSet: Setting call count done, getting player cards");
        InitiateHand();
        return;
    }
    engine::Log::Info(engine::Cat("__OnPlayerCallCountSet: Setting index ", index,
                                  " call count done, moving to index ", index - 1));
    engine::Handle<GameManager> self(this);
    if (PlayerAndAI* seat = Seat(index - 1)) {
        seat->SetPlayerCallCount(index - 1, [self](int i) {
            if (self) self->OnPlayerCallCountSet(i);
        });
    }
}

// Starts a trick, or ends the round when the hands are used up. With 13 cards a seat, the first 13
// calls play tricks and the 14th goes to OnRoundEnd. Clearing the lists loses nothing, because
// DeclareWinner has already added them to the next deck.
void GameManager::InitiateHand() {
    _playedCardsTransList.clear();
    _playedCards.clear();
    if (_handCount >= playerCardsCount) {
        OnRoundEnd();
        return;
    }
    _handCount += 1;
    _handSequence = GetCurrentHandSequence(_currCardDistributorIndex, _handWinnerIndex);
    if (_handWinnerIndex < 0) {
        engine::Log::Info(engine::Cat("seqIndex = ", _currCardDistributorIndex,
                                      " currCardDistributorIndex = ", _currCardDistributorIndex));
    }
    GetPlayerCards(0);
}

// i is a place in the playing order, not a seat; _handSequence translates it. With the order 2, 1,
// 0, 3, place 2 asks seat 0. The seat gets the cards played so far and answers through the
// callback, at once or later.
void GameManager::GetPlayerCards(int i) {
    if (i < 0 || i >= static_cast<int>(_handSequence.size())) return;
    PlayerAndAI* seat = Seat(_handSequence[static_cast<std::size_t>(i)]);
    if (!seat) return;
    engine::Handle<GameManager> self(this);
    seat->GiveCard(_playedCards, i,
                   [self](const CallBreakCard& card, engine::RectTransform* view, int at) {
                       if (self) self->SetPlayedCardFromPlayer(card, view, at);
                   });
}

// Records the card before its flight but doesn't ask the next seat. That waits for the flight's
// callback, so cards land one after another and in playing order.
void GameManager::SetPlayedCardFromPlayer(const CallBreakCard& card, engine::RectTransform* view,
                                          int i) {
    if (i < 0 || i >= static_cast<int>(_handSequence.size())) return;
    const int seat = _handSequence[static_cast<std::size_t>(i)];
    // Listeners run before the card joins _playedCards, so they see the trick as it stood when the
    // seat chose.
    if (onCardPlayed) onCardPlayed(*this, seat, card);
    _playedCards.push_back(card);
    _playedCardsTransList.emplace_back(view);
    engine::Log::Info(engine::Cat("__SetPlayedCardFromPlayer: ", SeatName(seat), " played ",
                                  card.value(), " of ", Commons::CardTypeName(card.cardType())));
    engine::Handle<GameManager> self(this);
    engine::Handle<engine::RectTransform> viewHandle(view);
    // A bot's flight starts after a delay, so the table and the view are both looked up again when
    // it runs.
    auto fly = [self, viewHandle, i, seat] {
        GameManager* g = self.get();
        engine::RectTransform* v = viewHandle.get();
        if (!g || !v) return;
        if (GameAnimations* anim = g->gameAnimations.get()) {
            anim->PlayerPlayedCardsAnimation(*v, i, seat, [self](int at) {
                if (self) self->OnPlayedCardsAnimationComplete(at);
            });
        }
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    };
    // The human's card flies at once, while a bot seems to think first. The wait lies between the
    // two limits: with 0.2 and 1.0 seconds and r = 0.25 it is 0.2 + 0.25 * 0.8 = 0.4 seconds.
    if (seat == 0) {
        fly();
        return;
    }
    const double r = _random.NextDouble();
    Invoke(fly, minPlayerCardDur + static_cast<float>(r) * (maxPlayerCardDur - minPlayerCardDur));
}

// Places run from 0 to 3, so i = 3 means the fourth card has landed and the trick is complete.
void GameManager::OnPlayedCardsAnimationComplete(int i) {
    if (i + 1 > 3) {
        DeclareWinner();
        return;
    }
    GetPlayerCards(i + 1);
}

// GetWinnerIndex gives a place in the trick, which is then translated to a seat. With the order 2,
// 1, 0, 3 and w = 2, seat 0 has won and the next order is built from it.
void GameManager::DeclareWinner() {
    const int w = GetWinnerIndex(_playedCards);
    if (w < 0 || w >= static_cast<int>(_playedCardsTransList.size())) return;
    engine::Handle<engine::RectTransform> winningView =
        _playedCardsTransList[static_cast<std::size_t>(w)];
    _handWinnerIndex = _handSequence[static_cast<std::size_t>(w)];
    engine::Log::Info(engine::Cat("Winner index = ", _handWinnerIndex));
    // Cards and views are appended in the same order, which keeps the next round's deck paired.
    mPrevRoundDeck.insert(mPrevRoundDeck.end(), _playedCards.begin(), _playedCards.end());
    mPrevRoundDeckTransList.insert(mPrevRoundDeckTransList.end(), _playedCardsTransList.begin(),
                                   _playedCardsTransList.end());
    for (PlayerAndAI* seat : playerScripts) seat->SetPlayedCards(_playedCards);
    // The winner's trick count has not gone up yet at this point; that happens later, in the
    // gather animation. A listener that reads TricksWon here gets the counts without this trick.
    if (onTrickEnd) onTrickEnd(*this);
    engine::Handle<GameManager> self(this);
    // The delayed call keeps its own copies of the trick and the winner, so it doesn't depend on
    // members that the next trick overwrites.
    const Commons::CardVisualList trick = _playedCardsTransList;
    const int winner = _handWinnerIndex;
    Invoke(
        [self, trick, winningView, winner] {
            GameManager* g = self.get();
            engine::RectTransform* winning = winningView.get();
            if (!g || !winning) return;
            if (GameAnimations* anim = g->gameAnimations.get()) {
                anim->HandWinnerCardsAnimation(
                    trick, *winning, winner,
                    [self](int seat) {
                        if (self) self->UpdatePlayerHandWinCount(seat);
                    },
                    [self] {
                        if (self) self->InitiateHand();
                    });
            }
            if (Commons::Utilities::EmojiManager* e =
                    Commons::Utilities::EmojiManager::Instance.get()) {
                e->ShowEmojiForWinningPlayer(winner, 40);
                e->ShowEmojiForLosingPlayer(kSeatCount, winner, 40);
            }
        },
        0.5f);
}

// Credits the seat in _handWinnerIndex and ignores the argument. Both name the same seat, because
// the next trick can't start until the gather animation has finished.
void GameManager::UpdatePlayerHandWinCount(int winnerIndex) {
    (void)winnerIndex;
    if (PlayerAndAI* seat = Seat(_handWinnerIndex)) seat->PlayerWonHand();
}

// The order matters here. Bids and tricks are read before the seats get RoundEnded, the totals are
// updated before onRoundEnd and the match-over test use them, and the flag for the next round is
// set before the scoreboard is shown.
void GameManager::OnRoundEnd() {
    engine::Log::Info("__OnRoundEnd: Round ended");
    const SeatTenths scores =
        GetPlayerScores(mode(), _roundCount, Bids(), TricksWon(), engine::Log::Info);
    engine::Log::Info(engine::Cat("__OnRoundEnd: playerScores len = ", scores.size()));
    AddScoreRow(scores);
    // The panel holds five rounds; a longer Call Bridge match makes room as it goes.
    if (ScoreboardManager* board = mScoreboardManager.get()) {
        board->FitRounds(std::max(_roundCount, kCallBreakRoundCount));
    }
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // Scores are whole numbers of tenths, so sums stay exact: 42 and then -30 make 12, which
        // is 1.2 points.
        _playerPointsSum[at] += scores[at];
        if (at < matchPointsSumTexts.size()) {
            if (engine::Text* t = matchPointsSumTexts[at].get())
                t->text = ScoreText(_playerPointsSum[at]);
        }
    }
    if (onRoundEnd) onRoundEnd(*this, scores);
    for (PlayerAndAI* seat : playerScripts) seat->RoundEnded();
    _currCardDistributorIndex = NextDealer(_currCardDistributorIndex);
    engine::Log::Info(engine::Cat("Curr card distributor index = ", _currCardDistributorIndex));
    // The counter returns to 0 when it reaches 3, so an ad is asked for after every third round,
    // whether or not the match ends there.
    _adRoundCount += 1;
    if (_adRoundCount >= 3) {
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) ads->ShowInterstitialAd();
        _adRoundCount = 0;
    }
    engine::Log::Info(engine::Cat("Max Round count = ", _maxRoundCount));
    engine::Log::Info(engine::Cat("Round count = ", _roundCount));
    const bool isMatchOver = IsMatchOver(mode(), _roundCount, _playerPointsSum);
    engine::Log::Info("mScoreboardManager.ShowScoreboard");
    ScoreboardManager* board = mScoreboardManager.get();
    if (isMatchOver) {
        // This call also closes the match by setting _isGameOver, so it belongs only in this
        // branch.
        const int winner = GetMatchWinnerIndex();
        Matches() += 1;
        std::vector<double> totals;
        for (int t : _playerPointsSum) totals.push_back(t / 10.0);
        Commons::LogMatchResult(isCallBreak ? "CallBreak" : "CallBridge", Matches(),
                                engine::Cat("seat", winner), totals);
        mCanInitNextRound = false;
        if (board) board->ShowScoreboard(true, winner);
    } else {
        mCanInitNextRound = true;
        if (board) board->ShowScoreboard(false, -1);
    }
    engine::Log::Info(
        engine::Cat("__OnRoundEnd: mCanInitNextRound = ", TrueFalse(mCanInitNextRound)));
    // A player reads the scoreboard before going on.
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) {
        engine::Handle<Commons::AutoplaySeat> autoplay(seat);
        Invoke(
            [autoplay] {
                if (autoplay) autoplay->OnHumanTurn();
            },
            mAutoplayScoreboardWait);
    }
}

// Besides finding the winner it marks the game as over, after which InitiateRound refuses to start
// a round. The namespace in the call is needed, as the bare name would find this method instead of
// the rules function.
int GameManager::GetMatchWinnerIndex() {
    _isGameOver = true;
    _matchWinnerIndex = CallBreak::GetMatchWinnerIndex(_playerPointsSum);
    return _matchWinnerIndex;
}

// Clones the template for this round and places it by round number. With a row height of 60 and
// the template at y = -40, round 3 lands at -40 - 60 * 2 = -160. Children 0 to 3 of the row are
// the seats' cells in seat order. If the parent or the template is missing, no row is added and
// the totals are still kept.
void GameManager::AddScoreRow(const SeatTenths& scores) {
    engine::RectTransform* parent = matchResultContentTransform.get();
    const engine::RectTransform* templ = roundListPr.get();
    if (!parent || !templ) return;
    engine::SceneObject* row =
        engine::SceneObject::Clone(templ->gameObject(), &parent->gameObject(), false);
    row->name = engine::Cat("Round", _roundCount);
    row->SetActive(true);
    // Every other row keeps the template's band, so a row reads across.
    if (engine::Image* band = row->GetComponent<engine::Image>(); band && _roundCount % 2 == 0) {
        band->color.a = 0;
    }
    const float rowHeight = templ->sizeDelta.y;
    row->transform().anchoredPosition = {
        templ->anchoredPosition.x,
        templ->anchoredPosition.y - rowHeight * static_cast<float>(_roundCount - 1)};
    for (int s = 0; s < kSeatCount; ++s) {
        engine::SceneObject* cell = row->GetChild(s);
        engine::Text* t = cell ? cell->GetComponent<engine::Text>() : nullptr;
        if (t) t->text = ScoreText(scores[static_cast<std::size_t>(s)]);
    }
    // The row's last child, when there is one, names the round.
    if (engine::SceneObject* label = row->GetChild(kSeatCount)) {
        if (engine::Text* t = label->GetComponent<engine::Text>())
            t->text = engine::Cat("R", _roundCount);
    }
}

}  // namespace CallBreak
