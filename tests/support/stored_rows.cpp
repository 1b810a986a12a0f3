/*
 * Plants one raw row in a settings file through SQLite itself, then runs each case of the shared
 * table against a running app. Each case gets its own folder and file, and the caller's read() is
 * what triggers the repair that the later checks look for.
 */
#include "tests/support/stored_rows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

std::unique_ptr<engine::Store> StoreWithRow(const std::filesystem::path& file, std::string_view key,
                                            std::string_view type, std::string_view sqlValue) {
    engine::Store::OpenFile(file).reset();  // lays out the table
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The value is spliced in as SQL, so SQLite evaluates the literal: 9e999 becomes infinity. Key
    // and type are bound as plain text.
    const std::string sql = "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, " +
                            std::string(sqlValue) + ")";
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
    // The statement must be finalized first, or sqlite3_close refuses with SQLITE_BUSY.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return engine::Store::OpenFile(file);
}

void CheckStoredCountCases(engine::Runtime& rt, std::string_view key, std::int64_t start,
                           std::int64_t cap, const std::function<std::int64_t()>& read) {
    const std::string bad = std::string(key) + ".bad";
    for (const StoredCountCase& c : kStoredCountCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::filesystem::path file = dir.File("settings.sqlite");
        rt.SetStore(c.type ? StoreWithRow(file, key, c.type, c.sqlValue)
                           : engine::Store::OpenFile(file));
        // Cleared once the store is in place, so lines from opening it are not counted.
        engine::Log::ClearLines();
        // With a cap of 1000, the 1234 case expects 1000 read and "1234" kept aside.
        const ExpectedCountRead want = ExpectedCount(c, start, cap);
        EXPECT_EQ(read(), want.value);
        // Written back as a clean integer at once.
        EXPECT_EQ(rt.store().GetInt64(key, -1), want.value);
        EXPECT_EQ(engine::Log::ErrorCount(), want.badText ? 1 : 0);
        const std::optional<engine::StoredValue> kept = rt.store().GetStored(bad);
        EXPECT_EQ(kept.has_value(), want.badText.has_value());
        if (kept && want.badText) {
            EXPECT_EQ(kept->Text(), *want.badText);
        }
        // Swaps the file store out before dir leaves scope.
        rt.SetStore(engine::Store::OpenMemory());
    }
}

}  // namespace testing_support
