/*
 * Checks the command line parser through its result alone: an empty error means the options can be
 * read, and otherwise the error text has to name what was wrong. One table covers the rejected
 * lines, and separate tests cover the accepted ones.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(OptionsTest, ReadsEveryOption) {
    auto r = app::ParseOptions({"--headless", "--seconds", "2.5", "--scene", "LobbyScene",
                                "--autoplay", "--seed", "42", "--data", "/tmp/d", "--log",
                                "run.log", "--screenshot", "a.png", "--game", "Call Bridge"});
    // Stops the test on a parse error, because the optional seconds and seed are dereferenced
    // below.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.scene, "LobbyScene");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.logFile, "run.log");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.game, "Call Bridge");
}

TEST(OptionsTest, RejectsWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> args;
        // A part of the expected error, not the whole text.
        const char* mentions;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds takes"},
        {{"--seconds", "2s"}, "--seconds takes"},
        {{"--seconds", "inf"}, "--seconds takes"},
        {{"--seconds", "1e13"}, "longer than the clock can count"},
        {{"--seconds", "9223372036855"}, "longer than the clock can count"},
        {{"--seed", "x"}, "--seed takes"},
        {{"--seed", "99999999999999999999999"}, "--seed takes"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--game"}, "--game needs a value"},
        // Given twice, one of the two would be dropped without a word.
        {{"--data", "A", "--data", "B"}, "--data is given more than once"},
        {{"--seed", "1", "--seed", "1"}, "--seed is given more than once"},
        {{"--seconds", "1", "--headless", "--seconds", "2"}, "--seconds is given more than once"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--autoplay", "--autoplay"}, "--autoplay is given more than once"},
        {{"-h", "--help"}, "--help is given more than once"},
        // What the line holds is shown escaped and cut.
        {{"--seed", "1\n[info] forged"}, "not '1\\n[info] forged'"},
        {{std::string(100000, 'x')}, "... (100000 bytes in all)"},
    };
    // An empty value counts as a missing one, and a repeated option is refused even when both
    // values agree, as with the two seeds of 1.
    for (const Case& c : cases) {
        auto r = app::ParseOptions(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

// The word after an option is taken as its value unseen. The first "--data" is therefore the
// game's name and only the second is an option, so no duplicate is reported.
TEST(OptionsTest, AValueMayLookLikeAnOption) {
    auto r = app::ParseOptions({"--game", "--data", "--data", "/tmp/d"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.game, "--data");
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
}

TEST(OptionsTest, TakesTheLongestRunTheClockHolds) {
    // One second more is refused in the table above. In microseconds the two values lie on either
    // side of 2^63 - 1, which is 9223372036854775807.
    auto r = app::ParseOptions({"--seconds", "9223372036854"});
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(*r.options.seconds, 9223372036854.0);
}

}  // namespace
