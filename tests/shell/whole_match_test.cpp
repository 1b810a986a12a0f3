// Games wired into the app, started the way --scene starts them, and played whole by autoplay:
// a stub game of five dice rounds, the human seat against one bot, stands in for a real one.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/services/scene_handler.h"
#include "tests/support/whole_match.h"

namespace {

using Commons::AutoplaySeat;
using engine::Log;
using engine::SceneObject;

constexpr const char* kDice = "StubDiceScene";

// Five rounds: each seat rolls, the higher roll takes the round. The human rolls through
// OnHumanRoll: one of six buttons, shown while the table waits for the human.
class DiceTable : public engine::Component {
public:
    static inline engine::Handle<DiceTable> Instance;
    static constexpr int kRounds = 5;

    void Awake() override {
        Instance = this;
        _rng.emplace(engine::Rng::FromRoot());
    }
    void Start() override { NextRound(); }

    void OnHumanRoll(int roll) {
        if (!_waiting) {
            Log::Error("__DiceTable: a roll nobody asked for");
            return;
        }
        _waiting = false;
        ShowButtons(false);
        ++humanRolls;
        const int bot = 1 + _rng->Next(6);
        if (roll != bot) ++scores[roll > bot ? 0 : 1];
        Log::Info(engine::Cat("__DiceTable: round ", round, " you ", roll, " bot ", bot));
        if (++round < kRounds) {
            NextRound();
            return;
        }
        const std::string winner = scores[0] == scores[1]  ? "draw"
                                   : scores[0] > scores[1] ? "0"
                                                           : "1";
        Commons::LogMatchResult("StubDice", 1, winner, {scores[0], scores[1]});
    }
    // The bot's choice for the human seat.
    int BotRoll() { return 1 + _rng->Next(6); }
    bool waiting() const { return _waiting; }

    // The six roll buttons, shown while the human is asked.
    engine::Handle<SceneObject> mButtons[6];
    void ShowButtons(bool on) {
        for (auto& b : mButtons)
            if (b) b->SetActive(on);
    }

    // A hint: a button that answers nothing, the roll is still to come.
    engine::Handle<SceneObject> mHintButton;
    int hints = 0;

