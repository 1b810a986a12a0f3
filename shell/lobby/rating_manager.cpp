/*
 * Decides on entering the lobby whether the rating prompt is due, then runs it from opening to
 * submitting. Start reads flags kept in the engine's prefs, and a prompt that is due opens after a
 * short delay, stamping the time from which later checks count days. A tap on a star stores its
 * index, and submitting turns that index into a rating that is either just logged or also opens
 * the store page. The panel can only be toggled, so opening and closing both look at its state
 * first.
 */
#include "shell/lobby/rating_manager.h"

#include <charconv>
#include <cstdio>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/app_settings.h"
#include "shell/services/event_names.h"
#include "shell/ui/basic_panel.h"

namespace Commons {

namespace {

void LogRatingEvent(std::string_view eventName) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName);
}

// from_chars alone would take a minus sign, or stop early at a stray character and still succeed,
// so every place is checked for a digit first: "-5" and "5x" are both refused.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    const char* begin = text.data() + at;
    for (std::size_t i = 0; i < digits; ++i) {
        if (begin[i] < '0' || begin[i] > '9') return false;
    }
    return std::from_chars(begin, begin + digits, out).ec == std::errc();
}

bool Flag(const char* key, bool start) {
    return engine::ReadStoredFlag({key, start, "__RatingManager"});
}

}  // namespace

std::string RatingManager::FormatTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // floor rounds down even for times before 1970, so the time of day taken from the remainder
    // below is never negative.
    const auto seconds = floor<std::chrono::seconds>(t);
    const auto day = floor<days>(seconds);
    const year_month_day ymd{day};
    const hh_mm_ss<std::chrono::seconds> time{seconds - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buf;
}

std::optional<std::chrono::system_clock::time_point> RatingManager::ParseTime(
    std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length is tested first, which keeps the indexes after it inside the text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) ||
        !ReadNumber(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                             day{static_cast<unsigned>(d)}};
    // The calendar check refuses days that don't exist, such as 2026-02-30. A leap second written
    // as :60 is refused as well.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

void RatingManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mBasicPanel);
    map.Remap(mRatingIStarImages);
    map.Remap(mRatingText);
    map.Remap(mEmojiImage);
}

void RatingManager::Start() {
    // Once a high rating is stored, the game flags are neither read nor cleared here.
    // ShowRatingPanel doesn't test this flag itself.
    if (Flag(IsRatingGivenKey, false)) return;
    CheckForRatingPanel();
}

void RatingManager::CheckForRatingPanel() {
    bool pushed = false;
    if (Flag(IsFirstTimeForcefullyShowingKey, true)) {
        // The first-time flag is cleared when the prompt opens, so leaving the lobby before
        // then keeps the first prompt due.
        pushed = Flag(IsAnyGameOpenedKey, false);
    } else if (Flag(IsAnyGameWonKey, false)) {
        std::optional<std::chrono::system_clock::time_point> last;
        engine::ReadStoredText({LastRatingPanelForceShowTimeKey, "no time", "__RatingManager"},
                               [&last](std::string_view text) {
                                   last = ParseTime(text);
                                   return last ? "" : "is not a date and time";
                               });
        // Text that doesn't parse leaves last empty, and then nothing is pushed.
        if (last) {
            // Counts whole days elapsed, not calendar dates: 2 days 23 hours gives 2 and no push,
            // 72 hours gives 3 and a push.
            const auto days = std::chrono::floor<std::chrono::days>(mClock() - *last).count();
            engine::Log::Info(
                engine::Cat("__CheckForRatingPanel: days since the last push = ", days));
            pushed = days >= kDaysBetweenForcedShows;
        }
    }
    engine::Log::Info(engine::Cat("__CheckForRatingPanel: pushed = ", pushed));
    // Both flags are cleared after the branches above have read them, pushed or not, so the next
    // check sees only what was set since this one.
    engine::Prefs::SetInt(IsAnyGameOpenedKey, 0);
    engine::Prefs::SetInt(IsAnyGameWonKey, 0);
    if (pushed) Invoke([this] { ForceShowRatingPanel(); }, kForceShowDelay);
}

// The time is stamped as the prompt opens, so the days until the next push run from here even if
// the player closes it without rating.
void RatingManager::ForceShowRatingPanel() {
    engine::Prefs::SetString(LastRatingPanelForceShowTimeKey, FormatTime(mClock()));
    engine::Prefs::SetInt(IsFirstTimeForcefullyShowingKey, 0);
    ShowRatingPanel(true);
}

void RatingManager::ShowRatingPanel(bool isForced) {
    LogRatingEvent(isForced ? EventNames::RATING_PANEL_SHOWN : EventNames::RATING_BUTTON_CLICK);
    if (Panels::BasicPanel* panel = mBasicPanel.get()) {
        if (!panel->IsPanelOpen()) panel->TogglePanel();
    }
    ShowLevel(0);
    for (const auto& star : mRatingIStarImages) {
        if (star) star->sprite = mStarDisabledImage;
    }
    // A choice kept from an earlier opening could otherwise be submitted without a tap.
    _selectedRatingIndex = -1;
}

// A level past the end of either list leaves that picture or text as it was, so the two lists may
// differ in length.
void RatingManager::ShowLevel(int level) {
    if (mEmojiImage && level < static_cast<int>(mRatingIEmojiSprite.size())) {
        mEmojiImage->sprite = mRatingIEmojiSprite[static_cast<std::size_t>(level)];
    }
    if (mRatingText && level < static_cast<int>(mRatingITextStr.size())) {
        mRatingText->text = mRatingITextStr[static_cast<std::size_t>(level)];
    }
}

// Index 2, the third star, lights stars 0 to 2, shows level 3 and is later submitted as a rating
// of 3.
void RatingManager::OnRatingClick(int ratingIndex) {
    const int stars = static_cast<int>(mRatingIStarImages.size());
    if (ratingIndex < 0 || ratingIndex >= stars) {
        engine::Log::Error(engine::Cat("__OnRatingClick: __OnRatingClick: e = no star ",
                                       ratingIndex, " of ", stars));
        return;
    }
    for (int i = 0; i < stars; ++i) {
        if (engine::Image* star = mRatingIStarImages[static_cast<std::size_t>(i)].get()) {
            star->sprite = i <= ratingIndex ? mStarEnabledImage : mStarDisabledImage;
        }
    }
    ShowLevel(ratingIndex + 1);
    _selectedRatingIndex = ratingIndex;
}

void RatingManager::OnSubmitClick() {
    // With no star chosen the prompt stays open and nothing is logged.
    if (_selectedRatingIndex < 0) return;
    const int rating = _selectedRatingIndex + 1;
    engine::Log::Info(engine::Cat("__OnSubmitClick: rating = ", rating));
    // A rating of 1 to 3 stores nothing, so the prompt can be pushed again; 4 and 5 set the flag
    // that Start tests.
    if (rating < 4) {
        LogRatingEvent(EventNames::BAD_RATING);
    } else {
        LogRatingEvent(EventNames::GOOD_RATING);
        const std::string& url = AppSettings::Current().storePageUrl;
        if (!engine::Application::OpenURL(url)) {
            engine::Log::Error(engine::Cat("__OnSubmitClick: could not open ", url));
        }
        engine::Prefs::SetInt(IsRatingGivenKey, 1);
    }
    HideRatingPanel();
}

void RatingManager::HideRatingPanel() {
    if (Panels::BasicPanel* panel = mBasicPanel.get()) {
        if (panel->IsPanelOpen()) panel->TogglePanel();
    }
}

}  // namespace Commons
