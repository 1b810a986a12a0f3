/*
 * Fills a fixed pool of row objects from a game's result data and animates the board in and out.
 * Awake makes the rows once, hidden; ShowPanel calls SetPvPScoreboard, which writes one row per
 * rank position and then has SetScoreboardSize fit the panel to that number. HidePanel fades the
 * board and hides the rows again when the fade ends, which leaves the pool clear for the next
 * result. Start must have stored the crown's resting place before ShowPanel, because the crown is
 * animated to it.
 */
#include "shell/overlay/scoreboard_manager.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/services/ad_manager.h"

namespace Commons {

// Only the profiles are handles to scene objects; the other members hold plain values or sprites,
// which a copy can keep as they are.
void GameOverPvpDataHolder::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerProfiles);
}

}  // namespace Commons

namespace Commons::HelperScene {

namespace {

// Lets a log line name a sprite that may be absent, since the icon is null whenever a score is
// shown.
std::string SpriteName(const engine::SpritePtr& sprite) {
    return sprite ? sprite->name : std::string("null");
}

}  // namespace

// ---- ScoreboardPlayer ----------------------------------------------------------------------

void ScoreboardPlayer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerProfile);
    map.Remap(mHolderTrans);
    map.Remap(mHolderImage);
    map.Remap(mIconImage);
    map.Remap(mScoreCountText);
    map.Remap(mRankNumberText);
}

// Rewrites the row on every call, as rows are reused from one result to the next. With an icon,
// scoreCount is ignored.
void ScoreboardPlayer::SetScoreboardPlayer(int rankNumber, const PlayerProfile& playerProfile,
                                           const engine::SpritePtr& iconSprite, float scoreCount) {
    engine::Log::Info("__SetScoreboardPlayer: Start!");
    engine::Log::Info(
        engine::Cat("__SetScoreboardPlayer: playerProfile = ", playerProfile.gameObject().name));
    engine::Log::Info(engine::Cat("__SetScoreboardPlayer: iconSprite = ", SpriteName(iconSprite)));

    if (PlayerProfile* own = mPlayerProfile.get()) own->ReplicateProfile(playerProfile);
    if (engine::Text* rank = mRankNumberText.get()) {
        // Ranks below ten get a leading zero: 3 gives "03." and 12 gives "12.".
        rank->text = engine::Cat(rankNumber <= 9 ? "0" : "", rankNumber, ".");
    }
    engine::Text* score = mScoreCountText.get();
    engine::Image* icon = mIconImage.get();
    // Both are switched off first, so a row that showed an icon last time can't keep it next to a
    // new score, or the reverse.
    if (score) score->gameObject().SetActive(false);
    if (icon) icon->gameObject().SetActive(false);
    if (!iconSprite) {
        if (score) {
            score->text = engine::NumberText(scoreCount);
            score->gameObject().SetActive(true);
        }
    } else if (icon) {
        icon->sprite = iconSprite;
        icon->gameObject().SetActive(true);
    }
    engine::Log::Info("__SetScoreboardPlayer: End!");
}

// ---- ScoreboardManager ---------------------------------------------------------------------

void ScoreboardManager::Awake() {
    // Registered before the early returns below, so a copied board, or one without a row template,
    // still takes part in the choice of Instance.
    _boards.Add(this, Instance);
    // A board cloned from one that has already woken arrives with rows, remapped by
    // RemapReferences to its own copies; making more would double them.
    if (!_scoreboardPlayers.empty()) return;
    ScoreboardPlayer* prefab = mScoreboardPlayerPr.get();
    engine::RectTransform* holder = mScoreboardPlayersHolder.get();
    if (!prefab || !holder) {
        engine::Log::Error("__ScoreboardManager: no row template or row holder; no rows made");
        return;
    }
    for (int i = 0; i < mMaxScoreboardPlayerCount; ++i) {
        engine::SceneObject* row =
            engine::SceneObject::Clone(prefab->gameObject(), &holder->gameObject());
        row->name = engine::Cat("ScoreboardPlayer ", i);
        // Starts half a row down, then steps by one row and one gap. With a height of 100 and a
        // gap of 1.5, rows 0, 1 and 2 get y values of -50, -151.5 and -253.
        const float h = row->transform().rect().height;
        row->transform().anchoredPosition = {0,
                                             -(h * 0.5f + h * static_cast<float>(i) +
                                               mYGapPerScoreboardPlayer * static_cast<float>(i))};
        row->SetActive(false);
        _scoreboardPlayers.emplace_back(row->GetComponent<ScoreboardPlayer>());
    }
}