    int round = 0;
    int humanRolls = 0;
    int asked = 0;
    double scores[2] = {0, 0};

private:
    void NextRound() {
        engine::Handle<DiceTable> self(this);
        auto ask = [self] {
            if (!self) return;
            self->_waiting = true;
            ++self->asked;
            self->ShowButtons(true);
            if (AutoplaySeat* autoplay = AutoplaySeat::Instance.get()) autoplay->OnHumanTurn();
        };
        engine::tw::DelayedCall(0.5f, std::move(ask))->SetLink(*this);
    }
    bool _waiting = false;
    std::optional<engine::Rng> _rng;
};

// Whether the rolls wait for their button to stop moving.
bool gRollWhenStill = false;
// Whether the rolls offer the other rolls and the hint to the seat's exploring.
bool gOfferOthers = false;

Commons::AutoplayChoice HintChoice(engine::Handle<DiceTable> t) {
    Commons::AutoplayChoice c;
    c.phase = "roll";
    c.choice = "ask for a hint";
    c.actions.push_back(Commons::AutoplayAction::Tap(Commons::TargetOf(t->mHintButton)));
    const int before = t->hints;
    c.done = [t, before] { return !t || t->hints > before; };
    c.byHandler = [t] {
        if (t) ++t->hints;
    };
    c.decidesAgain = true;
    return c;
}

// The autoplay seat's choices of the human's roll: through its button, as a player makes them.
Commons::AutoplayChoice RollChoice(engine::Handle<DiceTable> t, int roll) {
    Commons::AutoplayChoice c;
    c.phase = "roll";
    c.choice = engine::Cat("roll ", roll);
    auto button = [t, roll]() -> SceneObject* { return t ? t->mButtons[roll - 1].get() : nullptr; };
    c.actions.push_back(gRollWhenStill ? Commons::AutoplayAction::TapWhenStill(button)
                                       : Commons::AutoplayAction::Tap(button));
    c.done = [t] { return !t || !t->waiting(); };
    c.byHandler = [t, roll] {
        if (t) t->OnHumanRoll(roll);
    };
    if (gOfferOthers) {
        c.others = [t, roll] {
            std::vector<Commons::AutoplayChoice> others;
            for (int r = 1; r <= 6; ++r) {
                if (r == roll) continue;
                Commons::AutoplayChoice other = RollChoice(t, r);
                other.others = nullptr;
                others.push_back(std::move(other));
            }
            others.push_back(HintChoice(t));
            return others;
        };
    }
    return c;
}

void BuildDiceTable(engine::Scene& scene, bool withAutoplay) {
    SceneObject* root = SceneObject::CreateIn("DiceCanvas", scene);
    root->AddComponent<engine::Canvas>();
    auto* table = root->AddComponent<DiceTable>();
    engine::Handle<DiceTable> t(table);
    for (int i = 0; i < 6; ++i) {
        SceneObject* b = SceneObject::Create(engine::Cat("Roll", i + 1, "Button"), root);
        b->transform().sizeDelta = {120, 120};
        b->transform().anchoredPosition = {static_cast<float>(i - 3) * 150 + 75, -200};
        b->AddComponent<engine::Image>();
        auto* button = b->AddComponent<engine::Button>();
        button->onClick.AddListener([t, i] {
            if (t) t->OnHumanRoll(i + 1);
        });
        b->SetActive(false);
        table->mButtons[i] = b;
    }
    SceneObject* hint = SceneObject::Create("HintButton", root);
    hint->transform().sizeDelta = {120, 120};
    hint->transform().anchoredPosition = {0, 200};
    hint->AddComponent<engine::Image>();
    hint->AddComponent<engine::Button>()->onClick.AddListener([t] {
        if (t) ++t->hints;
    });
    table->mHintButton = hint;
    if (!withAutoplay) return;
    auto* autoplay = root->AddComponent<AutoplaySeat>();
    autoplay->mPlayForHuman = [t] {
        if (t && AutoplaySeat::Instance) AutoplaySeat::Instance->Play(RollChoice(t, t->BotRoll()));
    };
}

Commons::MiniGameDescriptor DiceDescriptor() {
    Commons::MiniGameDescriptor d;
    d.mSceneName = kDice;
    d.mGameName = "Stub Dice";
    return d;
}

class WholeMatch : public testing_support::WholeMatchTest {
protected:
    WholeMatch() { UseTable(true); }
    void UseTable(bool withAutoplay) {
        registerGame = [withAutoplay](engine::SceneManager& scenes) {
            Commons::RegisterGame(
                scenes, kDice,
                [withAutoplay](engine::Scene& s) { BuildDiceTable(s, withAutoplay); },
                DiceDescriptor);
        };
    }
    bool Ended() const { return !MatchResults().empty(); }
};

TEST_F(WholeMatch, AGameOpenedDirectlyHasTheServicesAndTheOverlayTheSplashWouldMake) {
    ASSERT_TRUE(OpenScene(kDice));
    EXPECT_TRUE(Commons::SceneHandler::mInstance);
    EXPECT_TRUE(Commons::AudioManager::Instance);
    EXPECT_TRUE(Commons::AdManager::Instance);
    EXPECT_TRUE(Commons::PlayerProfilesManager::Instance);
    ASSERT_TRUE(Commons::HelperSceneManager::Instance);
    ASSERT_TRUE(Commons::HelperSceneManager::Instance->mMiniGameDescriptor);
    EXPECT_EQ(Commons::HelperSceneManager::Instance->mMiniGameDescriptor->mGameName, "Stub Dice");
    EXPECT_EQ(Commons::SceneHandler::GetGameName(), "StubDice");
    EXPECT_FALSE(Log::Contains("Load SplashScene"));
    ASSERT_EQ(Commons::GameDescriptors().size(), 1u) << "the Register entry adds its tile";

    // From there the app goes on as after a tile: to the lobby and back into the game.
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 5));
    Commons::SceneHandler::mInstance->LoadScene(kDice);
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen(kDice); }, 5));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(WholeMatch, TheOverlayAndUnknownScenesAreNotStartedIn) {
    registerGame = nullptr;
    EXPECT_FALSE(OpenScene("HelperScene"));
    EXPECT_FALSE(OpenScene("NoSuchScene"));
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(WholeMatch, AutoplayPlaysAWholeMatchAndTheSameSeedGivesTheSameLog) {
    std::vector<std::string> results;
    ExpectSameSeedSameLog([&] {
        if (!StartMatch(kDice, 7)) return false;
        const bool ended = PlayUntil([&] { return Ended(); }, 20000);
        results = MatchResults();
        return ended;
    });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        results[0],
        std::regex(R"(__MatchResult: game=StubDice match=1 winner=(0|1|draw) scores=\d,\d)")))
        << results[0];
    const DiceTable& table = *DiceTable::Instance;
    EXPECT_EQ(table.asked, DiceTable::kRounds);
    EXPECT_EQ(table.humanRolls, DiceTable::kRounds) << "every request answered once";
    EXPECT_EQ(AutoplaySeat::Instance->answered(), DiceTable::kRounds);
    EXPECT_EQ(Log::Count("autoplay: press Roll"), DiceTable::kRounds) << "each roll pressed";
    EXPECT_EQ(AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);

    // Another seed plays another match.
    std::vector<std::string> others;
    for (std::uint64_t seed : {8, 9, 10, 11}) {
        Restart();
        ASSERT_TRUE(StartMatch(kDice, seed));
        ASSERT_TRUE(PlayUntil([&] { return Ended(); }, 20000));
        others.push_back(LogTexts().back());
    }
    EXPECT_NE(std::count(others.begin(), others.end(), others.front()), 4)
        << "four seeds, one match";
}

