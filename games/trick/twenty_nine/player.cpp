/*
 * Turns each request of the game into a waiting state for the human, and a tap into its answer. A
 * request stores its callback, names itself in _pending, opens its controls and asks autoplay
 * last; the matching handler ignores taps unless _pending agrees. Handlers clear _pending before
 * the callback runs, so a new request made from inside it is not wiped out. Playing a card has a
 * second gate, isSelectingPlayingCard, which closes while a reveal or a marriage is shown. The
 * seventh-card trump cuts across all this: it lies in the hand but cannot be played until the
 * trump is shown or the card is reset.
 */
#include "games/trick/twenty_nine/player.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/rules/bot_play.h"
#include "games/trick/twenty_nine/rules/game_logic.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/table_view.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/vibration.h"

namespace TwentyNine {
namespace {

// Log lines kept whole, so that a search for one finds it.
// clang-format off
constexpr std::string_view kRevealedTrumpRuleLine = "__SetPlayableCards: __NewRule: Player just revealed trump and we have trump card";
constexpr std::string_view kNonTrumpRuleLine = "__SetPlayableCards: __NewRule: If we can't over trump then play any non trump card";
// clang-format on

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Requests call this as their last step, with the callback and _pending already set, so an answer
// given from inside the call finds both ready. Without an autoplay seat the request simply waits
// for a tap.
void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::SetTrumpCard(TrumpCallback callback) {
    engine::Log::Info("Player is selecting trump card");
    _onTrumpSelectCallback = Once(std::move(callback));
    _pending = Request::Trump;
    gameManager->trumpManager->ShowTrumpWindow();
    TwentyNine::TogglePanel(*gameManager, gameManager->table.trumpSelectionPanel.get(), true);
    ShowCall(*gameManager, playerIndex, "");
    AskAutoplay();
}

void Player::OnClick_TrumpCard(const std::string& name) {
    if (_pending != Request::Trump) return;
    const std::string lowerName = Lower(name);
    // NONE survives when no name matches. "7thCard" is lowered to "7thcard" and becomes SEVENTH.
    TNCardType type = TNCardType::NONE;
    if (lowerName == "club") type = TNCardType::CLUB;
    if (lowerName == "diamond") type = TNCardType::DIAMOND;
    if (lowerName == "heart") type = TNCardType::HEART;
    if (lowerName == "spade") type = TNCardType::SPADE;
    if (lowerName == "7thcard") type = TNCardType::SEVENTH;
    if (lowerName == "joker") type = TNCardType::JOKER;
    engine::Log::Info(engine::Cat("__Trump: OnClick_TrumpCard = ", name));
    engine::Log::Info(engine::Cat("__Trump: OnClick_TrumpCard: lowerName = ", lowerName));
    engine::Log::Info(
        engine::Cat("__Trump: OnClick_TrumpCard: trump type = ", TNCardTypeName(type)));
    // An unknown name leaves _pending at Trump and the panel open, so the human can choose again.
    if (type == TNCardType::NONE) return;
    trumpCard = type;
    // SEVENTH stands in for a suit not known yet. SetCards passes on the real suit when the
    // seventh card arrives.
    if (type == TNCardType::SEVENTH) Data().isSeventhCardTrump = true;
    _pending = Request::None;
    TwentyNine::TogglePanel(*gameManager, gameManager->table.trumpSelectionPanel.get(), false);
    _onTrumpSelectCallback(type);
}

// More than a query: on the human's turn it also records that the trump was just revealed and
// works out the playable cards again. The order counts, because ResetSeventhCardTrump recomputes
// them once more with the seventh card as an ordinary one, and the reveal noted first still
// applies then.
bool Player::IsPlayerHoldingMarriage(TNCardType trumpSuit) {
    engine::Log::Info(engine::Cat("IS players turn?? = ", _isPlayerTurn));
    if (_isPlayerTurn) SetPlayableCards(true);
    ResetSeventhCardTrump();
    return PlayerAndAI::IsPlayerHoldingMarriage(trumpSuit);
}

void Player::DoDoubleOrPass(ChallengeCallback callback) {
    _onDoubleEndCallback = Once(std::move(callback));
    _pending = Request::Double;
    TwentyNine::TogglePanel(*gameManager, gameManager->table.doublePanel.get(), true);
    AskAutoplay();
}

void Player::OnDoubleOrPass(const std::string& buttonName) {
    if (_pending != Request::Double) return;
    _pending = Request::None;
    // Only "pass", in any letter case, gives 1; every other name gives 0 and accepts the
    // challenge.
    const int option = Lower(buttonName) == "pass" ? 1 : 0;
    callText = option == 1 ? "pass" : "double";
    PlayAudioClipForText(callText);
    TwentyNine::TogglePanel(*gameManager, gameManager->table.doublePanel.get(), false);
    // The callback is copied into the delayed call, so it does not depend on the member by then. A
    // second tap during the 0.35 s finds _pending at None and is ignored.
    gameManager->RoundLater(*this, doubleAnswerDelay,
                            [cb = _onDoubleEndCallback, option] { cb(option, 0); });
}

void Player::DoRedoubleOrPass(ChallengeCallback callback) {
    _onRedoubleEndCallback = Once(std::move(callback));
    _pending = Request::Redouble;
    TwentyNine::TogglePanel(*gameManager, gameManager->table.redoublePanel.get(), true);
    AskAutoplay();
}

void Player::OnRedoubleOrPassClick(const std::string& buttonName) {
    if (_pending != Request::Redouble) return;
    _pending = Request::None;
    const int option = Lower(buttonName) == "pass" ? 1 : 0;
    callText = option == 1 ? "pass" : "re-double";
    PlayAudioClipForText(callText);
    TwentyNine::TogglePanel(*gameManager, gameManager->table.redoublePanel.get(), false);
    _onRedoubleEndCallback(option, 0);
}

void Player::DoSingleHandOrPass(OptionCallback callback) {
    _onSingleHandOrPassCallback = Once(std::move(callback));
    _pending = Request::SingleHand;
    TwentyNine::TogglePanel(*gameManager, gameManager->table.singleHandPanel.get(), true);
    AskAutoplay();
}

void Player::OnSingleHandOrPassClick(const std::string& buttonName) {
    if (_pending != Request::SingleHand) return;
    _pending = Request::None;
    const int option = Lower(buttonName) == "pass" ? 1 : 0;
    // Playing a single hand gives up the seventh-card trump. This is done before the callback, so
    // whatever follows sees the card as an ordinary one.
    if (option == 0) ResetSeventhCardTrump();
    PlayAudioClipForText(option == 1 ? "pass" : "single hand");
    callText.clear();
    ShowCall(*gameManager, playerIndex, "");
    TwentyNine::TogglePanel(*gameManager, gameManager->table.singleHandPanel.get(), false);
    _onSingleHandOrPassCallback(option);
}

void Player::SetBid(BidCallback callback, int targetBid) {
    // The base gets no callback: the answer has to come from the human, through SetPlayerBid.
    PlayerAndAI::SetBid(nullptr, targetBid);
    _bidCallback = Once(std::move(callback));
    _pending = Request::Bid;
    engine::Log::Info(engine::Cat("Player: Target Bid = ", targetBid));
    BidUIController* panel = gameManager->table.bidUI.get();
    engine::Log::Info(engine::Cat("Player: bidUIController = ",
                                  panel ? std::string_view(panel->gameObject().name) : "null"));
    if (panel) panel->ShowUI();
    AskAutoplay();
}

// Returns false both when no bid is awaited and when the auction refuses the bid. Neither case
// changes any state, so the caller may simply try again. A pass goes through the same legality
// test as a number.
bool Player::SetPlayerBid(int bid) {
    if (_pending != Request::Bid) return false;
    // The panel offers only the bids the auction takes; a bid it refuses leaves the turn open.
    if (!gameManager->bidSystemManager->auction().IsLegalBid(playerIndex, bid)) {
        engine::Log::Info(engine::Cat("__Bid: Player 0 may not bid ", bid, " now"));
        return false;
    }
    _pending = Request::None;
    // A tap closes the panel itself; an answer given another way closes it here.
    TwentyNine::TogglePanel(*gameManager, gameManager->table.bidPanel.get(), false);
    callText = bid == kPass ? "PASS" : std::to_string(bid);
    PlayAudioClipForText(callText);
    ShowCall(*gameManager, playerIndex, callText);
    SetMyCall(bid);
    ShowTurn(*gameManager, playerIndex, false);
    // Last, because the auction may move on from inside the callback: by now the panel is closed,
    // the call is shown and the turn mark is off.
    _bidCallback(bid);
    return true;
}

void Player::SetCards(const CardList& cards) {
    GameData& d = Data();
    // Worked out before the base takes the cards, since it needs the size of the hand as it stood
    // before this delivery.
    const std::optional<TwentyNineCard> seventh =
        SeventhCardOfDelivery(d, playerIndex, distributedCardsList.size(), cards);
    PlayerAndAI::SetCards(cards);
    // Applies only to a resumed game, and only to the delivery that contains the saved card; the
    // other deliveries leave the trump alone.
    if (d.seventhCard && d.isSeventhCardTrump && d.bidWinnerIndex == playerIndex &&
        gameManager->resumeGameplayManager && gameManager->resumeGameplayManager->isGameResuming &&
        std::find(cards.begin(), cards.end(), *d.seventhCard) != cards.end()) {
        // The saved seventh card lies face down and dark again, and names the trump.
        engine::Log::Info(
            engine::Cat("__SavedSeventhCard: Set saved seventh card ", d.seventhCard->ToString()));
        gameManager->trumpManager->SetTrumpCard(d.seventhCard->TnCardType);
    }
    if (seventh) {
        // Stored before the hand is laid again: without d.seventhCard, IsFaceDownSeventhCard is
        // false for every card.
        d.seventhCard = *seventh;
        gameManager->trumpManager->SetTrumpCard(seventh->TnCardType);
        if (GameAnimations* a = gameManager->table.gameAnimations.get())
            a->RevealSeventhCardTrump(*seventh);
        gameManager->trumpManager->ShowTrumpFlipEyeIconIfNecessary(false);
        // Laid again: the seventh card lies face down and dark among the others.
        LayHand(*gameManager, playerIndex);
    }
    isSkipAvailable = false;
}

PlayContext Player::Context(bool justRevealed) const {
    const GameData& d = Data();
    PlayContext c;
    c.trump = d.trumpCardType;
    c.isTrumpShown = d.isTrumpShown;
    c.justRevealed = justRevealed;
    // The card is passed as hidden only to its owner and only before the trump is shown. After
    // that the field stays empty and the rules see an ordinary card.
    if (d.isSeventhCardTrump && d.bidWinnerIndex == playerIndex && !d.isTrumpShown) {
        c.hiddenSeventhCard = d.seventhCard;
    }
    return c;
}

// Changes nothing in the seat, so it can be asked at any time. The answers are positions in
// distributedCardsList and go stale once the hand changes.
std::vector<int> Player::PlayableIndexes(PlayableRuleSeen* seen) const {
    return PlayableCardIndexes(distributedCardsList, gameManager->handManager->currBoardPlayedCards,
                               Context(_revealedThisTurn), seen);
}

void Player::SetPlayableCards(bool isJustRevealedTrump) {
    // Latched for the rest of the turn: after one call with true, a later call with false still
    // counts as just revealed. PlayerGivesCard clears it for the next turn.
    _revealedThisTurn = _revealedThisTurn || isJustRevealedTrump;
    PlayableRuleSeen seen;
    const std::vector<int> playable = PlayableIndexes(&seen);
    // The rule that was met serves the log only; the playable cards are already decided.
    if (seen.overTrumpSituation) {
        engine::Log::Info("__SetPlayableCards: __NewRule: ");
        switch (seen.rule) {
            case PlayableRule::RevealedTrump:
                engine::Log::Info(kRevealedTrumpRuleLine);
                break;
            case PlayableRule::LedSuit:
                engine::Log::Info(
                    "__SetPlayableCards: __NewRule: If we have target card type then play that");
                break;
            case PlayableRule::OverTrump:
                engine::Log::Info(
                    "__SetPlayableCards: __NewRule: If we can over trump then over trump");
                break;
            case PlayableRule::NonTrump:
                engine::Log::Info(kNonTrumpRuleLine);
                break;
            case PlayableRule::Any:
                break;
        }
    } else if (seen.rule == PlayableRule::RevealedTrump) {
        engine::Log::Info("__SetPlayableCards: there are no target cards, pick any trump card");
    }
    // Stores the complement of the playable cards: in a hand of five with 1 and 3 playable, the
    // list becomes 0, 2, 4. OnPlayingCardSelect refuses taps by this list.
    nonPlayableCardsIndexes.clear();
    for (int i = 0; i < static_cast<int>(distributedCardsList.size()); ++i) {
        if (std::find(playable.begin(), playable.end(), i) == playable.end()) {
            nonPlayableCardsIndexes.push_back(i);
        }
    }
    // A whole hand refused restricts nothing.
    if (nonPlayableCardsIndexes.size() >= distributedCardsList.size())
        nonPlayableCardsIndexes.clear();
    // When the human leads, no card is darkened, but nonPlayableCardsIndexes keeps its contents
    // for the tap check.
    const bool trickHasCards = !gameManager->handManager->currBoardPlayedCards.empty();
    HighlightPlayableCards(trickHasCards ? nonPlayableCardsIndexes : std::vector<int>{});
}

bool Player::IsFaceDownSeventhCard(const TwentyNineCard& card) const {
    const GameData& d = Data();
    // Compared by suit and value, which name the card; its position in the hand plays no part.
    return d.isSeventhCardTrump && d.bidWinnerIndex == playerIndex && !d.isTrumpShown &&
           d.seventhCard && d.seventhCard->TnCardType == card.TnCardType &&
           d.seventhCard->CardValue == card.CardValue;
}

void Player::HighlightPlayableCards(const std::vector<int>& nonPlayable) {
    engine::Log::Info(
        engine::Cat("__HighlightPlayableCards: Unplayable card index len = ", nonPlayable.size()));
    const int overlayIndex = DarkOverlayIndex();
    // The numbers in nonPlayable are hand positions, so the hand must not have changed since they
    // were computed. An empty list lights every card except the face-down one.
    for (int i = 0; i < static_cast<int>(distributedCardsList.size()); ++i) {
        const TwentyNineCard& card = distributedCardsList[static_cast<size_t>(i)];
        if (IsFaceDownSeventhCard(card)) continue;
        engine::RectTransform* visual = CardVisualOf(*gameManager, card);
        engine::SceneObject* overlay =
            visual ? visual->gameObject().GetChild(overlayIndex) : nullptr;
        if (!overlay) continue;
        overlay->SetActive(std::find(nonPlayable.begin(), nonPlayable.end(), i) !=
                           nonPlayable.end());
    }
}

void Player::SkipTest() {
    const std::optional<SkipOffer> offer =
        SkipOfferFor(Data(), static_cast<int>(distributedCardsList.size()));
    // Without an offer the two texts keep their old contents; PlayerGivesCard reads them only when
    // this flag is set.
    isSkipAvailable = offer.has_value();
    if (!offer) return;
    skipYouWinOrLoseText = offer->result;
    skipReasonText = offer->reason;
    engine::Log::Info("__SkipGame Skip is available!");
}

// Opens the human's turn in a trick. seqIndex is kept and handed back unchanged with the chosen
// card.
void Player::PlayerGivesCard(int seqIndex, GiveCardCallback callback) {
    _giveCardCallback = Once(std::move(callback));
    Commons::Vibration::Vibrate(500);
    _playedCardsSeqIndex = seqIndex;
    _isPlayerTurn = true;
    // Cleared before SetPlayableCards runs below, which only ever sets it; otherwise a reveal from
    // an earlier turn would still steer this one.
    _revealedThisTurn = false;
    ShowTurn(*gameManager, playerIndex, true);
    SkipTest();
    engine::Log::Info(engine::Cat("__SkipGame _isSkipAvailable = ", isSkipAvailable));
    if (isSkipAvailable) {
        ShowSkip(*gameManager, skipYouWinOrLoseText, skipReasonText);
    } else {
        HideSkip(*gameManager);
    }
    const GameData& d = Data();
    const CardList& board = gameManager->handManager->currBoardPlayedCards;
    // Decided once per turn, with no reveal counted yet. It stays true after a reveal, which is
    // why the code that uses it also tests isTrumpShown.
    _canShowTrump = MayAskForTrump(distributedCardsList, board, d, Context(false));
    if (_canShowTrump) {
        // The trump button lights to say the trump may be asked for; the peek icon gives way.
        if (UIManager* ui = gameManager->table.uiManager.get()) {
            ui->SetTrumpLightState(true);
            // A handle, not the raw pointer, goes into the delayed call: the UI may be gone when
            // the 2 s are over, and the handle then tests false.
            engine::Handle<UIManager> light = ui;
            gameManager->RoundLater(*this, trumpLightSeconds, [light] {
                if (light) light->SetTrumpLightState(false);
            });
        }
        if (GameAnimations* a = gameManager->table.gameAnimations.get())
            a->FadePeekIcon(false, false);
    }
    SetPlayableCards(false);
    // The call bubble is put away for the tricks; the pointer shows when the skip does not.
    ShowCall(*gameManager, playerIndex, "");
    if (!isSkipAvailable) ShowTurnPointer(*gameManager, true);
    _pending = Request::Card;
    // Opened only after the playable cards are known, so neither a tap nor autoplay can choose by
    // the previous turn's list.
    isSelectingPlayingCard = true;
    AskAutoplay();
}

// One tap with two meanings: a player who may ask for the trump reveals it to the table, otherwise
// a bid winner with a plain suit trump looks at his own card.
void Player::OnTrumpClick() {
    const GameData& d = Data();
    engine::Log::Info(
        engine::Cat("Player0: ", _canShowTrump, " AND ", d.isTrumpShown, " == false"));
    if (_canShowTrump && !d.isTrumpShown) {
        // Both flags are set before RevealTrump, so selection is already stopped for anything the
        // reveal sets off, the marriage check included.
        isSelectionStoppedByTrumpReveal = true;
        isSelectingPlayingCard = false;
        gameManager->trumpManager->RevealTrump();
        gameManager->RoundLater(*this, revealPauseSeconds, [this] {
            // If a marriage is being shown when the pause ends, MarriageManager resumes the
            // selection later; resuming here as well would open the cards in the middle of the
            // panel.
            if (!gameManager->marriageManager->isMarriageAnimationRunning) {
                ResumeSelectionAfterReveal();
            }
        });
        return;
    }
    // A seventh-card trump is left out because it is looked at in the hand, through
    // OnPlayingCardSelect.
    if (d.bidWinnerIndex == playerIndex && !d.isTrumpShown && d.trumpCardType != TNCardType::NONE &&
        !d.isSeventhCardTrump) {
        engine::Log::Info("Player0: If the player selected the trump card");
        gameManager->trumpManager->FlipTrumpCardToShowPlayer();
    }
}

void Player::ResumeSelectionAfterReveal() {
    // Two callers may end the same pause. The first clears the flag, so a repeated call does
    // nothing and autoplay is not asked twice.
    if (!isSelectionStoppedByTrumpReveal || _pending != Request::Card) return;
    isSelectionStoppedByTrumpReveal = false;
    isSelectingPlayingCard = true;
    AskAutoplay();
}

void Player::OnPlayingCardSelect(int handIndex) {
    if (handIndex < 0 || handIndex >= static_cast<int>(distributedCardsList.size())) return;
    if (auto* audio = Commons::AudioManager::Instance.get()) audio->PlayButtonClickSound();
    // The face-down seventh card is looked at, never played, until the trump is shown.
    if (IsFaceDownSeventhCard(distributedCardsList[static_cast<size_t>(handIndex)])) {
        if (!_isFlippingSeventhCard)
            PeekSeventhCard(distributedCardsList[static_cast<size_t>(handIndex)]);
        return;
    }
    if (!isSelectingPlayingCard || _pending != Request::Card) return;
    // A refused card changes nothing: the turn stays open for another tap.
    if (std::find(nonPlayableCardsIndexes.begin(), nonPlayableCardsIndexes.end(), handIndex) !=
        nonPlayableCardsIndexes.end()) {
        return;
    }
    // A copy, since the callback receives the card after the turn is closed and may take it out of
    // the hand, which would leave a reference dangling.
    const TwentyNineCard card = distributedCardsList[static_cast<size_t>(handIndex)];
    if (_canShowTrump && !Data().isTrumpShown)
        gameManager->trumpManager->ShowTrumpFlipEyeIconIfNecessary(false);
    if (UIManager* ui = gameManager->table.uiManager.get()) ui->SetTrumpLightState(false);
    // The whole turn is closed before the callback, which may lead straight to the next trick and
    // a new PlayerGivesCard.
    _pending = Request::None;
    isSelectingPlayingCard = false;
    _canShowTrump = false;
    _isPlayerTurn = false;
    nonPlayableCardsIndexes.clear();
    // An empty list takes the overlay off every card left undarkened by the rules of this turn's
    // choice.
    HighlightPlayableCards({});
    ShowTurn(*gameManager, playerIndex, false);
    ShowTurnPointer(*gameManager, false);
    HideSkip(*gameManager);
    _giveCardCallback(card, _playedCardsSeqIndex, playerIndex);
}

void Player::PeekSeventhCard(const TwentyNineCard& card) {
    engine::Log::Info("Seventh card was clicked");
    engine::RectTransform* visual = CardVisualOf(*gameManager, card);
    Commons::CardsAnimation* anim = gameManager->table.cardsAnimation.get();
    // Leaves before the flag is set; otherwise a missing visual would block every later peek.
    if (!visual || !anim) return;
    _isFlippingSeventhCard = true;
    ++seventhCardPeeks;
    engine::SceneObject& o = visual->gameObject();
    anim->FlipCard(o, kSeventhCardTurnSeconds);
    engine::SceneObject* overlay = o.GetChild(DarkOverlayIndex());
    if (overlay) {
        // The overlay narrows to nothing in 0.35 / 2 = 0.175 s, half the turn of the card.
        engine::tw::ScaleX(overlay->transform(), 0, kSeventhCardTurnSeconds / 2)
            ->SetEase(engine::Ease::InExpo);
    }
    // The delayed call holds handles, because the card, its overlay or the animation kit may be
    // destroyed during the 1.5 s.
    engine::Handle<engine::SceneObject> peeked = &o;
    engine::Handle<engine::SceneObject> dark = overlay;
    engine::Handle<Commons::CardsAnimation> kit = anim;
    gameManager->RoundLater(*this, seventhCardHideDelay, [this, peeked, dark, kit] {
        if (dark) {
            // The overlay waits for the card to turn back first: with the defaults the card is
            // hidden from 1.5 to 1.85 s, and the dark returns from 1.85 to 2.2 s.
            engine::tw::ScaleX(dark->transform(), 1, kSeventhCardTurnSeconds)
                ->SetDelay(kSeventhCardTurnSeconds)
                ->SetEase(engine::Ease::OutExpo);
        }
        // Run on both ways out, at once or when the turn back completes, so that the next peek is
        // not left locked.
        auto done = [this] {
            _isFlippingSeventhCard = false;
            Data().isShowingSeventhCard = false;
        };
        // Turned up meanwhile by the reveal: it stays up.
        if (!peeked || !kit || !Data().seventhCard) {
            done();
            return;
        }
        kit->HideCard(*peeked.get(), kSeventhCardTurnSeconds)
            ->OnComplete(gameManager->RoundCallback<>(*this, done));
    });
}

int Player::DarkOverlayIndex() const {
    Commons::CardBuilder* builder = gameManager->table.cardBuilder.get();
    return builder ? builder->darkOverlayIndex : 4;
}

// Makes the seventh card an ordinary one again. The flags are cleared even when no card is stored,
// which covers a seventh-card trump chosen before its card was dealt.
void Player::ResetSeventhCardTrump() {
    GameData& d = Data();
    if (d.seventhCard) {
        engine::Log::Info(engine::Cat("Reset seventh card = ", d.seventhCard->ToString()));
        // From now on an ordinary card of the hand: face up, not darkened.
        if (engine::RectTransform* v = CardVisualOf(*gameManager, *d.seventhCard)) {
            if (Commons::CardsAnimation* anim = gameManager->table.cardsAnimation.get())
                anim->FlipCard(v->gameObject(), kSeventhCardTurnSeconds);
            if (engine::SceneObject* overlay = v->gameObject().GetChild(DarkOverlayIndex())) {
                // A peek may still be scaling the overlay; unless that tween is killed first, it
                // would overwrite the scale set here.
                engine::tw::Kill(&overlay->transform());
                overlay->transform().localScale = {1, 1, 1};
                overlay->SetActive(false);
            }
        }
    }
    // Remembered for the log line below, because the next line empties the card.
    const bool held = d.seventhCard.has_value();
    d.seventhCard.reset();
    d.isShowingSeventhCard = false;
    d.isSeventhCardTrump = false;
    if (_isPlayerTurn) {
        if (held) engine::Log::Info("__ResetTrumpCard: Adding seventh card on playable indexes");
        // Runs after the flags are cleared, so Context no longer hides the card and it can count
        // as playable. Passing false does not undo a reveal already noted this turn.
        SetPlayableCards(false);
    }
}

void Player::ResetRoundData() {
    // Every card leaves the hand undarkened, a face-down seventh card of a cancelled round too:
    // the cards go back to the deck and are dealt again.
    const int overlayIndex = DarkOverlayIndex();
    // The hand is walked before the base reset, while its cards are still at hand to look up.
    for (const TwentyNineCard& card : distributedCardsList) {
        engine::RectTransform* visual = CardVisualOf(*gameManager, card);
        engine::SceneObject* overlay =
            visual ? visual->gameObject().GetChild(overlayIndex) : nullptr;
        if (!overlay) continue;
        // Stops a peek cut short by the reset from squeezing the overlay after its scale is
        // restored.
        engine::tw::Kill(&overlay->transform());
        overlay->transform().localScale = {1, 1, 1};
        overlay->SetActive(false);
    }
    ShowTurn(*gameManager, playerIndex, false);
    ShowTurnPointer(*gameManager, false);
    HideSkip(*gameManager);
    PlayerAndAI::ResetRoundData();
    // The stored callbacks stay in place, but with no request pending a late tap is turned away
    // before it can reach them.
    _pending = Request::None;
    isSelectingPlayingCard = false;
    isSelectionStoppedByTrumpReveal = false;
    _isPlayerTurn = false;
    _isFlippingSeventhCard = false;
    nonPlayableCardsIndexes.clear();
    _autoplayState = BotRoundState{};
}

}  // namespace TwentyNine
