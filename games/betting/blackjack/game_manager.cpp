/*
 * Runs the table's rounds as a loop: fund check, bet, deal, player's turns, dealer's draws,
 * settlement, clean-up, then the fund check again. The steps are chained by delayed calls and
 * callbacks, many of which hold a handle to the manager and test it, so they do nothing once the
 * table is gone. _matchCards and _matchCardTransforms run in parallel, one index meaning one card
 * in both, and must shrink together. Chips leave the balance through Stake when a bet is made and
 * come back in DeclareWinner, so a round's result is what was returned less what was staked.
 */
#include "games/betting/blackjack/game_manager.h"

#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/betting/blackjack/blackjack_ui.h"
#include "games/betting/blackjack/cards_holder_manager.h"
#include "games/betting/blackjack/chip_bet_manager.h"
#include "games/betting/blackjack/client_chip_manager.h"
#include "games/betting/blackjack/player.h"
#include "games/betting/blackjack/split_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace Blackjack {

namespace {

// One count for the whole process, kept when a table is destroyed; ResetAutoplayRoundCount sets it
// back to 0.
int& RoundCounter() {
    static int count = 0;
    return count;
}

constexpr float kBannerFade = 0.25f;
constexpr float kBannerStay = 1.8f;
constexpr float kShrinkDur = 0.35f;

// Lets NextCardIndex draw from the engine's generator through the RandomSource interface; the
// upper bound is excluded.
class EngineRandom final : public RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
};

// Takes a pointer to member rather than a clip, so the holder can be checked for null before its
// field is read.
void PlayClip(const Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioClipsHolder* holder = Commons::AudioClipsHolder::Instance.get();
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    if (holder && audio) audio->PlayAudioClip(holder->*clip);
}

}  // namespace

int AutoplayRoundCount() {
    return RoundCounter();
}

void ResetAutoplayRoundCount() {
    RoundCounter() = 0;
}

void GameManager::Awake() {
    Instance = this;
    static int tables = 0;
    // The first table gets 1, and a number is not used again while the process runs.
    _tableSerial = ++tables;
}

void GameManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// Builds the full deck once, as _cards and _cardTransforms; each round then deals from copies of
// them. The first round begins when the shuffle ends.
void GameManager::Start() {
    if (!_splitManager) _splitManager = SplitManager::Instance;
    if (!_player) _player = Player::Instance;
    if (mCardsInitPosTrans && mCardsInitPosTopAnchorTrans) {
        mCardsInitPosTrans->anchoredPosition = mCardsInitPosTopAnchorTrans->anchoredPosition;
    }
    Commons::CardsHelper* helper = Commons::CardsHelper::instance.get();
    if (helper) _cardTransforms = helper->GetDeckVisual(true, true);
    for (const auto& c : Commons::CardsHelper::GetCards()) {
        _cards.push_back(std::make_shared<BlackJackCard>(c->cardType(), c->value()));
    }
    if (_cardTransforms.size() != _cards.size()) {
        engine::Log::Error(engine::Cat("__Blackjack: the deck has ", _cardTransforms.size(),
                                       " visuals for ", _cards.size(), " cards"));
        // SendCard uses one index for both lists, so their sizes must match. Extra visuals are
        // dropped and missing ones become empty handles, which RestackDeck and SendCard skip over
        // when placing cards.
        _cardTransforms.resize(_cards.size());
    }
    engine::Handle<engine::AudioSource> shuffle;
    {
        Commons::AudioClipsHolder* holder = Commons::AudioClipsHolder::Instance.get();
        Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
        if (holder && audio) shuffle = audio->PlayAudioClip(holder->mShuffleAudioClip);
    }
    engine::Handle<GameManager> self(this);
    // Stops the shuffle sound when the animation ends. Without an animation or visuals it is
    // called directly, so the first round still starts.
    auto ended = [self, shuffle] {
        if (shuffle) shuffle->Stop();
        if (self) self->CheckIfPlayerHasSufficientFunds();
    };
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    if (anim && !_cardTransforms.empty()) {
        anim->ShuffleDeckAnim(_cardTransforms, true, std::move(ended), false);
    } else {
        ended();
    }
}

