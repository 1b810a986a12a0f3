// The table as a player sees it, from the rectangles it draws: at the deal, each of the human's
// turns and panels, the announcements, the seventh-card display, the marriage, the last trick, a
// redeal and the match end, every text fits its button or plate, everything shown lies on the
// screen, and no seat's name plate, call bubble, bid tag or score is covered by another seat's
// parts or by a panel. The frames are saved for a look, on a tall screen and on a wide one.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/overlay/player_profile.h"
#include "tests/games/trick/twenty_nine/table_scene_fixture.h"
#include "tests/support/screen_checks.h"
#include "tests/support/screen_rects.h"

namespace twenty_nine_testing {
namespace {

using testing_support::RectOf;
using testing_support::ScreenRect;

// Whether a person sees the object: active, not shrunk away, not faded out.
bool Shown(const engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const engine::SceneObject* up = &o; up; up = up->parent()) {
        const engine::Vec3 s = up->transform().localScale;
        if (std::abs(s.x) < 0.05f || std::abs(s.y) < 0.05f) return false;
        if (const auto* g = up->GetComponent<engine::CanvasGroup>(); g && g->alpha < 0.05f)
            return false;
    }
    return true;
}

std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.name;
    for (const engine::SceneObject* up = o.parent(); up && up->parent(); up = up->parent())
        path = up->name + "/" + path;
    return path;
}

