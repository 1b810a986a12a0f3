// The rating prompt's rules over visits to the lobby, with a clock the test sets, on a plain
// popup (no art).
#include "shell/lobby/rating_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/paint.h"
#include "engine/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/app_settings.h"
#include "shell/ui/basic_panel.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace Commons;
using engine::SceneObject;
using std::chrono::days;
using std::chrono::hours;
using Clock = std::chrono::system_clock;

// Each visit builds a new prompt, so only the preferences and the test's clock carry over from one
// to the next. That is what the rules under test depend on: flags for games opened and ended, the
// time of the last push, and whether a rating was given.
class RatingTest : public shell_testing::ShellTest {
protected:
    RatingTest() {
        SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        // Takes the place of the real opener: the address is only written down, and true reports
        // it as opened.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        star = engine::paint::ToSprite("On", engine::paint::NewTexture(2, 2));
        noStar = engine::paint::ToSprite("Off", engine::paint::NewTexture(2, 2));
        rt->Frame(1.0 / 60);
    }

    // A visit to the lobby: its prompt wakes with the lobby and the lobby stays `seconds`.
    RatingManager* Visit(double seconds = 1) {
        // The prompt of the visit before goes at once, so two never run side by side.
        if (root) SceneObject::DestroyImmediate(root);
        root = SceneObject::Create("RatingPanel", canvas);
        // Kept inactive while it is put together, so the prompt does not wake before its panel,
        // clock, pictures and texts are set. SetActive(true) further down wakes it.
        root->SetActive(false);
        SceneObject* bg = SceneObject::Create("Background", root);
        auto* bgCg = bg->AddComponent<engine::CanvasGroup>();
        bg->SetActive(false);
        SceneObject* popup = SceneObject::Create("Popup", root);
        auto* popupCg = popup->AddComponent<engine::CanvasGroup>();
        popup->SetActive(false);
        auto* panel = root->AddComponent<Panels::BasicPanel>();
        panel->mPopupCanvasGroup = popupCg;
        panel->mPopupBgCanvasGroup = bgCg;
        auto* m = root->AddComponent<RatingManager>();
        m->mBasicPanel = panel;
        m->mClock = [this] { return now; };
        m->mEmojiImage = SceneObject::Create("Emoji", popup)->AddComponent<engine::Image>();
        m->mRatingText = SceneObject::Create("Text", popup)->AddComponent<engine::Text>();
        // Six faces and texts for five stars: entry 0 stands for no star yet, and entry n for n
        // stars.
        for (int i = 0; i < 6; ++i) {
            m->mRatingIEmojiSprite.push_back(
                engine::paint::ToSprite(engine::Cat("Face", i), engine::paint::NewTexture(2, 2)));
            m->mRatingITextStr.push_back(engine::Cat("Level ", i));
        }
        for (int i = 0; i < 5; ++i) {
            m->mRatingIStarImages.emplace_back(
                SceneObject::Create(engine::Cat("Star", i), popup)->AddComponent<engine::Image>());
        }
        m->mStarEnabledImage = star;
        m->mStarDisabledImage = noStar;
        root->SetActive(true);
        // A frame of zero length starts the prompt without using up any of its delay, so `seconds`
        // measures the whole stay.
        rt->Frame(0);  // the lobby starts
        Advance(seconds);
        return m;
    }
    bool PromptOpen(const RatingManager& m) const { return m.mBasicPanel->IsPanelOpen(); }
    static int Events(const std::string& name) { return engine::Log::Count("__LogEvent: " + name); }
    static void GameOpened() { engine::Prefs::SetInt(RatingManager::IsAnyGameOpenedKey, 1); }
    // An ended game was also opened, so both flags are set; GameOpened() sets just the first.
    static void GameEnded() {
        engine::Prefs::SetInt(RatingManager::IsAnyGameOpenedKey, 1);
        engine::Prefs::SetInt(RatingManager::IsAnyGameWonKey, 1);
    }
    // A star is lit when it shows the very sprite held in `star`, so the pictures themselves do
    // not matter.
    int LitStars(const RatingManager& m) const {
        int n = 0;
        for (const auto& s : m.mRatingIStarImages) n += s->sprite == star ? 1 : 0;
        return n;
    }

    // A fixed start on a whole second, so a time written out to the second loses nothing when read
    // back. It moves only when a test sets it.
    Clock::time_point now = Clock::time_point{} + days{20000} + hours{9};
    std::vector<std::string> opened;
    SceneObject* root = nullptr;
    engine::SpritePtr star, noStar;
};

