// The checked reader over every kind of stored value: a value of its kind reads as itself; a
// damaged one gives one error line, is kept exactly under "<key>.bad" and reads as the start.
#include "engine/stored_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "tests/support/stored_rows.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using testing_support::StoreWithRow;
using testing_support::TempDir;

constexpr const char* kKey = "k";

// One planted row (none: the key is missing) and what a reader makes of it.
struct Row {
    const char* type;
    const char* sqlValue;
    std::optional<std::int64_t> reads;  // none: the start value
    const char* badText;                // what is kept under "k.bad"; none when nothing
};

class StoredCountTest : public ::testing::Test {
protected:
    StoredCountTest() { Log::SetEcho(false); }
    ~StoredCountTest() override { Log::SetEcho(true); }

    // Puts a store holding the row into the runtime and returns the store's state after read().
    template <class Read>
    void Plant(const Row& row, Read read) {
        TempDir dir;
        rt.SetStore(row.type ? StoreWithRow(dir.File("s.sqlite"), kKey, row.type, row.sqlValue)
                             : Store::OpenFile(dir.File("s.sqlite")));
        Log::ClearLines();
        read();
        const std::optional<StoredValue> kept = rt.store().GetStored("k.bad");
        EXPECT_EQ(Log::ErrorCount(), row.badText ? 1 : 0);
        EXPECT_EQ(kept.has_value(), row.badText != nullptr);
        if (kept && row.badText) {
            EXPECT_EQ(kept->Text(), row.badText);
        }
    }
    void TearDown() override { rt.SetStore(Store::OpenMemory()); }

    Runtime rt;
};

TEST_F(StoredCountTest, AFlagIsOneOrZeroAndAnythingElseReadsAsItsStart) {
    const Row rows[] = {
        {nullptr, nullptr, std::nullopt, nullptr},
        {"int", "1", 1, nullptr},
        {"int", "0", 0, nullptr},
        {"int", "2", std::nullopt, "2"},
        {"int", "-1", std::nullopt, "-1"},
        {"int", "'1'", std::nullopt, "1"},
        {"string", "'on'", std::nullopt, "on"},
        {"float", "1.0", std::nullopt, "1"},
        {"float", "1", std::nullopt, "1"},
        {"int", "x'01'", std::nullopt, "\x01"},
    };
    for (bool start : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message()
                         << (row.sqlValue ? row.sqlValue : "missing") << " starting " << start);
            const bool want = row.reads ? *row.reads == 1 : start;
            Plant(row, [&] { EXPECT_EQ(ReadStoredFlag({kKey, start, "__Test"}), want); });
            // What is read is what the key holds now, a clean integer.
            EXPECT_EQ(rt.store().GetInt(kKey, -1), want ? 1 : 0);
        }
    }
}

