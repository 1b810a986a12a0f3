/*
 * Keeps channels and reminders in memory and rewrites the whole JSON file after each change. The
 * constructor loads the file, then moves reminders that are already due from the scheduled list to
 * the delivered one; nothing moves them later while the service runs. Load reads into local lists
 * and replaces the members only when everything parsed, otherwise KeepAside renames the file away.
 * Failures to write go through WriteFailed and leave the memory state as it is.
 */
#include "platform/notification_service.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/json.h"
#include "engine/log.h"
#include "platform/service_settings.h"

namespace platform {

namespace fs = std::filesystem;
using engine::Json;
using engine::JsonGet;

namespace {

Json ToJson(const ScheduledNotification& n) {
    // fireTime, in whole seconds, is the value FromJson reads back; fireTimeLocal is only written,
    // so editing it in the file has no effect. A reminder set for 12:00:00.700 comes back as
    // 12:00:00.
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"channelId", n.channelId},
            {"fireTime", UnixSeconds(n.fireTime)},
            {"fireTimeLocal", LocalText(n.fireTime)}};
}

bool FromJson(const Json& j, ScheduledNotification& n) {
    // Only the fire time is required, and it must be an integer. The other fields have defaults,
    // so an entry without a title still loads.
    if (!j.is_object() || !j.contains("fireTime") || !j["fireTime"].is_number_integer()) {
        return false;
    }
    n.id = JsonGet<int>(j, "id", 0);
    n.title = JsonGet<std::string>(j, "title", "");
    n.text = JsonGet<std::string>(j, "text", "");
    n.channelId = JsonGet<std::string>(j, "channelId", "");
    n.fireTime = FromUnixSeconds(j["fireTime"].get<std::int64_t>());
    return true;
}

bool ReadList(const Json& root, const char* key, std::vector<ScheduledNotification>& out) {
    auto it = root.find(key);
    // A missing key counts as an empty list, while a value that is not an array, or one bad entry,
    // fails the whole read. On failure out may already hold the earlier entries, so the caller
    // must discard it.
    if (it == root.end()) return true;
    if (!it->is_array()) return false;
    for (const Json& j : *it) {
        ScheduledNotification n;
        if (!FromJson(j, n)) return false;
        out.push_back(std::move(n));
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

NotificationService::NotificationService(std::string dataDir, WallClock clock)
    : _file(DataFile(dataDir, "notifications.json")), _clock(std::move(clock)) {
    // An empty function passed as the clock would throw when called, so it is replaced before
    // Now() is used below.
    if (!_clock) _clock = SystemClock();
    Load();
    // Reminders whose time came while the app was away were delivered then.
    const auto now = Now();
    bool moved = false;
    // erase returns the next element, so the iterator advances by itself only when nothing was
    // removed. A reminder due exactly now counts as delivered, and both lists keep their order.
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (it->fireTime <= now) {
            _delivered.push_back(std::move(*it));
            it = _scheduled.erase(it);
            moved = true;
        } else {
            ++it;
        }
    }
    if (moved) Save();
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& c : _channels) {
        // Replaced in place, so ids stay unique and the channel keeps its position in the list.
        if (c.id == channel.id) {
            c = channel;
            Save();
            return;
        }
    }
    _channels.push_back(channel);
    Save();
}

int NotificationService::Schedule(const std::string& title, const std::string& text,
                                  const std::string& channelId,
                                  std::chrono::system_clock::time_point fireTime) {
    bool known = false;
    for (const NotificationChannel& c : _channels) known = known || c.id == channelId;
    if (!known) {
        engine::Log::Error(engine::Cat("__NotificationService: no channel \"", channelId,
                                       "\" is registered; the reminder \"", title,
                                       "\" is not scheduled"));
        return -1;
    }
    // The id is taken only after the channel check, so a refused call uses none up. A fire time in
    // the past is accepted and stays in the scheduled list until the service is next constructed.
    ScheduledNotification n{_nextId++, title, text, channelId, fireTime};
    _scheduled.push_back(std::move(n));
    Save();
    return _scheduled.back().id;
}

void NotificationService::CancelAllScheduled() {
    _scheduled.clear();
    Save();
}

void NotificationService::CancelAllDisplayed() {
    _delivered.clear();
    Save();
}

