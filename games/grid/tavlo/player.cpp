/*
 * Runs the human seat's turn, from highlighting the playable slots to handing over the chosen
 * card. GiveCard opens the turn by setting isGivingCard, and the drag handlers work only while it
 * is set. During a drag the touched slots are tracked in _draggedEmptySlotTransforms, and DropSlot
 * picks the one target from them for both the hover tint and the release, so what is tinted is
 * what gets filled. SendPlayingCard closes the turn, takes the card out of the hand and passes it
 * to the game manager; any other release sends the card home.
 */
#include "games/grid/tavlo/player.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "engine/tweens.h"
#include "engine/ui/screen_space.h"
#include "games/grid/tavlo/card_input.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/grid_manager.h"
#include "games/grid/tavlo/hint_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/vibration.h"

namespace Tavlo {

// The mark is stored by SendPlayingCard once roundCount reaches 3, not at the end of the game.
bool FirstGamePlayed() {
    return engine::ReadStoredMark(kFirstGameKey, "__Tavlo");
}
namespace {

// Looks up with find, so asking about an unknown slot adds no entry to the grid's map. A null grid
// or slot gives null, which lets callers pass an absent target.
engine::Image* ImageOf(const GridManager* grid, const engine::RectTransform* slot) {
    if (!grid || !slot) return nullptr;
    const auto it = grid->cardSlotToImageDictionary.find(slot);
    return it == grid->cardSlotToImageDictionary.end() ? nullptr : it->second.get();
}

float Distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

// Opens the turn. The list of playable slots is rebuilt here and stays until the next turn,
// because both the drag code and the reset of the colours walk through it.
void Player::GiveCard() {
    PlayerAndAi::GiveCard();
    engine::Log::Info("Player is giving card");
    isGivingCard = true;
    _playableSlotTransforms.clear();
    engine::Log::Info("GiveCard(_)");
    if (gridManager) {
        for (const SlotIndex& s : gridManager->GetPlayableSlotIndexes(true)) {
            engine::RectTransform* slot = gridManager->SlotAt(s);
            if (!slot) continue;
            if (engine::Image* image = ImageOf(gridManager, slot)) {
                // A colour tween left from the last turn would compete with the new tint.
                engine::tw::Kill(image);
                engine::tw::Tint(*image, slotHighlightColor, 0.35f);
            }
            _playableSlotTransforms.emplace_back(slot);
        }
    }
    engine::Log::Info("GiveCard(_)");
    // Forgets the hover state of the last turn; a successful drop leaves it set.
    _prevHighlightedSlotTrans = nullptr;
    _prevHighlighterSlotTween = nullptr;
    if (hintManager) {
        // Before the mark is stored, each turn opens with a free demo; afterwards the button only
        // glows. The mark is read each turn, so the change can come in the middle of the first
        // game.
        if (FirstGamePlayed()) {
            hintManager->ToggleHintGlow(true);
        } else {
            hintManager->OnHintButtonClick(true);
        }
    }
    Commons::Vibration::Vibrate(500);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mClientTurnAudioClip);
    // Told last, when the flag, the playable slots and the hint are already in place.
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

// Adds cards to the hand and wires their input. Only the new views are wired; those already in the
// hand keep their listeners.
void Player::SetCards(const Commons::CardVisualList& newTransforms,
                      const Commons::CardList& newCards) {
    PlayerAndAi::SetCards(newTransforms, newCards);
    engine::Log::Info(engine::Cat("SetCards(_): card transforms = ", cardTransforms.size()));
    engine::Handle<Player> self(this);
    for (const auto& h : newTransforms) {
        engine::RectTransform* view = h.get();
        if (!view) continue;
        const engine::RectTransform* slot = GetSlotTrans();
        engine::Log::Info(
            engine::Cat("SetCards(_): cardSlotTrans = ", slot ? slot->gameObject().name : ""));
        engine::SceneObject& go = view->gameObject();
        auto* input = go.GetComponent<CardInput>();
        // The input component and trigger box are added once for each view, so a view that comes
        // by again is rewired without gaining a second pair.
        if (!input) {
            input = go.AddComponent<CardInput>();
            input->cardTrans = view;
            go.AddComponent<engine::BoxTrigger2D>();
        }
        input->onTriggerEnter = [self](engine::RectTransform* c, engine::BoxTrigger2D& col) {
            if (self) self->OnCardTriggerEnter(c, col);
        };
        input->onTriggerExit = [self](engine::RectTransform* c, engine::BoxTrigger2D& col) {
            if (self) self->OnCardTriggerExit(c, col);
        };
        // Listeners add up, unlike the two trigger callbacks above, which are simply replaced.
        // Without the removal, a rewired view would handle each event twice.
        input->pointerClickEvent.RemoveAllListeners();
        input->dragEvent.RemoveAllListeners();
        input->dragBeginEvent.RemoveAllListeners();
        input->dragEndEvent.RemoveAllListeners();
        engine::Handle<engine::RectTransform> vh(view);
        // The lambdas hold handles rather than pointers, so an event that arrives after the player
        // or the view is gone does no harm.
        input->pointerClickEvent.AddListener([self, vh] {
            if (self) self->OnCardClick(vh.get());
        });
        input->dragEvent.AddListener([self, vh] {
            if (self) self->OnCardDrag(vh.get());
        });
        input->dragBeginEvent.AddListener([self, vh] {
            if (self) self->OnCardDragBegin(vh.get());
        });
        input->dragEndEvent.AddListener([self, vh] {
            if (self) self->OnCardDragEnd(vh.get());
        });
    }
    engine::Log::Info("SetCards(_): Ended");
}

namespace {

const CardInput* InputOf(const engine::RectTransform* cardTrans) {
    return cardTrans ? cardTrans->gameObject().GetComponent<CardInput>() : nullptr;
}

// A screen point in the card's parent's space, where its anchored position lies.
engine::Vec2 InCardSpace(const engine::RectTransform& cardTrans, engine::Vec2 screen) {
    // A card without a parent has no space to convert to, so the screen point is used unchanged.
    const engine::SceneObject* parent = cardTrans.gameObject().parent();
    return parent ? engine::ScreenToCanvasLocal(parent->transform(), screen) : screen;
}

}  // namespace

void Player::OnCardDragBegin(engine::RectTransform* cardTrans) {
    if (!isGivingCard || !cardTrans) return;
    if (IndexOfView(cardTrans) < 0) {
        engine::Log::Error("__OnCardDragBegin: Clicked card " + cardTrans->gameObject().name +
                           " is not in cards list!");
        return;
    }
    // The demo ends as soon as a valid drag begins, whether or not the card is then played.
    if (hintManager) hintManager->StopHint();
    _selectedCardTrans = cardTrans;
    // Home is the card's hand slot, even when the drag caught the card still flying in.
    engine::tw::Kill(cardTrans);
    const engine::RectTransform* home = HandSlotOf(cardTrans);
    // The current position serves only when the card has no hand slot.
    _initCardPos = home ? home->position() : cardTrans->position();
    if (const CardInput* input = InputOf(cardTrans))
        _offset = cardTrans->anchoredPosition - InCardSpace(*cardTrans, input->pressScreen);
    cardTrans->gameObject().SetAsLastSibling();
    engine::tw::Scale(*cardTrans, cardDragScale, 0.35f);
}

void Player::OnCardDrag(engine::RectTransform* cardTrans) {
    // Only the card accepted by OnCardDragBegin may move; a second card dragged at the same time
    // is ignored.
    if (!isGivingCard || !cardTrans || cardTrans != _selectedCardTrans.get()) return;
    if (const CardInput* input = InputOf(cardTrans))
        cardTrans->anchoredPosition = InCardSpace(*cardTrans, input->pointerScreen) + _offset;
    // The tint marks the slot a release would fill now, and no other.
    RefreshContacts(cardTrans);
    engine::RectTransform* target = DropSlot(cardTrans);
    // Work is done only when the target changes. Otherwise each pointer move would restart the
    // tint and it would never finish.
    if (target == _prevHighlightedSlotTrans.get()) return;
    // The old slot is released before the new one is recorded, since ClearDropTint works on the
    // stored slot and then clears it. When there is no new target, the method ends after this with
    // nothing highlighted.
    ClearDropTint(0.25f);
    engine::Image* image = ImageOf(gridManager, target);
    if (!image) return;
    _prevHighlighterColor = image->color;
    engine::tw::Kill(image);
    _prevHighlighterSlotTween = engine::tw::Tint(*image, slotHoverColor, 0.25f);
    _prevHighlightedSlotTrans = target;
}

// The slot that a release would fill, or null. A card whose centre lies over a taken slot has no
// target, even if its edge touches an empty neighbour, so it cannot slip into a slot the player
// was not pointing at.
engine::RectTransform* Player::DropSlot(engine::RectTransform* cardTrans) const {
    if (IsOverATakenSlot(cardTrans)) return nullptr;
    engine::RectTransform* target = GetClosestSlotTrans();
    return target && gridManager && gridManager->IsEmptySlot(target) ? target : nullptr;
}

// Does nothing but reset the state when no slot is highlighted.
void Player::ClearDropTint(float duration) {
    if (_prevHighlighterSlotTween) _prevHighlighterSlotTween->Kill();
    _prevHighlighterSlotTween = nullptr;
    if (engine::Image* prev = ImageOf(gridManager, _prevHighlightedSlotTrans.get())) {
        engine::tw::Kill(prev);
        // Back to the playable slot's own tint, whatever the hover tween had reached.
        engine::tw::Tint(*prev,
                         IsPlayable(_prevHighlightedSlotTrans.get()) ? slotHighlightColor
                                                                     : _prevHighlighterColor,
                         duration);
    }
    _prevHighlightedSlotTrans = nullptr;
}

bool Player::IsPlayable(const engine::RectTransform* slot) const {
    return std::any_of(_playableSlotTransforms.begin(), _playableSlotTransforms.end(),
                       [slot](const auto& h) { return h.get() == slot; });
}

void Player::OnCardTriggerEnter(engine::RectTransform* cardTrans, engine::BoxTrigger2D& col) {
    if (!isGivingCard || !engine::CompareTag(col.gameObject(), kEmptySlotTag)) return;
    engine::RectTransform* slot = &col.gameObject().transform();
    // Tested against this turn's playable slots, which can be fewer than the empty ones.
    const bool isEmpty = IsPlayable(slot);
    engine::Log::Info(engine::Cat(
        "__OnCardTriggerEnter: Card ", cardTrans ? cardTrans->gameObject().name : "none",
        " Collided with ", col.gameObject().name, " isEmpty = ", isEmpty ? "True" : "False"));
    if (!isEmpty) return;
    _draggedEmptySlotTransforms.emplace_back(slot);
    // The oldest contact goes first. As the test is made after adding, the list keeps one less
    // than the limit: with a limit of 4, the fourth slot pushes out the first and three remain.
    if (static_cast<int>(_draggedEmptySlotTransforms.size()) >= maxTrackingEmptySlotCount)
        _draggedEmptySlotTransforms.erase(_draggedEmptySlotTransforms.begin());
}

// A slot that was never tracked, or has already been pushed out, is ignored.
void Player::OnCardTriggerExit(engine::RectTransform*, engine::BoxTrigger2D& col) {
    if (!isGivingCard) return;
    const engine::RectTransform* slot = &col.gameObject().transform();
    const auto it =
        std::find_if(_draggedEmptySlotTransforms.begin(), _draggedEmptySlotTransforms.end(),
                     [slot](const auto& h) { return h.get() == slot; });
    if (it == _draggedEmptySlotTransforms.end()) return;
    engine::Log::Info("__OnCardTriggerExit: Player left the last collided empty slot transform");
    _draggedEmptySlotTransforms.erase(it);
}

engine::RectTransform* Player::GetClosestSlotTrans() const {
    const engine::RectTransform* card = _selectedCardTrans.get();
    if (!card || _draggedEmptySlotTransforms.empty()) return nullptr;
    engine::RectTransform* best = nullptr;
    float bestDistance = 0;
    for (const auto& h : _draggedEmptySlotTransforms) {
        engine::RectTransform* slot = h.get();
        if (!slot) continue;
        const float d = Distance(slot->position(), card->position());
        // On equal distances the later entry wins, which is the slot touched more recently.
        if (!best || d <= bestDistance) {
            best = slot;
            bestDistance = d;
        }
    }
    return best;
}

// Rebuilds the contacts from the boxes as they lie now, so that the target does not depend on
// which trigger events have already arrived. Slots still touched keep their place in the list, new
// ones join at the end. A card without a box leaves the list as it was.
void Player::RefreshContacts(engine::RectTransform* cardTrans) {
    const auto* box =
        cardTrans ? cardTrans->gameObject().GetComponent<engine::BoxTrigger2D>() : nullptr;
    if (!box) return;
    auto touching = [box](const engine::RectTransform* slot) {
        const auto* other =
            slot ? slot->gameObject().GetComponent<engine::BoxTrigger2D>() : nullptr;
        return other && box->Overlaps(*other);
    };
    // Also drops slots that no longer exist, because touching is false for null.
    std::erase_if(_draggedEmptySlotTransforms, [&](const auto& h) { return !touching(h.get()); });
    for (const auto& h : _playableSlotTransforms) {
        const bool tracked =
            std::any_of(_draggedEmptySlotTransforms.begin(), _draggedEmptySlotTransforms.end(),
                        [&h](const auto& t) { return t.get() == h.get(); });
        // The check for tracked slots prevents duplicates, which would use up places under the
        // limit.
        if (!tracked && touching(h.get())) _draggedEmptySlotTransforms.push_back(h);
    }
    // A loop, because one pass can add several slots, whereas a trigger event adds one.
    while (static_cast<int>(_draggedEmptySlotTransforms.size()) >= maxTrackingEmptySlotCount)
        _draggedEmptySlotTransforms.erase(_draggedEmptySlotTransforms.begin());
}

// Only the card's centre counts, measured on the screen; overlapping a taken slot with an edge
// does not block the drop.
bool Player::IsOverATakenSlot(const engine::RectTransform* cardTrans) const {
    if (!gridManager || !cardTrans) return false;
    const engine::Vec2 centre = engine::ScreenPointOf(cardTrans->gameObject());
    for (int y = 0; y < kCols; ++y) {
        for (int x = 0; x < kRows; ++x) {
            const engine::RectTransform* slot = gridManager->SlotAt({x, y});
            if (slot && !gridManager->IsEmptySlot(slot) &&
                engine::ContainsScreenPoint(*slot, centre))
                return true;
        }
    }
    return false;
}

void Player::ReturnToHand(engine::RectTransform* cardTrans) {
    const engine::RectTransform* home = HandSlotOf(cardTrans);
    // Scale to return to: that of the card's own hand slot, else of the first hand slot, else 1.
    const engine::Vec3 scale = home ? home->localScale
                                    : (cardSlotTransforms.empty() || !cardSlotTransforms[0]
                                           ? engine::Vec3{1, 1, 1}
                                           : cardSlotTransforms[0]->localScale);
    // Stops the growth from the start of the drag, which would otherwise work against the way back
    // to hand scale.
    engine::tw::Kill(cardTrans);
    engine::tw::Scale(*cardTrans, scale, 0.35f);
    engine::tw::Move(*cardTrans, home ? home->position() : _initCardPos, 0.35f);
}

void Player::OnCardDragEnd(engine::RectTransform* cardTrans) {
    if (!isGivingCard || !cardTrans || cardTrans != _selectedCardTrans.get()) return;
    // The card may have moved since the last drag event, so the contacts are taken once more
    // before the target is chosen.
    RefreshContacts(cardTrans);
    // Only an empty slot of the board takes the card; anywhere else it goes home.
    engine::RectTransform* target = DropSlot(cardTrans);
    // After a successful play the tint needs no clearing here, because SendPlayingCard recolours
    // all playable slots, this one included.
    if (target && SendPlayingCard(cardTrans, target)) {
        _draggedEmptySlotTransforms.clear();
        return;
    }
    ReturnToHand(cardTrans);
    ClearDropTint(0.35f);
    // Emptied after either outcome, so that the next drag does not start with contacts of this
    // one.
    _draggedEmptySlotTransforms.clear();
}

// Plays a card from the hand to an empty slot and ends the turn. Returns false, with hand and
// board unchanged, when it is not the player's turn, the view is not in the hand or the slot is
// not empty.
bool Player::SendPlayingCard(engine::RectTransform* cardTrans,
                             engine::RectTransform* emptyCardTrans) {
    if (!isGivingCard) return false;
    const int index = IndexOfView(cardTrans);
    if (index < 0 || !gridManager || !gridManager->IsEmptySlot(emptyCardTrans)) {
        engine::Log::Info(engine::Cat("__SendCardToSlot: refused ",
                                      cardTrans ? cardTrans->gameObject().name : "none", " to ",
                                      emptyCardTrans ? emptyCardTrans->gameObject().name : "none"));
        return false;
    }
    // Copied, not referenced: the entry is erased from the hand below, and the card must live on
    // for the game manager.
    const CardPtr card = cards[static_cast<std::size_t>(index)];
    // Closed before anything else happens, so that a further drag event or a second call during
    // the steps below is refused.
    isGivingCard = false;
    if (auto* input = cardTrans->gameObject().GetComponent<CardInput>()) {
        engine::Handle<Player> self(this);
        input->onTriggerEnter = [self](engine::RectTransform* c, engine::BoxTrigger2D& col) {
            if (self) self->OnCardTriggerEnter(c, col);
        };
        input->onTriggerExit = [self](engine::RectTransform* c, engine::BoxTrigger2D& col) {
            if (self) self->OnCardTriggerExit(c, col);
        };
        // The card now belongs to the board, so it must no longer answer to clicks or drags.
        input->pointerClickEvent.RemoveAllListeners();
        input->dragEvent.RemoveAllListeners();
        input->dragBeginEvent.RemoveAllListeners();
        input->dragEndEvent.RemoveAllListeners();
    }
    engine::Log::Info("__SendCardToSlot: cardTrans = " + cardTrans->gameObject().name);
    engine::Log::Info("__SendCardToSlot: emptyCardTrans = " + emptyCardTrans->gameObject().name);
    engine::Log::Info(engine::Cat("__SendCardToSlot: Card Index = ", index));
    // Called while the card is still in both lists; they are shortened only afterwards.
    PlayerAndAi::SendPlayingCard(cardTrans);
    // Views and cards share their indexes, so both lose the same entry. Erasing from one alone
    // would pair each later view with the wrong card.
    cardTransforms.erase(cardTransforms.begin() + index);
    cards.erase(cards.begin() + index);
    if (hintManager) hintManager->StopHint();
    ResetSlotCardColors();
    if (gameManager) {
        // Comes after the hand is in order, since this call passes control on to the rest of the
        // game.
        gameManager->SetPlayerIPlayedCard(emptyCardTrans, cardTrans, card, playerIndex);
        if (gameManager->roundCount >= 3) {
            // From here on the player counts as having played a first game: the next turn offers
            // the glow in place of the free demo. The line runs again for each later card and
            // stores the same value.
            engine::Prefs::SetInt(kFirstGameKey, 1);
            if (hintManager) hintManager->ShowHintButton();
        }
    }
    // Also outdates a glow that is still in its 2 s wait, so it cannot light up after the turn.
    if (hintManager) hintManager->ToggleHintGlow(false);
    return true;
}

// Covers all slots offered this turn, including the one just filled. Killing the image's tweens
// first also stops a hover tint that is still running.
void Player::ResetSlotCardColors() {
    for (const auto& h : _playableSlotTransforms) {
        if (engine::Image* image = ImageOf(gridManager, h.get())) {
            engine::tw::Kill(image);
            engine::tw::Tint(*image, normalHighlightColor, 0.35f);
        }
    }
}

}  // namespace Tavlo
