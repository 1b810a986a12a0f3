// The five-star rating prompt and the rules for pushing it when the lobby opens: once after
// the first game was opened, then again only after a visit in which a game ended at least three
// whole days after the last push; a four- or five-star rating ends the prompting for good.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "platform/clock.h"

namespace Commons {

namespace Panels {
class BasicPanel;
}

class RatingManager : public engine::Component {
public:
    engine::Handle<Panels::BasicPanel> mBasicPanel;
    // By rating level: 0 with no star chosen, then one per star.
    std::vector<engine::SpritePtr> mRatingIEmojiSprite;
    std::vector<engine::Handle<engine::Image>> mRatingIStarImages;
    std::vector<std::string> mRatingITextStr;
    engine::Handle<engine::Text> mRatingText;
    engine::Handle<engine::Image> mEmojiImage;
    engine::SpritePtr mStarEnabledImage;
    engine::SpritePtr mStarDisabledImage;
    // The time the rules count days by.
    platform::WallClock mClock = platform::SystemClock();

    static constexpr const char* IsRatingGivenKey = "RatingPanel_IsRatingGiven";
    static constexpr const char* IsFirstTimeForcefullyShowingKey =
        "RatingPanel_IsFirstTimeForcefullyShowing";
    // ISO-8601 UTC text, so neither the locale nor the time zone changes what it reads as.
    static constexpr const char* LastRatingPanelForceShowTimeKey =
        "RatingPanel_LastRatingPanelForceShowTime";
    static constexpr const char* IsAnyGameWonKey = "RatingPanel_IsAnyGameWon";
    static constexpr const char* IsAnyGameOpenedKey = "RatingPanel_IsAnyGameOpened";

    static constexpr float kForceShowDelay = 0.5f;
    static constexpr int kDaysBetweenForcedShows = 3;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowRatingPanel(bool isForced);
    void HideRatingPanel();
    void OnRatingClick(int ratingIndex);
    void OnSubmitClick();

    int selectedRatingIndex() const { return _selectedRatingIndex; }

    // "2026-12-26T08:35:55Z"
    static std::string FormatTime(std::chrono::system_clock::time_point t);
    // None unless the text is such a time.
    static std::optional<std::chrono::system_clock::time_point> ParseTime(std::string_view text);

private:
    void CheckForRatingPanel();
    void ForceShowRatingPanel();
    void ShowLevel(int level);

    int _selectedRatingIndex = -1;
};

}  // namespace Commons
