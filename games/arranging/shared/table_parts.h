// The parts both arranging tables share: the deck of card views, the seats, the caption that
// names a hand's winning group, the sparks of a won hand or match, and the coins that fly to a
// match's winner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particles.h"
#include "games/arranging/shared/player_cards.h"
#include "shell/table/coin_animation_controller.h"

namespace Arranging {

// A fresh deck of 52 views for every deal, shuffled on the seeded generator.
class Deck : public engine::Component {
public:
    // The current deck, in deck order, and the card each view shows.
    std::vector<engine::Handle<engine::RectTransform>> allCardTransforms;
    Hand cards;

    // 52 new views stacked on the deck pile, each with its card.
    void BuildCardDeck();
    // Unbiased: every order of the deck is equally likely.
    void ShuffleDeck();
    // The riffle with its sound, then done.
    void PlayShuffle(std::function<void()> done);
    // A new deal: a new deck shuffled and riffled, then distribute. Hazari logs the deck's size.
    void StartDeal(bool logDeckSize, std::function<void()> distribute);

private:
    engine::Handle<engine::AudioSource> _shuffleSound;
};

// The table's four seats: entry i is seat i's hand object.
class PlayerPool : public engine::Component {
public:
    std::vector<engine::Handle<PlayerCards>> allPlayers;
    PlayerCards* Seat(int i) const {
        return i >= 0 && i < static_cast<int>(allPlayers.size())
                   ? allPlayers[static_cast<std::size_t>(i)].get()
                   : nullptr;
    }
};

// The caption over a hand's winner naming its group.
class ShowWinningComboNameInUi : public engine::Component {
public:
    static inline engine::Handle<ShowWinningComboNameInUi> instance;
    std::vector<engine::Handle<engine::CanvasGroup>> comboNameCanvasGroups;
    std::vector<engine::Handle<engine::Text>> comboNameTexts;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance.get() == this) instance = {};
    }
    void ShowComboName(int winnerIndex, const std::string& comboNames);
    void HideComboNames(int winnerIndex);
};

// A won hand's or match's effect: a few bursts of particles thrown out of the object's
// rectangle together. A new play stops what still flies of the last one and starts again.
class WinParticles : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleBurst>> bursts;
    void Play();
    bool isPlaying() const;
};

// Coins from every other seat to the winner.
class GamesCoinSystemController : public engine::Component {
public:
    static inline engine::Handle<GamesCoinSystemController> Instance;
    std::vector<engine::Handle<Commons::CoinAnimationController>> coinAnimationControllers;
    std::vector<engine::Handle<engine::RectTransform>> playerCoinTransforms;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = {};
    }
    void MoveCoinsToWinner(int winnerIndex, int coinAmount);
};

}  // namespace Arranging
