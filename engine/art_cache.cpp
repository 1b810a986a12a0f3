/*
 * Turns sprites and sounds into checksummed binary entries on disk and calls a maker when an entry
 * is missing or cannot be used. Cached is the common path: find the entry folder, read and decode
 * the file, or else make the value, encode it and store it. A failed write costs only the stored
 * copy, since the made value is still returned. One State holds the folders and the worker hook
 * under a mutex. ArtJobs runs many such lookups, with workers and the waiting thread competing for
 * each job.
 */
#include "engine/art_cache.h"

#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/application.h"
#include "engine/log.h"

#ifndef CARDROOM_ART_DIGEST
// Without a digest from the build, a change to the drawing code leaves the folder name as it was,
// and the old entries are still loaded.
#define CARDROOM_ART_DIGEST "unversioned"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'C', 'R', 'A', 'R'};
// Raise this when the layout of an entry changes, so that entries in the old layout are refused
// and drawn again.
constexpr std::uint32_t kFormat = 2;
constexpr std::uint32_t kSpriteKind = 1, kSoundKind = 2;
constexpr int kLargestSide = 8192;
// Entries are written under this suffix and renamed when whole; older than kStaleAfter, one was
// left by a program killed while writing it.
constexpr const char* kTemporary = ".tmp";
constexpr auto kStaleAfter = std::chrono::minutes(1);

// lock guards the two paths and post; the counters are atomic and need no lock.
struct State {
    std::mutex lock;
    fs::path folder;
    fs::path entries;
    ArtCache::Post post;
    std::atomic<int> loaded{0}, drawn{0};
};

State& S() {
    // A local static is built once even when several threads arrive together, and does not depend
    // on the order of static initialisers.
    static State s;
    return s;
}

