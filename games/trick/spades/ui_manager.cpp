/*
 * Drives what the Spades player sees move: the bid panel with its hint and bid buttons, the dark
 * overlay behind panels, and the cards of a trick. ShowBidPanel clears the selection, a number or
 * hint click sets it, and OnBidClick hands the selected bid to the human's Player, so these
 * handlers share _selectedBidIndex. MovePlayedCard sends each card to its seat's spot, and
 * DeclareWinnerAnimation later gathers the trick and reports back through a callback. Animations
 * are tweens that outlive the call that starts them, so their completion steps hold handles and
 * look the object up again before touching it.
 */
#include "games/trick/spades/ui_manager.h"

#include <algorithm>

#include "card_kit/common_game_data.h"
#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/spades/player.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "games/trick/spades/table_sounds.h"
#include "shell/overlay/emoji_manager.h"

namespace Spades {
namespace {

// An index outside the list gives null just as an empty handle does, so callers need a single null
// test before they use a seat's transform.
engine::RectTransform* At(const std::vector<engine::Handle<engine::RectTransform>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

// A service as the log names it: its object's name, or null when it is missing.
std::string ServiceName(const engine::Component* service) {
    return service ? service->gameObject().name : "null";
}

}  // namespace

// Points the handles at the cloned objects when this component is copied; a handle or list of
// handles added to the class needs its own line here, or the copy keeps referring to the source's
// objects. The box sprites are shared images rather than scene objects and are not remapped.
void UIManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardsAnimation);
    map.Remap(cardBuilder);
    map.Remap(clientScript);
    map.Remap(playerPartnerProfile);
    map.Remap(playerPartnerBidPanelProfile);
    map.Remap(bidPanelHolderTrans);
    map.Remap(playerITransforms);
    map.Remap(bidImages);
    map.Remap(playerIPlayedCardPositionTransforms);
    map.Remap(mPanelDarkOverlayCg);
    map.Remap(playerPartnerBidText);
}

// The selection value -1 falls out here as null, which is how OnBidClick detects that nothing is
// selected.
engine::SceneObject* UIManager::BidButton(int index) const {
    if (index < 0 || index >= static_cast<int>(bidImages.size())) return nullptr;
    engine::Image* image = bidImages[static_cast<std::size_t>(index)].get();
    return image ? &image->gameObject() : nullptr;
}

// HidePanel leaves the panel active offscreen, so the active flag alone can't tell; the height
// decides, with one unit of slack for a panel resting at its offscreen position. The result is
// therefore also true while the panel is still sliding in or out.
bool UIManager::isBidPanelOpen() const {
    const engine::RectTransform* p = bidPanelHolderTrans.get();
    return p && p->gameObject().activeSelf() && p->anchoredPosition.y > panelOffscreenYPos + 1;
}

void UIManager::ShowBidPanel(int partnerBidCount) {
    const int n = static_cast<int>(bidImages.size());
    // The last button is the wide one and takes the big sprite; ColorBidButton makes the same
    // split, so the two must agree.
    for (int i = 0; i < n; ++i) {
        if (engine::Image* image = bidImages[static_cast<std::size_t>(i)].get())
            image->sprite = i == n - 1 ? bigRedBoxSprite : redBoxSprite;
    }
    if (engine::Text* t = playerPartnerBidText.get())
        t->text = engine::Cat("Call : ", partnerBidCount);
    if (playerPartnerProfile && playerPartnerBidPanelProfile)
        playerPartnerBidPanelProfile->SetProfile(playerPartnerProfile->GetProfileUIData(), false);
    _selectedBidIndex = -1;
    ShowPanel(bidPanelHolderTrans.get(), 0.4f, 60);
}

void UIManager::OnBidCountClick(int bidIndex) {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    engine::SceneObject* button = BidButton(bidIndex);
    if (!button) return;
    engine::Log::Info(engine::Cat("__OnBidClick: bidString = ", button->name,
                                  ", bid = ", BidFromButtonName(button->name)));
    // The old selection goes red before the new one goes green, so clicking the selected button
    // again leaves it green. With no earlier selection the index is -1 and the first call does
    // nothing.
    ColorBidButton(_selectedBidIndex, redBoxSprite, bigRedBoxSprite);
    ColorBidButton(bidIndex, greenBoxSprite, bigGreenBoxSprite);
    _selectedBidIndex = bidIndex;
}

void UIManager::OnHintClick() {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    const Player* human = clientScript.get();
    if (!human) return;
    // Buttons count from 0 and bids from 1: a bid of 4 selects button 3, and a bid of 0 is raised
    // to 1 and selects button 0. This only selects; the bid is committed by OnBidClick.
    const int index = std::clamp(human->GetBidAmount(), 1, kMaxHumanBid) - 1;
    engine::Log::Info(engine::Cat("__OnHintClick: hint selects button ", index));
    ColorBidButton(_selectedBidIndex, redBoxSprite, bigRedBoxSprite);
    ColorBidButton(index, greenBoxSprite, bigGreenBoxSprite);
    _selectedBidIndex = index;
}

