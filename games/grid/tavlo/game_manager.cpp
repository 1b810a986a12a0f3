/*
 * Runs the match from the deck to the final score. Start prepares the deck and the round limit;
 * OnGridShown then sends the centre cards, and OnCenterCardsSet deals the hands and opens the
 * first round. From there GetCurrHandPlayerCard asks a seat for a card, and SetPlayerIPlayedCard
 * puts the answer on the grid and refills the hand. Cards leave the deck from the front of _cards
 * and _cardTransforms, two parallel lists that must change together, as the same index stands for
 * the same card in both.
 */
#include "games/grid/tavlo/game_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/grid/tavlo/game_end_manager.h"
#include "games/grid/tavlo/grid_manager.h"
#include "games/grid/tavlo/player.h"
#include "games/grid/tavlo/player_and_ai.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace Tavlo {
namespace {

// A static local, so the count belongs to the process and not to one GameManager; it carries on
// from match to match until ResetMatchCount.
int& Matches() {
    static int count = 0;
    return count;
}

}  // namespace

int MatchCount() {
    return Matches();
}

void ResetMatchCount() {
    Matches() = 0;
}

void GameManager::Awake() {
    instance = this;
}

void GameManager::OnDestroy() {
    // Clears the pointer just when it still names this object, because another manager may have
    // registered itself in the meantime.
    if (instance.get() == this) instance = nullptr;
}

void GameManager::Start() {
    SetCards();
    if (gridManager) gridManager->SetGridEmptyCards();
    const int seats = static_cast<int>(playerScripts.size());
    _dealerIndex = _random.Next(0, std::max(seats, 1));
    engine::Log::Info(engine::Cat("_dealerIndex = ", _dealerIndex));
    // Recorded before any slide moves the banner, as ChangeRoundCountText returns it to this
    // position.
    if (engine::RectTransform* banner = roundCountTrans.get())
        _roundCountInitPos = banner->anchoredPosition;
    // Every seat fills one slot per round, and the division rounds down: with two seats, 22 free
    // slots give 11 rounds and 23 give 11 too. max keeps an empty seat list from dividing by zero.
    maxRoundCount = (kRows * kCols - centerCards) / std::max(seats, 1);
    if (engine::Text* t = roundCountText.get()) t->text = "ROUND: 1";
    engine::Log::Info(engine::Cat("maxRoundCount = ", maxRoundCount));
}

PlayerAndAi* GameManager::Seat(int seat) const {
    // An index outside the list gives null rather than an error, so callers have to test the
    // result.
    if (seat < 0 || seat >= static_cast<int>(playerScripts.size())) return nullptr;
    return playerScripts[static_cast<std::size_t>(seat)];
}

PlayerAndAi* GameManager::CurrentSeat() const {
    if (currHandIndex < 0 || currHandIndex >= static_cast<int>(handSequence.size())) return nullptr;
    return Seat(handSequence[static_cast<std::size_t>(currHandIndex)]);
}

void GameManager::SetCards() {
    Commons::CardsHelper* helper = cardsHelper.get();
    if (!helper) return;
    _cardTransforms = helper->GetDeckVisual(false, true);
    _cards = Commons::CardsHelper::GetCards();
    // Filled while card and view still share an index. The map is keyed by the card itself, so
    // later reordering does not affect it.
    if (gridManager) {
        for (std::size_t i = 0; i < _cards.size() && i < _cardTransforms.size(); ++i)
            gridManager->cardToCardTransDictionary[_cards[i].get()] = _cardTransforms[i];
    }
    if (FirstGamePlayed()) {
        Commons::CardsHelper::ShuffleLists(_cardTransforms, _cards);
    } else {
        SetFirstGameCards();
    }
}

