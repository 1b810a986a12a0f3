/*
 * Runs the cardroom program in a child process and measures it from outside. RunChild turns the
 * options into arguments, forks, and then polls until the program ends: it follows the log for the
 * awaited marks, reads processor time from /proc, and uses ptrace to catch the moment of exit for
 * the peak memory. A windowed run draws on the one Display that all runs of the benchmark share,
 * or on SDL's offscreen driver when there is none. Runs in one process must follow one another,
 * since they use the same log folder.
 */
#include "bench/app_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// The log path is RunChild's own, whatever o.logFile holds, because the marks are read from that
// file.
std::vector<std::string> Arguments(const app::Options& o, const std::string& log) {
    std::vector<std::string> a{CARDROOM_PROGRAM};
    auto number = [](double v) {
        std::ostringstream s;
        // 17 significant digits bring any double back unchanged when the program parses it.
        s.precision(17);
        s << v;
        return s.str();
    };
    if (o.headless) a.emplace_back("--headless");
    if (o.seconds) a.insert(a.end(), {"--seconds", number(*o.seconds)});
    if (!o.scene.empty()) a.insert(a.end(), {"--scene", o.scene});
    if (!o.game.empty()) a.insert(a.end(), {"--game", o.game});
    if (o.autoplay) a.emplace_back("--autoplay");
    if (o.seed) a.insert(a.end(), {"--seed", std::to_string(*o.seed)});
    if (!o.dataDir.empty()) a.insert(a.end(), {"--data", o.dataDir});
    if (!o.screenshot.empty()) a.insert(a.end(), {"--screenshot", o.screenshot});
    a.insert(a.end(), {"--log", log});
    return a;
}

// Processor seconds the process has used, its ended threads' included.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command's name, which may hold spaces, start after its last ')'.
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return -1;
    // Skipping the bracket and the space after it makes the state, field 3 of the line, the first
    // one read; hence the count below starts at 3.
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double user = -1, system = -1;
    for (int i = 3; fields >> field && i <= 15; ++i) {
        // Fields 14 and 15 are user and system time in clock ticks: 250 and 50 at 100 ticks a
        // second make 3 seconds.
        if (i == 14) user = std::strtod(field.c_str(), nullptr);
        if (i == 15) system = std::strtod(field.c_str(), nullptr);
    }
    if (user < 0 || system < 0) return -1;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The high-water mark of the process's resident memory, in MB; 0 when it cannot be read.
double PeakMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        // The kernel gives this figure in kB, so 87040 becomes 85 MB.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

// An X server of the benchmark's own, started at first need and stopped when the benchmark ends.
class Display {
public:
    static Display& Get() {
        static Display display;
        return display;
    }
    const std::string& name() const { return _name; }
    ~Display() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

private:
    Display() {
        // The name stays empty here, which callers read as no X server. A driver named in the
        // environment is left to decide.
        if (std::getenv("SDL_VIDEODRIVER") || !std::filesystem::exists("/usr/bin/Xvfb")) return;
        // A number no other server holds.
        int number = 90;
        while (number < 200 &&
               (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))) {
            ++number;
        }
        const std::string name = ":" + std::to_string(number);
        const pid_t pid = fork();
        if (pid < 0) return;
        if (pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl("/usr/bin/Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            // _exit runs no static destructors or exit handlers, which belong to the benchmark and
            // not to this copy of it.
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // Waits up to 5 seconds (500 times 10 ms) for the server's socket. A server that ends
        // early is reaped here and _pid stays -1, so the destructor signals nothing.
        for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Kept even when the socket never came, so that the destructor still stops the server; the
        // name is set only when programs can connect.
        _pid = pid;
        if (std::filesystem::exists(socket)) _name = name;
    }
    pid_t _pid = -1;
    std::string _name;
};

}  // namespace

// May start the X server, as the first call to Display::Get does. The answer follows the same
// choice RunChild makes for a windowed child.
std::string WindowDriver() {
    if (const char* named = std::getenv("SDL_VIDEODRIVER")) return named;
    return Display::Get().name().empty() ? "offscreen" : "x11";
}

