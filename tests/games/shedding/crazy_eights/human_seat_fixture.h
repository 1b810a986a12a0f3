// A table opened without autoplay at the human's first turn, set aside so that each case hands
// the human a turn of its own with the cards the case needs.
#pragma once

#include "engine/tweens.h"
#include "games/shedding/crazy_eights/ui_manager.h"
#include "tests/games/shedding/crazy_eights/flow_fixture.h"

namespace crazy_eights_testing {

constexpr Commons::CardType S = Commons::CardType::Spade, H = Commons::CardType::Heart,
                            C = Commons::CardType::Club;

class HumanSeat : public FlowTest {
protected:
    // The human's first turn is set aside: each case hands the human a turn of its own.
    void SetUp() override {
        ASSERT_TRUE(OpenUntilHumanTurn(4, 11));
        Human()->EndTurn();
    }

    // Takes the card off the draw pile, from under the top discard or out of a bot's hand.
    static engine::Handle<CardManager> Take(const CrazyEightCard& card) {
        CardsManager* deck = Deck();
        for (CardList* pile : {&deck->_faceDownCardManagers, &deck->_faceUpCardManagers}) {
            for (auto it = pile->begin(); it != pile->end(); ++it) {
                if ((*it)->crazyEightCard == card && *it != deck->mLastFaceUpCardManager) {
                    engine::Handle<CardManager> found = *it;
                    pile->erase(it);
                    return found;
                }
            }
        }
        for (int s = 1; s < 4; ++s) {
            PlayerAndAI* seat = Game()->Seat(s);
            for (const auto& c : seat->PlayingCardManagers) {
                if (c->crazyEightCard == card) {
                    engine::Handle<CardManager> found = c;
                    seat->RemoveCard(*found);
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Gives the human exactly these cards (none of them the top discard); the rest of the hand
    // goes back on the draw pile.
    static void HumanHolds(const Hand& cards) {
        Player* human = Human();
        const CardList old = human->PlayingCardManagers;
        CardsManager* deck = Deck();
        for (const auto& c : old) {
            human->RemoveCard(*c);
            deck->_faceDownCardManagers.push_back(c);
            // The view goes back on the pile, face down.
            engine::RectTransform* view = c->mCardTrans.get();
            view->gameObject().SetParent(&deck->mFaceDownCardsHolderTrans->gameObject(), false);
            engine::tw::Kill(view);
            view->anchoredPosition = {0, 0};
            view->localEulerAngles = {0, 0, 0};
            deck->mCardsAnimation->HideCard(view->gameObject(), 0);
        }
        for (const CrazyEightCard& card : cards) {
            engine::Handle<CardManager> c = Take(card);
            ASSERT_TRUE(c) << card.ToString();
            human->AddCards({c}, nullptr);
        }
    }

    static engine::Handle<CardManager> InHand(const CrazyEightCard& card) {
        for (const auto& c : Human()->PlayingCardManagers)
            if (c->crazyEightCard == card) return c;
        return nullptr;
    }

    // A new play turn for the human with that suit named, so the case decides what is playable.
    void HumanTurnWithSuit(Commons::CardType suit) {
        Loop()->mTargetCardType = static_cast<int>(suit);
        Loop()->MakePlayerGiveTurn(0);
        Wait(0.6);
    }

    static float OverlayAlpha(const engine::Handle<CardManager>& c) {
        const engine::CanvasGroup* cg = c->mCardDarkOverlayCg.get();
        return cg && cg->gameObject().activeSelf() ? cg->alpha : 0;
    }

    static bool Shown(const engine::Handle<engine::CanvasGroup>& cg) {
        return cg && cg->gameObject().activeSelf() && cg->alpha > 0.9f;
    }
};

}  // namespace crazy_eights_testing