// The sum an entry ends with, which a torn or damaged file fails. Four lanes of eight bytes at a
// time: a large picture read back costs a fraction of what a byte-at-a-time hash did.
std::uint64_t Checksum(const char* data, size_t n) {
    // Changing a constant or step here makes every stored entry fail its check and be drawn again.
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                             0x082EFA98EC4E6C89ull};
    size_t i = 0;
    // Only whole 32-byte blocks feed the lanes: 70 bytes make two passes and leave 6 for the byte
    // loop below.
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w;
            // Copied because the data need not be aligned for a 64-bit read.
            std::memcpy(&w, data + i + 8 * k, 8);
            lane[k] = std::rotl((lane[k] ^ w) * kMul, 31);
        }
    }
    std::uint64_t h = n;
    for (std::uint64_t l : lane) h = std::rotl((h ^ l) * kMul, 27);
    for (; i < n; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

// Builds an entry in memory: the header, the fields in the order of the calls, then the sum of all
// that came before. Nothing marks or separates the fields, so the decoder must ask for the same
// types in the same order.
class Writer {
public:
    explicit Writer(std::uint32_t kind) {
        _out.append(kMagic, sizeof kMagic);
        U32(kFormat);
        U32(kind);
    }
    // Copies the value as it lies in memory, so use it for plain numbers only; entries follow the
    // machine's byte order.
    template <class T>
    void Raw(const T& v) {
        _out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void U32(std::uint32_t v) { Raw(v); }
    void F32(float v) { Raw(v); }
    void Str(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        _out += s;
    }
    void Bytes(const void* p, size_t n) { _out.append(static_cast<const char*>(p), n); }
    // Room for this much more at once: a large picture appended to a string that then grows
    // by doubling would hold it three times over for a moment.
    void Reserve(size_t more) { _out.reserve(_out.size() + more); }
    // Call it once and last, because it moves the string out.
    std::string Finish() {
        Raw(Checksum(_out.data(), _out.size()));
        return std::move(_out);
    }

private:
    std::string _out;
};

// Reads fields back in order. The first failure clears _ok, and later reads then give zeros or
// empty strings, so a decoder can read several fields and check once. It holds a reference, so the
// bytes must outlive it.
class Reader {
public:
    Reader(const std::string& bytes, std::uint32_t kind) : _b(bytes) {
        constexpr size_t kHead = sizeof kMagic + 8;
        // The smallest entry is 20 bytes, 12 of header and 8 of sum. This must come first, since
        // the size is reduced by 8 below.
        if (_b.size() < kHead + 8 || std::memcmp(_b.data(), kMagic, sizeof kMagic) != 0) {
            _ok = false;
            return;
        }
        std::uint64_t sum = 0;
        std::memcpy(&sum, _b.data() + _b.size() - 8, 8);
        // Reading stops where the sum starts, so no field can be taken from the sum's own bytes.
        _end = _b.size() - 8;
        _ok = sum == Checksum(_b.data(), _end);
        _at = sizeof kMagic;
        if (U32() != kFormat || U32() != kind) _ok = false;
    }
    template <class T>
    T Raw() {
        T v{};
        // _at never passes _end, so the subtraction cannot wrap, whereas adding a length to _at
        // might.
        if (!_ok || _end - _at < sizeof v) {
            _ok = false;
            return v;
        }
        std::memcpy(&v, _b.data() + _at, sizeof v);
        _at += sizeof v;
        return v;
    }
    std::uint32_t U32() { return Raw<std::uint32_t>(); }
    float F32() { return Raw<float>(); }
    std::string Str() {
        const std::uint32_t n = U32();
        if (!_ok || _end - _at < n) {
            _ok = false;
            return {};
        }
        std::string s = _b.substr(_at, n);
        _at += n;
        return s;
    }
    bool Bytes(void* p, size_t n) {
        if (!_ok || _end - _at < n) return _ok = false;
        std::memcpy(p, _b.data() + _at, n);
        _at += n;
        return true;
    }
    bool ok() const { return _ok; }
    // Decoders require this, so an entry with extra bytes before its sum is refused even when the
    // sum matches.
    bool atEnd() const { return _ok && _at == _end; }

private:
    const std::string& _b;
    size_t _at = 0, _end = 0;
    bool _ok = true;
};

// Every number of a loaded sprite as the renderer uses it: finite, the rectangle inside the
// texture, the borders inside the rectangle, a scale that keeps sizes finite. An entry whose sum
// matches can still hold a bad number (a fault in the program that wrote it).
bool Drawable(const Sprite& s) {
    const float numbers[] = {s.rect.x,      s.rect.y,      s.rect.width,
                             s.rect.height, s.border[0].x, s.border[0].y,
                             s.border[1].x, s.border[1].y, s.pixelsPerUnit};
    for (float f : numbers) {
        // Negative numbers must go here because the sums below would let them through: x of -10
        // and width of 20 end at 10, inside a texture 16 wide.
        if (!std::isfinite(f) || f < 0) return false;
    }
    const float width = s.texture ? static_cast<float>(s.texture->width()) : kLargestSide;
    const float height = s.texture ? static_cast<float>(s.texture->height()) : kLargestSide;
    return s.rect.x + s.rect.width <= width && s.rect.y + s.rect.height <= height &&
           s.border[0].x <= s.rect.width && s.border[1].x <= s.rect.width &&
           s.border[0].y <= s.rect.height && s.border[1].y <= s.rect.height &&
           s.pixelsPerUnit >= 1.0f / 64 && s.pixelsPerUnit <= kLargestSide;
}

// Removes temporary entries a killed program left behind; a fresh one may be another program's
// entry being written right now.
void RemoveStaleTemporaries(const fs::path& entries) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    // These overloads set ec instead of throwing, so a folder that does not exist yet simply ends
    // the loop.
    for (fs::directory_iterator it(entries, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // WriteFile adds a process id and a serial number after the suffix, as in
        // key.sprite.tmp812-0, so the text is looked for anywhere in the name.
        const bool temporary = name.find(Cat(".sprite", kTemporary)) != std::string::npos ||
                               name.find(Cat(".sound", kTemporary)) != std::string::npos;
        if (!temporary) continue;
        std::error_code timeEc;
        const auto written = fs::last_write_time(it->path(), timeEc);
        // A file last written 59 seconds ago stays and one of 61 seconds goes; one whose time
        // cannot be read is left alone.
        if (timeEc || now - written < kStaleAfter) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) {
            Log::Info(Cat("__ArtCache: removed ", name,
                          ", left by a program that stopped while "
                          "drawing it"));
        }
    }
}

fs::path EntriesNow() {
    // The path is copied under the lock, so callers do their file work without holding it.
    std::lock_guard lock(S().lock);
    return S().entries;
}

// Read in one piece into a buffer of the file's size: a growing buffer would briefly hold the
// largest pictures twice over.
bool ReadFile(const fs::path& path, std::string& out) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was taken, so only the bytes that arrived are kept.
    out.resize(static_cast<size_t>(in.gcount()));
    // A short read is not an error here; the decoder's checksum refuses it.
    return !in.bad();
}

