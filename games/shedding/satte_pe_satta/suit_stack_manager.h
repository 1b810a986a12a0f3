// The suit rows of the Satte Pe Satta table. Each row is a panel with three places: its seven in
// the middle, the last card laid above it at the top and the last card laid below it at the
// bottom; a card laid on an end covers the one before it. The rows fade in once a round is dealt
// and out when it is over; within a round a row only grows.
#pragma once

#include <array>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "games/shedding/satte_pe_satta/card_manager.h"
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"

namespace SattePeSatta {

class SuitStackManager : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> mSuitHolderCg;
    engine::Handle<engine::RectTransform> mTopCardPosTrans;
    engine::Handle<engine::RectTransform> mCenterCardPosTrans;
    engine::Handle<engine::RectTransform> mBottomCardPosTrans;
    CardType mCardType = CardType::None;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The row as the rules read it: its suit and the values at its ends.
    SuitRow Row() const;
    StackCardPosition GetCardPlayPosition(const Commons::ICard& card) const;
    // Lays the card's view in the position's place, face up; nothing for NONE.
    void AddCard(CardManager* cardManager, StackCardPosition position);
    // Empties the three places.
    void ResetStack();
    void ToggleVisibility(bool isActive, bool isInitial);

    CardManager* sevenCard() const { return _sevenCard.get(); }
    CardManager* lastTopCard() const { return _lastTopCard.get(); }
    CardManager* lastBottomCard() const { return _lastBottomCard.get(); }

private:
    engine::Handle<Commons::CardBuilder> _cardBuilder;
    engine::Handle<Commons::CardsAnimation> _cardsAnimation;
    engine::Handle<CardManager> _sevenCard;
    engine::Handle<CardManager> _lastTopCard;
    engine::Handle<CardManager> _lastBottomCard;
};

class SuitStacksManager : public engine::Component {
public:
    static inline engine::Handle<SuitStacksManager> Instance;

    // Indexed by CardType: Spade 0, Heart 1, Club 2, Diamond 3.
    std::vector<engine::Handle<SuitStackManager>> mSuitIStackManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The four rows as the rules read them.
    SuitRows Rows() const;
    StackCardPosition GetCardPlayPosition(const Commons::ICard& card) const;
    void PlayCard(CardManager* cardManager, StackCardPosition position);
    void ResetAllStacks();
    void ToggleAllStacksVisibility(bool isActive, bool isInitial);

    SuitStackManager* RowOf(CardType suit) const;
};

}  // namespace SattePeSatta
