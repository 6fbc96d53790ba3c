// CPU share of the loop's thread in the real window (SDL; SDL_VIDEODRIVER=dummy runs it without
// a display) while a scripted game goes through its states: the player's wait at the first turn,
// the pauses, and the computer houses' turns of the seasons after it.
// Usage: orvanti-bench-window GAME_DIR SCRIPT (tools/bench/window_bench.script), where the
// script's `label NAME` names the state from there on and `report` prints the shares.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "app/game_script_commands.h"
#include "app/owl_main.h"
#include "app/widgets/inform.h"
#include "platform/backend/sdl/scripted_window.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

double WallSeconds() {
    return MonotonicNs() / 1e9;
}

struct Share {
    double cpu = 0, wall = 0;
    uint64_t passes = 0;
};

// Charges each pass, from one poll to the next, to the state the game was in: the script's
// label, or "pause" while a timed pause runs.
class MeteredWindow : public ScriptedWindowBackend {
  public:
    using ScriptedWindowBackend::ScriptedWindowBackend;
    void Poll(std::vector<InputEvent>& out) override {
        const double cpu = ThreadCpuSeconds(), wall = WallSeconds();
        if (!label.empty()) {
            Share& s = shares[State()];
            s.cpu += cpu - lastCpu;
            s.wall += wall - lastWall;
            ++s.passes;
        }
        lastCpu = cpu;
        lastWall = wall;
        ScriptedWindowBackend::Poll(out);
    }
    std::string State() const {
        const TWindowManager& wm = Platform::Get().Windows();
        if (!wm.ModalStack().empty())
            if (dynamic_cast<WaitWindow*>(wm.Find(wm.ModalStack().back()))) return "pause";
        return label;
    }
    std::string label;
    std::map<std::string, Share> shares;

  private:
    double lastCpu = 0, lastWall = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " GAME_DIR SCRIPT\n";
        return 2;
    }
    const std::filesystem::path script = std::filesystem::absolute(argv[2]);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game's saves go to a directory of the run's own.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvanti-bench-" + std::to_string(getpid()));
    setenv("ORVANTI_DATA_DIR", dir.c_str(), 1);
    std::filesystem::current_path(argv[1]);
    auto owned = std::make_unique<MeteredWindow>(CreateSdlBackend("bench", Platform::kDesktopSize));
    MeteredWindow& backend = *owned;
    Platform::Start(std::move(owned));
    ScriptRunner runner(backend, std::cout);
    AddGameScriptCommands(runner);
    AddWindowCommands(runner, backend);
    runner.Add("label", [&backend](ScriptRunner::Call& c) {
        backend.label = c.args.at(0);
        return ScriptRunner::Done();
    });
    runner.Add("report", [&backend, &dir](ScriptRunner::Call&) {
        for (const auto& [state, s] : backend.shares) {
            char line[160];
            std::snprintf(line, sizeof line, "%-16s %7.2f s, %6.2f%% of a core, %8llu passes\n",
                          state.c_str(), s.wall, 100.0 * s.cpu / s.wall,
                          (unsigned long long)s.passes);
            std::cout << line;
        }
        std::filesystem::remove_all(dir);
        return ScriptRunner::Done();
    });
    std::string error;
    if (!runner.Load(script.string(), error)) {
        std::cerr << error << "\n";
        return 2;
    }
    runner.Attach();
    char* args[] = {argv[0], nullptr};
    OwlMain(1, args);
    runner.FinishAfterExit();
}
