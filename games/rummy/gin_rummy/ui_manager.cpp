/*
 * Moves the table from play to the round-over board and runs that board as a chain of tweens,
 * where the completion of one step starts the next. MoveCardsToBoard keeps the caller's callback
 * in _onRoundOverBoardAnimComplete, lays out seat 0 and then seat 1, and darkens a last group that
 * is not valid. ShowRoundScores then flies the deadwood counts into the total, MergeBonus adds the
 * bonus, and MoveTotalWinScoreToPlayer takes the sum to the winner and hands the kept callback on.
 * HideRoundEnd puts the board away.
 */
#include "games/rummy/gin_rummy/ui_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/player.h"
#include "games/rummy/gin_rummy/player_and_ai.h"
#include "games/rummy/gin_rummy/player_ui_manager.h"
#include "games/rummy/gin_rummy/table_sounds.h"
#include "games/rummy/gin_rummy/timer_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/animations.h"

namespace GinRummy {

using Commons::Animations;

void UIManager::SetGameData() {
    if (engine::Text* t = mFinishLinePointCountText.get())
        t->text =
            std::to_string(mGameManager ? mGameManager->mGameOverPointCount : kGameOverPointCount) +
            " PT";
}

// Hands and seats are paired by index up to the shorter of the two lists, so a surplus hand or
// seat is left alone.
void UIManager::DistributeInitialCards(const std::vector<CardPairs>& perSeat) {
    for (std::size_t s = 0; s < perSeat.size() && s < mPlayers.size(); ++s)
        mPlayers[s]->SetCards(perSeat[s]);
}

void UIManager::ShowAllBoardElements() {
    Animations::ToggleCanvasGroup(mDecksHolderCg.get(), true, 0.5f);
    Animations::ToggleCanvasGroup(mWoodCountHolderCg.get(), true, 0.5f);
    if (mTimerManager) mTimerManager->ShowTimer(0.5f);
}

void UIManager::HideAllBoardElements(std::function<void()> callback) {
    Animations::ToggleCanvasGroup(mDecksHolderCg.get(), false, 0.3f);
    Animations::ToggleCanvasGroup(mWoodCountHolderCg.get(), false, 0.3f);
    if (!mPlayers.empty() && mPlayers[0]->mPlayerProfile)
        mPlayers[0]->mPlayerProfile->ToggleIndication(false);
    if (mPlayerUIManager) {
        mPlayerUIManager->DeactivateCardArrows(0.35f);
        mPlayerUIManager->ToggleBestSortButton(false, false);
        mPlayerUIManager->HideAllButtons(false);
    }
    // Seat 0 is stored as the common base type, and the cast yields null when it is not a Player,
    // in which case the call is left out.
    if (!mPlayers.empty())
        if (auto* human = dynamic_cast<Player*>(mPlayers[0])) human->OnRoundOver();
    if (mTimerManager) {
        mTimerManager->HideTimer(0.3f);
        // HideTimer only fades the bar. ResetTimer is what kills the countdown, without which the
        // human's OnTimerEnd could still run after the round is over.
        mTimerManager->ResetTimer(nullptr);
    }
    // The wait matches the 0.3 second fades of the decks, the wood count and the timer.
    engine::tw::DelayedCall(0.3f, std::move(callback))->SetLink(*this);
}

// The callback comes two seconds after the banner starts, or at once when there is no banner, so
// the round goes on either way.
void UIManager::ShowKnockOrGinAnim(bool isGin, std::function<void()> callback) {
    engine::CanvasGroup* banner = mRoundOverGinOrKnockAnimCg.get();
    if (!banner) {
        if (callback) callback();
        return;
    }
    if (engine::Text* t = mRoundOverGinOrKnockText.get()) t->text = isGin ? "GIN!" : "KNOCK!";
    engine::SceneObject& o = banner->gameObject();
    engine::RectTransform& rt = o.transform();
    // A tween left from an earlier showing, such as the shrink after a knock, would compete with
    // the new pop and could end by hiding the banner again.
    engine::tw::Kill(&rt);
    engine::tw::Kill(banner);
    o.SetActive(true);
    o.SetAsLastSibling();
    banner->alpha = 1;
    rt.localScale = {0.3f, 0.3f, 1};
    engine::tw::Scale(rt, 1, 0.35f)->SetEase(engine::Ease::OutBack);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
    engine::Handle<engine::SceneObject> go(&o);
    engine::tw::DelayedCall(2.0f, [go, isGin, callback = std::move(callback)] {
        if (engine::SceneObject* g = go.get()) {
            // A gin banner vanishes at once, while a knock banner shrinks for 0.3 seconds. The
            // callback below does not wait for that shrink, so the next step overlaps it.
            if (isGin) {
                g->SetActive(false);
            } else {
                engine::tw::Scale(g->transform(), 0, 0.3f)->OnComplete([go] {
                    if (engine::SceneObject* h = go.get()) h->SetActive(false);
                });
            }
        }
        if (callback) callback();
    })->SetLink(*this);
}

void UIManager::MoveCardsToBoard(std::function<void()> callback) {
    // Kept in a member because it is due only at the far end of the chain, when
    // MoveTotalWinScoreToPlayer reads it.
    _onRoundOverBoardAnimComplete = std::move(callback);
    if (engine::CanvasGroup* board = mRoundOverHolderCg.get()) {
        board->gameObject().SetActive(true);
        board->alpha = 1;
    }
    if (engine::Text* title = mRoundOverTitleText.get()) {
        const RoundOverType type =
            mGameManager ? mGameManager->mRoundOverType : RoundOverType::DRAW;
        const int caller = mGameManager ? mGameManager->mRoundOverCallPlayerIndex : -1;
        const int winner = mGameManager ? mGameManager->mRoundWinnerPlayerIndex : 0;
        // Any caller index but 0 reads as the opponent, including the -1 used without a game
        // manager; a draw ignores the name. Caller and winner are separate: caller 1 with a knock
        // and winner 0 gives "Opponent knocked - you win the round".
        std::string who = caller == 0 ? "You" : "Opponent";
        std::string line = type == RoundOverType::GIN     ? who + " went Gin"
                           : type == RoundOverType::KNOCK ? who + " knocked"
                                                          : "The stock ran out";
        line += winner == 0 ? " - you win the round" : " - the opponent wins the round";
        title->text = line;
    }
    RepositionCards(0, [this] {
        auto next = [this] {
            RepositionCards(1, [this] {
                const bool valid = mPlayers.size() > 1 && mPlayers[1]->IsLastGroupValid();
                if (valid) {
                    ShowRoundScores();
                } else {
                    SetLastGroupBackground(1, [this] { ShowRoundScores(); });
                }
            });
        };
        if (!mPlayers.empty() && !mPlayers[0]->IsLastGroupValid()) {
            SetLastGroupBackground(0, nullptr);
            // Seat 1 starts after the same half second that the dark strip of seat 0 takes to
            // grow. That strip gets no callback of its own, so this delay alone keeps the two in
            // order.
            engine::tw::DelayedCall(0.5f, next)->SetLink(*this);
        } else {
            next();
        }
    });
}

// Lays one seat's groups out in a single row and calls back when the last card has landed. It also
// records the size of the last group and the position of its first card, which
// SetLastGroupBackground reads, so it has to run before that method for the same seat.
void UIManager::RepositionCards(int seat, std::function<void()> callback) {
    const auto s = static_cast<std::size_t>(seat);
    engine::RectTransform* holder = mRoundOverPlayerICardsHolderTrans[s].get();
    if (s >= mPlayers.size() || !holder) {
        if (callback) callback();
        return;
    }
    const auto groups = mPlayers[s]->GetGroupICardTransforms();
    const Commons::CardBuilder* builder = mPlayers[s]->mCardBuilder.get();
    // The row is centred on its holder.
    int cards = 0;
    for (const auto& g : groups) cards += static_cast<int>(g.size());
    // There is one card gap between neighbours and an extra group gap at each group border. Groups
    // of 3, 3 and 4 cards make nine card gaps and two group gaps, and starting at minus half of
    // that puts the middle of the row at 0.
    const float width =
        mRoundOverCardXGap * static_cast<float>(std::max(cards - 1, 0)) +
        mRoundOverGroupXGap * static_cast<float>(std::max(static_cast<int>(groups.size()) - 1, 0));
    float x = -width / 2;
    float delay = 0;
    _boardLastGroupSize[s] = groups.empty() ? 0 : static_cast<int>(groups.back().size());
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        for (std::size_t ci = 0; ci < groups[gi].size(); ++ci) {
            engine::RectTransform* v = groups[gi][ci].get();
            // Recorded before the null check, so the strip has its starting point even when this
            // card has no view. A missing view also keeps its place in the row, since x and delay
            // advance regardless.
            if (gi + 1 == groups.size() && ci == 0) _boardFirstCardPos[s] = {x, 0};
            if (v) {
                engine::SceneObject& o = v->gameObject();
                // Stops tweens the card still has from the hand, which would pull against the move
                // to the board.
                engine::tw::Kill(v);
                o.SetParent(&holder->gameObject(), true);
                // Done in row order, so each card ends up after its left neighbour among the
                // holder's children.
                o.SetAsLastSibling();
                engine::tw::AnchorPos(*v, {x, 0}, mRoundOverCardMoveDur)->SetDelay(delay);
                engine::tw::Scale(*v, {mRoundOverCardScale, mRoundOverCardScale, 1},
                                  mRoundOverCardMoveDur)
                    ->SetDelay(delay);
                engine::tw::LocalRotate(*v, {0, 0, 0}, mRoundOverCardMoveDur)->SetDelay(delay);
                if (builder) {
                    Commons::ShowCardChild(o, builder->cardLeftShadowIndex, true);
                    Commons::ShowCardChild(o, builder->cardOverallShadowIndex, false);
                }
                if (Commons::IsCardFaceDown(o, builder))
                    if (Commons::CardsAnimation* anim = mPlayers[s]->mCardsAnimation.get())
                        anim->FlipCard(o, mRoundOverCardMoveDur);
            }
            delay += mRoundOverDelayPerCardMove;
            x += mRoundOverCardXGap;
        }
        delay += mRoundOverDelayPerGroupMove;
        x += mRoundOverGroupXGap;
    }
    // After the loop, delay has already moved past the last card by one card step and one group
    // step, so both come off to get that card's start. Ten cards in three groups leave 10 card
    // steps and 3 group steps, and the last card starts after 9 and 2. With no groups the max
    // keeps the start at 0 and only the move time remains.
    const float done =
        std::max(0.0f, delay - mRoundOverDelayPerGroupMove - mRoundOverDelayPerCardMove) +
        mRoundOverCardMoveDur;
    engine::tw::DelayedCall(done, std::move(callback))->SetLink(*this);
}

