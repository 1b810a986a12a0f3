/*
 * Runs the human's bid panel. The show event opens it, taps on the bid buttons or the hint move
 * the selection, and the confirm button sends it to the player. The selection is kept as a
 * zero-based index until then, so it leaves as index plus one. The open flag gates taps from the
 * moment the panel is shown until it is hidden, while the content group takes input only after the
 * slide-in ends.
 */
#include "games/trick/call_break/player_bid_manager.h"

#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "games/trick/call_break/player.h"

namespace CallBreak {

// Each handle that points into the scene goes through the clone's map, so a handle added to the
// class needs its own line here.
void PlayerBidManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(player);
    map.Remap(bidImages);
    map.Remap(background);
    map.Remap(contentHolder);
    map.Remap(contentGroup);
    map.Remap(hintButton);
    map.Remap(confirmButton);
}

void PlayerBidManager::OnEnable() {
    _showListener = Player::ShowBidPanelEvent.Add(*this, &PlayerBidManager::ShowBidPanel);
}

// A disabled panel hears nothing more, and a replay's table adds its own.
void PlayerBidManager::OnDisable() {
    // Zero stands for no subscription, so a disable without an enable before it removes nothing.
    if (_showListener != 0) Player::ShowBidPanelEvent.Remove(_showListener);
    _showListener = 0;
}

void PlayerBidManager::Start() {
    AddListeners();
}

void PlayerBidManager::AddListeners() {
    // The callbacks hold a handle and test it, so a click that outlives this component does
    // nothing.
    engine::Handle<PlayerBidManager> self(this);
    for (int k = 0; k < static_cast<int>(bidImages.size()); ++k) {
        engine::Image* image = bidImages[static_cast<std::size_t>(k)].get();
        auto* button = image ? image->gameObject().GetComponent<engine::Button>() : nullptr;
        // An entry without an image or button is skipped, and the others keep their own k, so the
        // bids do not shift.
        if (!button) continue;
        button->onClick.AddListener([self, k] {
            if (self) self->OnPlayerBid(k);
        });
    }
    if (engine::Button* b = hintButton.get()) {
        b->onClick.AddListener([self] {
            if (self) self->OnHintButtonClick();
        });
    }
    if (engine::Button* b = confirmButton.get()) {
        b->onClick.AddListener([self] {
            if (self) self->OnPlayerBid();
        });
    }
}

// Bid 1 maps to entry 0. With thirteen images, bids 0 and 14 both give null.
engine::SceneObject* PlayerBidManager::BidButton(int bid) const {
    const int k = bid - 1;
    if (k < 0 || k >= static_cast<int>(bidImages.size())) return nullptr;
    engine::Image* image = bidImages[static_cast<std::size_t>(k)].get();
    return image ? &image->gameObject() : nullptr;
}

void PlayerBidManager::ShowBidPanel() {
    for (const auto& image : bidImages) {
        if (engine::Image* i = image.get()) i->sprite = redSprite;
    }
    currBidIndex = -1;
    _isOpen = true;
    if (engine::CanvasGroup* bg = background.get()) {
        bg->gameObject().SetActive(true);
        bg->alpha = 1;
    }
    engine::RectTransform* panel = contentHolder.get();
    if (!panel) return;
    panel->gameObject().SetActive(true);
    engine::CanvasGroup* group = contentGroup.get();
    if (group) group->interactable = false;
    // A hide may still be sliding the panel towards hiddenY; it has to stop before the position is
    // reset and the opposite slide begins.
    engine::tw::Kill(panel);
    panel->anchoredPosition = {0, hiddenY};
    // The group can be null, or gone by the time the slide ends, so the callback looks it up again
    // through a handle.
    engine::Handle<engine::CanvasGroup> groupHandle(group);
    engine::tw::AnchorPosY(*panel, shownY, 0.75f)->OnComplete([groupHandle] {
        if (engine::CanvasGroup* g = groupHandle.get()) g->interactable = true;
    });
}

// Only the backdrop disappears at once. The panel object stays active while it slides out, which
// is why its group is made non-interactable first.
void PlayerBidManager::HideBidPanel() {
    _isOpen = false;
    if (engine::CanvasGroup* bg = background.get()) bg->gameObject().SetActive(false);
    engine::RectTransform* panel = contentHolder.get();
    if (!panel) return;
    if (engine::CanvasGroup* group = contentGroup.get()) group->interactable = false;
    engine::tw::Kill(panel);
    engine::tw::AnchorPosY(*panel, hiddenY, 0.5f);
}

// The old button is turned red before the new one turns green, so picking the same button again
// leaves it green. An index outside the list is still stored, but no button is highlighted for it.
void PlayerBidManager::Select(int bidIndex) {
    if (currBidIndex >= 0 && currBidIndex < static_cast<int>(bidImages.size())) {
        if (engine::Image* i = bidImages[static_cast<std::size_t>(currBidIndex)].get()) {
            i->sprite = redSprite;
        }
    }
    currBidIndex = bidIndex;
    if (bidIndex >= 0 && bidIndex < static_cast<int>(bidImages.size())) {
        if (engine::Image* i = bidImages[static_cast<std::size_t>(bidIndex)].get()) {
            i->sprite = greenSprite;
        }
    }
}

void PlayerBidManager::OnPlayerBid(int bidIndex) {
    if (!_isOpen) return;
    Select(bidIndex);
}

void PlayerBidManager::OnHintButtonClick() {
    Player* p = player.get();
    if (!_isOpen || !p) return;
    // The hint is a bid, not an index: a hint of 4 selects entry 3.
    const int k = p->PlayerHintBidCall(engine::Log::Info) - 1;
    Select(k);
    engine::Image* image = k >= 0 && k < static_cast<int>(bidImages.size())
                               ? bidImages[static_cast<std::size_t>(k)].get()
                               : nullptr;
    if (!image) return;
    engine::RectTransform& t = image->transform();
    // Stopping the running tween and restoring full size lets a repeated hint pulse from scale 1
    // rather than from wherever the last one had got to.
    engine::tw::Kill(&t);
    t.localScale = {1, 1, 1};
    engine::SequencePtr pulse = engine::tw::Seq();
    pulse->Append(engine::tw::Scale(t, 1.2f, 0.25f));
    pulse->Append(engine::tw::Scale(t, 1.0f, 0.25f));
    pulse->SetLink(*this);
}

void PlayerBidManager::OnPlayerBid() {
    // Nothing picked, or the bid already sent (a second tap on the way out): nothing to send.
    if (!_isOpen || currBidIndex < 0) return;
    // The bid is copied before the selection is cleared and the panel closed, so whatever
    // SetPlayerCallCount sets off finds the panel already closed.
    const int bid = currBidIndex + 1;
    currBidIndex = -1;
    HideBidPanel();
    if (Player* p = player.get()) p->SetPlayerCallCount(bid);
}

}  // namespace CallBreak
