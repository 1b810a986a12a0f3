/*
 * Drives the human seat: each request from the table is shown on screen and finished by taps.
 * Choosing trump, trading and playing a card share this shape, with the callback held until the
 * player has decided. Tap handlers on the cards serve one mode at a time, trading or playing, and
 * _isTradingCards tells which. During a trade the taps alternate between the giver's hand and this
 * one, and OnTradeEnd puts the table back and restores the play handlers. Autoplay is told once a
 * request has been set up.
 */
#include "games/trick/two_three_five/player.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/trick/two_three_five/game_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/turn_indication.h"
#include "shell/ui/panel_animations.h"

namespace TwoThreeFive {
namespace {

engine::Button* ButtonOf(const CardPair& card) {
    engine::RectTransform* v = card.view.get();
    if (!v) return nullptr;
    auto* button = v->gameObject().GetComponent<engine::Button>();
    if (!button) {
        button = v->gameObject().AddComponent<engine::Button>();
        button->transition = engine::ButtonTransition::None;
    }
    return button;
}

void ClearTaps(const CardPair& card) {
    if (engine::RectTransform* v = card.view.get()) {
        if (auto* b = v->gameObject().GetComponent<engine::Button>())
            b->onClick.RemoveAllListeners();
    }
}

void TogglePanel(engine::CanvasGroup* panel, bool isOn) {
    if (Commons::Panels::PanelAnimations* p = Commons::Panels::PanelAnimations::mInstance.get())
        p->TogglePanel(panel, isOn, true);
}

void TurnPointer(bool isOn) {
    if (Commons::CardGameClientTurnIndicationManager* pointer =
            Commons::CardGameClientTurnIndicationManager::Instance.get())
        pointer->ToggleIndication(isOn, false);
}

// The position of a card in a hand by its suit and value.
int PositionBySuitAndValue(const CardPairs& hand, const CardPair& card) {
    // Compares suit and value, not pointers; the first match wins, and -1 covers both an empty
    // pair and no match.
    if (!card.card) return -1;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const Card* c = hand[i].card.get();
        if (c && c->cardType() == card.card->cardType() && c->value() == card.card->value())
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void Player::Start() {
    PlayerAndAI::Start();
    mOtherPlayerTradingCardPositions.clear();
    for (const auto& slot : mOtherPlayerTradingCardHolders) {
        // An empty slot still adds an entry, which keeps this list index for index with the
        // holders; TradeCards checks the size of one and reads both.
        mOtherPlayerTradingCardPositions.push_back(slot ? slot->position() : engine::Vec3{0, 0, 0});
    }
}

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

PlayerAndAI* Player::TradeGiver() const {
    return _isTradingCards && mGameManager ? mGameManager->Seat(_takingCardsFromPlayerIndex)
                                           : nullptr;
}

// ---- trump ----

void Player::SetTrumpCard(TrumpCallback callback) {
    PlayerAndAI::SetTrumpCard(std::move(callback));
    // Clears the choice left from an earlier round, so Ready does nothing until a suit is tapped.
    OnTrumpCardClick(-1);
    TogglePanel(mTrumpPanelCg.get(), true);
    AskAutoplay();
}

void Player::OnTrumpCardClick(int cardTypeIndex) {
    for (std::size_t i = 0; i < mTrumpPanelCardIDarkOverlayCg.size(); ++i) {
        // With index 2, overlay 2 fades out, the others darken to 0.7 and only tick 2 shows. With
        // -1 nothing is selected, so the overlays clear and the ticks go off.
        const bool selected = static_cast<int>(i) == cardTypeIndex;
        if (i < mTrumpPanelTickGo.size()) {
            if (engine::SceneObject* tick = mTrumpPanelTickGo[i].get())
                tick->SetActive(cardTypeIndex >= 0 && selected);
        }
        if (engine::CanvasGroup* overlay = mTrumpPanelCardIDarkOverlayCg[i].get()) {
            engine::tw::Kill(overlay);
            engine::tw::Fade(*overlay, cardTypeIndex < 0 || selected ? 0.0f : 0.7f, 0.3f);
        }
    }
    _selectedTrumpCardTypeIndex = cardTypeIndex;
}

void Player::OnTrumpCardReadyClick() {
    if (_selectedTrumpCardTypeIndex < 0) return;
    // Moved out and cleared before the call, so a second Ready tap finds no callback and the trump
    // is set once.
    TrumpCallback callback = std::move(mSetTrumpCallback);
    mSetTrumpCallback = nullptr;
    if (!callback) return;
    // The panel's index is cast straight to a suit, so the panel's cards must stay in the order of
    // CardType.
    callback(static_cast<CardType>(_selectedTrumpCardTypeIndex));
    TogglePanel(mTrumpPanelCg.get(), false);
}

// ---- trading ----

void Player::TradeCards(int takingCardsFromPlayerIndex, int cardTradeCount,
                        std::function<void()> callback) {
    PlayerAndAI* giver = mGameManager ? mGameManager->Seat(takingCardsFromPlayerIndex) : nullptr;
    // With nothing to trade the callback still runs, at once, so the chain of steps goes on.
    if (!giver || giver == this || cardTradeCount <= 0) {
        if (callback) callback();
        return;
    }
    _giverHandAtStart = giver->mPlayingCards;
    _ownHandAtStart = mPlayingCards;
    _cardTradingCompleteCallback = std::move(callback);
    _takingCardsFromPlayerIndex = takingCardsFromPlayerIndex;
    _tradeCountLeft = cardTradeCount;
    _tradeCount = cardTradeCount;
    autoplayTradePositions.clear();
    _isTradingCards = true;
    _isTakingTradingCard = true;

    // The giving seat joins the trading view, its place kept by the placeholder.
    engine::SceneObject& g = giver->gameObject();
    engine::RectTransform* centre = mCenterTrans.get();
    if (engine::RectTransform* dummy = mOtherPlayerDummyTrans.get()) {
        // The placeholder takes the giver's parent, sibling index and position before the giver
        // moves; OnTradeEnd reads the first two back from it.
        dummy->gameObject().SetParent(g.parent());
        dummy->gameObject().SetSiblingIndex(g.GetSiblingIndex());
        dummy->SetPosition(g.transform().position());
    }
    if (engine::SceneObject* stats = giver->mStatHolderGo.get()) stats->SetActive(false);
    if (Commons::PlayerProfile* p = giver->mPlayerProfile.get()) {
        if (engine::SceneObject* name = p->mPlayerNameHolderGo.get()) name->SetActive(false);
    }
    if (centre && centre->gameObject().parent()) {
        g.SetParent(centre->gameObject().parent());
        g.SetSiblingIndex(centre->gameObject().GetSiblingIndex());
    }
    if (engine::Text* t = mTradeCountLeftText.get())
        t->text = "Trade " + std::to_string(_tradeCountLeft) + " Cards";

    for (std::size_t i = 0; i < giver->mPlayingCards.size(); ++i) {
        engine::RectTransform* v = giver->mPlayingCards[i].view.get();
        if (!v || i >= mOtherPlayerTradingCardPositions.size()) continue;
        engine::tw::Kill(v);
        engine::tw::Move(*v, mOtherPlayerTradingCardPositions[i], 0.3f);
        engine::tw::Rotate(*v, {0, 0, 0}, 0.3f);
        const engine::RectTransform* slot = mOtherPlayerTradingCardHolders[i].get();
        engine::tw::Scale(*v, slot ? slot->localScale : engine::Vec3{1, 1, 1}, 0.3f);
        v->gameObject().SetAsLastSibling();
    }
    // The giver's cards are passed with false and this hand's with true; OnTradingCardClick uses
    // that flag to tell a take from a give.
    SetTradeTapHandlers(giver->mPlayingCards, false);
    SetTradeTapHandlers(mPlayingCards, true);
    TogglePanel(mTradingCardHolderCg.get(), true);
    AskAutoplay();
}

void Player::SetTradeTapHandlers(const CardPairs& cards, bool isClientsCard) {
    engine::Handle<Player> self(this);
    for (const CardPair& c : cards) {
        engine::Button* b = ButtonOf(c);
        if (!b) continue;
        // Earlier listeners go first, since a play handler left in place would also fire on the
        // same tap. The pair is captured by value because both hands change during the trade.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, c, isClientsCard] {
            if (Player* p = self.get()) p->OnTradingCardClick(c, isClientsCard);
        });
    }
}

void Player::OnTradingCardClick(const CardPair& card, bool isClientsCard) {
    // A tap counts only on the side whose turn it is: while a card is being taken the member is
    // true, so own cards (true) are refused and the giver's (false) go on.
    if (!_isTradingCards || _isTakingTradingCard == isClientsCard) return;
    PlayerAndAI* giver = TradeGiver();
    if (!giver) return;
    CardPairs& owner = isClientsCard ? mPlayingCards : giver->mPlayingCards;
    const int at = PositionBySuitAndValue(owner, card);
    if (at < 0) return;
    // Copied because the argument can refer to the pair inside the tap handler that ClearTaps
    // removes, and because the erase below ends references into the hand.
    const CardPair pair = owner[static_cast<std::size_t>(at)];
    engine::RectTransform* v = pair.view.get();
    ClearTaps(pair);
    if (!isClientsCard) {
        engine::Log::Info(engine::Cat("__OnTradingCardClick: take ", CardName(*pair.card)));
        if (v && mCardsAnimation) mCardsAnimation->FlipCard(v->gameObject(), 0.3f);
        giver->mPlayingCards.erase(giver->mPlayingCards.begin() + at);
        if (v) _initSelectedTradeCardPos = v->position();
        PlayerAndAI::SetPlayingCards({pair}, nullptr);
        // The exchange is now half done: the count drops only when a card is given back, and
        // autoplay is not asked again in between.
        _isTakingTradingCard = false;
        return;
    }
    engine::Log::Info(engine::Cat("__OnTradingCardClick: give ", CardName(*pair.card)));
    if (v) {
        engine::tw::Kill(v);
        if (mCardsAnimation) mCardsAnimation->HideCard(v->gameObject(), 0.3f);
        // The given card lands where the taken one lay, which fills the gap in the giver's row.
        engine::tw::Move(*v, _initSelectedTradeCardPos, 0.3f);
        const engine::RectTransform* slot0 = mOtherPlayerTradingCardHolders.empty()
                                                 ? nullptr
                                                 : mOtherPlayerTradingCardHolders[0].get();
        engine::tw::Scale(*v, slot0 ? slot0->localScale : engine::Vec3{1, 1, 1}, 0.3f);
    }
    giver->mPlayingCards.push_back(pair);
    mPlayingCards.erase(mPlayingCards.begin() + at);
    RepositionCards();
    _isTakingTradingCard = true;
    --_tradeCountLeft;
    if (engine::Text* t = mTradeCountLeftText.get())
        t->text = "Trade " + std::to_string(_tradeCountLeft) + " Cards";
    // A trade of 2 runs take, give (1 left), take, give (0 left). The flag is cleared at once so
    // that further taps are ignored during the 0.3 seconds before OnTradeEnd.
    if (_tradeCountLeft <= 0) {
        _isTradingCards = false;
        RoundLater(0.3f, [this] { OnTradeEnd(); });
        return;
    }
    AskAutoplay();
}

void Player::OnTradeEnd() {
    for (const CardPair& c : mPlayingCards) ClearTaps(c);
    TogglePanel(mTradingCardHolderCg.get(), false);
    // Fetched by seat index because TradeGiver gives null once _isTradingCards is false.
    PlayerAndAI* giver = mGameManager ? mGameManager->Seat(_takingCardsFromPlayerIndex) : nullptr;
    if (giver) {
        for (const CardPair& c : giver->mPlayingCards) ClearTaps(c);
        if (engine::SceneObject* stats = giver->mStatHolderGo.get()) stats->SetActive(true);
        if (Commons::PlayerProfile* p = giver->mPlayerProfile.get()) {
            if (engine::SceneObject* name = p->mPlayerNameHolderGo.get()) name->SetActive(true);
        }
        if (engine::RectTransform* dummy = mOtherPlayerDummyTrans.get()) {
            giver->gameObject().SetParent(dummy->gameObject().parent());
            giver->gameObject().SetSiblingIndex(dummy->gameObject().GetSiblingIndex());
        }
        giver->RepositionCards();
    }
    _takingCardsFromPlayerIndex = -1;
    // Moved out first, so that a callback which stores a new one here does not have it wiped out
    // afterwards.
    std::function<void()> callback = std::move(_cardTradingCompleteCallback);
    _cardTradingCompleteCallback = nullptr;
    if (callback) callback();
    SetCardOnClickEvents();
}

// ---- the hand ----

void Player::SetPlayingCards(const CardPairs& playingCards, std::function<void()> callback) {
    PlayerAndAI::SetPlayingCards(playingCards, std::move(callback));
    // Skipped during a trade, where play handlers would replace the trade ones on these cards.
    if (!_isTradingCards) SetCardOnClickEvents();
}

void Player::SetCardOnClickEvents() {
    engine::Handle<Player> self(this);
    for (const CardPair& c : mPlayingCards) {
        engine::Button* b = ButtonOf(c);
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, c] {
            if (Player* p = self.get()) p->OnPlayingCardClick(c);
        });
    }
}