// The width a text is drawn at, in its own units: shrunk to its rectangle when it sizes itself
// (the largest whole size that fits, as the renderer picks it).
float DrawnWidth(engine::Text& t) {
    const float full = t.preferredWidth();
    const engine::Vec2 box = t.transform().size();
    if (!t.autoSize || (full <= box.x + 0.5f && t.preferredHeight() <= box.y + 0.5f)) return full;
    const float top = t.fontSize;
    int lo = static_cast<int>(std::ceil(std::min(t.minSize, top)));
    int hi = static_cast<int>(std::floor(top));
    float best = std::min(t.minSize, top);
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        t.fontSize = static_cast<float>(mid);
        if (t.preferredWidth() <= box.x + 0.5f && t.preferredHeight() <= box.y + 0.5f) {
            best = static_cast<float>(mid);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    t.fontSize = best;
    const float w = t.preferredWidth();
    t.fontSize = top;
    return w;
}

class TableLayout : public TableSceneTest, public testing::WithParamInterface<engine::Vec2> {
protected:
    TableLayout() { SizeTheScreen(); }
    void SizeTheScreen() {
        engine::Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    }
    // A fresh run of the program, on the same screen.
    void Reopen() {
        Restart();
        SizeTheScreen();
    }

    struct Part {
        std::string what;
        ScreenRect rect;
    };

    // What must stay in sight: every seat's name plate, call bubble and bid tag, and the scores.
    std::vector<Part> Protected() const {
        std::vector<Part> out;
        const TableLinks& t = Game()->table;
        for (int s = 0; s < 4; ++s) {
            const SeatLinks& l = t.seats[static_cast<size_t>(s)];
            const std::string seat = "seat " + std::to_string(s) + " ";
            if (l.profile && l.profile->mPlayerNameHolderGo &&
                Shown(*l.profile->mPlayerNameHolderGo))
                out.push_back(
                    {seat + "name plate", RectOf(l.profile->mPlayerNameHolderGo->transform())});
            if (l.chatHolder && Shown(l.chatHolder->gameObject()) && l.chatText &&
                !l.chatText->text.empty())
                out.push_back({seat + "call bubble", RectOf(l.chatHolder->transform())});
            if (l.bidTag && Shown(l.bidTag->gameObject()))
                out.push_back({seat + "bid tag", RectOf(l.bidTag->transform())});
        }
        if (t.teamPoints && Shown(t.teamPoints->gameObject()))
            out.push_back({"round points", RectOf(t.teamPoints->transform())});
        if (t.scoreCards) {
            for (engine::Image* card :
                 t.scoreCards->gameObject().GetComponentsInChildren<engine::Image>()) {
                if (Shown(card->gameObject()))
                    out.push_back(
                        {"score card " + PathOf(card->gameObject()), RectOf(card->transform())});
            }
        }
        return out;
    }

    // The table's own controls, which may cover no seat's parts or scores either.
    static std::vector<Part> Controls() {
        std::vector<Part> out;
        const TableLinks& t = Game()->table;
        auto add = [&](const engine::SceneObject* o) {
            if (o && Shown(*o)) out.push_back({PathOf(*o), RectOf(o->transform())});
        };
        add(t.lastHandButton ? &t.lastHandButton->gameObject() : nullptr);
        add(t.skipHolder ? &t.skipHolder->gameObject() : nullptr);
        add(t.trumpCard ? &t.trumpCard->gameObject() : nullptr);
        const engine::SceneObject* top = &t.teamPoints->gameObject();
        while (top->parent()) top = top->parent();
        std::function<void(const engine::SceneObject*)> find = [&](const engine::SceneObject* o) {
            if (o->name == "CloseButton" || o->name == "EmojiButton") add(o);
            for (int i = 0; i < o->childCount(); ++i) find(o->GetChild(i));
        };
        find(top);
        return out;
    }

    // A seat's own parts, which may cover nothing of another seat.
    static std::vector<Part> SeatParts(int s) {
        std::vector<Part> out;
        const SeatLinks& l = Game()->table.seats[static_cast<size_t>(s)];
        auto add = [&](const engine::SceneObject* o, const char* what) {
            if (o && Shown(*o)) out.push_back({what, RectOf(o->transform())});
        };
        if (l.profile) {
            add(l.profile->mPlayerNameHolderGo.get(), "name plate");
            if (l.profile->mAvatarHolderCg)
                add(&l.profile->mAvatarHolderCg->gameObject(), "avatar");
        }
        if (l.chatHolder && l.chatText && !l.chatText->text.empty())
            add(&l.chatHolder->gameObject(), "call bubble");
        if (l.bidTag) add(&l.bidTag->gameObject(), "bid tag");
        for (const auto& sign : {l.dealerSign, l.x2Sign, l.x4Sign, l.marriageIcon}) {
            if (sign) add(&sign->gameObject(), sign->gameObject().name.c_str());
        }
        return out;
    }

    // The pictures of the panels and banners in sight (the dark overlays aside).
    static std::vector<Part> PanelPictures() {
        std::vector<Part> out;
        const engine::SceneObject* top = &Game()->table.teamPoints->gameObject();
        while (top->parent()) top = top->parent();
        std::vector<const engine::SceneObject*> roots;
        std::function<void(const engine::SceneObject*)> find = [&](const engine::SceneObject* o) {
            if (o->name == "Panels") {
                for (int i = 0; i < o->childCount(); ++i) {
                    if (o->GetChild(i)->name != "PanelAnimations") roots.push_back(o->GetChild(i));
                }
                return;
            }
            if (o->name == "GameDismissPanel") roots.push_back(o);
            for (int i = 0; i < o->childCount(); ++i) find(o->GetChild(i));
        };
        find(top);
        for (const engine::SceneObject* root : roots) {
            if (!Shown(*root)) continue;
            for (engine::Image* image : root->GetComponentsInChildren<engine::Image>()) {
                if (!Shown(image->gameObject()) || image->color.a < 0.05f) continue;
                // A soft glow behind a card is light, not a panel.
                if (image->gameObject().name == "Light") continue;
                out.push_back({PathOf(image->gameObject()), RectOf(image->transform())});
            }
        }
        return out;
    }

    // The faults of the frame now; empty when the table reads as it should.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        const engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())};
        const std::vector<Part> kept = Protected();
        const std::vector<Part> panels = PanelPictures();
        const std::vector<Part> controls = Controls();
        for (const Part& p : kept) {
            if (p.rect.x0 < -0.5f || p.rect.y0 < -0.5f || p.rect.x1 > screen.x + 0.5f ||
                p.rect.y1 > screen.y + 0.5f)
                faults.push_back(p.what + " runs off the screen");
            for (const Part& c : panels) {
                if (c.rect.Overlaps(p.rect)) faults.push_back(p.what + " under " + c.what);
            }
            for (const Part& c : controls) {
                if (c.rect.Overlaps(p.rect)) faults.push_back(p.what + " under " + c.what);
            }
            const int seat = p.what.rfind("seat ", 0) == 0 ? p.what[5] - '0' : -1;
            for (int other = 0; other < 4; ++other) {
                if (other == seat) continue;
                for (const Part& c : SeatParts(other)) {
                    if (c.rect.Overlaps(p.rect))
                        faults.push_back(p.what + " under seat " + std::to_string(other) + " " +
                                         c.what);
                }
            }
        }
        // The seats, their hands and the panels lie on the screen.
        auto onScreen = [&](const Part& p) {
            if (p.rect.x0 < -0.5f || p.rect.y0 < -0.5f || p.rect.x1 > screen.x + 0.5f ||
                p.rect.y1 > screen.y + 0.5f)
                faults.push_back(p.what + " runs off the screen");
        };
        for (const Part& c : panels) onScreen(c);
        for (int s = 0; s < 4; ++s) {
            for (const Part& c : SeatParts(s))
                onScreen({"seat " + std::to_string(s) + " " + c.what, c.rect});
            for (const TwentyNineCard& c : Game()->Seat(s)->distributedCardsList) {
                if (engine::RectTransform* v = CardVisualOf(*Game(), c);
                    v && Shown(v->gameObject()))
                    onScreen({"seat " + std::to_string(s) + " card " + c.ToString(), RectOf(*v)});
            }
        }
        // Every text in sight fits its rectangle, and a button's label its button short of
        // the rounded ends.
        const engine::SceneObject* top = &Game()->table.teamPoints->gameObject();
        while (top->parent()) top = top->parent();
        for (engine::Text* t : top->GetComponentsInChildren<engine::Text>()) {
            if (!Shown(t->gameObject()) || t->text.empty() || t->wrap || t->color.a < 0.05f)
                continue;
            const float w = DrawnWidth(*t);
            const engine::Vec2 box = t->transform().size();
            if (w > box.x + 1)
                faults.push_back("\"" + t->text + "\" runs past " + PathOf(t->gameObject()));
            // A label on a pill button keeps off its rounded ends.
            for (const engine::SceneObject* up = t->gameObject().parent(); up && up != top;
                 up = up->parent()) {
                if (!up->GetComponent<engine::Button>()) continue;
                const engine::Vec2 b = up->transform().size();
                const ScreenRect br = RectOf(up->transform()), tr = RectOf(t->transform());
                // The label may sit a little above the button's middle, over its lip.
                const float slack = 0.1f * (br.y1 - br.y0);
                const bool inside = tr.x0 >= br.x0 - 1 && tr.x1 <= br.x1 + 1 &&
                                    tr.y0 >= br.y0 - slack && tr.y1 <= br.y1 + slack;
                if (inside && b.x > 1.5f * b.y && w > b.x - b.y * 0.5f)
                    faults.push_back("\"" + t->text + "\" runs onto the ends of " + PathOf(*up));
                break;
            }
            const ScreenRect r = RectOf(t->transform());
            if (r.x0 < -0.5f || r.y0 < -0.5f || r.x1 > screen.x + 0.5f || r.y1 > screen.y + 0.5f)
                faults.push_back("\"" + t->text + "\" off the screen");
        }
        return faults;
    }

    // Checks the frame and saves it for a look.
    void Look(const std::string& moment) {
        SCOPED_TRACE(moment);
        for (const std::string& f : Faults()) ADD_FAILURE() << moment << ": " << f;
        testing_support::SaveForALook("tn_layout_" + moment + "_" +
                                      std::to_string(engine::Screen::width()) + "x" +
                                      std::to_string(engine::Screen::height()));
    }
};

