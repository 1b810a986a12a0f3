/*
 * Answers settings reads from a map in memory and lets a background thread carry the changes to an
 * SQLite file. A setter updates _view and queues an Op under _mutex; WriterLoop moves the queue
 * into _batch and WriteBatch commits it in one transaction, with the mutex released during disk
 * work. _queuedCount and _writtenCount tell waiters how far the writer has come. If the file
 * cannot be opened, the store goes on in memory while the writer keeps trying, and Merge joins the
 * stored values with what the run has changed meanwhile.
 */
#include "engine/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One queued change. DeleteAll uses neither key nor value, and Delete uses the key alone.
struct Store::Op {
    enum class Kind { Put, Delete, DeleteAll };
    Kind kind = Kind::Put;
    std::string key;
    StoredValue value;
};

// The writer's connection and the statements it writes with.
struct Store::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    ~Connection() {
        // Finalizing or closing null does nothing, so ConnectOnce may drop a half-built connection
        // at any step.
        for (sqlite3_stmt* statement : {put, erase, eraseAll}) sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }
};

namespace {

// The value column has no declared type so SQLite keeps each value as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value NOT NULL) WITHOUT ROWID";

// While someone waits for the writes (the end of a run), failed ones are tried this often.
constexpr auto kRetryWhileWaited = std::chrono::milliseconds(50);

// The table's CHECK does not list "unknown", so SQLite refuses a row written with that type.
const char* TypeName(StoredValue::Type type) {
    switch (type) {
        case StoredValue::Type::Int:
            return "int";
        case StoredValue::Type::Float:
            return "float";
        case StoredValue::Type::String:
            return "string";
        case StoredValue::Type::Unknown:
            break;
    }
    return "unknown";
}

// An unfamiliar or null type name gives Unknown: the typed getters then return their fallback,
// while GetStored still hands out the value.
StoredValue::Type TypeOf(const unsigned char* name) {
    const std::string_view text = name ? reinterpret_cast<const char*>(name) : "";
    if (text == "int") return StoredValue::Type::Int;
    if (text == "float") return StoredValue::Type::Float;
    if (text == "string") return StoredValue::Type::String;
    return StoredValue::Type::Unknown;
}

StoredValue Integer(std::int64_t value) {
    StoredValue v;
    v.type = StoredValue::Type::Int;
    v.kind = StoredValue::Kind::Integer;
    v.integer = value;
    return v;
}

// A damaged file, or one that is not a database: anything else may pass.
bool IsDamaged(int rc) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// Another connection holds the file.
bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Failures after which the same connection may be used again.
bool KeepsConnection(int rc) {
    // After any other failure WriteBatch drops the connection, and the writer opens the file anew
    // on its next try.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL;
}

// A null pointer would bind SQL NULL, so an empty view binds the empty text instead.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement
    // has run. In WriteBatch the Op in _batch owns it.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& v) {
    switch (v.kind) {
        case StoredValue::Kind::Integer:
            return sqlite3_bind_int64(statement, index, v.integer);
        case StoredValue::Kind::Real:
            return sqlite3_bind_double(statement, index, v.real);
        case StoredValue::Kind::Text:
            return BindText(statement, index, v.text);
        case StoredValue::Kind::Blob:
            return sqlite3_bind_blob64(statement, index, v.text.data(), v.text.size(),
                                       SQLITE_STATIC);
        case StoredValue::Kind::Null:
            return sqlite3_bind_null(statement, index);
    }
    return SQLITE_MISUSE;
}