bool Player::DoesPlayerHaveTrumpCard() const {
    return HasSuit(CardsOf(mPlayingCards), Trump());
}

void Player::GivePlayingCard(PlayingCardCallback callback) {
    PlayerAndAI::GivePlayingCard(std::move(callback));
    _nonPlayableCardIndexes.clear();
    _isPlayingCard = true;
    const Hand hand = CardsOf(mPlayingCards);
    // Legal plays are indexes into the copied hand and are then used on mPlayingCards, so the two
    // must keep the same order. With four cards and legal plays 1 and 3, cards 0 and 2 are
    // recorded and darkened; when all four are legal, none is.
    const std::vector<int> legal = LegalPlays(hand, TrickCards(), Trump());
    if (legal.size() < hand.size()) {
        for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
            if (std::find(legal.begin(), legal.end(), i) == legal.end()) {
                _nonPlayableCardIndexes.push_back(i);
                ToggleCardDarkOverlay(i, true);
            }
        }
    }
    TurnPointer(true);
    AskAutoplay();
}

void Player::OnPlayingCardClick(const CardPair& card) {
    // The index is looked up at the tap, since positions shift as cards leave. It is compared with
    // indexes recorded by GivePlayingCard, so the hand must not change in between.
    const int at = IndexOfCard(mPlayingCards, card.card.get());
    if (!_isPlayingCard || !mGivePlayingCardCallback || _isTradingCards || at < 0) return;
    if (std::find(_nonPlayableCardIndexes.begin(), _nonPlayableCardIndexes.end(), at) !=
        _nonPlayableCardIndexes.end())
        return;
    SendPlayingCard(at);
    _isPlayingCard = false;
    TurnPointer(false);
}

