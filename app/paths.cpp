#include "app/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    return "'" + engine::Excerpt(path.string()) + "'";
}

// Makes and removes a file in the folder: permission bits alone do not say (a read-only mount,
// a folder that only accepts special files, or a user who may write anywhere).
std::string CanCreateIn(const fs::path& folder) {
    const fs::path probe = folder / (".cardroom-probe-" + std::to_string(getpid()));
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

std::string CheckDataFolder(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return "--data " + Quoted(dir) + " is not a folder";
    } else if (fs::create_directories(dir, ec); ec) {
        return "--data " + Quoted(dir) + ": cannot make the folder (" + ec.message() + ")";
    }
    if (std::string why = CanCreateIn(dir); !why.empty()) {
        return "--data " + Quoted(dir) + ": cannot write in the folder (" + why + ")";
    }
    return {};
}

// A file the run writes: not a folder, in a folder that exists, and writable. An existing file
// is opened for writing and given an empty write, which changes nothing but is refused where
// every write would be (a full device, a file of the system's such as /proc/version); a new one
// is made and removed again.
std::string CheckOutputFile(const char* option, const fs::path& file) {
    const std::string name = std::string(option) + " " + Quoted(file);
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) return name + " is a folder; give a file name";
    if (fs::exists(status)) {
        // Not waiting for a reader of a named pipe.
        const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return name + ": cannot write it (" + std::strerror(errno) + ")";
        const bool written = write(fd, "", 0) == 0;
        const int error = errno;
        close(fd);
        if (!written) return name + ": cannot write it (" + std::strerror(error) + ")";
        return {};
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::file_status folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus))
        return name + ": the folder " + Quoted(folder) + " does not exist";
    if (!fs::is_directory(folderStatus)) return name + ": " + Quoted(folder) + " is not a folder";
    if (std::string why = CanCreateIn(folder); !why.empty()) {
        return name + ": cannot write in " + Quoted(folder) + " (" + why + ")";
    }
    return {};
}

}  // namespace

std::string CheckPaths(const Options& o) {
    if (!o.logFile.empty()) {
        if (std::string why = CheckOutputFile("--log", o.logFile); !why.empty()) return why;
    }
    if (!o.dataDir.empty()) {
        if (std::string why = CheckDataFolder(o.dataDir); !why.empty()) return why;
    }
    if (!o.screenshot.empty()) {
        if (std::string why = CheckOutputFile("--screenshot", o.screenshot); !why.empty()) {
            return why;
        }
    }
    return {};
}

}  // namespace app
