#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class HeadlessBackend;

// Drives a program on the headless backend from a script: one command per
// line (UTF-8, # comments). Commands run at the start of loop passes, inside
// whatever loop the program is in, so they reach modal windows and waits too.
class ScriptRunner {
  public:
    enum class Status { Done, Wait, Fail };
    struct Result {
        Status status = Status::Done;
        std::string message;  // why it failed
    };
    static Result Done() { return {}; }
    static Result Wait() { return {Status::Wait, {}}; }
    static Result Fail(std::string why) { return {Status::Fail, std::move(why)}; }

    struct Call {
        const std::vector<std::string>& args;  // the words after the command, UTF-8
        int64_t& state;                        // scratch that lives while the command waits
        bool first;                            // first call of this command
        bool programEnded;                     // the program has returned from its entry
    };
    using Handler = std::function<Result(Call&)>;

    ScriptRunner(HeadlessBackend& backend, std::ostream& out);

    // A command; `settles` commands (input) let one idle pass go by before the next command.
    void Add(const std::string& name, Handler handler, bool settles = false);
    bool Load(const std::string& path, std::string& error);
    // Takes over the backend's pass hook.
    void Attach();
    // After the program returned: runs what is left, then exits the process.
    [[noreturn]] void FinishAfterExit();

    std::ostream& Out() { return out; }
    HeadlessBackend& Backend() { return backend; }

  private:
    struct Line {
        int number;
        std::string text;
        std::string name;
        std::vector<std::string> args;
    };
    struct Command {
        Handler handler;
        bool settles;
    };
    void OnPass();
    // Runs commands until one waits; true when the script is finished.
    bool RunCommands(bool programEnded);
    [[noreturn]] void Exit(int status);
    void AddBuiltins();

    HeadlessBackend& backend;
    std::ostream& out;
    std::map<std::string, Command> commands;
    std::vector<Line> lines;
    size_t next = 0;
    int64_t state = 0;
    bool started = false;
    uint64_t settleAfter = 0;  // idle-pass count the next command waits for
    bool settling = false;
    bool inPass = false;
};

// Splits a script line into words; "double quotes" keep spaces.
std::vector<std::string> SplitScriptWords(const std::string& line);
