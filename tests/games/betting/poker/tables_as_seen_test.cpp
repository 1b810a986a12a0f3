// The Poker table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end, and a folded seat with its last move and an emoji up.
#include "tests/support/tables_as_seen.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/player_and_ai.h"
#include "games/betting/poker/poker_scene.h"
#include "shell/overlay/emoji_manager.h"

namespace {

using Commons::Utilities::Emoji;
using Commons::Utilities::EmojiManager;
using testing_support::SeatLook;
using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Poker::RegisterPoker(s); };
    }
    static TableLook Look() { return SeatsOf(Poker::kSceneName); }

    static Poker::GameManager* Game() { return Poker::GameManager::Instance.get(); }

    // Each seat's name plate, stack, last move and folded tag as things apart, and its emojis
    // apart again: none of them may lie over another, the seat's own included.
    static TableLook ApartLook() {
        TableLook look;
        Poker::GameManager* g = Game();
        if (!g) return look;
        auto apart = [&look](const engine::SceneObject* o, bool guarded) {
            if (!o) return;
            SeatLook part;
            part.parts.push_back(o);
            if (guarded) part.guarded.push_back(o);
            look.seats.push_back(std::move(part));
        };
        for (const Poker::PlayerAndAI* seat : g->mAllPlayerScripts) {
            const Commons::PlayerProfile* widget = seat->mPlayerProfile.get();
            if (!widget) continue;
            SeatLook own;
            GuardWidget(own, widget);
            look.seats.push_back(std::move(own));
            const engine::SceneObject* root = widget->gameObject().parent();
            apart(root->Find("Chips"), true);
            apart(root->Find("LastMove"), true);
            if (const engine::CanvasGroup* folded = seat->mFoldedDeclarationHolderCg.get())
                apart(&folded->gameObject(), true);
            apart(root->Find("EmojiAnchor"), false);
        }
        return look;
    }

    // Seat 0 answers its first turn with answer; later turns fold.
    void AnswerFirstTurn(std::function<void(Poker::ClientUIManager&)> answer) {
        PlaySeat0([this, answer = std::move(answer)] {
            Poker::ClientUIManager* ui = Poker::ClientUIManager::Instance.get();
            if (!ui) return;
            if (ui->IsRefillPanelOpen()) {
                ui->OnWatchAdForCoinsButtonClick(true);
                return;
            }
            if (answered_++ == 0) {
                answer(*ui);
            } else {
                ui->OnFoldButtonClick();
            }
        });
    }

    static bool HasFolded(int seat) {
        const Poker::PlayerAndAI* s = Game() ? Game()->Seat(seat) : nullptr;
        const engine::CanvasGroup* tag = s ? s->mFoldedDeclarationHolderCg.get() : nullptr;
        return tag && tag->gameObject().activeInHierarchy() && tag->alpha > 0.99f;
    }

    int answered_ = 0;
};

TEST_F(TablesAsSeen, Poker) {
    WatchRow({Poker::kSceneName, 25, Look});
}

// A hand to its showdown, which ends the match.
TEST_F(TablesAsSeen, PokerMatchEnd) {
    testing_support::TableRow row =
        testing_support::TableRow::ToTheEnd(Poker::kSceneName, 60, Look, {"match end"});
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

// The human folds its first hand and picks an emoji while its last move still shows: the folded
// tag lies where its cards were, clear of its name, stack, bubble and emoji.
TEST_F(TablesAsSeen, PokerTheHumanFolds) {
    const testing_support::TableRow row{Poker::kSceneName, 0, ApartLook};
    AnswerFirstTurn([](Poker::ClientUIManager& ui) { ui.OnFoldButtonClick(); });
    ASSERT_TRUE(OpenRow(row));
    ASSERT_TRUE(PlayUntil([] { return HasFolded(0); }, 40000));
    ASSERT_TRUE(EmojiManager::Instance);
    EmojiManager::Instance->OnClientEmojiClick(static_cast<int>(Emoji::LAUGH));
    Advance(0.4);  // the emoji pops up
    const Poker::PlayerAndAI* human = Game()->Seat(0);
    ASSERT_TRUE(human->mTurnGiveWayHolderCg->gameObject().activeInHierarchy());
    EXPECT_EQ(human->mTurnGiveWayText->text, "Fold");
    LookAtMoment(row, "the human folded");
}

// The human goes all in; the first bot to fold shows its last move and an emoji with its
// folded tag.
TEST_F(TablesAsSeen, PokerABotFolds) {
    const testing_support::TableRow row{Poker::kSceneName, 0, ApartLook};
    AnswerFirstTurn([](Poker::ClientUIManager& ui) {
        const Poker::GameManager* g = Game();
        const int owed = g->mGameChipManager->GetBettingChipAmount(0);
        ui.OnRaiseConfirmButtonClick(g->Seat(0)->Chips() - owed);
    });
    ASSERT_TRUE(OpenRow(row));
    int folded = -1;
    ASSERT_TRUE(PlayUntil(
        [&folded] {
            for (int s = 1; s < static_cast<int>(Game()->mAllPlayerScripts.size()) && folded < 0;
                 ++s) {
                if (HasFolded(s)) folded = s;
            }
            return folded >= 0;
        },
        60000))
        << "no bot folded against the all in";
    EmojiManager::Instance->ShowEmoji(Emoji::CRY, folded, 100, false);
    Advance(0.4);
    const Poker::PlayerAndAI* bot = Game()->Seat(folded);
    ASSERT_TRUE(bot->mTurnGiveWayHolderCg->gameObject().activeInHierarchy());
    EXPECT_EQ(bot->mTurnGiveWayText->text, "Fold");
    LookAtMoment(row, "seat " + std::to_string(folded) + " folded");
}

}  // namespace
