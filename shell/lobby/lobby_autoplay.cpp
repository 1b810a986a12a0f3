#include "shell/lobby/lobby_autoplay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/ui/scroll_rect.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/basic_panel.h"

namespace Commons {
namespace {

// Seconds a player looks at the lobby before tapping, enough for a prompt to open first.
constexpr float kLobbyReadWait = 2.0f;

// The list's rectangle on the screen: its lower left and upper right corners.
std::pair<engine::Vec2, engine::Vec2> ListOnScreen(const engine::ScrollRect& scroll) {
    const engine::SceneObject& list = scroll.gameObject();
    return {AutoplaySeat::PointOn(list, {0, 0}), AutoplaySeat::PointOn(list, {1, 1})};
}

// A tile a player can tap: its centre inside the list, and nothing over it.
bool InView(const engine::ScrollRect& scroll, const engine::SceneObject& tile) {
    const auto [low, high] = ListOnScreen(scroll);
    const engine::Vec2 at = AutoplaySeat::PressPoint(tile);
    return at.y > low.y && at.y < high.y && AutoplaySeat::WhyNotPressable(&tile).empty();
}

// A drag of the list from its middle towards the tile, a third of the way (the list glides on
// after the finger leaves it), then the tile is looked for again once the list has stopped.
AutoplayChoice ScrollTowards(engine::ScrollRect& scroll, const engine::SceneObject& tile,
                             const std::string& game) {
    const auto [low, high] = ListOnScreen(scroll);
    const engine::Vec2 from{(low.x + high.x) / 2, (low.y + high.y) / 2};
    const float reach = (high.y - low.y) / 4;
    float dy = std::clamp((from.y - AutoplaySeat::PressPoint(tile).y) / 3, -reach, reach);
    // Past the drag threshold, or the press would be a tap.
    if (std::fabs(dy) < 40) dy = dy < 0 ? -40.0f : 40.0f;
    engine::Handle<engine::ScrollRect> h(&scroll);
    AutoplayChoice c;
    c.phase = "lobby";
    c.choice = "scroll to " + game;
    AutoplayAction drag =
        AutoplayAction::DragTo(TargetOf(engine::Handle<engine::SceneObject>(&scroll.gameObject())),
                               [from, dy]() -> std::optional<engine::Vec2> {
                                   return engine::Vec2{from.x, from.y + dy};
                               });
    drag.pressAt = [from]() -> std::optional<engine::Vec2> { return from; };
    c.actions.push_back(std::move(drag));
    c.done = [h] { return !h || (!h->isDragging() && h->velocity() == engine::Vec2{0, 0}); };
    c.byHandler = [h, dy] {
        if (engine::ScrollRect* s = h.get()) {
            if (engine::RectTransform* content = s->content.get())
                content->anchoredPosition.y += dy;
        }
    };
    c.wait = 10;
    c.decidesAgain = true;
    return c;
}

class LobbyAutoplay : public engine::Component {
public:
    engine::Handle<LobbyUIManager> mLobby;
    engine::Handle<RatingManager> mRating;
    engine::Handle<engine::SceneObject> mRatingCloseButton;

    void Start() override {
        // A lobby reached otherwise waits for the player.
        _tableLeft = AutoplaySeat::TakeTableLeft();
        if (_tableLeft.empty()) return;
        engine::Handle<LobbyAutoplay> self(this);
        Invoke(
            [self] {
                if (AutoplaySeat* seat = self ? AutoplaySeat::Instance.get() : nullptr)
                    seat->OnHumanTurn();
            },
            kLobbyReadWait);
    }

    void PlayForPlayer() {
        AutoplaySeat* seat = AutoplaySeat::Instance.get();
        if (!seat) return;
        Panels::BasicPanel* prompt = mRating ? mRating->mBasicPanel.get() : nullptr;
        if (prompt && prompt->IsPanelOpen()) {
            engine::Handle<Panels::BasicPanel> p(prompt);
            AutoplayChoice c;
            c.phase = "lobby";
            c.choice = "close the rating prompt";
            c.actions.push_back(AutoplayAction::TapWhenStill(TargetOf(mRatingCloseButton)));
            c.done = [p] { return !p || !p->IsPanelOpen(); };
            c.byHandler = [p] {
                if (p) p->OnNegativeActionClick();
            };
            c.decidesAgain = true;
            seat->Play(std::move(c));
            return;
        }
        LobbyUIManager* lobby = mLobby.get();
        if (_tableLeft.empty() || !lobby) return;
        for (std::size_t i = 0; i < lobby->mMiniGameDescriptors.size(); ++i) {
            const MiniGameDescriptorPtr& d = lobby->mMiniGameDescriptors[i];
            if (!d || d->mSceneName != _tableLeft || i >= lobby->mGameButtons.size()) continue;
            engine::Handle<GameButton> tile = lobby->mGameButtons[i];
            if (engine::ScrollRect* scroll = lobby->mScrollRect.get();
                scroll && tile && !InView(*scroll, tile->gameObject())) {
                seat->Play(ScrollTowards(*scroll, tile->gameObject(), d->mGameName));
                return;
            }
            AutoplayChoice c;
            c.phase = "lobby";
            c.choice = "open " + d->mGameName;
            c.actions.push_back(AutoplayAction::TapWhenStill(TargetOf(tile)));
            c.done = [] {
                const SceneHandler* h = SceneHandler::mInstance.get();
                return !h || h->mIsChangingScenes;
            };
            c.byHandler = [tile] {
                if (tile) tile->OnClick();
            };
            seat->Play(std::move(c));
            return;
        }
    }

private:
    std::string _tableLeft;
};

}  // namespace

void AddLobbyAutoplay(engine::SceneObject& root, const LobbyParts& parts) {
    if (!AutoplaySeat::IsOn()) return;
    engine::SceneObject* o = engine::SceneObject::Create("LobbyAutoplay", &root);
    auto* lobby = o->AddComponent<LobbyAutoplay>();
    lobby->mLobby = parts.lobby;
    lobby->mRating = parts.rating;
    lobby->mRatingCloseButton = parts.ratingCloseButton;
    auto* seat = o->AddComponent<AutoplaySeat>();
    engine::Handle<LobbyAutoplay> h(lobby);
    seat->mPlayForHuman = [h] {
        if (h) h->PlayForPlayer();
    };
}

}  // namespace Commons