void ScoreboardManager::Start() {
    // The resting place is kept in the crown's parent, not in screen pixels: the overlay turns
    // between portrait and landscape while it lives, and a world position would go stale.
    if (engine::RectTransform* crown = mCrownTrans.get()) _crownPos = crown->anchoredPosition;
}

void ScoreboardManager::OnDestroy() {
    _boards.Remove(this, Instance);
}

// A handle to a child must be listed here, or a copy would go on driving the original's object.
// _scoreboardPlayers matters most, since Awake makes no rows for a copy that already has some.
void ScoreboardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mScoreboardPlayerPr);
    map.Remap(mGlowRotationManager);
    map.Remap(mPanelHolderTrans);
    map.Remap(mScoreboardPlayersHolder);
    map.Remap(mCrownTrans);
    map.Remap(mCenterTrans);
    map.Remap(mButtonsHolderCg);
    map.Remap(mScoreboardHolderCg);
    map.Remap(mCrownImage);
    map.Remap(mThirdColumnTopText);
    map.Remap(_scoreboardPlayers);
}

// The lists are indexed in two ways: ranks and icons by rank position, profiles and scores by
// seat. With ranks {2, 0, 1}, the first row shows seat 2's profile with scores[2], or else
// icons[0].
void ScoreboardManager::SetPvPScoreboard(const GameOverPvpDataHolder& gameOverDataHolder,
                                         MatchResult matchResult) {
    const auto& profiles = gameOverDataHolder.mPlayerProfiles;
    const auto& ranks = gameOverDataHolder.mRankIPlayerIndex;
    const auto& scores = gameOverDataHolder.mPlayerIScore;
    const auto& icons = gameOverDataHolder.mPlayerISprite;
    const int seatCount = static_cast<int>(profiles.size());
    const int rowCount = static_cast<int>(_scoreboardPlayers.size());
    const int rankCount = static_cast<int>(ranks.size());

    if (engine::Text* title = mThirdColumnTopText.get()) {
        title->text = gameOverDataHolder.mScoreboardLastColumnName;
    }
    // One score per seat switches the whole board to text; any other count, such as none for three
    // seats, means icons. Equal sizes also keep scores[s] in range below, since s has passed the
    // seat check by then.
    const bool isSettingText = scores.size() == profiles.size();
    if (GlowRotationManager* glow = mGlowRotationManager.get()) {
        glow->mIsGoldenGlow = matchResult == MatchResult::WIN;
    }
    engine::Log::Info(engine::Cat("__SetPvPScoreboard: _scoreboardPlayers len = ", rowCount));
    engine::Log::Info(
        engine::Cat("__SetPvPScoreboard: gameOverDataHolder.mPlayerProfiles len = ", seatCount));
    engine::Log::Info(
        engine::Cat("__SetPvPScoreboard: gameOverDataHolder.mRankIPlayerIndex len = ", rankCount));
    engine::Log::Info(engine::Cat("__SetPvPScoreboard: isSettingText = ", isSettingText));

    // A holder that breaks the contract shows the rows it can fill, never more.
    if (seatCount > rowCount) {
        engine::Log::Error(engine::Cat("__SetPvPScoreboard: ", seatCount, " seats but ", rowCount,
                                       " rows; only the first ", rowCount, " ranks show"));
    }
    if (rankCount < seatCount) {
        engine::Log::Error(engine::Cat("__SetPvPScoreboard: ", rankCount, " ranks for ", seatCount,
                                       " seats; the unranked rows stay hidden"));
    }
    // Keeps k inside both the ranks and the rows: 4 seats, 4 rows and 3 ranks give 3. Rows past
    // this number aren't touched here, so they are hidden only because Awake or HidePanel left
    // them inactive.
    const int shown = std::min({seatCount, rowCount, rankCount});
    for (int k = 0; k < shown; ++k) {
        const int s = ranks[static_cast<size_t>(k)];
        ScoreboardPlayer* row = _scoreboardPlayers[static_cast<size_t>(k)].get();
        // The seat number comes from the game's data. One out of range and an empty handle both
        // end as null, which skips just this row.
        const PlayerProfile* profile =
            s >= 0 && s < seatCount ? profiles[static_cast<size_t>(s)].get() : nullptr;
        if (!row) continue;
        if (!profile) {
            engine::Log::Error(engine::Cat("__SetPvPScoreboard: rank ", k + 1, " names seat ", s,
                                           ", which has no profile; the row stays hidden"));
            continue;
        }
        row->gameObject().SetActive(true);
        if (isSettingText) {
            row->SetScoreboardPlayer(k + 1, *profile, nullptr, scores[static_cast<size_t>(s)]);
        } else {
            const engine::SpritePtr icon =
                k < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(k)] : nullptr;
            // With a null icon the row would display this -1 as its score, which is why the text
            // is switched off again below.
            row->SetScoreboardPlayer(k + 1, *profile, icon, -1);
            if (!icon) {
                // No score to show either: the row keeps its rank and profile only.
                engine::Log::Error(
                    engine::Cat("__SetPvPScoreboard: no icon for rank ", k + 1, "; none shows"));
                if (engine::Text* score = row->mScoreCountText.get()) {
                    score->gameObject().SetActive(false);
                }
            }
        }
        // Seat 0 gets the client background whatever its rank, so the test is on the seat s and
        // not on the row k.
        if (engine::Image* background = row->mHolderImage.get()) {
            background->sprite =
                s == 0 ? mClientPlayerInfoHolderSprite : mNormalPlayerInfoHolderSprite;
        }
    }
    // A skipped row still counts, since the rows after it keep their places further down.
    SetScoreboardSize(shown);
}