// The type comes from the type column and the kind from how SQLite holds the value, so the two can
// disagree; the getters check both. The length is asked for after the text or blob pointer, since
// fetching the pointer may convert the value.
StoredValue ReadValue(sqlite3_stmt* row, int typeColumn, int valueColumn) {
    StoredValue v;
    v.type = TypeOf(sqlite3_column_text(row, typeColumn));
    switch (sqlite3_column_type(row, valueColumn)) {
        case SQLITE_INTEGER:
            v.kind = StoredValue::Kind::Integer;
            v.integer = sqlite3_column_int64(row, valueColumn);
            break;
        case SQLITE_FLOAT:
            v.kind = StoredValue::Kind::Real;
            v.real = sqlite3_column_double(row, valueColumn);
            break;
        case SQLITE_TEXT:
            v.kind = StoredValue::Kind::Text;
            if (const unsigned char* text = sqlite3_column_text(row, valueColumn)) {
                v.text.assign(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(row, valueColumn)));
            }
            break;
        case SQLITE_BLOB:
            v.kind = StoredValue::Kind::Blob;
            if (const void* bytes = sqlite3_column_blob(row, valueColumn)) {
                v.text.assign(static_cast<const char*>(bytes),
                              static_cast<size_t>(sqlite3_column_bytes(row, valueColumn)));
            }
            break;
        default:
            v.kind = StoredValue::Kind::Null;
            break;
    }
    return v;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // The _r form fills a local struct; this can run on the writer thread, where the shared buffer
    // of gmtime could be overwritten by another thread.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Does not follow links, so a dangling link counts as an existing name. A path that cannot be
// examined counts as absent.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames a bad store and its journal files to a free "<file>.corrupt-<UTC time>" name; a
// journal left behind would be replayed into the fresh store.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& why) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    aside = base;
    // The plain stamped name is tried first, then the same name with -2, -3 and so on, so two bad
    // stores set aside within one second do not collide.
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code ec;
    // The main file goes first: if that fails, nothing has moved. The journals then take names
    // built on the new one, so SQLite can still match them to the kept copy.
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

// Lets Put skip a write that changes nothing. Kind counts as well as type, so a float held as an
// integer differs from the same number held as a real. NaN equals nothing, so setting it again
// queues another write.
bool SameValue(const StoredValue& a, const StoredValue& b) {
    if (a.type != b.type || a.kind != b.kind) return false;
    switch (a.kind) {
        case StoredValue::Kind::Integer:
            return a.integer == b.integer;
        case StoredValue::Kind::Real:
            return a.real == b.real;
        case StoredValue::Kind::Text:
        case StoredValue::Kind::Blob:
            return a.text == b.text;
        case StoredValue::Kind::Null:
            return true;
    }
    return false;
}

// Runs one statement of no result rows (or rows nobody reads).
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// SQLite takes the wait as an int, so it is held between 0 and 1 << 30; 0 means do not wait for a
// lock at all.
int Milliseconds(std::chrono::milliseconds wait) {
    return static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 1 << 30));
}

}  // namespace

// to_chars ignores the locale and gives the shortest text that reads back as the same double. A
// setting made with SetFloat(0.1f) was widened to double, so it shows as 0.10000000149011612. 64
// bytes hold the longest integer or real.
std::string StoredValue::Text() const {
    char buffer[64];
    switch (kind) {
        case Kind::Integer: {
            auto res = std::to_chars(buffer, buffer + sizeof buffer, integer);
            return std::string(buffer, res.ptr);
        }
        case Kind::Real: {
            auto res = std::to_chars(buffer, buffer + sizeof buffer, real);
            return std::string(buffer, res.ptr);
        }
        case Kind::Text:
        case Kind::Blob:
            return text;
        case Kind::Null:
            break;
    }
    return {};
}

// ---- opening ------------------------------------------------------------------------------

Store::Store(fs::path file, StoreOptions options)
    : _file(std::move(file)), _options(std::move(options)) {}

