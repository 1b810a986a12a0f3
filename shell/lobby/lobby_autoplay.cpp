/*
 * Sends an autoplay run back from the lobby to the table it left. Start takes the name of the
 * scene left and, if there is one, gives the seat a turn after a short wait. PlayForPlayer, hooked
 * into the seat as mPlayForHuman, then hands the seat one choice per call: close the rating prompt
 * if it is open, otherwise tap the tile that opens that scene.
 */
#include "shell/lobby/lobby_autoplay.h"

#include "engine/log.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/basic_panel.h"

namespace Commons {
namespace {

// Seconds a player looks at the lobby before tapping, enough for a prompt to open first.
constexpr float kLobbyReadWait = 2.0f;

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
                // Both are looked up when the wait ends, as the lobby may be gone by then.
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
            // A prompt that no longer exists counts as closed, so the choice can still finish.
            c.done = [p] { return !p || !p->IsPanelOpen(); };
            c.byHandler = [p] {
                if (p) p->OnNegativeActionClick();
            };
            // Closing the prompt only clears the way; the tile has to be picked by another call.
            c.decidesAgain = true;
            seat->Play(std::move(c));
            return;
        }
        LobbyUIManager* lobby = mLobby.get();
        if (_tableLeft.empty() || !lobby) return;
        for (std::size_t i = 0; i < lobby->mMiniGameDescriptors.size(); ++i) {
            const MiniGameDescriptorPtr& d = lobby->mMiniGameDescriptors[i];
            // SetGameButtons adds the tiles in descriptor order, so index i means the same game in
            // both lists. The size check covers tiles not built yet, and the first match wins when
            // two tiles open one scene.
            if (!d || d->mSceneName != _tableLeft || i >= lobby->mGameButtons.size()) continue;
            engine::Handle<GameButton> tile = lobby->mGameButtons[i];
            AutoplayChoice c;
            c.phase = "lobby";
            c.choice = "open " + d->mGameName;
            c.actions.push_back(AutoplayAction::TapWhenStill(TargetOf(tile)));
            // The tap has worked once the scene change starts; without a handler there is nothing
            // to wait for.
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
