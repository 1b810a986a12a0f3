/*
 * Runs the table as a loop of matches. Start names and seats the players, and the funds check
 * leads to InitMatch, which shuffles, deals and then hands the turns to the game loop. A match
 * ends in ShowWinner, reached directly when one seat is left or through DeclareWinner after the
 * hands are compared; it pays the pot, logs the result and schedules RestartMatch, which resets
 * the table and returns to the funds check. mIsGameOver keeps one match from being won twice.
 * Delayed steps hold a handle to the manager, because the scene can close before they run.
 */
#include "games/betting/teen_patti/game_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/deck_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_loop.h"
#include "games/betting/teen_patti/game_status_announcer.h"
#include "games/betting/teen_patti/player.h"
#include "games/betting/teen_patti/table_sounds.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/services/scene_handler.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
namespace tw = engine::tw;

namespace {

// Lets the rules draw through the RandomSource interface without depending on the engine. The
// upper bound is exclusive, as in the engine's own Range.
class EngineRandom final : public RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
};

}  // namespace

RandomSource& TableRandom() {
    // Built on the first call and shared by every later one, so callers may keep the reference.
    static EngineRandom random;
    return random;
}

void LogRuleLines(const RuleLines& said) {
    for (const RuleLines::Line& line : said.lines) {
        if (line.isError) {
            Log::Error(line.text);
        } else {
            Log::Info(line.text);
        }
    }
}

int TableEvaluation(Hand& cards) {
    const CardEvaluator* evaluator = CardEvaluator::mInstance;
    if (!evaluator) return 0;
    RuleLines said;
    // The caller's own hand is passed on and comes back reordered; pass a copy where the dealt
    // order matters, as ShowWinner does.
    const int eval = evaluator->GetCardGroupEvaluation(cards, false, &said);
    LogRuleLines(said);
    return eval;
}

int TableWinPercentage(const Hand& cards) {
    const CardEvaluator* evaluator = CardEvaluator::mInstance;
    if (!evaluator) return 0;
    // The copy keeps the caller's hand in its order, whatever the evaluator does with the cards.
    Hand copy = CopyHand(cards);
    RuleLines said;
    const int p = evaluator->GetCardWinPercentage(copy, &said);
    LogRuleLines(said);
    return p;
}

void GameManager::Awake() {
    mInstance = this;
    // The evaluator is started before its pointer is published, so nobody can reach it through
    // mInstance half set up.
    mCardEvaluator.Start();
    CardEvaluator::mInstance = &mCardEvaluator;
}

void GameManager::OnDestroy() {
    // Cleared only while it still points here: another table may have published its evaluator
    // since, and that one must stay.
    if (CardEvaluator::mInstance == &mCardEvaluator) CardEvaluator::mInstance = nullptr;
}

void GameManager::Start() {
    // The human's profile on seat 0, drawn bots with real names on the others.
    if (Commons::PlayerProfilesManager* store = Commons::PlayerProfilesManager::Instance.get()) {
        std::vector<engine::Handle<Commons::PlayerProfile>> widgets;
        for (PlayerAndAI* s : mAllPlayerScripts) widgets.push_back(s->mPlayerProfile);
        store->SetPlayerProfiles(widgets, false, true);
        // Two bots of one name would make the messages ambiguous: redraw a repeated name.
        std::vector<std::string> used;
        for (PlayerAndAI* s : mAllPlayerScripts) {
            Commons::PlayerProfile* w = s->mPlayerProfile.get();
            if (!w) continue;
            std::string name = w->GetPlayerName();
            const auto taken = [&used](const std::string& n) {
                return std::find(used.begin(), used.end(), n) != used.end();
            };
            // The first seat keeps its name because the used list is still empty. Later seats
            // redraw at most 20 times, which bounds the loop when the names for an avatar run out;
            // after that the seat number serves, so index 2 becomes "Player 3".
            for (int tries = 0; taken(name) && tries < 20; ++tries)
                name = store->GetRandomName(w->GetPlayerAvatarSprite());
            if (taken(name)) name = Cat("Player ", s->mPlayerIndex + 1);
            if (name != w->GetPlayerName()) w->SetPlayerName(name, false);
            used.push_back(name);
        }
    }
    SetPlayerCount();
    if (mDeckManager) mDeckManager->InitCards();
    if (mClientChipManager) mClientChipManager->SetClientChipCount();
    // Every component of the table has started by the next frame.
    engine::Handle<GameManager> self(this);
    tw::DelayedCall(0, [self] {
        if (self) self->CheckIfPlayerHasSufficientFunds(false);
    })->SetLink(*this);
}

