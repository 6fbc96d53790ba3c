#pragma once

#include <functional>

class ScriptRunner;

// The body of a script runner binary: `NAME SCRIPT [ARGS...]` starts the
// headless platform, lets `addCommands` extend the command table, runs
// `program` with ARGS (argv[0] kept) under the script, and exits with the
// script's result.
int RunScriptMain(int argc, char** argv, const std::function<void(ScriptRunner&)>& addCommands,
                  const std::function<int(int, char**)>& program);