// The order matters: pending changes are saved while the writer still runs, then it is stopped and
// joined, and only then is _db closed, because the writer uses the connection without holding the
// mutex. A memory store has no writer and skips all of that.
Store::~Store() {
    if (_writer.joinable()) {
        bool failing = false;
        {
            // Held just for this look, as SaveAll takes the same mutex and would deadlock.
            std::lock_guard lock(_mutex);
            failing = !_failure.empty();
        }
        // Writes under way get time to finish; after a failure, one more try.
        if (PendingWrites() > 0) {
            SaveAll(failing ? std::chrono::milliseconds(200) : std::chrono::milliseconds(2000));
        }
        {
            std::lock_guard lock(_mutex);
            // Set under the mutex so the writer cannot miss it between testing _stop and starting
            // to wait.
            _stop = true;
        }
        _wake.notify_all();
        _writer.join();
    }
    _db.reset();
    if (_lockFd >= 0) close(_lockFd);
}

// The empty path marks a memory store: Queue, Flush and WaitForWrites return early on it, and no
// writer is started.
std::unique_ptr<Store> Store::OpenMemory() {
    return std::unique_ptr<Store>(new Store({}, {}));
}

// Returns a store even when the file cannot be opened. The fields are set here without the mutex,
// which works because the writer thread is started last.
std::unique_ptr<Store> Store::OpenFile(const fs::path& file, StoreOptions options) {
    std::unique_ptr<Store> store(new Store(file, std::move(options)));
    Values values;
    bool read = false;
    std::string why;
    const OpenResult result = store->Connect(&values, read, store->_options.openWait, why);
    store->_loaded = read;
    if (read) store->_view = std::move(values);
    if (result != OpenResult::Ok) {
        store->_failure = why;
        Log::Error(Cat("Store: cannot open ", file.string(), " (", why, "); ",
                       read ? "the settings it holds were read and changes"
                            : "the file is left as it is, and settings",
                       " are kept in memory until it can be written"));
    }
    store->TakeDataFolderLock();
    store->StartWriter();
    return store;
}

// Opens the store, and if it proves damaged moves it aside and tries once more with a fresh file.
// A null values means the settings were read earlier and the connection is wanted just for
// writing. read is reported apart from the result: on a full disk the answer can be Failed with
// read true, and the caller keeps those values.
Store::OpenResult Store::Connect(Values* values, bool& read, std::chrono::milliseconds wait,
                                 std::string& why) {
    int code = SQLITE_OK;
    OpenResult result = ConnectOnce(values, read, wait, why, code);
    // Writing is refused but reading may not be (a full disk): the values are read on their own,
    // and the writer opens the file again later. Another program's lock refuses both.
    if (result == OpenResult::Failed && values && !read && !IsBusy(code)) {
        std::string readWhy;
        const OpenResult alone = ReadAlone(*values, wait, readWhy);
        if (alone == OpenResult::Ok) {
            read = true;
        } else if (alone == OpenResult::Damaged) {
            result = alone;
            why = readWhy;
        }
    }
    if (result != OpenResult::Damaged) return result;
    if (!Exists(_file)) return OpenResult::Failed;
    fs::path aside;
    std::string moveWhy;
    if (!MoveAside(_file, aside, moveWhy)) {
        why = Cat("it is not a usable store (", why, ") and ", moveWhy);
        return OpenResult::Failed;
    }
    Log::Error(Cat("Store: ", _file.string(), " is not a usable store (", why, "); kept it as ",
                   aside.string(), " and opening a fresh store"));
    // Rows taken from the bad file must not turn up as contents of the fresh one.
    if (values) values->clear();
    const OpenResult fresh = ConnectOnce(values, read, wait, why, code);
    // A second Damaged becomes Failed, so one call sets aside at most one file.
    return fresh == OpenResult::Ok ? fresh : OpenResult::Failed;
}