// Empties the folder if it exists, so folders needed at the same time must have different names.
std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("cardroom-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

ChildResult RunChild(const ChildRun& run) {
    ChildResult r;
    // -1 means the mark has not been seen; a run may still end with ok set and a mark at -1.
    r.markSeconds.assign(run.marks.size(), -1);
    const std::filesystem::path log =
        FreshFolder("log-" + std::to_string(getpid())) / "cardroom.log";
    const std::vector<std::string> args = Arguments(run.options, log.string());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the exec.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Asked for before the clock starts, so that waiting for the X server does not count as the
    // program's start-up.
    const std::string display = run.options.headless ? "" : Display::Get().name();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        setenv("XDG_CACHE_HOME", run.cache.c_str(), 1);
        if (!display.empty()) {
            setenv("DISPLAY", display.c_str(), 1);
            // The last argument 0 keeps a value already set. The order matters: x11 goes in first
            // when there is a display, and offscreen below then fills in only if nothing has.
            setenv("SDL_VIDEODRIVER", "x11", 0);
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // Traced, so that the parent can read the program's peak at its exit, before its memory
        // is gone. The fork's own pages count in neither: the peak is of the program's memory.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(argv[0], argv.data());
        // Reached only when the exec fails. The parent then sees an exit instead of a stop and
        // returns with the marks still at -1.
        _exit(127);
    }
    auto since = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int status = 0;
    // The program stops once at its start (the exec).
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return r;
    // The first option stops the program at its exit while its memory can still be read; the
    // second kills it if the benchmark dies first.
    ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);

    std::ifstream lines;
    std::string pending;
    double idleStart = -1, cpuStart = 0, peak = 0;
    rusage usage{};
    for (;;) {
        // WNOHANG returns 0 while the program runs on, so the log and the clock get their turn
        // below.
        const pid_t got = wait4(pid, &status, WNOHANG, &usage);
        if (got == pid && WIFSTOPPED(status)) {
            if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                peak = PeakMb(pid);
                ptrace(PTRACE_CONT, pid, nullptr, nullptr);
            } else {
                // Any other signal goes on to the program as it came.
                const int signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
                ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
            }
            continue;
        }
        if (got == pid || got < 0) break;
        if (!lines.is_open()) lines.open(log);
        if (lines.is_open()) {
            // Reaching the end of the file leaves the stream in a state that refuses reads;
            // clearing it lets the next look go on from the same place.
            lines.clear();
            for (std::string part; std::getline(lines, part);) {
                if (lines.eof()) {
                    pending += part;  // a line still being written
                    break;
                }
                // A line read in two halves, "first fr" and then "ame shown", is joined here
                // before it is searched.
                const std::string line = pending + part;
                pending.clear();
                for (size_t i = 0; i < run.marks.size(); ++i) {
                    // Only the first line holding a mark counts, and its time is when it was seen
                    // here, not when it was written.
                    if (r.markSeconds[i] < 0 && line.find(run.marks[i]) != std::string::npos) {
                        r.markSeconds[i] = since();
                    }
                }
            }
        }
        bool all = true;
        for (double m : r.markSeconds) all = all && m >= 0;
        // The stretch is counted from the first mark: with it at 2 s, idleFrom 1.5 and idleFor 5,
        // it runs from about 3.5 s to 8.5 s. A program that ends sooner gives no figure.
        if (run.idleFor > 0 && !r.markSeconds.empty() && r.markSeconds[0] >= 0 &&
            r.cpuPerSecond < 0) {
            const double now = since();
            if (idleStart < 0 && now >= r.markSeconds[0] + run.idleFrom) {
                idleStart = now;
                cpuStart = CpuSeconds(pid);
            } else if (idleStart >= 0 && now >= idleStart + run.idleFor) {
                const double cpu = CpuSeconds(pid);
                if (cpu >= 0 && cpuStart >= 0)
                    r.cpuPerSecond = (cpu - cpuStart) / (now - idleStart);
            }
        }
        // Looking often while marks are awaited; less often while the program runs on.
        std::this_thread::sleep_for(std::chrono::milliseconds(all ? 20 : 1));
    }
    // Without a reading from the exit stop, the kernel's own maximum from wait4 is used, which
    // Linux also counts in kB.
    r.peakMb = peak > 0 ? peak : static_cast<double>(usage.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::filesystem::remove_all(log.parent_path());
    return r;
}

}  // namespace bench
