// A game scene's end: the scene handler in a stub game scene "CrazyEightsScene", analytics that
// is ready, adverts with interstitials loaded, the table's services with named win and lose
// clips, and light seat widgets (a holder, a name label, no pictures).
#pragma once

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sdl/fonts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"
#include "shell/overlay/scoreboard_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/scene_handler.h"
#include "tests/shell/table/table_fixture.h"
#include "tests/support/temp_dir.h"

namespace game_over_testing {

class GameOverTest : public table_testing::TableTest {
protected:
    GameOverTest() {
        engine::sdl::InstallFonts();
        engine::Application::SetDataPath(dir.str());
        rt->scenes().Register("CrazyEightsScene", [](engine::Scene&) {});
        rt->scenes().Register("LobbyScene", [](engine::Scene&) {});
        rt->scenes().LoadSceneNow("CrazyEightsScene", engine::LoadSceneMode::Additive);
        handler =
            engine::SceneObject::Create("SceneHandler")->AddComponent<Commons::SceneHandler>();
        analytics =
            engine::SceneObject::Create("Analytics")->AddComponent<Commons::AnalyticsManager>();
        ads = engine::SceneObject::Create("Ads")->AddComponent<Commons::AdManager>();
        Advance(3);  // analytics is ready and two interstitials are loaded
    }

    // Seat i: a holder the result panel can take, a name label, the turn highlight left out.
    Commons::PlayerProfile* MakeSeat(int i, const std::string& name) {
        engine::SceneObject* root = Make(engine::Cat("Seat ", i), nullptr);
        root->transform().sizeDelta = {240, 270};
        root->transform().anchoredPosition = {-300.0f + 200.0f * static_cast<float>(i), -600};
        auto* seat = root->AddComponent<Commons::PlayerProfile>();
        seat->mIsSettingOwnProfile = false;
        seat->mProfileType = i == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot;
        seat->mPlayerIndex = i;
        engine::SceneObject* holder = Make("ProfileHolder", root);
        holder->transform().sizeDelta = {240, 270};
        seat->mPlayerProfileHolderTrans = &holder->transform();
        seat->mPlayerProfileHolderCg = holder->AddComponent<engine::CanvasGroup>();
        engine::SceneObject* nameHolder = Make("NameHolder", holder);
        seat->mPlayerNameHolderGo = nameHolder;
        seat->mPlayerNameText = Make("Name", nameHolder)->AddComponent<engine::Text>();
        seat->mPlayerNameText->text = name;
        return seat;
    }

    // A holder for n seats named "Seat 0".. with winner words "You", "Bot 1"...
    Commons::GameOverPvpDataHolder* MakeHolder(int n) {
        auto* holder =
            Make("GameOverPvpDataHolder", nullptr)->AddComponent<Commons::GameOverPvpDataHolder>();
        for (int i = 0; i < n; ++i) {
            holder->mPlayerProfiles.emplace_back(MakeSeat(i, engine::Cat("Seat ", i)));
            holder->mPlayerIWinnerDeclarationStr.push_back(i == 0 ? "You" : engine::Cat("Bot ", i));
        }
        return holder;
    }

    bool AdvertShowing() { return ads->service()->showing() != nullptr; }

    std::vector<std::string> Sent() { return analytics->service()->sent(); }

    testing_support::TempDir dir;
    Commons::SceneHandler* handler = nullptr;
    Commons::AnalyticsManager* analytics = nullptr;
    Commons::AdManager* ads = nullptr;
};

}  // namespace game_over_testing
