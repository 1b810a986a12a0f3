#include "tests/support/stored_rows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace testing_support {

std::unique_ptr<engine::Store> StoreWithRow(const std::filesystem::path& file, std::string_view key,
                                            std::string_view type, std::string_view sqlValue) {
    engine::Store::OpenFile(file).reset();  // lays out the table
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, " +
                            std::string(sqlValue) + ")";
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return engine::Store::OpenFile(file);
}

}  // namespace testing_support