// The height is the fixed part plus the rows and the gaps between them. For 3 rows of 100 with the
// default values it is 330 + 300 + 1.5 * 2 = 633.
void ScoreboardManager::SetScoreboardSize(int playerProfileCount) {
    engine::RectTransform* panel = mPanelHolderTrans.get();
    // Measured on the template, which the rows are clones of, so it doesn't depend on any row
    // being shown.
    const float rowHeight =
        mScoreboardPlayerPr ? mScoreboardPlayerPr->transform().rect().height : 0.0f;
    const float n = static_cast<float>(playerProfileCount);
    const float panelHeight =
        mPlayerLessPanelHeight + rowHeight * n + mYGapPerScoreboardPlayer * (n - 1);
    engine::Log::Info(
        engine::Cat("__SetScoreboardSize: playerProfileCount = ", playerProfileCount));
    engine::Log::Info(
        engine::Cat("__SetScoreboardSize: mPlayerLessPanelHeight = ", mPlayerLessPanelHeight));
    engine::Log::Info(engine::Cat("__SetScoreboardSize: scoreboardPlayerSize.y = ", rowHeight));
    engine::Log::Info(engine::Cat("__SetScoreboardSize: panelHeight = ", panelHeight));
    if (!panel) {
        engine::Log::Error("__SetScoreboardSize: no panel to size");
        return;
    }
    engine::Log::Info(engine::Cat("__SetScoreboardSize: mPanelHolderTrans.anchoredPosition = ",
                                  panel->anchoredPosition));
    panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, panelHeight);
    // Going back to the centre each time keeps the downward shift below from adding up over
    // repeated calls.
    if (engine::RectTransform* center = mCenterTrans.get()) panel->SetPosition(center->position());
    panel->anchoredPosition.y -= panelHeight;
    engine::Log::Info(engine::Cat("__SetScoreboardSize: mPanelHolderTrans.anchoredPosition = ",
                                  panel->anchoredPosition));
    engine::Log::Info("__SetScoreboardSize: End");
}