// What a person could not press: the seat says so once per choice and rolls by the handler, so
// the match still ends.
TEST_F(WholeMatch, AControlThatCannotBePressedLogsAnErrorAndThePlayGoesOn) {
    struct Case {
        const char* name;
        std::function<void(DiceTable&)> spoil;  // run each time the human is asked
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"hidden", [](DiceTable& t) { t.ShowButtons(false); }, "is not active"},
        {"disabled",
         [](DiceTable& t) {
             for (auto& b : t.mButtons) b->GetComponent<engine::Button>()->interactable = false;
         },
         "is not interactable"},
        {"behind a blocking group",
         [](DiceTable& t) {
             SceneObject* root = &t.gameObject();
             if (!root->GetComponent<engine::CanvasGroup>())
                 root->AddComponent<engine::CanvasGroup>()->interactable = false;
         },
         "is not interactable"},
        {"off the screen",
         [](DiceTable& t) {
             for (auto& b : t.mButtons) b->transform().anchoredPosition = {5000, 5000};
         },
         "is off the screen"},
        {"covered",
         [](DiceTable& t) {
             SceneObject* root = &t.gameObject();
             if (root->Find("Cover")) return;
             SceneObject* cover = SceneObject::Create("Cover", root);
             cover->transform().sizeDelta = {2000, 2000};
             cover->AddComponent<engine::Image>();
         },
         "is covered by Cover"},
        {"pressed for nothing",
         [](DiceTable& t) {
             for (auto& b : t.mButtons)
                 b->GetComponent<engine::Button>()->onClick.RemoveAllListeners();
         },
         "the presses changed nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ASSERT_TRUE(StartMatch(kDice, 5));
        ASSERT_TRUE(PlayUntil(
            [&] {
                if (DiceTable* t = DiceTable::Instance.get(); t && t->waiting()) c.spoil(*t);
                return Ended();
            },
            40000));
        EXPECT_EQ(DiceTable::Instance->humanRolls, DiceTable::kRounds);
        EXPECT_EQ(AutoplaySeat::Instance->failures(), DiceTable::kRounds);
        EXPECT_EQ(Log::ErrorCount(), DiceTable::kRounds);
        EXPECT_TRUE(Log::Contains("autoplay: StubDice: roll: roll "));
        EXPECT_TRUE(Log::Contains(c.reason)) << c.reason;
    }
}

// A tap that waits for its control to stop: a button sliding in is pressed once, when it has
// arrived; one that never stops is the error line, and the handler rolls.
TEST_F(WholeMatch, ATapCanWaitForItsControlToStopMoving) {
    gRollWhenStill = true;
    for (const bool forever : {false, true}) {
        SCOPED_TRACE(forever ? "never stops" : "slides in");
        Restart();
        ASSERT_TRUE(StartMatch(kDice, 5));
        int asked = 0;
        ASSERT_TRUE(PlayUntil(
            [&] {
                DiceTable* t = DiceTable::Instance.get();
                if (t && t->waiting() && (forever || t->asked != asked)) {
                    asked = t->asked;
                    for (auto& b : t->mButtons)
                        engine::tw::AnchorPos(b->transform(), b->transform().anchoredPosition,
                                              0.5f);
                }
                return Ended();
            },
            40000));
        EXPECT_EQ(DiceTable::Instance->humanRolls, DiceTable::kRounds);
        EXPECT_EQ(AutoplaySeat::Instance->failures(), forever ? DiceTable::kRounds : 0);
        EXPECT_EQ(Log::Count("is still moving"), forever ? DiceTable::kRounds : 0);
        EXPECT_EQ(Log::Count("autoplay: press Roll"), forever ? 0 : DiceTable::kRounds);
    }
    gRollWhenStill = false;
}

