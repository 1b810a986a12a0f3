/*
 * Checks typed values, 64-bit integers, keys and damaged files through the store's own calls,
 * first in memory and then on disk. Reads pass a fallback unlike the stored value wherever a miss
 * must show, so a wrong type or a lost key cannot look like a hit. The disk tests close a store by
 * resetting its pointer before they open the same path again, so what they read must come from the
 * file. Log lines and the error count outlive a single store, which is why tests that count errors
 * clear the log first.
 */
#include "engine/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <regex>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, not a failure. The bad-file
// test relies on this when it reads a "-wal" file that one of its cases does not have.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The parent folder must already exist, and the length comes from
// the view, so zero bytes inside it are written too.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The copies of a bad store kept beside it, oldest name first.
std::vector<fs::path> KeptAside(const fs::path& file) {
    // Dots in the file name are escaped so that they match only dots. The whole name has to match:
    // a stamp of eight and six digits, then perhaps a dash and a number. A kept "-wal" file
    // therefore does not count as a copy of its own.
    const std::regex name(std::regex_replace(file.filename().string(), std::regex("\\."), "\\.") +
                          "\\.corrupt-[0-9]{8}T[0-9]{6}Z(-[0-9]+)?");
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (std::regex_match(entry.path().filename().string(), name)) kept.push_back(entry.path());
    }
    // A directory is listed in no particular order. The stamp has a fixed width, so sorting by
    // name also sorts by stamp.
    std::sort(kept.begin(), kept.end());
    return kept;
}

TEST(StoreTest, ValuesReadBackOnlyAsTheTypeLastWritten) {
    auto store = Store::OpenMemory();
    Log::ClearLines();
    store->SetInt("int", std::numeric_limits<int>::min());
    store->SetFloat("float", 0.35f);
    store->SetString("string", "text");
    // The second write under this key changes its type, so the integer must be gone: GetInt has to
    // give the fallback 9, not 1.
    store->SetInt("replaced", 1);
    store->SetString("replaced", "now text");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Every key is read as all three types. The fallbacks 9, 9.5 and "fallback" were never stored,
    // so seeing one proves that the read refused the value instead of converting it.
    const Case cases[] = {
        {"int", std::numeric_limits<int>::min(), 9.5f, "fallback"},
        {"float", 9, 0.35f, "fallback"},
        {"string", 9, 9.5f, "text"},
        {"replaced", 9, 9.5f, "now text"},
        {"missing", 9, 9.5f, "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, 9), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, 9.5f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "fallback"), c.asString);
    }
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    // Reading a missing key or one of another type is an ordinary result and logs no error.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(StoreTest, SixtyFourBitIntegersKeepEveryBitAndShareTheIntType) {
    auto store = Store::OpenMemory();
    // The low 32 bits of 2^40 are all zero, so a value cut to an int on its way in or out would
    // come back as 0.
    const std::int64_t big = std::int64_t{1} << 40;
    store->SetInt64("big", big);
    store->SetInt64("max", std::numeric_limits<std::int64_t>::max());
    store->SetInt("small", -7);
    store->SetString("text", "12");
    EXPECT_EQ(store->GetInt64("big"), big);
    EXPECT_EQ(store->GetInt64("max"), std::numeric_limits<std::int64_t>::max());
    // A value stored as an int reads back as a 64-bit one, and a small 64-bit one as an int.
    EXPECT_EQ(store->GetInt64("small"), -7);
    store->SetInt64("fits", 5000);
    EXPECT_EQ(store->GetInt("fits"), 5000);
    // Text made of digits is still text: "12" is not parsed, and the fallback 3 comes back.
    EXPECT_EQ(store->GetInt64("text", 3), 3);
    EXPECT_EQ(store->GetInt64("missing", 4), 4);
    // An int cannot hold these: they read as the fallback, never as their low 32 bits.
    store->SetInt64("past 32 bits", 4294967396);
    // Cut to 32 bits, the value above, 2^32 + 100, would read as 100 and this one as 0. Neither is
    // -1, so -1 can come only from the fallback.
    store->SetInt64("below", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store->GetInt("past 32 bits", -1), -1);
    EXPECT_EQ(store->GetInt("below", -1), -1);
}

TEST(StoreTest, HasAndDeleteWorkByKeyWhateverTheType) {
    auto store = Store::OpenMemory();
    store->SetInt("a", 1);
    store->SetFloat("b", 2);
    store->SetString("c", "3");
    EXPECT_TRUE(store->HasKey("a") && store->HasKey("b") && store->HasKey("c"));

    store->DeleteKey("a");
    // Deleting a key that does not exist must leave the other keys alone.
    store->DeleteKey("never written");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 5), 5);
    EXPECT_TRUE(store->HasKey("b") && store->HasKey("c"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b") || store->HasKey("c"));
    // An emptied store still takes writes, even under a key that was deleted before.
    store->SetInt("a", 2);
    EXPECT_EQ(store->GetInt("a"), 2);
}

TEST(StoreTest, KeysAndValuesAreStoredLiterally) {
    auto store = Store::OpenMemory();
    Log::ClearLines();
    // Quotes and SQL text would break a statement built by joining strings, "%" and "_" are
    // wildcards in a LIKE pattern, and the key with a zero byte would end early if handled as a C
    // string. All are written before any is read, so two keys falling together would show.
    const std::string keys[] = {
        "it's", "\"quoted\"", "'); DROP TABLE settings; --", "%",
        "_",    "",           std::string("a\0b", 3),        "ünïcode",
    };
    for (const std::string& key : keys) store->SetString(key, key + " value");
    // A default string_view has a null data pointer. It must still be stored as empty text, so
    // that the key exists and reads as "" and not as the fallback.
    store->SetString("empty", std::string_view());

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetString(key), key + " value");
    }
    // True here would mean that the key "a\0b" was cut at its zero byte.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("anything"));
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A folder of its own for each test, removed afterwards.
class StoreFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folder.
        // Anything left under that name by an earlier run is removed before the folder is made.
        _dir = fs::temp_directory_path() /
               Cat("cardroom-store-", getpid(), "-",
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        Log::ClearLines();
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
};

