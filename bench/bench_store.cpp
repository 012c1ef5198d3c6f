// One write and one read on the progress store's file, as the game does them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"

namespace {

// Times integer writes and reads on a store opened in a temporary folder and filled with 200 keys
// beforehand. Each benchmark builds its own StoreOnDisk before the timed loop, so opening, filling
// and deleting stay out of the figure. The process id and a random number in the folder's name
// keep runs apart.
class StoreOnDisk {
public:
    StoreOnDisk()
        : folder_(std::filesystem::temp_directory_path() /
                  ("mechshift-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()))) {
        log_.SetEcho(false);
        store_ = ms::OpenStore(folder_ / ms::kStoreFileName, log_);
        // A store of a played game, not an empty one.
        for (int level = 1; level <= 200; ++level) store_->SetInt("Level" + std::to_string(level), level);
    }
    ~StoreOnDisk() {
        // Closed by hand because members are destroyed only after this body, when the folder would
        // already be gone.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ms::Store& Store() { return *store_; }

private:
    std::filesystem::path folder_;
    ms::Log log_;
    std::unique_ptr<ms::Store> store_;
};

void BM_SetInt(benchmark::State& state) {
    StoreOnDisk disk;
    int coins = 0;
    // Counting up makes each write change the stored value.
    for (auto _ : state) disk.Store().SetInt("Score", ++coins);
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    StoreOnDisk disk;
    disk.Store().SetInt("Score", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(disk.Store().GetInt("Score"));
}
BENCHMARK(BM_GetInt);

}  // namespace
