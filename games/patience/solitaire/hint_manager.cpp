/*
 * Finds a move with GetOptimalCardMove and plays it as an endless animation until DestroyHint
 * stops it. ShowHint is the shared path for the button, the advert's reward and the introduction,
 * and it ends the game when it finds no move. An empty ghost list is how a hint at the stock is
 * told from one on the cards. The hint count and the introduction flag live in the settings store
 * and outlast the table, while the number of introduction hints shown starts again with each
 * table.
 */
#include "games/patience/solitaire/hint_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/stored_count.h"
#include "engine/tweens.h"
#include "engine/ui/graphic.h"
#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/game_manager.h"
#include "shell/services/ad_manager.h"

namespace Solitaire {
namespace {

bool IntroductionRuns() {
    return engine::ReadStoredFlag({HintManager::IsIntroductionMatch, true, "__Solitaire"});
}

// A ghost takes no taps: the cards under it stay playable.
void NoRaycasts(engine::SceneObject& o) {
    o.Walk([](engine::SceneObject& child) {
        for (engine::Graphic* g : child.GetComponents<engine::Graphic>()) g->raycastTarget = false;
        return true;
    });
}

}  // namespace

int HintManager::RemainingHints() {
    // A refill gives 3 and hints only ever lower the count.
    return static_cast<int>(engine::ReadStoredCount({RemainingHintCountKey, HintCountPerAd,
                                                     HintCountPerAd, "__Solitaire"})
                                .value);
}

void HintManager::Start() {
    _rng = std::make_unique<HintRng>(engine::Random::NewSeed());
    if (engine::RectTransform* border = mDrawPileBorderHolderTrans.get()) {
        // The resting place has to be recorded before a hint moves the border; ShowHint puts a
        // hidden border back here.
        _initDrawPileBorderPos = border->anchoredPosition;
        border->gameObject().SetActive(false);
    }
    SetHintButton();
    if (IntroductionRuns()) {
        // Writes the flag even when it was missing, because DoIntroductionHintIfNeeded asks for
        // the key itself. The count restarts at 0, so a player who leaves after three introduction
        // hints is counted towards five afresh at the next table.
        engine::Prefs::SetInt(IsIntroductionMatch, 1);
        _introductionHintShowCount = 0;
    }
}

void HintManager::SetHintButton() {
    if (!engine::Prefs::HasKey(RemainingHintCountKey))
        engine::Prefs::SetInt(RemainingHintCountKey, HintCountPerAd);
    const int n = RemainingHints();
    // The icon and the number take turns: at 0 the advert icon shows, from 1 up the number does.
    if (engine::SceneObject* icon = mHintAdIconGo.get()) icon->SetActive(n <= 0);
    if (engine::Text* t = mHintCountText.get()) {
        t->gameObject().SetActive(n > 0);
        t->text = std::to_string(n);
    }
}

void HintManager::StopIntroductionHints() {
    engine::Prefs::SetInt(IsIntroductionMatch, 0);
}

void HintManager::OnHintButtonClick() {
    GameManager* game = mGameManager.get();
    // A hint already on show blocks the button, so a double tap is not charged twice.
    if (_isHintShowing || !game || !game->mIsGameInitiated || game->isGameOver() ||
        game->mIsAutoSorting)
        return;
    if (RemainingHints() <= 0) {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        if (ads && ads->CanShowRewardedAd()) {
            // The table may be gone when the reward arrives, so the callback holds a handle and
            // checks it. The refill comes before ShowHint, which then takes its own charge:
            // outside the introduction the count goes from 0 to 3 and then to 2.
            engine::Handle<HintManager> self(this);
            ads->ShowRewardedAd(*this, [self] {
                HintManager* h = self.get();
                if (!h) return;
                engine::Prefs::SetInt(RemainingHintCountKey, HintCountPerAd);
                h->SetHintButton();
                h->ShowHint();
            });
            return;
        }
        // No advert to watch (none ready, or no advert service at all): the refill is free.
        engine::Prefs::SetInt(RemainingHintCountKey, HintCountPerAd);
        SetHintButton();
    }
    ShowHint();
}

void HintManager::ShowHint() {
    BoardManager* board = mBoardManager.get();
    GameManager* game = mGameManager.get();
    // Checked here as well as in the button handler, because the advert's reward comes later, when
    // the game may have ended.
    if (!board || !game || game->isGameOver() || game->mIsAutoSorting) return;
    if (!_rng) _rng = std::make_unique<HintRng>(engine::Random::NewSeed());
    const FoundMove move = GetOptimalCardMove(board->board(), *_rng);
    // This returns before the charge below, so finding no move costs neither a hint nor clock
    // time. GameOver clears an earlier hint itself.
    if (move.IsNone()) {
        game->GameOver(false);
        return;
    }
    // The old ghosts must leave the list before new ones are added to it.
    DestroyHint();
    _lastHint = move;
    engine::Log::Info(engine::Cat("Solitaire: hint ", CardName(move.card), " to ",
                                  CardHolderName(move.kind), " ", move.index));
    if (move.fromStock) {
        // The border over the stock glides towards the waste.
        if (engine::RectTransform* border = mDrawPileBorderHolderTrans.get()) {
            // An earlier hint may still be shrinking the border, and that shrink ends by hiding
            // it. Stop it and the old loop before starting again.
            engine::tw::Kill(border);
            if (_drawPileMoveSeq) _drawPileMoveSeq->Kill();
            if (!border->gameObject().activeSelf()) {
                border->anchoredPosition = _initDrawPileBorderPos;
                border->localScale = {0, 0, 1};
            }
            border->gameObject().SetAsLastSibling();
            border->gameObject().SetActive(true);
            engine::tw::Scale(*border, 1.0f, 0.3f);
            _drawPileMoveSeq = engine::tw::Seq();
            // A glide of 0.6 s and a rest of 0.4 s make one pass a second, repeated until the
            // sequence is killed.
            _drawPileMoveSeq->Append(engine::tw::AnchorPos(*border, mDrawPileBorderTarget, 0.6f))
                ->AppendInterval(0.4f)
                ->SetLoops(-1);
        }
    } else {
        const Board& b = board->board();
        std::vector<int> cards{move.card};
        const Place place = Locate(b, move.card);
        // A pile card takes along the cards lying on it: depth 4 in a pile of 7 gives ghosts for
        // entries 4, 5 and 6. A card from elsewhere goes alone.
        if (place.holder == CardHolder::STACK) {
            cards.clear();
            const auto& pile = b.piles[static_cast<std::size_t>(place.index)];
            for (std::size_t k = static_cast<std::size_t>(place.depth); k < pile.size(); ++k)
                cards.push_back(pile[k].card);
        }
        engine::Vec2 target;
        float offset = 0;
        if (move.kind == CardHolder::SLOT) {
            target = board->layout.slots[static_cast<std::size_t>(move.index)];
        } else {
            const auto& pile = b.piles[static_cast<std::size_t>(move.index)];
            target = pile.empty() ? board->layout.piles[static_cast<std::size_t>(move.index)]
                                  : board->CardPosition(pile.back().card);
            // On an occupied pile the ghosts land below its last card, on an empty one they start
            // at the pile's own position. Three ghosts stop 1, 2 and 3 gaps down with an offset of
            // 1, and 0, 1 and 2 gaps down with an offset of 0.
            offset = pile.empty() ? 0.0f : 1.0f;
        }
        Commons::CardBuilder* builder = board->kit.builder;
        Commons::CardsAnimation* anim = board->kit.animation;
        engine::RectTransform* holder = mHintCardsHolder.get();
        const float gap = board->layout.faceUpGap;
        const engine::Vec2 from = board->CardPosition(move.card);
        for (std::size_t k = 0; k < cards.size() && builder && holder; ++k) {
            const int c = cards[k];
            // A value of 1 is requested as 14; other values pass unchanged.
            engine::RectTransform* ghost =
                builder->GetCardVisual(SuitOf(c), ValueOf(c) == 1 ? 14 : ValueOf(c));
            if (!ghost) continue;
            ghost->gameObject().name = engine::Cat("HintCard", k);
            ghost->gameObject().SetParent(&holder->gameObject(), false);
            NoRaycasts(ghost->gameObject());
            const float kf = static_cast<float>(k);
            ghost->anchoredPosition = {from.x, from.y - gap * kf};
            ghost->localScale = {0, 0, 1};
            if (anim) {
                anim->FlipCard(ghost->gameObject(), 0);
                // A warm tint and a little more size tell the ghost from the card it shows.
                anim->ColorCard(ghost->gameObject(), engine::Color{1, 0.93f, 0.62f, 1}, 0);
            }
            const engine::Vec3 full = builder->cardScale * 1.08f;
            const engine::Vec2 to{target.x, target.y - gap * (kf + offset)};
            // The glide starts when the 0.3 s growth ends, and by then the ghost or this manager
            // may be gone, so both are held by handle.
            engine::Handle<engine::RectTransform> gh(ghost);
            engine::Handle<HintManager> self(this);
            auto grow = engine::tw::Scale(*ghost, full, 0.3f);
            grow->OnComplete([gh, self, to] {
                engine::RectTransform* g = gh.get();
                HintManager* h = self.get();
                if (!g || !h) return;
                auto loop = engine::tw::Seq();
                loop->Append(engine::tw::AnchorPos(*g, to, h->mCardMoveDur))
                    ->AppendInterval(0.6f)
                    ->SetLoops(-1);
                // The loop joins the list after the growth, so a DestroyHint that comes earlier
                // finds no sequence for this ghost and has to kill the ghost's own tween too.
                h->_hintCardSequences.push_back(loop);
            });
            _hintCardTransforms.push_back(gh);
        }
    }
    if (!IntroductionRuns()) {
        // The count stops at 0. It is stored before SetHintButton runs, because the button reads
        // the number from the store.
        engine::Prefs::SetInt(RemainingHintCountKey, std::max(0, RemainingHints() - 1));
        game->IncreaseTimer(10);
        SetHintButton();
    }
    _isHintShowing = true;
}

void HintManager::DestroyHint() {
    for (const engine::TweenPtr& s : _hintCardSequences) {
        if (s) s->Kill();
    }
    _hintCardSequences.clear();
    if (!_hintCardTransforms.empty()) {
        for (const auto& h : _hintCardTransforms) {
            engine::RectTransform* g = h.get();
            if (!g) continue;
            engine::tw::Kill(g);
            // The ghosts go on shrinking for 0.15 s after the list is emptied. Each callback keeps
            // its own handle and destroys its own ghost, so a new hint can fill the list
            // meanwhile.
            engine::tw::Scale(*g, 0.0f, 0.15f)->OnComplete([h] {
                if (engine::RectTransform* gone = h.get())
                    engine::SceneObject::Destroy(&gone->gameObject());
            });
        }
        _hintCardTransforms.clear();
    } else if (engine::RectTransform* border = mDrawPileBorderHolderTrans.get();
               border && border->gameObject().activeSelf()) {
        if (_drawPileMoveSeq) _drawPileMoveSeq->Kill();
        engine::tw::Kill(border);
        engine::Handle<engine::RectTransform> h(border);
        // The border is used again by later hints, so it is hidden at the end of the shrink, not
        // destroyed.
        engine::tw::Scale(*border, 0.0f, 0.15f)->OnComplete([h] {
            if (engine::RectTransform* b = h.get()) b->gameObject().SetActive(false);
        });
    }
    _isHintShowing = false;
}

void HintManager::DoIntroductionHintIfNeeded() {
    // A missing flag counts as over here; the table's start has stored it by then.
    if (!engine::Prefs::HasKey(IsIntroductionMatch) || !IntroductionRuns()) return;
    BoardManager* board = mBoardManager.get();
    GameManager* game = mGameManager.get();
    if (!board || !game || game->isGameOver()) return;
    // With no move left the no-more-moves popup speaks; a hint would end the game under it.
    if (!IsThereAnyCardMove(board->board())) return;
    ++_introductionHintShowCount;
    ShowHint();
    // Stop after the hint, not before: ShowHint reads the flag, and clearing it early would charge
    // the fifth hint and add 10 s to the clock.
    if (_introductionHintShowCount >= IntroductionHintCount) StopIntroductionHints();
}

}  // namespace Solitaire
