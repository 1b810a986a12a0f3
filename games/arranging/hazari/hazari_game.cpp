/*
 * Plays out a deal of Hazari and keeps the score. PlayCardAnimStart is a coroutine that runs the
 * hands one after another: the seats lay their groups in turn, the best value takes the points
 * laid, and its seat is the starting point for the next hand's order. HazariScore adds the points
 * to the totals at once, while a flying badge and a counting text catch up on the screen. After
 * the last hand the scoreboard opens, and PlayForHuman can press its button for the human seat.
 */
#include "games/arranging/hazari/hazari_game.h"

#include <algorithm>

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/arranging/hazari/hazari_scoreboard.h"
#include "games/arranging/hazari/rules/hazari_rules.h"
#include "games/arranging/shared/play_steps.h"
#include "games/arranging/shared/rules/deal_rules.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/table_autoplay.h"

namespace Hazari {

using Arranging::Hand;
using Arranging::PlayerCards;
using engine::RectTransform;

void GameController::Awake() {
    // The first controller to wake holds the shared handle; a later one doesn't replace it.
    if (!instance) instance = this;
    isOnlineGame = false;
}

void GameController::OnDestroy() {
    // Only the registered controller clears the handle, so destroying a second one leaves the
    // first reachable.
    if (instance.get() == this) instance = {};
}

void GameController::CardDistributionStart() {
    engine::Log::Info("Start card distribution");
    DealController::CardDistributionStart();
}

void HazariGame::Awake() {
    if (!instance) instance = this;
}

void HazariGame::OnDestroy() {
    if (instance.get() == this) instance = {};
}

// Control returns to the engine at each co_await, so scene objects may change or go away between
// steps. The pauses set the pace: 0.7 seconds after a group is laid, then time for the glow, the
// emojis and the score before the cards are swept off.
engine::Routine HazariGame::PlayCardAnimStart() {
    engine::Log::Info("PlayCardAnimStart(_)");
    // The human's card at position 9: the four-card group, the one a player rearranges last.
    const auto logHumanCard9 = [this](const std::string& said) {
        Arranging::PlayerPool* pool = playerPool.get();
        const PlayerCards* human = pool ? pool->Seat(0) : nullptr;
        if (!human || human->allCards().size() <= 9) return;
        engine::Log::Info(said + "Player 0 index 9 card = " + CardText(human->allCards()[9]));
    };
    if (Arranging::PlayerPool* pool = playerPool.get(); pool && pool->Seat(0)) {
        for (const Arranging::Card& c : pool->Seat(0)->allCards())
            engine::Log::Info("PlayCardAnimStart(_): Player 0 cards = " + CardText(c));
    }
    logHumanCard9("PlayCardAnimStart(_): ");
    co_await engine::WaitSeconds(1);
    logHumanCard9("PlayCardAnimStart(_): ");
    for (int r = 0; r < kHandsPerDeal; ++r) {
        // Fetched anew for each hand because of the waits in between; without a pool the routine
        // ends at once.
        Arranging::PlayerPool* pool = playerPool.get();
        if (!pool) co_return;
        logHumanCard9(engine::Cat("PlayCardAnimStart(_): Round ", r, " "));
        // Depends on lastWinnerIndex, which the hand before has just set further down.
        cardPlayingOrder = Arranging::CardPlayingOrder(lastWinnerIndex);
        Arranging::HandInPlay hand;
        int points = 0;
        for (int p : cardPlayingOrder) {
            PlayerCards* seat = pool->Seat(p);
            if (!seat) continue;
            std::vector<RectTransform*> views;
            const int start = Arranging::GroupStart(r);
            engine::Log::Info(engine::Cat("startIndex = ", start, " endIndex = ",
                                          start + Arranging::GroupSize(_game, r) - 1));
            const Hand group = hand.Take(*seat, _game, r, views);
            engine::Log::Info(engine::Cat("Got cards from player ", p));
            engine::Log::Info(engine::Cat("Player playing cards len = ", group.size()));
            PlayCards(views, p, r);
            engine::Log::Info(engine::Cat("Group value = ", hand.values.back()));
            engine::Log::Info(
                engine::Cat("Is winning card combo name null? = ",
                            Arranging::ShowWinningComboNameInUi::instance.get() == nullptr));
            engine::Log::Info(engine::Cat("Combo names len = ", hand.texts.size()));
            const int groupPoints = CalculateScore(group);
            points += groupPoints;
            playedThisDeal.push_back({p, r, group, groupPoints});
            co_await engine::WaitSeconds(0.7);
        }
        engine::Log::Info(engine::Cat("Round count = ", r));
        const int w = Arranging::GetWinnerIndex(hand.values, 4);
        // The index w counts in playing order, not in seats: with the order 2, 3, 0, 1, a w of 1
        // means seat 3. When no group wins, w is negative and seat 0 stands in, with no combo name
        // shown.
        const int winner = w >= 0 ? cardPlayingOrder[static_cast<std::size_t>(w)] : 0;
        lastWinnerIndex = winner;
        if (Arranging::ShowWinningComboNameInUi* c =
                Arranging::ShowWinningComboNameInUi::instance.get();
            c && w >= 0) {
            // The seat says where to show the name, while the text is looked up by w, as the texts
            // are kept in playing order.
            c->ShowComboName(winner, hand.texts[static_cast<std::size_t>(w)]);
        }
        // The last hand is the four-card group and has its own set of particles.
        const auto& handWin =
            r == kHandsPerDeal - 1 ? fourCardsHandWinParticles : threeCardsHandWinParticles;
        if (static_cast<std::size_t>(winner) < handWin.size()) {
            if (Arranging::WinParticles* p = handWin[static_cast<std::size_t>(winner)].get()) {
                p->gameObject().SetActive(true);
                p->Play();
            }
        }
        ShowWinningCradGlow(winner, r);
        if (winner == 0) Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
        // Called before the score is updated, so a listener that reads playerScore still sees the
        // totals from before this hand.
        if (onHandWon) onHandWon(r, winner, points);
        co_await engine::WaitSeconds(0.5);
        Arranging::ShowHandEmojis(winner);
        if (HazariScore* sc = score.get()) sc->UpdatePlayerScore(winner, points);
        co_await engine::WaitSeconds(1);
        TakeAwayCards(hand.played, winner);
        // The last hand waits for less time, as no further cards follow it.
        co_await engine::WaitSeconds(r < kHandsPerDeal - 1 ? 1.5 : 0.75);
    }
    ResetForNewRound();
    isPlaying = false;
    // The totals already include the last hand even if its counting text is still running, because
    // UpdatePlayerScore adds the points immediately.
    if (HazariScore* sc = score.get()) sc->ShowScoreboard();
    ++_adShowRoundCount;
    engine::Log::Info(engine::Cat("__ShowInterstitialAd: _adShowRoundCount = ", _adShowRoundCount));
    // Asks for an ad after every third finished deal: the counter reaches 1, then 2, then 3, and
    // starts again from 0. It is reset even when there is no ad manager.
    if (_adShowRoundCount > 2) {
        _adShowRoundCount = 0;
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) ads->ShowInterstitialAd();
    }
}

