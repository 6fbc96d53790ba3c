#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Corrupted loads played through the real game: each case copies a program directory, damages
// one file the game reads, runs the game under a script (the file's road, then a season of
// play) and judges the run: the game refused the file with its box or loaded it and went on,
// and it never crashed, froze or ended.

enum class Damage { Truncate, FillFF, FlipBytes, SwapFiles };

struct Corruption {
    size_t target;  // index into FuzzTargets()
    Damage damage;
    uint32_t seed;  // the random lengths, places and bytes
};

// The files the game reads, relative to the program directory ("D0/BUSYO.BIN").
const std::vector<std::string>& FuzzTargets();
// The corruption a seed stands for (the long runs pick every part at random).
Corruption CorruptionOfSeed(uint32_t seed);
std::string Describe(const Corruption& c);

struct FuzzSetup {
    std::filesystem::path gameDir;       // the built program directory
    std::filesystem::path scriptRunner;  // orvanti-script
    std::filesystem::path workDir;       // scratch; holds the template and the cases
    int timeoutSeconds = 120;
};

// The build tree's program directory and script runner; the scratch directory in the system's
// temporary one, named after `name` and the process.
FuzzSetup FuzzSetupIn(const std::filesystem::path& buildDir, const std::string& name);

// The template: the program directory with a game saved into slot 1 after two seasons of
// play, and the scenario DA with its house chosen. false (with the reason) when it failed.
bool PrepareFuzzTemplate(const FuzzSetup& setup, std::string& error);

struct FuzzResult {
    Corruption corruption;
    bool ok = false;       // refused or loaded, and the game went on
    bool refused = false;  // the game's refusal box was shown
    int dataChecks = 0;    // "Data Check" boxes (the data check's own reports, not failures)
    std::string problem;   // what went wrong when !ok
    std::filesystem::path caseDir;  // kept when !ok, for replay
};

// Runs the cases, `jobs` at a time, telling `done` of each as it ends; the directories of the
// cases that passed are removed.
std::vector<FuzzResult> RunFuzzCases(const FuzzSetup& setup, const std::vector<Corruption>& cases,
                                     int jobs,
                                     const std::function<void(const FuzzResult&)>& done = {});