// The amount of the first chip, or 1 when there are no chips, is the balance needed to go straight
// into a round. With less, the panel comes first and its callback starts the round.
void GameManager::CheckIfPlayerHasSufficientFunds() {
    const Chips first = mChipBetManager && !mChipBetManager->mChipBetIChipAmount.empty()
                            ? mChipBetManager->mChipBetIChipAmount.front()
                            : 1;
    const Chips balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    if (balance >= first) {
        InitMatch();
        return;
    }
    engine::Handle<GameManager> self(this);
    if (_player) {
        _player->ShowWatchAdForCoinsPanel([self] {
            if (self) self->InitMatch();
        });
    }
}

// Puts every visual back on the pile for a new round, wherever the last one left it. Each card is
// made the last sibling in turn, so the sibling order follows the deck index, as the pile offsets
// from GetCardPos do.
void GameManager::RestackDeck() {
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    if (!anim || !builder || !builder->uiCardsParent || !mCardsInitPosTrans) return;
    const engine::Vec2 pile = mCardsInitPosTrans->anchoredPosition;
    for (std::size_t i = 0; i < _cardTransforms.size(); ++i) {
        engine::RectTransform* c = _cardTransforms[i].get();
        if (!c) continue;
        // A tween still running on the card would go on changing the values set below.
        engine::tw::Kill(c);
        engine::SceneObject& o = c->gameObject();
        o.SetParent(&builder->uiCardsParent->gameObject(), false);
        o.SetAsLastSibling();
        o.SetActive(true);
        c->localScale = anim->shuffleCardsScale;
        c->anchoredPosition = pile + anim->GetCardPos(static_cast<int>(i));
        c->localEulerAngles = {0, 0, 0};
        engine::SceneObject* back = o.GetChild(builder->cardBackIndex);
        // A back scaled to 0 or less on x marks a card lying face up; only those are turned down,
        // and cards already face down are left alone.
        if (back && back->transform().localScale.x <= 0) anim->HideCard(o, 0);
        if (engine::SceneObject* overlay = o.GetChild(builder->darkOverlayIndex)) {
            overlay->SetActive(false);
        }
        if (engine::SceneObject* shadow = o.GetChild(builder->cardLeftShadowIndex)) {
            shadow->SetActive(false);
        }
    }
}

// Starts a round with nothing staked or returned and with fresh copies of the whole deck, since
// SendCard removes cards from the copies. The dealer's hiding flag is set here too because the
// first round has no RestartMatch before it.
void GameManager::InitMatch() {
    _playerBetAmount = 0;
    _roundStaked = 0;
    _roundReturned = 0;
    if (mDealerCardsHolderManager) mDealerCardsHolderManager->mIsHidingCard = true;
    _matchCardTransforms = _cardTransforms;
    _matchCards = _cards;
    RestackDeck();
    if (_player) _player->SelectCallAmount();
}

// Records the full amount as staked even if the balance held less, so callers check first:
// SetPlayerCallAmount lowers the bet to the balance and StakeExtra refuses the move.
void GameManager::Stake(Chips amount) {
    if (mClientChipManager) mClientChipManager->DeductChipAmount(amount);
    _ledger.staked = SaturatingAdd(_ledger.staked, amount);
    _roundStaked = SaturatingAdd(_roundStaked, amount);
}

void GameManager::SetPlayerCallAmount(Chips callAmount) {
    _playerBetAmount = callAmount;
    const Chips balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    engine::Handle<GameManager> self(this);
    // Reads the balance again because the panel may have run in between. With a bet of 6,000 and a
    // balance refilled to 5,000, the round is played, and later settled, for 5,000.
    auto dealNow = [self] {
        if (!self) return;
        const Chips have = self->mClientChipManager ? self->mClientChipManager->GetChipAmount() : 0;
        // The bet may never exceed what the balance holds, even after a refill.
        if (self->_playerBetAmount > have) {
            engine::Log::Info(engine::Cat("__Blackjack: the bet of ", self->_playerBetAmount,
                                          " is lowered to the balance, ", have));
            self->_playerBetAmount = have;
            if (self->mChipBetManager) self->mChipBetManager->UpdateChipAmountText(have, have);
        }
        self->Stake(self->_playerBetAmount);
        self->Deal();
    };
    if (balance < callAmount && _player) {
        _player->ShowWatchAdForCoinsPanel(dealNow);
        return;
    }
    dealNow();
}