// A control only partly in view (a card fanned under the next) is pressed where it shows; a
// press point under something else is refused with the reason.
TEST_F(WholeMatch, APartlyCoveredControlIsPressedWhereItShows) {
    for (const bool onTheCover : {false, true}) {
        SCOPED_TRACE(onTheCover ? "pressed on the cover" : "pressed where it shows");
        Restart();
        PlaySeat0([onTheCover] {
            DiceTable* t = DiceTable::Instance.get();
            SceneObject* root = &t->gameObject();
            // A cover over the right three quarters of the first roll button.
            if (!root->Find("Cover")) {
                SceneObject* cover = SceneObject::Create("Cover", root);
                const engine::RectTransform& b = t->mButtons[0]->transform();
                cover->transform().sizeDelta = {90, 120};
                cover->transform().anchoredPosition = {b.anchoredPosition.x + 15,
                                                       b.anchoredPosition.y};
                cover->AddComponent<engine::Image>();
            }
            engine::Handle<DiceTable> h(t);
            Commons::AutoplayChoice c = RollChoice(h, 1);
            // The button's uncovered left part, or its covered centre.
            c.actions = {Commons::AutoplayAction::TapAt(
                Commons::TargetOf(h->mButtons[0]),
                [h, onTheCover]() -> std::optional<engine::Vec2> {
                    if (!h) return std::nullopt;
                    return AutoplaySeat::PointOn(*h->mButtons[0], {onTheCover ? 0.5f : 0.1f, 0.5f});
                })};
            AutoplaySeat::Instance->Play(std::move(c));
        });
        ASSERT_TRUE(StartMatch(kDice, 4));
        ASSERT_TRUE(PlayUntil([&] { return Ended(); }, 40000));
        EXPECT_EQ(DiceTable::Instance->humanRolls, DiceTable::kRounds);
        EXPECT_EQ(AutoplaySeat::Instance->failures(), onTheCover ? DiceTable::kRounds : 0);
        EXPECT_EQ(Log::Count("is covered by Cover"), onTheCover ? DiceTable::kRounds : 0);
        EXPECT_EQ(Log::Count("autoplay: press Roll1Button"), onTheCover ? 0 : DiceTable::kRounds);
    }
}

// The press goes to whatever the finger lands on: a hit on the object around the target (the
// button around a label that takes no touch) is no press of the target.
TEST_F(WholeMatch, AHitOnTheTargetsParentIsNoPressOfTheTarget) {
    PlaySeat0([] {
        engine::Handle<DiceTable> h(DiceTable::Instance.get());
        SceneObject* button = h->mButtons[0].get();
        if (!button->Find("Label")) SceneObject::Create("Label", button);
        Commons::AutoplayChoice c = RollChoice(h, 1);
        c.actions = {Commons::AutoplayAction::Tap(
            [h]() -> SceneObject* { return h ? h->mButtons[0]->Find("Label") : nullptr; })};
        AutoplaySeat::Instance->Play(std::move(c));
    });
    ASSERT_TRUE(StartMatch(kDice, 4));
    ASSERT_TRUE(PlayUntil([&] { return Ended(); }, 40000));
    EXPECT_EQ(DiceTable::Instance->humanRolls, DiceTable::kRounds);
    EXPECT_EQ(AutoplaySeat::Instance->failures(), DiceTable::kRounds);
    EXPECT_EQ(Log::Count("Label is covered by Roll1Button"), DiceTable::kRounds);
    EXPECT_EQ(Log::Count("autoplay: press"), 0);
}

