/*
 * Drives the match from one hand to the next. InitMatch counts down, has the dealer and blinds
 * set, then shuffles and deals; GameLoop runs the turns and calls IsMatchOver after moves and
 * reveals, which is what ends the hand. MatchOver works out the winners and schedules
 * RestartMatch, which gathers the cards and comes back to InitMatch through CheckPlayerBalances.
 * Many steps are delayed callbacks, so their order rests on the delays. mPlayingPlayers loses a
 * seat per fold and is refilled from mCurrGameAllPlayers between hands.
 */
#include "games/betting/poker/game_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/betting/poker/ai.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/deck_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_status_announcer.h"
#include "games/betting/poker/player.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/winning_card_combo_manager.h"

namespace Poker {
namespace {

void Banner(const std::string& text) {
    if (GameStatusAnnouncer* b = GameStatusAnnouncer::mInstance.get()) b->ShowMessage(text);
}

}  // namespace

// The first hand's cards are shuffled and set aside here, which is why InitMatch skips that step
// for it. The stacks are filled before CheckPlayerBalances looks at them.
void GameManager::Start() {
    for (int value : CardEvaluator::HandRankIValue())
        engine::Log::Info(engine::Cat("__CardEvaluator: HandRankIValue i = ", value));
    mCurrGameAllPlayers = mAllPlayerScripts;
    mPlayingPlayers = mCurrGameAllPlayers;
    for (PlayerAndAI* p : mAllPlayerScripts) {
        p->gameObject().SetActive(true);
        p->mPlayerChipManager->SetChipAmount(PlayerChipManager::PlayerMaxChipAmount, true);
    }
    mDeckManager->InitCards();
    CheckPlayerBalances(false);
}

// Searches by mPlayerIndex, not by place in the list; an unknown number gives null, which callers
// have to test.
PlayerAndAI* GameManager::Seat(int playerIndex) const {
    for (PlayerAndAI* p : mAllPlayerScripts) {
        if (p->mPlayerIndex == playerIndex) return p;
    }
    return nullptr;
}

bool GameManager::IsPlaying(int playerIndex) const {
    return std::any_of(
        mPlayingPlayers.begin(), mPlayingPlayers.end(),
        [playerIndex](const PlayerAndAI* p) { return p->mPlayerIndex == playerIndex; });
}

const engine::RectTransform* GameManager::PlayerPosTrans(int playerIndex) const {
    if (playerIndex < 0 || playerIndex >= static_cast<int>(mPlayerIPosTrans.size())) return nullptr;
    return mPlayerIPosTrans[static_cast<std::size_t>(playerIndex)].get();
}

void GameManager::PlayClip(const Commons::AudioClip* clip) const {
    if (!clip) return;
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayAudioClip(clip);
}

// Adds the board to the stacks, so chips that were bet but not yet won still count.
long long GameManager::TotalChips() const {
    long long sum = mGameChipManager->GetTotalChipAmount();
    for (const PlayerAndAI* p : mAllPlayerScripts) sum += p->Chips();
    return sum;
}

long long GameManager::RefilledChips() const {
    long long sum = 0;
    for (const PlayerAndAI* p : mAllPlayerScripts) {
        // Each refill is taken as a full PlayerMaxChipAmount; widening before the product keeps it
        // from overflowing int.
        sum += static_cast<long long>(p->mPlayerChipManager->refills()) *
               PlayerChipManager::PlayerMaxChipAmount;
    }
    return sum;
}

// Seat 0's check is the only one that carries on to InitMatch, so no hand starts from here until
// that check calls back. The other seats are checked with nothing waiting on them.
void GameManager::CheckPlayerBalances(bool isRestarting) {
    GameManager* self = this;
    for (PlayerAndAI* p : mAllPlayerScripts) {
        if (p->mPlayerIndex == 0) {
            p->mPlayerChipManager->CheckIfPlayerNeedsRefill(
                [self, isRestarting] { self->InitMatch(isRestarting); });
        } else {
            p->mPlayerChipManager->CheckIfPlayerNeedsRefill(nullptr);
        }
    }
}

void GameManager::InitMatch(bool isRestarting) {
    ++_matchCount;
    _isMatchLogged = false;
    Banner("New hand Started");
    if (isRestarting) {
        const std::string name = Commons::SceneHandler::GetGameName();
        if (Commons::SceneHandler::mInstance && !name.empty()) {
            if (Commons::AnalyticsManager* a = Commons::AnalyticsManager::Instance.get())
                a->LogEvent(name + "GameStart");
        }
    }
    GameManager* self = this;
    ShowMatchStartCountdown(3, [self, isRestarting] {
        // The dealer has to be picked before the chip manager takes the blinds, as it asks the
        // loop for those two seats.
        self->mGameLoop->OnMatchInit();
        self->mGameChipManager->OnMatchInit();
        // Start already set aside the hole cards for hand 1. A second run would cut 8 more from a
        // 4-seat deck and forget the first 8, leaving 36 cards instead of 44.
        if (self->_matchCount > 1) self->mDeckManager->InitCards();
        Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
        Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
        engine::Handle<engine::AudioSource> shuffle =
            audio && clips ? audio->PlayAudioClip(clips->mShuffleAudioClip)
                           : engine::Handle<engine::AudioSource>();
        // Dealing starts from the shuffle's callback, so InitCards must have filled the per-seat
        // sets before this. The first turn in its turn waits for the end of the deal.
        self->mDeckManager->ShuffleDeckAnim(isRestarting, [self, shuffle] {
            if (engine::AudioSource* s = shuffle.get()) s->Stop();
            self->mCardDistributionManager->DistributeCards(
                [self] { self->OnCardDistributionComplete(); });
        });
        std::vector<AI*> bots;
        for (PlayerAndAI* p : self->mPlayingPlayers) {
            if (auto* ai = dynamic_cast<AI*>(p)) {
                ai->OnMatchInit();
                bots.push_back(ai);
            } else if (auto* human = dynamic_cast<Player*>(p)) {
                human->OnMatchInit();
            }
        }
        // The upper bound has to be exclusive, since the pick below uses bots.size() as the limit
        // of an index. So the draw is 1 to 100, and about 1 hand in 10 gets a risk taker.
        if (!bots.empty() && engine::Random::Range(1, 101) <= 10) {
            engine::Log::Info(engine::Cat("__RiskTaker: aiPlayers len = ", bots.size()));
            AI* risk = bots[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(bots.size())))];
            // Set after the bots' OnMatchInit, so that call cannot undo it.
            risk->mIsRiskTaker = true;
            engine::Log::Info(engine::Cat("__RiskTaker: There is a risk taker!, riskTakingAI = ",
                                          risk->mPlayerIndex));
        }
        Banner("Taking blinds and dealing cards");
    });
}

