/*
 * Starts one child program with this process's environment and blocks until it ends, folding the
 * outcome into one int.
 */
#include "platform/files/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/files/game_path.h"

extern char** environ;

int RunProgramAndWait(const std::string& gamePath, const std::vector<std::string>& args) {
    const std::string path = ResolveGamePath(gamePath);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // args holds the whole argv, element 0 included; an empty list gets the resolved path as
    // argv[0].
    if (argv.empty()) argv.push_back(const_cast<char*>(path.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A signal may interrupt the wait, so EINTR waits again.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // posix_spawn may report a failed exec only through the child's status 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
