// What the human sees of his turns: refused cards darkened and refused, the asked seat lit, the
// call bubbles gone after the auction, the skip control offered, and the marriage panel's word.
#include <algorithm>
#include "engine/time.h"

#include "card_kit/card_builder.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/table_links.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

// Stands in for a seat's highlight, remembering whether it is lit.
class TurnRecorder : public Commons::SeatTurnIndication {
public:
    bool lit = false;
    void ToggleSeatTurn(bool isActive, bool, bool) override { lit = isActive; }
};

// Each test that plays the human's turns sets its PlaySeat0 callback before StartMatch. The
// callback inspects the table while the request is still open, and PlayForHuman then answers it.
class HumanSeatTest : public FlowTest {
protected:
    // Empty until RecordTurns fills it at the first request, so a null first entry also marks that
    // first call.
    std::array<TurnRecorder*, 4> turns{};

    // Needs an open table, since the profiles it changes belong to the seats of the running game.
    void RecordTurns() {
        for (size_t s = 0; s < 4; ++s) {
            Commons::PlayerProfile* p = Game()->table.seats[s].profile.get();
            ASSERT_NE(p, nullptr) << "seat " << s;
            turns[s] = p->gameObject().AddComponent<TurnRecorder>();
            // Adding the component is not enough: the profile must point at the recorder for its
            // highlight calls to land there.
            p->mCardGameTurnIndicationManager = turns[s];
        }
    }

    // A card without a visual, or a visual without the overlay child, counts as not dark, so a
    // card that has left the table passes a "not dark" check.
    static bool IsDark(const TwentyNineCard& c) {
        engine::RectTransform* v = CardVisualOf(*Game(), c);
        engine::SceneObject* o =
            v ? v->gameObject().GetChild(Game()->table.cardBuilder->darkOverlayIndex) : nullptr;
        return o && o->activeSelf();
    }
};

TEST_F(HumanSeatTest, CardTurnsDarkenAndRefuseTheUnplayableAndLightTheAskedSeat) {
    // These counts prove at the end that the checks in the callback really ran; without them a
    // match that never restricted the human would pass.
    int restricted = 0, bids = 0, cardTurns = 0;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        // The recorders come in at the first request, after its highlight was lit.
        const bool first = turns[0] == nullptr;
        if (first) RecordTurns();
        // Taken before the answer, because PlayForHuman changes both the pending request and the
        // hand that the checks after it are about.
        const Player::Request asked = human->pending();
        const CardList before = human->distributedCardsList;
        // On the first call the fresh recorders still read unlit although the seat is lit, so the
        // check starts with the second request.
        if (!first && (asked == Player::Request::Bid || asked == Player::Request::Card)) {
            EXPECT_TRUE(turns[0]->lit) << "the human's turn is not lit";
            for (size_t s = 1; s < 4; ++s) EXPECT_FALSE(turns[s]->lit) << "seat " << s;
        }
        if (asked == Player::Request::Bid) ++bids;
        if (asked == Player::Request::Card && human->isSelectingPlayingCard) {
            ++cardTurns;
            for (size_t s = 0; s < 4; ++s) {
                engine::CanvasGroup* bubble = Game()->table.seats[s].chatHolder.get();
                ASSERT_NE(bubble, nullptr);
                // A bubble that is still active but faded to alpha 0 counts as gone.
                EXPECT_FALSE(bubble->gameObject().activeSelf() && bubble->alpha > 0)
                    << "seat " << s << "'s call bubble is up during the tricks";
            }
            // Copies, not references: the size check after the refused selection would otherwise
            // compare the hand with itself.
            const CardList hand = human->distributedCardsList;
            const std::vector<int> refused = human->nonPlayableCardsIndexes;
            const bool trickHasCards = !Game()->handManager->currBoardPlayedCards.empty();
            for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
                const bool listed = std::find(refused.begin(), refused.end(), i) != refused.end();
                // The refused list holds positions in the hand. With positions 1 and 3 listed and
                // a card on the board, just those two are dark; when the human leads, the board is
                // empty and no card may be dark, listed or not.
                EXPECT_EQ(IsDark(hand[static_cast<size_t>(i)]), listed && trickHasCards) << i;
            }
            if (!refused.empty()) {
                ++restricted;
                // The refused selection must leave the request open and the hand whole, so that
                // PlayForHuman below can still answer the same request.
                human->OnPlayingCardSelect(refused.front());
                EXPECT_EQ(human->pending(), Player::Request::Card) << "a refused card was played";
                EXPECT_EQ(human->distributedCardsList.size(), hand.size());
            }
        }
        human->PlayForHuman();
        // If another request is already open after the answer, the seat may rightly be lit again,
        // so the light is checked only when nothing is pending.
        if (asked == Player::Request::Bid && human->pending() == Player::Request::None) {
            EXPECT_FALSE(turns[0]->lit) << "still lit after the bid";
        }
        if (asked == Player::Request::Card && human->pending() == Player::Request::None) {
            EXPECT_FALSE(turns[0]->lit) << "still lit after the card";
            // The hand from before the answer includes the card just played, which must lose its
            // overlay too.
            for (const TwentyNineCard& c : before) EXPECT_FALSE(IsDark(c)) << c.ToString();
        }
    });
    ASSERT_TRUE(StartMatch(kSceneName, 11));
    ASSERT_TRUE(PlayUntil([&] { return restricted >= 3 || MatchEnded(); }, 400000));
    EXPECT_GE(restricted, 3) << "the human never had to follow suit";
    EXPECT_GE(bids, 1);
    EXPECT_GE(cardTurns, 3);
}