void GameManager::ShowMatchStartCountdown(int totalSeconds, std::function<void()> callback) {
    // Messages at 1 s to totalSeconds + 1 s: "3s", "2s", "1s", "0s"; then the callback.
    for (int k = 0; k <= totalSeconds; ++k) {
        const int count = totalSeconds - k;
        Invoke([count] { Banner(engine::Cat("Starting game in ", count, "s")); },
               static_cast<float>(k + 1));
    }
    Invoke(
        [callback] {
            if (callback) callback();
        },
        static_cast<float>(totalSeconds + 1));
}

void GameManager::OnCardDistributionComplete() {
    mGameLoop->MakePlayerGiveTurn();
}

void GameManager::EndRound() {
    // The ledger closes the round before the next turn opens; otherwise the first seat would be
    // asked for amounts from the old round.
    mGameChipManager->OnRoundEnd();
    mGameLoop->MakePlayerGiveTurn();
}

// More than a question: the call that finds one seat left, or 4 rounds played, also ends the hand
// through MatchOver. Later calls return true at once until RestartMatch clears the flag.
bool GameManager::IsMatchOver() {
    if (mIsMatchOver) return true;
    if (mPlayingPlayers.size() == 1) {
        MatchOver(false);
        return true;
    }
    if (mGameLoop->mRoundCount >= 4) {
        MatchOver(true);
        return true;
    }
    return false;
}

// Does nothing here; GameLoop calls it once a move's chips have been taken and before it asks
// IsMatchOver.
void GameManager::OnMoveApplied(const PlayerAndAI&, TurnGiveWay, int) {}