// Exploring: at a decision the seat now and then makes another choice on offer instead of the
// bot's, drawn from the run's root, so the same seed replays it. A choice that leaves the
// decision open (the hint) is followed by the decision again, and the match still ends.
TEST_F(WholeMatch, TheSeatNowAndThenMakesAnotherChoiceOnOffer) {
    gOfferOthers = true;
    struct Case {
        double chance;
        bool allExplored;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{0.3, false}}) {
        SCOPED_TRACE(c.chance);
        int explored = 0;
        int hints = 0;
        ExpectSameSeedSameLog([&] {
            AutoplaySeat::SetExploring(c.chance);
            explored = hints = 0;
            for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                Restart();
                AutoplaySeat::SetExploring(c.chance);
                if (!StartMatch(kDice, seed)) return false;
                if (!PlayUntil([&] { return Ended(); }, 40000)) return false;
                const DiceTable& t = *DiceTable::Instance;
                EXPECT_EQ(t.humanRolls, DiceTable::kRounds);
                EXPECT_EQ(AutoplaySeat::Instance->answered(), DiceTable::kRounds)
                    << "a decision asked again is no new request";
                EXPECT_EQ(AutoplaySeat::Instance->failures(), 0);
                EXPECT_EQ(Log::ErrorCount(), 0);
                EXPECT_EQ(Log::Count("autoplay: explore roll: ask for a hint"), t.hints);
                EXPECT_EQ(Log::Count("autoplay: press HintButton"), t.hints);
                if (c.allExplored) {
                    EXPECT_EQ(Log::Count("autoplay: explore roll: roll "), DiceTable::kRounds);
                }
                explored += AutoplaySeat::Instance->explored();
                hints += t.hints;
            }
            return true;
        });
        EXPECT_EQ(Log::Count("autoplay: explore"), AutoplaySeat::Instance->explored());
        if (c.chance == 0) {
            EXPECT_EQ(explored, 0);
        } else {
            EXPECT_GT(explored, 0);
        }
        if (c.allExplored) {
            EXPECT_GT(hints, 0);
        }
    }
    gOfferOthers = false;
}

// A run whose seat left the table for the lobby (as a refill declined leaves it) plays on: the
// rating prompt that opens there is closed with its button, and the tile of the game left opens
// it again. The lobby reached otherwise waits for the player.
TEST_F(WholeMatch, FromTheLobbyTheRunGoesBackToTheTableItsSeatLeft) {
    for (const bool bySeat : {true, false}) {
        SCOPED_TRACE(bySeat ? "left by the seat" : "left otherwise");
        Restart();
        // The seat's choice that leaves: the lobby is loaded once it was pressed.
        PlaySeat0([bySeat] {
            engine::Handle<DiceTable> h(DiceTable::Instance.get());
            Commons::AutoplayChoice c = HintChoice(h);
            c.decidesAgain = false;
            c.leavesTable = bySeat;
            AutoplaySeat::Instance->Play(std::move(c));
        });
        ASSERT_TRUE(StartMatch(kDice, 3));
        ASSERT_TRUE(PlayUntil([] { return DiceTable::Instance && DiceTable::Instance->hints >= 1; },
                              20000));
        PlaySeat0(nullptr);
        Commons::SceneHandler::mInstance->LoadLobbyScene();
        ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 5));
        EXPECT_EQ(rt->RunUntil([] { return Commons::IsSceneOpen(kDice); }, 30), bySeat);
        EXPECT_EQ(Log::Count("autoplay: press CloseButton"), bySeat ? 1 : 0)
            << "the rating prompt, closed";
        EXPECT_EQ(Log::Count("autoplay: press GameButton Stub Dice 0"), bySeat ? 1 : 0);
        if (bySeat) {
            ASSERT_TRUE(PlayUntil([&] { return Ended(); }, 20000));
        }
        EXPECT_EQ(Log::ErrorCount(), 0);
    }
}

// Two tiles may open one scene: the named one gives the overlay its descriptor.
TEST_F(WholeMatch, TheNamedTileOfASharedSceneIsTheOneTheOverlayKeeps) {
    registerGame = [](engine::SceneManager& scenes) {
        Commons::RegisterGame(
            scenes, kDice, [](engine::Scene& s) { BuildDiceTable(s, true); }, DiceDescriptor);
        Commons::AddGameDescriptor([] {
            Commons::MiniGameDescriptor d = DiceDescriptor();
            d.mGameName = "Stub Dice Doubles";
            return d;
        });
    };
    for (const char* tile : {"", "Stub Dice Doubles", "Stub Dice"}) {
        Restart();
        gameName = tile;
        ASSERT_TRUE(OpenScene(kDice));
        ASSERT_TRUE(Commons::HelperSceneManager::Instance->mMiniGameDescriptor);
        EXPECT_EQ(Commons::HelperSceneManager::Instance->mMiniGameDescriptor->mGameName,
                  *tile ? tile : "Stub Dice");
    }
}