void UIManager::OnBidClick() {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    engine::SceneObject* button = BidButton(_selectedBidIndex);
    if (!button) {
        engine::Log::Info("__OnBidClick: no bid selected");
        return;
    }
    // The bid is read from the button's object name, not from its index, so renaming a bid button
    // changes what it bids.
    const int bid = BidFromButtonName(button->name);
    engine::Log::Info(engine::Cat("__OnBidClick: bid = ", bid));
    if (Player* human = clientScript.get()) human->SetBidAmount(bid);
}

void UIManager::ColorBidButton(int index, const engine::SpritePtr& colorBoxSprite,
                               const engine::SpritePtr& bigColorBoxSprite) {
    if (index < 0 || index >= static_cast<int>(bidImages.size())) return;
    engine::Log::Info(engine::Cat("__ColorBidButton: index = ", index));
    engine::Image* image = bidImages[static_cast<std::size_t>(index)].get();
    if (!image) return;
    if (index == static_cast<int>(bidImages.size()) - 1) {
        engine::Log::Info("__ColorBidButton: Set bid image to big color box");
        image->sprite = bigColorBoxSprite;
    } else {
        image->sprite = colorBoxSprite;
    }
}

void UIManager::ShowPanel(engine::RectTransform* panelTrans, float fadeDur, float yPos) {
    if (!panelTrans) return;
    // A yPos of -1 stands for the panel's normal height, so -1 can't be used as a real target; the
    // bid panel passes 60 instead.
    if (yPos == -1) yPos = panelNormalYPos;
    const engine::Vec2 at = panelTrans->anchoredPosition;
    const float dy = at.y - yPos;
    // An active panel already at {0, yPos} is left alone, so a repeated call doesn't restart the
    // overlay's fade. The bound is a squared distance: 1e-10 means within 0.00001 units.
    if (at.x * at.x + dy * dy < 1e-10f && panelTrans->gameObject().activeSelf()) return;
    if (at.x * at.x + dy * dy >= 1e-10f) {
        // A panel that is elsewhere, even halfway through a slide, starts again from below its
        // offscreen height.
        panelTrans->anchoredPosition = {0, panelOffscreenYPos};
        panelTrans->gameObject().SetActive(true);
    }
    engine::tw::Kill(panelTrans);
    engine::tw::AnchorPos(*panelTrans, {0, yPos}, fadeDur);
    TogglePanelDarkOverlay(true);
}

void UIManager::HidePanel(engine::RectTransform* panelTrans, float moveDur) {
    if (!panelTrans) return;
    // Stops a slide-in that is still running, which would otherwise pull the same position the
    // other way.
    engine::tw::Kill(panelTrans);
    engine::tw::AnchorPos(*panelTrans, {0, panelOffscreenYPos}, moveDur);
    TogglePanelDarkOverlay(false);
}

void UIManager::TogglePanelDarkOverlay(bool isActive) {
    engine::CanvasGroup* overlay = mPanelDarkOverlayCg.get();
    if (!overlay) return;
    // Has to come before either branch: a fade-out still pending ends by deactivating the overlay,
    // which would hide it under a panel that has just opened.
    engine::tw::Kill(overlay);
    if (isActive) {
        overlay->alpha = 0;
        overlay->gameObject().SetActive(true);
        engine::tw::Fade(*overlay, 0.65f, 0.45f);
        return;
    }
    engine::Handle<engine::CanvasGroup> handle(overlay);
    engine::tw::Fade(*overlay, 0, 0.45f)->OnComplete([handle] {
        if (engine::CanvasGroup* o = handle.get()) o->gameObject().SetActive(false);
    });
}

