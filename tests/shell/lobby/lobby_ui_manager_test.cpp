// The lobby's tiles, shine, header, advert area and share button on a small hand-made lobby
// (no art), so each case shows its rule and builds in a moment.
#include "shell/lobby/lobby_ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/paint.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_walk.h"
#include "platform/share_sheet.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/app_settings.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/services/scene_handler.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace Commons;
using engine::SceneObject;
using engine::Vec2;

// Used for the tile template and for the filler, so a filler that takes a free cell keeps this
// size while one in a row of its own must grow.
constexpr Vec2 kTile{450, 400};

// A blank 4 x 4 picture. Separate calls give separate sprites, so the tests can tell by pointer
// which one an image holds.
engine::SpritePtr TinySprite(const std::string& name) {
    return engine::paint::ToSprite(name, engine::paint::NewTexture(4, 4, name));
}

// Stubs share one scene name and differ by game name, so a log line or a tile's text tells which
// was used: Stub(3) is called "Stub 3". Without a logo the sprite stays null.
MiniGameDescriptorPtr Stub(int i, bool logo = true, bool cardGame = true) {
    auto d = std::make_shared<MiniGameDescriptor>();
    d->mSceneName = "StubGameScene";
    d->mGameName = engine::Cat("Stub ", i);
    d->mIsCardGame = cardGame;
    if (logo) d->mGameLogoSprite = TinySprite(d->mGameName);
    return d;
}

std::vector<MiniGameDescriptorPtr> Stubs(int n) {
    std::vector<MiniGameDescriptorPtr> list;
    for (int i = 0; i < n; ++i) list.push_back(Stub(i));
    return list;
}

SceneObject* Box(const char* name, SceneObject* parent, Vec2 size) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform().sizeDelta = size;
    return o;
}

// A lobby as the scene lays it out, with plain pictures: the tile template, a scroll view of
// viewHeight, the filler, the footer and the advert area.
LobbyUIManager* MakeLobby(SceneObject* parent, std::vector<MiniGameDescriptorPtr> descriptors,
                          float viewHeight = 1500) {
    SceneObject* root = Box("Lobby", parent, {1080, 1920});
    SceneObject* tpl = Box("Template", root, kTile);
    // The template is switched off so that it is not taken for a tile of the lobby; the tiles are
    // read from mGameButtons instead.
    tpl->SetActive(false);
    tpl->AddComponent<engine::Image>();
    tpl->AddComponent<engine::Button>();
    auto* button = tpl->AddComponent<GameButton>();
    button->mGameIconImage = Box("Icon", tpl, {400, 360})->AddComponent<engine::Image>();
    button->mGameNameText = Box("Name", tpl, {400, 300})->AddComponent<engine::Text>();
    SceneObject* shine = Box("Shine", tpl, {400, 360});
    shine->AddComponent<engine::RectMask>();
    auto* uiShine = shine->AddComponent<UIShine>();
    uiShine->mShineTrans = &Box("Band", shine, {100, 400})->transform();
    // Off means not shining: Shining() counts tiles by whether this object is active, so a tile
    // must begin with it off.
    shine->SetActive(false);
    button->mUIShine = uiShine;

    SceneObject* scroll = Box("Scroll", root, {1080, viewHeight});
    scroll->AddComponent<engine::Image>()->color = engine::Color::Clear();
    scroll->AddComponent<engine::RectMask>();
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = SceneObject::Create("Content", scroll);
    // Anchored along the top edge with its pivot there, the content is as wide as the view and
    // grows downwards. That is why tile positions in the grid test have negative y, and why the
    // height alone has to be set.
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    content->transform().sizeDelta = {0, 0};
    scrollRect->content = &content->transform();
    // The filler shares a parent with the tiles, so it counts among the siblings: eight tiles make
    // nine children.
    SceneObject* filler = Box("MoreGamesComingSoon", content, kTile);

    auto* lobby = root->AddComponent<LobbyUIManager>();
    // The fields are filled in before the next frame, because that frame runs Start and the lobby
    // builds its tiles from them.
    lobby->mMiniGameDescriptors = std::move(descriptors);
    lobby->mGameButtonPr = button;
    lobby->mGameButtonParent = &content->transform();
    lobby->mScrollRect = scrollRect;
    lobby->mMoreGamesComingSoonTrans = &filler->transform();
    lobby->mMoreGamesComingSoonImage = filler->AddComponent<engine::Image>();
    lobby->mLargeMoreGamesComingSoonSprite = TinySprite("Large");
    lobby->mFooterTrans = &Box("Footer", root, {1080, 170})->transform();
    // This height and the footer's 170 above are the ad and footer figures of the grid test, so
    // they must be changed together.
    lobby->mAdAreaTrans = &Box("AdArea", root, {1080, 130})->transform();
    SceneObject* holder = Box("BottomAdHolder", root, {1080, 130});
    // Starts hidden, so the advert test can see it appear when a banner is reported.
    holder->SetActive(false);
    lobby->mBottomAdHolderTrans = &holder->transform();
    return lobby;
}