// Stacks the deck for the first game: centre cards in front, then the client's hand, then the
// shuffled rest. The order matters because SendCenterCards takes from the front and SendInitCards
// deals to the first seat next. The centre group must therefore be as long as centerCards, or the
// client's cards would miss that seat's hand.
void GameManager::SetFirstGameCards() {
    Commons::CardsHelper::SortCardsByValue(_cardTransforms, _cards, false, false);
    std::vector<Face> sorted;
    for (const auto& c : _cards) sorted.push_back(FaceOf(*c));
    // The pick holds indexes into the sorted list, so _cards must not be reordered until both
    // groups and the rest have been copied out.
    const FirstGamePick pick = PickFirstGameCards(sorted);
    Commons::CardVisualList views;
    Commons::CardList cards;
    std::vector<bool> taken(_cards.size(), false);
    auto take = [&](const std::vector<int>& at, const char* group) {
        int n = 0;
        for (int i : at) {
            const auto k = static_cast<std::size_t>(i);
            taken[k] = true;
            views.push_back(_cardTransforms[k]);
            cards.push_back(_cards[k]);
            engine::Log::Info(engine::Cat("__SetFirstGameCards: ", group, " card ", ++n, " is ",
                                          _cards[k]->ToString()));
        }
    };
    take(pick.center, "Center");
    take(pick.client, "Client");
    Commons::CardVisualList restViews;
    Commons::CardList rest;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (taken[i]) continue;
        restViews.push_back(_cardTransforms[i]);
        rest.push_back(_cards[i]);
    }
    // The remainder is still sorted by value at this point, so it is shuffled before being dealt.
    Commons::CardsHelper::ShuffleLists(restViews, rest);
    views.insert(views.end(), restViews.begin(), restViews.end());
    cards.insert(cards.end(), rest.begin(), rest.end());
    _cardTransforms = std::move(views);
    _cards = std::move(cards);
    engine::Log::Info(
        engine::Cat("__SetFirstGameCards: _cardTransforms len = ", _cardTransforms.size()));
}

void GameManager::OnGridShown() {
    // Starts at 0 because InitRound adds one before it uses the number.
    roundCount = 0;
    currHandIndex = 0;
    SendCenterCards();
    SetHandSeq();
}

void GameManager::OnCenterCardsSet() {
    SendInitCards();
    InitRound();
}

void GameManager::SendCenterCards() {
    // Limits the count to the range from 0 to the cards left, so a negative centerCards or a short
    // deck cannot push the iterators out of _cards.
    const auto n = std::min(static_cast<std::size_t>(std::max(centerCards, 0)), _cards.size());
    const Commons::CardVisualList views(_cardTransforms.begin(), _cardTransforms.begin() + n);
    const Commons::CardList cards(_cards.begin(), _cards.begin() + n);
    _cardTransforms.erase(_cardTransforms.begin(), _cardTransforms.begin() + n);
    _cards.erase(_cards.begin(), _cards.begin() + n);
    if (gridManager) gridManager->SetCenterCards(views, cards);
}

void GameManager::SendInitCards() {
    for (PlayerAndAi* seat : playerScripts) {
        // Works out the count anew for each seat, so a deck running low gives a smaller hand. A
        // null seat still uses up its share of cards.
        const auto n = std::min(static_cast<std::size_t>(kHandSize), _cards.size());
        const Commons::CardVisualList views(_cardTransforms.begin(), _cardTransforms.begin() + n);
        const Commons::CardList cards(_cards.begin(), _cards.begin() + n);
        _cardTransforms.erase(_cardTransforms.begin(), _cardTransforms.begin() + n);
        _cards.erase(_cards.begin(), _cards.begin() + n);
        if (seat) seat->SetCards(views, cards);
    }
}

void GameManager::SendPlayerICard(int playerIndex) {
    PlayerAndAi* seat = Seat(playerIndex);
    // Tested before the deck is touched, so a missing seat costs no card.
    if (!seat || _cards.empty()) return;
    const Commons::CardVisualList views{_cardTransforms.front()};
    const Commons::CardList cards{_cards.front()};
    _cardTransforms.erase(_cardTransforms.begin());
    _cards.erase(_cards.begin());
    seat->SetCards(views, cards);
}

void GameManager::SetHandSeq() {
    handSequence.clear();
    const int seats = static_cast<int>(playerScripts.size());
    // Starts at the dealer and wraps around: dealer 1 of two seats gives 1, 0. Without seats the
    // loop does not run, and the modulo by zero is never reached.
    for (int i = 0; i < seats; ++i) handSequence.push_back((_dealerIndex + i) % seats);
}

// Opens the next round, or ends the match once roundCount has passed maxRoundCount. Both ways wait
// one second before acting.
void GameManager::InitRound() {
    ++roundCount;
    if (roundCount <= maxRoundCount) {
        currHandIndex = 0;
        // GetCurrHandPlayerCard counts the turns from here and would end the new round at once if
        // the old count stayed.
        currRoundHandCount = 0;
        if (roundCount > 1) ChangeRoundCountText();
        SetHandSeq();
        Invoke([this] { GetCurrHandPlayerCard(true); }, 1.0f);
        return;
    }
    Invoke(
        [this] {
            // The result must be logged and shown once, even if InitRound is called again after
            // the last round and schedules a second ending.
            if (_isOver) return;
            _isOver = true;
            const PlayerAndAi* s0 = Seat(0);
            const PlayerAndAi* s1 = Seat(1);
            const int a = s0 ? s0->scoreCount : 0, b = s1 ? s1->scoreCount : 0;
            // Raised before logging, so the first match is reported as number 1.
            ++Matches();
            const int winner = Winner(a, b);
            Commons::LogMatchResult(kGameName, Matches(), engine::Cat("seat", winner),
                                    {static_cast<double>(a), static_cast<double>(b)});
            if (onGameEnd) onGameEnd(*this);
            if (gameEndManager) gameEndManager->EndGame({a, b});
        },
        1.0f);
}