void GameManager::SetPlayerCount() {
    // The upper bound is exclusive, so the draw is a whole number from 1 to 100.
    const int n = SeatCountFor(engine::Random::Range(1, 101));
    const int count = std::min<int>(n, static_cast<int>(mAllPlayerScripts.size()));
    mCurrGameAllPlayers.assign(mAllPlayerScripts.begin(), mAllPlayerScripts.begin() + count);
    mPlayingPlayers = mCurrGameAllPlayers;
    // Seats beyond the count are switched off for the whole visit: with 5 seats and a count of 3,
    // positions 3 and 4 go dark.
    for (std::size_t i = static_cast<std::size_t>(count); i < mAllPlayerScripts.size(); ++i)
        mAllPlayerScripts[i]->gameObject().SetActive(false);
    Log::Info(Cat("__SetPlayerCount: ", count, " seats"));
    if (mArrangeSeats) mArrangeSeats(count);
}

PlayerAndAI* GameManager::SeatOf(int playerIndex) const {
    // Searches everyone seated this visit, not just those still playing, so a seat that has packed
    // is found too. An index that is not seated gives null.
    for (PlayerAndAI* s : mCurrGameAllPlayers)
        if (s->mPlayerIndex == playerIndex) return s;
    return nullptr;
}

void GameManager::CheckIfPlayerHasSufficientFunds(bool isRestarting) {
    const int balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    const int boot = mGameChipManager ? mGameChipManager->boot() : 0;
    // A balance equal to the boot is enough. A missing chip manager counts as 0 on its side of the
    // comparison.
    if (balance >= boot) {
        InitMatch(isRestarting);
        return;
    }
    engine::Handle<GameManager> self(this);
    if (mClientUIManager) {
        // The match now waits for the panel's callback, which carries isRestarting along so that
        // InitMatch behaves as it would have without the detour.
        mClientUIManager->ShowWatchAdForCoinsPanel([self, isRestarting] {
            if (self) self->InitMatch(isRestarting);
        });
    }
}

void GameManager::InitMatch(bool isRestarting) {
    ++_matchCount;
    // Start has already set up the cards for the first match, so only later matches do it here.
    if (_matchCount > 1 && mDeckManager) mDeckManager->InitCards();
    engine::Handle<engine::AudioSource> shuffle =
        PlayTableClip(&Commons::AudioClipsHolder::mShuffleAudioClip);
    engine::Handle<GameManager> self(this);
    if (mDeckManager) {
        mDeckManager->ShuffleDeckAnim(isRestarting, [self, shuffle] {
            // The sound is stopped before the manager is checked, so it ends even if the table has
            // gone in the meantime.
            if (shuffle) shuffle->Stop();
            if (!self || !self->mCardDistributionManager) return;
            self->mCardDistributionManager->DistributeCards([self] {
                if (self) self->OnCardDistributionComplete();
            });
        });
    }
    if (mGameChipManager)
        mGameChipManager->SetChipAmountOnPlayerCount(static_cast<int>(mPlayingPlayers.size()));
    Announce("Collecting entry chips");
    if (isRestarting) {
        Commons::SceneHandler* scenes = Commons::SceneHandler::mInstance.get();
        Commons::AnalyticsManager* analytics = Commons::AnalyticsManager::Instance.get();
        if (scenes && analytics && !scenes->GetGameName().empty())
            analytics->LogEvent(scenes->GetGameName() + "GameStart");
    }
}

