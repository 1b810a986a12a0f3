/*
 * Turns taps on the human's cards into answers for the flow's requests. TradeCards and GiveCard
 * each store a run-once callback and open the taps; OnCardClick then routes by _isTrading, with
 * _isClickable as the gate for both cases. During the pass, cards move between the hand lists and
 * a second parallel pair, the trading lists, until OnTradingCardsSelectComplete hands that pair
 * over. During a trick, a tap on a legal card answers at once. The overrides call the base seat
 * first, so the hand or the legal plays are up to date before taps, highlights and layout use
 * them.
 */
#include "games/trick/hearts/player.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/vibration.h"
#include "shell/table/turn_indication.h"

namespace Hearts {

void Player::RemapReferences(const engine::CloneMap& map) {
    PlayerAndAi::RemapReferences(map);
    map.Remap(cardBuilder);
    map.Remap(centerPositionTrans);
}

// Called last in TradeCards and GiveCard: the callback and flags are set by then, so an autoplay
// that acts at once finds the seat ready. With no autoplay instance the seat simply waits for
// taps.
void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

// Each view answers a tap with one call, however often it has been dealt or passed before.
void Player::BindTaps(const Commons::CardVisualList& views) {
    // The listener holds handles rather than raw pointers, so a tap that comes after the seat is
    // gone does nothing, and a view that is gone reaches OnCardClick as null, which it ignores.
    engine::Handle<Player> self(this);
    for (const auto& view : views) {
        engine::RectTransform* v = view.get();
        if (!v) continue;
        auto* button = v->gameObject().GetComponent<engine::Button>();
        if (!button) button = v->gameObject().AddComponent<engine::Button>();
        button->transition = engine::ButtonTransition::None;
        // With two listeners, one tap on a card in a slot would take it back and then select it
        // again.
        button->onClick.RemoveAllListeners();
        engine::Handle<engine::RectTransform> handle(v);
        button->onClick.AddListener([self, handle] {
            if (Player* p = self.get()) p->OnCardClick(handle.get());
        });
    }
}

void Player::SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards) {
    PlayerAndAi::SetCards(cardTransforms, cards);
    // Binds the hand the base kept, not the argument: when the base refuses lists of unequal
    // length, the old hand stays and the refused views get no taps.
    BindTaps(distributedCardTransforms);
}

void Player::RepositionCards() {
    PlayerAndAi::RepositionCards();
    // The base version only logs. Being virtual, this is what the base's SetCards and
    // AddTradedCards reach when they lay the hand out.
    SetCardPositions(static_cast<int>(distributedCardTransforms.size()));
}

void Player::TradeCards(TradeCallback callback) {
    // The base only works out the suggested positions here, so it gets no callback; the real one
    // is kept below and answered from OnTradingCardsSelectComplete.
    PlayerAndAi::TradeCards(nullptr);
    _cardTradeCompleteAction = Once(std::move(callback));
    _isTrading = true;
    _isClickable = true;
    cardTradeCount = 0;
    // The suggestion only rises; nothing is chosen yet.
    for (int at : tradeCardHighest3CardIndexes) {
        // Only the view moves. The next RepositionCards, such as after the first card is chosen,
        // lays the raised cards back into the fan.
        engine::RectTransform* v = distributedCardTransforms[static_cast<std::size_t>(at)].get();
        if (!v) continue;
        engine::tw::AnchorPosY(*v, v->anchoredPosition.y + highlightedCardYPosMove, 0.35f);
    }
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mClientTurnAudioClip);
    Commons::Vibration::Vibrate();
    if (uiManager) uiManager->OnTradeSelectionChanged(cardTradeCount);
    AskAutoplay();
}

void Player::OnCardClick(engine::RectTransform* cardTrans) {
    if (!_isClickable || !cardTrans) return;
    engine::Log::Info(engine::Cat("__Client: OnCardClick(_): ", cardTrans->gameObject().name,
                                  " index = ", IndexOfView(cardTrans),
                                  ", playable = ", playableCardIndexes.size()));
    if (_isTrading) {
        TogglePassCard(cardTrans);
    } else {
        PlayCard(cardTrans);
    }
}

