#include "app/game_script_commands.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "platform/script/script_runner.h"
#include "turn/game_step.h"

namespace {

std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

bool CurrentStep(uint32_t& code) {
    if (!Settings.TheMdiClient) return false;
    code = uint32_t(Settings.TheMdiClient->MainCommand.Code());
    return true;
}

}  // namespace

void AddGameScriptCommands(ScriptRunner& runner) {
    runner.Add("step", [&runner](ScriptRunner::Call&) {
        uint32_t code;
        if (!CurrentStep(code)) return ScriptRunner::Fail("the game is not running");
        runner.Out() << "step " << Hex(code) << "\n";
        return ScriptRunner::Done();
    });
    runner.Add("expect-step", [](ScriptRunner::Call& c) {
        uint32_t code;
        if (c.args.size() != 1) return ScriptRunner::Fail("expect-step CODE");
        if (!CurrentStep(code)) return ScriptRunner::Fail("the game is not running");
        const uint32_t want = uint32_t(std::strtoul(c.args[0].c_str(), nullptr, 0));
        return code == want ? ScriptRunner::Done() : ScriptRunner::Fail("the step is " + Hex(code));
    });
    runner.Add("fail-step", [](ScriptRunner::Call&) {
        FailNextGameStep();
        return ScriptRunner::Done();
    });
}
