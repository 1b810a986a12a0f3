/*
 * Runs Nine-Card matches in a loop. UiManager::MatchStart leads through InitMatch to
 * GameController::RoundStart, and the deck's callback then passes the dealt cards to NinecardGame.
 * Once StartPlay is called, a routine plays the three hands and reports each winner to
 * NinecardScore, which keeps the hands won and the lights. After the last hand ShowWinner hands
 * the result to UiManager, whose win and draw routines both end in MatchStart again.
 */
#include "games/arranging/nine_card/nine_card_game.h"

#include <algorithm>

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/arranging/nine_card/rules/nine_card_rules.h"
#include "games/arranging/shared/play_steps.h"
#include "games/arranging/shared/rules/deal_rules.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/animations.h"

namespace NineCard {

using Arranging::Card;
using Arranging::Hand;
using Arranging::PlayerCards;
using engine::RectTransform;

namespace {

constexpr Arranging::Game kGame = Arranging::Game::NineCard;

}  // namespace

int& MatchCount() {
    static int count = 0;
    return count;
}

// The first instance to wake takes the static handle. OnDestroy clears it only while it still
// points to this object, so destroying a duplicate leaves the first one registered.
void GameController::Awake() {
    if (!instance) instance = this;
}

void GameController::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void GameController::RoundStart() {
    Arranging::Deck* d = deck.get();
    if (!d) return;
    // The deck runs the callback later, so it captures a handle and looks the controller up again
    // instead of relying on a raw this.
    engine::Handle<GameController> self(this);
    d->StartDeal(false, [self] {
        if (GameController* c = self.get()) c->CardDistributionStart();
    });
}

void GameController::CardDistributionStart() {
    Arranging::Deck* d = deck.get();
    if (NinecardGame* g = game.get(); g && d) g->DistributeCards(d->allCardTransforms, d->cards);
}

void NinecardGame::Awake() {
    if (!instance) instance = this;
}

void NinecardGame::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void NinecardGame::DistributeCards(const std::vector<engine::Handle<RectTransform>>& views,
                                   const Hand& cards) {
    if (Arranging::PlayerPool* pool = playerPool.get()) {
        engine::Log::Info(engine::Cat("Distribute player cards, player pool players length = ",
                                      pool->allPlayers.size()));
    }
    // Emptied before dealing, so the groups recorded by the play routine belong to the current
    // deal alone. dealCount rises only when DealCards reports success.
    playedThisDeal.clear();
    if (Arranging::DealCards(*this, "NinecardGame", playerPool.get(), views, cards, kGame)) {
        ++dealCount;
    }
}

void NinecardGame::StartPlay() {
    // The flag goes up before the routine starts and comes down after the last hand, so a repeated
    // call during play can't start a second routine over the same cards.
    if (isPlaying) return;
    isPlaying = true;
    StartRoutine(PlayCardAnimStart());
}

// Plays the match hand by hand: lay down the groups, find the winner, show the result, clear the
// table. With four seats a hand waits 4 × 0.7 + 0.5 + 1 + 1.5 = 5.8 seconds, and the last one
// 4.65.
engine::Routine NinecardGame::PlayCardAnimStart() {
    co_await engine::WaitSeconds(1);
    for (int r = 0; r < kHandsPerMatch; ++r) {
        // Looked up afresh for each hand, since the routine has been suspended in between; without
        // a pool there is nothing to play.
        Arranging::PlayerPool* pool = playerPool.get();
        if (!pool) co_return;
        cardPlayingOrder = Arranging::CardPlayingOrder(lastWinnerIndex);
        Arranging::HandInPlay hand;
        for (int p : cardPlayingOrder) {
            PlayerCards* seat = pool->Seat(p);
            if (!seat) continue;
            engine::Log::Info("");
            std::vector<RectTransform*> views;
            // Take returns the group's cards and fills views with their transforms. The hand also
            // gathers the values, texts and played cards that the steps after this loop read.
            const Hand group = hand.Take(*seat, kGame, r, views);
            PlayCards(views, p, r);
            playedThisDeal.push_back({p, r, group});
            co_await engine::WaitSeconds(0.7);
        }
        // GetWinnerIndex gives a position in the playing order, which must be turned into a seat:
        // with the order {2, 3, 0, 1}, position 1 is seat 3.
        const int w = Arranging::GetWinnerIndex(hand.values);
        const int winner = w >= 0 ? cardPlayingOrder[static_cast<std::size_t>(w)] : 0;
        lastWinnerIndex = winner;
        if (NinecardScore* sc = score.get()) sc->UpdatePlayerScore(winner, r);
        if (auto* c = Arranging::ShowWinningComboNameInUi::instance.get(); c && w >= 0) {
            // The texts were gathered in playing order, so they are indexed by w and not by the
            // seat.
            c->ShowComboName(winner, hand.texts[static_cast<std::size_t>(w)]);
        }
        if (winner == 0) Arranging::PlayTableClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
        if (onHandWon) onHandWon(r, winner);
        co_await engine::WaitSeconds(0.5);
        Arranging::ShowHandEmojis(winner);
        co_await engine::WaitSeconds(1);
        TakeAwayCards(hand.played, winner);
        co_await engine::WaitSeconds(r < kHandsPerMatch - 1 ? 1.5 : 0.35);
    }
    // The seats are reset and isPlaying cleared before ShowWinner, because that call sets the next
    // match going and its StartPlay would return at once if the flag were still up.
    ResetForNewRound();
    isPlaying = false;
    if (NinecardScore* sc = score.get()) {
        // This resets the lights' colours only; the hands won must survive until ShowWinner has
        // read them.
        sc->ResetScoreBulb();
        sc->ShowWinner();
    }
}

void NinecardGame::PlayCards(const std::vector<RectTransform*>& group, int playerIndex,
                             int roundCount) {
    Arranging::PlayerPool* pool = playerPool.get();
    if (PlayerCards* seat = pool ? pool->Seat(playerIndex) : nullptr) {
        Arranging::LayDownGroup(*seat, group, playerIndex, roundCount, kGame, playCardMoveDur);
    }
}

void NinecardGame::TakeAwayCards(const std::vector<engine::Handle<RectTransform>>& played,
                                 int winnerIndex) {
    // The glow goes out first, so it doesn't stay lit over an empty place while the cards fly to
    // the winner.
    if (NinecardScore* sc = score.get()) sc->HideWinningCardGlow();
    Arranging::PlayerPool* pool = playerPool.get();
    if (PlayerCards* winner = pool ? pool->Seat(winnerIndex) : nullptr) {
        Arranging::TakeAwayCards(*this, *winner, winnerIndex, played, winCardsMoveDur,
                                 winCardsMoveDur);
    }
}

void NinecardGame::ResetForNewRound() {
    if (Arranging::PlayerPool* pool = playerPool.get()) Arranging::ResetSeats(*pool);
}

void NinecardGame::PlayForHuman() {
    Arranging::PlayerPool* pool = playerPool.get();
    PlayerCards* human = pool ? pool->Seat(0) : nullptr;
    Arranging::UserInputs* inputs = Arranging::UserInputs::instance.get();
    if (human && inputs) Arranging::PlayArrangingForHuman(kGame, *human, *inputs);
}

// The index is the hand, counted from 0. One without a light is ignored, as it is in
// SetLoseInScoreBuld.
void ScoreBulb::SetWinInScoreBulb(int index) {
    if (index < 0 || index >= static_cast<int>(scorebulbs.size())) return;
    if (engine::Image* b = scorebulbs[static_cast<std::size_t>(index)].get()) {
        engine::tw::Tint(*b, engine::Color{0, 1, 0, 1}, bulbColorChangeDur);
    }
}

void ScoreBulb::SetLoseInScoreBuld(int index) {
    if (index < 0 || index >= static_cast<int>(scorebulbs.size())) return;
    if (engine::Image* b = scorebulbs[static_cast<std::size_t>(index)].get()) {
        engine::tw::Tint(*b, engine::Color{1, 0, 0, 1}, bulbColorChangeDur);
    }
}

void ScoreBulb::ResetScoreBulb() {
    for (const auto& h : scorebulbs) {
        if (engine::Image* b = h.get())
            engine::tw::Tint(*b, engine::Color::White(), bulbColorChangeDur);
    }
}

void NinecardScore::Awake() {
    if (!instance) instance = this;
}

void NinecardScore::OnDestroy() {
    if (instance.get() == this) instance = {};
}

// Credits the hand to its winner and colours that hand's light at each seat. For winner 2 and hand
// 1, playerScores[2] grows by one, seat 2's second light turns green and the other seats' second
// lights turn red.
void NinecardScore::UpdatePlayerScore(int winnerIndex, int handCount) {
    ShowWinningCradGlow(winnerIndex, handCount);
    if (winnerIndex < 0 || winnerIndex >= static_cast<int>(playerScores.size())) return;
    playerScores[static_cast<std::size_t>(winnerIndex)] += 1;
    for (int s = 0; s < static_cast<int>(playerScoreBulbs.size()); ++s) {
        ScoreBulb* b = playerScoreBulbs[static_cast<std::size_t>(s)].get();
        if (!b) continue;
        if (s == winnerIndex) {
            b->SetWinInScoreBulb(handCount);
        } else {
            b->SetLoseInScoreBuld(handCount);
        }
    }
}

void NinecardScore::HandWinParticle(int winnerIndex) {
    if (winnerIndex < 0 || winnerIndex >= static_cast<int>(handWinParticles.size())) return;
    if (Arranging::WinParticles* p =
            handWinParticles[static_cast<std::size_t>(winnerIndex)].get()) {
        p->Play();
    }
}

// Sets each seat's glow on or off in one pass, so the previous winner's glow goes out as the new
// one lights up.
void NinecardScore::ShowWinningCradGlow(int index, int) {
    HandWinParticle(index);
    for (int s = 0; s < static_cast<int>(winning3CardGlows.size()); ++s) {
        if (engine::SceneObject* g = winning3CardGlows[static_cast<std::size_t>(s)].get()) {
            g->SetActive(s == index);
        }
    }
}

void NinecardScore::HideWinningCardGlow() {
    // No seat equals −1 and HandWinParticle rejects it, so all glows go dark and no sparks play.
    ShowWinningCradGlow(-1, 0);
}

void NinecardScore::ResetScoreBulb() {
    for (const auto& b : playerScoreBulbs) {
        if (b) b->ResetScoreBulb();
    }
}

// Settles the match from the hands won: {2, 1, 0, 0} is a win for seat 0, {1, 1, 1, 0} a draw.
void NinecardScore::ShowWinner() {
    const int winner = MatchWinner(playerScores);
    MatchCount() += 1;
    std::vector<double> hands(playerScores.begin(), playerScores.end());
    Commons::LogMatchResult("NineCard", MatchCount(),
                            winner < 0 ? "draw" : engine::Cat("seat", winner), hands);
    UiManager* ui = uiManager.get();
    if (winner < 0) {
        if (ui) ui->DrawMatch();
    } else {
        if (ui) ui->YouWinOrLose(winner == 0, winner);
        if (auto* coins = Arranging::GamesCoinSystemController::Instance.get()) {
            // Three other seats at 10 coins each make up the basic pot of 30. Coins rolled over
            // from draws appear in the banner's total, which UiManager works out from its
            // drawCount.
            coins->MoveCoinsToWinner(winner, kCoinsPerSeat);
        }
    }
    // Must come after the result is read and logged. If the scores stayed, a drawn {1, 1, 1, 0}
    // would let a seat win the next match with a single hand.
    ResetScore();
}

void UiManager::Awake() {
    if (!instance) instance = this;
}

void UiManager::OnDestroy() {
    if (instance.get() == this) instance = {};
}

// The first match begins at once; later ones go through the countdown.
void UiManager::MatchStart() {
    ++totalMatchCount;
    if (totalMatchCount == 1) {
        InitMatch();
    } else {
        StartRoutine(_MatchStartWaitTime());
    }
}

engine::Routine UiManager::_MatchStartWaitTime() {
    if (engine::SceneObject* o = gameAmountCost.get()) o->SetActive(true);
    if (engine::SceneObject* o = messagePanel.get()) o->SetActive(true);
    // Shows 3, 2 and 1 for a second each and 0 for half a second, 3.5 seconds in all.
    for (int k = 3; k >= 0; --k) {
        if (engine::Text* t = gameNotificationText.get())
            t->text = engine::Cat("Match start in ", k);
        co_await engine::WaitSeconds(k > 0 ? 1.0 : 0.5);
    }
    InitMatch();
}

void UiManager::InitMatch() {
    // Both panels are hidden here, before the deal, whether or not a countdown came first.
    if (engine::SceneObject* o = messagePanel.get()) o->SetActive(false);
    if (engine::SceneObject* o = gameAmountCost.get()) o->SetActive(false);
    if (GameController* c = GameController::instance.get()) c->RoundStart();
}

void UiManager::YouWinOrLose(bool win, int winnerIndex) {
    StartRoutine(_YouWinOrLose(win, winnerIndex));
}

void UiManager::DrawMatch() {
    StartRoutine(_DrawMatch());
}

engine::Routine UiManager::_YouWinOrLose(bool win, int winnerIndex) {
    std::string name = "You";
    if (!win && winnerIndex >= 0 && winnerIndex < static_cast<int>(playerProfiles.size())) {
        if (Commons::PlayerProfile* p =
                playerProfiles[static_cast<std::size_t>(winnerIndex)].get()) {
            name = p->GetPlayerName();
        }
    }
    // The pot must be read before drawCount is cleared: after two draws it is 30 + 30 × 2 = 90,
    // and the next match starts from 30 again.
    const int pot = MatchPot(drawCount);
    drawCount = 0;
    if (engine::Text* t = mWinnerCoinCountText.get())
        t->text = engine::Cat(name, " Won ", pot, " Coins!");
    Commons::Animations::ToggleCanvasGroup(mWinnerCoinCountHolderCg.get(), true, 0.35f);
    if (winnerIndex >= 0 && winnerIndex < static_cast<int>(playerWinParticle.size())) {
        if (Arranging::WinParticles* p =
                playerWinParticle[static_cast<std::size_t>(winnerIndex)].get()) {
            p->Play();
        }
    }
    if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get()) {
        g->OnGameOver(winnerIndex == 0, true, true, true);
    }
    co_await engine::WaitSeconds(1.5);
    Commons::Animations::ToggleCanvasGroup(mWinnerCoinCountHolderCg.get(), false, 0.35f);
    const std::string game = Commons::SceneHandler::GetGameName();
    if (!game.empty()) {
        if (Commons::AnalyticsManager* a = Commons::AnalyticsManager::Instance.get()) {
            a->LogEvent(game + "GameStart");
        }
    }
    // Called only after the banner has begun to fade, since it sets up the next match.
    MatchStart();
}

engine::Routine UiManager::_DrawMatch() {
    // Counted before the next match starts, so the next win's pot includes this one's 30 coins.
    ++drawCount;
    if (engine::Text* t = gameNotificationText.get()) t->text = "Match draw";
    // The panel stays up after the wait: the countdown writes over its text and InitMatch hides
    // it.
    if (engine::SceneObject* o = messagePanel.get()) o->SetActive(true);
    co_await engine::WaitSeconds(1.5);
    MatchStart();
}

}  // namespace NineCard
