/*
 * Shows the bid panel and turns its button presses into bids. Awake wires the buttons and caches
 * their canvas groups and texts; ShowUI works out the lowest bid allowed, keeps it in _minimumBid
 * and paints the buttons to match. A press is checked against that same value and then goes
 * through SetPlayerBid to the seat, or simply closes a panel that has none. Buttons and images are
 * matched to bids by the number in their object names.
 */
#include "games/trick/twenty_nine/bid_ui_controller.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/log.h"
#include "games/trick/twenty_nine/table_flow.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/panel_animations.h"

namespace TwentyNine {
namespace {

// Ignores case but needs the whole name: "PassButton" matches, "Pass 1" does not.
bool IsPass(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "pass" || name == "passbutton";
}

// The bid a button or image is named for (its name's trailing whole number); -1 for none.
int NumberOf(const std::string& name) {
    // Walks back over the digits at the end: "Bid16" gives 16, while "Bid16 (1)" ends in a bracket
    // and gives -1.
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == name.size()) return -1;
    int n = -1;
    const auto [end, ec] = std::from_chars(name.data() + start, name.data() + name.size(), n);
    // A number too large for an int also ends as -1, the same as no number.
    return ec == std::errc() && end == name.data() + name.size() ? n : -1;
}

}  // namespace

// Builds two lists that run parallel to bidButtons. A missing button still adds an empty entry to
// both, so index i means the same button in all three.
void BidUIController::Awake() {
    _bidCanvasGroups.clear();
    _bidTexts.clear();
    for (auto& button : bidButtons) {
        if (!button) {
            _bidCanvasGroups.emplace_back();
            _bidTexts.emplace_back();
            continue;
        }
        engine::Handle<engine::SceneObject> object = &button->gameObject();
        engine::Handle<BidUIController> self = this;
        // The listener holds handles rather than pointers, so a press does nothing once the
        // controller or the button is gone.
        button->onClick.AddListener([self, object] {
            if (self && object) self->OnClick_BidButton(*object);
        });
        _bidCanvasGroups.emplace_back(button->GetComponent<engine::CanvasGroup>());
        // The label is expected on the button's first child; without one the entry stays empty and
        // ToggleBidI skips it.
        engine::SceneObject* first =
            button->gameObject().childCount() > 0 ? button->gameObject().GetChild(0) : nullptr;
        _bidTexts.emplace_back(first ? first->GetComponent<engine::Text>() : nullptr);
    }
}

void BidUIController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(bidButtons);
    map.Remap(bidImages);
    map.Remap(rivalBidderHolderGo);
    map.Remap(bidBoxHolderTrans);
    map.Remap(bidHolderCanvasGroup);
    map.Remap(rivalBidderDpImage);
    map.Remap(rivalBidderNameText);
    map.Remap(rivalBidCountText);
    map.Remap(seatProfiles);
}

// Collects the auction's state from the table and passes it on. With no game data the bid and the
// holder are both -1, and a seat without a profile gives an empty name; either one hides the
// rival's box.
void BidUIController::ShowUI() {
    const GameData* data = TableGameData(gameManager);
    const int standing = data ? data->winningBid : -1;
    const int holder = data ? data->bidWinnerIndex : -1;
    const SeatShown seat = holder >= 0 ? SeatProfileOf(gameManager, holder) : SeatShown{};
    ShowUI(standing, holder, IsCurrBidAChallenge(gameManager), seat.avatar,
           seat.hasProfile ? seat.name : std::string(), HumanMinimumBid(gameManager));
}

