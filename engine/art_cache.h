// Generated art and sounds kept on disk, so a later start loads what an earlier one drew. Each
// entry is one file under the cache folder, in a subfolder named after the program's version and
// a digest of the code that draws the art: a change to either leaves the old files unused (and
// they are removed). A file that is missing, stale or unreadable is drawn again and rewritten,
// with a log line and nothing else.
//
// ArtJobs draws a batch of entries at once on the installed workers; without workers (tests, a
// headless replay) each runs where it is asked for, in order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ui/sprite.h"

namespace engine {

class ArtCache {
public:
    // Where entries live; an empty path keeps nothing on disk. Old versions' subfolders in it are
    // removed. Set before any art is asked for.
    static void SetFolder(const std::filesystem::path& folder);
    static std::filesystem::path Folder();
    // $XDG_CACHE_HOME/cardroom, else ~/.cache/cardroom; empty when neither is known.
    static std::filesystem::path DefaultFolder();
    // The subfolder this build reads and writes (empty when the cache is off).
    static std::filesystem::path EntryFolder();

    // The entry under key, loaded, or made by make() and stored. key names the picture and the
    // inputs its maker takes, as a file name ([A-Za-z0-9_.-]).
    static SpritePtr Sprite(const std::string& key, const std::function<SpritePtr()>& make);
    static SoundPtr Sound(const std::string& key, const std::function<SoundPtr()>& make);
    // Whether an entry is on disk (whole or not); false when the cache is off.
    static bool HasSprite(const std::string& key);
    static bool HasSound(const std::string& key);

    // Runs art jobs off the calling thread; false from post means run it here. None: inline.
    using Post = std::function<bool(std::function<void()>)>;
    static void SetWorkers(Post post);
    static Post Workers();

    // Entries loaded and drawn since the process started, for logs and benchmarks.
    static int loadedCount();
    static int drawnCount();
};

// A batch of sprites drawn at once. Jobs not yet taken by a worker when Wait starts are run by
// the waiting thread, so a batch waited for on a worker never waits for the workers.
class ArtJobs {
public:
    // storeOnly: each job only makes sure its entry is on disk, drawing and storing it when it is
    // not; nothing is kept in memory and the slots stay empty. Does nothing when the cache is off.
    explicit ArtJobs(bool storeOnly = false);
    ~ArtJobs();  // waits
    ArtJobs(const ArtJobs&) = delete;
    ArtJobs& operator=(const ArtJobs&) = delete;

    // Fills *out with the cached sprite of key (made by make() when missing) by Wait's return.
    void Add(std::string key, SpritePtr* out, std::function<SpritePtr()> make);
    void Wait();

private:
    struct Job {
        std::string key;
        SpritePtr* out;
        std::function<SpritePtr()> make;
        std::atomic<bool> taken{false};
        bool storeOnly = false;
    };
    struct Shared {
        std::mutex lock;
        std::condition_variable done;
        int left = 0;
    };
    static void RunJob(Job& job, Shared& shared);

    std::vector<std::shared_ptr<Job>> _jobs;
    std::shared_ptr<Shared> _shared;
    bool _storeOnly;
};

// The serialised forms, exposed for the cache's tests.
namespace art_file {
std::string EncodeSprite(const engine::Sprite& sprite);
SpritePtr DecodeSprite(const std::string& bytes);  // none when the bytes are not a whole entry
std::string EncodeSound(const engine::Sound& sound);
SoundPtr DecodeSound(const std::string& bytes);
}  // namespace art_file

}  // namespace engine
