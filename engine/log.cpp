#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kKeptLines = 20000;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::ofstream file;
    bool echo = true;
    int errors = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << tag << text << '\n';
        s.file.flush();
    }
    if (level == LogLevel::Error) ++s.errors;
    s.lines.push_back({level, std::string(text)});
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::out | std::ios::app);
    return s.file.is_open();
}

void Log::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<LogLine> Log::Lines() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

void Log::ClearLines() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.errors = 0;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

int Log::Count(std::string_view fragment) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (const LogLine& line : s.lines) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

int Log::ErrorCount() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

}  // namespace engine
