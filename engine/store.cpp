#include "engine/store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// The value column has no declared type so SQLite keeps each value as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value NOT NULL) WITHOUT ROWID";

// How long a connection waits for another one's lock before the operation fails.
constexpr int kBusyMilliseconds = 2000;

// Resets a cached statement when its use ends, whatever the outcome.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : _statement(statement) {}
    ~Use() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    sqlite3_stmt* _statement;
};

std::string Message(sqlite3_stmt* statement) {
    return sqlite3_errmsg(sqlite3_db_handle(statement));
}

// A null pointer would bind SQL NULL, so an empty view binds the empty text instead.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

void LogFailure(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    Log::Error(Cat("Store: cannot ", action, " \"", key, "\": ", Message(statement)));
}

// Steps a lookup bound to a key; true when it found a row.
bool FindRow(sqlite3_stmt* statement, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) LogFailure(statement, "read", key);
    return false;
}

void Run(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(statement, action, key);
}

// Writes one typed value whose binding (parameter 3) has already been attempted.
void Put(sqlite3_stmt* put, std::string_view key, const char* type, int valueBound) {
    if (BindText(put, 1, key) != SQLITE_OK || BindText(put, 2, type) != SQLITE_OK ||
        valueBound != SQLITE_OK) {
        LogFailure(put, "write", key);
        return;
    }
    Run(put, "write", key);
}

// Binds a read of the key's value as one type.
bool BindGet(sqlite3_stmt* get, std::string_view key, const char* type) {
    if (BindText(get, 1, key) == SQLITE_OK && BindText(get, 2, type) == SQLITE_OK) return true;
    LogFailure(get, "read", key);
    return false;
}