TEST_F(StoreFileTest, ValuesSurviveCloseAndReopen) {
    // Neither folder exists yet, so opening the store has to create the whole path.
    const fs::path file = _dir / "nested" / "folders" / "settings.db";
    auto store = Store::OpenFile(file);
    store->SetInt("int", 7);
    store->SetFloat("float", 1.25f);
    store->SetString("string", "kept");
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
    store.reset();

    store = Store::OpenFile(file);
    EXPECT_EQ(store->GetInt("int"), 7);
    EXPECT_EQ(store->GetFloat("float"), 1.25f);
    EXPECT_EQ(store->GetString("string"), "kept");
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StoreFileTest, BadFileIsKeptAsideAndAFreshStoreTakesItsPlace) {
    const fs::path garbageFile = _dir / "garbage" / "settings.db";
    const fs::path foreignFile = _dir / "foreign" / "settings.db";
    const struct {
        const char* name;
        fs::path file;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"garbage bytes", garbageFile,
         [](const fs::path& file) { WriteBytes(file, std::string("\x00\xffnot a database", 16)); }},
        // A database of some other shape, with its journal not yet folded in.
        {"foreign database", foreignFile,
         [](const fs::path& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             // SQLite normally folds the journal into the database and deletes it when the last
             // connection closes. This setting leaves the "-wal" file in place, which the case
             // needs.
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             ASSERT_EQ(sqlite3_exec(db,
                                    "PRAGMA journal_mode = WAL; CREATE TABLE settings (name TEXT);"
                                    "INSERT INTO settings VALUES ('old');",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
             ASSERT_TRUE(fs::exists(file.string() + "-wal"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(c.file.parent_path());
        c.make(c.file);
        // The contents have to be read before the store opens, because opening moves the bad file
        // away and puts a new one at its path.
        const std::string bytes = ReadBytes(c.file);
        const bool hasWal = fs::exists(c.file.string() + "-wal");
        const std::string walBytes = ReadBytes(c.file.string() + "-wal");
        Log::ClearLines();

        auto store = Store::OpenFile(c.file);

        const std::vector<fs::path> kept = KeptAside(c.file);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), bytes);
        // SQLite finds a journal by the database's name plus "-wal", so the journal must be
        // renamed along with its database. Left behind, it would lie beside the fresh store, and
        // the kept copy would lack the rows still in it.
        EXPECT_EQ(fs::exists(kept[0].string() + "-wal"), hasWal);
        if (hasWal) {
            EXPECT_EQ(ReadBytes(kept[0].string() + "-wal"), walBytes);
        }
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_TRUE(Log::Contains(c.file.string()));
        EXPECT_TRUE(Log::Contains(kept[0].string()));

        store->SetInt("k", 3);
        EXPECT_EQ(store->GetInt("k"), 3);
        store.reset();
        EXPECT_EQ(Store::OpenFile(c.file)->GetInt("k"), 3);
        // Still the one error from the first opening: the fresh store is accepted when it is
        // opened again.
        EXPECT_EQ(Log::ErrorCount(), 1);
    }
}

TEST_F(StoreFileTest, ASecondBadFileNeverReplacesAKeptOne) {
    const fs::path file = _dir / "settings.db";
    WriteBytes(file, "first garbage");
    // Opening sets the garbage aside and leaves a fresh store at the path, which the next write
    // overwrites with new garbage. Both copies may get the same stamp, as it counts whole seconds,
    // so the names must differ in some other way.
    Store::OpenFile(file).reset();
    WriteBytes(file, "second garbage");
    Store::OpenFile(file).reset();

    const std::vector<fs::path> kept = KeptAside(file);
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(kept[0]), ReadBytes(kept[1])};
    // Only the survival of both contents matters here, not which name holds which.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(StoreFileTest, UnusableLocationFallsBackToMemory) {
    // A plain file stands where the folder should be, so no folder or database can be made below
    // it.
    WriteBytes(_dir / "plain file", "x");
    auto store = Store::OpenFile(_dir / "plain file" / "settings.db");
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("kept in memory"));
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k"), "v");
}

}  // namespace
}  // namespace engine
