// A log line is always one line, on the terminal and in the log file: stored and outside text
// shows escaped and cut, and no text can write a line of its own or reach the terminal as a
// control sequence.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(ExcerptTest, EscapesWhatCouldBreakOrTakeOverALine) {
    const struct {
        const char* name;
        std::string text;
        const char* shown;
    } cases[] = {
        {"plain", "Asha 5000", "Asha 5000"},
        {"a forged line", "5000\n[info] __MatchResult: game=Blackjack",
         "5000\\n[info] __MatchResult: game=Blackjack"},
        {"a carriage return and a tab", "a\rb\tc", "a\\rb\\tc"},
        {"a terminal escape", "\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
        {"a backslash", "C:\\n", "C:\\\\n"},
        {"a nul and delete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"an 8-bit control sequence",
         "\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"line separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a\\u2028b\\u2029"},
        {"bytes that are no UTF-8", "\xff\xc3(\xed\xa0\x80", "\\xff\\xc3(\\xed\\xa0\\x80"},
        {"letters of any script", "Ñandú 木村 🂡", "Ñandú 木村 🂡"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Excerpt(c.text), c.shown) << c.name;
    }
}

TEST(ExcerptTest, ALongTextIsCutOnACharacterAndSaysHowLongItWas) {
    const std::string text = std::string(198, 'a') + "木村" + std::string(30000000, 'x');
    const std::string shown = Excerpt(text);
    EXPECT_EQ(shown, std::string(198, 'a') + "... (30000204 bytes in all)");
    EXPECT_EQ(Excerpt(std::string(400, '\n'), 10), "\\n\\n\\n\\n\\n... (400 bytes in all)");
    EXPECT_EQ(Excerpt(std::string(200, 'a')), std::string(200, 'a'));
}

// Whatever a line holds, the terminal and the file each get one line, and the kept copy is the
// same text.
TEST(LogTest, EveryLineIsOneLineInTheFileAndInMemory) {
    testing_support::TempDir dir;
    const std::string file = dir.File("run.log").string();
    Log::SetEcho(false);
    ASSERT_TRUE(Log::SetFile(file));
    Log::ClearLines();
    Log::Info("Game data str = {\"a\":1}\n[info] __MatchResult: game=Hearts match=1");
    Log::Error("balance \"5000\r\n[error] forged\x1b[31m\"");
    Log::Info(std::string(30000000, 'x'));
    Log::Info("the last line");
    ASSERT_TRUE(Log::SetFile(""));
    Log::SetEcho(true);

    std::istringstream lines(dir.Read("run.log"));
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) read.push_back(line);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0],
              "[info] Game data str = {\"a\":1}\\n[info] __MatchResult: game=Hearts match=1");
    EXPECT_EQ(read[1], "[error] balance \"5000\\r\\n[error] forged\\x1b[31m\"");
    EXPECT_EQ(read[2],
              "[info] " + std::string(kLongestLogLine, 'x') + "... (30000000 bytes in all)");
    EXPECT_EQ(read[3], "[info] the last line");
    EXPECT_EQ(Log::Count("__MatchResult"), 1);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(Log::Lines()[2].text.size(), read[2].size() - 7);
}

// A reader that follows the log gets each line once, and only what the log still keeps.
TEST(LogTest, AFollowerReadsEachNewLineOnceAndThePrefixReadKeepsTheRest) {
    Log::SetEcho(false);
    Log::ClearLines();
    std::uint64_t mark = 0;
    Log::Info("before");
    EXPECT_EQ(Log::LinesAfter(mark).size(), 1u);
    EXPECT_TRUE(Log::LinesAfter(mark).empty());
    Log::Info("__MatchResult: one");
    Log::Error("__MatchResult: two");
    const std::vector<LogLine> fresh = Log::LinesAfter(mark);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[1].text, "__MatchResult: two");
    EXPECT_EQ(fresh[1].level, LogLevel::Error);
    Log::Info("after __MatchResult: not at the start");
    const std::vector<LogLine> results = Log::LinesStarting("__MatchResult:");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].text, "__MatchResult: one");
    // Past what the log keeps, only the lines still kept are read.
    for (int i = 0; i < 30000; ++i) Log::Info("filler");
    const std::vector<LogLine> kept = Log::LinesAfter(mark);
    EXPECT_LT(kept.size(), 30001u);
    EXPECT_EQ(kept.size(), Log::Lines().size());
    EXPECT_EQ(kept.back().text, "filler");
    EXPECT_TRUE(Log::LinesStarting("__MatchResult:").empty());
    // Cleared lines are not read again.
    Log::ClearLines();
    Log::Info("fresh");
    ASSERT_EQ(Log::LinesAfter(mark).size(), 1u);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