// Goes through all the seats so that the glows of earlier hands are switched off in the same pass
// that lights the winner's. An index of -1 matches no seat, which is how HideWinningCardGlow
// clears the table.
void HazariGame::ShowWinningCradGlow(int index, int roundCount) {
    for (int s = 0; s < Arranging::kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        if (at < winning3CardGlows.size() && winning3CardGlows[at]) {
            winning3CardGlows[at]->SetActive(s == index && roundCount < 3);
        }
        if (at < winning4CardGlows.size() && winning4CardGlows[at]) {
            winning4CardGlows[at]->SetActive(s == index && roundCount == 3);
        }
    }
    // Hiding stops here, before any particles are played.
    if (index < 0) return;
    if (HazariScore* sc = score.get()) {
        if (roundCount == kHandsPerDeal - 1) {
            sc->ShowLastHandWinParticle(index);
        } else {
            sc->ShowHandWinParticle(index);
        }
    }
}

void HazariGame::HideWinningCardGlow() {
    ShowWinningCradGlow(-1, 0);
}

void HazariGame::PlayForHuman() {
    HazariScore* sc = score.get();
    HazariScoreboardUiManager* board = sc ? sc->scoreboardUiManager.get() : nullptr;
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    if (board && board->isShown()) {
        // With the scoreboard up there is no card move to make, so without an autoplay seat
        // nothing is done, and the table's own play isn't tried either.
        if (!seat) return;
        // The scoreboard's one way on: the next deal, or at the end of the game play again.
        const bool over = board->isGameOverShown();
        // The callbacks below run later, when the board may be gone, so they hold a handle and
        // look it up again each time.
        engine::Handle<HazariScoreboardUiManager> b(board);
        Commons::AutoplayChoice c;
        c.phase = "scoreboard";
        c.choice = over ? "play again" : "next deal";
        // A pointer to the member, not to the button, so the button is looked up only when the tap
        // is about to happen.
        const auto which = over ? &HazariScoreboardUiManager::mPlayAgainButton
                                : &HazariScoreboardUiManager::mNextRoundButton;
        c.actions.push_back(Commons::AutoplayAction::Tap([b, which]() -> engine::SceneObject* {
            const HazariScoreboardUiManager* m = b.get();
            engine::Button* button = m ? (m->*which).get() : nullptr;
            return button ? &button->gameObject() : nullptr;
        }));
        // A board that has vanished, is hidden or is on its way out counts as done, so the move
        // isn't repeated during the closing animation.
        c.done = [b] { return !b || !b->isShown() || b->isHiding() || b->isLeaving(); };
        // Makes the same move without the button, by calling the board's click handler. The value
        // of over was fixed when the choice was made.
        c.byHandler = [b, over] {
            if (HazariScoreboardUiManager* m = b.get()) {
                if (over) {
                    m->OnPlayAgainButtonClick();
                } else {
                    m->OnNextHandButtonClick();
                }
            }
        };
        seat->Play(std::move(c));
        return;
    }
    ArrangingGame::PlayForHuman();
}

