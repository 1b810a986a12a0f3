/*
 * Remembers, for each suit, the card in the middle and the last card laid at either end, and turns
 * those three handles into the low and high values that the rules judge. Questions and plays enter
 * through SuitStacksManager, which picks the row by the card's suit. AddCard stores the card
 * before it animates the view, so a question asked straight after a play already sees the new end.
 * It does not check that the position fits, so the caller must bring one that suits the rows as
 * they stand.
 */
#include "games/shedding/satte_pe_satta/suit_stack_manager.h"

#include "card_kit/common_game_data.h"
#include "engine/tweens.h"
#include "games/shedding/satte_pe_satta/game_data.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace SattePeSatta {

void SuitStackManager::Start() {
    _cardBuilder = Commons::CardBuilder::instance;
    _cardsAnimation = Commons::CardsAnimation::instance;
}

void SuitStackManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mSuitHolderCg);
    map.Remap(mTopCardPosTrans);
    map.Remap(mCenterCardPosTrans);
    map.Remap(mBottomCardPosTrans);
    map.Remap(_sevenCard);
    map.Remap(_lastTopCard);
    map.Remap(_lastBottomCard);
}

// Until the seven is down the row carries its suit alone. After that an end without a card takes
// the seven's value: with the seven and an eight on top, high is the eight's value and low is
// still the seven's.
SuitRow SuitStackManager::Row() const {
    SuitRow row{mCardType};
    const CardManager* seven = _sevenCard.get();
    if (!seven) return row;
    const CardManager* top = _lastTopCard.get();
    const CardManager* bottom = _lastBottomCard.get();
    row.high = top ? top->value() : seven->value();
    row.low = bottom ? bottom->value() : seven->value();
    return row;
}

StackCardPosition SuitStackManager::GetCardPlayPosition(const Commons::ICard& card) const {
    return Row().GetCardPlayPosition(card);
}

void SuitStackManager::AddCard(CardManager* cardManager, StackCardPosition position) {
    if (!cardManager || position == StackCardPosition::NONE) return;
    engine::Handle<CardManager>* slot = nullptr;
    engine::RectTransform* place = nullptr;
    switch (position) {
        case StackCardPosition::CENTER:
            slot = &_sevenCard;
            place = mCenterCardPosTrans.get();
            break;
        case StackCardPosition::TOP:
            slot = &_lastTopCard;
            place = mTopCardPosTrans.get();
            break;
        case StackCardPosition::BOTTOM:
            slot = &_lastBottomCard;
            place = mBottomCardPosTrans.get();
            break;
        case StackCardPosition::NONE:
            return;
    }
    // Copied before the slot is overwritten, since the delayed step below needs the card that is
    // about to be covered.
    engine::Handle<CardManager> previous = *slot;
    *slot = cardManager;
    engine::RectTransform* view = cardManager->mCardTrans.get();
    const Commons::CardBuilder* builder = _cardBuilder.get();
    const int shadow = builder ? builder->cardLeftShadowIndex : 0;
    if (view && place) {
        const float d = Commons::CommonGameData::CardMoveDur;
        engine::SceneObject& card = view->gameObject();
        // A tween still running on the card would pull against the three started below.
        engine::tw::Kill(view);
        card.SetParent(&place->gameObject(), true);
        engine::tw::AnchorPos(*view, {0, 0}, d);
        engine::tw::Scale(*view, 1.0f, d);
        engine::tw::LocalRotate(*view, {0, 0, 0}, d);
        if (Commons::IsCardFaceDown(card, builder)) {
            if (Commons::CardsAnimation* anim = _cardsAnimation.get()) anim->FlipCard(card, d);
        }
        Commons::ShowCardChild(card, shadow, true);
        Commons::ShowCardChild(card, builder ? builder->darkOverlayIndex : 4, false);
        if (previous) {
            // The covered card keeps its shadow until the new one has nearly arrived; a move of
            // 0.4 seconds would drop it after 0.3. The handle lets the step skip a card destroyed
            // in the meantime.
            Invoke(
                [previous, shadow] {
                    if (CardManager* p = previous.get(); p && p->mCardTrans)
                        Commons::ShowCardChild(p->mCardTrans->gameObject(), shadow, false);
                },
                0.75f * d);
        }
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

// Forgets the cards without touching their views, which stay children of the three places;
// afterwards Row gives the suit alone again.
void SuitStackManager::ResetStack() {
    _sevenCard = nullptr;
    _lastTopCard = nullptr;
    _lastBottomCard = nullptr;
}

void SuitStackManager::ToggleVisibility(bool isActive, bool isInitial) {
    engine::CanvasGroup* cg = mSuitHolderCg.get();
    if (!cg) return;
    engine::SceneObject& panel = cg->gameObject();
    if (isInitial) {
        panel.SetActive(isActive);
        cg->alpha = isActive ? 1.0f : 0.0f;
        return;
    }
    // Ends a fade still under way, or a fade out begun just before would go on working against a
    // fade in.
    engine::tw::Kill(cg);
    if (isActive) {
        // A panel caught halfway through fading out is still active and keeps its alpha, so it
        // brightens from there instead of jumping to zero.
        if (!panel.activeSelf()) {
            cg->alpha = 0;
            panel.SetActive(true);
        }
        engine::tw::Fade(*cg, 1, GameData::FadeDur);
        return;
    }
    engine::Handle<engine::SceneObject> handle(panel);
    engine::tw::Fade(*cg, 0, GameData::FadeDur)->OnComplete([handle] {
        if (engine::SceneObject* o = handle.get()) o->SetActive(false);
    });
}

void SuitStacksManager::Awake() {
    Instance = this;
}

void SuitStacksManager::Start() {
    ToggleAllStacksVisibility(false, true);
}

void SuitStacksManager::OnDestroy() {
    // Clears the handle only if it still means this object: a newer table may have put itself
    // there in its Awake.
    if (Instance.get() == this) Instance = nullptr;
}

void SuitStacksManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mSuitIStackManager);
}

SuitStackManager* SuitStacksManager::RowOf(CardType suit) const {
    return engine::HandleAt(mSuitIStackManager, static_cast<int>(suit));
}

SuitRows SuitStacksManager::Rows() const {
    SuitRows rows;
    for (int s = 0; s < kSuitCount; ++s) {
        if (const SuitStackManager* row = RowOf(static_cast<CardType>(s)))
            rows.rows[static_cast<std::size_t>(s)] = row->Row();
    }
    return rows;
}

StackCardPosition SuitStacksManager::GetCardPlayPosition(const Commons::ICard& card) const {
    const SuitStackManager* row = RowOf(card.cardType());
    return row ? row->GetCardPlayPosition(card) : StackCardPosition::NONE;
}

void SuitStacksManager::PlayCard(CardManager* cardManager, StackCardPosition position) {
    if (!cardManager) return;
    if (SuitStackManager* row = RowOf(cardManager->cardType())) row->AddCard(cardManager, position);
}

void SuitStacksManager::ResetAllStacks() {
    for (const auto& row : mSuitIStackManager) {
        if (SuitStackManager* r = row.get()) r->ResetStack();
    }
}

void SuitStacksManager::ToggleAllStacksVisibility(bool isActive, bool isInitial) {
    for (const auto& row : mSuitIStackManager) {
        if (SuitStackManager* r = row.get()) r->ToggleVisibility(isActive, isInitial);
    }
}

}  // namespace SattePeSatta