// Deals dealer, player, dealer, player, with the middle two sent together at 0.1 s. The last card
// leaves at 0.2 s and, at the default move time of 0.5 s, arrives at 0.7 s, when the first turn
// starts. A longer mCardMoveDur needs a later StartTurn.
void GameManager::Deal() {
    engine::Handle<GameManager> self(this);
    SendCard(mDealerCardsHolderManager.get());
    Invoke(
        [self] {
            if (!self) return;
            self->SendCard(self->mClientCardsHolderManager.get());
            self->SendCard(self->mDealerCardsHolderManager.get());
        },
        0.1f);
    Invoke(
        [self] {
            if (self) self->SendCard(self->mClientCardsHolderManager.get());
        },
        0.2f);
    Invoke(&GameManager::StartTurn, 0.7f);
}

// Comes back after each hit that does not bust and after a refused double or split. A hand at
// MaxPoints, dealt or reached by a hit, goes straight to EndMatch without asking the player.
void GameManager::StartTurn() {
    CardsHolderManager* hand = mClientCardsHolderManager.get();
    if (!hand) return;
    if (hand->mCardPoints == GameData::MaxPoints) {
        EndMatch();
        return;
    }
    engine::Handle<GameManager> self(this);
    if (_player) {
        _player->GiveTurn(
            [self](PlayerTurn t) {
                if (self) self->OnPlayerTurnGive(t);
            },
            hand);
    }
}

// Doubling and splitting both cost a second stake equal to the current bet. When the balance is
// short the panel is offered first, and the balance is then read again, as the panel may not have
// raised it enough.
void GameManager::StakeExtra(std::function<void()> then, PlayerTurn turn) {
    const Chips balance = mClientChipManager ? mClientChipManager->GetChipAmount() : 0;
    engine::Handle<GameManager> self(this);
    auto stakeNow = [self, then = std::move(then), turn] {
        if (!self) return;
        const Chips have = self->mClientChipManager ? self->mClientChipManager->GetChipAmount() : 0;
        if (have < self->_playerBetAmount) {
            // Even the refill did not cover it: the move is refused and the turn stays open.
            engine::Log::Info(engine::Cat("__Blackjack: ", PlayerTurnName(turn), " needs ",
                                          self->_playerBetAmount, " and the balance holds ", have));
            self->StartTurn();
            return;
        }
        // Must come before then(), which doubles _playerBetAmount when the move is a double. From
        // a bet of 200 this stakes another 200, and only then does the bet become 400, matching
        // the 400 staked in all.
        self->Stake(self->_playerBetAmount);
        then();
    };
    if (balance < _playerBetAmount && _player) {
        _player->ShowWatchAdForCoinsPanel(std::move(stakeNow));
        return;
    }
    stakeNow();
}

void GameManager::OnPlayerTurnGive(PlayerTurn playerTurn) {
    CardsHolderManager* hand = mClientCardsHolderManager.get();
    if (!hand) return;
    engine::Handle<GameManager> self(this);
    switch (playerTurn) {
        case PlayerTurn::HIT:
            SendCard(hand);
            // The bust check waits for the card's move time, then either ends the round or asks
            // for another move.
            Invoke(
                [self] {
                    if (!self || !self->mClientCardsHolderManager) return;
                    if (GameData::IsBust(self->mClientCardsHolderManager->mCardPoints)) {
                        self->EndMatch();
                    } else {
                        self->StartTurn();
                    }
                },
                hand->mCardMoveDur);
            break;
        case PlayerTurn::STAND:
            EndMatch();
            break;
        case PlayerTurn::DOUBLE:
            StakeExtra(
                [self] {
                    if (!self || !self->mClientCardsHolderManager) return;
                    const Chips old = self->_playerBetAmount;
                    self->_playerBetAmount = SaturatingMul(old, 2);
                    if (self->mChipBetManager) {
                        self->mChipBetManager->UpdateChipAmountText(old, self->_playerBetAmount);
                    }
                    CardsHolderManager* h = self->mClientCardsHolderManager.get();
                    self->SendCard(h);
                    // A double gets exactly one card. EndMatch follows whatever the points are,
                    // and handles a bust itself.
                    self->Invoke(&GameManager::EndMatch, h->mCardMoveDur);
                },
                playerTurn);
            break;
        case PlayerTurn::SPLIT:
            StakeExtra(
                [self] {
                    if (self && self->_splitManager) {
                        // The bet passed on is the original one, not a doubled one, since the
                        // second stake pays for the second hand.
                        self->_splitManager->InitSplit(self->_playerBetAmount);
                    }
                },
                playerTurn);
            break;
    }
}