// A card leaves one pair of lists as it enters the other, so views and records stay matched by
// position and cardTradeCount follows the number selected.
void Player::TogglePassCard(engine::RectTransform* cardTrans) {
    if (!_isTrading || !cardTrans) return;
    // Negative for a card that is not in the hand, such as one already in a slot; only the
    // selecting branch below depends on it.
    const int h = IndexOfView(cardTrans);
    const auto selected = std::find_if(_tradingCardTransforms.begin(), _tradingCardTransforms.end(),
                                       [cardTrans](const engine::Handle<engine::RectTransform>& t) {
                                           return t.get() == cardTrans;
                                       });
    if (selected != _tradingCardTransforms.end()) {
        engine::Log::Info(
            engine::Cat("__Client: Reset selected trading card = ", cardTrans->gameObject().name));
        const auto k = static_cast<std::size_t>(selected - _tradingCardTransforms.begin());
        // Copied back before the erase, which makes the iterator invalid. The card joins the end
        // of the hand, so it is fanned at the far right until the hand is next sorted.
        distributedCardTransforms.push_back(*selected);
        distributedCards.push_back(_tradingCards[k]);
        _tradingCardTransforms.erase(selected);
        _tradingCards.erase(_tradingCards.begin() + static_cast<std::ptrdiff_t>(k));
        for (auto it = _tradingCardTransToHolderTrans.begin();
             it != _tradingCardTransToHolderTrans.end(); ++it) {
            if (it->card.get() != cardTrans) continue;
            if (engine::RectTransform* slot = it->slot.get()) {
                if (engine::SceneObject* mark = slot->gameObject().GetChild(0))
                    mark->SetActive(false);
            }
            // The erase invalidates the loop's iterator, so the loop has to end here.
            _tradingCardTransToHolderTrans.erase(it);
            break;
        }
        --cardTradeCount;
        RepositionCards();
        if (uiManager) uiManager->OnTradeSelectionChanged(cardTradeCount);
        return;
    }
    // With three cards already chosen a further tap changes nothing; one has to be taken back
    // first.
    if (h < 0 || cardTradeCount >= kPassCardCount) return;
    _tradingCardTransforms.emplace_back(cardTrans);
    // The record is read while h still points at it; RemoveCardAt below shifts the positions.
    _tradingCards.push_back(distributedCards[static_cast<std::size_t>(h)]);
    ++cardTradeCount;
    MoveTradedCard(*cardTrans);
    _isClickable = false;
    // The card must be out of the hand before RepositionCards, which kills the tweens of each hand
    // view and would cancel the flight to the slot.
    RemoveCardAt(h);
    RepositionCards();
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mButtonClickAudioClip);
    if (uiManager) uiManager->OnTradeSelectionChanged(cardTradeCount);
}

// Needs a waiting request and a card whose hand position is in playableCardIndexes; any other tap
// leaves the turn open.
void Player::PlayCard(engine::RectTransform* cardTrans) {
    if (!cardTrans || !_giveCardCallback) return;
    const int h = IndexOfView(cardTrans);
    if (h < 0 || std::find(playableCardIndexes.begin(), playableCardIndexes.end(), h) ==
                     playableCardIndexes.end()) {
        return;
    }
    const HeartsCard card = distributedCards[static_cast<std::size_t>(h)];
    engine::Log::Info(engine::Cat("__Client: ", card.ToString(), " is a playable card"));
    // Taken out first: a second tap on the same turn finds none.
    GiveCardCallback callback = std::move(_giveCardCallback);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly;
    // IsAwaitingCard reads it.
    _giveCardCallback = nullptr;
    if (callback) callback(cardTrans, card, playerIndex);
    // An empty list makes HighlightCards light the whole hand again. That call also opens the
    // taps, so _isClickable has to be cleared after it, not before.
    playableCardIndexes.clear();
    HighlightCards();
    _isClickable = false;
    if (auto* button = cardTrans->gameObject().GetComponent<engine::Button>())
        button->onClick.RemoveAllListeners();
    if (Commons::CardGameClientTurnIndicationManager* pointer =
            Commons::CardGameClientTurnIndicationManager::Instance.get()) {
        pointer->ToggleIndication(false, false);
    }
    if (Commons::PlayerProfile* p = mPlayerProfile.get()) p->ToggleIndication(false, false, false);
    // The position is looked up again because the callback has run since h was taken and may have
    // changed the hand.
    RemoveCardAt(IndexOfView(cardTrans));
    RepositionCards();
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mButtonClickAudioClip);
}

