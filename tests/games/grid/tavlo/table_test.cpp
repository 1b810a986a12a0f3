// The human's drag, the hints, the match display and the end panel at the real table.
#include "engine/input.h"
#include "platform/ad_service.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "tests/games/grid/tavlo/flow_fixture.h"
#include "tests/support/stored_rows.h"

namespace tavlo_testing {
namespace {

class TableTest : public FlowTest {
protected:
    // Opens a later game (hint button shown) and runs to the human's first turn.
    bool OpenToHumanTurn(std::uint64_t seed = 4) {
        engine::Prefs::SetInt(kFirstGameKey, 1);
        return OpenUntil(seed, [] { return Human() && Human()->isGivingCard; });
    }

    // A person's drag: press at from, move there in steps a frame apart, release at to.
    void DragOnScreen(engine::Vec2 from, engine::Vec2 to, int moves = 8) {
        engine::Input::InjectPointer(engine::PointerPhase::Down, from);
        rt->FrameMicros(engine::ToMicros(1.0 / 60));
        for (int i = 1; i <= moves; ++i) {
            engine::Input::InjectPointer(engine::PointerPhase::Move,
                                         from + (to - from) * (static_cast<float>(i) / moves));
            rt->FrameMicros(engine::ToMicros(1.0 / 60));
        }
        engine::Input::InjectPointer(engine::PointerPhase::Up, to);
        rt->FrameMicros(engine::ToMicros(1.0 / 60));
    }

