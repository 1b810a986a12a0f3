// The Hazari table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end, and each seat's caption and "+N" count as a hand is won.
#include "tests/support/tables_as_seen.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Hazari::RegisterHazari(s); };
    }
    // Each seat's score line under its widget is its own and kept clear; a hand's "+N" count
    // ends its flight on the winner's own score. The scoreboard lies over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Hazari::kSceneName);
        look.meant = {{"Scoreboard", ""}};
        const Hazari::HazariScore* score = Hazari::HazariScore::instance.get();
        if (!score) return look;
        for (std::size_t s = 0; s < look.seats.size() && s < score->playerScoreText.size(); ++s) {
            const engine::Text* line = score->playerScoreText[s].get();
            if (!line || !line->gameObject().parent()) continue;
            const engine::SceneObject* plate = line->gameObject().parent();
            look.seats[s].parts.push_back(plate);
            look.seats[s].guarded.push_back(plate);
            look.meant.push_back({"ScoreBadge" + std::to_string(s), plate->parent()->name});
        }
        return look;
    }
};

TEST_F(TablesAsSeen, Hazari) {
    WatchRow({Hazari::kSceneName, 25, Look});
}

// Every seat near 1000: the first deal's scoreboard ends the game.
TEST_F(TablesAsSeen, HazariRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        Hazari::kSceneName, 60, Look, {"round end", "match end"});
    row.atStart = [] { Hazari::HazariScore::instance->playerScore = {960, 950, 970, 940}; };
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

// The first hand of a deal played, its groups on the table and the clock held as its count
// comes up; then each seat in turn as its winner, with the longest group name: its caption
// up, and its "+90" beside the group and halfway on its flight to the seat's score. Neither
// covers another seat's score, name or emoji place.
TEST_F(TablesAsSeen, HazariCaptionsAndCounts) {
    const testing_support::TableRow row{Hazari::kSceneName, 0, Look};
    ASSERT_TRUE(OpenRow(row));
    Hazari::HazariScore* score = Hazari::HazariScore::instance.get();
    Arranging::ShowWinningComboNameInUi* captions =
        Arranging::ShowWinningComboNameInUi::instance.get();
    ASSERT_TRUE(score && captions && Hazari::HazariGame::instance);
    bool won = false;
    Hazari::HazariGame::instance->onHandWon = [&won](int, int, int) { won = true; };
    ASSERT_TRUE(PlayUntil([&won] { return won; }, 200000));
    Advance(0.95);  // the caption is up and the count has come up beside the group
    engine::Time::SetTimeScale(0);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "seat " << s);
        for (int other = 0; other < 4; ++other) {
            const auto at = static_cast<std::size_t>(other);
            captions->comboNameCanvasGroups[at]->gameObject().SetActive(false);
            score->playerIComboWinScoreHolderTrans[at]->localScale = {0, 0, 0};
        }
        const auto at = static_cast<std::size_t>(s);
        engine::CanvasGroup* caption = captions->comboNameCanvasGroups[at].get();
        captions->ShowComboName(s, "Color-Run of Q-J-10");
        engine::tw::Kill(caption);
        caption->alpha = 1;
        engine::RectTransform* badge = score->playerIComboWinScoreHolderTrans[at].get();
        const engine::RectTransform* target = score->playerIComboWinScoreTargetPosTrans[at].get();
        score->UpdateScoreAnim(score->playerScore[at], 90, s);
        engine::tw::Kill(badge);
        badge->localScale = {1, 1, 1};
        EXPECT_EQ(score->playerIComboWinScoreText[at]->text, "+90");
        const std::string seat = "seat " + std::to_string(s);
        LookAtMoment(row, seat + " won a hand");
        badge->SetPosition(badge->position() + (target->position() - badge->position()) * 0.5f);
        LookAtMoment(row, seat + "'s +90 on its way", false);
    }
    engine::Time::SetTimeScale(1);
}

}  // namespace