void BidUIController::ShowUI(int standingBid, int holderIndex, bool isChallenge,
                             engine::SpritePtr holderAvatar, const std::string& holderName,
                             int minimumBid) {
    engine::Log::Info("__Bid UI: Target bid = " + std::to_string(standingBid));
    engine::Log::Info("__Bid UI: Top bidder = " + std::to_string(holderIndex));
    engine::Log::Info(std::string("__Bid UI: hasPlayerBid = ") + (hasPlayerBid ? "True" : "False"));
    engine::Log::Info("__Bid UI: rivalBidderProfile = " +
                      (holderName.empty() ? std::string("null") : holderName));
    _targetBid = standingBid;
    _isTargetChallenge = isChallenge;
    // A minimum of -2 asks for it to be derived here. With no bid standing it is 16; over a
    // standing 20 it is 21, or 20 in a challenge, where matching is enough. Over 28 without a
    // challenge it would be 29, past the top bid, so it becomes -1: no bid can be made.
    if (minimumBid == -2) {
        minimumBid = standingBid < 16 ? 16 : isChallenge ? standingBid : standingBid + 1;
        if (minimumBid > 28) minimumBid = -1;
    }
    _minimumBid = minimumBid;

    const bool showRival = standingBid != -1 && holderIndex >= 0 && !holderName.empty();
    if (bidBoxHolderTrans) {
        bidBoxHolderTrans->anchoredPosition = showRival ? bidBoxRivalEnabledPos : bidBoxNormalPos;
        bidBoxHolderTrans->sizeDelta = showRival ? bidBoxRivalEnabledSize : bidBoxNormalSize;
    }
    if (rivalBidderHolderGo) rivalBidderHolderGo->SetActive(showRival);
    if (showRival) {
        const auto seat = static_cast<std::size_t>(holderIndex);
        // The seat's profile picture is used only when the caller gave none.
        if (!holderAvatar && seat < seatProfiles.size() && seatProfiles[seat]) {
            holderAvatar = seatProfiles[seat]->GetPlayerAvatarSprite();
        }
        if (rivalBidderDpImage) {
            // Tested before the sprite is moved away on the next line; after that holderAvatar can
            // no longer be relied on.
            rivalBidderDpImage->gameObject().SetActive(holderAvatar != nullptr);
            rivalBidderDpImage->sprite = std::move(holderAvatar);
        }
        if (rivalBidderNameText) {
            // The label goes by fixed seat number: seat 2 is the teammate, any other holder an
            // opponent.
            rivalBidderNameText->text =
                holderName + " (" + (holderIndex == 2 ? "Teammate" : "Opponent") + ")";
        }
        if (rivalBidCountText) rivalBidCountText->text = "Call : " + std::to_string(standingBid);
    }

    for (std::size_t i = 0; i < bidImages.size(); ++i) {
        engine::Image* image = bidImages[i].get();
        if (!image) continue;
        // The bid comes from the image's name, but its position i picks the button to dim, so
        // bidImages must be in the same order as bidButtons.
        const int n = NumberOf(image->gameObject().name);
        // Only the bids the seat may make now are offered: the standing bid only to a seat that
        // may keep it by matching it.
        const bool available = minimumBid != -1 && n >= minimumBid;
        // With a minimum of 21, bid 20 is grey and 21 upwards green. Red needs the standing bid
        // itself to be available, as when 20 stands in a challenge and the minimum is 20.
        if (!available) {
            image->sprite = greyBox;
        } else if (n == standingBid) {
            engine::Log::Info(std::string("__Bid UI: if this is a counter bid, has played bid = ") +
                              (hasPlayerBid ? "True" : "False"));
            image->sprite = redBox;
        } else {
            image->sprite = greenBox;
        }
        ToggleBidI(static_cast<int>(i), available);
    }

    auto* panels = Commons::Panels::PanelAnimations::mInstance.get();
    if (panels && bidHolderCanvasGroup) {
        // Read after the box was placed above, so the panel opens at the position for the layout
        // with or without a rival.
        const engine::Vec2 at =
            bidBoxHolderTrans ? bidBoxHolderTrans->anchoredPosition : engine::Vec2{0, 0};
        panels->TogglePanel(bidHolderCanvasGroup.get(), at, true, true);
    }
}

// Dims or lights one button. The alpha is more than looks: IsBidAvailable reads it back as the
// button's state, so the lit value must stay at 1.
void BidUIController::ToggleBidI(int i, bool isOn) {
    const auto at = static_cast<std::size_t>(i);
    if (at < _bidCanvasGroups.size() && _bidCanvasGroups[at]) {
        _bidCanvasGroups[at]->alpha = isOn ? 1.0f : 0.7f;
    }
    if (at < _bidTexts.size() && _bidTexts[at]) {
        engine::Text& text = *_bidTexts[at];
        text.bold = isOn ? goldenTextFont : normalTextFont;
        text.color = isOn ? engine::Color::White() : grayTextColor;
        text.outlineWidth = isOn ? 2.0f : 0.0f;
        text.outlineColor = engine::Color::Black().WithAlpha(0.45f);
    }
}

bool BidUIController::IsBidAvailable(int i) const {
    // A negative index wraps to a huge one and fails the size test, giving false.
    const auto at = static_cast<std::size_t>(i);
    return at < _bidCanvasGroups.size() && _bidCanvasGroups[at] &&
           _bidCanvasGroups[at]->alpha >= 1.0f;
}

void BidUIController::OnClick_BidButton(engine::SceneObject& button) {
    engine::Log::Info(std::string("OnClick_BidButton(): hasPlayerBid = ") +
                      (hasPlayerBid ? "True" : "False"));
    if (auto* audio = Commons::AudioManager::Instance.get()) audio->PlayButtonClickSound();
    // Checked before any number is read, so a pass goes through even when _minimumBid is -1 and no
    // bid can be made.
    if (IsPass(button.name)) {
        SetPlayerBid(-1);
        return;
    }
    const int bid = NumberOf(button.name);
    if (bid < 0) return;
    // Dimmed buttons are not disabled, so their presses arrive here and are dropped: with a
    // minimum of 21, a press on 20 does nothing.
    if (_minimumBid == -1 || bid < _minimumBid) return;
    SetPlayerBid(bid);
}

void BidUIController::SetPlayerBid(int bid) {
    // The seat closes the panel when it takes the bid; a bid it refuses leaves the panel open.
    if (player) {
        // The flag is set only when the seat took the bid; after a refusal the player can choose
        // again.
        if (HandBidToPlayer(player, bid)) hasPlayerBid = true;
        return;
    }
    // A panel with no seat behind it (a posed table) closes on any bid it offers.
    hasPlayerBid = true;
    auto* panels = Commons::Panels::PanelAnimations::mInstance.get();
    if (panels && bidHolderCanvasGroup)
        panels->TogglePanel(bidHolderCanvasGroup.get(), false, true);
}

// Only the flag needs clearing, as the target and minimum bids are set anew each time the panel is
// shown.
void BidUIController::ResetRoundData() {
    hasPlayerBid = false;
}

}  // namespace TwentyNine