    static engine::Vec2 At(const engine::RectTransform* t) {
        return Commons::AutoplaySeat::PressPoint(t->gameObject());
    }
};

// A drop over no empty slot, or on a taken one, sends the card back to its hand slot and the
// turn goes on; a drop on an empty slot places it.
TEST_F(TableTest, ADropTakesAnEmptySlotOnlyAndElseReturnsTheCardHome) {
    ASSERT_TRUE(OpenToHumanTurn());
    Player* h = Human();
    ASSERT_TRUE(RunFor(0.6));  // the hand has settled
    const int filledBefore = Grid()->board().filled();
    engine::RectTransform* card = h->cardTransforms[1].get();
    engine::RectTransform* home = h->HandSlotOf(card);
    ASSERT_TRUE(card && home);
    struct Miss {
        const char* what;
        engine::Vec2 to;
    };
    const Miss misses[] = {
        {"over the human's seat, clear of the board", At(&h->mPlayerProfile->transform())},
        {"on a centre card", At(Grid()->SlotAt(CenterSlot(0)))},
    };
    for (const Miss& m : misses) {
        DragOnScreen(At(card), m.to);
        ASSERT_TRUE(RunFor(0.5));
        EXPECT_TRUE(h->isGivingCard) << m.what;
        EXPECT_EQ(h->cards.size(), 4u) << m.what;
        EXPECT_EQ(Grid()->board().filled(), filledBefore) << m.what;
        EXPECT_LT((At(card) - At(home)).Length(), 1.0f) << m.what;
        EXPECT_NEAR(card->localScale.x, home->localScale.x, 1e-3) << m.what;
    }
    EXPECT_FALSE(h->SendPlayingCard(card, Grid()->SlotAt(CenterSlot(1))));
    // Any empty slot takes the card, even one beside no card.
    engine::RectTransform* corner = Grid()->SlotAt({0, 0});
    DragOnScreen(At(card), At(corner));
    EXPECT_FALSE(h->isGivingCard);
    EXPECT_TRUE(Grid()->board().at({0, 0}).has_value());
    EXPECT_EQ(h->IndexOfView(card), -1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The gold tint marks only the slot a release would fill now: it leaves a slot the card has
// left, and nothing shines once the card went home.
TEST_F(TableTest, TheDropTintFollowsTheCardAndLeavesNoSlotShining) {
    ASSERT_TRUE(OpenToHumanTurn());
    Player* h = Human();
    ASSERT_TRUE(RunFor(0.6));
    engine::RectTransform* card = h->cardTransforms[0].get();
    const std::vector<SlotIndex> playable = Grid()->GetPlayableSlotIndexes(true);
    ASSERT_FALSE(playable.empty());
    engine::RectTransform* slot = Grid()->SlotAt(playable.front());
    auto gold = [&] {
        int n = 0;
        for (const auto& [view, image] : Grid()->cardSlotToImageDictionary) {
            if (image && image->color == h->slotHoverColor) ++n;
        }
        return n;
    };
    auto moveTo = [&](engine::Vec2 to, double seconds) {
        engine::Input::InjectPointer(engine::PointerPhase::Move, to);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            rt->FrameMicros(engine::ToMicros(1.0 / 60));
    };
    const engine::Vec2 from = At(card);
    engine::Input::InjectPointer(engine::PointerPhase::Down, from);
    rt->FrameMicros(engine::ToMicros(1.0 / 60));
    moveTo(from + (At(slot) - from) * 0.5f, 0.05);
    moveTo(At(slot), 0.5);
    EXPECT_EQ(gold(), 1) << "over an empty slot";
    const engine::Vec2 away = At(&h->mPlayerProfile->transform());
    moveTo(away, 0.5);
    EXPECT_EQ(gold(), 0) << "the card has left the slot";
    engine::Input::InjectPointer(engine::PointerPhase::Up, away);
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_TRUE(h->isGivingCard) << "the card went home";
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TableTest, ATapOnAHandCardDoesNothing) {
    ASSERT_TRUE(OpenToHumanTurn());
    ASSERT_TRUE(RunFor(0.6));
    const engine::Vec2 at = At(Human()->cardTransforms[0].get());
    DragOnScreen(at, at, 0);
    const int filledBefore = Grid()->board().filled();
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_TRUE(Human()->isGivingCard);
    EXPECT_EQ(Grid()->board().filled(), filledBefore);
}

// The stored count is read through the checked reader: a count above 10 reads as 10, and
// anything that is no count as 10 too, kept aside with one error line. The table shows what
// was read; with none left and no advert to show, a click refills to 2 and plays a hint at once.
TEST_F(TableTest, TheHintCountIsStoredCheckedAndRefilled) {
    testing_support::CheckStoredCountCases(*rt, kRemainingHintCountKey, 10, 10,
                                           [] { return HintManager::ReadHintCount(10).value; });
    struct Case {
        const char* stored;
        int read;
        bool adIcon;
    };
    for (const Case c : {Case{"25", 10, false}, Case{"4", 4, false}, Case{"-3", 10, false},
                         Case{"lots", 10, false}, Case{"0", 0, true}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        ResetChecks();
        if (c.stored[0] == 'l') {
            engine::Prefs::SetString(kRemainingHintCountKey, c.stored);
        } else {
            engine::Prefs::SetInt(kRemainingHintCountKey, std::stoi(c.stored));
        }
        ASSERT_TRUE(OpenToHumanTurn());
        HintManager* hints = Hints();
        EXPECT_EQ(hints->_remainingHintCount, c.read);
        EXPECT_EQ(engine::Prefs::GetInt(kRemainingHintCountKey), c.read);
        EXPECT_EQ(hints->hintAdIconGo->activeSelf(), c.adIcon);
        EXPECT_FLOAT_EQ(hints->hintButtonTrans->localScale.x, 1) << "a later game shows the button";
        const bool bad = c.read != std::atoi(c.stored);
        EXPECT_EQ(engine::Prefs::HasKey(std::string(kRemainingHintCountKey) + ".bad"), bad);
    }
    Commons::AdManager::Instance = nullptr;
    HintManager* hints = Hints();
    hints->OnHintButtonClick(false);
    EXPECT_EQ(hints->_remainingHintCount, 1);
    EXPECT_EQ(engine::Prefs::GetInt(kRemainingHintCountKey), 1);
    EXPECT_TRUE(hints->_isHintPlaying);
    // A paid click while a demo runs only sounds.
    hints->OnHintButtonClick(false);
    EXPECT_EQ(hints->_remainingHintCount, 1);
}

// The demo suggests the best placement next to a card, loops until the drag begins, and its
// view is destroyed when it ends: hint after hint leaves no views behind.
TEST_F(TableTest, TheHintDemoShowsTheBestPlacementAndLeavesNoViewBehind) {
    ASSERT_TRUE(OpenToHumanTurn());
    HintManager* hints = Hints();
    const int before = HintManager::liveDemoCards();
    for (int i = 0; i < 3; ++i) {
        hints->OnHintButtonClick(false);
        ASSERT_TRUE(hints->_isHintPlaying);
        std::vector<Face> hand;
        for (const auto& c : Human()->cards) hand.push_back(FaceOf(*c));
        const auto best = BestPlacement(Grid()->board(), hand);
        ASSERT_TRUE(best);
        EXPECT_EQ(hints->_hintSlotIndex, best->slot);
        EXPECT_EQ(hints->_hintCardIndex, best->cardIndex);
        EXPECT_EQ(HintManager::liveDemoCards(), before + 1);
        // Partway through its flight, and again after a whole loop.
        ASSERT_TRUE(RunFor(1.5));
        EXPECT_TRUE(hints->_demoCardTrans);
        ASSERT_TRUE(RunFor(4.0));
        EXPECT_TRUE(hints->_isHintPlaying);
        hints->StopHint();
        ASSERT_TRUE(RunFor(0.5));
        EXPECT_EQ(HintManager::liveDemoCards(), before) << "hint " << i;
    }
    EXPECT_EQ(hints->_remainingHintCount, 7);
}

TEST_F(TableTest, TheFirstGameGivesAFreeDemoEachTurnAndHidesTheButton) {
    ASSERT_TRUE(OpenUntil(6, [] { return Human() && Human()->isGivingCard; }));
    HintManager* hints = Hints();
    EXPECT_TRUE(hints->_isHintPlaying);
    EXPECT_EQ(hints->_remainingHintCount, 10);
    EXPECT_FLOAT_EQ(hints->hintButtonTrans->localScale.x, 0);
    // The free demo suggests only a slot next to a card.
    const SlotIndex s = hints->_hintSlotIndex;
    const auto near = GetPlayableSlotIndexes(Grid()->board(), false);
    EXPECT_NE(std::find(near.begin(), near.end(), s), near.end());
}

// A rewarded advert's reward that comes after the table has gone does nothing.
TEST_F(TableTest, ARewardAfterTheTableHasGoneIsDropped) {
    engine::Prefs::SetInt(kRemainingHintCountKey, 0);
    ASSERT_TRUE(OpenToHumanTurn());
    ASSERT_TRUE(PlayUntil([] { return Commons::AdManager::Instance->CanShowRewardedAd(); }, 40000));
    ASSERT_TRUE(Human()->isGivingCard);
    Hints()->OnHintButtonClick(false);
    platform::AdService* service = Commons::AdManager::Instance->service();
    ASSERT_TRUE(service->showing());
    // The player leaves the table while the advert plays, and watches it to its reward.
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 10));
    EXPECT_FALSE(GameManager::instance);
    for (int i = 0; i < 6000 && service->showing() && !service->showing()->earned(); ++i)
        rt->FrameMicros(engine::ToMicros(1.0 / 60));
    ASSERT_TRUE(service->showing() && service->showing()->earned());
    service->showing()->Close();
    RunFor(1);
    EXPECT_EQ(engine::Prefs::GetInt(kRemainingHintCountKey), 0);
}

// Three matches: each named in turn while its cards are swept, then the total, and the seat is
// credited the sum times the count when the display closes.
TEST_F(TableTest, TheMatchDisplayNamesEachMatchThenTheTotal) {
    ASSERT_TRUE(OpenToHumanTurn());
    GridManager* grid = Grid();
    UIManager* ui = grid->uiManager;
    std::vector<MatchData> matches(3);
    const MatchType types[] = {MatchType::TRAIL, MatchType::PAIR, MatchType::PAIR};
    for (std::size_t i = 0; i < 3; ++i) {
        matches[i].type = types[i];
        matches[i].name = MatchName(types[i]);
        matches[i].points = static_cast<int>(types[i]);
        matches[i].slots = {CenterSlot(0), CenterSlot(1), CenterSlot(2)};
    }
    PlayerAndAi* seat = Game()->CurrentSeat();
    const int before = seat->scoreCount;
    grid->AnimateMatchDatas(matches);
    struct Moment {
        double at;
        const char* text;
    };
    const Moment moments[] = {{0.1, "TRAIL: 100"},
                              {0.3, "TRAIL: 100"},
                              {1.1, "PAIR: 40"},
                              {1.9, "PAIR: 40"},
                              {2.4, "Total: 180 x Combo: 3"}};
    double now = 0;
    for (const Moment& m : moments) {
        ASSERT_TRUE(RunFor(m.at - now));
        now = m.at;
        EXPECT_EQ(ui->shownText(), m.text) << m.at;
    }
    EXPECT_EQ(seat->scoreCount, before);
    ASSERT_TRUE(RunFor(3.4 - now));
    EXPECT_EQ(seat->scoreCount, before + 540);
    EXPECT_EQ(ui->shownText(), "");
}

TEST_F(TableTest, TheEndPanelPutsTheWinnerFirst) {
    struct Case {
        int human, bot;
        const char* text;
        bool golden;
        int humanRow;
    };
    for (const Case c :
         {Case{300, 300, "You Win!", true, 0}, Case{100, 460, "You Lose!", false, 1}}) {
        Restart();
        ResetChecks();
        ASSERT_TRUE(OpenToHumanTurn());
        GameEndManager* end = End();
        end->EndGame({c.human, c.bot});
        ASSERT_TRUE(RunFor(2));
        EXPECT_EQ(end->mWinnerText->text, c.text);
        EXPECT_EQ(end->mGlowRotationManager->mIsGoldenGlow, c.golden);
        EXPECT_TRUE(end->mGlowRotationManager->gameObject().activeSelf());
        const auto row = static_cast<std::size_t>(c.humanRow);
        EXPECT_EQ(end->playerIScoreCountTexts[row]->text, std::to_string(c.human));
        EXPECT_EQ(end->playerIScoreCountTexts[1 - row]->text, std::to_string(c.bot));
        EXPECT_EQ(end->playerIScoreHolderImage[row]->sprite, end->goldenPlayerScoreHolderSprite);
        EXPECT_NE(end->playerIScoreHolderImage[1 - row]->sprite,
                  end->goldenPlayerScoreHolderSprite);
        EXPECT_EQ(end->crownImage->sprite == end->loseCrownSprite, !c.golden);
        EXPECT_FLOAT_EQ(end->scoreboardHolderTrans->localScale.x, 1);
    }
}

}  // namespace
}  // namespace tavlo_testing