TEST_F(WholeMatch, ACallbackPlaysSeatZero) {
    PlaySeat0([] { DiceTable::Instance->OnHumanRoll(7); });  // a roll no bot can beat
    ASSERT_TRUE(StartMatch(kDice, 3));
    ASSERT_TRUE(PlayUntil([&] { return Ended(); }, 20000));
    EXPECT_EQ(MatchResults().at(0), "__MatchResult: game=StubDice match=1 winner=0 scores=5,0");
}

TEST_F(WholeMatch, AutoplayClosesAdvertsAsAPlayerWould) {
    ASSERT_TRUE(StartMatch(kDice, 3));
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    ASSERT_TRUE(ads && ads->service());
    ASSERT_TRUE(rt->RunUntil(
        [&] {
            ads->ShowInterstitialAd();
            return ads->service()->showing() != nullptr;
        },
        30));
    EXPECT_FALSE(ads->service()->showing()->canClose());
    Advance(0.5);
    ASSERT_TRUE(ads->service()->showing()) << "closed before its countdown ended";
    // Only the seat closes it here: nothing else in this test touches the advert.
    EXPECT_TRUE(rt->RunUntil([&] { return ads->service()->showing() == nullptr; }, 30));

    // A rewarded advert may close at once, but a player closes it only once it has paid.
    int rewards = 0;
    ASSERT_TRUE(rt->RunUntil([&] { return ads->CanShowRewardedAd(); }, 30));
    ads->ShowRewardedAd([&] { ++rewards; });
    ASSERT_TRUE(ads->service()->showing());
    Advance(0.5);
    ASSERT_TRUE(ads->service()->showing()) << "closed before its reward";
    EXPECT_TRUE(rt->RunUntil([&] { return ads->service()->showing() == nullptr; }, 60));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Log::Count("autoplay: press Close"), 2) << "both closed by their button";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(WholeMatch, ASceneWithoutAutoplayLogsSoAndItsHumanWaits) {
    UseTable(false);
    ASSERT_TRUE(StartMatch(kDice, 3));
    ASSERT_TRUE(rt->RunUntil([] { return Log::Contains("has no autoplay"); }, 2));
    EXPECT_TRUE(Log::Contains("__Autoplay: StubDiceScene has no autoplay"));
    EXPECT_FALSE(PlayUntil([&] { return Ended(); }, 2000));
    EXPECT_EQ(DiceTable::Instance->asked, 1);
    EXPECT_EQ(DiceTable::Instance->humanRolls, 0);
}

TEST_F(WholeMatch, TheSeedIsSetJustBeforeTheTableIsBuilt) {
    std::vector<std::string> built;
    Commons::SetBeforeTableHook([&built](const std::string& scene) { built.push_back(scene); });
    registerGame = [](engine::SceneManager& scenes) {
        Commons::RegisterGame(
            scenes, kDice, [](engine::Scene& s) { BuildDiceTable(s, true); }, DiceDescriptor);
        Commons::RegisterGame(
            scenes, "", [](engine::Scene&) {}, DiceDescriptor);
    };
    // OpenScene clears nothing it was given: the hook stays.
    ASSERT_TRUE(OpenScene(kDice));
    EXPECT_EQ(built, std::vector<std::string>{kDice});
    EXPECT_TRUE(Log::Contains("__RegisterGame: '' needs a scene name"));
    EXPECT_EQ(Commons::GameDescriptors().size(), 1u);
}

TEST(MatchResultLine, ReadsAsAScriptExpects) {
    struct Case {
        std::string winner;
        std::vector<double> scores;
        const char* line;
    };
    const Case cases[] = {
        {"0", {152, 98}, "__MatchResult: game=G match=2 winner=0 scores=152,98"},
        {"1", {3.1, -2.5}, "__MatchResult: game=G match=2 winner=1 scores=3.1,-2.5"},
        {"draw",
         {1000000, 0, -0.0},
         "__MatchResult: game=G match=2 winner=draw scores=1000000,0,0"},
        {"1", {}, "__MatchResult: game=G match=2 winner=1 scores="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Commons::MatchResultLine("G", 2, c.winner, c.scores), c.line);
    }
}

}  // namespace
