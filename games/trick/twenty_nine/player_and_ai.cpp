/*
 * Keeps a seat's hand in two forms, one sorted list and four suit lists, and mirrors the sorted
 * list into the shared game record whenever it changes. Dealt cards come in through SetCards,
 * which appends, settles a seventh-card trump, sorts and then publishes. Cards leave by two
 * separate routes, one for the full hand and one for the suit lists, so the two forms can differ
 * for a while during play. The bidding hooks only handle the call bubble and turn marker, and
 * spoken calls are matched from their text to a clip for the seat's voice.
 */
#include "games/trick/twenty_nine/player_and_ai.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/log.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/rules/auction_rules.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "shell/services/audio_manager.h"

namespace TwentyNine {
namespace {

// The whole number a text reads as, if it reads as one.
std::optional<int> WholeNumber(const std::string& text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The end check refuses text with a number only at its start: "16x" parses as 16 but stops
    // before the x. A number too large for int comes back as an error and is refused too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

}  // namespace

// Hands out the live shared record, not a copy, so a write through it is seen by the whole table.
// The seat has to be linked to its game manager first.
GameData& PlayerAndAI::Data() const {
    return gameManager->gameData;
}

// The two flags are gathered for the log line only; the answer itself comes from HoldsMarriage.
// Here 13 is the king and 12 the queen.
bool PlayerAndAI::IsPlayerHoldingMarriage(TNCardType trumpSuit) {
    bool king = false, queen = false;
    for (const TwentyNineCard& c : distributedCardsList) {
        if (c.TnCardType != trumpSuit) continue;
        king = king || c.CardValue == 13;
        queen = queen || c.CardValue == 12;
    }
    engine::Log::Info(engine::Cat("__RevealedTrump: Player: ", playerIndex, " has king = ", king,
                                  " has queen = ", queen));
    return HoldsMarriage(distributedCardsList, trumpSuit);
}

// Puts the seat on turn with a "-" in its bubble and never runs the callback, so an overriding
// seat has to give the answer itself.
void PlayerAndAI::SetBid(BidCallback, int) {
    callText = "-";
    ShowCall(*gameManager, playerIndex, callText);
    engine::Log::Info(engine::Cat(gameObject().name, " SetBid"));
    ShowTurn(*gameManager, playerIndex, true);
}

void PlayerAndAI::OnBidEnd(int, int) {
    callText.clear();
    FadeOutCall(*gameManager, playerIndex);
}

// Takes the card out of the full hand only; the suit lists are the business of
// RemoveCardFromCollections. A card that is not held changes nothing, so a repeated call does no
// harm.
void PlayerAndAI::RemoveCard(const TwentyNineCard& card) {
    const int i = TwentyNineUtility::GetCardIndexInList(distributedCardsList, card);
    if (i == kNotFound) return;
    engine::Log::Info(engine::Cat("__RemoveCard: ", playerIndex, " removing card ",
                                  TNCardTypeName(card.TnCardType), " ", card.CardValue));
    distributedCardsList.erase(distributedCardsList.begin() + i);
    OnDistributedCardsChange();
}

// Adds to the hand instead of replacing it, so that a hand can arrive in several packets.
void PlayerAndAI::SetCards(const CardList& cards) {
    engine::Log::Info(engine::Cat("__SetCards: cardsTrans len = ", cards.size()));
    distributedCardsList.insert(distributedCardsList.end(), cards.begin(), cards.end());
    // The seventh card is the one at index 6 in the order dealt, so it must be read before the
    // sort below moves the cards. With four cards held and four arriving, it is the third new one.
    // Storing the real suit also ends the SEVENTH state, so a later call does not pick again.
    if (trumpCard == TNCardType::SEVENTH && distributedCardsList.size() > 6) {
        trumpCard = distributedCardsList[6].TnCardType;
        gameManager->trumpManager->SetTrumpCard(trumpCard);
    }
    // Sorting comes before publishing, because the next call copies the list as it stands into the
    // record and lays it out.
    SortAndPopulateIndividualCardsLists();
    OnDistributedCardsChange();
    // The table keeps one visual per card, so the two lists are one.
    engine::Log::Info(
        engine::Cat("__SetCards: distributedCardsTransList len = ", distributedCardsList.size()));
    engine::Log::Info(
        engine::Cat("__SetCards: distributedCardsList len = ", distributedCardsList.size()));
    engine::Log::Info("__SetCards: Set cards successfully");
}

// Empties the seat's own lists without publishing them, so the hand in the shared record stays
// until the record itself is cleared.
void PlayerAndAI::ResetRoundData() {
    engine::Log::Info("Reset round");
    distributedCardsList.clear();
    clubList.clear();
    diamondList.clear();
    heartList.clear();
    spadeList.clear();
    callText = "-";
    trumpCard = TNCardType::NONE;
}

void PlayerAndAI::PlayAudioClipForText(const std::string& text) {
    engine::Log::Info(engine::Cat("__Audio Clip: PlayAudioClip text = ", text));
    const AudioClipsHolder* clips = gameManager->table.clips.get();
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    if (!clips || !audio) return;
    // Female first set, female second, male first, male second.
    const int voice =
        (tnPlayerProfile.isMale ? 2 : 0) + (tnPlayerProfile.isUsingFirstGenderVoices ? 0 : 1);
    // This table and the four below share one order, the one the voice index counts in. A male
    // seat with the second set gets 2 + 1 = 3, the last entry of each; a reordered row would speak
    // in another seat's voice.
    const std::vector<Commons::AudioClip>* bids[4] = {
        &clips->mGirlBidSounds, &clips->mGirl2BidSounds, &clips->mBoyBidSounds,
        &clips->mBoy2BidSounds};
    const Commons::AudioClip* pass[4] = {&clips->mGirlPassClip, &clips->mGirl2PassClip,
                                         &clips->mBoyPassClip, &clips->mBoy2PassClip};
    const Commons::AudioClip* dbl[4] = {&clips->mGirlDoubleClip, &clips->mGirl2DoubleClip,
                                        &clips->mBoyDoubleClip, &clips->mBoy2DoubleClip};
    const Commons::AudioClip* redbl[4] = {&clips->mGirlRedoubleClip, &clips->mGirl2RedoubleClip,
                                          &clips->mBoyRedoubleClip, &clips->mBoy2RedoubleClip};
    const Commons::AudioClip* single[4] = {&clips->mGirlSingleHandClip,
                                           &clips->mGirl2SingleHandClip, &clips->mBoySingleHandClip,
                                           &clips->mBoy2SingleHandClip};
    const std::optional<int> number = WholeNumber(text);
    if (number) {
        engine::Log::Info(engine::Cat("__Audio Clip: Bid count = ", *number));
        const std::vector<Commons::AudioClip>& list = *bids[voice];
        // The bid clips start at the lowest bid, so with a minimum of 16 a call of 18 plays entry
        // 2. A number below the minimum or past the end of the list plays nothing.
        const int i = *number - kMinBid;
        if (i >= 0 && i < static_cast<int>(list.size()))
            audio->PlayAudioClip(list[static_cast<size_t>(i)]);
        return;
    }
    std::string lower = text;
    // The cast to unsigned char is needed because tolower is undefined for the negative values a
    // plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Commons::AudioClip* clip = lower == "pass"          ? pass[voice]
                                     : lower == "double"      ? dbl[voice]
                                     : lower == "re-double"   ? redbl[voice]
                                     : lower == "single hand" ? single[voice]
                                                              : nullptr;
    if (clip) audio->PlayAudioClip(*clip);
}

// Looks in the full hand, so a card already taken out of its suit list still counts as held until
// RemoveCard runs.
bool PlayerAndAI::IsCardInHand(const TwentyNineCard& card) const {
    return TwentyNineUtility::GetCardIndexInList(distributedCardsList, card) != kNotFound;
}

// Touches only the list of the card's own suit and leaves the full hand and the record alone. A
// card type that is not one of the four suits is ignored.
void PlayerAndAI::RemoveCardFromCollections(const TwentyNineCard& card) {
    CardList* list = nullptr;
    switch (card.TnCardType) {
        case TNCardType::CLUB:
            list = &clubList;
            break;
        case TNCardType::DIAMOND:
            list = &diamondList;
            break;
        case TNCardType::HEART:
            list = &heartList;
            break;
        case TNCardType::SPADE:
            list = &spadeList;
            break;
        default:
            return;
    }
    const int i = TwentyNineUtility::GetCardIndexInList(*list, card);
    // A bot takes its card out when it chooses it; trick play's call then finds nothing.
    if (i == kNotFound) return;
    list->erase(list->begin() + i);
    engine::Log::Info(engine::Cat("RemoveCard ", playerIndex, " ", TNCardTypeName(card.TnCardType),
                                  " ", card.CardValue, " Curr list len = ", list->size()));
}

// Rebuilds the suit lists from the full hand, which is the source here; clearing them first keeps
// cards of an earlier deal from staying behind.
void PlayerAndAI::SortAndPopulateIndividualCardsLists() {
    clubList.clear();
    diamondList.clear();
    heartList.clear();
    spadeList.clear();
    const CardList sorted = TwentyNineUtility::SortHand(distributedCardsList);
    distributedCardsList =
        TwentyNineUtility::GiveCardTypesToList(sorted, clubList, diamondList, heartList, spadeList);
}

// Has to follow each change to the full hand: the record holds a copy, and that copy is what a
// saved match restores the hand from.
void PlayerAndAI::OnDistributedCardsChange() {
    Data().playerToCards[playerIndex] = distributedCardsList;
    LayHand(*gameManager, playerIndex);
}

}  // namespace TwentyNine
