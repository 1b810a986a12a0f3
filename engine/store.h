// The key-value settings store: one typed value (integer, float or string) per text key, kept in
// an SQLite file. Reads answer from a copy held in memory; a write changes that copy at once and
// goes to the file on the store's own writer thread, in the order the writes were made, so the
// caller never waits for the disk or for another program's lock. Failures are error lines and
// fallback results; a write that fails is kept and tried again.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;

namespace engine {

// A value as the store holds it: the type it was written as, and what SQLite keeps for it (a
// damaged file may hold text in a row written as an integer, or a real number).
struct StoredValue {
    enum class Type { Int, Float, String, Unknown };
    enum class Kind { Integer, Real, Text, Blob, Null };
    Type type = Type::Unknown;
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;  // Text and Blob

    // The value exactly as held: an integer in decimal digits, a real number in the shortest form
    // that reads back as the same number, text and bytes as they are.
    std::string Text() const;
};

struct StoreOptions {
    // The SQLite file-system layer to open the file through (tests inject faults with one);
    // empty: the default one.
    std::string vfs;
    // How long opening waits for another program's lock before it goes on without the file.
    std::chrono::milliseconds openWait{2000};
    // How long one write waits for another program's lock on the writer thread.
    std::chrono::milliseconds writeWait{1000};
    // The pause before a failed write or open is tried again; it doubles up to retryMax.
    std::chrono::milliseconds retryFirst{250};
    std::chrono::milliseconds retryMax{4000};
};

class Store {
public:
    // Opens the store at this file, creating its folders, and reads every value. Only a file that
    // SQLite finds damaged or that is not a store of ours is renamed to "<file>.corrupt-<UTC
    // time>", and a fresh store takes its place. When the file cannot be opened for writing for
    // any other reason (a full disk, no file descriptors, an I/O error, a lock held too long), it
    // is left where it is and read if it can be (a full disk lets it be read): the run goes on
    // from what was read, or from nothing, with one error line; writes are kept, and the writer
    // opens the file again later. A key this run changed before the file could be read keeps its
    // stored value: this run's changes to it are not saved, with one error line. Never returns
    // null.
    static std::unique_ptr<Store> OpenFile(const std::filesystem::path& file,
                                           StoreOptions options = {});
    // Settings held in memory only, for this run.
    static std::unique_ptr<Store> OpenMemory();

    // Waits a little for queued writes (SaveAll) and stops the writer.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A read returns the fallback when the key is missing, holds a value of another type, or
    // holds an integer that the type asked for cannot hold.
    int GetInt(std::string_view key, int fallback = 0);
    void SetInt(std::string_view key, int value);
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
    void SetInt64(std::string_view key, std::int64_t value);
    float GetFloat(std::string_view key, float fallback = 0);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view fallback = "");
    void SetString(std::string_view key, std::string_view value);
    // The value under key as stored, whatever its type; none when the key is missing.
    std::optional<StoredValue> GetStored(std::string_view key);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks the writer to write what is queued now, without the pause after a failure. Returns
    // at once.
    void Flush();
    // Waits until every write made so far is in the file, or the limit passes; true when they
    // all are. Tests and the end of a run wait; a frame never does.
    bool WaitForWrites(std::chrono::milliseconds limit);
    // The same, with one error line naming what could not be saved when the limit passes; also
    // false when changes were not kept (below).
    bool SaveAll(std::chrono::milliseconds limit);
    // Writes made but not yet in the file.
    std::size_t PendingWrites();
    // Whether the values in the file are known: false while it has not been read.
    bool IsLoaded();
    const std::filesystem::path& file() const { return _file; }

private:
    struct Op;
    struct Connection;
    enum class OpenResult { Ok, Damaged, Failed };

    Store(std::filesystem::path file, StoreOptions options);
    void Put(std::string_view key, StoredValue value);
    void Queue(Op op);
    const StoredValue* Find(std::string_view key) const;

    // The writer thread and what it does.
    void StartWriter();
    void WriterLoop();
    using Values = std::map<std::string, StoredValue, std::less<>>;
    // Opens and checks the file and, given values, reads them (read says whether it could); a
    // damaged file is kept aside and replaced by a fresh one.
    OpenResult Connect(Values* values, bool& read, std::chrono::milliseconds wait,
                       std::string& why);
    OpenResult ConnectOnce(Values* values, bool& read, std::chrono::milliseconds wait,
                           std::string& why, int& code);
    // Checks the file and, given values, reads them; code is SQLite's on a failure.
    static OpenResult CheckAndRead(sqlite3* db, Values* values, std::string& why, int& code);
    OpenResult ReadAlone(Values& values, std::chrono::milliseconds wait, std::string& why);
    void Merge(Values values);
    bool WriteBatch(std::string& why);
    void TakeDataFolderLock();

    const std::filesystem::path _file;  // empty: in memory only
    const StoreOptions _options;

    std::mutex _mutex;
    std::condition_variable _wake;     // the writer: work, a flush or the end
    std::condition_variable _written;  // waiters: writes reached the file
    Values _view;
    bool _loaded = true;
    // While the file is unread: the keys written, and whether everything was deleted.
    std::set<std::string, std::less<>> _touchedUnread;
    bool _deletedAllUnread = false;
    // Keys the file held that this run wrote before it could read them: the stored value is kept
    // in the file and this run's changes to them stay in memory, with one error line; the run
    // has then not kept everything it changed.
    std::set<std::string, std::less<>> _keepStored;
    bool _discarded = false;
    std::vector<Op> _queue;
    std::size_t _inFlight = 0;
    std::uint64_t _queuedCount = 0, _writtenCount = 0;
    bool _flushNow = false;
    int _waiters = 0;
    bool _stop = false;
    bool _lossReported = false;
    std::string _failure;  // why the last attempt failed; empty while writes go through

    // Owned by the writer thread once it runs.
    std::unique_ptr<Connection> _db;
    std::vector<Op> _batch;
    std::thread _writer;
    int _lockFd = -1;
};

}  // namespace engine