class LobbyTest : public shell_testing::ShellTest {
protected:
    // Builds the lobby and runs one frame, so callers get it with its tiles in place. A test that
    // has to attach more before Start calls MakeLobby itself.
    LobbyUIManager* Build(std::vector<MiniGameDescriptorPtr> descriptors, float viewHeight = 1500) {
        LobbyUIManager* lobby = MakeLobby(canvas, std::move(descriptors), viewHeight);
        rt->Frame(1.0 / 60);  // Start
        return lobby;
    }
    // Counts the tiles whose shine object is active, passing over empty handles. It looks at the
    // objects themselves and so does not rely on what shiningButton() reports.
    static int Shining(const LobbyUIManager& lobby) {
        return static_cast<int>(std::count_if(
            lobby.mGameButtons.begin(), lobby.mGameButtons.end(),
            [](const auto& b) { return b && b->mUIShine->gameObject().activeSelf(); }));
    }
};

// ---- The grid ----

struct GridCase {
    int descriptors;
    int rows;
    // The filler's expected centre, measured from the top middle of the content like the tiles'
    // own positions.
    Vec2 fillerPos;
    Vec2 fillerSize;
    float contentHeight;
    bool largeFiller;
};

TEST_F(LobbyTest, TheGridHasTwoTilesARowAndTheFillerEndsIt) {
    // Tile 450 x 400 on a 1080-wide canvas: the gap is 45, the cells' centres 247.5 off the middle.
    const float gap = 20, ad = 130, footer = 170;
    // The centre of row k: half a tile, then a tile and a gap for each row above, plus the gap at
    // the top. Row 0 is at -220, row 1 at -640 and row 3 at -1480.
    const auto rowY = [&](int k) { return -(200 + 400.0f * k + gap * (k + 1)); };
    // Seven tiles leave the eighth cell free, so the filler takes it at the normal size and the
    // content is 1600 + 100 + 130 + 170 = 2000 high. Eight fill their rows, so the filler gets a
    // wide row of its own and the height becomes 2400. With none, the filler's row stands alone:
    // 20 + 130 + 170 + 400 = 720.
    const GridCase cases[] = {
        {7, 4, {247.5f, rowY(3)}, kTile, 400 * 4 + gap * 5 + ad + footer, false},
        {8, 4, {0, rowY(4)}, {935, 400}, 400 * 4 + gap * 5 + ad + footer + 400, true},
        {0, 0, {0, rowY(0)}, {935, 400}, gap + ad + footer + 400, true},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.descriptors);
        LobbyUIManager* lobby = Build(Stubs(c.descriptors));
        // Two tiles take 900 of the 1080, leaving 180: 45 between them and 67.5 at either side.
        EXPECT_FLOAT_EQ(lobby->xGapPerGameButton(), 45);
        // Asserted, not just expected, because the loop below indexes the list by the same count.
        ASSERT_EQ(static_cast<int>(lobby->mGameButtons.size()), c.descriptors);
        for (int i = 0; i < c.descriptors; ++i) {
            const Vec2 p =
                lobby->mGameButtons[static_cast<std::size_t>(i)]->transform().anchoredPosition;
            // Even tiles go left and odd ones right, two to a row. Tile 5 is at the right of row
            // 2, at x 247.5 and y -1060.
            EXPECT_FLOAT_EQ(p.x, i % 2 == 0 ? -247.5f : 247.5f) << i;
            EXPECT_FLOAT_EQ(p.y, rowY(i / 2)) << i;
        }
        const engine::RectTransform& filler = *lobby->mMoreGamesComingSoonTrans;
        EXPECT_FLOAT_EQ(filler.anchoredPosition.x, c.fillerPos.x);
        EXPECT_FLOAT_EQ(filler.anchoredPosition.y, c.fillerPos.y);
        EXPECT_FLOAT_EQ(filler.sizeDelta.x, c.fillerSize.x);
        EXPECT_FLOAT_EQ(filler.sizeDelta.y, c.fillerSize.y);
        EXPECT_EQ(
            lobby->mMoreGamesComingSoonImage->sprite == lobby->mLargeMoreGamesComingSoonSprite,
            c.largeFiller);
        EXPECT_FLOAT_EQ(lobby->mGameButtonParent->sizeDelta.y, c.contentHeight);
        // Removed at once, so that the next case starts on a canvas without this lobby's objects.
        SceneObject::DestroyImmediate(&lobby->gameObject());
    }
}