// Written beside the entry and renamed over it, so a reader never sees half a file.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    static std::atomic<unsigned> serial{0};
    // The process id keeps two programs drawing at once from writing one temporary file.
    fs::path tmp = path;
    // The serial number does the same for threads of this process that store one key at once.
    tmp += Cat(kTemporary, getpid(), "-", serial.fetch_add(1));
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that did not open, since writing to such a stream fails.
        if (!out) {
            Log::Info(Cat("__ArtCache: cannot write ", path.string(), "; keeping it in memory"));
            out.close();
            fs::remove(tmp, ec);
            return;
        }
    }
    // The temporary lies in the entry's own folder, so both names are on one file system, as a
    // rename needs.
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Info(Cat("__ArtCache: cannot store ", path.string(), " (", ec.message(), ")"));
        fs::remove(tmp, ec);
    }
}

// Nothing is remembered in memory, so each call for a stored key reads its file again. No lock is
// held while making: two threads that miss the same key both draw it, and the later rename stays.
// An empty make turns a miss into null.
template <class T>
std::shared_ptr<const T> Cached(const std::string& key, const char* suffix,
                                const std::function<std::shared_ptr<const T>()>& make,
                                std::string (*encode)(const T&),
                                std::shared_ptr<const T> (*decode)(const std::string&)) {
    const fs::path folder = EntriesNow();
    fs::path path;
    if (!folder.empty()) {
        path = folder / (key + suffix);
        std::string bytes;
        std::error_code ec;
        if (fs::exists(path, ec) && ReadFile(path, bytes)) {
            if (auto v = decode(bytes)) {
                S().loaded.fetch_add(1);
                return v;
            }
            Log::Info(Cat("__ArtCache: ", key, " is unreadable; drawing it again"));
        }
    }
    std::shared_ptr<const T> v = make ? make() : nullptr;
    S().drawn.fetch_add(1);
    // Null is not stored, so the next call for the key tries again.
    if (v && !path.empty()) WriteFile(path, encode(*v));
    return v;
}

std::string EncodeSpriteConst(const Sprite& s) {
    return art_file::EncodeSprite(s);
}
SpritePtr DecodeSpriteConst(const std::string& b) {
    return art_file::DecodeSprite(b);
}
std::string EncodeSoundConst(const engine::Sound& s) {
    return art_file::EncodeSound(s);
}
SoundPtr DecodeSoundConst(const std::string& b) {
    return art_file::DecodeSound(b);
}

}  // namespace

// ---- the files ----------------------------------------------------------------------------

