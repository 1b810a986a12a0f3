#include "engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kKeptLines = 20000;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::FILE* file = nullptr;
    std::string fileName;
    bool fileFailed = false;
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
    if (s.file) {
        const bool written = std::fprintf(s.file, "%s%.*s\n", tag, static_cast<int>(text.size()),
                                          text.data()) >= 0 &&
                             std::fflush(s.file) == 0;
        // A full or failing device: said once, and the run ends with a failure status.
        if (!written) {
            std::fprintf(stderr,
                         "cardroom: cannot write the log file '%s' (%s); its later lines "
                         "are lost\n",
                         s.fileName.c_str(), std::strerror(errno));
            std::fclose(s.file);
            s.file = nullptr;
            s.fileFailed = true;
        }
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
    bool closed = true;
    if (s.file) {
        closed = std::fclose(s.file) == 0;
        s.file = nullptr;
        if (!closed) s.fileFailed = true;
    }
    s.fileName = path;
    if (path.empty()) return closed;
    s.file = std::fopen(path.c_str(), "ae");
    return s.file != nullptr;
}

bool Log::FileFailed() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.fileFailed;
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
