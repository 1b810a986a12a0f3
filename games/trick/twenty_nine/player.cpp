#include "games/trick/twenty_nine/player.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/rules/bot_play.h"
#include "games/trick/twenty_nine/rules/game_logic.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "shell/services/autoplay.h"

namespace TwentyNine {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::SetTrumpCard(TrumpCallback callback) {
    engine::Log::Info("Player is selecting trump card");
    _onTrumpSelectCallback = Once(std::move(callback));
    _pending = Request::Trump;
    gameManager->trumpManager->ShowTrumpWindow();
    gameManager->table.pickedTrumpName.clear();
    TwentyNine::TogglePanel(*gameManager, gameManager->table.trumpSelectionPanel.get(), true);
    AskAutoplay();
}

void Player::OnClick_TrumpCard(const std::string& name) {
    if (_pending != Request::Trump) return;
    const std::string lowerName = Lower(name);
    TNCardType type = TNCardType::NONE;
    if (lowerName == "club") type = TNCardType::CLUB;
    if (lowerName == "diamond") type = TNCardType::DIAMOND;
    if (lowerName == "heart") type = TNCardType::HEART;
    if (lowerName == "spade") type = TNCardType::SPADE;
    if (lowerName == "7thcard") type = TNCardType::SEVENTH;
    if (lowerName == "joker") type = TNCardType::JOKER;
    engine::Log::Info(engine::Cat("__Trump: OnClick_TrumpCard = ", name));
    engine::Log::Info(engine::Cat("__Trump: OnClick_TrumpCard: trump type = ", type));
    if (type == TNCardType::NONE) return;
    trumpCard = type;
    if (type == TNCardType::SEVENTH) Data().isSeventhCardTrump = true;
    _pending = Request::None;
    TwentyNine::TogglePanel(*gameManager, gameManager->table.trumpSelectionPanel.get(), false);
    _onTrumpSelectCallback(type);
}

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
    const int option = Lower(buttonName) == "pass" ? 1 : 0;
    callText = option == 1 ? "pass" : "double";
    TwentyNine::TogglePanel(*gameManager, gameManager->table.doublePanel.get(), false);
    ShowCall(*gameManager, playerIndex, callText);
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
    TwentyNine::TogglePanel(*gameManager, gameManager->table.redoublePanel.get(), false);
    ShowCall(*gameManager, playerIndex, callText);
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
    if (option == 0) ResetSeventhCardTrump();
    callText.clear();
    TwentyNine::TogglePanel(*gameManager, gameManager->table.singleHandPanel.get(), false);
    _onSingleHandOrPassCallback(option);
}

void Player::SetBid(BidCallback callback, int targetBid) {
    PlayerAndAI::SetBid(nullptr, targetBid);
    _bidCallback = Once(std::move(callback));
    _pending = Request::Bid;
    engine::Log::Info(engine::Cat("Player: Target Bid = ", targetBid));
    if (BidUIController* panel = gameManager->table.bidUI.get()) panel->ShowUI();
    AskAutoplay();
}

void Player::SetPlayerBid(int bid) {
    if (_pending != Request::Bid) return;
    // The panel offers only the bids the auction takes; a bid it refuses leaves the turn open.
    if (!gameManager->bidSystemManager->auction().IsLegalBid(playerIndex, bid)) {
        engine::Log::Info(engine::Cat("__Bid: Player 0 may not bid ", bid, " now"));
        return;
    }
    _pending = Request::None;
    // A tap closes the panel itself; an answer given another way closes it here.
    TwentyNine::TogglePanel(*gameManager, gameManager->table.bidPanel.get(), false);
    callText = bid == kPass ? "PASS" : std::to_string(bid);
    SetMyCall(bid);
    ShowTurn(*gameManager, playerIndex, false);
    _bidCallback(bid);
}

void Player::SetCards(const CardList& cards) {
    GameData& d = Data();
    const std::optional<TwentyNineCard> seventh =
        SeventhCardOfDelivery(d, playerIndex, distributedCardsList.size(), cards);
    PlayerAndAI::SetCards(cards);
    if (seventh) {
        d.seventhCard = *seventh;
        gameManager->trumpManager->SetTrumpCard(seventh->TnCardType);
        gameManager->trumpManager->ShowTrumpFlipEyeIconIfNecessary(false);
    }
    isSkipAvailable = false;
}