void GameManager::MatchOver(bool isThereShowDown) {
    if (mIsMatchOver) return;
    // Set first, so that a turn still scheduled finds the hand over and opens nothing, and a
    // repeated call cannot pay the winners twice.
    mIsMatchOver = true;
    _lastWinners.clear();
    bool isClientWinner = false;
    float d = 0;
    GameManager* self = this;
    if (!isThereShowDown || mPlayingPlayers.size() < 2) {
        PlayerAndAI* winner = mPlayingPlayers.empty() ? nullptr : mPlayingPlayers.front();
        if (winner) {
            _lastWinners.push_back(winner->mPlayerIndex);
            isClientWinner = winner->mPlayerIndex == 0;
            // The last seat takes the whole board. PAIR is just a filler, because DeclareWinner
            // reads the rank only after a showdown.
            DeclareWinner(winner->mPlayerIndex, mGameChipManager->GetTotalChipAmount(),
                          HandRank::PAIR, false);
        }
    } else {
        std::vector<SeatHand> hands;
        for (const PlayerAndAI* p : mPlayingPlayers)
            hands.push_back({p->mPlayerIndex, p->DistributedCards});
        const SeatEvaluations evals =
            CardEvaluator::GetPlayerICardEvaluation(hands, mCommunityCardsManager->CommunityCards);
        // -1 marks a seat that is out, and a seat beyond the end of the evaluator's list keeps it.
        std::vector<int> strength(mAllPlayerScripts.size(), -1);
        for (std::size_t i = 0; i < strength.size() && i < evals.strength.size(); ++i)
            strength[i] = evals.strength[i];
        const auto winnings =
            mGameChipManager->GetPlayerIWinningChipAmount(strength, mGameLoop->dealerIndex());
        engine::Json evalJson = engine::Json::array();
        for (std::size_t i = 0; i < strength.size(); ++i) {
            evalJson.push_back(
                {{"seat", i},
                 {"evaluation", evals.evaluation[i]},
                 {"rank", CardEvaluator::GetNameOfRank(static_cast<int>(evals.rank[i]))}});
        }
        engine::Json winJson = engine::Json::object();
        for (const auto& [seat, amount] : winnings) winJson[std::to_string(seat)] = amount;
        engine::Log::Info("__DetermineWinners: evaluations = " + evalJson.dump());
        engine::Log::Info("__DetermineWinners: winnings = " + winJson.dump());
        for (PlayerAndAI* p : mPlayingPlayers) p->ShowCards(mPlayerCardShowDur);
        Banner("Showdown!");
        float running = 1.5f;
        for (std::size_t k = 0; k < winnings.size(); ++k) {
            const auto seat = winnings[k].first;
            const auto amount = winnings[k].second;
            _lastWinners.push_back(seat);
            isClientWinner = isClientWinner || seat == 0;
            const HandRank rank = evals.rank[static_cast<std::size_t>(seat)];
            Invoke([self, seat, amount, rank] { self->DeclareWinner(seat, amount, rank, true); },
                   running);
            // Neighbours with equal wins are declared together, different ones 3 s apart: 300, 300
            // and 120 come at 1.5, 1.5 and 4.5 s.
            if (k + 1 < winnings.size() && winnings[k + 1].second != amount) running += 3;
        }
        // The max keeps an empty list from wrapping the unsigned subtraction: 0 winners give 0 s,
        // 3 winners give 6 s.
        d = 3.0f * static_cast<float>(std::max<std::size_t>(winnings.size(), 1) - 1);
    }
    Invoke(
        [isClientWinner] {
            if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get()) {
                over->OnGameOver(isClientWinner, true, false, true);
            }
        },
        d, true);
    Invoke(&GameManager::RestartMatch, d + mDelayToRestartGame);
}

void GameManager::DeclareWinner(int playerIndex, int chipWinAmount, HandRank winningPlayerCombo,
                                bool isThereShowDown) {
    PlayerAndAI* seat = Seat(playerIndex);
    if (!seat) return;
    if (isThereShowDown) {
        const std::string name = CardEvaluator::GetNameOfRank(static_cast<int>(winningPlayerCombo));
        Banner("Winning Card Combo Is " + name);
        const Cards five = HighlightPlayerCards(playerIndex, winningPlayerCombo);
        if (Commons::WinningCardComboManager* combo = mWinningCardComboManager.get()) {
            std::vector<int> values;
            for (const PokerCard& c : five) values.push_back(c.value());
            combo->ShowCardCombo(name, values, mPlayerCardShowDur);
        }
    }
    engine::Log::Info(engine::Cat("__DeclareWinner: Player ", playerIndex, " won"));
    if (playerIndex < static_cast<int>(mWinnerDeclarationHolderTransforms.size())) {
        if (engine::RectTransform* badge =
                mWinnerDeclarationHolderTransforms[static_cast<std::size_t>(playerIndex)].get()) {
            // Switching it off and on gives a badge that was still showing a fresh start, and the
            // scale is reset because RestartMatch's tween may have shrunk it.
            badge->gameObject().SetActive(false);
            badge->localScale = {1, 1, 1};
            badge->gameObject().SetActive(true);
            seat->HideTurnGiveWay();
        }
    }
    seat->OnPlayerWin(chipWinAmount);
    // Takes off the board the same amount the seat was just told it won, so TotalChips does not
    // count it twice.
    mGameChipManager->DecreaseBoardChipAmount(chipWinAmount);
    if (playerIndex == 0) {
        PlayClip(Commons::AudioClipsHolder::Instance
                     ? &Commons::AudioClipsHolder::Instance->mHandWinAudioClip
                     : nullptr);
    }
}