// Builds the connection in a local and hands it to _db as the last step, so _db never holds one
// that is partly set up. Each early return closes the local one.
Store::OpenResult Store::ConnectOnce(Values* values, bool& read, std::chrono::milliseconds wait,
                                     std::string& why, int& code) {
    read = false;
    code = SQLITE_OK;
    std::error_code ec;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), ec);
    if (ec) {
        why = Cat("cannot create the folder ", _file.parent_path().string(), ": ", ec.message());
        return OpenResult::Failed;
    }

    auto c = std::make_unique<Connection>();
    int rc = sqlite3_open_v2(_file.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             _options.vfs.empty() ? nullptr : _options.vfs.c_str());
    // code goes back to Connect, which does not try reading alone when another connection holds
    // the file. The handle can be null if SQLite could not allocate it, and then the text comes
    // from the code itself.
    auto fail = [&](int failed) {
        code = failed;
        why = c->db != nullptr ? sqlite3_errmsg(c->db) : sqlite3_errstr(failed);
        return IsDamaged(failed) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(c->db, 1);
    sqlite3_busy_timeout(c->db, Milliseconds(wait));
    // Closing the last connection folds the journal into the file; a store judged bad must be
    // kept as found, so that only starts once the store is accepted.
    sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checked before anything is written, so a bad file is kept exactly as it was found.
    if (const OpenResult checked = CheckAndRead(c->db, values, why, code);
        checked != OpenResult::Ok) {
        return checked;
    }
    // Set before the first write, so that values already read survive a failure in creating the
    // table or switching the journal.
    read = values != nullptr;

    rc = Exec(c->db, kCreateTable);
    if (rc != SQLITE_OK) return fail(rc);
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&c->put, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
        {&c->erase, "DELETE FROM settings WHERE key = ?1"},
        {&c->eraseAll, "DELETE FROM settings"},
    };
    // Preparing also tests the columns. When values is null CheckAndRead stops before looking at
    // the table, so a settings table of another shape is first noticed here, as SQLITE_ERROR.
    for (const auto& [slot, sql] : statements) {
        rc = sqlite3_prepare_v3(c->db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if ((rc & 0xff) == SQLITE_ERROR) {
            why = Cat("not a settings store: ", sqlite3_errmsg(c->db));
            return OpenResult::Damaged;
        }
        if (rc != SQLITE_OK) return fail(rc);
    }
    // The file itself records WAL mode, so the switch waits until the table has been accepted.
    rc = Exec(c->db, "PRAGMA journal_mode = WAL");
    if (rc != SQLITE_OK) return fail(rc);
    // The store is accepted: closing may fold the journal in again, and from here on locks are
    // waited for as long as a write may take rather than as long as opening may.
    sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(c->db, Milliseconds(_options.writeWait));
    _db = std::move(c);
    return OpenResult::Ok;
}

// Runs the integrity check and, if values is given, reads all settings. It only reads, so a
// damaged file stays as it was. Damaged leads Connect to move the file away, while Failed leaves
// it in place for a later try.
Store::OpenResult Store::CheckAndRead(sqlite3* db, Values* values, std::string& why, int& code) {
    auto fail = [&](int failed) {
        code = failed;
        why = sqlite3_errmsg(db);
        return IsDamaged(failed) ? OpenResult::Damaged : OpenResult::Failed;
    };
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    // Copied now, because finalizing the statement frees the text. quick_check gives the single
    // row "ok" for a sound file and a description of a problem otherwise.
    const std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        why = Cat("integrity check: ", verdict);
        return OpenResult::Damaged;
    }
    if (!values) return OpenResult::Ok;

    sqlite3_stmt* table = nullptr;
    rc = sqlite3_prepare_v2(
        db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1, &table,
        nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(table);
    sqlite3_finalize(table);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    // No settings table yet, as in a file just created: that is a valid store with no values, and
    // ConnectOnce adds the table.
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    sqlite3_stmt* rows = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &rows, nullptr);
    // A table of that name without these columns: some other program's database.
    if ((rc & 0xff) == SQLITE_ERROR) {
        why = Cat("not a settings store: ", sqlite3_errmsg(db));
        return OpenResult::Damaged;
    }
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        values->insert_or_assign(ColumnText(rows, 0), ReadValue(rows, 1, 2));
    }
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) {
        // A read that stops halfway gives no values, or the missing settings would look as if they
        // had never been stored.
        values->clear();
        return fail(rc);
    }
    return OpenResult::Ok;
}

