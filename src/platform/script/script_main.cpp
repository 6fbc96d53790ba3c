/*
 * Runs a program on the headless backend while a script drives it. Bad usage or an unloadable
 * script returns 2; otherwise the runner ends the process itself with the script's status.
 */
#include "platform/script/script_main.h"

#include <iostream>
#include <memory>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"

int RunScriptMain(int argc, char** argv, const std::function<void(ScriptRunner&)>& addCommands,
                  const std::function<int(int, char**)>& program) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " SCRIPT [ARGS...]\n";
        return 2;
    }
    auto owned = std::make_unique<HeadlessBackend>();
    // Taken before ownership moves to the platform, as the runner still needs the backend.
    HeadlessBackend& backend = *owned;
    Platform::Start(std::move(owned));
    ScriptRunner runner(backend, std::cout);
    // Must precede Load, which refuses unknown commands.
    addCommands(runner);
    std::string error;
    if (!runner.Load(argv[1], error)) {
        std::cerr << error << "\n";
        return 2;
    }
    runner.Attach();
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    // The closing null is not counted: "NAME s.txt a b" passes NAME, a and b with a count of 3.
    args.push_back(nullptr);
    program(int(args.size()) - 1, args.data());
    runner.FinishAfterExit();
}
