#include "bench/app_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/run.h"
#include "engine/log.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// In the child: watches the log while the program runs, then writes what it saw to fd.
[[noreturn]] void Child(const ChildRun& run, Clock::time_point start, int fd) {
    setenv("XDG_CACHE_HOME", run.cache.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetEcho(false);
    std::vector<double> marks(run.marks.size(), -1);
    double cpu = -1;
    std::atomic<bool> finished{false};
    auto since = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::thread watcher([&] {
        double idleStart = -1, cpuStart = 0;
        while (!finished.load()) {
            bool all = true;
            for (size_t i = 0; i < marks.size(); ++i) {
                if (marks[i] < 0 && engine::Log::Contains(run.marks[i])) marks[i] = since();
                all = all && marks[i] >= 0;
            }
            if (run.idleFor > 0 && !marks.empty() && marks[0] >= 0) {
                const double now = since();
                if (idleStart < 0 && now >= marks[0] + run.idleFrom) {
                    idleStart = now;
                    cpuStart = CpuSeconds();
                } else if (idleStart >= 0 && cpu < 0 && now >= idleStart + run.idleFor) {
                    cpu = (CpuSeconds() - cpuStart) / (now - idleStart);
                }
            }
            const bool measuring = run.idleFor > 0 && cpu < 0;
            if (all && !measuring) break;
            // Looking often while marks are awaited; rarely while the program idles.
            std::this_thread::sleep_for(std::chrono::milliseconds(all ? 50 : 1));
        }
    });
    const int status = app::Run(run.options);
    finished = true;
    watcher.join();
    const double ok = status == 0 ? 1 : 0;
    [[maybe_unused]] ssize_t n = write(fd, &ok, sizeof ok);
    n = write(fd, &cpu, sizeof cpu);
    for (double m : marks) n = write(fd, &m, sizeof m);
    close(fd);
    _exit(status);
}

}  // namespace

std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("cardroom-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

ChildResult RunChild(const ChildRun& run) {
    ChildResult r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Child(run, start, fds[1]);
    }
    close(fds[1]);
    double ok = 0;
    bool read_ok = read(fds[0], &ok, sizeof ok) == sizeof ok;
    read_ok = read_ok && read(fds[0], &r.cpuPerSecond, sizeof r.cpuPerSecond) == sizeof(double);
    r.markSeconds.assign(run.marks.size(), -1);
    for (double& m : r.markSeconds) {
        read_ok = read_ok && read(fds[0], &m, sizeof m) == sizeof m;
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    r.ok = read_ok && ok == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

}  // namespace bench