void Player::MoveTradedCard(engine::RectTransform& cardTrans) {
    engine::RectTransform* slot = uiManager ? uiManager->GetEmptyTradeCardSlot() : nullptr;
    engine::Handle<Player> self(this);
    // Scheduled before the slot test, so taps come back even when no slot is free. The _isTrading
    // check keeps a pass that ended during the flight from opening them again.
    Invoke(
        [self] {
            if (Player* p = self.get(); p && p->_isTrading) p->_isClickable = true;
        },
        tradeCardMoveDur);
    if (!slot) return;
    if (engine::SceneObject* mark = slot->gameObject().GetChild(0)) mark->SetActive(true);
    _tradingCardTransToHolderTrans.push_back({engine::Handle<engine::RectTransform>(&cardTrans),
                                              engine::Handle<engine::RectTransform>(slot)});
    // Stops the fan's own move, scale and turn, which would otherwise pull against the flight.
    engine::tw::Kill(&cardTrans);
    // Uses the slot's position rather than an anchored one, as the slot need not share the card's
    // parent.
    engine::tw::Move(cardTrans, slot->position(), tradeCardMoveDur);
    engine::tw::Scale(cardTrans, tradedCardScale, tradeCardMoveDur);
    engine::tw::LocalRotate(cardTrans, {0, 0, 0}, tradeCardMoveDur);
    // Above the hand, so the slot shows it whole.
    cardTrans.gameObject().SetAsLastSibling();
}

// To be called once three cards are chosen, since the count is not tested here. The slot marks
// stay on until ResetRound.
void Player::OnTradingCardsSelectComplete() {
    engine::Log::Info("__Client: OnTradingCardsSelectComplete()");
    TradeCallback callback = std::move(_cardTradeCompleteAction);
    _cardTradeCompleteAction = nullptr;
    // The selection is copied and the seat's state cleared before the callback runs, so a callback
    // that comes back to this seat finds the pass already closed.
    const Commons::CardVisualList views = _tradingCardTransforms;
    const Hand cards = _tradingCards;
    _tradingCardTransforms.clear();
    _tradingCards.clear();
    cardTradeCount = 0;
    _isTrading = false;
    _isClickable = false;
    if (callback) callback(views, cards, playerIndex);
    if (Commons::CardsAnimation* anim = cardsAnimation.get()) {
        for (const auto& view : distributedCardTransforms) {
            if (engine::RectTransform* v = view.get())
                anim->ColorCard(v->gameObject(), engine::Color::White(), 0.35f);
        }
    }
}

void Player::AddTradedCards(const Commons::CardVisualList& cardTransforms, const Hand& cards,
                            int prevCardOwnerIndex) {
    PlayerAndAi::AddTradedCards(cardTransforms, cards, prevCardOwnerIndex);
    // Only the received views need binding; the rest of the hand kept its listeners.
    BindTaps(cardTransforms);
}

void Player::GiveCard(const Hand& trick, GiveCardCallback callback) {
    // Fills playableCardIndexes, which HighlightCards reads just below; HighlightCards also opens
    // the taps.
    PlayerAndAi::GiveCard(trick, nullptr);
    _giveCardCallback = Once(std::move(callback));
    HighlightCards();
    if (Commons::CardGameClientTurnIndicationManager* pointer =
            Commons::CardGameClientTurnIndicationManager::Instance.get()) {
        pointer->ToggleIndication(true, false);
    }
    AskAutoplay();
}

// Darkens the cards outside playableCardIndexes; an empty list darkens none. With five cards and
// legal positions 1 and 2, cards 0, 3 and 4 go dark. The positions hold only while the hand keeps
// its order.
void Player::HighlightCards() {
    for (std::size_t i = 0; i < distributedCardTransforms.size(); ++i) {
        engine::RectTransform* v = distributedCardTransforms[i].get();
        if (!v) continue;
        const bool dark = !playableCardIndexes.empty() &&
                          std::find(playableCardIndexes.begin(), playableCardIndexes.end(),
                                    static_cast<int>(i)) == playableCardIndexes.end();
        engine::Log::Info(
            engine::Cat("__Client: HighlightCards(_): Card ", i, " is active? = ", !dark));
        ToggleCardDarkOverlay(*v, dark);
    }
    _isClickable = true;
}

void Player::ToggleCardDarkOverlay(engine::RectTransform& cardTrans, bool isActive) {
    const int overlay = cardBuilder ? cardBuilder->darkOverlayIndex : 4;
    if (engine::SceneObject* o = cardTrans.gameObject().GetChild(overlay)) o->SetActive(isActive);
}