namespace art_file {

std::string EncodeSprite(const engine::Sprite& s) {
    Writer w(kSpriteKind);
    const Texture* t = s.texture.get();
    // The names and pixels, and the fields round them with the checksum: a byte short of the
    // whole and the string doubles at its last field.
    w.Reserve(128 + s.name.size() +
              (t ? t->name.size() + static_cast<size_t>(t->width()) * t->height() * 4 : 0));
    // DecodeSprite reads this same order: name, texture flag, the texture's name, smoothness,
    // width, height and pixels if there is one, then nine floats. Change both together, along with
    // kFormat.
    w.Str(s.name);
    w.U32(t ? 1 : 0);
    if (t) {
        w.Str(t->name);
        w.U32(t->smooth ? 1 : 0);
        w.U32(static_cast<std::uint32_t>(t->width()));
        w.U32(static_cast<std::uint32_t>(t->height()));
        // Four bytes a pixel, so 256 by 128 takes 131072 bytes; the width is widened first to keep
        // the product out of int.
        w.Bytes(t->pixels(), static_cast<size_t>(t->width()) * t->height() * 4);
    }
    for (float f : {s.rect.x, s.rect.y, s.rect.width, s.rect.height, s.border[0].x, s.border[0].y,
                    s.border[1].x, s.border[1].y, s.pixelsPerUnit}) {
        w.F32(f);
    }
    return w.Finish();
}

SpritePtr DecodeSprite(const std::string& bytes) {
    Reader r(bytes, kSpriteKind);
    auto s = std::make_shared<engine::Sprite>();
    s->name = r.Str();
    if (r.U32() == 1) {
        std::string name = r.Str();
        const bool smooth = r.U32() != 0;
        const std::uint32_t w = r.U32(), h = r.U32();
        // Checked before the texture is made, so bad sizes cannot ask for more than 8192 * 8192 *
        // 4 bytes, which is 256 MiB.
        if (!r.ok() || w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return nullptr;
        // The pixels need no first value: Bytes fills them all or the texture is dropped.
        auto t = std::make_shared<Texture>(static_cast<int>(w), static_cast<int>(h),
                                           Texture::Unfilled{});
        t->name = std::move(name);
        t->smooth = smooth;
        if (!r.Bytes(t->pixels(), static_cast<size_t>(w) * h * 4)) return nullptr;
        s->texture = std::move(t);
    }
    // Braces fix the order of the calls from left to right, so the floats land as written;
    // function arguments in parentheses would not promise that.
    s->rect = {r.F32(), r.F32(), r.F32(), r.F32()};
    s->border[0] = {r.F32(), r.F32()};
    s->border[1] = {r.F32(), r.F32()};
    s->pixelsPerUnit = r.F32();
    if (!r.atEnd() || !Drawable(*s)) return nullptr;
    return s;
}

std::string EncodeSound(const engine::Sound& s) {
    Writer w(kSoundKind);
    w.Reserve(128 + s.name.size() + s.pcm.size() * sizeof(std::int16_t));
    w.Str(s.name);
    w.U32(static_cast<std::uint32_t>(s.channels));
    // Counts the samples of all channels together, so the decoder expects a multiple of the
    // channel count.
    w.U32(static_cast<std::uint32_t>(s.pcm.size()));
    w.Bytes(s.pcm.data(), s.pcm.size() * sizeof(std::int16_t));
    return w.Finish();
}

SoundPtr DecodeSound(const std::string& bytes) {
    Reader r(bytes, kSoundKind);
    auto s = std::make_shared<engine::Sound>();
    s->name = r.Str();
    const std::uint32_t channels = r.U32(), samples = r.U32();
    // Two channels with 101 samples are refused. The last test stops a wrong count from making
    // resize allocate more than the entry could hold.
    if (!r.ok() || channels < 1 || channels > 2 || samples % channels != 0 ||
        samples > bytes.size() / sizeof(std::int16_t)) {
        return nullptr;
    }
    s->channels = static_cast<int>(channels);
    s->pcm.resize(samples);
    if (!r.Bytes(s->pcm.data(), samples * sizeof(std::int16_t)) || !r.atEnd()) return nullptr;
    return s;
}

}  // namespace art_file

// ---- the cache ----------------------------------------------------------------------------

void ArtCache::SetFolder(const fs::path& folder) {
    fs::path entries;
    // An empty folder leaves entries empty, which is how the other functions know that the cache
    // is off.
    if (!folder.empty()) {
        const std::string mine = Cat("art-", Application::version(), "-", CARDROOM_ART_DIGEST);
        entries = folder / mine;
        // Entries of other versions are never read again.
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // rfind from position 0 matches only at the start of the name, so other files and
            // folders kept here are not touched.
            if (name.rfind("art-", 0) == 0 && name != mine && it->is_directory()) {
                std::error_code rm;
                fs::remove_all(it->path(), rm);
            }
        }
        RemoveStaleTemporaries(entries);
    }
    // The disk work above is done without the lock, so threads asking for the folder do not wait
    // for it.
    std::lock_guard lock(S().lock);
    S().folder = folder;
    S().entries = entries;
}

fs::path ArtCache::Folder() {
    std::lock_guard lock(S().lock);
    return S().folder;
}

fs::path ArtCache::EntryFolder() {
    return EntriesNow();
}