// Grows a dark strip behind the last group of a seat, from its left edge to the right. With no
// strip object or no cards in that group, the callback runs at once.
void UIManager::SetLastGroupBackground(int seat, std::function<void()> callback) {
    const auto s = static_cast<std::size_t>(seat);
    engine::RectTransform* bg = mRoundOverPlayerILastGroupBackgroundTrans[s].get();
    const int n = _boardLastGroupSize[s];
    if (!bg || n <= 0) {
        if (callback) callback();
        return;
    }
    const float w = 150 * mRoundOverCardScale;
    const float h = 210 * mRoundOverCardScale;
    // A pivot at the left edge keeps that edge fixed while the width grows.
    bg->pivot = {0, 0.5f};
    bg->anchoredPosition = {_boardFirstCardPos[s].x - w / 2 - mRoundOverDarkOverlayXGap / 2,
                            _boardFirstCardPos[s].y};
    bg->sizeDelta = {0, h + 40};
    bg->gameObject().SetAsFirstSibling();
    bg->gameObject().SetActive(true);
    // The strip reaches half of mRoundOverDarkOverlayXGap beyond the cards on both sides. With
    // card scale 1, overlay gap 20, card gap 50, three cards and the first at x = 0, it starts at
    // -75 - 10 = -85 and is 20 + 150 + 100 = 270 wide, ending at 185, while the last card spans 25
    // to 175.
    const float target =
        mRoundOverDarkOverlayXGap + w + mRoundOverCardXGap * static_cast<float>(n - 1);
    if (target <= 0) {
        if (callback) callback();
        return;
    }
    engine::tw::Size(*bg, {target, h + 40}, 0.5f)
        ->OnComplete([this, callback = std::move(callback)] {
            if (mGameManager) PlayClip(mGameManager->mLastCardDiscardAudioClip);
            if (callback) callback();
        });
}