void Player::ResetRound() {
    PlayerAndAi::ResetRound();
    // The slot entries outlive the pass so that the marks can be switched off here.
    for (const SlotOf& entry : _tradingCardTransToHolderTrans) {
        if (engine::RectTransform* slot = entry.slot.get()) {
            if (engine::SceneObject* mark = slot->gameObject().GetChild(0)) mark->SetActive(false);
        }
    }
    engine::Log::Info(engine::Cat("_tradingCardTransToHolderTrans len = ",
                                  _tradingCardTransToHolderTrans.size()));
    _tradingCardTransToHolderTrans.clear();
}

// The hand fanned along an arc around the centre, the first card on the left and each later one
// over the one before; a card still face down turns up on its way.
void Player::SetCardPositions(int cardCount) {
    const int n = std::min(cardCount, static_cast<int>(distributedCardTransforms.size()));
    if (n <= 0) return;
    const engine::Vec2 c =
        centerPositionTrans ? centerPositionTrans->anchoredPosition : engine::Vec2{0, 0};
    Commons::CardsAnimation* anim = cardsAnimation.get();
    const int backIndex = cardBuilder ? cardBuilder->cardBackIndex : 3;
    const int shadowIndex = cardBuilder ? cardBuilder->cardLeftShadowIndex : 0;
    // With the default values the radius is 400 * 10 = 4000, which gives a very flat arc.
    const float radius = cardSpacing * curveRadiusMultiplier;
    const float a = curveAngleOffset;
    // Half the fan's angle, in degrees: 10 for 13 cards, 5 for 7. The step between neighbours is
    // therefore a / 6, about 1.67 degrees, whatever the hand's size.
    const float s = a * static_cast<float>(n - 1) / 12.0f;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* v = distributedCardTransforms[static_cast<std::size_t>(i)].get();
        if (!v) continue;
        engine::SceneObject& card = v->gameObject();
        // The anchored positions below are in this seat's space, so a card coming from elsewhere
        // is first brought under it.
        if (card.parent() != &gameObject()) card.SetParent(&gameObject(), true);
        engine::tw::Kill(v);
        engine::Vec2 pos = c;
        float z = 0;
        // The arc is used from three cards up. Two cards stand 50 to each side of the centre, and
        // a single card stays at the centre, upright.
        if (n == 2) {
            pos = {c.x + (i == 0 ? -50.0f : 50.0f), c.y};
            z = i == 0 ? 8.0f : -8.0f;
        } else if (n >= 3) {
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            // Runs from 90 + s on the left to 90 - s on the right. For 13 cards the first is at
            // 100 degrees, about 695 left of the centre and 61 below it, and the middle one is at
            // 90, the top of the arc. Subtracting the radius puts that top at the centre point.
            const float theta = (90.0f + s - 2.0f * s * t) * engine::kDeg2Rad;
            pos = {c.x + radius * std::cos(theta),
                   c.y + radius * std::sin(theta) - radius - 0.001f * static_cast<float>(i)};
            // The tilt runs from +a to -a for any hand size: three cards get 10, 0 and -10.
            z = a * (1.0f - 2.0f * t);
        }
        engine::tw::AnchorPos(*v, pos, cardMoveDur);
        engine::tw::Scale(*v, cardScale, cardMoveDur);
        engine::tw::LocalRotate(*v, {0, 0, z}, cardMoveDur);
        const engine::SceneObject* back = card.GetChild(backIndex);
        // A back whose x scale is not zero still shows, so the card is flipped; one already turned
        // is left alone on later layouts.
        if (anim && back && back->transform().localScale.x != 0) {
            anim->FlipCard(card, cardMoveDur);
            engine::Handle<engine::SceneObject> handle(card);
            // The shadow comes on 0.2 seconds before the move ends, at 0.3 with the default
            // duration; the max keeps shorter moves from giving a negative delay.
            engine::tw::DelayedCall(std::max(cardMoveDur - 0.2f, 0.0f), [handle, shadowIndex] {
                if (engine::SceneObject* o = handle.get()) {
                    if (engine::SceneObject* shadow = o->GetChild(shadowIndex))
                        shadow->SetActive(true);
                }
            })->SetLink(*this);
        }
        // Done in hand order with the same index for each card; that order is what stacks the
        // later cards over the earlier ones.
        card.SetSiblingIndex(200);
    }
}

}  // namespace Hearts