fs::path ArtCache::DefaultFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        return fs::path(xdg) / "cardroom";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".cache" / "cardroom";
    }
    return {};
}

SpritePtr ArtCache::Sprite(const std::string& key, const std::function<SpritePtr()>& make) {
    return Cached<engine::Sprite>(key, ".sprite", make, EncodeSpriteConst, DecodeSpriteConst);
}

SoundPtr ArtCache::Sound(const std::string& key, const std::function<SoundPtr()>& make) {
    return Cached<engine::Sound>(key, ".sound", make, EncodeSoundConst, DecodeSoundConst);
}

bool ArtCache::HasSprite(const std::string& key) {
    const fs::path folder = EntriesNow();
    std::error_code ec;
    return !folder.empty() && fs::exists(folder / (key + ".sprite"), ec);
}

bool ArtCache::HasSound(const std::string& key) {
    const fs::path folder = EntriesNow();
    std::error_code ec;
    return !folder.empty() && fs::exists(folder / (key + ".sound"), ec);
}

void ArtCache::SetWorkers(Post post) {
    std::lock_guard lock(S().lock);
    S().post = std::move(post);
}

ArtCache::Post ArtCache::Workers() {
    // Returns a copy to be called after the lock is released. A post that ran its task at once
    // would otherwise block on this same mutex in EntriesNow.
    std::lock_guard lock(S().lock);
    return S().post;
}

int ArtCache::loadedCount() {
    return S().loaded.load();
}
int ArtCache::drawnCount() {
    return S().drawn.load();
}

// ---- batches ------------------------------------------------------------------------------

ArtJobs::ArtJobs(bool storeOnly) : _shared(std::make_shared<Shared>()), _storeOnly(storeOnly) {}

ArtJobs::~ArtJobs() {
    // Jobs write through raw pointers to the caller's slots, so those slots must stay valid until
    // this returns.
    Wait();
}

// Runs once per job, on the thread that set taken first. make must not throw, or left would never
// reach zero.
void ArtJobs::RunJob(Job& job, Shared& shared) {
    if (!job.storeOnly) {
        *job.out = ArtCache::Sprite(job.key, job.make);
    } else if (!ArtCache::HasSprite(job.key)) {
        ArtCache::Sprite(job.key, job.make);
    }
    // The count drops after the slot is filled and under the lock Wait uses, so the waiting thread
    // sees every finished sprite.
    std::lock_guard lock(shared.lock);
    if (--shared.left == 0) shared.done.notify_all();
}

void ArtJobs::Add(std::string key, SpritePtr* out, std::function<SpritePtr()> make) {
    if (_storeOnly && ArtCache::EntryFolder().empty()) return;
    auto job = std::make_shared<Job>();
    job->key = std::move(key);
    job->out = out;
    job->make = std::move(make);
    job->storeOnly = _storeOnly;
    {
        // Counted before the job is posted, so a quick worker cannot take left below zero.
        std::lock_guard lock(_shared->lock);
        ++_shared->left;
    }
    // The list has no lock of its own, so Add and Wait must not run at the same time.
    _jobs.push_back(job);
    if (ArtCache::Post post = ArtCache::Workers()) {
        // The task holds the job and the batch's state: it may run after the batch is done.
        std::shared_ptr<Shared> shared = _shared;
        auto task = [job, shared] {
            // exchange returns the old value, so just one of the worker and the waiting thread
            // sees false and runs the job.
            if (!job->taken.exchange(true)) RunJob(*job, *shared);
        };
        // If post refuses, the job is still in _jobs and Wait runs it.
        if (post(std::move(task))) return;
    }
}

void ArtJobs::Wait() {
    // Takes the jobs no worker has begun, in the order they were added. Of five jobs with two
    // already taken, three run here and the wait below covers the other two.
    for (auto& job : _jobs) {
        if (!job->taken.exchange(true)) RunJob(*job, *_shared);
    }
    std::unique_lock lock(_shared->lock);
    // Returns at once when left is already 0, as in the destructor after an earlier Wait.
    _shared->done.wait(lock, [this] { return _shared->left == 0; });
    _jobs.clear();
}

}  // namespace engine