void UIManager::UpdateChipAmountText(engine::Text* text, int prevChipCount, int targetChipCount) {
    if (!text) return;
    text->text = std::to_string(prevChipCount);
    engine::Handle<engine::Text> label(text);
    engine::tw::Int(prevChipCount, targetChipCount, 0.5f,
                    [label](int v) {
                        if (engine::Text* t = label.get()) t->text = std::to_string(v);
                    })
        ->SetLink(*this)
        ->OnComplete([label, targetChipCount] {
            if (engine::Text* t = label.get()) t->text = std::to_string(targetChipCount);
        });
}

// Both badges run side by side, and only the one of the last seat goes on to the total, so that
// step starts once. A seat without a badge is skipped, but if it is the last seat it starts the
// total itself.
void UIManager::ShowRoundScores() {
    const engine::RectTransform* total =
        mRoundOverTotalScoreHolderCg ? &mRoundOverTotalScoreHolderCg->transform() : nullptr;
    for (std::size_t i = 0; i < mPlayers.size() && i < 2; ++i) {
        engine::CanvasGroup* badge = mRoundOverPlayerIDeadwoodCountHolderCg[i].get();
        if (!badge) {
            if (i + 1 == mPlayers.size()) AnimateTotalDeadwoodCount();
            continue;
        }
        engine::RectTransform& t = badge->transform();
        // The badge's resting place is remembered before it flies off, and restored once it is
        // hidden, so the next round finds it there.
        const engine::Vec2 home = t.anchoredPosition;
        t.localScale = {0.5f, 0.5f, 1};
        badge->gameObject().SetAsLastSibling();
        badge->alpha = 0;
        badge->gameObject().SetActive(true);
        engine::tw::Fade(*badge, 1, 0.3f);
        engine::Text* text = mRoundOverPlayerIDeadwoodCountText[i].get();
        if (text) text->text = "0";
        const int deadwood = mPlayers[i]->mDeadWoodCount;
        const bool isLast = i + 1 == std::min<std::size_t>(mPlayers.size(), 2);
        // Without a total badge the target is the badge's own place: it stays put, but the tween
        // still completes and carries the chain on.
        const engine::Vec2 to = total ? total->anchoredPosition : home;
        engine::Handle<engine::CanvasGroup> h(badge);
        engine::tw::Scale(t, 1, 0.3f)->OnComplete([this, h, text, deadwood, home, to, isLast, i] {
            UpdateChipAmountText(text, 0, deadwood);
            engine::CanvasGroup* b = h.get();
            if (!b) return;
            engine::tw::AnchorPos(b->transform(), to, 0.3f)
                ->SetDelay(1.0f)
                ->OnComplete([this, h, home, isLast, i] {
                    if (engine::CanvasGroup* g = h.get()) {
                        g->gameObject().SetActive(false);
                        g->transform().anchoredPosition = home;
                    }
                    engine::Log::Info(engine::Cat("__ShowRoundScores: Merge Complete For ", i));
                    if (isLast) AnimateTotalDeadwoodCount();
                });
        });
    }
    // With no seats the loop has nothing to start the total from.
    if (mPlayers.empty()) AnimateTotalDeadwoodCount();
}