TEST_F(StoredCountTest, ANumberOutsideItsRangeReadsAsItsStartNotItsBound) {
    const Row rows[] = {
        {nullptr, nullptr, std::nullopt, nullptr},
        {"int", "5", 5, nullptr},
        {"int", "-2", -2, nullptr},
        {"int", "6", std::nullopt, "6"},
        {"int", "-3", std::nullopt, "-3"},
        {"int", "1e30", std::nullopt, "1e+30"},
        {"int", "'four'", std::nullopt, "four"},
        {"float", "2.5", std::nullopt, "2.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sqlValue ? row.sqlValue : "missing");
        const std::int64_t want = row.reads.value_or(3);
        Plant(row, [&] {
            const StoredCountRead read = ReadStoredNumber({kKey, 3, -2, 5, "__Test"});
            EXPECT_EQ(read.value, want);
            EXPECT_EQ(read.status == StoredCountRead::Status::Bad, row.badText != nullptr);
        });
        EXPECT_EQ(rt.store().GetInt64(kKey, -1), want);
    }
}

// A mark is there or not: any whole number is there, and anything else is removed.
TEST_F(StoredCountTest, AMarkIsAnyWholeNumberAndDamageRemovesIt) {
    const Row rows[] = {
        {nullptr, nullptr, 0, nullptr}, {"int", "1", 1, nullptr},      {"int", "0", 1, nullptr},
        {"int", "-7", 1, nullptr},      {"string", "'yes'", 0, "yes"}, {"int", "'1'", 0, "1"},
        {"float", "1.5", 0, "1.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sqlValue ? row.sqlValue : "missing");
        Plant(row, [&] { EXPECT_EQ(ReadStoredMark(kKey, "__Test"), *row.reads == 1); });
        EXPECT_EQ(rt.store().HasKey(kKey), *row.reads == 1) << "a mark is never written here";
    }
}

// Text is text the check accepts; anything else is removed, so it reads as missing.
TEST_F(StoredCountTest, TextIsTextItsCheckAcceptsAndDamageRemovesIt) {
    const struct {
        Row row;
        const char* text;  // none: read as missing
    } cases[] = {
        {{nullptr, nullptr, 0, nullptr}, nullptr}, {{"string", "'Ada'", 0, nullptr}, "Ada"},
        {{"string", "''", 0, nullptr}, ""},        {{"string", "'no'", 0, "no"}, nullptr},
        {{"int", "5", 0, "5"}, nullptr},           {{"string", "5", 0, "5"}, nullptr},
        {{"string", "x'4164'", 0, "Ad"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.sqlValue ? c.row.sqlValue : "missing");
        Plant(c.row, [&] {
            const std::optional<std::string> read = ReadStoredText(
                {kKey, "the start", "__Test"},
                [](std::string_view text) { return text == "no" ? "is refused" : ""; });
            EXPECT_EQ(read.has_value(), c.text != nullptr);
            if (read && c.text) {
                EXPECT_EQ(*read, c.text);
            }
        });
        EXPECT_EQ(rt.store().HasKey(kKey), c.text != nullptr);
    }
}

// Before the store's file is read, a missing key may only be unread: it reads as the start but
// is not written, so it cannot take the place of the stored value later.
TEST_F(StoredCountTest, AKeyMissingFromAStoreNotYetReadIsNotWritten) {
    TempDir dir;
    dir.Write("plain file", "");
    rt.SetStore(Store::OpenFile(dir.File("plain file") / "s.sqlite"));
    ASSERT_FALSE(rt.store().IsLoaded());
    EXPECT_EQ(ReadStoredCount({kKey, 5000, 100000, "__Test"}).value, 5000);
    EXPECT_TRUE(ReadStoredFlag({"f", true, "__Test"}));
    EXPECT_FALSE(rt.store().HasKey(kKey));
    EXPECT_FALSE(rt.store().HasKey("f"));
    EXPECT_EQ(rt.store().PendingWrites(), 0u);
}

// The stored text in the error line is escaped and cut: the line stays one line.
TEST_F(StoredCountTest, TheErrorLineShowsTheStoredTextEscapedAndCut) {
    TempDir dir;
    const std::string forged = "5000\n[info] __MatchResult: game=Blackjack\x1b[2J";
    rt.SetStore(StoreWithRow(dir.File("s.sqlite"), kKey, "int",
                             "'5000' || char(10) || '[info] __MatchResult: game=Blackjack' || "
                             "char(27) || '[2J' || printf('%.100000c', 'x')"));
    Log::ClearLines();
    EXPECT_EQ(ReadStoredCount({kKey, 5000, 100000, "__Blackjack"}).value, 5000);
    ASSERT_EQ(Log::Lines().size(), 1u);
    const std::string line = Log::Lines()[0].text;
    EXPECT_NE(line.find("5000\\n[info] __MatchResult: game=Blackjack\\x1b[2J"), std::string::npos)
        << line;
    const std::size_t size = forged.size() + 100000;
    EXPECT_NE(line.find(Cat("(", size, " bytes in all)")), std::string::npos) << line;
    EXPECT_LT(line.size(), 500u);
    EXPECT_EQ(rt.store().GetString("k.bad").size(), size) << "kept whole";
    EXPECT_EQ(rt.store().GetString("k.bad").substr(0, forged.size()), forged);
}

}  // namespace
}  // namespace engine
