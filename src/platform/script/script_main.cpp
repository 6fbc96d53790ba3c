/*
 * Runs a program under a script, on a headless backend or in a real window. The order matters: the
 * platform exists before the runner, all commands are added before the script is loaded, and the
 * runner is attached before the program starts. Usage and load errors return 2.
 */
#include "platform/script/script_main.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/scripted_window.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"

int RunScriptMain(int argc, char** argv, const std::function<void(ScriptRunner&)>& addCommands,
                  const std::function<int(int, char**)>& program) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " SCRIPT [ARGS...]\n";
        return 2;
    }
    // ORVANTI_BACKEND=sdl plays the script in a real window.
    const char* choice = std::getenv("ORVANTI_BACKEND");
    const bool window = choice && std::string(choice) == "sdl";
    std::unique_ptr<HeadlessBackend> owned;
    if (window)
        owned = std::make_unique<ScriptedWindowBackend>(
            CreateSdlBackend(argv[0], Platform::kDesktopSize));
    else
        owned = std::make_unique<HeadlessBackend>();
    // Taken before ownership moves to the platform; the runner goes on using it.
    HeadlessBackend& backend = *owned;
    Platform::Start(std::move(owned));
    ScriptRunner runner(backend, std::cout);
    addCommands(runner);
    if (window) {
        AddWindowCommands(runner, static_cast<ScriptedWindowBackend&>(backend));
        std::cout << std::unitbuf;  // a run in real time is watched as it goes
    }
    std::string error;
    // Loading rejects unknown command names, so the command table must be complete by now.
    if (!runner.Load(argv[1], error)) {
        std::cerr << error << "\n";
        return 2;
    }
    runner.Attach();
    // The script's path is left out: NAME SCRIPT A B reaches the program as NAME A B with a count
    // of 3, the closing null not counted.
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    program(int(args.size()) - 1, args.data());
    // Ends the process with the script's result, so control does not come back here.
    runner.FinishAfterExit();
}