void GameManager::OnCardDistributionComplete() {
    // Set before the loop starts, so anything the first turn triggers already sees a match in
    // play.
    _isPlaying = true;
    if (mGameLoop) mGameLoop->InitGameLoop();
}

bool GameManager::IsShowCallable() const {
    // Needs exactly two seats left and both of them seen; one blind seat is enough to rule it out.
    return mPlayingPlayers.size() == 2 && mPlayingPlayers[0]->mAreCardsSeen &&
           mPlayingPlayers[1]->mAreCardsSeen;
}

// More than a query: it can end the match. At the pot limit it returns true while mIsGameOver is
// still false, because DeclareWinner puts off ShowWinner, so callers must go by the returned value
// and not by the flag.
bool GameManager::IsGameOver() {
    if (mIsGameOver) return true;
    if (mPlayingPlayers.size() == 1) {
        ShowWinner(mPlayingPlayers[0]->mPlayerIndex, true);
        return true;
    }
    if (!mGameChipManager || !mGameChipManager->IsMaxTotalChipAmountReached()) return false;
    Announce("Pot limit reached!");
    DeclareWinner();
    return true;
}

bool GameManager::DoesPlayer1HaveBetterCards(int player1Index, int player2Index) const {
    const PlayerAndAI* p1 = SeatOf(player1Index);
    const PlayerAndAI* p2 = SeatOf(player2Index);
    // A missing seat gives false, which a caller cannot tell from a weaker hand.
    if (!p1 || !p2) return false;
    RuleLines said;
    const bool better =
        mCardEvaluator.IsFirstHandBetter(p1->mDistributedCards, p2->mDistributedCards, &said);
    LogRuleLines(said);
    return better;
}

void GameManager::DeclareWinner() {
    if (mPlayingPlayers.size() == 1) {
        ShowWinner(mPlayingPlayers[0]->mPlayerIndex, true);
        return;
    }
    if (mPlayingPlayers.empty() || mIsGameOver) return;
    for (PlayerAndAI* s : mPlayingPlayers) s->ShowCards(0);
    std::vector<Hand> hands;
    // Filled in the order of mPlayingPlayers, so the index of the best hand is also the position
    // of its seat.
    for (const PlayerAndAI* s : mPlayingPlayers) hands.push_back(s->mDistributedCards);
    RuleLines said;
    const int bestAt = mCardEvaluator.BestHandIndex(hands, &said);
    LogRuleLines(said);
    const int best = mPlayingPlayers[static_cast<std::size_t>(bestAt)]->mPlayerIndex;
    engine::Handle<GameManager> self(this);
    // Carries the seat's own index rather than its position in the list, since ShowWinner looks
    // the winner up by seat.
    tw::DelayedCall(0, [self, best] {
        if (self) self->ShowWinner(best, false);
    })->SetLink(*this);
    Announce("Showing All!");
}