// A connection that reads with no file beside the store: a full disk refuses the shared index
// of the journal that a writer's connection makes, but not this. It writes nothing.
Store::OpenResult Store::ReadAlone(Values& values, std::chrono::milliseconds wait,
                                   std::string& why) {
    if (!Exists(_file)) return OpenResult::Failed;
    Connection c;
    // Opened without SQLITE_OPEN_CREATE: if the file vanished in between, a new empty one would
    // pass for a store that was read and held nothing.
    int rc = sqlite3_open_v2(_file.c_str(), &c.db, SQLITE_OPEN_READWRITE,
                             _options.vfs.empty() ? nullptr : _options.vfs.c_str());
    if (rc != SQLITE_OK) {
        why = c.db != nullptr ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(c.db, 1);
    sqlite3_busy_timeout(c.db, Milliseconds(wait));
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Held alone, the connection keeps that index in its own memory.
    rc = Exec(c.db, "PRAGMA locking_mode = EXCLUSIVE");
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(c.db);
        return OpenResult::Failed;
    }
    int code = SQLITE_OK;
    const OpenResult result = CheckAndRead(c.db, &values, why, code);
    if (result != OpenResult::Ok) values.clear();
    return result;
}

// Another copy of the program on the same folder writes the same keys: say so once, at start.
void Store::TakeDataFolderLock() {
    const fs::path lockFile = _file.string() + ".lock";
    // O_CLOEXEC keeps programs started by this one from inheriting the descriptor and holding the
    // lock after it ends.
    _lockFd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFd < 0) return;
    // LOCK_NB makes flock return at once; without it the second program would hang here until the
    // first one ended.
    if (flock(_lockFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Log::Error(Cat("Store: another program is running on the settings in ",
                       _file.parent_path().string(),
                       "; what one of them changes may be overwritten by the other"));
    }
}

// ---- the writer ---------------------------------------------------------------------------

void Store::StartWriter() {
    _writer = std::thread([this] { WriterLoop(); });
}

// Joins values read late with what the run did before. The writer calls it with the mutex held.
// Say the file holds volume 5 and lang "en", and the run has set volume to 8: lang enters _view,
// the queued write of volume is dropped and the file keeps 5, while _view goes on answering 8 for
// this run.
void Store::Merge(Values values) {
    std::vector<std::string> kept;
    // After a DeleteAll made before the read, no stored value may come back; the queued DeleteAll
    // will clear the file as well.
    if (!_deletedAllUnread) {
        for (auto& [key, value] : values) {
            // The loop goes over stored keys, so a touched key the file does not have is not kept
            // back, and its write stays queued.
            if (_touchedUnread.count(key) != 0) {
                _keepStored.insert(key);
                kept.push_back(key);
            } else {
                _view.insert_or_assign(key, std::move(value));
            }
        }
    }
    // What this run wrote to those keys was made without their stored values.
    auto kept_ = [this](const Op& op) {
        return op.kind != Op::Kind::DeleteAll && _keepStored.count(op.key) != 0;
    };
    const auto dropped =
        static_cast<std::uint64_t>(std::erase_if(_queue, kept_) + std::erase_if(_batch, kept_));
    // Dropped changes count as written; otherwise _writtenCount could never reach _queuedCount and
    // WaitForWrites would run to its limit.
    _writtenCount += dropped;
    _inFlight = _batch.size();
    _loaded = true;
    _touchedUnread.clear();
    _deletedAllUnread = false;
    if (kept.empty()) {
        Log::Info(Cat("Store: read ", _file.string(), " at last; ", values.size(), " settings"));
    } else {
        // Made without the stored values, those changes would overwrite them.
        _discarded = true;
        std::string names;
        for (const std::string& key : kept) {
            names += Cat(names.empty() ? "" : ", ", "\"", key, "\"");
        }
        Log::Error(Cat("Store: read ", _file.string(), " at last; ", values.size(),
                       " settings. This run changed ", names,
                       " before it could read them, so they keep their stored values and ",
                       "this run's changes to them (", dropped, " so far) are not saved"));
    }
    _written.notify_all();
}

