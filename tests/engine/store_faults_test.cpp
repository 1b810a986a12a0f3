// The settings store when its file cannot be opened, read or written for a while, and when
// another program holds its lock: nothing stored is lost and the caller never waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// An SQLite file-system layer over the default one that fails opens, reads or writes with the
// code set here, as a machine out of file descriptors, a failing disk or a full one would (a
// full disk also refuses the shared index of the journal beside the file).
struct Faults {
    std::atomic<int> open{0}, read{0}, write{0}, shm{0};
};
Faults gFaults;

struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f)->real;
}

int FaultClose(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int FaultRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    if (int rc = gFaults.read.load()) return rc;
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int FaultWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (int rc = gFaults.write.load()) return rc;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int FaultTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = gFaults.write.load()) return rc;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int FaultSync(sqlite3_file* f, int flags) {
    if (int rc = gFaults.write.load()) return rc;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FaultFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int FaultLock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int FaultUnlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int FaultCheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FaultFileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int FaultSectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int FaultDeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int FaultShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (int rc = gFaults.shm.load()) return rc;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int FaultShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void FaultShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int FaultShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

const sqlite3_io_methods kFaultMethods = {
    2,  // no memory-mapped reads: every read goes through FaultRead
    FaultClose,
    FaultRead,
    FaultWrite,
    FaultTruncate,
    FaultSync,
    FaultFileSize,
    FaultLock,
    FaultUnlock,
    FaultCheckReservedLock,
    FaultFileControl,
    FaultSectorSize,
    FaultDeviceCharacteristics,
    FaultShmMap,
    FaultShmLock,
    FaultShmBarrier,
    FaultShmUnmap,
    nullptr,
    nullptr,
};

int FaultOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<FaultFile*>(file);
    f->base.pMethods = nullptr;
    if (int rc = gFaults.open.load()) return rc;
    sqlite3_vfs* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = base->xOpen(base, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &kFaultMethods;
    return rc;
}

sqlite3_vfs* Vfs(sqlite3_vfs* v) {
    return static_cast<sqlite3_vfs*>(v->pAppData);
}

constexpr const char* kFaultVfs = "cardroom-faults";

void RegisterFaultVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v{};
        v.iVersion = 2;
        v.szOsFile = static_cast<int>(sizeof(FaultFile)) + base->szOsFile;
        v.mxPathname = base->mxPathname;
        v.zName = kFaultVfs;
        v.pAppData = base;
        v.xOpen = FaultOpen;
        v.xDelete = [](sqlite3_vfs* s, const char* n, int d) {
            return Vfs(s)->xDelete(Vfs(s), n, d);
        };
        v.xAccess = [](sqlite3_vfs* s, const char* n, int f, int* out) {
            return Vfs(s)->xAccess(Vfs(s), n, f, out);
        };
        v.xFullPathname = [](sqlite3_vfs* s, const char* n, int size, char* out) {
            return Vfs(s)->xFullPathname(Vfs(s), n, size, out);
        };
        v.xDlOpen = [](sqlite3_vfs* s, const char* n) { return Vfs(s)->xDlOpen(Vfs(s), n); };
        v.xDlError = [](sqlite3_vfs* s, int n, char* out) { Vfs(s)->xDlError(Vfs(s), n, out); };
        v.xDlSym = [](sqlite3_vfs* s, void* h, const char* n) {
            return Vfs(s)->xDlSym(Vfs(s), h, n);
        };
        v.xDlClose = [](sqlite3_vfs* s, void* h) { Vfs(s)->xDlClose(Vfs(s), h); };
        v.xRandomness = [](sqlite3_vfs* s, int n, char* out) {
            return Vfs(s)->xRandomness(Vfs(s), n, out);
        };
        v.xSleep = [](sqlite3_vfs* s, int us) { return Vfs(s)->xSleep(Vfs(s), us); };
        v.xCurrentTime = [](sqlite3_vfs* s, double* out) {
            return Vfs(s)->xCurrentTime(Vfs(s), out);
        };
        v.xGetLastError = [](sqlite3_vfs* s, int n, char* out) {
            return Vfs(s)->xGetLastError(Vfs(s), n, out);
        };
        v.xCurrentTimeInt64 = [](sqlite3_vfs* s, sqlite3_int64* out) {
            return Vfs(s)->xCurrentTimeInt64(Vfs(s), out);
        };
        return v;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    ASSERT_TRUE(registered);
}

// Short waits, so a test sees several tries in a fraction of a second.
StoreOptions Quick() {
    StoreOptions o;
    o.vfs = kFaultVfs;
    o.openWait = milliseconds(100);
    o.writeWait = milliseconds(50);
    o.retryFirst = milliseconds(20);
    o.retryMax = milliseconds(100);
    return o;
}