// Moves one card from the round's deck to a hand. A null hand leaves the deck untouched, and an
// empty deck is logged and deals nothing.
void GameManager::SendCard(CardsHolderManager* cardsHolderManager) {
    if (!cardsHolderManager || _matchCards.empty()) {
        if (_matchCards.empty()) engine::Log::Error("__Blackjack: the round's deck ran out");
        return;
    }
    EngineRandom random;
    const int index = NextCardIndex(_matchCards, mNextCards, random);
    const auto at = static_cast<std::size_t>(index);
    engine::Handle<engine::RectTransform> visual = _matchCardTransforms[at];
    BlackJackCardPtr card = _matchCards[at];
    // Both lists lose the same index, or later cards would be dealt with the wrong picture.
    _matchCardTransforms.erase(_matchCardTransforms.begin() + index);
    _matchCards.erase(_matchCards.begin() + index);
    // The visual is put at the pile before AddCard takes it, so that its move starts from there. A
    // card without a visual is still handed over.
    if (engine::RectTransform* v = visual.get()) {
        engine::tw::Kill(v);
        Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
        if (builder && builder->uiCardsParent) {
            v->gameObject().SetParent(&builder->uiCardsParent->gameObject(), false);
        }
        v->gameObject().SetAsLastSibling();
        if (mCardsInitPosTrans) v->anchoredPosition = mCardsInitPosTrans->anchoredPosition;
    }
    cardsHolderManager->AddCard(visual.get(), std::move(card));
    PlayClip(&Commons::AudioClipsHolder::mCardGoingOffBoardAudioClip);
}

// Chooses how the round is settled, then whether the dealer plays first. The dealer turns up and
// draws only if a hand is still standing; after a bust, or when both split hands bust, settlement
// follows at once.
void GameManager::EndMatch() {
    engine::Handle<GameManager> self(this);
    const bool isSplit = _splitManager && _splitManager->mIsSplit;
    std::function<void()> settle;
    if (isSplit) {
        settle = [self] {
            if (self && self->_splitManager) self->_splitManager->DeclareWinner();
        };
    } else {
        settle = [self] {
            if (!self || !self->mChipBetManager) return;
            self->DeclareWinner(self->mClientCardsHolderManager.get(),
                                self->mChipBetManager->mTotalChipBetAmountTrans.get(),
                                self->mChipBetManager->mTotalChipsBetAmountText.get(), [self] {
                                    if (self) self->RestartMatch();
                                });
        };
    }
    CardsHolderManager* dealer = mDealerCardsHolderManager.get();
    CardsHolderManager* hand = mClientCardsHolderManager.get();
    if (!dealer || !hand) return;
    // Cleared before ShowAllCards recounts, because the dealer's second card is left out of the
    // points while this is set.
    dealer->mIsHidingCard = false;
    const bool bothBust = isSplit && _splitManager->DidBothSideBust();
    if (hand->mCardPoints <= GameData::MaxPoints && !bothBust) {
        dealer->ShowAllCards([self, settle] {
            if (self) self->DealerDraw(settle);
        });
    } else {
        settle();
    }
}

// Draws at most one card per call and calls itself again after the card has moved, 0.7 s later at
// the default speed. When the rules say to stop, then() runs and settles the round.
void GameManager::DealerDraw(std::function<void()> then) {
    CardsHolderManager* dealer = mDealerCardsHolderManager.get();
    CardsHolderManager* hand = mClientCardsHolderManager.get();
    if (!dealer || !hand) return;
    const bool isSplit = _splitManager && _splitManager->mIsSplit;
    // A two-card hand made by splitting does not count as a natural here, so the dealer plays on
    // against it.
    const bool isNatural = !isSplit && GameData::IsBlackjack(hand->Cards);
    if (!GameData::DealerDraws(dealer->mCardPoints, isNatural)) {
        then();
        return;
    }
    SendCard(dealer);
    engine::Handle<GameManager> self(this);
    Invoke(
        [self, then = std::move(then)] {
            if (self) self->DealerDraw(then);
        },
        dealer->mCardMoveDur + 0.2f);
}

