/*
 * Plays the looping hint demo and keeps the count of hints that pays for it. A click asks the
 * rules for the best placement, builds a copy of that hand card and hands it to Loop, which
 * schedules itself again until StopHint clears _isHintPlaying and kills the sequence. The count is
 * written to the prefs whenever it changes, and the button's number and advert icon follow it. The
 * glow runs separately on delayed calls, which a generation number makes void once a newer call
 * has come.
 */
#include "games/grid/tavlo/hint_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/tweens.h"
#include "games/grid/tavlo/grid_manager.h"
#include "games/grid/tavlo/player.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_manager.h"

namespace Tavlo {
namespace {

// The function-local static gives the mark component and the public accessor one shared counter.
int& LiveDemoCards() {
    static int count = 0;
    return count;
}

// Counts the demo views alive, so a test can see that ended demos leave none behind.
class DemoCardMark : public engine::Component {
public:
    void Awake() override { ++LiveDemoCards(); }
    void OnDestroy() override { --LiveDemoCards(); }
};

}  // namespace

int HintManager::liveDemoCards() {
    return LiveDemoCards();
}

// The maximum is passed both as the starting value and as the limit.
engine::StoredCountRead HintManager::ReadHintCount(int maxHintCount) {
    return engine::ReadStoredCount(
        {kRemainingHintCountKey, maxHintCount, maxHintCount, "__HintCount"});
}

// Loads the count before SetHintCount, which writes it back to the prefs and shows it. In the
// first game the button is scaled to nothing rather than deactivated; ShowHintButton later grows
// it from there.
void HintManager::Start() {
    const engine::StoredCountRead stored = ReadHintCount(maxHintCount);
    _remainingHintCount = static_cast<int>(stored.value);
    const bool firstGamePlayed = FirstGamePlayed();
    if (!firstGamePlayed) {
        if (engine::RectTransform* b = hintButtonTrans.get()) b->localScale = {0, 0, 0};
    }
    engine::Log::Info(engine::Cat("__HintCount: _remainingHintCount = ", _remainingHintCount));
    if (stored.status != engine::StoredCountRead::Status::Missing) {
        engine::Log::Info(engine::Cat("__HintCount: stored value = ", stored.value));
    }
    SetHintCount();
    if (firstGamePlayed) ShowHintOnAdStatus();
}

// Call after each change of the count. At zero the number gives way to the advert icon.
void HintManager::SetHintCount() {
    engine::Prefs::SetInt(kRemainingHintCountKey, _remainingHintCount);
    const bool isEmpty = _remainingHintCount <= 0;
    if (engine::Text* t = remainingHintCountText.get()) {
        t->text = std::to_string(_remainingHintCount);
        t->gameObject().SetActive(!isEmpty);
    }
    if (engine::SceneObject* icon = hintAdIconGo.get()) icon->SetActive(isEmpty);
}

// Finds and plays a hint. A call for the initial game skips the click sound, the turn and replay
// checks and the count. None of the early returns here spends a hint: the count drops only at the
// end, for example from 10 to 9.
void HintManager::OnHintButtonClick(bool isInitialGame) {
    engine::Log::Info(
        engine::Cat("__OnHintButtonClick: _remainingHintCount = ", _remainingHintCount));
    const bool giving = player && player->isGivingCard;
    engine::Log::Info(
        engine::Cat("__OnHintButtonClick: player.isGivingCard = ", giving ? "True" : "False"));
    if (!isInitialGame) {
        if (Commons::AudioManager* a = Commons::AudioManager::Instance.get())
            a->PlayButtonClickSound();
        // A click during a running demo or outside the player's turn is ignored, before any advert
        // is considered.
        if (_isHintPlaying || !giving) return;
        if (_remainingHintCount <= 0) {
            Commons::AdManager* ads = Commons::AdManager::Instance.get();
            if (!ads || !ads->CanShowRewardedAd()) {
                // With no advert to show, the refill is immediate. ResetHintCount calls back into
                // this method, now with 2 hints, so it does not come through this branch again.
                ResetHintCount(2);
                return;
            }
            // The reward is dropped when the table has gone by the time it is earned.
            engine::Handle<HintManager> self(this);
            ads->ShowRewardedAd(*this, [self] {
                if (self) self->ResetHintCount(2);
            });
            return;
        }
    }
    engine::Log::Info("__OnHintButtonClick: SetCardAndTargetPosition(_)");
    // Chosen anew for each click, since both hand and board change between turns.
    SetCardAndTargetPosition();
    if (!player || _hintCardIndex < 0 || !gridManager) return;
    const auto i = static_cast<std::size_t>(_hintCardIndex);
    if (i >= player->cards.size() || i >= player->cardTransforms.size()) return;
    engine::RectTransform* slot = gridManager->SlotAt(_hintSlotIndex);
    engine::RectTransform* handView = player->cardTransforms[i].get();
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    if (!slot || !handView || !builder) return;
    // Must come before the new view is stored in _demoCardTrans: StopHint shrinks and destroys
    // whatever view that handle holds. A call for the initial game can arrive with a demo still
    // running.
    StopHint();
    const Commons::Card& card = *player->cards[i];
    engine::RectTransform* demo = builder->GetCardVisual(card.cardType(), card.value());
    if (!demo) return;
    demo->gameObject().name = "HintCard";
    demo->gameObject().AddComponent<DemoCardMark>();
    if (Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get())
        anim->FlipCard(demo->gameObject(), 0);
    _demoCardTrans = demo;
    DoDemoAnimation(handView, slot);
    if (!isInitialGame) {
        _remainingHintCount -= 1;
        SetHintCount();
        if (_remainingHintCount <= 0) ShowHintOnAdStatus();
    }
}

// Refills the count and plays the hint that was asked for, so a refill to 2 leaves 1. If the turn
// has ended meanwhile, the click returns early and both hints remain.
void HintManager::ResetHintCount(int hintCount) {
    engine::Log::Info("__OnRewardedAdShowComplete: Ad watching completed!");
    _remainingHintCount = hintCount;
    SetHintCount();
    OnHintButtonClick(false);
    if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) ads->ShowInterstitialAd();
}