TEST_F(HumanSeatTest, TheSkipIsShownWhenTheRoundIsDecidedAndPutAwayByTheCard) {
    bool checked = false;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        GameData& d = Game()->gameData;
        if (!checked && human->pending() == Player::Request::Card &&
            human->isSelectingPlayingCard && d.isTrumpShown &&
            human->distributedCardsList.size() >= 3) {
            checked = true;
            engine::RectTransform* skip = Game()->table.skipHolder.get();
            ASSERT_NE(skip, nullptr);
            EXPECT_FALSE(skip->gameObject().activeSelf());
            // The human's side holds the bid and the opponents have taken too much to make it.
            d.bidWinnerIndex = 0;
            // Of the round's 28 points the opponents hold 10, so the human's side can reach 18 at
            // most, short of the bid of 20.
            d.winningBid = 20;
            d.clientTeamData.roundScoreCount = 2;
            d.opponentTeamData.roundScoreCount = 10;
            // The human's place in the trick is the number of cards already on the board: 0 when
            // he leads, 2 after two cards.
            const int seq = static_cast<int>(Game()->handManager->currBoardPlayedCards.size());
            // Asks for the card again so that the skip is decided on the changed record. The
            // callback does nothing with the card chosen below.
            human->PlayerGivesCard(seq, [](const TwentyNineCard&, int, int) {});
            EXPECT_TRUE(skip->gameObject().activeSelf());
            EXPECT_EQ(Game()->table.skipResultText->text, "You Lost");
            EXPECT_EQ(Game()->table.skipReasonText->text, "Opponent won 10 points!");
            const std::vector<int> playable = human->PlayableIndexes();
            ASSERT_FALSE(playable.empty());
            human->OnPlayingCardSelect(playable.front());
            EXPECT_FALSE(skip->gameObject().activeSelf());
            // The selection above has already answered, so PlayForHuman is left out here; the set
            // flag then ends PlayUntil.
            return;
        }
        human->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 11));
    PlayUntil([&] { return checked || MatchEnded(); }, 400000);
    EXPECT_TRUE(checked) << "the trump was never shown on a human's turn";
}

// The sibling indexes from the root down: a later path draws over an earlier one.
std::vector<int> DrawPath(const engine::SceneObject& o) {
    std::vector<int> path;
    // Walks up from the object and inserts at the front, so the root's index ends up first.
    for (const engine::SceneObject* at = &o; at; at = at->parent())
        path.insert(path.begin(), at->GetSiblingIndex());
    return path;
}

// Gives an empty string for a root object; used only in the failure message.
std::string NameOfParent(const engine::SceneObject& o) {
    return o.parent() ? o.parent()->name : "";
}

TEST_F(HumanSeatTest, TheSingleHandQuestionDrawsOverTheHumansCards) {
    bool checked = false;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        if (!checked && human->pending() == Player::Request::SingleHand) {
            checked = true;
            engine::CanvasGroup* panel = Game()->table.singleHandPanel.get();
            ASSERT_NE(panel, nullptr);
            // Taken before the question is answered, while the panel is still up.
            const std::vector<int> panelPath = DrawPath(panel->gameObject());
            for (const TwentyNineCard& c : human->distributedCardsList) {
                engine::RectTransform* v = CardVisualOf(*Game(), c);
                ASSERT_NE(v, nullptr);
                // Vectors compare at the first index that differs: {0, 1, 5} is below {0, 3}
                // because 1 < 3, however deep the card lies.
                EXPECT_LT(DrawPath(v->gameObject()), panelPath)
                    << c.ToString() << " in " << NameOfParent(v->gameObject());
            }
        }
        human->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 11));
    PlayUntil([&] { return checked || MatchEnded(); }, 400000);
    EXPECT_TRUE(checked);
}

TEST_F(HumanSeatTest, AMarriageOnTheBidWinnersSideReadsReducedEvenAtSixteen) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::CardPlay; }, 400000));
    GameAnimations* anim = Game()->table.gameAnimations.get();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->marriageBidReducedText);
    struct Case {
        int bidWinner, holder, bid;
        const char* text;
    };
    // Seats 0 and 2 are partners. A marriage on the bidder's side takes 4 off the call but not
    // below 16, so 20 and 16 both read 16; one on the other side adds 4, so 16 reads 20.
    for (const Case& c :
         {Case{0, 2, 16, "Call reduced to 16"}, Case{1, 1, 20, "Call reduced to 16"},
          Case{0, 1, 16, "Call increased to 20"}}) {
        GameData& d = Game()->gameData;
        // The bid goes into the live record before the marriage is reported, since the panel's
        // text depends on who won it and at what call.
        d.bidWinnerIndex = c.bidWinner;
        d.winningBid = c.bid;
        Game()->marriageManager->OnMarriageFound(c.holder);
        // The panel comes a second after the reveal.
        const float until = engine::Time::unscaledTime() + 1.1f;
        // Runs the game on until the panel's delay has passed, with a tenth of a second to spare;
        // read earlier, the text could still be the previous case's.
        PlayUntil([until] { return engine::Time::unscaledTime() >= until; }, 10000);
        EXPECT_EQ(anim->marriageBidReducedText->text, c.text) << c.bidWinner << " " << c.holder;
    }
}

}  // namespace
}  // namespace twenty_nine_testing
