// Every file the game reads, damaged in each of the four ways, through the real game: the
// damaged file is refused with its box or played on for a season; nothing crashes, freezes or
// ends the program (under ASan and UBSan too). tools/fuzz runs the same at random and at length.
#include "fuzz/load_fuzz.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadFuzz, DamagedFilesAreRefusedOrPlayedOn) {
    const FuzzSetup setup = FuzzSetupIn(ORVANTI_BUILD_DIR, "orvanti_load_fuzz_test");
    std::string error;
    ASSERT_TRUE(PrepareFuzzTemplate(setup, error)) << error;

    // Each file twice, in two of the four ways, each case with its own seed.
    std::vector<Corruption> cases;
    for (size_t t = 0; t < FuzzTargets().size(); ++t)
        for (int k : {0, 2})
            cases.push_back({t, Damage((t + size_t(k)) % 4), uint32_t(1000 + 10 * t + size_t(k))});
    const std::vector<FuzzResult> results = RunFuzzCases(setup, cases, 4);

    int refused = 0, loaded = 0;
    for (const FuzzResult& r : results) {
        EXPECT_TRUE(r.ok) << Describe(r.corruption) << " in " << r.caseDir << ": " << r.problem;
        if (r.ok) (r.refused ? refused : loaded)++;
    }
    // The table reaches both ends: files refused, and damage the game plays through.
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0);
    if (!HasFailure()) std::filesystem::remove_all(setup.workDir);
}

}  // namespace