void UIManager::AnimateTotalDeadwoodCount() {
    const RoundPoints points = mGameManager ? mGameManager->mRoundPoints : RoundPoints{};
    const int total = points.basePoints;
    engine::CanvasGroup* badge = mRoundOverTotalScoreHolderCg.get();
    if (engine::Text* t = mRoundOverTotalScoreText.get()) t->text = std::to_string(total);
    // Takes the bonus alone and adds the base points itself, so callers must not pass the sum.
    // With base 18 and bonus 25 it sends 43 on to the winner.
    auto merged = [this, total](int bonus) {
        const int sum = total + bonus;
        const int winner = mGameManager ? mGameManager->mRoundWinnerPlayerIndex : 0;
        // The win clip is tied to the human reaching the limit, judged by adding this round's sum
        // to mPointCount: 30 points plus 43 passes a limit of 50. An opponent's win plays nothing
        // here.
        if (winner == 0 && !mPlayers.empty() && mGameManager &&
            mPlayers[0]->mPointCount + sum >= mGameManager->mGameOverPointCount) {
            if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get())
                PlayClip(g->mGameWinAudioComplete);
        }
        engine::tw::DelayedCall(0.7f, [this, sum] {
            MoveTotalWinScoreToPlayer(sum);
        })->SetLink(*this);
    };
    if (!badge) {
        // With no badge to merge into, the bonus is added without its animation.
        merged(points.bonus);
        return;
    }
    badge->alpha = 1;
    badge->transform().localScale = {1, 1, 1};
    badge->gameObject().SetActive(true);
    engine::RectTransform& t = badge->transform();
    auto pop = engine::tw::Seq()->SetLink(*this);
    pop->Append(engine::tw::Scale(t, 1.1f, 0.15f));
    pop->Append(engine::tw::Scale(t, 1.0f, 0.15f));
    pop->AppendCallback([this, merged, total] { MergeBonus(merged, total, 0.3f); });
}

