// The human's side of the table: choosing the pass in the pass panel's slots, the leader after
// the cards are passed, a round without passing, the darkened cards of a turn, the counters of
// the points taken, the scoreboard's ranking and end, leaving midway, and an autoplay press that
// cannot be made.
#include <algorithm>
#include <filesystem>

#include "card_kit/card_builder.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/scroll_rect.h"
#include "shell/lobby/game_button.h"
#include "shell/services/scene_handler.h"
#include "tests/games/trick/hearts/flow_fixture.h"
#include "tests/games/trick/hearts/rules/cards_fixture.h"
#include "tests/support/screen_checks.h"

namespace hearts_testing {
namespace {

class TableTest : public FlowTest {
protected:
    static bool AwaitingPass() { return Human() && Human()->IsAwaitingPass(); }
    static engine::RectTransform* HandView(int at) {
        return Human()->distributedCardTransforms[static_cast<std::size_t>(at)].get();
    }
    // Runs until the card flying to its slot has landed.
    void Land() {
        PlayUntil([] { return Human()->isClickable(); }, 200);
    }
    static bool FaceDown(const engine::RectTransform& view) {
        const engine::SceneObject* back =
            view.gameObject().GetChild(Commons::CardBuilder::instance->cardBackIndex);
        return back && back->transform().localScale.x > 0;
    }
    static bool Dark(const engine::RectTransform& view) {
        return view.gameObject()
            .GetChild(Commons::CardBuilder::instance->darkOverlayIndex)
            ->activeSelf();
    }
};

TEST_F(TableTest, ThePassIsChosenInTheSlotsAndCanBeTakenBack) {
    ASSERT_TRUE(OpenUntil(1, AwaitingPass));
    UIManager* ui = Ui();
    EXPECT_FALSE(ui->passButton->interactable) << "nothing chosen yet";
    const std::vector<int> suggested = Human()->tradeCardHighest3CardIndexes;
    ASSERT_EQ(suggested.size(), 3u);
    EXPECT_EQ(suggested, PassChoice(Human()->distributedCards)) << "the bots' choice, suggested";
    EXPECT_EQ(Human()->cardTradeCount, 0) << "the suggestion only rises";

    // A tap sends the card to the first free slot; taps while it flies are ignored.
    engine::RectTransform* first = HandView(suggested[0]);
    Human()->OnCardClick(first);
    Human()->OnCardClick(HandView(0));
    EXPECT_EQ(Human()->cardTradeCount, 1);
    EXPECT_TRUE(ui->tradingCardIHolderTrans[0]->gameObject().GetChild(0)->activeSelf());
    Land();
    EXPECT_NEAR(first->position().x, ui->tradingCardIHolderTrans[0]->position().x, 1);
    EXPECT_NEAR(first->position().y, ui->tradingCardIHolderTrans[0]->position().y, 1);
    for (int k = 0; k < 2; ++k) {
        Human()->OnCardClick(HandView(0));
        Land();
    }
    EXPECT_EQ(Human()->cardTradeCount, 3);
    EXPECT_TRUE(ui->passButton->interactable);
    Human()->OnCardClick(HandView(0));
    EXPECT_EQ(Human()->cardTradeCount, 3) << "a fourth card does not fit";
    EXPECT_EQ(Human()->distributedCards.size(), 10u);

    // The first card back from its slot goes to the end of the hand, and another takes its place.
    Human()->OnCardClick(first);
    EXPECT_EQ(Human()->cardTradeCount, 2);
    EXPECT_EQ(Human()->distributedCardTransforms.back().get(), first);
    EXPECT_FALSE(ui->tradingCardIHolderTrans[0]->gameObject().GetChild(0)->activeSelf());
    EXPECT_FALSE(ui->passButton->interactable);
    ui->OnPassButtonClick();
    EXPECT_TRUE(Human()->IsAwaitingPass()) << "two cards do not pass";
    Human()->OnCardClick(HandView(0));
    Land();
    EXPECT_EQ(Human()->cardTradeCount, 3);

    // Passed to the left, to seat 3; seat 1's three come to the human and turn face up.
    const Hand given = Human()->tradingCards();
    ui->OnPassButtonClick();
    ui->OnPassButtonClick();
    EXPECT_FALSE(Human()->IsAwaitingPass());
    EXPECT_EQ(passes, 1) << "the pass is made once";
    const Hand received = Game()->_playerITradedCards[1];
    for (const HeartsCard& c : given) EXPECT_GE(IndexOf(Game()->Seat(3)->distributedCards, c), 0);
    PlayUntil([] { return false; }, 60);
    for (const HeartsCard& c : received) {
        const int at = IndexOf(Human()->distributedCards, c);
        ASSERT_GE(at, 0) << c.ToString();
        EXPECT_FALSE(FaceDown(*HandView(at))) << c.ToString();
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The two of clubs passed away is led to the first trick by the seat that received it, and it is
// that seat's only card to lead.
TEST_F(TableTest, TheTwoOfClubsPassedAwayIsLedByItsNewHolder) {
    std::uint64_t seed = 1;
    for (; seed < 40; ++seed) {
        Restart();
        ASSERT_TRUE(OpenUntil(seed, AwaitingPass));
        if (IndexOf(Human()->distributedCards, HeartsCard(CardType::Club, 2)) >= 0) break;
    }
    ASSERT_LT(seed, 40u) << "no deal gave the human the two of clubs";
    std::vector<std::pair<int, std::size_t>> firstPlays;
    GameManager::onCardPlayed = [this, &firstPlays](GameManager& g, int seat, const HeartsCard& c) {
        CheckPlay(g, seat, c);
        if (firstPlays.empty())
            firstPlays.push_back({seat, g.Seat(seat)->playableCardIndexes.size()});
        EXPECT_TRUE(firstPlays.size() > 1 || c.IsTwoOfClubs());
        firstPlays.push_back({seat, 0});
    };
    Human()->OnCardClick(
        HandView(IndexOf(Human()->distributedCards, HeartsCard(CardType::Club, 2))));
    for (int k = 0; k < 2; ++k) {
        Land();
        Human()->OnCardClick(HandView(0));
    }
    Land();
    Ui()->OnPassButtonClick();
    ASSERT_TRUE(PlayUntil([&] { return !firstPlays.empty(); }, 4000));
    EXPECT_EQ(firstPlays[0].first, 3) << "passed to the left";
    EXPECT_EQ(firstPlays[0].second, 1u) << "the two of clubs alone";
    EXPECT_EQ(Game()->_dealerIndex, 3);
    EXPECT_TRUE(engine::Log::Contains("Dealer index = 3"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The test switch turns passing off; the panel then shows Continue and the table waits for it.
TEST_F(TableTest, ARoundWithoutPassingWaitsForContinue) {
    atTableStart = [](GameManager& g) { g.isTesting = true; };
    ASSERT_TRUE(OpenUntil(2, [] { return Game() && Game()->isAwaitingContinue(); }));
    PlayUntil([] { return false; }, 300);
    EXPECT_TRUE(testing_support::SaveForALook("hearts_no_passing_panel"));
    UIManager* ui = Ui();
    EXPECT_EQ(ui->passCardsText->text, "Continue");
    EXPECT_EQ(ui->roundCountText->text, "Round - 4");
    EXPECT_TRUE(ui->noPassHolderTrans->gameObject().activeSelf());
    EXPECT_FALSE(ui->tradeCardsHolderTrans->gameObject().activeSelf());
    EXPECT_TRUE(ui->mNoPassingThisRoundShadeGo->activeSelf());
    EXPECT_TRUE(ui->passButton->interactable);
    EXPECT_FALSE(Human()->IsAwaitingPass());
    EXPECT_EQ(Game()->_handCount, 0) << "no trick before Continue";
    ui->OnPassButtonClick();
    ui->OnPassButtonClick();
    EXPECT_EQ(engine::Log::Count("InitHand(_): Hand count = 1"), 1);
    EXPECT_EQ(passes, 0);
    ASSERT_TRUE(PlayUntil([this] { return plays > 0; }, 4000));
    EXPECT_EQ(firstLeads, 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TableTest, OnTheHumansTurnTheCardsThatMayNotBePlayedAreDark) {
    ASSERT_TRUE(OpenUntil(3, AwaitingPass));
    Commons::AutoplaySeat::SetOn(true);
    Commons::AutoplaySeat::Instance->mPlayForHuman();
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingCard(); }, 20000));
    Commons::AutoplaySeat::SetOn(false);
    EXPECT_TRUE(testing_support::SaveForALook("hearts_human_turn"));
    const std::vector<int> playable = Human()->playableCardIndexes;
    ASSERT_FALSE(playable.empty());
    const bool all = playable.size() == Human()->distributedCards.size();
    for (int i = 0; i < static_cast<int>(Human()->distributedCards.size()); ++i) {
        const bool may = std::find(playable.begin(), playable.end(), i) != playable.end();
        EXPECT_EQ(Dark(*HandView(i)), !may && !all) << i;
    }
    if (!all) {
        const auto dark = std::find_if(Human()->distributedCardTransforms.begin(),
                                       Human()->distributedCardTransforms.end(),
                                       [](const auto& v) { return Dark(*v); });
        Human()->OnCardClick(dark->get());
        EXPECT_TRUE(Human()->IsAwaitingCard()) << "a dark card does not play";
    }
    engine::RectTransform* card = HandView(playable.front());
    Human()->OnCardClick(card);
    Human()->OnCardClick(card);
    EXPECT_FALSE(Human()->IsAwaitingCard());
    for (const auto& view : Human()->distributedCardTransforms) EXPECT_FALSE(Dark(*view));
    EXPECT_EQ(playsBySeat[0], 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Each seat's heart counter counts the hearts it took, not the points; the queen's taker shows
// the spade counter, counted up to thirteen; Next clears them.
TEST_F(TableTest, TheCountersShowTheHeartsAndTheQueenEachSeatTook) {
    ASSERT_TRUE(StartMatch(kSceneName, 7));
    Board()->mAutoplayReadWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isRanked(); }, 200000));
    ASSERT_GE(lastQueenTaker, 0);
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        const PlayerAndAi* seat = Game()->Seat(s);
        EXPECT_EQ(seat->uiHeartCount, lastHeartsTaken[at]) << "seat " << s;
        EXPECT_EQ(seat->heartCounterText->text, std::to_string(lastHeartsTaken[at]));
        const bool queen = s == lastQueenTaker;
        EXPECT_EQ(seat->spadeHolderTrans->gameObject().activeSelf(), queen) << "seat " << s;
        EXPECT_EQ(seat->uiSpadeCounter, queen ? kQueenOfSpadesPoints : 0);
        if (queen) {
            EXPECT_EQ(seat->spadeCounterText->text, "13");
            EXPECT_FLOAT_EQ(seat->heartHolderTrans->anchoredPosition.y,
                            seat->heartHolderYPosOnSpadeShow);
        }
    }
    Board()->OnNextRoundClick();
    PlayUntil([] { return false; }, 40);
    for (int s = 0; s < kSeatCount; ++s) {
        const PlayerAndAi* seat = Game()->Seat(s);
        EXPECT_EQ(seat->heartCounterText->text, "0");
        EXPECT_FALSE(seat->spadeHolderTrans->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(seat->heartHolderTrans->anchoredPosition.y, seat->heartHolderYNormalYPos);
    }
    EXPECT_EQ(Game()->_roundCount, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A finished trick waits for its points: not at all without them, 1 s for hearts, 1.5 s with the
// queen, whose taker's spade counter opens at 0 and counts up; the bots react, the human's seat
// never gets an emoji of its own.
TEST_F(TableTest, ATricksPointsSetItsWaitAndFlyToTheTakersCounters) {
    ASSERT_TRUE(OpenUntil(11, AwaitingPass));
    const struct {
        const char* what;
        const char* cards;  // by seat
        int winner;
        float wait;
        int hearts;
        bool queen;
    } tricks[] = {
        {"no points", "C2 C9 CK C5", 2, 0, 0, false},
        {"hearts to a bot", "C2 H5 C9 H9", 2, 1, 2, false},
        {"the queen and a heart", "S2 SQ SK H3", 2, 1.5f, 1, true},
        {"hearts to the human", "CA H2 C3 C4", 0, 1, 1, false},
    };
    for (const auto& t : tricks) {
        SCOPED_TRACE(t.what);
        const Hand cards = Cards(t.cards);
        SeatCards trick;
        for (int s = 0; s < kSeatCount; ++s)
            trick[static_cast<std::size_t>(s)] = cards[static_cast<std::size_t>(s)];
        PlayerAndAi* taker = Game()->Seat(t.winner);
        const int heartsBefore = taker->uiHeartCount;
        const int emojisBefore = engine::Log::Count("__ShowEmoji: Emoji ");
        EXPECT_FLOAT_EQ(Ui()->SetCardTypeIcons(trick, t.winner), t.wait);
        const int emojis = engine::Log::Count("__ShowEmoji: Emoji ") - emojisBefore;
        EXPECT_EQ(emojis > 0, t.wait > 0) << "bots react to points only";
        EXPECT_EQ(engine::Log::Count("player index 0"), 0) << "none over the human";
        if (t.queen) {
            EXPECT_TRUE(taker->spadeHolderTrans->gameObject().activeSelf());
            EXPECT_EQ(taker->spadeCounterText->text, "0");
        }
        PlayUntil([] { return false; }, 240);
        EXPECT_EQ(taker->uiHeartCount, heartsBefore + t.hearts) << "hearts, not points";
        EXPECT_EQ(taker->heartCounterText->text, std::to_string(taker->uiHeartCount));
        if (t.queen) {
            EXPECT_EQ(taker->spadeCounterText->text, "13");
        }
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// One ranking labels the rows and names the winner; the match ends at 100, not 99; a showing in
// which three seats gain 26 each ranks the rows, and ends the match, once.
TEST_F(TableTest, TheScoreboardRanksByTheOneRankingAndEndsAtOneHundred) {
    ASSERT_TRUE(OpenUntil(1, AwaitingPass));
    ScoreboardManager* board = Board();
    board->mAutoplayReadWait = 10000;
    std::vector<engine::Vec2> places;
    for (const auto& row : board->mPlayerIInfoHolderTrans) places.push_back(row->anchoredPosition);
    const struct {
        const char* what;
        SeatPoints totals;
        bool over;
    } showings[] = {
        {"a tie for the lowest", {30, 60, 30, 74}, false},
        {"99 goes on", {30, 60, 56, 99}, false},
        {"three seats gain 26", {56, 86, 82, 99}, false},
        {"100 ends it; the human wins a tie", {56, 100, 56, 99}, true},
    };
    int organized = 0;
    for (const auto& s : showings) {
        SCOPED_TRACE(s.what);
        board->ShowScoreboard(s.totals);
        // Until the rows are ranked anew, no rank label names an old place beside a new total.
        ASSERT_TRUE(PlayUntil(
            [board, &s] {
                for (std::size_t seat = 0; seat < board->mPlayerScore.size(); ++seat) {
                    if (board->mPlayerScore[seat]->text != std::to_string(s.totals[seat]))
                        return false;
                }
                return true;
            },
            4000));
        for (const auto& rank : board->mPlayerIRankText) {
            if (board->rankingsOrganized() < organized + 1) {
                EXPECT_FALSE(rank->gameObject().activeInHierarchy()) << rank->text;
            }
        }
        ASSERT_TRUE(PlayUntil([board] { return board->isRanked(); }, 4000));
        EXPECT_EQ(board->rankingsOrganized(), ++organized);
        const SeatOrder ranking = Ranking(s.totals);
        for (int place = 0; place < kSeatCount; ++place) {
            const auto seat = static_cast<std::size_t>(ranking[static_cast<std::size_t>(place)]);
            EXPECT_EQ(board->mPlayerIRankText[seat]->text, RankLabel(place + 1));
            EXPECT_TRUE(board->mPlayerIRankText[seat]->gameObject().activeInHierarchy());
            EXPECT_EQ(board->mPlayerScore[seat]->text, std::to_string(s.totals[seat]));
            EXPECT_FLOAT_EQ(board->mPlayerIInfoHolderTrans[seat]->anchoredPosition.y,
                            places[static_cast<std::size_t>(place)].y);
        }
        EXPECT_EQ(board->isGameOver(), s.over);
        EXPECT_EQ(board->mNextRoundButtonGo->activeSelf(), !s.over);
        EXPECT_EQ(board->mPlayAgainButtonGo->activeSelf(), s.over);
        EXPECT_EQ(board->mHomeButtonGo->activeSelf(), s.over);
        if (!s.over) board->OnNextRoundClick();
    }
    EXPECT_EQ(board->mPlayerIRankText[0]->text, "01.") << "seat 0 ties seat 2 and wins";
    EXPECT_EQ(board->gameOverHookCalls(), 1);
    EXPECT_TRUE(engine::Log::Contains("__OnGameOver: isClientWinner = True"));
    board->OnNextRoundClick();
    EXPECT_TRUE(board->isShown()) << "after the match only Play Again and Home go on";

    // Play Again tapped twice reloads the table once.
    const int loads = engine::Log::Count("__LoadSceneRoutine: oldSceneName");
    board->PlayAgainClick();
    board->PlayAgainClick();
    EXPECT_TRUE(board->isLeaving());
    ASSERT_TRUE(PlayUntil(
        [] {
            return !Commons::SceneHandler::mInstance->mIsChangingScenes && Game() &&
                   Game()->_roundCount == 1 && Board() && !Board()->isGameOver();
        },
        20000));
    PlayUntil([] { return false; }, 600);
    EXPECT_EQ(engine::Log::Count("__LoadSceneRoutine: oldSceneName"), loads + 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Leaving in the middle of the deal, a bot's wait or a trick's gathering leaves nothing that
// calls back.
TEST_F(TableTest, LeavingMidwayLeavesNothingBehind) {
    const struct {
        const char* moment;
        const char* logLine;
        bool toLobby;
    } cases[] = {
        {"dealing", "Distributing player 2 cards", true},
        {"a bot's wait", "GiveCard(_): card = ", false},
        {"a trick's points", "__SetCardTypeIcons: heartIndex = 2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Restart();
        ASSERT_TRUE(StartMatch(kSceneName, 9));
        const int before = engine::SceneObject::LiveCount();
        ASSERT_TRUE(PlayUntil([&] { return engine::Log::Count(c.logLine) > 0; }, 100000));
        const int played = engine::Log::Count("__PlayPlayerCard: Player");
        if (c.toLobby) {
            Commons::SceneHandler::mInstance->LoadLobbyScene();
            ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20000));
            PlayUntil([] { return false; }, 600);
            EXPECT_FALSE(Game());
            EXPECT_EQ(engine::Log::Count("__PlayPlayerCard: Player"), played);
        } else {
            Commons::SceneHandler::mInstance->ReloadCurrentScene();
            ASSERT_TRUE(PlayUntil(
                [] {
                    return Commons::IsSceneOpen(kSceneName) && Game() && Game()->_roundCount == 1;
                },
                20000));
            ASSERT_TRUE(PlayUntil([] { return Human() && Human()->IsAwaitingCard(); }, 40000));
            // The new table's objects only: about as many as the first had.
            EXPECT_NEAR(engine::SceneObject::LiveCount(), before, 80);
        }
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

TEST_F(TableTest, APassButtonThatCannotBePressedIsLoggedAndThePlayGoesOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 10));
    ASSERT_TRUE(PlayUntil(
        [] {
            // The pass button hidden whenever the pass panel shows.
            if (UIManager* ui = Ui(); ui && ui->isTradePanelShown())
                ui->passButton->gameObject().SetActive(false);
            return Game() && Game()->_handCount >= 2;
        },
        100000));
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("autoplay: Hearts: passing: pass "));
    EXPECT_TRUE(engine::Log::Contains("PassButton is not active"));
    EXPECT_EQ(passes, 1) << "the pass was made by the handler";
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 1);
}

// The lobby lists the Hearts tile with its logo, and a tap on it opens the table.
TEST_F(TableTest, TheLobbyTileOpensTheTable) {
    engine::Screen::SetSize(720, 1280);
    ASSERT_TRUE(OpenScene("LobbyScene"));
    Commons::GameButton* button = nullptr;
    for (engine::SceneObject* root : Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
        for (Commons::GameButton* b : root->GetComponentsInChildren<Commons::GameButton>()) {
            const engine::Image* icon = b->mGameIconImage.get();
            if (icon && icon->sprite && icon->sprite->name == "HeartsLogo") button = b;
        }
        // The tile sits low in the list: scrolled there, for a look.
        for (engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>())
            list->SetVerticalNormalizedPosition(0);
    }
    ASSERT_TRUE(button) << "no tile with the logo";
    PlayUntil([] { return false; }, 30);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/hearts_lobby_tile.png"));
    button->OnClick();
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(kSceneName) && Game(); }, 20000));
    EXPECT_TRUE(engine::Log::Contains("__LogEvent: HeartsGameStart"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A copy of a table points its seats' dealt card views at the copied views, not the originals.
TEST_F(TableTest, ACopiedSeatHoldsTheCopiedCardViews) {
    ASSERT_TRUE(OpenUntil(11, AwaitingPass));
    engine::SceneObject* table = engine::SceneObject::Create("CopiedTable");
    engine::SceneObject* cards = engine::SceneObject::Create("Cards", table);
    engine::SceneObject* view = engine::SceneObject::Create("Card", cards);
    auto* seat = engine::SceneObject::Create("Seat", table)->AddComponent<PlayerAndAi>();
    seat->distributedCardTransforms = {engine::Handle<engine::RectTransform>(&view->transform())};
    engine::SceneObject* copy = engine::SceneObject::Clone(*table, nullptr);
    const auto* copiedSeat = copy->GetChild(1)->GetComponent<PlayerAndAi>();
    ASSERT_NE(copiedSeat, nullptr);
    ASSERT_EQ(copiedSeat->distributedCardTransforms.size(), 1u);
    EXPECT_EQ(copiedSeat->distributedCardTransforms[0].get(),
              &copy->GetChild(0)->GetChild(0)->transform());
    engine::SceneObject::DestroyImmediate(copy);
    engine::SceneObject::DestroyImmediate(table);
}

}  // namespace
}  // namespace hearts_testing