TEST_F(RatingTest, TheFirstPromptComesHalfASecondIntoTheVisitAfterTheFirstGame) {
    RatingManager* m = Visit();
    EXPECT_FALSE(PromptOpen(*m)) << "a fresh install has opened no game";

    GameOpened();
    // 0.49 seconds and then 0.02 more fall on either side of the half second.
    m = Visit(0.49);
    EXPECT_FALSE(PromptOpen(*m));
    // The opened flag is used up early in the visit, before the prompt shows, while the
    // first-prompt flag is cleared only when it opens.
    EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsAnyGameOpenedKey), 0);
    EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 1), 1)
        << "still due until the prompt opens";
    Advance(0.02);
    EXPECT_TRUE(PromptOpen(*m));
    EXPECT_EQ(Events("RatingPanelShown"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 1), 0);
    EXPECT_EQ(engine::Prefs::GetString(RatingManager::LastRatingPanelForceShowTimeKey),
              RatingManager::FormatTime(now));
    // -1 means no star chosen, which goes with text 0 and no lit star.
    EXPECT_EQ(m->selectedRatingIndex(), -1);
    EXPECT_EQ(m->mRatingText->text, "Level 0");
    EXPECT_EQ(LitStars(*m), 0);
}

TEST_F(RatingTest, LeavingTheLobbyBeforeThePromptOpensKeepsTheFirstPromptDue) {
    GameOpened();
    Visit(0.2);
    SceneObject::DestroyImmediate(root);
    // Already destroyed, so the next Visit() must not destroy it again.
    root = nullptr;
    // Runs well past the half second, to show that the waiting prompt ended with its object.
    Advance(1);
    EXPECT_EQ(Events("RatingPanelShown"), 0);
    EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 1), 1);
    // The short visit used up the opened flag, so the first prompt, though still due, needs
    // another game.
    GameOpened();
    EXPECT_TRUE(PromptOpen(*Visit()));
}

// One later visit: the time since the last push, whether a game ended or was only opened, and
// whether the prompt should come.
struct LaterVisit {
    const char* what;
    hours sinceLastPush;
    bool gameEnded;
    bool prompts;
};

TEST_F(RatingTest, LaterPromptsNeedAnEndedGameAndThreeWholeDays) {
    const LaterVisit cases[] = {
        {"2 days 23 hours after, a game ended", days{2} + hours{23}, true, false},
        {"3 days after, a game ended", days{3}, true, true},
        {"10 days after, games only opened", days{10}, false, false},
    };
    for (const LaterVisit& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns the first-prompt rule off, so the later rule alone decides.
        engine::Prefs::SetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 0);
        const Clock::time_point last = now;
        engine::Prefs::SetString(RatingManager::LastRatingPanelForceShowTimeKey,
                                 RatingManager::FormatTime(last));
        // 2 days 23 hours is 71 hours, one short of the 72 needed; exactly 3 days is enough. Ten
        // days without an ended game are not.
        now = last + c.sinceLastPush;
        if (c.gameEnded) {
            GameEnded();
        } else {
            GameOpened();
        }
        EXPECT_EQ(PromptOpen(*Visit()), c.prompts);
        // Both flags are cleared whether or not the prompt came, so a game counts for one visit
        // only.
        EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsAnyGameWonKey), 0);
        EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsAnyGameOpenedKey), 0);
    }
}

// A stored time that does not parse is damage: one error line, its text kept under
// "<key>.bad", and no time, so the prompt is not pushed again.
TEST_F(RatingTest, AStoredTimeThatDoesNotParseIsKeptAsideAndNeverPushesAgain) {
    engine::Prefs::SetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 0);
    const std::string key = RatingManager::LastRatingPanelForceShowTimeKey;
    // Another date style, a day that February does not have, an empty text and a plain word.
    for (const char* stored : {"12/26/2026 8:35:55 AM", "2026-02-30T08:35:55Z", "", "soon"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetString(key, stored);
        GameEnded();
        // Empties the log, so the count below belongs to this case alone.
        engine::Log::ClearLines();
        EXPECT_FALSE(PromptOpen(*Visit()));
        EXPECT_EQ(engine::Log::ErrorCount(), 1);
        EXPECT_EQ(engine::Prefs::GetString(key + ".bad", "none"), stored);
        EXPECT_FALSE(engine::Prefs::HasKey(key));
        // By now the time key is gone. Even with another ended game, a missing time must not count
        // as one long past.
        GameEnded();
        EXPECT_FALSE(PromptOpen(*Visit()));
    }
    // Still the one line from the last case: the visit that found no key logged no error.
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(RatingManager::ParseTime("2026-12-26T08:35:55Z"),
              std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + hours{8} +
                  std::chrono::minutes{35} + std::chrono::seconds{55});
}