// Without a target the card stays where it is but still turns upright, scales and sounds. The
// tweens run side by side, and the function returns before they finish.
void UIManager::MovePlayedCard(engine::RectTransform& cardTrans, int playerIndex) {
    constexpr float m = Commons::CommonGameData::CardMoveDur;
    engine::Log::Info(engine::Cat("MovePlayedCard player index = ", playerIndex));
    engine::RectTransform* target = At(playerIPlayedCardPositionTransforms, playerIndex);
    engine::SceneObject& card = cardTrans.gameObject();
    engine::tw::Kill(&cardTrans);
    if (target) {
        if (engine::SceneObject* parent = target->gameObject().parent()) {
            card.SetParent(parent, true);
            // The human's card goes to the front of the trick and a bot's card behind the cards
            // already there; 999 simply exceeds the number of siblings.
            card.SetSiblingIndex(playerIndex == 0 ? 999 : 0);
        }
        engine::tw::Move(cardTrans, target->position(), m);
    }
    engine::tw::LocalRotate(cardTrans, {0, 0, 0}, m);
    const Commons::CardBuilder* b = cardBuilder.get();
    const int overallShadow = b ? b->cardOverallShadowIndex : 1;
    engine::Handle<engine::SceneObject> handle(card);
    // Scaling takes 0.8 of the move time, so the overall shadow appears shortly before the card
    // lands.
    engine::tw::Scale(cardTrans, playedCardScale, 0.8f * m)->OnComplete([handle, overallShadow] {
        if (engine::SceneObject* o = handle.get()) ShowCardChild(*o, overallShadow, true);
    });
    if (Commons::CardsAnimation* anim = cardsAnimation.get()) {
        anim->ColorCard(card, engine::Color::White(), m);
        // Only the bots' cards need turning over, as the human's hand is already face up.
        if (playerIndex != 0) anim->FlipCard(card, m);
    }
    ShowCardChild(card, b ? b->cardLeftShadowIndex : 0, false);
    engine::Log::Info(engine::Cat("__MovePlayedCard: AudioManager.instance = ",
                                  ServiceName(Commons::AudioManager::Instance.get())));
    engine::Log::Info(engine::Cat("__MovePlayedCard: AudioClipsHolder.instance = ",
                                  ServiceName(Commons::AudioClipsHolder::Instance.get())));
    PlayTableClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
}

// Slides the losing cards under the winner, pulses it, then sends it to the winning seat and
// shrinks it away. Without a valid winning card the callback runs at once, so the flow waiting on
// it still continues; otherwise it runs as the last step, about 1.8 seconds later (0.4 plus four
// steps of 0.35).
void UIManager::DeclareWinnerAnimation(const Commons::CardVisualList& playedCardTransforms,
                                       int cardWinnerIndex, int playerIndex,
                                       std::function<void()> callback) {
    engine::RectTransform* winning =
        cardWinnerIndex >= 0 && cardWinnerIndex < static_cast<int>(playedCardTransforms.size())
            ? playedCardTransforms[static_cast<std::size_t>(cardWinnerIndex)].get()
            : nullptr;
    if (!winning) {
        if (callback) callback();
        return;
    }
    engine::tw::Kill(winning);
    // Brought to the front so that the other cards slide in beneath it.
    winning->gameObject().SetSiblingIndex(999);
    for (const auto& view : playedCardTransforms) {
        engine::RectTransform* v = view.get();
        if (!v || v == winning) continue;
        engine::tw::Kill(v);
        engine::tw::LocalRotate(*v, winning->localEulerAngles, 0.35f);
        engine::Handle<engine::SceneObject> handle(v->gameObject());
        engine::tw::Move(*v, winning->position(), 0.35f)->OnComplete([handle] {
            if (engine::SceneObject* o = handle.get()) o->SetActive(false);
        });
    }
    PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
    if (playerIndex == 0) PlayTableClip(&Commons::AudioClipsHolder::mHandWinAudioClip);

    // Kept for the end, since the sequence shrinks the card to 0: a scale of 1 grows to 1.4,
    // returns to 1, drops to 0 and is set back to 1.
    const engine::Vec3 s = winning->localScale;
    const engine::Vec3 grown{s.x + 0.4f, s.y + 0.4f, s.z + 0.4f};
    engine::RectTransform* to = At(playerITransforms, playerIndex);
    const engine::Vec3 target = to ? to->position() : winning->position();
    engine::Handle<engine::RectTransform> w(winning);
    engine::SequencePtr seq = engine::tw::Seq();
    // Slightly longer than the 0.35 the losing cards need, so they are gathered and hidden before
    // the winner starts to pulse.
    seq->AppendInterval(0.4f);
    seq->AppendCallback([playerIndex] {
        if (auto* emojis = Commons::Utilities::EmojiManager::Instance.get()) {
            emojis->ShowEmojiForWinningPlayer(playerIndex, 40);
            emojis->ShowEmojiForLosingPlayer(kSeatCount, playerIndex, 40);
        }
    });
    seq->Append(engine::tw::Scale(*winning, grown, 0.35f));
    seq->Append(engine::tw::Scale(*winning, s, 0.35f));
    seq->AppendCallback(
        [] { PlayTableClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip); });
    seq->Append(engine::tw::Move(*winning, target, 0.35f));
    seq->Append(engine::tw::Scale(*winning, 0.0f, 0.35f));
    seq->AppendCallback([w, s, callback] {
        if (engine::RectTransform* v = w.get()) {
            // Hidden before its scale is restored, so the card doesn't flash at full size on the
            // winner's seat. The callback comes after both, when the view is ready for reuse.
            v->gameObject().SetActive(false);
            v->localScale = s;
        }
        if (callback) callback();
    });
    // Ties the sequence to this component's lifetime, as its steps would otherwise run on after
    // the table is gone.
    seq->SetLink(*this);
}

}  // namespace Spades