// A seeded round, each kind of the human's requests looked at once it has settled: the auction
// over a standing call, the single-hand question, the first trick and a later turn (and the trump
// choice or the double when the round asks them), and the table as the round is scored.
TEST_P(TableLayout, TheHumansRequestsThroughARound) {
    bool asked = false, roundEnded = false;
    PlaySeat0([&] { asked = true; });
    GameManager::onPhaseEnd = [&](GameState ended, const GameData& d) {
        CheckPhaseEnd(ended, d);
        if (ended == GameState::CardPlay && d.currGameState == GameState::RoundEnd)
            roundEnded = true;
    };
    // Seat 3 calls first, so the human answers a standing call.
    engine::Prefs::SetString(kSaveDataKey, NearTheEnd(2, 0));
    ASSERT_TRUE(StartMatch(kSceneName, 44));
    Player* human = Game()->clientScript;
    std::set<std::string> seen;
    int rounds = 0;
    while (rounds < 1) {
        asked = roundEnded = false;
        ASSERT_TRUE(PlayUntil([&] { return asked || roundEnded; }, 400000));
        if (roundEnded) {
            ++rounds;
            // The round's score is booked and its cards gather.
            Wait(1.0);
            if (seen.insert("round_end").second) Look("round_end");
            if (!asked) continue;
        }
        std::string moment;
        switch (human->pending()) {
            case Player::Request::Bid:
                moment = Game()->gameData.winningBid < 16 ? "bid" : "bid_over_a_call";
                break;
            case Player::Request::Trump:
                moment = "trump";
                break;
            case Player::Request::Double:
                moment = "double";
                break;
            case Player::Request::Redouble:
                moment = "redouble";
                break;
            case Player::Request::SingleHand:
                moment = "single_hand";
                break;
            case Player::Request::Card:
                moment = Game()->gameData.currHandCount == 1 ? "first_trick" : "card_turn";
                break;
            case Player::Request::None:
                break;
        }
        if (!moment.empty() && seen.insert(moment).second) {
            Wait(0.8);  // the panel has settled
            Look(moment);
        }
        human->PlayForHuman();
    }
    for (const char* moment :
         {"bid_over_a_call", "single_hand", "first_trick", "card_turn", "round_end"})
        EXPECT_TRUE(seen.contains(moment)) << moment;
}