TEST_F(LobbyTest, ATileShowsTheLogoAloneForACardGameAndTheNameWithoutALogo) {
    // One stub for each branch: no logo, a card game with a logo, and another kind of game with a
    // logo.
    LobbyUIManager* lobby = Build({Stub(0, false), Stub(1, true, true), Stub(2, true, false)});
    const GameButton& text = *lobby->mGameButtons[0];
    EXPECT_FALSE(text.mGameIconImage->gameObject().activeSelf());
    EXPECT_EQ(text.mGameIconImage->sprite, nullptr);
    EXPECT_EQ(text.mGameIconImage->color, engine::Color::Black());
    EXPECT_EQ(text.mGameNameText->text, "Stub 0");

    const GameButton& card = *lobby->mGameButtons[1];
    EXPECT_TRUE(card.mGameIconImage->gameObject().activeSelf());
    EXPECT_EQ(card.mGameIconImage->sprite, lobby->mMiniGameDescriptors[1]->mGameLogoSprite);
    EXPECT_EQ(card.mGameIconImage->color, engine::Color::White());
    // The logo of a card game stands alone, so the text is emptied and the template's text does
    // not show through.
    EXPECT_EQ(card.mGameNameText->text, "");

    // Having a logo is not enough to drop the name: a game that is not a card game keeps it.
    EXPECT_EQ(lobby->mGameButtons[2]->mGameNameText->text, "Stub 2");
}

// ---- A tap ----

class LobbyTapTest : public LobbyTest {
protected:
    LobbyTapTest() {
        // The builder stores the lobby in the fixture when the scene is loaded, so the member is
        // null until LoadSceneNow has run below.
        rt->scenes().Register("LobbyScene", [this](engine::Scene& scene) {
            SceneObject* root = SceneObject::CreateIn("LobbyCanvas", scene);
            root->AddComponent<engine::Canvas>();
            lobby = MakeLobby(root, {Stub(0), Stub(1)});
        });
        rt->scenes().Register("StubGameScene",
                              [](engine::Scene& scene) { SceneObject::CreateIn("Table", scene); });
        rt->scenes().Register(HelperSceneName, [](engine::Scene& scene) {
            SceneObject::CreateIn("Overlay", scene)->AddComponent<HelperSceneManager>();
        });
        SceneObject* handler = SceneObject::Create("SceneHandler");
        handler->AddComponent<SceneHandler>();
        rt->scenes().LoadSceneNow("LobbyScene");
        // Additive, so the overlay joins the lobby; a plain load would replace it.
        rt->scenes().LoadSceneNow(HelperSceneName, engine::LoadSceneMode::Additive);
        rt->Frame(1.0 / 60);
        // Drops what the setup logged, so the counts and positions in the test come from the taps
        // alone.
        engine::Log::ClearLines();
    }
    // The position of the first line holding the fragment, or -1 when none does. The test compares
    // these positions to prove an order of events.
    static int Index(const std::vector<engine::LogLine>& lines, const std::string& fragment) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    LobbyUIManager* lobby = nullptr;
};