// Writes the whole batch or nothing. It runs without the mutex, which works because _batch and _db
// are changed on the writer thread alone while that thread runs. After a failure _batch is still
// complete and can be sent again.
bool Store::WriteBatch(std::string& why) {
    sqlite3* db = _db->db;
    // IMMEDIATE takes the write lock up front, so a busy file is noticed before the first change
    // rather than midway.
    int rc = Exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        for (const Op& op : _batch) {
            sqlite3_stmt* statement = op.kind == Op::Kind::Put      ? _db->put
                                      : op.kind == Op::Kind::Delete ? _db->erase
                                                                    : _db->eraseAll;
            rc = SQLITE_OK;
            if (op.kind != Op::Kind::DeleteAll) rc = BindText(statement, 1, op.key);
            if (rc == SQLITE_OK && op.kind == Op::Kind::Put) {
                rc = BindText(statement, 2, TypeName(op.value.type));
                if (rc == SQLITE_OK) rc = BindValue(statement, 3, op.value);
            }
            if (rc == SQLITE_OK) {
                rc = sqlite3_step(statement);
                if (rc == SQLITE_DONE) rc = SQLITE_OK;
            }
            // Done after a failure too: a statement must be reset before it is used again, and its
            // bindings point into this Op, which is soon gone.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            if (rc != SQLITE_OK) break;
        }
    }
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
    if (rc == SQLITE_OK) return true;
    // Taken before the ROLLBACK, which would replace the message.
    why = sqlite3_errmsg(db);
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
    // back, there is nothing to undo.
    if (sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK");
    if (!KeepsConnection(rc)) _db.reset();
    return false;
}

// Holds the mutex except while connecting or writing. Each round waits for work, waits out the
// pause after a failure, reconnects if needed, then writes. A round that fails keeps its changes
// and sets the time of the next try.
void Store::WriterLoop() {
    std::unique_lock lock(_mutex);
    std::chrono::milliseconds pause = _options.retryFirst;
    Clock::time_point retryAt{};
    while (!_stop) {
        // An unread file is work in itself, so the writer keeps trying to open it even when
        // nothing has been changed.
        const bool work = !_queue.empty() || !_batch.empty() || !_loaded;
        if (!work) {
            _wake.wait(lock);
            continue;
        }
        if (!_flushNow && Clock::now() < retryAt) {
            // A new change wakes this wait, but the loop comes back to it until retryAt; _flushNow
            // or _stop ends it early.
            _wake.wait_until(lock, retryAt);
            continue;
        }
        _flushNow = false;

        bool ok = true;
        std::string why;
        if (!_db) {
            // Copied while the mutex is held, as Connect runs without it.
            const bool loaded = _loaded;
            lock.unlock();
            Values values;
            bool read = false;
            const OpenResult result =
                Connect(loaded ? nullptr : &values, read, _options.writeWait, why);
            lock.lock();
            if (read && !_loaded) Merge(std::move(values));
            ok = result == OpenResult::Ok;
        }
        if (ok) {
            // New changes go behind those left from a failed try, so a Put followed by a Delete of
            // the same key still ends as deleted.
            for (Op& op : _queue) _batch.push_back(std::move(op));
            _queue.clear();
            _inFlight = _batch.size();
            if (!_batch.empty()) {
                lock.unlock();
                ok = WriteBatch(why);
                lock.lock();
            }
        }
        if (ok) {
            // Counted after the commit, so a waiter is not told of changes that are still under
            // way.
            _writtenCount += _batch.size();
            _batch.clear();
            _inFlight = 0;
            if (!_failure.empty()) {
                Log::Info(Cat("Store: ", _file.string(), " is written again"));
                _failure.clear();
            }
            pause = _options.retryFirst;
            retryAt = {};
            _written.notify_all();
            continue;
        }
        // Logged for the first failure of a row; _failure then stays set until a write succeeds.
        if (_failure.empty()) {
            Log::Error(Cat("Store: cannot write ", _file.string(), " (", why,
                           "); changes are kept in memory and written again later"));
        }
        _failure = why;
        retryAt =
            Clock::now() +
            (_waiters > 0 ? std::min(pause, std::chrono::milliseconds(kRetryWhileWaited)) : pause);
        // The pause doubles up to retryMax: with 1 s first and 5 s at most, the tries are 1, 2, 4,
        // 5 and 5 s apart. A waiter shortens the wait to at most 50 ms but not the doubling.
        pause = std::min(pause * 2, _options.retryMax);
    }
}