void NotificationService::Load() {
    if (_file.empty()) return;
    std::string text;
    // With no readable file the members keep their defaults: empty lists and a first id of 1.
    if (!ReadTextFile(_file, text)) return;
    std::optional<Json> parsed = engine::ParseJson(text, "notifications.json");
    if (!parsed || !parsed->is_object()) {
        KeepAside("it is not a JSON object");
        return;
    }
    std::vector<NotificationChannel> channels;
    if (auto it = parsed->find("channels"); it != parsed->end()) {
        if (!it->is_array()) {
            KeepAside("its channels are not a list");
            return;
        }
        for (const Json& j : *it) {
            NotificationChannel c;
            c.id = JsonGet<std::string>(j, "id", "");
            c.name = JsonGet<std::string>(j, "name", "");
            c.description = JsonGet<std::string>(j, "description", "");
            c.importance = JsonGet<int>(j, "importance", 3);
            if (c.id.empty()) {
                KeepAside("a channel has no id");
                return;
            }
            channels.push_back(std::move(c));
        }
    }
    std::vector<ScheduledNotification> scheduled, delivered;
    if (!ReadList(*parsed, "scheduled", scheduled) || !ReadList(*parsed, "delivered", delivered)) {
        KeepAside("a reminder in it cannot be read");
        return;
    }
    // Reached only when every part was read, so a bad file never leaves the members half filled.
    _channels = std::move(channels);
    _scheduled = std::move(scheduled);
    _delivered = std::move(delivered);
    // The next id ends up above every loaded one, even if the stored counter is missing or too
    // low: with nextId 1 and reminders 4 and 7 on file, it becomes 8.
    _nextId = std::max(1, JsonGet<int>(*parsed, "nextId", 1));
    for (const auto& n : _scheduled) _nextId = std::max(_nextId, n.id + 1);
    for (const auto& n : _delivered) _nextId = std::max(_nextId, n.id + 1);
}

void NotificationService::KeepAside(const std::string& why) {
    std::string aside = engine::Cat(_file, ".corrupt-", UtcStamp());
    std::error_code ec;
    // Two bad files within the same second would get the same name, so a counter starting at 2 is
    // added until the name is free, as in ".corrupt-20300610T120000Z-2".
    for (int i = 2; fs::exists(aside, ec); ++i) {
        aside = engine::Cat(_file, ".corrupt-", UtcStamp(), "-", i);
    }
    // Moving the file away keeps its contents from being replaced by the next Save. If the rename
    // fails, the log says "nothing" was kept and the file is still at its old path.
    fs::rename(_file, aside, ec);
    engine::Log::Error(engine::Cat("__NotificationService: ", _file, " cannot be read (", why,
                                   "); kept aside as ", ec ? std::string("nothing") : aside,
                                   " and starting with no reminders"));
}

void NotificationService::Save() {
    if (_file.empty()) return;
    Json channels = Json::array();
    for (const NotificationChannel& c : _channels) {
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", c.importance}});
    }
    Json scheduled = Json::array(), delivered = Json::array();
    for (const auto& n : _scheduled) scheduled.push_back(ToJson(n));
    for (const auto& n : _delivered) delivered.push_back(ToJson(n));
    const Json root = {{"channels", channels},
                       {"scheduled", scheduled},
                       {"delivered", delivered},
                       {"nextId", _nextId}};
    std::error_code ec;
    fs::create_directories(fs::path(_file).parent_path(), ec);
    // Written beside and moved over, so a crash never leaves half a file.
    const std::string temp = _file + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << engine::DumpJson(root, 2) << '\n';
        if (!out.flush()) {
            WriteFailed(temp);
            return;
        }
    }
    fs::rename(temp, _file, ec);
    if (ec) WriteFailed(_file);
}

// Said once; the reminders stay in memory and the run ends failed.
void NotificationService::WriteFailed(const std::string& file) {
    if (!_writeFailed) {
        _writeFailed = true;
        engine::Log::Error(engine::Cat("__NotificationService: cannot write ", file));
    }
    // Outside the condition, so each failed save is reported to the application although the log
    // line appears once.
    engine::Application::ReportFailedWrite();
}

}  // namespace platform