void GameManager::ShowWinner(int playerIndex, bool shouldShowPlayerCards) {
    // Both exits come before any state changes: a second call cannot pay the pot again, and an
    // unknown seat leaves the match running.
    if (mIsGameOver) return;
    PlayerAndAI* winner = SeatOf(playerIndex);
    if (!winner) return;
    mIsGameOver = true;
    _isPlaying = false;
    _lastWinner = playerIndex;
    const auto at = static_cast<std::size_t>(playerIndex);
    if (engine::RectTransform* badge = mWinnerDeclarationHolderTrans.get()) {
        if (at < mPlayerIPosTrans.size() && mPlayerIPosTrans[at]) {
            badge->SetPosition(mPlayerIPosTrans[at]->position());
        }
        // The shrink started by RestartMatch could still be running, and would scale the badge
        // away and hide it again.
        tw::Kill(badge);
        badge->localScale = {1, 1, 1};
        badge->gameObject().SetActive(true);
    }
    if (shouldShowPlayerCards) winner->ShowCards(3);
    // Nothing is left to see once the hand is decided.
    if (mClientUIManager) mClientUIManager->HideCardVisibilityButton();
    Announce(Cat(winner->GetPlayerName(), playerIndex == 0 ? " Win!" : " Wins!"));
    const int pot = mGameChipManager ? mGameChipManager->GetTotalChipAmount() : 0;
    // Seat 0 is the human, whose balance is the only one credited here; a bot's win shows up just
    // in the scores.
    if (playerIndex == 0 && mClientChipManager) mClientChipManager->AddChipAmount(pot);
    // Evaluation sorts the hand, so a copy is used and the winner's cards stay in the order in
    // which they lie on the table.
    Hand sorted = CopyHand(winner->mDistributedCards);
    RuleLines said;
    const int eval = mCardEvaluator.GetCardGroupEvaluation(sorted, false, &said);
    const HandRank kind = mCardEvaluator.GetHandRankOfEval(eval, &said);
    LogRuleLines(said);
    std::vector<int> values;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) values.push_back((*it)->value());
    if (mWinningCardComboManager)
        mWinningCardComboManager->ShowCardCombo(CardEvaluator::GetHandRankString(kind), values,
                                                mDelayToRestartGame);

    // What each seat won or lost this match, entry chips included; they add up to zero.
    std::vector<int> seats;
    for (const PlayerAndAI* s : mCurrGameAllPlayers) seats.push_back(s->mPlayerIndex);
    const MatchPayments none;
    // Both branches are existing objects, so the reference binds without a copy; the empty record
    // must stay in scope for as long as it is used.
    const MatchPayments& paid = mGameLoop ? mGameLoop->payments() : none;
    std::vector<double> scores;
    for (int r : paid.Results(seats, playerIndex, pot)) scores.push_back(static_cast<double>(r));
    Commons::LogMatchResult(kGameName, _matchCount, Cat("seat", playerIndex), scores);

    engine::Handle<GameManager> self(this);
    // The same delay is given to the card combo above, so it and the pause before the next match
    // share one length.
    tw::DelayedCall(mDelayToRestartGame, [self] {
        if (self) self->RestartMatch();
    })->SetLink(*this);
    if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get())
        over->OnGameOver(playerIndex == 0, true, false, true);
    if (Commons::Utilities::EmojiManager* emojis =
            Commons::Utilities::EmojiManager::Instance.get()) {
        emojis->ShowEmojiForWinningPlayer(playerIndex, 40);
        emojis->ShowEmojiForLosingPlayer(static_cast<int>(mPlayingPlayers.size()), playerIndex, 40);
    }
}

void GameManager::RestartMatch() {
    mIsGameOver = false;
    // Seats that packed come back here, before the next match counts its players for the entry
    // chips.
    mPlayingPlayers = mCurrGameAllPlayers;
    if (engine::RectTransform* badge = mWinnerDeclarationHolderTrans.get()) {
        engine::Handle<engine::RectTransform> h(badge);
        tw::Scale(*badge, 0.0f, 0.35f)->OnComplete([h] {
            if (!h) return;
            h->gameObject().SetActive(false);
            // The scale goes back to full only after the badge is hidden, so it does not flash up.
            h->localScale = {1, 1, 1};
        });
    }
    for (PlayerAndAI* s : mCurrGameAllPlayers) s->OnRoundRestart();
    if (mGameChipManager) mGameChipManager->OnRoundRestart();
    engine::Handle<GameManager> self(this);
    if (!mDeckManager) return;
    mDeckManager->ResetDeck([self] {
        if (!self) return;
        // Counted before the comparison: with a limit of 3 the count goes 1, 2, 3, the ad is asked
        // for on the third restart, and counting begins again from 0.
        if (++self->_currAdMatchCount >= MatchCountToShowAd) {
            if (Commons::AdManager* ads = Commons::AdManager::Instance.get())
                ads->ShowInterstitialAd();
            self->_currAdMatchCount = 0;
        }
        self->CheckIfPlayerHasSufficientFunds(true);
    });
}

}  // namespace TeenPatti