// Flies the bonus badge into the total and counts the total up, then hands the bonus to the
// callback. A zero bonus, or a missing badge, skips the flight and calls back directly.
void UIManager::MergeBonus(std::function<void(int)> callback, int totalScoreCount, float moveDur) {
    const int bonus = mGameManager ? mGameManager->mRoundPoints.bonus : 0;
    engine::Log::Info(engine::Cat("__MergeBonus: bonusCount = ", bonus));
    if (bonus == 0) {
        callback(0);
        return;
    }
    // Every ending other than a gin uses the knock badge, so a bonus for beating a knocker shows
    // there as well.
    const bool isGin = mGameManager && mGameManager->mRoundOverType == RoundOverType::GIN;
    engine::CanvasGroup* badge =
        isGin ? mRoundOverGinBonusHolderCg.get() : mRoundOverKnockBonusHolderCg.get();
    engine::CanvasGroup* total = mRoundOverTotalScoreHolderCg.get();
    if (!badge || !total) {
        callback(bonus);
        return;
    }
    engine::RectTransform& t = badge->transform();
    const engine::Vec2 home = t.anchoredPosition;
    badge->alpha = 0;
    badge->gameObject().SetActive(true);
    engine::tw::Fade(*badge, 1, 0.2f);
    engine::Handle<engine::CanvasGroup> h(badge);
    engine::tw::AnchorPos(t, total->transform().anchoredPosition, moveDur)
        ->SetDelay(0.7f)
        ->OnComplete([this, h, home, totalScoreCount, bonus, callback] {
            if (engine::CanvasGroup* b = h.get()) {
                b->gameObject().SetActive(false);
                b->transform().anchoredPosition = home;
            }
            UpdateChipAmountText(mRoundOverTotalScoreText.get(), totalScoreCount,
                                 totalScoreCount + bonus);
            engine::CanvasGroup* tot = mRoundOverTotalScoreHolderCg.get();
            if (!tot) {
                callback(bonus);
                return;
            }
            auto pop = engine::tw::Seq()->SetLink(*this);
            pop->Append(engine::tw::Scale(tot->transform(), 1.1f, 0.15f));
            pop->Append(engine::tw::Scale(tot->transform(), 1.0f, 0.15f));
            pop->AppendCallback([callback, bonus] { callback(bonus); });
        });
}