// Asks the writer to try now, cutting short a retry pause, and returns without waiting for the
// result.
void Store::Flush() {
    if (_file.empty()) return;
    {
        std::lock_guard lock(_mutex);
        if (_queue.empty() && _batch.empty() && _loaded) return;
        _flushNow = true;
    }
    _wake.notify_all();
}

bool Store::WaitForWrites(std::chrono::milliseconds limit) {
    if (_file.empty()) return true;
    std::unique_lock lock(_mutex);
    // Fixed at the start, so changes made during the wait do not prolong it. With 7 queued and 5
    // written it waits for 7, even if 9 are queued by then.
    const std::uint64_t target = _queuedCount;
    if (_writtenCount >= target) return true;
    ++_waiters;
    _flushNow = true;
    _wake.notify_all();
    const bool done =
        _written.wait_for(lock, limit, [&] { return _stop || _writtenCount >= target; });
    --_waiters;
    // The wait also ends when _stop is set, so the count is tested again.
    return done && _writtenCount >= target;
}

// True means everything queued before the call is in the file and Merge has discarded nothing. A
// loss is logged once in the store's life, however often this is called.
bool Store::SaveAll(std::chrono::milliseconds limit) {
    if (WaitForWrites(limit)) {
        std::lock_guard lock(_mutex);
        return !_discarded;
    }
    std::lock_guard lock(_mutex);
    if (!_lossReported) {
        _lossReported = true;
        const std::uint64_t lost = _queuedCount - _writtenCount;
        Log::Error(Cat("Store: ", lost, lost == 1 ? " change" : " changes",
                       " could not be saved to ", _file.string(), " (",
                       _failure.empty() ? "no answer in time" : _failure, ")"));
    }
    return false;
}

// Includes the batch being written, since _writtenCount moves only after its commit.
std::size_t Store::PendingWrites() {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(_queuedCount - _writtenCount);
}

bool Store::IsLoaded() {
    std::lock_guard lock(_mutex);
    return _loaded;
}

// ---- reads and writes ---------------------------------------------------------------------

const StoredValue* Store::Find(std::string_view key) const {
    // The caller must hold _mutex, and may use the pointer only while holding it, as a later
    // change can erase the entry.
    auto it = _view.find(key);
    return it == _view.end() ? nullptr : &it->second;
}

// Called with _mutex held, after _view has been updated, so queue and view see changes in the same
// order.
void Store::Queue(Op op) {
    if (_file.empty()) return;
    // Until the file is read, Merge needs to know which keys the run touched. A DeleteAll makes
    // the earlier touches irrelevant, as every stored value goes.
    if (!_loaded) {
        if (op.kind == Op::Kind::DeleteAll) {
            _deletedAllUnread = true;
            _touchedUnread.clear();
        } else {
            _touchedUnread.insert(op.key);
        }
    }
    if (op.kind == Op::Kind::DeleteAll) {
        // The stored values Merge protected are to be erased, so later changes to those keys may
        // be saved again.
        _keepStored.clear();
    } else if (_keepStored.count(op.key) != 0) {
        // Left uncounted, as nothing will be written for it; the new value lives in _view alone.
        return;
    }
    _queue.push_back(std::move(op));
    ++_queuedCount;
    _wake.notify_one();
}