void Player::SendPlayingCard(int cardIndex) {
    PlayerAndAI::SendPlayingCard(cardIndex);
    _nonPlayableCardIndexes.clear();
    // Goes over the whole hand as the base call leaves it, since the recorded indexes may no
    // longer point at the same cards.
    for (int i = 0; i < static_cast<int>(mPlayingCards.size()); ++i)
        ToggleCardDarkOverlay(i, false);
}

void Player::ToggleCardDarkOverlay(int cardIndex, bool isActive) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(mPlayingCards.size())) return;
    engine::RectTransform* v = mPlayingCards[static_cast<std::size_t>(cardIndex)].view.get();
    engine::SceneObject* overlay =
        v ? v->gameObject().GetChild(mCardBuilder ? mCardBuilder->darkOverlayIndex : 4) : nullptr;
    if (!overlay) return;
    auto* image = overlay->GetComponent<engine::Image>();
    if (isActive) {
        if (image) {
            engine::tw::Kill(image);
            image->color.a = 0;
        }
        overlay->SetActive(true);
        if (image) engine::tw::Fade(*image, 0.6f, 0.3f);
        return;
    }
    if (!overlay->activeSelf()) return;
    if (!image) {
        overlay->SetActive(false);
        return;
    }
    engine::tw::Kill(image);
    engine::Handle<engine::SceneObject> o(overlay);
    // The overlay is hidden only after the fade ends, and the handle covers a card destroyed in
    // the meantime.
    engine::tw::Fade(*image, 0, 0.3f)->OnComplete([o] {
        if (engine::SceneObject* go = o.get()) go->SetActive(false);
    });
}