void HintManager::SetCardAndTargetPosition() {
    // Cleared first, so that an empty hand or a board without a placement leaves index -1, which
    // the caller takes as no hint.
    _hintSlotIndex = {};
    _hintCardIndex = -1;
    if (!gridManager || !player) return;
    std::vector<Face> hand;
    for (const auto& c : player->cards) hand.push_back(FaceOf(*c));
    if (const auto best = BestPlacement(gridManager->board(), hand, engine::Log::Info)) {
        _hintSlotIndex = best->slot;
        _hintCardIndex = best->cardIndex;
    }
}

void HintManager::DoDemoAnimation(engine::RectTransform* cardTrans,
                                  engine::RectTransform* slotTrans) {
    engine::RectTransform* demo = _demoCardTrans.get();
    engine::RectTransform* parent = hintCardsParent.get();
    if (!demo || !parent || !cardTrans || !slotTrans) return;
    // Set before Loop, which returns at once while the flag is false.
    _isHintPlaying = true;
    demo->gameObject().SetParent(&parent->gameObject(), false);
    demo->gameObject().SetActive(true);
    if (engine::RectTransform* cursor = cursorTrans.get()) {
        // As a child of the demo card, the pointer moves and scales with it and needs no tweens
        // for the journey.
        cursor->gameObject().SetParent(&demo->gameObject(), false);
        cursor->anchoredPosition = {0, 0};
    }
    Loop(cardTrans, slotTrans);
}

// One round of the demo. Positions are read again each time, so a round follows the hand card and
// the slot if they have moved. It stops by itself when the demo card, the hand card or the slot is
// gone, or after StopHint.
void HintManager::Loop(engine::Handle<engine::RectTransform> cardTrans,
                       engine::Handle<engine::RectTransform> slotTrans) {
    engine::RectTransform* demo = _demoCardTrans.get();
    if (!demo || !cardTrans || !slotTrans || !_isHintPlaying) return;
    demo->SetPosition(cardTrans->position());
    demo->localEulerAngles = {0, 0, 0};
    demo->localScale = playerCardScale;
    if (engine::RectTransform* cursor = cursorTrans.get()) {
        cursor->localScale = {0, 0, 0};
        cursor->gameObject().SetActive(true);
        engine::tw::Scale(*cursor, {1, 1, 1}, 0.35f);
    }
    // The board's cards lie at the board's scale.
    engine::Vec3 board = gridManager ? gridManager->cardScaleInBoard : engine::Vec3{1, 1, 1};
    if (gridManager && gridManager->cardSpacesHolderTrans && hintCardsParent) {
        const engine::Vec3 s = gridManager->cardSpacesHolderTrans->lossyScale();
        const engine::Vec3 here = hintCardsParent->lossyScale();
        // Converts the scale from the holder's space to that of the demo's parent. With a card
        // scale of 1.05, a holder at 0.8 and a parent at 1, the demo grows to 0.84 and looks as
        // large as a placed card. A zero parent scale would divide by zero, so the plain board
        // scale stays.
        if (here.x != 0 && here.y != 0)
            board = {board.x * s.x / here.x, board.y * s.y / here.y, board.z};
    }
    engine::Handle<HintManager> self(this);
    _demoCardActionSeq = engine::tw::Seq();
    // A round takes 5.05 s: wait 0.65, grow 0.35, pause 0.25, travel 0.45, rest 1, shrink 0.35,
    // then 2 s until the next. The pointer's own growth of 0.35 s fits in the first wait.
    _demoCardActionSeq->AppendInterval(0.65f)
        ->Append(engine::tw::Scale(*demo, board, 0.35f))
        ->AppendInterval(0.25f)
        ->Append(engine::tw::Move(*demo, slotTrans->position(), 0.45f))
        ->AppendInterval(1.0f)
        ->Append(engine::tw::Scale(*demo, {0, 0, 0}, 0.35f))
        ->AppendInterval(2.0f)
        ->AppendCallback([self, cardTrans, slotTrans] {
            if (self) self->Loop(cardTrans, slotTrans);
        })
        ->SetLink(*this);
}

