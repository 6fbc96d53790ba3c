/*
 * Holds a borrowed pointer to the program's hooks, never null, default until installed.
 */
#include "data/program_hooks.h"

namespace {
ProgramHooks standIn;
ProgramHooks* installed = &standIn;
}  // namespace

void InstallProgramHooks(ProgramHooks* hooks) {
    installed = hooks ? hooks : &standIn;
}

ProgramHooks& InstalledHooks() {
    return *installed;
}