bool AnyKeptAside(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// Another program's connection to the file, holding its lock while it lives.
class OtherProgram {
public:
    OtherProgram(const fs::path& file, const char* sql) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(_db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(_db);
    }
    ~OtherProgram() { sqlite3_close(_db); }
    void Run(const char* sql) { sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }
    std::string Read(const char* key) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(_db, "SELECT value FROM settings WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
        std::string value = "(missing)";
        if (sqlite3_step(s) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
        return value;
    }

private:
    sqlite3* _db = nullptr;
};

class StoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFaultVfs();
        Log::SetEcho(false);
        Log::ClearLines();
    }
    void TearDown() override {
        gFaults.open = gFaults.read = gFaults.write = gFaults.shm = 0;
        Log::SetEcho(true);
    }
    testing_support::TempDir dir;
};

constexpr std::int64_t kBalance = 4294967396;

// For each passing reason: the file stays where it is and is read if it can be, the run goes on
// with one error line, and once the reason is gone the file is written again with every stored
// value intact. What can be read is read (a full disk lets it), and then every change reaches
// the file once it can be written. A key this run changed before it could read the file keeps
// its stored value: this run's changes to it, then and later, are not saved, which one error
// line says and the final save reports.
TEST_F(StoreFaultTest, APassingFailureKeepsTheFileAndUsesItAgainOnceGone) {
    struct Case {
        const char* reason;
        bool readsValues;  // whether the values can be read while the reason lasts
        std::function<std::function<void()>(const fs::path&)> start;  // returns the end
    };
    auto fault = [](std::vector<std::pair<std::atomic<int>*, int>> faults) {
        return [faults](const fs::path&) -> std::function<void()> {
            for (const auto& [slot, code] : faults) *slot = code;
            return [faults] {
                for (const auto& [slot, code] : faults) *slot = 0;
            };
        };
    };
    const Case cases[] = {
        {"no file descriptors left", false, fault({{&gFaults.open, SQLITE_CANTOPEN}})},
        {"an I/O error", false, fault({{&gFaults.read, SQLITE_IOERR_READ}})},
        {"a full disk", true,
         fault({{&gFaults.write, SQLITE_FULL}, {&gFaults.shm, SQLITE_IOERR_SHMSIZE}})},
        {"another program's lock", false,
         [](const fs::path& file) -> std::function<void()> {
             auto other = std::make_shared<OtherProgram>(
                 file, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM settings");
             return [other]() mutable { other.reset(); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const fs::path file = dir.path() / c.reason / "settings.sqlite";
        {
            auto before = Store::OpenFile(file);
            before->SetInt64("balance", kBalance);
            before->SetString("name", "Asha");
            before->SetInt("sound", 0);
        }
        Log::ClearLines();

        std::function<void()> end = c.start(file);
        auto store = Store::OpenFile(file, Quick());
        EXPECT_TRUE(fs::exists(file));
        EXPECT_FALSE(AnyKeptAside(file));
        EXPECT_EQ(store->IsLoaded(), c.readsValues);
        EXPECT_EQ(store->GetString("name", "unread"), c.readsValues ? "Asha" : "unread");
        EXPECT_EQ(store->GetInt64("balance", 5000), c.readsValues ? kBalance : 5000);

        // The run goes on: a table that found no balance starts from its default, and a new key
        // is written; both read back at once.
        store->SetInt64("balance", 50000);
        store->SetString("won", "yes");
        EXPECT_EQ(store->GetInt64("balance"), 50000);
        EXPECT_EQ(store->GetString("won"), "yes");
        EXPECT_FALSE(store->WaitForWrites(milliseconds(150)));
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_TRUE(Log::Contains(file.string()));

        end();
        EXPECT_TRUE(store->WaitForWrites(std::chrono::seconds(10)));
        EXPECT_TRUE(store->IsLoaded());
        EXPECT_EQ(store->GetString("name"), "Asha");
        EXPECT_EQ(store->GetInt("sound", 9), 0);
        // Read late, the balance changed unread is named.
        EXPECT_EQ(Log::ErrorCount(), c.readsValues ? 1 : 2);
        EXPECT_EQ(Log::Count("\"balance\" before it could read them"), c.readsValues ? 0 : 1);
        // Later changes: every one reaches the file, but those to a balance changed unread.
        store->SetInt64("balance", 60000);
        store->SetInt("sound", 1);
        EXPECT_TRUE(store->WaitForWrites(std::chrono::seconds(10)));
        EXPECT_EQ(store->SaveAll(std::chrono::seconds(10)), c.readsValues);
        EXPECT_EQ(Log::ErrorCount(), c.readsValues ? 1 : 2);
        store.reset();

        auto after = Store::OpenFile(file);
        EXPECT_EQ(after->GetString("name"), "Asha");
        EXPECT_EQ(after->GetInt("sound", 9), 1);
        EXPECT_EQ(after->GetString("won"), "yes");
        EXPECT_EQ(after->GetInt64("balance"), c.readsValues ? 60000 : kBalance);
        EXPECT_FALSE(AnyKeptAside(file));
        EXPECT_EQ(Log::ErrorCount(), c.readsValues ? 1 : 2);
    }
}

// A file system of its own, small enough to fill: a tmpfs in a mount namespace of a child
// process, which runs body there and hands back what it says (empty: every check held).
constexpr const char* kNoFileSystem = "no mount namespace here";

bool WriteFile(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

bool MountOwnTmpfs(const fs::path& at) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteFile("/proc/self/setgroups", "deny") ||
            !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // Nothing mounted here shows outside the namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", at.c_str(), "tmpfs", 0, "size=512k") == 0;
}

std::string InOwnFileSystem(const fs::path& at, const std::function<std::string()>& body) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string said = MountOwnTmpfs(at) ? body() : kNoFileSystem;
        [[maybe_unused]] const ssize_t n = write(ends[1], said.data(), said.size());
        close(ends[1]);
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return said + " (the child failed)";
    return said;
}

// Fills the file system that holds folder until it takes no more.
void Fill(const fs::path& folder) {
    const int fd = open((folder / "fill").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
}

// A disk that is really full at the start: the stored values are read, though none can be
// written, and once space comes back every change reaches the file.
TEST_F(StoreFaultTest, AFullDiskAtTheStartStillLetsTheStoreBeRead) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a child forked from threads cannot start its own under ThreadSanitizer";
#endif
    const std::string said = InOwnFileSystem(dir.path(), [&]() -> std::string {
        const fs::path file = dir.path() / "data" / "settings.sqlite";
        std::string wrong;
        auto check = [&wrong](bool held, const char* what) {
            if (!held) wrong += std::string(wrong.empty() ? "" : "; ") + what;
        };
        {
            auto before = Store::OpenFile(file);
            before->SetInt64("balance", kBalance);
            before->SetString("match", "saved");
        }
        Fill(dir.path());
        Log::ClearLines();
        StoreOptions quick;
        quick.retryFirst = milliseconds(20);
        quick.retryMax = milliseconds(100);
        auto store = Store::OpenFile(file, quick);
        check(store->IsLoaded(), "the store is read");
        check(store->GetInt64("balance") == kBalance, "the balance reads back");
        check(store->GetString("match") == "saved", "the saved match reads back");
        check(Log::ErrorCount() == 1, "one error line");
        // A table that stores the balance it read changes nothing, so there is nothing to lose.
        store->SetInt64("balance", kBalance);
        check(store->PendingWrites() == 0, "the same value again is no change");
        store->SetInt64("balance", 7);
        check(!store->WaitForWrites(milliseconds(300)), "nothing is written while full");

        fs::remove(dir.path() / "fill");
        check(store->SaveAll(std::chrono::seconds(10)), "written once there is space");
        store.reset();
        check(Store::OpenFile(file)->GetInt64("balance") == 7, "the change is in the file");
        check(Log::ErrorCount() == 1, "still one error line");
        return wrong;
    });
    if (said == kNoFileSystem) GTEST_SKIP() << "no file system of its own can be made here";
    EXPECT_EQ(said, "");
}

// Writes made while the file is locked wait on the writer, in order; the frame never does.
TEST_F(StoreFaultTest, StoreWriterALockedStoreNeverStallsAFrame) {
    const fs::path file = dir.path() / "settings.sqlite";
    RuntimeOptions options;
    options.store = Store::OpenFile(file);
    Runtime rt(std::move(options));
    Store& store = rt.store();
    store.SetString("gone", "soon");
    ASSERT_TRUE(store.WaitForWrites(std::chrono::seconds(5)));

    OtherProgram other(file, "BEGIN IMMEDIATE");
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    std::int64_t frame = 0;
    rt.AddEarlyHook([&] {
        const Clock::time_point start = Clock::now();
        ++frame;
        store.SetInt64("balance", frame);
        store.SetInt("sound", static_cast<int>(frame & 1));
        if (frame == 30) store.DeleteKey("gone");
        EXPECT_EQ(store.GetInt64("balance"), frame);
        longest = std::max(longest, Clock::now() - start);
    });
    for (int i = 0; i < 120; ++i) rt.FrameMicros(16'667);
    // A frame that waited on the lock would wait as long as a write may (a second); a busy
    // machine can take a frame's time away, so only a wait of that kind fails.
    EXPECT_LT(longest, StoreOptions{}.writeWait / 2);
    EXPECT_GT(store.PendingWrites(), 0u);
    EXPECT_EQ(other.Read("balance"), "(missing)");

    other.Run("COMMIT");
    ASSERT_TRUE(store.WaitForWrites(std::chrono::seconds(10)));
    EXPECT_EQ(other.Read("balance"), "120");
    EXPECT_EQ(other.Read("sound"), "0");
    EXPECT_EQ(other.Read("gone"), "(missing)");
}

TEST_F(StoreFaultTest, ASecondProgramOnTheSameFolderIsToldAtStart) {
    const fs::path file = dir.path() / "settings.sqlite";
    auto first = Store::OpenFile(file);
    EXPECT_EQ(Log::ErrorCount(), 0);
    auto second = Store::OpenFile(file);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(Log::Count("another program is running on the settings in"), 1);
    second->SetInt("k", 2);
    EXPECT_TRUE(second->WaitForWrites(std::chrono::seconds(5)));
    second.reset();
    first.reset();
    Log::ClearLines();
    // Once the other has gone nothing is said.
    EXPECT_EQ(Store::OpenFile(file)->GetInt("k"), 2);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace engine