// Works out the whole result first, then shows it in steps: the banner, the label's move, the
// payout, and the callback 0.3 s after that. It settles one hand, so a split round can call it for
// each hand with that hand's own label.
void GameManager::DeclareWinner(CardsHolderManager* playerCardsHolderManager,
                                engine::RectTransform* totalChipCountHolderTrans,
                                engine::Text* totalChipCountText, std::function<void()> callback) {
    CardsHolderManager* dealer = mDealerCardsHolderManager.get();
    if (!playerCardsHolderManager || !dealer) return;
    HandSettlement s;
    s.playerCards = playerCardsHolderManager->Cards;
    // Takes all the dealer's cards rather than CountedCards, so the second card is included even
    // when a player's bust ended the round before it was turned up.
    s.dealerCards = dealer->Cards;
    s.bet = _playerBetAmount;
    s.winner = GameData::GetMatchWinner(s.playerCards, s.dealerCards);
    const bool isBlackjack = GameData::IsBlackjack(s.playerCards);
    s.amount = SettlementAmount(s.bet, s.winner, isBlackjack);
    s.banner = GameData::BannerFor(s.playerCards, s.winner);
    const engine::Vec2 target =
        s.winner == MatchWinner::DEALER ? mMatchEndDealerChipPosTrans : mMatchEndPlayerChipPosTrans;
    if (mChipBetManager) {
        mChipBetManager->UpdateChipAmountText(s.bet, SettlementLabel(s.bet, s.winner, isBlackjack),
                                              totalChipCountText);
    }
    engine::Log::Info(engine::Cat("__Blackjack: hand ", GameData::GetCardsPoints(s.playerCards),
                                  " against ", GameData::GetCardsPoints(s.dealerCards), ": ",
                                  MatchWinnerName(s.winner), ", bet ", s.bet, ", returns ",
                                  s.amount));
    // Listeners run before the banner and the payout, so the balance they see does not yet hold
    // this hand's chips.
    if (onHandSettled) onHandSettled(s);
    engine::Handle<GameManager> self(this);
    // Held as a handle because the label may be gone by the time the banner ends; MoveCallCount
    // then gets null and goes straight to the payout.
    engine::Handle<engine::RectTransform> label(totalChipCountHolderTrans);
    const Chips amount = s.amount;
    const MatchWinner winner = s.winner;
    ShowBanner(s.banner, s.winner, s.amount,
               [self, label, target, amount, winner, callback = std::move(callback)] {
                   if (!self) return;
                   auto paid = [self, amount, winner, callback] {
                       if (!self) return;
                       // A draw is credited as well as a win. The stake left the balance when the
                       // bet was made, so the amount here is everything that comes back.
                       if (winner != MatchWinner::DEALER) {
                           if (self->mClientChipManager) {
                               self->mClientChipManager->AddChipAmount(amount);
                           }
                           PlayClip(&Commons::AudioClipsHolder::mCoinGiveAudioClip);
                       }
                       self->_ledger.returned = SaturatingAdd(self->_ledger.returned, amount);
                       self->_roundReturned = SaturatingAdd(self->_roundReturned, amount);
                       self->Invoke(callback, 0.3f);
                   };
                   if (self->mChipBetManager) {
                       self->mChipBetManager->MoveCallCount(label.get(), target, paid);
                   } else {
                       paid();
                   }
               });
}

// The banner's enum value indexes both mMatchEndIText and mMatchEndIColor, so each needs an entry
// for every value, in enum order. Only a player's win shows an amount.
void GameManager::ShowBanner(MatchEndText banner, MatchWinner winner, Chips amount,
                             std::function<void()> callback) {
    const auto at = static_cast<std::size_t>(banner);
    if (mMatchEndDeclarationText) mMatchEndDeclarationText->text = mMatchEndIText[at];
    if (mMatchEndDeclarationImage) mMatchEndDeclarationImage->color = mMatchEndIColor[at];
    if (mMatchEndWinningAmountText) {
        mMatchEndWinningAmountText->text =
            winner == MatchWinner::PLAYER ? "+" + FormatChips(amount) : std::string();
    }
    if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get()) {
        over->OnGameOver(winner == MatchWinner::PLAYER, true, false, false);
    }
    engine::CanvasGroup* cg = mMatchEndDeclarationHolderCg.get();
    if (!cg) {
        // Without a banner the callback still waits the full 0.25 + 1.8 + 0.25 = 2.3 s, so the
        // round keeps its pace.
        Invoke(std::move(callback), 2 * kBannerFade + kBannerStay);
        return;
    }
    ToggleCanvasGroup(cg, true, false);
    engine::Handle<engine::CanvasGroup> group(cg);
    // The fade out starts at 2.05 s and has 0.25 s to finish before the callback runs at 2.3 s.
    Invoke(
        [group] {
            if (group) ToggleCanvasGroup(group.get(), false, false);
        },
        kBannerFade + kBannerStay);
    Invoke(
        [group, callback = std::move(callback)] {
            if (group) ToggleCanvasGroup(group.get(), false, true);
            // Outside the group check, so the payout goes ahead even if the banner has been
            // destroyed.
            if (callback) callback();
        },
        2 * kBannerFade + kBannerStay);
}

