// Save and load times of a game: run in the game directory with ORVANTI_DATA_DIR set to a
// scratch directory (the saves go to its slot 1, not the player's). Loads scenario 1, then saves
// it and loads the save back, each N times; prints the median.
//   ORVANTI_DATA_DIR=$(mktemp -d) orvanti-bench-save [N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/app_hooks.h"
#include "data/game_files.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/clock.h"
#include "platform/core/platform.h"

namespace {

template <typename Fn>
double MedianMs(int times, Fn fn) {
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        const uint64_t t0 = MonotonicNs();
        fn();
        ms.push_back((MonotonicNs() - t0) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int times = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    Platform::Start(std::make_unique<HeadlessBackend>());
    InstallAppHooks();
    LoadGameData(kFirstScenario);
    bool saved = true;
    const double save = MedianMs(times, [&] { saved = SaveGameToSlot(1) && saved; });
    if (!saved) {
        std::fprintf(stderr, "the save failed: run in the game directory\n");
        return 1;
    }
    const double load = MedianMs(times, [] { LoadGameData(1); });
    std::printf("save %.2f ms, load %.2f ms (median of %d)\n", save, load, times);
    Platform::Stop();
    return 0;
}