void HazariScore::Awake() {
    if (!instance) instance = this;
}

void HazariScore::OnDestroy() {
    if (instance.get() == this) instance = {};
}

// Records where each badge rests before any animation moves it; UpdateScoreAnim puts it back
// there. A missing badge still gets an entry, so that the list's indexes remain seat numbers.
void HazariScore::Start() {
    playerScore = {0, 0, 0, 0};
    _playerIComboWinScoreHolderInitPos.clear();
    for (const auto& h : playerIComboWinScoreHolderTrans) {
        RectTransform* t = h.get();
        _playerIComboWinScoreHolderInitPos.push_back(t ? t->anchoredPosition : engine::Vec2{0, 0});
        if (t) t->localScale = {0, 0, 0};
    }
    for (std::size_t s = 0; s < playerScoreText.size(); ++s) {
        if (playerScoreText[s]) playerScoreText[s]->text = "0 / 1000";
    }
}

// The score passed in is what the hand brought, not the new total. The animation gets the old
// total and counts up from there, while playerScore jumps to the new one straight away. A seat
// outside the list is ignored.
void HazariScore::UpdatePlayerScore(int playerIndex, int score) {
    if (playerIndex < 0 || playerIndex >= static_cast<int>(playerScore.size())) return;
    engine::Log::Info(engine::Cat("Player ", playerIndex, " score = ", score));
    const int current = playerScore[static_cast<std::size_t>(playerIndex)];
    UpdateScoreAnim(current, score, playerIndex);
    playerScore[static_cast<std::size_t>(playerIndex)] = current + score;
    // Only sets the flag; the remaining hands of the deal are still played, and ShowScoreboard
    // acts on it afterwards.
    if (current + score >= kTarget) isGameOver = true;
}