// Can be called with no demo running; it then just resets the state. The sequence is killed first
// so that its callback cannot start another round on a view about to go.
void HintManager::StopHint() {
    if (_demoCardActionSeq) _demoCardActionSeq->Kill();
    _demoCardActionSeq = nullptr;
    _isHintPlaying = false;
    engine::RectTransform* demo = _demoCardTrans.get();
    _demoCardTrans = nullptr;
    if (!demo) return;
    // The pointer stays with the table for the next demo.
    if (engine::RectTransform* cursor = cursorTrans.get()) {
        cursor->gameObject().SetActive(false);
        // The pointer has to leave the demo card before that is destroyed, or it would go with its
        // parent.
        if (engine::RectTransform* parent = hintCardsParent.get())
            cursor->gameObject().SetParent(&parent->gameObject(), false);
    }
    engine::tw::Kill(demo);
    engine::Handle<engine::SceneObject> go(&demo->gameObject());
    // The demo view is destroyed once it has shrunk away: each hint makes a new one.
    engine::tw::Scale(*demo, {0, 0, 0}, 0.35f)->OnComplete([go] {
        if (engine::SceneObject* g = go.get()) engine::SceneObject::Destroy(g);
    });
}

// Switching on waits 2 s, glows for 2 s and switches itself off. Switching off also cancels a glow
// that is still waiting.
void HintManager::ToggleHintGlow(bool isActive) {
    // With no hints left the glow is not started, but switching off still gets through.
    if (isActive && _remainingHintCount <= 0) return;
    engine::RectTransform* glow = hintButtonLightTrans.get();
    // Delayed calls are not cancelled but outdated. If switching on makes the generation 5 and a
    // card is played a second later, switching off makes it 6; the waiting call still carries 5
    // and returns.
    ++_glowGeneration;
    if (_hintGlowRotateTween) _hintGlowRotateTween->Kill();
    if (_hintGlowScaleTween) _hintGlowScaleTween->Kill();
    if (!glow) return;
    engine::tw::Kill(glow);
    if (!isActive) {
        _hintGlowScaleTween = engine::tw::Scale(*glow, {0, 0, 0}, 0.35f);
        return;
    }
    const int generation = _glowGeneration;
    engine::Handle<HintManager> self(this);
    engine::Handle<engine::RectTransform> gh(glow);
    Invoke(
        [self, gh, generation] {
            HintManager* h = self.get();
            engine::RectTransform* g = gh.get();
            if (!h || !g || h->_glowGeneration != generation) return;
            g->localScale = {0, 0, 0};
            g->localEulerAngles = {0, 0, 0};
            g->gameObject().SetActive(true);
            h->_hintGlowScaleTween = engine::tw::Scale(*g, {1, 1, 1}, 0.35f);
            h->_hintGlowRotateTween =
                engine::tw::LocalRotate(*g, {0, 0, -360}, 1.0f, engine::tw::RotateMode::FullTurns)
                    ->SetEase(engine::Ease::Linear)
                    ->SetLoops(-1);
            h->Invoke(
                [self, generation] {
                    if (self && self->_glowGeneration == generation) self->ToggleHintGlow(false);
                },
                2.0f);
        },
        2.0f);
}

void HintManager::ShowHintButton() {
    engine::RectTransform* b = hintButtonTrans.get();
    if (!b) return;
    const engine::Vec3 s = b->localScale;
    // Squared distance from full scale: 3 for a hidden button, 0 for a shown one. The method is
    // called again after later cards, and this keeps a visible button from restarting its tween.
    const float d = (s.x - 1) * (s.x - 1) + (s.y - 1) * (s.y - 1) + (s.z - 1) * (s.z - 1);
    if (d < 1e-10f) return;
    engine::tw::Kill(b);
    engine::tw::Scale(*b, {1, 1, 1}, 0.35f);
}

void HintManager::ShowHintOnAdStatus() {
    engine::Log::Info("__HintButton: This is not the first game");
    if (engine::RectTransform* b = hintButtonTrans.get()) b->localScale = {1, 1, 1};
}

}  // namespace Tavlo
