// The settings store as the main thread sees it: the time a burst of writes takes on the calling
// thread, with the store free and with another connection holding its write lock.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/store.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder(const char* name) {
    const fs::path dir =
        fs::temp_directory_path() / engine::Cat("cardroom-store-bench-", getpid(), "-", name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A balance and a few switches changed over and over, as a table does while it plays.
void Burst(engine::Store& store, int writes, std::int64_t& balance) {
    for (int i = 0; i < writes; ++i) {
        store.SetInt64("BenchBalance", ++balance);
        if (i % 10 == 0) store.SetInt(engine::Cat("BenchSwitch", i % 3), i & 1);
    }
}

// Goal: a burst of 1,000 writes costs the main thread well under one frame (16.7 ms).
void BM_StoreBurstOfWrites(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const fs::path dir = BenchFolder("burst");
    {
        auto store = engine::Store::OpenFile(dir / "settings.sqlite");
        std::int64_t balance = 0;
        for (auto _ : state) {
            Burst(*store, static_cast<int>(state.range(0)), balance);
            state.PauseTiming();
            store->WaitForWrites(std::chrono::seconds(30));
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreBurstOfWrites)->Arg(1000)->Unit(benchmark::kMillisecond);

// Another program holds the store's write lock for the whole burst.
// Goal: the same cost as a free store; the writes land once the lock is let go.
void BM_StoreBurstWhileLocked(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const fs::path dir = BenchFolder("locked");
    {
        const fs::path file = dir / "settings.sqlite";
        auto store = engine::Store::OpenFile(file);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        std::int64_t balance = 0;
        for (auto _ : state) {
            state.PauseTiming();
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            state.ResumeTiming();
            Burst(*store, static_cast<int>(state.range(0)), balance);
            state.PauseTiming();
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            store->WaitForWrites(std::chrono::seconds(30));
            state.ResumeTiming();
        }
        sqlite3_close(other);
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreBurstWhileLocked)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