// Ends the chain: the winner's seat receives the sum together with the kept callback. With no such
// seat only the callback runs, and with no badge or score label the sum is added without a flight.
void UIManager::MoveTotalWinScoreToPlayer(int total) {
    const int winner = mGameManager ? mGameManager->mRoundWinnerPlayerIndex : 0;
    PlayerAndAi* seat = winner >= 0 && winner < static_cast<int>(mPlayers.size())
                            ? mPlayers[static_cast<std::size_t>(winner)]
                            : nullptr;
    std::function<void()> done = _onRoundOverBoardAnimComplete;
    engine::CanvasGroup* badge = mRoundOverTotalScoreHolderCg.get();
    engine::Text* target = seat ? seat->mPointCountText.get() : nullptr;
    if (!seat) {
        if (done) done();
        return;
    }
    if (!badge || !target) {
        seat->AddPointScoreText(total, done);
        return;
    }
    engine::RectTransform& t = badge->transform();
    // The flight aims at a label elsewhere on the table, so it works with world positions, and the
    // way back has to be restored with SetPosition rather than as an anchored position.
    const engine::Vec3 home = t.position();
    engine::Handle<engine::CanvasGroup> h(badge);
    engine::tw::Move(t, target->transform().position(), 0.7f)
        ->OnComplete([h, home, seat, total, done] {
            // The score is handed over before the badge is checked, so it counts even if the badge
            // has gone. The shrink that follows is only tidying up and does not hold back the
            // callback.
            seat->AddPointScoreText(total, done);
            engine::CanvasGroup* b = h.get();
            if (!b) return;
            engine::Handle<engine::CanvasGroup> hh(b);
            engine::tw::Scale(b->transform(), 0, 0.28f)->OnComplete([hh, home] {
                if (engine::CanvasGroup* c = hh.get()) {
                    c->gameObject().SetActive(false);
                    c->transform().SetPosition(home);
                    // Shrinking left the scale at 0, so it is put back while the badge is hidden.
                    c->transform().localScale = {1, 1, 1};
                }
            });
        });
    // This swell runs alongside the move and ends well before the 0.7 seconds are up, so it does
    // not meet the shrink on the same scale.
    engine::tw::Scale(t, 1.1f, 0.14f);
}

void UIManager::HideRoundEnd() {
    for (const auto& bgh : mRoundOverPlayerILastGroupBackgroundTrans) {
        engine::RectTransform* bg = bgh.get();
        if (!bg || !bg->gameObject().activeSelf()) continue;
        engine::Handle<engine::SceneObject> go(&bg->gameObject());
        // Only the width closes, with the height kept, which reverses the way the strip grew.
        engine::tw::Size(*bg, {0, bg->sizeDelta.y}, 0.3f)->OnComplete([go] {
            if (engine::SceneObject* g = go.get()) g->SetActive(false);
        });
    }
    if (engine::CanvasGroup* board = mRoundOverHolderCg.get()) {
        engine::Handle<engine::SceneObject> go(&board->gameObject());
        // The fade outlasts the 0.3 second closing of the strips, so they finish before the board
        // is switched off. The alpha stays at 0 until MoveCardsToBoard sets it to 1 again.
        engine::tw::Fade(*board, 0, 0.35f)->OnComplete([go] {
            if (engine::SceneObject* g = go.get()) g->SetActive(false);
        });
    }
}

}  // namespace GinRummy