Cards GameManager::HighlightPlayerCards(int playerIndex, HandRank cardsCombo) {
    PlayerAndAI* seat = Seat(playerIndex);
    if (!seat) return {};
    // Hole cards first, then the board, in the same order in both lists, because the loop below
    // matches a card to its view by index.
    Cards all = seat->DistributedCards;
    CardViews views = seat->mDistributedCardTransforms;
    all.insert(all.end(), mCommunityCardsManager->CommunityCards.begin(),
               mCommunityCardsManager->CommunityCards.end());
    views.insert(views.end(), mCommunityCardsManager->mCommunityCardTransforms.begin(),
                 mCommunityCardsManager->mCommunityCardTransforms.end());
    const Cards five = CardEvaluator::WinningFive(all, cardsCombo);
    engine::Log::Info(engine::Cat("__HighlightPlayerCards: playerIndex = ", playerIndex,
                                  ", cards = ", five.size()));
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    // Every hole card of the seats still in and the board darkens, the five stay lit.
    for (const PlayerAndAI* p : mPlayingPlayers) {
        for (const auto& v : p->mDistributedCardTransforms) {
            if (v && builder) {
                if (engine::SceneObject* dark = v->gameObject().GetChild(builder->darkOverlayIndex))
                    dark->SetActive(true);
            }
        }
    }
    for (std::size_t i = 0; i < all.size() && i < views.size(); ++i) {
        engine::RectTransform* v = views[i].get();
        if (!v || !builder) continue;
        // With 2 hole cards and 5 on the board, 7 are tested: the 5 found stay lit and 2 go dark.
        // Board cards lit for an earlier winner are set anew.
        const bool lit = std::find(five.begin(), five.end(), all[i]) != five.end();
        if (engine::SceneObject* dark = v->gameObject().GetChild(builder->darkOverlayIndex))
            dark->SetActive(!lit);
    }
    return five;
}

void GameManager::LogMatchEnd() {
    // InitMatch clears the flag, so a hand is logged once however often this is called.
    if (_isMatchLogged) return;
    _isMatchLogged = true;
    ++_matchesEnded;
    std::string winner;
    // Several winners are joined with a plus: seats 0 and 2 give 0+2.
    for (int s : _lastWinners) winner += (winner.empty() ? "" : "+") + std::to_string(s);
    std::vector<double> scores;
    for (const PlayerAndAI* p : mAllPlayerScripts) scores.push_back(p->Chips());
    Commons::LogMatchResult("Poker", _matchCount, winner.empty() ? "draw" : winner, scores);
}

void GameManager::RestartMatch() {
    // Comes first, while _lastWinners and the stacks are still those of the finished hand; the
    // refill check later on can change the stacks.
    LogMatchEnd();
    _hand.Advance();
    // While this is set MakePlayerGiveTurn returns at once, so the next hand could not begin its
    // betting.
    mIsMatchOver = false;
    mPlayingPlayers = mCurrGameAllPlayers;
    engine::Log::Info(engine::Cat("__RestartGame: playing players = ", mPlayingPlayers.size()));
    for (auto& h : mWinnerDeclarationHolderTransforms) {
        engine::RectTransform* badge = h.get();
        if (!badge || !badge->gameObject().activeSelf()) continue;
        engine::Handle<engine::RectTransform> b(badge);
        engine::tw::Scale(*badge, engine::Vec3{0, 0, 1}, 0.35f)->OnComplete([b] {
            if (!b) return;
            b->gameObject().SetActive(false);
            b->localScale = {1, 1, 1};
        });
    }
    mGameChipManager->OnMatchRestart();
    GameManager* self = this;
    // ResetDeck reads the card lists of the seats and the board during the call and delays only
    // its callback, so it must come before their OnMatchRestart calls below.
    mDeckManager->ResetDeck([self] {
        // Counts 1, 2, 3: the third restart asks for an ad if there is a manager, and the count
        // begins again.
        if (++self->_currAdMatchCount > 2) {
            self->_currAdMatchCount = 0;
            if (Commons::AdManager* ads = Commons::AdManager::Instance.get())
                ads->ShowInterstitialAd();
        }
        self->CheckPlayerBalances(true);
    });
    for (PlayerAndAI* p : mAllPlayerScripts) p->OnMatchRestart();
    mCommunityCardsManager->OnMatchRestart();
    if (mGameLoop->mDealerBadgeTrans) mGameLoop->mDealerBadgeTrans->gameObject().SetActive(false);
    for (PlayerAndAI* p : mAllPlayerScripts) p->HideBlind();
}

}  // namespace Poker
