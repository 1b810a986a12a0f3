// The Bhabhi table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end, and the longest row a hand can grow to.
#include "tests/support/tables_as_seen.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/player.h"

namespace {

using testing_support::SeatLook;
using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Bhabhi::RegisterBhabhi(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Bhabhi::kSceneName);
        look.meant = {{"Panels", ""}};
        return look;
    }
    static Bhabhi::GameManager* Game() { return Bhabhi::GameManager::instance.get(); }
    static Bhabhi::PlayerAndAI* Human() { return Game() ? Game()->Seat(0) : nullptr; }

    // Every card of the human's row as a thing of its own: its corner, rank and suit, is not
    // covered by the next card.
    static TableLook RowLook() {
        TableLook look = Look();
        const Bhabhi::PlayerAndAI* human = Human();
        if (!human) return look;
        for (const auto& view : human->distributedCardTransList) {
            if (!view) continue;
            SeatLook card;
            card.parts.push_back(&view->gameObject());
            for (const char* corner : {"Front/Rank", "Front/SuitSmallLeft"}) {
                if (const engine::SceneObject* o = view->gameObject().Find(corner))
                    card.guarded.push_back(o);
            }
            look.seats.push_back(std::move(card));
        }
        return look;
    }
};

TEST_F(TablesAsSeen, Bhabhi) {
    testing_support::TableRow row{Bhabhi::kSceneName, 25, Look};
    row.ownPanels = {{"RemainingCardsButton", "RemainingCardsPanel", "CloseRemainingCardsButton"},
                     {"LastHandsButton", "LastHandsPanel", "CloseLastHandsButton"}};
    WatchRow(row);
}

// The game is one round: the last seat holding cards loses it.
TEST_F(TablesAsSeen, BhabhiRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        Bhabhi::kSceneName, 90, Look, {"round end", "match end"});
    row.frame = 1.0 / 30;
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

// The deal gives the human 28 cards, as a hand grown by pick-ups holds them (the bots eight
// each, the ace of spades with a bot): every "10" reads whole on its strip of the row.
TEST_F(TablesAsSeen, BhabhiARowOf28) {
    testing_support::TableRow row{Bhabhi::kSceneName, 0, RowLook};
    row.atStart = [] {
        Bhabhi::GameManager* g = Game();
        ASSERT_TRUE(g);
        ASSERT_TRUE(Human()->distributedCards.empty()) << "dealt before the deal was set";
        auto& cards = g->DistributingPlayerCards;
        auto& views = g->DistributingPlayerCardsTransList;
        auto move = [&](int from, int to, std::size_t k) {
            const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
            cards[t].push_back(cards[f][k]);
            views[t].push_back(views[f][k]);
            cards[f].erase(cards[f].begin() + static_cast<std::ptrdiff_t>(k));
            views[f].erase(views[f].begin() + static_cast<std::ptrdiff_t>(k));
        };
        auto isAce = [](const Bhabhi::BhabhiCard& c) {
            return c.cardType() == Bhabhi::CardType::Spade && c.value() == 14;
        };
        for (std::size_t k = 0; k < cards[0].size(); ++k) {
            if (isAce(cards[0][k])) {
                move(0, 1, k);
                move(1, 0, 0);
                break;
            }
        }
        for (int s = 1; s < Bhabhi::kSeatCount; ++s) {
            for (int n = 0; n < 5; ++n) {
                const auto& hand = cards[static_cast<std::size_t>(s)];
                const std::size_t k = isAce(hand.front()) ? 1 : 0;
                move(s, 0, k);
            }
        }
        g->_currRoundAceOfSpadesHolder = Bhabhi::FindAceOfSpadesHolder(cards);
    };
    // The human's turn waits, so the row stays whole.
    PlaySeat0([] {});
    ASSERT_TRUE(OpenRow(row));
    ASSERT_TRUE(PlayUntil([] { return Human()->distributedCards.size() == 28; }, 40000));
    Advance(1.0);
    ASSERT_EQ(Human()->distributedCards.size(), 28u);
    int tens = 0;
    for (const Bhabhi::BhabhiCard& c : Human()->distributedCards) tens += c.value() == 10;
    EXPECT_GE(tens, 1) << "the row shows a ten";
    LookAtMoment(row, "a row of 28");
}

}  // namespace
