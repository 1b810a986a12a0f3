/*
 * Turns each message into one escaped, length-limited line and sends it to stderr, an optional
 * file and a bounded buffer in memory. Info and Error both go through Write, which escapes the
 * text first and then does all output and bookkeeping under the one mutex of LogState. The reading
 * methods take the same mutex and return copies, so callers never hold references into the buffer.
 * Lines are searched and returned in their escaped form, without the level tag.
 */
#include "engine/log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kKeptLines = 20000;

// The code point of the well-formed UTF-8 sequence at text[i] and its length; length 0 when the
// byte starts none (a stray byte, a cut, overlong or surrogate sequence).
std::size_t Utf8At(std::string_view text, std::size_t i, std::uint32_t& cp) {
    // Reads a byte as unsigned, since a plain char may be negative from 0x80 up and would fail the
    // range checks.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = b(0);
    std::size_t n = 0;
    std::uint32_t least = 0;
    // C0 and C1 could only start overlong forms, and F5 and up only values past 10FFFF, so they
    // fall through to 0. least is the smallest code point that needs this length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, cp = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, cp = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, cp = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0u) != 0x80u) return 0;
        // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b(k) & 0x3Fu);
    }
    // Here E0 80 80 fails as overlong (0 is below 0x800) and ED A0 80 as a surrogate (0xD800). On
    // failure cp may hold a partial value, so callers must check the length first.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Appends text with what could break or take over a line escaped, stopping before the output
// would pass limit bytes; returns how many bytes of text it took.
std::size_t AppendEscaped(std::string& out, std::string_view text, bool doubleBackslash,
                          std::size_t limit) {
    char escape[8];
    const std::size_t start = out.size();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string_view piece = text.substr(i, 1);
        std::size_t taken = 1;
        if (c == '\\' && doubleBackslash) {
            piece = "\\\\";
        } else if (c == '\n') {
            piece = "\\n";
        } else if (c == '\r') {
            piece = "\\r";
        } else if (c == '\t') {
            piece = "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            piece = escape;
        } else if (c >= 0x80) {
            std::uint32_t cp = 0;
            taken = Utf8At(text, i, cp);
            if (taken == 0) {
                // Only the bad byte is taken, so decoding resumes at the very next one.
                taken = 1;
                std::snprintf(escape, sizeof escape, "\\x%02x", c);
                piece = escape;
            } else if (cp <= 0x9F || cp == 0x2028 || cp == 0x2029) {
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(cp));
                piece = escape;
            } else {
                piece = text.substr(i, taken);
            }
        }
        // Pieces go in whole or not at all, so no escape or UTF-8 sequence is split. With a limit
        // of 3, "ab" and a newline stop after "ab", as \n would need 4 bytes, and 2 is returned.
        // Only what this call added counts towards the limit.
        if (out.size() - start + piece.size() > limit) break;
        out += piece;
        i += taken;
    }
    return i;
}

// True for printable ASCII only, which AppendEscaped would copy unchanged when backslashes are not
// doubled; this is what lets OneLine skip it.
bool IsPlain(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F) return false;
    }
    return true;
}

// The size is that of the raw text, not the escaped one, and the note comes on top of the limit.
void AppendCut(std::string& out, std::size_t taken, std::size_t size) {
    if (taken < size) out += Cat("... (", size, " bytes in all)");
}

// The text as one log line.
std::string OneLine(std::string_view text) {
    if (text.size() <= kLongestLogLine && IsPlain(text)) return std::string(text);
    std::string out;
    // Backslashes stay single, so text already escaped by Excerpt is not escaped twice.
    AppendCut(out, AppendEscaped(out, text, false, kLongestLogLine), text.size());
    return out;
}

// Everything the log shares. The mutex guards all fields except fileFailed, which is atomic
// because FileFailed reads it without the lock.
struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::FILE* file = nullptr;
    std::string fileName;
    std::atomic<bool> fileFailed = false;
    bool echo = true;
    int errors = 0;
    std::uint64_t written = 0;  // every line so far, kept or not
};

LogState& TheLog() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view raw) {
    // Done before locking, so other threads do not wait for the escaping.
    std::string text = OneLine(raw);
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        // Flushing each line makes a write error show up at the line that met it, not at some
        // later one.
        const bool written = std::fprintf(s.file, "%s%.*s\n", tag, static_cast<int>(text.size()),
                                          text.data()) >= 0 &&
                             std::fflush(s.file) == 0;
        // A full or failing device: said once, and the run ends with a failure status.
        if (!written) {
            // Saved at once, because the calls that follow may change errno.
            const int error = errno;
            // Goes straight to stderr, even with echo off: Log::Error would lock the mutex this
            // thread already holds.
            std::fprintf(stderr, "cardroom: cannot write the log file '%s' (%s); the run ends\n",
                         Excerpt(s.fileName).c_str(), std::strerror(error));
            std::fclose(s.file);
            s.file = nullptr;
            s.fileFailed = true;
        }
    }
    if (level == LogLevel::Error) ++s.errors;
    // Moves the text away, so it has to follow both outputs.
    s.lines.push_back({level, std::move(text)});
    ++s.written;
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

}  // namespace

// Touches no LogState, which is why Write can call it while holding the lock.
std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    AppendCut(out, AppendEscaped(out, text, true, maxBytes), text.size());
    return out;
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// The old file is closed before the new one is opened. A failure recorded in fileFailed is never
// cleared, not even by a new file.
bool Log::SetFile(const std::string& path) {
    LogState& s = TheLog();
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
    return TheLog().fileFailed;
}

void Log::SetEcho(bool echo) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<LogLine> Log::Lines() {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

// With 10 lines written and a mark of 7, the last 3 are returned and the mark becomes 10.
std::vector<LogLine> Log::LinesAfter(std::uint64_t& mark) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    // The min keeps the unsigned subtraction from wrapping when the mark is ahead of the count.
    const std::uint64_t fresh = s.written - std::min(mark, s.written);
    mark = s.written;
    // Fewer lines may be kept than are fresh, after old ones were dropped or ClearLines ran; those
    // are skipped silently.
    const auto kept = static_cast<std::size_t>(std::min<std::uint64_t>(fresh, s.lines.size()));
    return {s.lines.end() - static_cast<std::ptrdiff_t>(kept), s.lines.end()};
}

// written is left alone, so marks held by LinesAfter readers stay valid.
void Log::ClearLines() {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.errors = 0;
}

std::vector<LogLine> Log::LinesStarting(std::string_view prefix) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    std::vector<LogLine> out;
    for (const LogLine& line : s.lines) {
        if (line.text.starts_with(prefix)) out.push_back(line);
    }
    return out;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty fragment
// matches every kept line.
int Log::Count(std::string_view fragment) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (const LogLine& line : s.lines) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

// Counts since the last ClearLines, including errors whose lines have already left the buffer.
int Log::ErrorCount() {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

}  // namespace engine