PlayContext Player::Context(bool justRevealed) const {
    const GameData& d = Data();
    PlayContext c;
    c.trump = d.trumpCardType;
    c.isTrumpShown = d.isTrumpShown;
    c.justRevealed = justRevealed;
    if (d.isSeventhCardTrump && d.bidWinnerIndex == playerIndex && !d.isTrumpShown) {
        c.hiddenSeventhCard = d.seventhCard;
    }
    return c;
}

std::vector<int> Player::PlayableIndexes() const {
    return PlayableCardIndexes(distributedCardsList, gameManager->handManager->currBoardPlayedCards,
                               Context(_revealedThisTurn));
}

void Player::SetPlayableCards(bool isJustRevealedTrump) {
    _revealedThisTurn = _revealedThisTurn || isJustRevealedTrump;
    const std::vector<int> playable = PlayableIndexes();
    nonPlayableCardsIndexes.clear();
    for (int i = 0; i < static_cast<int>(distributedCardsList.size()); ++i) {
        if (std::find(playable.begin(), playable.end(), i) == playable.end()) {
            nonPlayableCardsIndexes.push_back(i);
        }
    }
    // A whole hand refused restricts nothing.
    if (nonPlayableCardsIndexes.size() >= distributedCardsList.size())
        nonPlayableCardsIndexes.clear();
    const bool trickHasCards = !gameManager->handManager->currBoardPlayedCards.empty();
    HighlightPlayableCards(trickHasCards ? nonPlayableCardsIndexes : std::vector<int>{});
}

bool Player::IsFaceDownSeventhCard(const TwentyNineCard& card) const {
    const GameData& d = Data();
    return d.isSeventhCardTrump && d.bidWinnerIndex == playerIndex && !d.isTrumpShown &&
           d.seventhCard && d.seventhCard->TnCardType == card.TnCardType &&
           d.seventhCard->CardValue == card.CardValue;
}

void Player::HighlightPlayableCards(const std::vector<int>& nonPlayable) {
    engine::Log::Info(
        engine::Cat("__HighlightPlayableCards: Unplayable card index len = ", nonPlayable.size()));
    Commons::CardBuilder* builder = gameManager->table.cardBuilder.get();
    const int overlayIndex = builder ? builder->darkOverlayIndex : 4;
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
    isSkipAvailable = offer.has_value();
    if (!offer) return;
    skipYouWinOrLoseText = offer->result;
    skipReasonText = offer->reason;
    engine::Log::Info("__SkipGame Skip is available!");
}

void Player::PlayerGivesCard(int seqIndex, GiveCardCallback callback) {
    _giveCardCallback = Once(std::move(callback));
    _playedCardsSeqIndex = seqIndex;
    _isPlayerTurn = true;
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
    _canShowTrump =
        IsSuit(d.trumpCardType) && MayAskForTrump(distributedCardsList, board, d, Context(false));
    SetPlayableCards(false);
    _pending = Request::Card;
    isSelectingPlayingCard = true;
    AskAutoplay();
}

void Player::OnTrumpClick() {
    const GameData& d = Data();
    if (_canShowTrump && !d.isTrumpShown) {
        isSelectionStoppedByTrumpReveal = true;
        isSelectingPlayingCard = false;
        gameManager->trumpManager->RevealTrump();
        gameManager->RoundLater(*this, revealPauseSeconds, [this] {
            if (!gameManager->marriageManager->isMarriageAnimationRunning) {
                ResumeSelectionAfterReveal();
            }
        });
        return;
    }
    if (d.bidWinnerIndex == playerIndex && !d.isTrumpShown && d.trumpCardType != TNCardType::NONE &&
        !d.isSeventhCardTrump) {
        engine::Log::Info("Player0: If the player selected the trump card");
        gameManager->trumpManager->FlipTrumpCardToShowPlayer();
    }
}

