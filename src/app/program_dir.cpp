#include "app/program_dir.h"

#include <unistd.h>

#include <vector>

std::string ProgramDir;

void InitProgramDir() {
    std::vector<char> buf(4096);
    ProgramDir = getcwd(buf.data(), buf.size()) ? buf.data() : "";
    // A directory that already ends with a separator (the root) gets none added.
    if (!ProgramDir.empty() && ProgramDir.back() != '\\' && ProgramDir.back() != '/')
        ProgramDir += '\\';
}

std::string PrefixProgramDir(const std::string& name) {
    return ProgramDir + name;
}