std::vector<engine::Vec2> Player::GetCardPositions(int cardCount) const {
    std::vector<engine::Vec2> out;
    for (int i = 0; i < cardCount; ++i) {
        // Centres the row on zero: at a spacing of 100, three cards lie at -100, 0 and 100, and
        // four at -150, -50, 50 and 150. The cast before halving keeps the half step for even
        // counts.
        const float x =
            (static_cast<float>(i) - static_cast<float>(cardCount - 1) / 2) * mCardXSpacing;
        out.push_back({x, mCardYPos});
    }
    return out;
}

void Player::RepositionCards() {
    const int n = static_cast<int>(mPlayingCards.size());
    engine::Log::Info(engine::Cat("__RepositionCards: mPlayingCards.Count = ", n));
    engine::RectTransform* centre = mCenterTrans.get();
    if (n == 0 || !centre) return;
    const std::vector<engine::Vec2> positions = GetCardPositions(n);
    const float d = mCardDistributeMoveDur;
    const int shadow = mCardBuilder ? mCardBuilder->cardLeftShadowIndex : 0;
    const engine::Vec3 angles =
        mCardBuilder ? mCardBuilder->cardInitEulerAngles : engine::Vec3{0, 0, 0};
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* v = mPlayingCards[static_cast<std::size_t>(i)].view.get();
        if (!v) continue;
        engine::SceneObject& o = v->gameObject();
        o.SetParent(&centre->gameObject());
        o.SetSiblingIndex(i);
        if (mCardsAnimation) {
            mCardsAnimation->MoveCardTo(*v, positions[static_cast<std::size_t>(i)], {0, 0}, d);
        } else {
            engine::tw::AnchorPos(*v, positions[static_cast<std::size_t>(i)], d);
        }
        engine::Handle<engine::RectTransform> view(v);
        // The shadow is switched on 0.2 seconds before the move ends: a move of 0.5 gives a delay
        // of 0.3, and one of 0.1 is held at 0.
        RoundLater(std::max(0.0f, d - 0.2f), [view, shadow] {
            if (engine::RectTransform* t = view.get())
                Commons::ShowCardChild(t->gameObject(), shadow, true);
        });
        // A face-down card is turned over and waits for the delayed step above to show its shadow;
        // a card already face up shows it at once, at full scale.
        if (Commons::IsCardFaceDown(o, mCardBuilder.get())) {
            if (mCardsAnimation) mCardsAnimation->FlipCard(o, d);
        } else if (engine::SceneObject* s = o.GetChild(shadow)) {
            s->SetActive(true);
            s->transform().localScale = {1, 1, 1};
        }
        engine::tw::Scale(*v, mCardScale, d);
        engine::tw::LocalRotate(*v, angles, d);
    }
    engine::Log::Info("__RepositionCards: Func Ended");
}

}  // namespace TwoThreeFive
