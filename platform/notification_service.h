// The local notification stand-in. It keeps the app's channels, its scheduled reminders and the
// ones already due ("notifications.json" in the data folder, or in memory without one), so what
// is pending can be read back. The desktop shows no reminder: one whose time has come counts as
// delivered when the service next opens. A stored file that cannot be read is kept aside as
// "notifications.json.corrupt-<UTC time>" and the service starts empty.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channelId;
    std::chrono::system_clock::time_point fireTime{};
};

class NotificationService {
public:
    explicit NotificationService(std::string dataDir, WallClock clock = SystemClock());

    std::chrono::system_clock::time_point Now() const { return _clock(); }

    // A channel of the same id is replaced.
    void RegisterChannel(const NotificationChannel& channel);
    // A one-time reminder; its id, or -1 (and an error line) when the channel is not registered.
    int Schedule(const std::string& title, const std::string& text, const std::string& channelId,
                 std::chrono::system_clock::time_point fireTime);
    void CancelAllScheduled();
    void CancelAllDisplayed();

    const std::vector<NotificationChannel>& channels() const { return _channels; }
    const std::vector<ScheduledNotification>& scheduled() const { return _scheduled; }
    const std::vector<ScheduledNotification>& delivered() const { return _delivered; }
    const std::string& file() const { return _file; }

private:
    void Load();
    void Save();
    void KeepAside(const std::string& why);
    void WriteFailed(const std::string& file);

    std::string _file;
    WallClock _clock;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _delivered;
    int _nextId = 1;
    bool _writeFailed = false;
};

}  // namespace platform