// A flag that holds no 0 or 1 reads as its start value, with one error line and its text kept
// under "<key>.bad": a damaged "rating given" does not end the prompting.
TEST_F(RatingTest, ADamagedFlagReadsAsItsStartValue) {
    const std::string given = RatingManager::IsRatingGivenKey;
    engine::Prefs::SetString(given, "yes");
    // 7 is neither 0 nor 1, so the flag falls back to 1, still due. The damaged "yes" falls back
    // to 0, not given, and with a game opened the prompt comes.
    engine::Prefs::SetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 7);
    engine::Prefs::SetInt(RatingManager::IsAnyGameOpenedKey, 1);
    EXPECT_TRUE(PromptOpen(*Visit()));
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    EXPECT_EQ(engine::Prefs::GetString(given + ".bad"), "yes");
    // The default of -1 tells a key rewritten with 0 from one that was merely removed.
    EXPECT_EQ(engine::Prefs::GetInt(given, -1), 0);
    EXPECT_EQ(engine::Prefs::GetString(std::string(RatingManager::IsFirstTimeForcefullyShowingKey) +
                                       ".bad"),
              "7");
}

TEST_F(RatingTest, SubmittingNeedsAStarAndAGoodRatingEndsThePrompting) {
    RatingManager* m = Visit();
    // Opened this way it counts as a button click and not as a shown prompt. No game flag is
    // needed.
    m->ShowRatingPanel(false);
    Advance(1);
    EXPECT_EQ(Events("RatingButtonClick"), 1);
    m->OnSubmitClick();
    Advance(1);
    EXPECT_TRUE(PromptOpen(*m)) << "no star: nothing happens";
    EXPECT_EQ(Events("BadRating") + Events("GoodRating"), 0);

    // Stars are numbered from 0, so index 2 lights three stars and picks text and face 3.
    m->OnRatingClick(2);
    EXPECT_EQ(LitStars(*m), 3);
    EXPECT_EQ(m->mRatingText->text, "Level 3");
    EXPECT_EQ(m->mEmojiImage->sprite, m->mRatingIEmojiSprite[3]);
    m->OnSubmitClick();
    Advance(1);
    // Three stars count as bad: the event is logged and the panel closes, but no store page opens
    // and the rating does not count as given.
    EXPECT_EQ(Events("BadRating"), 1);
    EXPECT_FALSE(PromptOpen(*m));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsRatingGivenKey), 0);

    m->ShowRatingPanel(false);
    Advance(1);
    m->OnRatingClick(4);
    EXPECT_EQ(LitStars(*m), 5);
    m->OnRatingClick(0);
    EXPECT_EQ(LitStars(*m), 1) << "a lower star unlights the rest";
    // Back to five stars, because the submit goes by the last star chosen.
    m->OnRatingClick(4);
    m->OnSubmitClick();
    Advance(1);
    EXPECT_EQ(Events("GoodRating"), 1);
    EXPECT_FALSE(PromptOpen(*m));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AppSettings::Current().storePageUrl);
    EXPECT_EQ(engine::Prefs::GetInt(RatingManager::IsRatingGivenKey), 1);

    // Whatever happens later, the lobby never prompts again.
    engine::Prefs::SetInt(RatingManager::IsFirstTimeForcefullyShowingKey, 1);
    // The first prompt is due and a game has ended, so only the given rating holds the prompt
    // back.
    GameEnded();
    EXPECT_FALSE(PromptOpen(*Visit()));
    EXPECT_EQ(Events("RatingPanelShown"), 0);
}

TEST_F(RatingTest, AStarThatIsNotThereIsLoggedAndChangesNothing) {
    RatingManager* m = Visit();
    m->OnRatingClick(1);
    // The stars run from 0 to 4, so 5 and -1 lie just outside at either end. The choice of star 1
    // made before them stays, with two stars lit.
    m->OnRatingClick(5);
    m->OnRatingClick(-1);
    EXPECT_EQ(engine::Log::Count("__OnRatingClick: __OnRatingClick: e = "), 2);
    EXPECT_EQ(m->selectedRatingIndex(), 1);
    EXPECT_EQ(LitStars(*m), 2);
}

}  // namespace