TEST_F(LobbyTapTest, ATapLoadsTheGameThenHandsItToTheOverlayAndASecondTapDoesNothing) {
    ASSERT_TRUE(HelperSceneManager::Instance);
    GameButton* first = lobby->mGameButtons[0].get();
    // Called directly with no frame after it, so the lines read below were all written within the
    // click itself.
    first->OnClick();

    const std::vector<engine::LogLine> lines = engine::Log::Lines();
    const int click = Index(lines, "__GameButtonClick: Stub 0");
    const int load = Index(lines, "__LoadScene: activeSceneName = LobbyScene");
    const int started = Index(lines, "__GameButtonClick: LoadScene StubGameScene started");
    const int setGame = Index(lines, "__SetGame: mMiniGameDescriptor = Stub 0");
    const int done = Index(lines, "__GameButtonClick: SetGame done");
    // With this one at 0 or more, the rising chain below also proves that the others were found,
    // since a missing line would be -1 and break it.
    ASSERT_GE(click, 0);
    EXPECT_LT(click, load);
    EXPECT_LT(load, started);
    EXPECT_LT(started, setGame);
    EXPECT_LT(setGame, done);
    // The click has only begun the change; the scenes are swapped in later frames, which leaves a
    // window for further taps.
    EXPECT_TRUE(SceneHandler::mInstance->mIsChangingScenes);

    // A second tap on either tile while the change runs.
    lobby->mGameButtons[1]->OnClick();
    first->OnClick();
    // Three taps in all, one accepted and two turned away. The overlay must not be given a second
    // game while the first is still loading.
    EXPECT_EQ(engine::Log::Count("__SetGame: "), 1);
    EXPECT_EQ(engine::Log::Count("__GameButtonClick: SetGame skipped"), 2);
    // The tap on the other tile offered Stub 1, so a wrongly accepted tap would show here.
    EXPECT_EQ(HelperSceneManager::Instance->mMiniGameDescriptor->mGameName, "Stub 0");

    Advance(2);
    EXPECT_FALSE(SceneHandler::mInstance->mIsChangingScenes);
    EXPECT_NE(rt->scenes().GetSceneByName("StubGameScene"), nullptr);
    // The game took the lobby's place, so the lobby pointer in the fixture must not be used from
    // here on.
    EXPECT_EQ(rt->scenes().GetSceneByName("LobbyScene"), nullptr);
    EXPECT_EQ(engine::Log::Count("__LoadSceneRoutine: oldSceneName"), 1);
    EXPECT_EQ(HelperSceneManager::Instance->mMiniGameDescriptor->mGameName, "Stub 0");
}

// ---- The shine ----

