// The Satte Pe Satta deck: the 52 card views with their cards, made once and used for every
// round of the match; its shuffle (the kit's riffle on the views, after which the lists are
// reversed), the deal of thirteen cards to each seat a quarter second apart, and the gathering
// of every view back onto the deck.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "games/shedding/satte_pe_satta/card_manager.h"

namespace SattePeSatta {

class PlayerAndAI;

class DeckManager : public engine::Component {
public:
    static inline engine::Handle<DeckManager> Instance;

    engine::Handle<Commons::CardsHelper> mCardsHelper;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Makes the views and their cards once; later calls do nothing.
    void SetUpDeck();
    // Shuffles both lists alike; callback once when the riffle has ended.
    void ShuffleCards(std::function<void()> callback);
    // Thirteen cards to each seat in list order, the first to seat 0; callback once, 1.4 s on.
    void DistributeCards(const std::vector<PlayerAndAI*>& allPlayers,
                         std::function<void()> callback);
    // Every view back onto the deck, face down; callback 0.35 s later.
    void ResetDeck(std::function<void()> callback);

    const CardManagerList& cardManagers() const { return _cardManagers; }
    const Commons::CardVisualList& cardTransforms() const { return _cardTransforms; }

private:
    // Entry i of one list is the manager of entry i of the other.
    CardManagerList _cardManagers;
    Commons::CardVisualList _cardTransforms;
};

}  // namespace SattePeSatta