void Player::ResumeSelectionAfterReveal() {
    if (!isSelectionStoppedByTrumpReveal || _pending != Request::Card) return;
    isSelectionStoppedByTrumpReveal = false;
    isSelectingPlayingCard = true;
    AskAutoplay();
}

void Player::OnPlayingCardSelect(int handIndex) {
    if (!isSelectingPlayingCard || _pending != Request::Card) return;
    if (handIndex < 0 || handIndex >= static_cast<int>(distributedCardsList.size())) return;
    if (std::find(nonPlayableCardsIndexes.begin(), nonPlayableCardsIndexes.end(), handIndex) !=
        nonPlayableCardsIndexes.end()) {
        return;
    }
    const TwentyNineCard card = distributedCardsList[static_cast<size_t>(handIndex)];
    _pending = Request::None;
    isSelectingPlayingCard = false;
    _canShowTrump = false;
    _isPlayerTurn = false;
    nonPlayableCardsIndexes.clear();
    HighlightPlayableCards({});
    ShowTurn(*gameManager, playerIndex, false);
    HideSkip(*gameManager);
    _giveCardCallback(card, _playedCardsSeqIndex, playerIndex);
}

void Player::ResetSeventhCardTrump() {
    GameData& d = Data();
    if (d.seventhCard)
        engine::Log::Info(engine::Cat("Reset seventh card = ", d.seventhCard->ToString()));
    d.seventhCard.reset();
    d.isShowingSeventhCard = false;
    d.isSeventhCardTrump = false;
    if (_isPlayerTurn) SetPlayableCards(false);
}

void Player::ResetRoundData() {
    HighlightPlayableCards({});
    ShowTurn(*gameManager, playerIndex, false);
    HideSkip(*gameManager);
    PlayerAndAI::ResetRoundData();
    _pending = Request::None;
    isSelectingPlayingCard = false;
    isSelectionStoppedByTrumpReveal = false;
    _isPlayerTurn = false;
    nonPlayableCardsIndexes.clear();
    _autoplayState = BotRoundState{};
}

void Player::PlayForHuman() {
    GameData& d = Data();
    RandomSource& random = gameManager->random();
    switch (_pending) {
        case Request::None:
            break;
        case Request::Bid: {
            const Auction& auction = gameManager->bidSystemManager->auction();
            int call =
                DecideBid(playerIndex, d, distributedCardsList, auction, _autoplayState, random)
                    .call;
            if (!auction.IsLegalBid(playerIndex, call)) call = kPass;
            SetPlayerBid(call);
            break;
        }
        case Request::Trump: {
            static constexpr const char* kNames[] = {"spade", "heart", "club", "diamond"};
            const TNCardType t = DecideTrump(playerIndex, d, random);
            OnClick_TrumpCard(IsSuit(t) ? kNames[static_cast<int>(t)] : "joker");
            break;
        }
        case Request::Double:
            OnDoubleOrPass(DecideDouble(playerIndex, d, distributedCardsList, random).option == 0
                               ? "double"
                               : "pass");
            break;
        case Request::Redouble:
            OnRedoubleOrPassClick(DecideRedouble(playerIndex, d).option == 0 ? "redouble" : "pass");
            break;
        case Request::SingleHand:
            OnSingleHandOrPassClick("pass");
            break;
        case Request::Card: {
            if (!isSelectingPlayingCard) break;
            HandManager* hands = gameManager->handManager;
            const BotCardChoice choice = DecideCard(playerIndex, d, hands->prevHandsDataList,
                                                    hands->currentHand, _autoplayState, random);
            if (choice.revealTrumpFirst && _canShowTrump && !d.isTrumpShown) {
                OnTrumpClick();  // the turn is asked again once taps are accepted
                break;
            }
            int index = TwentyNineUtility::GetCardIndexInList(distributedCardsList, choice.card);
            const std::vector<int> playable = PlayableIndexes();
            if (std::find(playable.begin(), playable.end(), index) == playable.end()) {
                index = playable.empty() ? kNotFound : playable.front();
            }
            OnPlayingCardSelect(index);
            break;
        }
    }
}

}  // namespace TwentyNine
