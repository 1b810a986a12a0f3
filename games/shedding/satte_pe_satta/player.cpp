/*
 * Turns taps and the Pass button into answers for the turn loop. GiveCard stores the turn's
 * callback, and that stored callback is what marks the turn as open: OnCardClick and
 * OnPassButtonClick do nothing without it, and each takes it out before calling it. The base class
 * works out the playable cards, which decide the overlays, the raised cards and whether Pass is
 * offered. EndTurn then puts the hand's look back.
 */
#include "games/shedding/satte_pe_satta/player.h"

#include <algorithm>

#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/shedding/satte_pe_satta/game_loop.h"
#include "shell/services/autoplay.h"

namespace SattePeSatta {
namespace {

// Gives a card's view exactly one tap action, or none when onTap is empty. Old listeners are
// removed first, so a card dealt again in a later round doesn't fire twice.
void SetTapHandler(CardManager& card, std::function<void()> onTap) {
    engine::RectTransform* view = card.mCardTrans.get();
    if (!view) return;
    auto* button = view->gameObject().GetComponent<engine::Button>();
    if (!button) button = view->gameObject().AddComponent<engine::Button>();
    button->transition = engine::ButtonTransition::None;
    button->onClick.RemoveAllListeners();
    if (onTap) button->onClick.AddListener(std::move(onTap));
}

}  // namespace

void Player::RemapReferences(const engine::CloneMap& map) {
    PlayerAndAI::RemapReferences(map);
    map.Remap(mTurnInstructionHolderCg);
    map.Remap(mTurnInstructionText);
    map.Remap(mPassButtonCg);
}

void Player::AddCards(const CardManagerList& cardManagers) {
    // Spades, hearts, clubs, diamonds, each from king down to ace: the kit's two sorts on the
    // views and the managers together.
    Commons::CardVisualList views;
    std::vector<CardManager*> records;
    // Views and records are filled in step, and an empty handle is left out of both, so one index
    // means the same card in each while they are sorted.
    for (const auto& m : cardManagers) {
        if (CardManager* c = m.get()) {
            views.emplace_back(c->mCardTrans);
            records.push_back(c);
        }
    }
    Commons::CardsHelper::SortCardsByColor(views, records);
    Commons::CardsHelper::SortCardsByValue(views, records, true, false);
    CardManagerList sorted;
    for (CardManager* c : records) sorted.emplace_back(c);
    // The base call comes after the sort because it lays out the fan in the order it receives.
    PlayerAndAI::AddCards(sorted);
    engine::Handle<Player> self(this);
    // The handlers stay on for the whole time a card is in the hand; OnCardClick decides whether a
    // tap counts. An empty card handle arrives there as null and is ignored.
    for (CardManager* c : records) {
        engine::Handle<CardManager> card(c);
        SetTapHandler(*c, [self, card] {
            if (Player* p = self.get()) p->OnCardClick(card.get());
        });
    }
}

void Player::GiveCard(GiveCardCallback callback) {
    // Must run first: it fills the playable list that the overlays and the Pass button read below.
    // The base doesn't use the callback, so null is passed and the real one is kept here.
    PlayerAndAI::GiveCard(nullptr);
    _turnGiveCallback = Once(std::move(callback));
    engine::Log::Info(
        engine::Cat("__GiveCard ", mPlayerIndex,
                    ": PlayableCardToPositionDict.Count = ", PlayableCardToPositionDict.size()));
    ToggleCardDarkOverlays(false);
    if (PlayableCardToPositionDict.empty()) TogglePassButton(true);
    _turnCount += 1;
    // The count isn't reset between rounds, so turns 1 and 2 of the match show the text and turn 3
    // doesn't, even in a new round.
    if (_turnCount <= 2) {
        const GameLoop* loop = mGameLoop.get();
        const bool waiting = loop && loop->mIsWaitingForSevenOfHearts;
        if (engine::Text* t = mTurnInstructionText.get())
            t->text = waiting ? mInitialTurnInstruction : mNormalTurnInstruction;
        ToggleTurnInstruction(true);
    }
    // Called last, when the callback and the playable list are both in place.
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::RemoveCard(CardManager* cardManager) {
    // Checked before the base call, since afterwards the card can no longer be found in the hand.
    const bool held = std::any_of(CardManagers.begin(), CardManagers.end(),
                                  [cardManager](const auto& m) { return m.get() == cardManager; });
    PlayerAndAI::RemoveCard(cardManager);
    if (held && cardManager) SetTapHandler(*cardManager, nullptr);
}

void Player::OnCardClick(CardManager* cardManager) {
    engine::Log::Info("__OnCardClick: ");
    engine::Log::Info(engine::Cat("__OnCardClick: cardManager = ",
                                  cardManager ? cardManager->Card.ToString() : "none"));
    engine::Log::Info(
        engine::Cat("__OnCardClick: _turnGiveCallback = ", _turnGiveCallback ? "set" : "none"));
    engine::Log::Info(engine::Cat("__OnCardClick: PlayableCardToPositionDict len = ",
                                  PlayableCardToPositionDict.size()));
    if (!_turnGiveCallback || !cardManager) return;
    const auto entry =
        std::find_if(PlayableCardToPositionDict.begin(), PlayableCardToPositionDict.end(),
                     [cardManager](const auto& p) { return p.first.get() == cardManager; });
    // A tap on a card that can't be laid leaves the turn open.
    if (entry == PlayableCardToPositionDict.end()) return;
    const StackCardPosition position = entry->second;
    engine::Log::Info(engine::Cat("__OnCardClick: position = ", PositionName(position)));
    // The hand must shrink before the answer is given, because the turn loop later ends the round
    // on an empty hand.
    RemoveCard(cardManager);
    // Taken out first: the turn is over once the card goes.
    GiveCardCallback callback = std::move(_turnGiveCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly;
    // IsAwaitingTurn and the guards against a second tap depend on that.
    _turnGiveCallback = nullptr;
    callback(cardManager, position);
    PlayableCardToPositionDict.clear();
    EndTurn();
}

void Player::OnPassButtonClick() {
    // Also swallows a second press after the turn has been answered.
    if (!_turnGiveCallback) return;
    GiveCardCallback callback = std::move(_turnGiveCallback);
    _turnGiveCallback = nullptr;
    callback(nullptr, StackCardPosition::NONE);
    TogglePassButton(false);
    EndTurn();
}

void Player::EndTurn() {
    ToggleCardDarkOverlays(true);
    ToggleTurnInstruction(false);
}

// With isReset it takes the overlay off the whole hand; otherwise it darkens the cards that can't
// be laid and lifts those that can.
void Player::ToggleCardDarkOverlays(bool isReset) {
    const int dark = mCardBuilder ? mCardBuilder->darkOverlayIndex : 4;
    const int n = static_cast<int>(CardManagers.size());
    for (int k = 0; k < n; ++k) {
        CardManager* c = CardManagers[static_cast<std::size_t>(k)].get();
        engine::RectTransform* view = c ? c->mCardTrans.get() : nullptr;
        if (!view) continue;
        if (isReset) {
            Commons::ShowCardChild(view->gameObject(), dark, false);
            continue;
        }
        const bool playable =
            std::any_of(PlayableCardToPositionDict.begin(), PlayableCardToPositionDict.end(),
                        [c](const auto& p) { return p.first.get() == c; });
        Commons::ShowCardChild(view->gameObject(), dark, !playable);
        if (playable) {
            // The lift is added to the card's resting height, not to its current one, so repeating
            // it doesn't raise the card further. With the default curve, the middle of 13 cards
            // rests at about 0 and rises to about 20. One or two cards lie flat, so their base is
            // 0, as in RepositionCards.
            const float y = (n >= 3 ? ArcPosition(k, n).y : 0) + mPlayableCardYPos;
            engine::tw::AnchorPosY(*view, y, 0.35f);
        }
    }
    // A pass removes no card, so RemoveCard doesn't reset the profile's indication then; this does
    // it for both kinds of answer.
    if (isReset) {
        if (Commons::PlayerProfile* p = mPlayerProfile.get())
            p->ToggleIndication(false, false, false);
    }
}

bool Player::IsPassButtonShown() const {
    const engine::CanvasGroup* cg = mPassButtonCg.get();
    // During a fade the button counts as shown only while it is more than half opaque.
    return cg && cg->gameObject().activeSelf() && cg->alpha > 0.5f;
}

void Player::TogglePassButton(bool isActive) {
    engine::CanvasGroup* cg = mPassButtonCg.get();
    if (!cg) return;
    engine::RectTransform& t = cg->transform();
    // Stops an earlier fade or scale, so that two tweens don't drive the same button.
    engine::tw::Kill(cg);
    engine::tw::Kill(&t);
    engine::SceneObject& o = cg->gameObject();
    // The start values are set only on a hidden button; one caught while fading out grows back
    // from where it is.
    if (isActive && !o.activeSelf()) {
        cg->alpha = 0;
        t.localScale = {0.5f, 0.5f, 1};
        o.SetActive(true);
    }
    // Input switches at once rather than at the end of the fade, so a vanishing button takes no
    // more taps.
    cg->interactable = isActive;
    cg->blocksRaycasts = isActive;
    engine::tw::Scale(t, isActive ? 1.0f : 0.0f, 0.2f);
    engine::Handle<engine::SceneObject> handle(o);
    engine::tw::Fade(*cg, isActive ? 1.0f : 0.0f, 0.2f)->OnComplete([handle, isActive] {
        if (engine::SceneObject* b = handle.get()) b->SetActive(isActive);
    });
}

void Player::ToggleTurnInstruction(bool isActive) {
    engine::CanvasGroup* cg = mTurnInstructionHolderCg.get();
    if (!cg) return;
    engine::RectTransform& t = cg->transform();
    engine::tw::Kill(cg);
    engine::tw::Kill(&t);
    engine::SceneObject& o = cg->gameObject();
    // EndTurn hides the text after every turn, including those that never showed it, so an already
    // hidden one is left alone.
    if (!isActive && !o.activeSelf()) return;
    if (isActive && !o.activeSelf()) {
        cg->alpha = 0;
        t.localScale = {0, 0, 1};
        o.SetActive(true);
    }
    engine::tw::Fade(*cg, isActive ? 1.0f : 0.0f, 0.3f);
    engine::SequencePtr seq = engine::tw::Seq();
    // Swells to 1.1 before settling at 1 or shrinking to 0; 0.25 + 0.05 seconds matches the 0.3
    // second fade. The object is switched off only after that.
    seq->Append(engine::tw::Scale(t, 1.1f, 0.25f));
    seq->Append(engine::tw::Scale(t, isActive ? 1.0f : 0.0f, 0.05f));
    if (!isActive) {
        engine::Handle<engine::SceneObject> handle(o);
        seq->AppendCallback([handle] {
            if (engine::SceneObject* b = handle.get()) b->SetActive(false);
        });
    }
    seq->SetLink(*this);
}

std::optional<engine::Vec2> Player::CardTapPoint(const CardManager* cardManager) const {
    if (!cardManager || !cardManager->mCardTrans) return std::nullopt;
    const engine::SceneObject& card = cardManager->mCardTrans->gameObject();
    // The last card of the fan shows whole; the others show their left strip.
    const bool last = !CardManagers.empty() && CardManagers.back().get() == cardManager;
    // The fan overlaps from left to right, so 0.15 across lands on the strip the next card leaves
    // free, while the last card can be tapped at its middle, 0.5.
    return Commons::AutoplaySeat::PointOn(card, {last ? 0.5f : 0.15f, 0.7f});
}

}  // namespace SattePeSatta