// Shrinks away the cards of every hand, split hands included, resets the hands, logs the round and
// schedules the next one.
void GameManager::RestartMatch() {
    Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
    Commons::CardsAnimation* anim = Commons::CardsAnimation::instance.get();
    std::vector<CardsHolderManager*> hands{mClientCardsHolderManager.get(),
                                           mDealerCardsHolderManager.get()};
    if (_splitManager) {
        for (auto& h : _splitManager->mSplitPlayerICardsHolderManager) hands.push_back(h.get());
    }
    for (CardsHolderManager* hand : hands) {
        if (!hand) continue;
        for (auto& card : hand->CardTransforms) {
            engine::RectTransform* c = card.get();
            if (!c) continue;
            if (builder) {
                if (engine::SceneObject* o = c->gameObject().GetChild(builder->darkOverlayIndex)) {
                    o->SetActive(false);
                }
            }
            // Kept because the shrink ends at 0. The card is switched off before this scale is put
            // back, so it does not reappear at full size.
            const engine::Vec3 scale = c->localScale;
            engine::Handle<engine::RectTransform> h(c);
            engine::Handle<Commons::CardsAnimation> a(anim);
            const int back = builder ? builder->cardBackIndex : 3;
            auto t = engine::tw::Scale(*c, 0.0f, kShrinkDur);
            t->OnComplete([h, a, scale, back] {
                if (!h) return;
                h->gameObject().SetActive(false);
                h->localScale = scale;
                engine::SceneObject* b = h->gameObject().GetChild(back);
                if (a && b && b->transform().localScale.x <= 0) a->HideCard(h->gameObject(), 0);
            });
        }
    }
    if (mClientCardsHolderManager) mClientCardsHolderManager->ResetData();
    if (mDealerCardsHolderManager) {
        mDealerCardsHolderManager->ResetData();
        mDealerCardsHolderManager->mIsHidingCard = true;
    }
    if (_splitManager) _splitManager->ResetData();

    // Counting from 0, calls one to three only add up; the fourth sets the count back to 0 and
    // shows an ad one second later.
    ++_matchCountSinceAdWatch;
    if (_matchCountSinceAdWatch > 3) {
        _matchCountSinceAdWatch = 0;
        Invoke(
            [] {
                if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) {
                    ads->ShowInterstitialAd();
                }
            },
            1.0f);
    }
    if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get()) {
        over->OnGameOver(false, false, false, true);
    }

    // The player's gain or loss over all hands of the round: 400 staked and 800 returned gives 400
    // for the player and -400 for the dealer. It must be taken before the two totals are zeroed
    // below.
    const Chips net = _roundReturned - _roundStaked;
    ++_roundsPlayed;
    const int round = ++RoundCounter();
    const char* winner = RoundWinner(_roundStaked, _roundReturned);
    Commons::LogMatchResult(kGameName, round, winner,
                            {static_cast<double>(net), static_cast<double>(-net)});
    _roundStaked = 0;
    _roundReturned = 0;

    engine::Handle<GameManager> self(this);
    // The wait of 0.4 s outlasts the 0.35 s shrink, so the cards are hidden and their scale
    // restored before RestackDeck switches them on again. A shorter wait would let it kill the
    // shrink halfway. The bet panel is reset first, because the fund check can lead straight to
    // the next bet.
    Invoke(
        [self] {
            if (!self) return;
            if (self->mChipBetManager) self->mChipBetManager->ResetData();
            self->CheckIfPlayerHasSufficientFunds();
        },
        0.4f);
}

}  // namespace Blackjack
