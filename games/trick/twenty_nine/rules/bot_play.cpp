/*
 * Chooses the card a bot plays and whether it asks for the hidden trump first. DecideCard builds a
 * BotPlay for one turn, and GiveCard takes either a lead from AIOnLead or an answer from
 * PlayLogicalCard, then passes it through MakeLegal, which has the last word on the rules. The
 * choice rests on the cards on the table, the played-card flags and the actual hands of the other
 * seats. Asking for the trump is a side effect that can happen in the middle of a choice: it
 * changes the working hand, so indexes taken before it may no longer fit.
 */
#include "games/trick/twenty_nine/rules/bot_play.h"

#include <algorithm>

#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"

namespace TwentyNine {

using namespace TwentyNineUtility;

namespace {

// These are face values, not strength: the checks below rank the jack first, then nine, ace and
// ten, so values must not be compared directly to find the stronger card.
constexpr int kJack = 11;
constexpr int kNine = 9;
constexpr int kAce = 14;
constexpr int kTen = 10;
constexpr int kKing = 13;
constexpr int kQueen = 12;

bool Holds(const CardList& cards, TNCardType suit) {
    return std::any_of(cards.begin(), cards.end(),
                       [&](const TwentyNineCard& c) { return c.TnCardType == suit; });
}

bool HoldsCard(const CardList& cards, int value, TNCardType suit) {
    return std::any_of(cards.begin(), cards.end(), [&](const TwentyNineCard& c) {
        return c.TnCardType == suit && c.CardValue == value;
    });
}

// The lowest by rank, the first of equals; null for an empty list.
const TwentyNineCard* Lowest(const CardList& cards) {
    // The result points into the caller's list, so that list must outlive it.
    const TwentyNineCard* low = nullptr;
    for (const TwentyNineCard& c : cards) {
        if (!low || IsHigherInRank(*low, c)) low = &c;
    }
    return low;
}

// The highest by rank, the first of equals; null for an empty list.
const TwentyNineCard* Highest(const CardList& cards) {
    const TwentyNineCard* high = nullptr;
    for (const TwentyNineCard& c : cards) {
        if (!high || IsHigherInRank(c, *high)) high = &c;
    }
    return high;
}

}  // namespace

BotWait PlayWait(bool isMarriageAnimationRunning, bool isTrumpRevealAnimRunning) {
    if (isMarriageAnimationRunning) return BotWait::MarriageAnim;
    if (isTrumpRevealAnimRunning) return BotWait::TrumpRevealAnim;
    return BotWait::PlayingCard;
}

BotCardChoice DecideCard(int seat, const GameData& data,
                         const std::vector<HandData>& previousTricks, const HandData& currentTrick,
                         BotRoundState& state, RandomSource& random) {
    // The flag describes this turn only. Left over from an earlier turn, it would make GiveCard
    // force a trump and MakeLegal apply the just-revealed rule without a reveal.
    state._hasCalledTrumpRevealInCurrentHand = false;
    BotPlay play(seat, data, previousTricks, currentTrick, state, random);
    return play.GiveCard();
}

BotPlay::BotPlay(int seat, const GameData& data, const std::vector<HandData>& previousTricks,
                 const HandData& currentTrick, BotRoundState& state, RandomSource& random)
    : _seat(seat),
      _data(data),
      _previousTricks(previousTricks),
      _currentTrick(currentTrick),
      _state(state),
      _random(random),
      _fullHand(data.HandOf(seat)),
      _trump(data.trumpCardType),
      _isTrumpShown(data.isTrumpShown) {
    for (const auto& [s, card] : currentTrick.playedCards) _board.push_back(card);
    _hand = _fullHand;
    // The seventh-card bid winner keeps that card back while the trump is hidden, unless it is
    // all he has left.
    if (data.isSeventhCardTrump && seat == data.bidWinnerIndex && data.seventhCard &&
        !data.isTrumpShown) {
        // Kept even when the card stays in _hand as the last one, because MakeLegal hands it to
        // the legality check.
        _hiddenSeventh = data.seventhCard;
        const int i = GetCardIndexInList(_hand, *data.seventhCard);
        if (i != kNotFound && _hand.size() > 1) _hand.erase(_hand.begin() + i);
    }
}

// Keeps the hand order, which the over-trump choice relies on when it takes the first card that is
// high enough.
CardList BotPlay::SuitOf(const CardList& cards, TNCardType suit) const {
    CardList out;
    for (const TwentyNineCard& c : cards) {
        if (c.TnCardType == suit) out.push_back(c);
    }
    return out;
}

bool BotPlay::HandHoldsSuit(TNCardType suit) const {
    return Holds(_hand, suit);
}

// For the bot's own seat this is the working hand, without a held-back seventh card; for other
// seats it is all they hold.
const CardList& BotPlay::HandOfSeat(int seat) const {
    return seat == _seat ? _hand : _data.HandOf(seat);
}

int BotPlay::CurrentWinner() const {
    return GetMaxCardHolderIndexWRtoTrump(_currentTrick, _trump);
}

// Null when the seat has not played in this trick, which also covers a winner of -1.
const TwentyNineCard* BotPlay::CardOf(int seat) const {
    for (const auto& [s, card] : _currentTrick.playedCards) {
        if (s == seat) return &card;
    }
    return nullptr;
}

int BotPlay::IndexInHand(const TwentyNineCard& card) const {
    return GetCardIndexInList(_hand, card);
}

// Changes only this turn's view and the bot state, not _data, so later steps must read
// _isTrumpShown rather than _data.isTrumpShown. The caller learns of the reveal through
// revealTrumpFirst.
void BotPlay::RevealTrump() {
    _state._hasCalledTrumpRevealInCurrentHand = true;
    _revealed = true;
    _isTrumpShown = true;
    // Shown, the seventh card is an ordinary card of the hand again.
    _hand = _fullHand;
}

// ---- Card memory and hand queries ----

bool BotPlay::IsCardInHand(const TwentyNineCard& card) const {
    return GetCardIndexInList(_hand, card) != kNotFound;
}

// True when no stronger card of the suit can come from another seat: the stronger ones are either
// all in this hand or all played. The two sources are not combined, so an ace with the jack played
// and the nine in hand gives false. Cards below the ten always give false.
bool BotPlay::IsHigherCardPlayed(const TwentyNineCard& card) const {
    const TNCardType s = card.TnCardType;
    auto held = [&](int value) { return HoldsCard(_hand, value, s); };
    const bool jack = _data.isJackPlayed[s];
    const bool nine = _data.isNinePlayed[s];
    const bool ace = _data.isAcePlayed[s];
    if (card.CardPoint == 3) return true;
    if (card.CardValue == kAce) return (held(kJack) && held(kNine)) || (jack && nine);
    if (card.CardValue == kTen) {
        return (held(kJack) && held(kNine) && held(kAce)) || (jack && nine && ace);
    }
    if (card.CardPoint == 2) return held(kJack) || jack;
    return false;
}

// Like IsHigherCardPlayed but counts only cards in this hand and ignores those already played.
bool BotPlay::IsTheHighestCardOnMe(const TwentyNineCard& card) const {
    const TNCardType s = card.TnCardType;
    auto held = [&](int value) { return HoldsCard(_hand, value, s); };
    if (card.CardValue == kJack) return true;
    if (card.CardValue == kAce) return held(kJack) && held(kNine);
    if (card.CardValue == kTen) return held(kJack) && held(kNine) && held(kAce);
    if (card.CardValue == kNine) return held(kJack);
    return false;
}

// The IsSuit test makes this false when the trump is no real suit, so every question whether a
// seat could trump is then answered no.
bool BotPlay::DoesPlayerIHaveSuitCards(int seat, TNCardType suit) const {
    return IsSuit(suit) && Holds(HandOfSeat(seat), suit);
}

// Looks only within the card's own suit; callers ask separately whether the seat could trump it.
bool BotPlay::DoesPlayerIHaveCounterToCard(int seat, const TwentyNineCard& card) const {
    const CardList& hand = HandOfSeat(seat);
    return std::any_of(hand.begin(), hand.end(), [&](const TwentyNineCard& c) {
        return c.TnCardType == card.TnCardType && IsHigherInRank(c, card);
    });
}

bool BotPlay::DoBothOpponentHaveSuit(TNCardType suit) const {
    // Seats of one parity are partners: seat 2 gives 1, so the opponents are 1 and 3; seat 3 gives
    // 0, so they are 0 and 2.
    const int o1 = (_seat & 1) ^ 1;
    return DoesPlayerIHaveSuitCards(o1, suit) && DoesPlayerIHaveSuitCards(o1 + 2, suit);
}

bool BotPlay::HasMarriagePairInTrump(int seat) const {
    // Reads the full hand, so a king or queen held back as the seventh card still counts towards
    // the pair.
    const CardList& hand = _data.HandOf(seat);
    return IsSuit(_trump) && HoldsCard(hand, kKing, _trump) && HoldsCard(hand, kQueen, _trump);
}

// Only the suit of the given card matters. The result is the first pointless card of that suit in
// hand order, or kNotFound.
int BotPlay::GetMinCardIndexFromListWithZeroPoint(const TwentyNineCard& card) const {
    for (int i = 0; i < static_cast<int>(_hand.size()); ++i) {
        if (_hand[i].TnCardType == card.TnCardType && _hand[i].CardPoint == 0) return i;
    }
    return kNotFound;
}

int BotPlay::GetMinCardIndexExceptTrumpCard(TNCardType cardType) const {
    for (int i = 0; i < static_cast<int>(_hand.size()); ++i) {
        if (_hand[i].TnCardType != cardType && _hand[i].CardPoint == 0) return i;
    }
    // Falls back to the first card, so a lead always gets a usable index from a hand that is not
    // empty.
    return 0;
}

// ---- The turn ----

BotCardChoice BotPlay::GiveCard() {
    if (_fullHand.empty()) return BotCardChoice{};
    if (_isTrumpShown && _trump == _state._notSafeTnCardType) {
        _state._notSafeTnCardType = TNCardType::NONE;
    }

    CardList picks;
    if (_board.empty()) {
        // AIOnLead may answer kNotFound; the first card is then led. The constructor never empties
        // _hand while the full hand has cards, so that card exists.
        const int lead = AIOnLead();
        picks.push_back(lead >= 0 && lead < static_cast<int>(_hand.size()) ? _hand[lead]
                                                                           : _hand[0]);
    } else {
        const TNCardType led = _board.front().TnCardType;
        int hp = 0, hv = 0;
        bool hasTrump = false;
        // One pick per card already on the table, each with the highest card counted so far; the
        // first pick (only the led card counted) is the one played.
        for (const auto& [s, x] : _currentTrick.playedCards) {
            // A trump beats the led suit whatever its points, so the count restarts at the first
            // one. After a led ace the key is 1 point and value 14; without the reset a pointless
            // trump would not register. Cards of the trump suit thrown while it was hidden have
            // playedAsTrump unset and do not start this.
            if (!hasTrump && x.TnCardType != led && IsTrumpSuit(x) && x.playedAsTrump) {
                hp = hv = 0;
                hasTrump = true;
            }
            if (hasTrump) {
                if (IsTrumpSuit(x) && IsHigherThanKey(x, hp, hv)) {
                    hp = x.CardPoint;
                    hv = x.CardValue;
                }
            } else if (x.TnCardType == led && IsHigherThanKey(x, hp, hv)) {
                hp = x.CardPoint;
                hv = x.CardValue;
            }
            PlayLogicalCard(SuitOf(_hand, led), picks, hp, hv, hasTrump);
        }
    }
    TwentyNineCard card = picks.empty() ? _hand.front() : picks.front();

    // Having asked for the trump, the seat must play one if it holds one.
    if (_state._hasCalledTrumpRevealInCurrentHand && !IsTrumpSuit(card)) {
        const CardList trumps = SuitOf(_fullHand, _trump);
        if (!trumps.empty()) card = GiveMustTrumpCardOnTrumpReveal(trumps);
    }
    return MakeLegal(card);
}

// Works on _fullHand because the returned index must fit the real hand, not the working copy that
// may lack the seventh card.
BotCardChoice BotPlay::MakeLegal(TwentyNineCard card) const {
    PlayContext context;
    context.trump = _trump;
    context.isTrumpShown = _isTrumpShown;
    context.justRevealed = _state._hasCalledTrumpRevealInCurrentHand;
    // _hiddenSeventh stays set after a reveal, so it is passed on only while the trump is still
    // hidden; otherwise the card would go on being treated as held back.
    if (!_isTrumpShown) context.hiddenSeventhCard = _hiddenSeventh;

    BotCardChoice choice;
    choice.revealTrumpFirst = _revealed;
    const std::vector<int> legal = PlayableCardIndexes(_fullHand, _board, context);
    int index = GetCardIndexInList(_fullHand, card);
    if (std::find(legal.begin(), legal.end(), index) == legal.end()) {
        // The trick rules bind a bot as they bind the human: a forced over-trump takes the first
        // higher trump in hand order (the bots' cheapest winning trump); anything else the lowest
        // card allowed.
        choice.wasCorrected = true;
        CardList allowed;
        for (int i : legal) allowed.push_back(_fullHand[static_cast<size_t>(i)]);
        // True when a side suit was led, a shown trump suit lies on the table and only trumps are
        // allowed, which is the case where the first allowed card is taken instead of the lowest.
        const bool overTrump = !_board.empty() && !IsTrumpSuit(_board.front()) && _isTrumpShown &&
                               std::any_of(_board.begin(), _board.end(),
                                           [&](const auto& c) { return IsTrumpSuit(c); }) &&
                               std::all_of(allowed.begin(), allowed.end(),
                                           [&](const auto& c) { return IsTrumpSuit(c); });
        const TwentyNineCard* pick = allowed.empty() ? &_fullHand.front()
                                     : overTrump     ? &allowed.front()
                                                     : Lowest(allowed);
        card = *pick;
        index = GetCardIndexInList(_fullHand, card);
    }
    // Decided last, after any reveal or correction. A card of the trump suit thrown while the
    // trump is hidden is thus marked as an ordinary card, and later seats do not count it as a
    // trump.
    card.playedAsTrump = _isTrumpShown && IsTrumpSuit(card);
    choice.card = card;
    choice.handIndex = index;
    return choice;
}

// Starts from the strongest card and leads it if it looks likely to win, else a pointless card of
// the same suit. If that fails too, a second choice is made further down.
int BotPlay::AIOnLead() const {
    if (_hand.empty()) return kNotFound;
    const int m = GetMaxCardIndex(_hand, TNCardType::NONE);
    const TwentyNineCard& c = _hand[static_cast<size_t>(m)];
    const TNCardType s = c.TnCardType;
    int choice = kNotFound;
    if (c.CardValue == kJack) {
        // A jack of a suit that was trumped before would only feed the trumps.
        choice =
            _data.isTrumpPlayedAgainstCardType[s] ? GetMinCardIndexFromListWithZeroPoint(c) : m;
    } else {
        if (IsHigherCardPlayed(c)) {
            const int o1 = (_seat & 1) ^ 1;
            const int o2 = o1 + 2;
            const bool a = DoesPlayerIHaveSuitCards(o1, s);
            const bool b = DoesPlayerIHaveSuitCards(o2, s);
            const bool ta = DoesPlayerIHaveSuitCards(o1, _trump);
            const bool tb = DoesPlayerIHaveSuitCards(o2, _trump);
            // Holds when no opponent could trump the lead: each one either follows suit or has no
            // trump. For seat 0, if seat 1 has the suit but seat 3 has only trumps, the card is
            // not led.
            if ((a && b) || (!a && !b && !ta && !tb) || (a && !b && !tb) || (b && !a && !ta)) {
                choice = m;
            }
        }
        if (choice == kNotFound) choice = GetMinCardIndexFromListWithZeroPoint(c);
    }
    // The bid winner does not lead from a strongest trump suit on the first choice alone. The
    // second pick stands only if it is a jack or nothing stronger is outstanding; otherwise the
    // first pointless side card goes.
    if ((s == _trump && _seat == _data.bidWinnerIndex) || choice == kNotFound) {
        const int m2 = GetMaxCardIndex(_hand, _trump);
        choice = m2;
        const TwentyNineCard& c2 = _hand[static_cast<size_t>(m2)];
        if (c2.CardValue != kJack && !IsHigherCardPlayed(c2)) {
            choice = GetMinCardIndexExceptTrumpCard(_trump);
        }
    }
    return choice;
}

// Adds at most one pick per call. A seat that can follow suit, or whose partner's win looks
// settled, goes straight to the following and discarding logic; the others get to consider a
// trump.
void BotPlay::PlayLogicalCard(const CardList& playingTypeCards, CardList& playedCard,
                              int heighestCardPoint, int heighestCardVal, bool hasTrump) {
    if (_board.empty() || _hand.empty()) return;
    if (!playingTypeCards.empty()) {
        playedCard.push_back(GetCardFromListBasedOnFirstPlayedCard());
        return;
    }
    const int winner = CurrentWinner();
    const int n = static_cast<int>(_board.size());
    if (winner >= 0 && TeamOf(winner) == TeamOf(_seat)) {
        const TwentyNineCard* partnerCard = CardOf(PartnerSeat(_seat));
        // With three cards down this seat closes the trick, and a partner's jack or trump is
        // strong enough already, so no trump is spent on top of it.
        if (n == 3 ||
            (partnerCard && (partnerCard->CardValue == kJack || IsTrumpSuit(*partnerCard)))) {
            playedCard.push_back(GetCardFromListBasedOnFirstPlayedCard());
            return;
        }
    }
    if (IsSuit(_trump)) {
        PlayTrumpCard(TrumpCards(), playedCard, n, hasTrump, heighestCardPoint, heighestCardVal,
                      winner);
    } else if (_trump == TNCardType::NONE) {
        playedCard.push_back(_hand[static_cast<size_t>(GetMinCardIndex(_hand, _trump))]);
    } else {
        playedCard.push_back(GetCardFromListBasedOnFirstPlayedCard());
    }
}

// Returns a copy of a card rather than an index, because the reveal check inside can replace
// _hand. A seat that can follow suit never gets past the first return.
TwentyNineCard BotPlay::GetCardFromListBasedOnFirstPlayedCard() {
    const TwentyNineCard led = _board.front();
    const int winner = CurrentWinner();
    const int partner = PartnerSeat(_seat);
    const int next = NextSeat(_seat);
    const int n = static_cast<int>(_board.size());
    auto at = [&](int i) {
        return i >= 0 && i < static_cast<int>(_hand.size()) ? _hand[static_cast<size_t>(i)]
                                                            : _hand.front();
    };

    if (HandHoldsSuit(led.TnCardType)) return at(CardTypeIndexFromList(led));

    const bool partnerWins = winner == partner;
    if (n == 3 && partnerWins) {
        CardList sideCards;
        for (const TwentyNineCard& c : _hand) {
            if (!IsTrumpSuit(c)) sideCards.push_back(c);
        }
        const int o1 = (_seat & 1) ^ 1;
        const int o2 = o1 + 2;
        for (const TwentyNineCard& c : SortCardsByPointsOrValue(sideCards, SortKey::POINT)) {
            if (c.CardValue != kJack) continue;
            const TNCardType s = c.TnCardType;
            const bool a = DoesPlayerIHaveSuitCards(o1, s);
            const bool b = DoesPlayerIHaveSuitCards(o2, s);
            const bool ta = DoesPlayerIHaveSuitCards(o1, _trump);
            const bool tb = DoesPlayerIHaveSuitCards(o2, _trump);
            // Kept back when an opponent could still take it with a higher card of its suit.
            const bool stays = (a && b) || (!a && !ta && b) || (!b && !tb && a);
            // stays means at least one opponent can follow the suit and neither could trump it, so
            // the jack can still win a trick of its own later. Otherwise its 3 points go into the
            // partner's trick now; with the nine also in hand, the jack is given in either case.
            if (HoldsCard(sideCards, kNine, s) || !stays) return c;
        }
    }
    if (n == 2 && partnerWins) {
        // With two cards down the partner led, so led is the partner's card. The next seat's hand
        // decides: unable to beat it or trump it, points are fed; able to trump it, the search
        // below runs; able to beat it in suit, the code goes on to the reveal check.
        const bool nextHoldsLed = DoesPlayerIHaveSuitCards(next, led.TnCardType);
        const bool nextBeatsLed = DoesPlayerIHaveCounterToCard(next, led);
        const bool nextHoldsTrump = DoesPlayerIHaveSuitCards(next, _trump);
        if (!nextBeatsLed && nextHoldsLed) return at(GetFeedingCardForPartner(_hand, _trump));
        if (!nextHoldsLed && nextHoldsTrump) {
            const TwentyNineCard* lowest = nullptr;
            const TwentyNineCard* lowestSide = nullptr;
            const TwentyNineCard* highestTrump = nullptr;
            for (const TwentyNineCard& c : _hand) {
                if (!lowest || IsHigherInRank(*lowest, c)) lowest = &c;
                if (IsTrumpSuit(c)) {
                    if (!highestTrump || IsHigherInRank(c, *highestTrump)) highestTrump = &c;
                    // A trump the next seat cannot beat secures the trick, so it is returned as
                    // soon as one turns up. Without one, the lowest side card is given up rather
                    // than a trump.
                    if (!DoesPlayerIHaveCounterToCard(next, *highestTrump)) return *highestTrump;
                } else if (!lowestSide || IsHigherInRank(*lowestSide, c)) {
                    lowestSide = &c;
                }
            }
            return lowestSide ? *lowestSide : *lowest;
        }
        if (!nextHoldsLed && !nextHoldsTrump) return at(GetFeedingCardForPartner(_hand, _trump));
    }

    // Must run before the test below, since it can show the trump and put the seventh card back
    // into _hand. A reveal made here also obliges the seat to trump.
    const bool revealed = CheckTrumpRevealNeed(led);
    if (Holds(_hand, _trump) && IsSuit(_trump) && _isTrumpShown) {
        const auto card = GetTrumpCardAfterTrumpReveal(revealed || IsTrumpSuit(led));
        return card ? *card : _hand.front();
    }
    // Taken as a copy before the feeding call, which may itself reveal the trump and rebuild
    // _hand.
    const TwentyNineCard low = at(GetMinCardIndex(_hand, _trump));
    if (!partnerWins) return low;
    const TwentyNineCard feed = at(GetFeedingCardForPartner(_hand, _trump));
    if (n == 3) return feed;
    // Points are fed only if the next seat cannot take the trick: it holds the led suit but
    // nothing above the partner's card, or has neither that suit nor a trump.
    if (DoesPlayerIHaveSuitCards(next, led.TnCardType)) {
        const TwentyNineCard* partnerCard = CardOf(partner);
        return partnerCard && DoesPlayerIHaveCounterToCard(next, *partnerCard) ? low : feed;
    }
    return DoesPlayerIHaveSuitCards(next, _trump) ? low : feed;
}

// Picks the card when following suit, as an index into _hand. In outline, the strong end of the
// suit is played to feed a winning partner or to win, and the weak end when the points would be
// lost.
int BotPlay::CardTypeIndexFromList(const TwentyNineCard& led) const {
    const CardList s = SortCardsByPointsOrValue(
        SortCardsByPointsOrValue(SuitOf(_hand, led.TnCardType), SortKey::VALUE), SortKey::POINT);
    if (s.empty()) return kNotFound;
    const TwentyNineCard& high = s.front();
    const TwentyNineCard& low = s.back();
    const int winner = CurrentWinner();
    const TwentyNineCard* winnerCard = CardOf(winner);
    const int partner = PartnerSeat(_seat);
    const int next = NextSeat(_seat);
    const int n = static_cast<int>(_board.size());
    const bool partnerWins = winner == partner;
    const bool anyTrump = std::any_of(_board.begin(), _board.end(),
                                      [](const TwentyNineCard& c) { return c.playedAsTrump; });
    // True when the winning card outranks c, that is, when c cannot beat it within the suit.
    auto higherThanWinner = [&](const TwentyNineCard& c) {
        return winnerCard && IsHigherInRank(*winnerCard, c);
    };

    const CardList trumps = IsSuit(_trump) ? TrumpCards() : CardList{};
    if (!trumps.empty() && partnerWins && IsTrumpSuit(led)) {
        if (trumps.size() == 1) return IndexInHand(trumps.front());
        const auto top = GetMaxTrumpCard();
        if (top && higherThanWinner(*top)) {
            // The partner's trump already beats every trump left: keep the top trump, else feed.
            const bool holdsTop = GetCardIndexInList(trumps, *top) != kNotFound;
            return IndexInHand(holdsTop ? *Lowest(trumps) : *Highest(trumps));
        }
    }
    if (anyTrump && partnerWins) return IndexInHand(high);
    if (anyTrump) {
        // A side lead that has been trumped cannot be won by following suit, so the lowest card
        // goes.
        const bool trumped = winnerCard && winnerCard->playedAsTrump && !IsTrumpSuit(led);
        if (trumped || higherThanWinner(high)) return IndexInHand(low);
        return IndexInHand(IsHigherCardPlayed(high) ? high : low);
    }
    if (partnerWins) {
        // The led card can be beaten by the next seat, so the card with most points is played only
        // if that seat cannot beat it as well; otherwise the lowest limits the loss.
        if (DoesPlayerIHaveCounterToCard(next, led)) {
            const CardList suitList = SuitOf(_hand, led.TnCardType);
            const TwentyNineCard* top = &suitList.front();
            for (const TwentyNineCard& c : suitList) {
                if (c.CardPoint > top->CardPoint) top = &c;
            }
            return IndexInHand(DoesPlayerIHaveCounterToCard(next, *top) ? low : *top);
        }
        if (DoesPlayerIHaveSuitCards(next, led.TnCardType)) return IndexInHand(high);
        return IndexInHand(DoesPlayerIHaveSuitCards(next, _trump) ? low : high);
    }
    if (higherThanWinner(high)) return IndexInHand(low);
    // The high card beats the current winner here. It is spent when this seat closes the trick or
    // nothing stronger is outstanding: an ace goes out once the jack and nine are played, but with
    // the nine still out the low card is kept to.
    if (n == 3 || IsHigherCardPlayed(high) || IsTheHighestCardOnMe(high)) return IndexInHand(high);
    return IndexInHand(low);
}

// Returns an index into playerCards: the side card with most points, the first of equals.
int BotPlay::GetFeedingCardForPartner(const CardList& playerCards, TNCardType trumpCardType) {
    CardList noTrump;
    for (const TwentyNineCard& c : playerCards) {
        if (c.TnCardType != trumpCardType) noTrump.push_back(c);
    }
    if (noTrump.empty()) {
        // A reveal here refills _hand. Callers pass _hand itself as playerCards, so the pick below
        // runs over the refilled hand and its index still fits.
        if (!_board.empty()) CheckTrumpRevealNeed(_board.front());
        return GetMaxCardWithoutJack(playerCards, _random);
    }
    const TwentyNineCard* feed = nullptr;
    for (const TwentyNineCard& c : playerCards) {
        if (c.TnCardType == trumpCardType) continue;
        if (!feed || c.CardPoint > feed->CardPoint) feed = &c;
    }
    const int feedIndex = GetCardIndexInList(playerCards, *feed);
    // Odd seats go on to the jack check only if the random draw succeeds; even seats always do and
    // use up no draw, which matters for repeatable random sequences.
    if (_seat % 2 == 1 && !IsOddInFavor(30, _random)) return feedIndex;
    if (feed->CardValue == kJack && !HoldsCard(playerCards, kNine, feed->TnCardType) &&
        DoBothOpponentHaveSuit(feed->TnCardType)) {
        // Either opponent could still take the jack with the nine: give a lesser card.
        const int j = GetMaxCardWithoutJack(noTrump, _random);
        // j counts within noTrump, so it is translated back to a position in playerCards. With no
        // card other than jacks, the jack is fed after all.
        if (j != kNotFound) return GetCardIndexInList(playerCards, noTrump[static_cast<size_t>(j)]);
    }
    return feedIndex;
}

TwentyNineCard BotPlay::PlayAnyLowestCard() const {
    const TwentyNineCard* c = nullptr;
    for (const TwentyNineCard& x : _hand) {
        if (x.TnCardType != _trump && (!c || IsHigherInRank(*c, x))) c = &x;
    }
    if (!c) c = &_hand.back();
    // If even the lowest side card carries points, the lowest card of the whole hand is taken
    // instead, which may be a trump.
    if (c->CardPoint > 0) c = &GetMinCard(_hand);
    TwentyNineCard out = *c;
    out.playedAsTrump = IsTrumpSuit(out) && _isTrumpShown;
    return out;
}

// Reached when the seat cannot follow suit. It beats a trump already on the table as cheaply as it
// can, or throws a low card if it cannot; with no trump down, the discard logic decides about
// trumping.
void BotPlay::PlayTrumpCard(const CardList& trumpCards, CardList& playedCard, int cardsOnTable,
                            bool hasTrump, int heighestCardPoint, int heighestCardVal,
                            int biggestCardHolder) {
    const bool opponentsMayTrump = OpponentHasTrumpAssumption();
    if (cardsOnTable == 2 && !opponentsMayTrump && biggestCardHolder >= 0 &&
        TeamOf(biggestCardHolder) == TeamOf(_seat)) {
        playedCard.push_back(GetCardFromListBasedOnFirstPlayedCard());
        return;
    }
    if (trumpCards.empty()) {
        playedCard.push_back(GetCardFromListBasedOnFirstPlayedCard());
    } else if (hasTrump) {
        // The cheapest trump that wins: the first in hand order above the highest trump counted.
        const int i =
            GetGreaterTrumpCardIndex(trumpCards, true, heighestCardPoint, heighestCardVal);
        playedCard.push_back(i == kNotFound ? PlayAnyLowestCard()
                                            : trumpCards[static_cast<size_t>(i)]);
    } else {
        playedCard.push_back(GetCardFromListBasedOnFirstPlayedCard());
    }
    // The pick is already stored, so a reveal at this point does not change it here; GiveCard sees
    // the flag and swaps in a trump if the seat holds one.
    if (!_isTrumpShown) CheckTrumpRevealNeed(_board.front());
}

// Counts the trump suit's 8 cards from finished tricks and this hand; the current trick is left
// out. With 5 seen and 2 held, 7 are known and 1 is left: if the last trump seen came from this
// side, the opponents are assumed to have none, otherwise they may.
bool BotPlay::OpponentHasTrumpAssumption() const {
    int seen = 0;
    int last = -1;
    for (const HandData& trick : _previousTricks) {
        for (const auto& [s, c] : trick.playedCards) {
            if (IsTrumpSuit(c)) {
                ++seen;
                last = s;
            }
        }
    }
    const int known = seen + static_cast<int>(SuitOf(_fullHand, _trump).size());
    if (known >= 8) return false;
    return !(last != -1 && 8 - known <= 2 && TeamOf(last) == TeamOf(_seat));
}

// Returns true only when this very call reveals the trump, not when it was shown before. Being
// able to follow suit rules out asking, so that test comes first.
bool BotPlay::CheckTrumpRevealNeed(const TwentyNineCard& firstPlayedCard) {
    if (HandHoldsSuit(firstPlayedCard.TnCardType)) return false;
    if (_isTrumpShown || _data.IsSingleHand() || _trump == TNCardType::NONE) return false;
    const int partner = PartnerSeat(_seat);
    if (HasMarriagePairInTrump(_seat) || HasMarriagePairInTrump(partner)) {
        const bool bidders = _seat == _data.bidWinnerIndex || partner == _data.bidWinnerIndex;
        // The pair moves the target by 4 for its holders' side: worth showing unless it would
        // only lower a bid already below 18.
        if (!bidders || _data.winningBid >= 18) {
            RevealTrump();
            return true;
        }
    }
    const int winner = CurrentWinner();
    const int n = static_cast<int>(_board.size());
    if (winner == partner && n == 2) {
        const int next = NextSeat(_seat);
        const bool holdsLed = DoesPlayerIHaveSuitCards(next, firstPlayedCard.TnCardType);
        const bool beatsLed = DoesPlayerIHaveCounterToCard(next, firstPlayedCard);
        const bool holdsTrump = DoesPlayerIHaveSuitCards(next, _trump);
        // The partner led and the next seat can neither beat that card in suit nor trump it, so
        // the trump stays hidden.
        if ((!beatsLed && holdsLed) || (!holdsLed && !holdsTrump)) return false;
    }
    if (winner == partner && n == 3) return false;
    RevealTrump();
    return true;
}

// Sorts out the lowest trump, the cheapest trump that beats the table and the lowest side card.
// Over a trump ten, a hand with the trump seven, ace and nine gives seven as lt and ace as ot, as
// the nine ranks above the ace. An empty result makes the caller play its first card.
std::optional<TwentyNineCard> BotPlay::GetTrumpCardAfterTrumpReveal(bool isTrumpMust) {
    const TwentyNineCard* ht = nullptr;
    for (const TwentyNineCard& c : _board) {
        if (c.playedAsTrump && IsTrumpSuit(c) && (!ht || IsHigherInRank(c, *ht))) ht = &c;
    }
    std::optional<TwentyNineCard> lt, ot, ln;
    for (const TwentyNineCard& c : _hand) {
        if (IsTrumpSuit(c)) {
            if (!lt || IsHigherInRank(*lt, c)) lt = c;
            if (ht && IsHigherInRank(c, *ht) && (!ot || IsHigherInRank(*ot, c))) ot = c;
        } else if (!ln || IsHigherInRank(*ln, c)) {
            ln = c;
        }
    }
    const int n = static_cast<int>(_board.size());
    // Two cards with at least one point are worth fighting for: over-trump if possible, and
    // otherwise save the trumps unless one is due.
    if (n == 2 && GetPoints(_board) >= 1) {
        if (ot) return ot;
        return ht && !isTrumpMust ? ln : lt;
    }
    if (n == 3) {
        if (CurrentWinner() == PartnerSeat(_seat)) {
            const int i = GetFeedingCardForPartner(_hand, _trump);
            if (i >= 0 && i < static_cast<int>(_hand.size())) return _hand[static_cast<size_t>(i)];
            return std::nullopt;
        }
        // As the last seat with no trump on the table, the lowest trump is enough to win.
        if (!ht) return lt;
        if (ot) return ot;
        if (!isTrumpMust && ln) return ln;
        return lt;
    }
    if (n == 1 && !ht) return lt;
    // What remains, such as two pointless cards, is not worth a trump, so a side card goes unless
    // a trump is due.
    if (ln && !isTrumpMust) return ln;
    return lt;
}

// Searches the cards still held in all four hands, including a held-back seventh card; empty once
// no trump is left in them.
std::optional<TwentyNineCard> BotPlay::GetMaxTrumpCard() const {
    std::optional<TwentyNineCard> top;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const TwentyNineCard& c : seat == _seat ? _fullHand : _data.HandOf(seat)) {
            if (IsTrumpSuit(c) && (!top || IsHigherInRank(c, *top))) top = c;
        }
    }
    return top;
}

TwentyNineCard BotPlay::GiveMustTrumpCardOnTrumpReveal(const CardList& trumpCards) const {
    const TwentyNineCard* ht = nullptr;
    for (const TwentyNineCard& c : _board) {
        if (IsTrumpSuit(c) && (!ht || IsHigherInRank(c, *ht))) ht = &c;
    }
    // Only the seat closing the trick tries to beat the highest trump, with the first sufficient
    // one in hand order. Earlier seats offer their lowest trump, and MakeLegal still replaces it
    // if the rules demand a higher one.
    if (ht && _board.size() == 3) {
        for (const TwentyNineCard& c : trumpCards) {
            if (IsHigherInRank(c, *ht)) return c;
        }
    }
    return GetMinCard(trumpCards);
}

}  // namespace TwentyNine
