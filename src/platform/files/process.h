#pragma once

#include <string>
#include <vector>

// Runs a program directly (no shell) with the argument vector as given and
// waits for it; its exit status, or -1 when it could not be started.
int RunProgramAndWait(const std::string& gamePath, const std::vector<std::string>& argv);