void Store::Put(std::string_view key, StoredValue value) {
    std::lock_guard lock(_mutex);
    // The value held already is in the file or on its way there: writing it again changes
    // nothing, and a run that changes nothing has nothing it could fail to save.
    if (const StoredValue* held = Find(key); held && SameValue(*held, value)) return;
    // The view gets a copy, and the original moves on to the queue.
    _view.insert_or_assign(std::string(key), value);
    Queue({Op::Kind::Put, std::string(key), std::move(value)});
}

int Store::GetInt(std::string_view key, int fallback) {
    std::lock_guard lock(_mutex);
    const StoredValue* v = Find(key);
    // A number outside the range of int gives the fallback instead of being cut down: 3000000000
    // stored by SetInt64 is readable by GetInt64 but not here.
    if (!v || v->type != StoredValue::Type::Int || v->kind != StoredValue::Kind::Integer ||
        v->integer < std::numeric_limits<int>::min() ||
        v->integer > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(v->integer);
}

void Store::SetInt(std::string_view key, int value) {
    Put(key, Integer(value));
}

std::int64_t Store::GetInt64(std::string_view key, std::int64_t fallback) {
    std::lock_guard lock(_mutex);
    const StoredValue* v = Find(key);
    if (!v || v->type != StoredValue::Type::Int || v->kind != StoredValue::Kind::Integer) {
        return fallback;
    }
    return v->integer;
}

void Store::SetInt64(std::string_view key, std::int64_t value) {
    // Stored with the same type as SetInt, so each getter can read what the other setter wrote if
    // it fits.
    Put(key, Integer(value));
}

float Store::GetFloat(std::string_view key, float fallback) {
    std::lock_guard lock(_mutex);
    const StoredValue* v = Find(key);
    if (!v || v->type != StoredValue::Type::Float) return fallback;
    if (v->kind == StoredValue::Kind::Real) return static_cast<float>(v->real);
    // A row of type float may hold an integer such as 2, which is accepted as 2.0.
    if (v->kind == StoredValue::Kind::Integer) return static_cast<float>(v->integer);
    return fallback;
}

void Store::SetFloat(std::string_view key, float value) {
    StoredValue v;
    v.type = StoredValue::Type::Float;
    v.kind = StoredValue::Kind::Real;
    // Every float fits a double exactly, so GetFloat gives back the same value.
    v.real = value;
    Put(key, std::move(v));
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(_mutex);
    const StoredValue* v = Find(key);
    if (!v || v->type != StoredValue::Type::String || v->kind != StoredValue::Kind::Text) {
        return std::string(fallback);
    }
    // Returned as a copy, because a view into _view could dangle once the mutex is released.
    return v->text;
}

void Store::SetString(std::string_view key, std::string_view value) {
    StoredValue v;
    v.type = StoredValue::Type::String;
    v.kind = StoredValue::Kind::Text;
    v.text = value;
    Put(key, std::move(v));
}

// Gives the value whatever its type, including Unknown, as a copy that outlives the lock.
std::optional<StoredValue> Store::GetStored(std::string_view key) {
    std::lock_guard lock(_mutex);
    const StoredValue* v = Find(key);
    if (!v) return std::nullopt;
    return *v;
}

bool Store::HasKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    return Find(key) != nullptr;
}

void Store::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto it = _view.find(key);
    // Once the file is read, a key missing from _view needs no delete. Before that it may still be
    // in the file, so the delete is queued.
    if (it == _view.end() && _loaded) return;
    if (it != _view.end()) _view.erase(it);
    Queue({Op::Kind::Delete, std::string(key), {}});
}

// Queued even when _view is empty, since the file may hold values not read yet. Puts queued
// earlier run first and are erased with the rest; later ones survive.
void Store::DeleteAll() {
    std::lock_guard lock(_mutex);
    _view.clear();
    Queue({Op::Kind::DeleteAll, {}, {}});
}

}  // namespace engine