// Fills the rows, sets the hidden starting state and only then starts the 0.35 s animations, so a
// later showing fades and grows from zero just as the first did.
void ScoreboardManager::ShowPanel(const GameOverPvpDataHolder& gameOverDataHolder,
                                  MatchResult matchResult) {
    engine::Log::Info("__ShowPanel: Start!");
    SetPvPScoreboard(gameOverDataHolder, matchResult);
    const float d = 0.35f;

    engine::RectTransform* crown = mCrownTrans.get();
    if (crown) {
        crown->localScale = {0, 0, 0};
        crown->gameObject().SetActive(false);
    }
    if (engine::CanvasGroup* board = mScoreboardHolderCg.get()) {
        board->alpha = 0;
        board->gameObject().SetActive(true);
    }
    engine::CanvasGroup* buttons = mButtonsHolderCg.get();
    if (buttons) {
        buttons->gameObject().SetActive(false);
        buttons->alpha = 0;
    }
    if (crown) {
        crown->gameObject().SetActive(true);
        // The move starts from wherever the crown is: after a HidePanel that is the origin, where
        // the crown was sent while shrinking.
        engine::tw::AnchorPos(*crown, _crownPos, d);
        engine::tw::Scale(*crown, 1.0f, d);
        if (engine::Image* image = mCrownImage.get()) {
            image->sprite = matchResult == MatchResult::WIN ? mGoldCrownSprite : mGrayCrownSprite;
        }
    }
    if (engine::CanvasGroup* board = mScoreboardHolderCg.get()) engine::tw::Fade(*board, 1, d);

    if (matchResult == MatchResult::NONE) {
        if (buttons) {
            buttons->gameObject().SetActive(true);
            buttons->alpha = 1;
        }
    } else {
        // The callback runs 1.5 s later, so it holds a handle and looks the buttons up again in
        // case the board has gone by then.
        engine::Handle<ScoreboardManager> self(this);
        engine::tw::Seq()
            ->AppendInterval(1.5f)
            ->AppendCallback([self, d] {
                // Comes before the check on the buttons, so the advert is requested even on a
                // board that has none.
                if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
                engine::CanvasGroup* group = self ? self->mButtonsHolderCg.get() : nullptr;
                if (!group) return;
                group->gameObject().SetActive(true);
                engine::tw::Scale(group->transform(), 1.0f, d);
                engine::tw::Fade(*group, 1, d);
            })
            ->SetLink(*this);
    }
    engine::Log::Info("__ShowPanel: End!");
}

// The callback runs after the 0.3 s fade, or before this method returns when there is no board to
// fade. It is dropped if the manager is destroyed during the fade.
void ScoreboardManager::HidePanel(std::function<void()> callback) {
    engine::RectTransform* crown = mCrownTrans.get();
    if (crown && crown->gameObject().activeSelf()) {
        // At 0.15 s this ends well inside the 0.3 s fade, before finish switches the board off.
        engine::tw::AnchorPos(*crown, {0, 0}, 0.15f);
        engine::tw::Scale(*crown, 0.0f, 0.15f);
    }
    engine::Handle<ScoreboardManager> self(this);
    auto finish = [self, callback = std::move(callback)] {
        if (!self) return;
        if (engine::CanvasGroup* board = self->mScoreboardHolderCg.get()) {
            board->gameObject().SetActive(false);
        }
        if (callback) callback();
        // Without this, a two-seat result shown after a four-seat one would keep two old rows. It
        // comes after the callback, which therefore still finds the rows as they were.
        for (const auto& row : self->_scoreboardPlayers) {
            if (row) row->gameObject().SetActive(false);
        }
    };
    engine::CanvasGroup* board = mScoreboardHolderCg.get();
    if (!board) {
        engine::Log::Error("__HidePanel: no scoreboard to fade; closing at once");
        finish();
        return;
    }
    engine::tw::Fade(*board, 0, 0.3f)->OnComplete(std::move(finish));
}

}  // namespace Commons::HelperScene
