// The debug log: information and error lines, echoed to stderr, copied to an optional file,
// and kept in memory so tests can read them back. A line is always one line: its control
// characters are escaped and a very long one is cut.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/number_text.h"

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Copies every later line to this file (appending). An empty path stops the copy; false when
    // the file cannot be opened, or closing the last one failed.
    static bool SetFile(const std::string& path);
    // Whether a line could not be written to the file (a full device): the copy stopped there,
    // and the program's run ends.
    static bool FileFailed();
    // Whether lines go to stderr; tests switch it off.
    static void SetEcho(bool echo);

    // Lines kept in memory, oldest first. The buffer keeps the most recent lines only.
    static std::vector<LogLine> Lines();
    // The kept lines logged since `mark` was last set here (0: since the start), moving the
    // mark past them: a reader that follows the log copies each line once.
    static std::vector<LogLine> LinesAfter(std::uint64_t& mark);
    static void ClearLines();
    // The kept lines that begin with prefix, read without copying the others.
    static std::vector<LogLine> LinesStarting(std::string_view prefix);
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static int ErrorCount();
};

// The longest log line; a longer one is cut, saying how long it was.
inline constexpr std::size_t kLongestLogLine = 16384;
// How much of a stored or outside text a log line or message shows.
inline constexpr std::size_t kExcerptBytes = 200;

// Stored or outside text (a stored value, a file's content, an option's value) as a log line or
// a message shows it: control characters, line separators and bytes that are no UTF-8 escaped
// (\n, \x1b, \u2028), backslashes doubled, and past maxBytes cut, saying how long it was.
std::string Excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);

// Text form of one value for log lines and labels: booleans read "True" and "False",
// numbers read as the phone runtime writes them (engine/number_text.h: "0.35", "1", "1000000").
inline void AppendText(std::string& out, bool v) {
    out += v ? "True" : "False";
}
inline void AppendText(std::string& out, const char* v) {
    out += v ? v : "";
}
inline void AppendText(std::string& out, std::string_view v) {
    out += v;
}
inline void AppendText(std::string& out, const std::string& v) {
    out += v;
}
inline void AppendText(std::string& out, char v) {
    out += v;
}
template <class T>
requires std::is_floating_point_v<T>
inline void AppendText(std::string& out, T v) {
    if constexpr (std::is_same_v<T, float>) {
        AppendNumberText(out, v);
    } else {
        AppendNumberText(out, static_cast<double>(v));
    }
}
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
         !std::is_same_v<T, char>) inline void AppendText(std::string& out, T v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}
template <class T>
requires std::is_enum_v<T>
inline void AppendText(std::string& out, T v) {
    AppendText(out, static_cast<std::underlying_type_t<T>>(v));
}
template <class T>
requires requires(std::ostream& os, const T& t) {
    os << t;
} &&(!std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
     !std::is_convertible_v<const T&, std::string_view>)inline void AppendText(std::string& out,
                                                                               const T& v) {
    std::ostringstream os;
    os << v;
    out += os.str();
}

// Concatenates the text forms of its arguments.
template <class... A>
std::string Cat(const A&... args) {
    std::string out;
    (AppendText(out, args), ...);
    return out;
}

}  // namespace engine