// The opening call, the trump choice, the re-double question and its banner.
TEST_P(TableLayout, TheOpeningCallTheTrumpAndTheReDouble) {
    PlaySeat0([] {});
    GameData d = DoubleQuestionRecord();
    d.currGameState = GameState::Bidding;
    d.bidWinnerIndex = -1;
    d.winningBid = -1;
    d.trumpCardType = TNCardType::NONE;
    ASSERT_TRUE(Resume(d));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->clientScript->pending() == Player::Request::Bid; }, 20000));
    Wait(0.8);
    Look("bid");
    Reopen();
    d = DoubleQuestionRecord();
    d.currGameState = GameState::TrumpSelection;
    d.trumpCardType = TNCardType::NONE;
    ASSERT_TRUE(Resume(d));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->clientScript->pending() == Player::Request::Trump; }, 20000));
    Wait(0.8);
    Look("trump");
    Reopen();
    ASSERT_TRUE(Resume(DoubleQuestionRecord()));
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->clientScript->pending() == Player::Request::Redouble; }, 20000));
    Wait(0.8);
    Look("redouble");
    Game()->clientScript->OnRedoubleOrPassClick("redouble");
    Wait(0.5);
    Look("redouble_banner");
}

// The resume panel, the last-trick viewer and the marriage at the reveal.
TEST_P(TableLayout, TheResumeTheLastTrickAndTheMarriage) {
    PlaySeat0([] {});
    GameData d = CardPlayRecord(2, false);
    d.winningBid = 20;
    d.marriagePlayerIndex = -1;
    d.teamWithoutTrumpIndex = -1;
    engine::Prefs::SetString(kSaveDataKey, ToJson(d));
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(Game()->resumeGameplayManager->isGameResuming);
    ASSERT_TRUE(PlayUntil(
        [] {
            const engine::CanvasGroup* p = Game()->table.resumePanel.get();
            return !Game()->resumeGameplayManager->isGameResuming || (p && p->alpha > 0.99f);
        },
        10000));
    ASSERT_TRUE(Game()->resumeGameplayManager->isGameResuming);
    Look("resume");
    ASSERT_TRUE(PlayUntil([] { return Game()->clientScript->isSelectingPlayingCard; }, 10000));
    Wait(0.8);
    Look("resumed_trick");
    Tap(Game()->table.lastHandButton->gameObject());
    Wait(0.8);
    Look("last_trick");
    Game()->lastHandManager->ToggleLastHandPanel(false);
    Wait(0.8);
    Tap(Game()->table.trumpCardButton->transform().gameObject());
    Wait(1.6);
    ASSERT_TRUE(Game()->marriageManager->isMarriageAnimationRunning);
    Look("marriage");
}

// A round whose eighth trick would start with the trump hidden is dealt again.
TEST_P(TableLayout, ARedeal) {
    ASSERT_TRUE(Resume(CardPlayRecord(7, false)));
    ASSERT_TRUE(PlayUntil([] { return Game()->gameDismissManager->redeals > 0; }, 10000));
    Wait(0.6);
    Look("redeal");
}

// The match's end panel in place of the table.
TEST_P(TableLayout, TheMatchEnd) {
    GameEndManager* end = OpenTheEndPanel();
    ASSERT_NE(end, nullptr);
    Look("match_end");
}

// The seventh-card trump shown at the second deal.
TEST_P(TableLayout, TheSeventhCardTrump) {
    PlaySeat0([] {});
    GameData d = DoubleQuestionRecord();
    d.currGameState = GameState::CardDistribution2;
    d.trumpCardType = TNCardType::SEVENTH;
    d.isSeventhCardTrump = true;
    ASSERT_TRUE(Resume(d));
    engine::CanvasGroup* display = Game()->table.uiManager->seventhTrumpPanelHolderCg.get();
    ASSERT_TRUE(PlayUntil(
        [display] { return display->gameObject().activeInHierarchy() && display->alpha > 0.99f; },
        100000));
    Wait(0.5);
    Look("seventh_card");
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, TableLayout,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1280, 800}),
                         [](const testing::TestParamInfo<engine::Vec2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace twenty_nine_testing
