// The long run of the load fuzz test: COUNT corrupted loads, each a file the game reads damaged
// at random and played through the real game for a season.
//   orvanti-load-fuzz COUNT [FIRST_SEED] [JOBS]
// Prints every case that failed as it ends (its directory is kept for replay), then a summary.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/load_fuzz.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::atol(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s COUNT [FIRST_SEED] [JOBS]\n", argv[0]);
        return 2;
    }
    const long count = std::atol(argv[1]);
    const uint32_t first = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 0)) : 1;
    const int jobs = argc > 3 ? std::atoi(argv[3]) : 4;
    const FuzzSetup setup = FuzzSetupIn(ORVANTI_BUILD_DIR, "orvanti_load_fuzz");
    std::string error;
    if (!PrepareFuzzTemplate(setup, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<Corruption> cases;
    for (long i = 0; i < count; ++i) cases.push_back(CorruptionOfSeed(first + uint32_t(i)));
    long finished = 0;
    const std::vector<FuzzResult> results =
        RunFuzzCases(setup, cases, jobs, [&](const FuzzResult& r) {
            if (!r.ok)
                std::printf("FAILED %s in %s\n%s\n\n", Describe(r.corruption).c_str(),
                            r.caseDir.c_str(), r.problem.c_str());
            if (++finished % 500 == 0) std::printf("%ld of %ld done\n", finished, count);
            std::fflush(stdout);
        });

    long refused = 0, failed = 0, withDataCheck = 0;
    std::map<std::string, std::pair<long, long>> byTarget;  // refused, loaded
    for (const FuzzResult& r : results) {
        const std::string& target = FuzzTargets()[r.corruption.target];
        if (!r.ok) {
            ++failed;
            continue;
        }
        refused += r.refused;
        withDataCheck += r.dataChecks > 0;
        (r.refused ? byTarget[target].first : byTarget[target].second)++;
    }
    std::printf("%-20s %8s %8s\n", "file", "refused", "loaded");
    for (const auto& [target, n] : byTarget)
        std::printf("%-20s %8ld %8ld\n", target.c_str(), n.first, n.second);
    std::printf(
        "%ld corrupted loads (seeds %u-%u): %ld refused, %ld loaded and played on (%ld "
        "with a Data Check report), %ld failed\n",
        count, first, first + uint32_t(count - 1), refused, count - refused - failed, withDataCheck,
        failed);
    if (failed == 0) std::filesystem::remove_all(setup.workDir);
    return failed == 0 ? 0 : 1;
}