void GameManager::ChangeRoundCountText() {
    engine::RectTransform* banner = roundCountTrans.get();
    engine::Handle<engine::Text> text = roundCountText;
    const bool isFinal = roundCount == maxRoundCount;
    // Copied because the text is set after the slide, when roundCount may already have moved on.
    const int round = roundCount;
    if (!banner) return;
    engine::tw::Kill(banner);
    engine::Handle<engine::RectTransform> bh(banner);
    const engine::Vec2 home = _roundCountInitPos;
    // Slides the banner 120 units away, changes the text there and brings it back. The target is
    // based on the stored home position, so a slide cut short by Kill does not shift the banner
    // for good.
    engine::tw::AnchorPos(*banner, home + engine::Vec2{0, 120}, round == 1 ? 0.0f : 0.35f)
        ->OnComplete([bh, text, isFinal, round, home] {
            if (engine::Text* t = text.get()) {
                t->text = isFinal ? "FINAL ROUND" : engine::Cat("ROUND: ", round);
                t->color = isFinal ? engine::Color{1, 0, 0, 1} : t->color;
                // Red letters need a light edge to read on the dark plate.
                if (isFinal) {
                    t->outlineColor = engine::Color{1, 0.95f, 0.85f, 1};
                    t->outlineWidth = 3;
                }
            }
            if (engine::RectTransform* b = bh.get()) engine::tw::AnchorPos(*b, home, 0.35f);
        });
}

// Asks the next seat for a card. With two seats, the initial call raises the turn count from 0 to
// 1; the next call moves currHandIndex from 0 to 1 and the count to 2; the third finds 2 > 1 and
// opens a new round instead.
void GameManager::GetCurrHandPlayerCard(bool isInitial) {
    const int seats = std::max(static_cast<int>(playerScripts.size()), 1);
    if (!isInitial) {
        engine::Log::Info(engine::Cat("_currHandIndex = ", currHandIndex));
        if (currRoundHandCount > 1) {
            InitRound();
            return;
        }
        currHandIndex = (currHandIndex + 1) % seats;
        engine::Log::Info(engine::Cat("_currHandIndex = ", currHandIndex));
    }
    engine::Log::Info(
        engine::Cat("__GetCurrHandPlayerCard: isInitial = ", isInitial ? "True" : "False"));
    PlayerAndAi* seat = CurrentSeat();
    engine::Log::Info(engine::Cat("Get card from player ", seat ? seat->playerIndex : -1));
    ++currRoundHandCount;
    // The seat answers later through SetPlayerIPlayedCard, so nothing after this call may rely on
    // the card being played.
    if (seat) seat->GiveCard();
}

void GameManager::SetPlayerIPlayedCard(engine::RectTransform* slotTrans,
                                       engine::RectTransform* cardTrans,
                                       const std::shared_ptr<Commons::Card>& card,
                                       int playerIndex) {
    const std::string slotName = slotTrans ? slotTrans->gameObject().name : "none";
    engine::Log::Info("__SetPlayerIPlayedCard: slotTrans = " + slotName);
    // A refused placement stops here, with no replacement card, sound or emoji.
    if (!gridManager || !gridManager->SetCardToEmptySlot(slotTrans, cardTrans, card, playerIndex))
        return;
    // Deals while two or more cards are left: 3 become 2, 2 become 1, and the last card stays in
    // the deck.
    if (_cards.size() >= 2) SendPlayerICard(playerIndex);
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCardPlayingSoundAudioClip);
    if (playerIndex == 0) {
        if (Commons::Utilities::EmojiManager* e =
                Commons::Utilities::EmojiManager::Instance.get()) {
            // The draw is 0 or 1, so seat 1 answers the human's card with either emoji at even
            // odds.
            const Commons::Utilities::Emoji emoji = _random.Next(0, 2) == 1
                                                        ? Commons::Utilities::Emoji::ANGRY
                                                        : Commons::Utilities::Emoji::CRY;
            e->ShowEmoji(emoji, 1, 30, false);
        }
    }
}

}  // namespace Tavlo