// Another connection holds a lock: the store may be sound, only busy.
bool IsInUse(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames a bad store and its journal files to a free "<file>.corrupt-<UTC time>" name; a
// journal left behind would be replayed into the fresh store.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& why) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    aside = base;
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        why = Cat("cannot rename it to ", aside.string(), ": ", ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path from = file.string() + suffix;
        if (!Exists(from)) continue;
        const fs::path to = aside.string() + suffix;
        fs::rename(from, to, ec);
        if (ec) {
            why = Cat("moved it to ", aside.string(), " but cannot rename ", from.string(), " to ",
                      to.string(), ": ", ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace

Store::~Store() {
    for (sqlite3_stmt* statement : {_get, _put, _has, _delete, _deleteAll}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(_db);
}

std::unique_ptr<Store> Store::OpenFile(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error(Cat("Store: cannot create the folder ", file.parent_path().string(), " (",
                       ec.message(), "); settings are kept in memory for this run"));
        return OpenMemory();
    }

    OpenStatus status = OpenStatus::Ok;
    std::string why;
    if (auto store = Open(file.string(), true, status, why)) return store;
    // A store held by another running copy is sound; moving it would split its data.
    if (status == OpenStatus::InUse || !Exists(file)) {
        Log::Error(Cat("Store: cannot open ", file.string(), " (", why,
                       "); settings are kept in memory for this run"));
        return OpenMemory();
    }

    fs::path aside;
    std::string moveWhy;
    if (!MoveAside(file, aside, moveWhy)) {
        Log::Error(Cat("Store: ", file.string(), " is not a usable store (", why, ") and ", moveWhy,
                       "; settings are kept in memory for this run"));
        return OpenMemory();
    }
    Log::Error(Cat("Store: ", file.string(), " is not a usable store (", why, "); kept it as ",
                   aside.string(), " and opening a fresh store"));
    if (auto store = Open(file.string(), true, status, why)) return store;
    Log::Error(Cat("Store: cannot open a fresh store at ", file.string(), " (", why,
                   "); settings are kept in memory for this run"));
    return OpenMemory();
}

std::unique_ptr<Store> Store::OpenMemory() {
    OpenStatus status = OpenStatus::Ok;
    std::string why;
    if (auto store = Open(":memory:", false, status, why)) return store;
    Log::Error(Cat("Store: cannot open an in-memory store (", why, "); settings are not kept"));
    return std::unique_ptr<Store>(new Store(nullptr));
}

std::unique_ptr<Store> Store::Open(const std::string& name, bool onDisk, OpenStatus& status,
                                   std::string& why) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owns the handle from here so every early return closes it.
    std::unique_ptr<Store> store(new Store(db));
    if (rc != SQLITE_OK) {
        why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        status = IsInUse(rc) ? OpenStatus::InUse : OpenStatus::Unusable;
        return nullptr;
    }
    status = store->Prepare(onDisk, why);
    if (status != OpenStatus::Ok) return nullptr;
    return store;
}

Store::OpenStatus Store::Prepare(bool onDisk, std::string& why) {
    auto fail = [&](int rc) {
        why = sqlite3_errmsg(_db);
        return IsInUse(rc) ? OpenStatus::InUse : OpenStatus::Unusable;
    };
    sqlite3_busy_timeout(_db, kBusyMilliseconds);
    // Closing the last connection folds the journal into the file; a store judged bad must be
    // kept as found, so that only starts once the store is accepted.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checked before anything is written, so a bad file is kept exactly as it was found.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    const OpenStatus checked = rc == SQLITE_ROW ? OpenStatus::Ok : fail(rc);
    sqlite3_finalize(check);
    if (checked != OpenStatus::Ok) return checked;
    if (verdict != "ok") {
        why = Cat("integrity check: ", verdict);
        return OpenStatus::Unusable;
    }

    rc = sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_get, "SELECT value FROM settings WHERE key = ?1 AND type = ?2"},
        {&_put, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
        {&_has, "SELECT 1 FROM settings WHERE key = ?1"},
        {&_delete, "DELETE FROM settings WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM settings"},
    };
    for (const auto& [slot, sql] : statements) {
        rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }

    if (onDisk) {
        rc = sqlite3_exec(_db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenStatus::Ok;
}

int Store::GetInt(std::string_view key, int fallback) {
    if (_db == nullptr) return fallback;
    Use use(_get);
    if (!BindGet(_get, key, kInt) || !FindRow(_get, key)) return fallback;
    return sqlite3_column_int(_get, 0);
}

void Store::SetInt(std::string_view key, int value) {
    if (_db == nullptr) return;
    Use use(_put);
    Put(_put, key, kInt, sqlite3_bind_int(_put, 3, value));
}

std::int64_t Store::GetInt64(std::string_view key, std::int64_t fallback) {
    if (_db == nullptr) return fallback;
    Use use(_get);
    if (!BindGet(_get, key, kInt) || !FindRow(_get, key)) return fallback;
    return sqlite3_column_int64(_get, 0);
}

void Store::SetInt64(std::string_view key, std::int64_t value) {
    if (_db == nullptr) return;
    Use use(_put);
    Put(_put, key, kInt, sqlite3_bind_int64(_put, 3, value));
}

float Store::GetFloat(std::string_view key, float fallback) {
    if (_db == nullptr) return fallback;
    Use use(_get);
    if (!BindGet(_get, key, kFloat) || !FindRow(_get, key)) return fallback;
    return static_cast<float>(sqlite3_column_double(_get, 0));
}

void Store::SetFloat(std::string_view key, float value) {
    if (_db == nullptr) return;
    Use use(_put);
    Put(_put, key, kFloat, sqlite3_bind_double(_put, 3, value));
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    if (_db == nullptr) return std::string(fallback);
    Use use(_get);
    if (!BindGet(_get, key, kString) || !FindRow(_get, key)) return std::string(fallback);
    const unsigned char* text = sqlite3_column_text(_get, 0);
    if (text == nullptr) {
        LogFailure(_get, "read", key);
        return std::string(fallback);
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(_get, 0)));
}

void Store::SetString(std::string_view key, std::string_view value) {
    if (_db == nullptr) return;
    Use use(_put);
    Put(_put, key, kString, BindText(_put, 3, value));
}

bool Store::HasKey(std::string_view key) {
    if (_db == nullptr) return false;
    Use use(_has);
    if (BindText(_has, 1, key) != SQLITE_OK) {
        LogFailure(_has, "read", key);
        return false;
    }
    return FindRow(_has, key);
}

void Store::DeleteKey(std::string_view key) {
    if (_db == nullptr) return;
    Use use(_delete);
    if (BindText(_delete, 1, key) != SQLITE_OK) {
        LogFailure(_delete, "delete", key);
        return;
    }
    Run(_delete, "delete", key);
}

void Store::DeleteAll() {
    if (_db == nullptr) return;
    Use use(_deleteAll);
    if (sqlite3_step(_deleteAll) != SQLITE_DONE) {
        Log::Error(Cat("Store: cannot delete all keys: ", Message(_deleteAll)));
    }
}

}  // namespace engine