// Runs in three steps: the badge grows for 0.4 seconds, flies to its target for 0.65, then shrinks
// while the total counts up. The steps are chained by OnComplete and hold handles, since any of
// the objects may go away in between.
void HazariScore::UpdateScoreAnim(int currentScore, int winScore, int playerIndex) {
    const auto at = static_cast<std::size_t>(playerIndex);
    RectTransform* badge = at < playerIComboWinScoreHolderTrans.size()
                               ? playerIComboWinScoreHolderTrans[at].get()
                               : nullptr;
    RectTransform* target = at < playerIComboWinScoreTargetPosTrans.size()
                                ? playerIComboWinScoreTargetPosTrans[at].get()
                                : nullptr;
    engine::Handle<HazariScore> self(this);
    auto countUp = [self, currentScore, winScore, playerIndex] {
        HazariScore* s = self.get();
        if (!s) return;
        const auto i = static_cast<std::size_t>(playerIndex);
        // A count still running for this seat is stopped first, or two routines would write
        // different numbers to the same text.
        if (s->_countUps[i]) s->StopRoutine(s->_countUps[i]);
        s->_countUps[i] = s->StartRoutine(s->_UpdateScoreAnim(currentScore, winScore, playerIndex));
    };
    // Without a badge or a place to fly to, the flight is skipped and the text counts up at once.
    if (!badge || !target) {
        countUp();
        return;
    }
    engine::tw::Kill(badge);
    if (at < playerIComboWinScoreText.size() && playerIComboWinScoreText[at]) {
        playerIComboWinScoreText[at]->text = engine::Cat("+", winScore);
    }
    if (at < _playerIComboWinScoreHolderInitPos.size()) {
        // The last flight left the badge at its target, so it has to go back before it grows
        // again.
        badge->anchoredPosition = _playerIComboWinScoreHolderInitPos[at];
    }
    badge->localScale = {0, 0, 0};
    engine::Handle<RectTransform> b(badge), t(target);
    engine::tw::Scale(*badge, 1.0f, 0.4f)->OnComplete([b, t, countUp] {
        RectTransform* bb = b.get();
        RectTransform* tt = t.get();
        if (!bb || !tt) return;
        engine::tw::Move(*bb, tt->position(), 0.65f)
            ->SetEase(engine::Ease::Linear)
            ->OnComplete([b, countUp] {
                if (RectTransform* x = b.get()) engine::tw::Scale(*x, 0.0f, 0.4f);
                countUp();
            });
    });
}

// Counts up in steps of 5 and always ends on the exact target. From 120 with 57 won, it shows 125,
// 130 and so on to 175; the next step would be 180, so 177 is written and the loop ends. A win of
// 0 writes the unchanged total after one step.
engine::Routine HazariScore::_UpdateScoreAnim(int currentScore, int winScore, int playerIndex) {
    const int target = currentScore + winScore;
    engine::Log::Info(engine::Cat("Player ", playerIndex, " Current score = ", currentScore,
                                  " target score = ", target));
    engine::Text* text = static_cast<std::size_t>(playerIndex) < playerScoreText.size()
                             ? playerScoreText[static_cast<std::size_t>(playerIndex)].get()
                             : nullptr;
    int shown = currentScore;
    while (true) {
        co_await engine::WaitSeconds(0.001);
        shown += 5;
        if (shown < target) {
            if (text) text->text = engine::Cat(shown, " / 1000");
            engine::Log::Info(engine::Cat("Player ", playerIndex, " Current I score = ", shown));
        } else {
            if (text) text->text = engine::Cat(target, " / 1000");
            break;
        }
    }
}

namespace {

void PlaySeatParticles(const std::vector<engine::Handle<Arranging::WinParticles>>& list, int seat) {
    // The lists are filled per seat and may be shorter than the table; a seat without an entry
    // simply plays nothing.
    if (seat < 0 || seat >= static_cast<int>(list.size())) return;
    if (Arranging::WinParticles* p = list[static_cast<std::size_t>(seat)].get()) p->Play();
}

}  // namespace

void HazariScore::ShowHandWinParticle(int playerIndex) {
    PlaySeatParticles(handwinParticles, playerIndex);
}

void HazariScore::ShowLastHandWinParticle(int playerIndex) {
    PlaySeatParticles(lastHandWinPrticle, playerIndex);
}

void HazariScore::ShowScoreboard() {
    // Only a finished game is ranked and logged; after an ordinary deal the board just shows the
    // totals.
    if (isGameOver) {
        const std::vector<int> ranked = RankSeats(playerScore);
        // Raised before logging, so the entry carries this match's own number.
        MatchCount() += 1;
        std::vector<double> scores(playerScore.begin(), playerScore.end());
        Commons::LogMatchResult("Hazari", MatchCount(),
                                ranked.empty() ? "draw" : engine::Cat("seat", ranked[0]), scores);
    }
    if (HazariScoreboardUiManager* b = scoreboardUiManager.get()) {
        b->ShowScoreboard(playerScore, isGameOver);
    }
    // The scoreboard's button is the human's next move, once the panel has dropped in.
    Commons::AskAutoplayAfter(*this, 1.5f);
}

}  // namespace Hazari