TEST_F(LobbyTest, OneVisibleTileShinesAtATimeOnRealTime) {
    engine::Time::SetTimeScale(0);  // a paused game still shines
    LobbyUIManager* lobby = Build(Stubs(8));
    // The first pick is made during the frame that Build runs, without waiting for a delay.
    ASSERT_EQ(Shining(*lobby), 1);
    GameButton* first = lobby->shiningButton();
    ASSERT_NE(first, nullptr);
    // At the top (p = 1) only tiles in the first 35% of the list count as visible: 0 to 3 of 9.
    EXPECT_LE(first->gameObject().GetSiblingIndex(), 3);

    int changes = 0;
    GameButton* last = first;
    // Looks once a second, so two tiles left shining together at any of these moments would be
    // caught.
    for (int step = 0; step < 40; ++step) {
        Advance(1);
        EXPECT_LE(Shining(*lobby), 1);
        if (lobby->shiningButton() != last) ++changes;
        last = lobby->shiningButton();
    }
    // A new pick every 5 to 9 seconds; the same tile may be picked again.
    EXPECT_GE(engine::Log::Count("__ShineRandomButton: shine off"), 4);
    // Over 40 seconds, rounds of 9 seconds fit four times and rounds of 5 seconds eight times,
    // which gives the two limits.
    EXPECT_LE(engine::Log::Count("__ShineRandomButton: shine off"), 8);
    EXPECT_EQ(Shining(*lobby), 1);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(LobbyTest, AGridShorterThanTheViewCountsAsSeenFromTheTop) {
    // The scroll view reports 0 when there is nothing to scroll; its top tiles still shine.
    LobbyUIManager* lobby = Build(Stubs(2), 1500);
    // Confirms the premise: one row of tiles and the filler's row come to 400 + 40 + 130 + 170 +
    // 400 = 1140, less than the view's 1500.
    ASSERT_LT(lobby->mGameButtonParent->sizeDelta.y, 1500);
    EXPECT_EQ(Shining(*lobby), 1);
}

TEST_F(LobbyTest, WithNoVisibleTileTheShineTriesAgainAfterTheNextDelay) {
    // Two tiles and the filler's row in a short view: at the bottom (p = 0) the band reaches
    // only the filler, which never shines.
    LobbyUIManager* lobby = Build(Stubs(2), 300);
    // The same 1140 of content in a view of 300 can scroll, and it starts at the top where the
    // tiles count as visible.
    ASSERT_EQ(Shining(*lobby), 1);
    lobby->mScrollRect->SetVerticalNormalizedPosition(0);
    engine::Log::ClearLines();
    // Ten seconds is longer than the longest delay of 9, so at least one new pick is tried in this
    // position.
    Advance(10);
    EXPECT_TRUE(engine::Log::Contains("__ShineRandomButton: no visible tile; trying again later"));
    EXPECT_EQ(Shining(*lobby), 0);
    lobby->mScrollRect->SetVerticalNormalizedPosition(1);
    Advance(10);
    // Finding no tile must not end the cycle: back at the top, the next delay brings a shine again
    // without a restart.
    EXPECT_EQ(Shining(*lobby), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// ---- Header, advert area, share ----

TEST_F(LobbyTest, TheHeaderShowsTheStoredProfileAndStoresAChangedIndex) {
    auto* store = SceneObject::Create("Profiles")->AddComponent<PlayerProfilesManager>();
    for (int i = 0; i < 4; ++i)
        store->mAllPlayerAvatarSprites.push_back(TinySprite(engine::Cat("A", i)));
    for (int i = 0; i < 3; ++i)
        store->mAllCircularFrameSprites.push_back(TinySprite(engine::Cat("F", i)));
    // Stored before the lobby exists, so the first frame has to read it from the store. The frame
    // index is left alone and is expected to be 0 below.
    store->SetClientAvatarIndex(2);
    store->SetClientName("Ann");
    SceneObject* header = SceneObject::Create("Header", canvas);
    auto* avatar = SceneObject::Create("Avatar", header)->AddComponent<engine::Image>();
    auto* frame = SceneObject::Create("Frame", header)->AddComponent<engine::Image>();
    auto* name = SceneObject::Create("Name", header)->AddComponent<engine::Text>();
    // MakeLobby and not Build, because the header's images and text must be attached before the
    // frame that runs Start.
    LobbyUIManager* lobby = MakeLobby(canvas, {});
    lobby->mAvatarImages.emplace_back(avatar);
    lobby->mFrameImages.emplace_back(frame);
    lobby->mNameTexts.emplace_back(name);
    rt->Frame(1.0 / 60);

    EXPECT_EQ(avatar->sprite, store->mAllPlayerAvatarSprites[2]);
    EXPECT_EQ(frame->sprite, store->mAllCircularFrameSprites[0]);
    EXPECT_EQ(name->text, "Ann");
    const std::string stored = engine::Prefs::GetString(PlayerProfilesManager::PlayerAvatarKey);
    lobby->SetAvatarIndex(2);
    EXPECT_EQ(engine::Prefs::GetString(PlayerProfilesManager::PlayerAvatarKey), stored)
        << "the same index is not written again";
    // A changed index has to reach both places: the picture in the header and the stored profile.
    lobby->SetFrameIndex(1);
    EXPECT_EQ(frame->sprite, store->mAllCircularFrameSprites[1]);
    EXPECT_EQ(store->ClientFrameIndex(), 1);
}

TEST_F(LobbyTest, TheAdvertAreaFollowsTheBannerWhileTheLobbyLives) {
    auto* ads = SceneObject::Create("AdManager")->AddComponent<AdManager>();
    // Lets the advert manager start before the lobby is built and takes up its callback.
    rt->Frame(1.0 / 60);
    LobbyUIManager* lobby = Build({});
    SceneObject& holder = lobby->mBottomAdHolderTrans->gameObject();
    EXPECT_FALSE(holder.activeSelf());
    // Calls the callback directly, in place of a real banner, so the holder's answer can be
    // checked without a frame in between.
    ads->OnBannerAdVisibilityChange(true);
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_TRUE(engine::Log::Contains("__ToggleAdHolder: isBannerOn = True"));
    ads->OnBannerAdVisibilityChange(false);
    EXPECT_FALSE(holder.activeSelf());

    SceneObject::Destroy(&lobby->gameObject());
    // Destroy takes effect with the frame, not at the call. The advert manager lives on, so the
    // lobby must have let go of the callback by then, or the next banner would call into a lobby
    // that is gone.
    rt->Frame(1.0 / 60);
    EXPECT_FALSE(static_cast<bool>(ads->OnBannerAdVisibilityChange));
}

TEST_F(LobbyTest, ShareClicksThenSharesTheInvitationAtTheEndOfTheFrame) {
    std::vector<platform::ShareRequest> shared;
    // The hook writes into shared by reference. It is declared after the list and so is destroyed
    // before it.
    shell_testing::ScopedHook hook(&platform::ShareSheet::SetTestHook,
                                   [&](const platform::ShareRequest& r, std::string&) {
                                       shared.push_back(r);
                                       return true;
                                   });
    SceneObject* services = SceneObject::Create("Services");
    services->AddComponent<SettingsManager>();
    auto* clips = services->AddComponent<AudioClipsHolder>();
    // The clip is silent but named, and PlaysOf finds it by that name to count the click.
    clips->mButtonClickAudioClip = AudioClip{shell_testing::Silence("click"), 1, false};
    services->AddComponent<AudioManager>();
    LobbyUIManager* lobby = Build({});

    // From a component's update, as a button's click arrives.
    struct Clicker : engine::Component {
        // A handle can be tested for a lobby that has gone, as Update does before it clicks.
        engine::Handle<LobbyUIManager> lobby;
        std::vector<platform::ShareRequest>* shared = nullptr;
        // A value that no real count here reaches. Starting at 0 would let the test pass even if
        // Update never ran.
        std::size_t sharedDuringFrame = 99;
        // Update runs in each frame, and the later wait runs many, so this keeps it to one share.
        bool done = false;
        void Update() override {
            if (done || !lobby) return;
            done = true;
            lobby->OnShareButtonClick();
            // Read straight after the click in the same update, so it shows whether the request
            // went out at once or was held back.
            sharedDuringFrame = shared->size();
        }
    };
    auto* clicker = SceneObject::Create("Clicker")->AddComponent<Clicker>();
    clicker->lobby = lobby;
    clicker->shared = &shared;
    // One frame covers both the click in Update and the share at the frame's end, so the request
    // is there when this returns.
    rt->Frame(1.0 / 60);
    EXPECT_EQ(clicker->sharedDuringFrame, 0u) << "the sheet waits for the frame's end";
    EXPECT_EQ(shell_testing::PlaysOf("click"), 1);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].subject, engine::Application::productName());
    EXPECT_EQ(shared[0].text, "Let's play together!\n" + AppSettings::Current().storePageUrl);
    // The clipboard has no separate subject field, so the product name becomes the first line
    // above the message.
    EXPECT_EQ(platform::ShareSheet::ClipboardText(shared[0]),
              engine::Application::productName() + "\nLet's play together!\n" +
                  AppSettings::Current().storePageUrl);
    SceneObject* toast = SceneObject::FindByName("ShareToast");
    ASSERT_NE(toast, nullptr) << "a toast says it was copied";
    EXPECT_EQ(toast->Find("Toast/Message/Text")->GetComponent<engine::Text>()->text,
              platform::ShareSheet::kSharedToast);
    // Four seconds outlasts the toast, which must remove its object and not merely fade.
    Advance(4);
    EXPECT_EQ(SceneObject::FindByName("ShareToast"), nullptr) << "and goes";
}

}  // namespace
