#include "app/game_script_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"
#include "platform/ui/window_manager.h"
#include "screen/main_map.h"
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

// Scrolls the national map so that the picture point shows, if it does not, and returns the
// point on the desktop.
TPoint ShowOnMap(McMainMapClient& map, TPoint at) {
    const TRect c = map.GetClientRect();
    const auto showing = [](int v, int pos, int extent) { return v >= pos && v < pos + extent; };
    if (!showing(at.x, map.scrollX, c.Width()) || !showing(at.y, map.scrollY, c.Height())) {
        const auto centred = [](int v, int extent, int size) {
            return std::max(0, std::min(v - extent / 2, size - extent));
        };
        map.scrollX = centred(at.x, c.Width(), MainMapSize.cx);
        map.scrollY = centred(at.y, c.Height(), MainMapSize.cy);
        map.ApplyScroll();
    }
    return map.ClientToScreen({at.x - map.scrollX, at.y - map.scrollY});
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
    runner.Add(
        "click-province",
        [&runner](ScriptRunner::Call& c) {
            if (c.args.empty() || c.args.size() > 2) return ScriptRunner::Fail("P [left|right]");
            char* end = nullptr;
            const long p = std::strtol(c.args[0].c_str(), &end, 10);
            if (*end || p < 0 || p >= kKuniCount)
                return ScriptRunner::Fail("no province " + c.args[0]);
            int button = 0;
            if (c.args.size() == 2) {
                if (c.args[1] == "right")
                    button = 1;
                else if (c.args[1] != "left")
                    return ScriptRunner::Fail("button is left or right");
            }
            McMainMapClient* map = MainMapClient();
            if (!map || !map->IsWindowVisible()) return ScriptRunner::Fail("the map is not shown");
            TPoint land;
            if (!ProvinceLandPoint(map, int(p), land))
                return ScriptRunner::Fail("province " + c.args[0] + " has no land on the map");
            const TPoint screen = ShowOnMap(*map, land);
            if (Platform::Get().Windows().WindowFromPoint(screen) != map)
                return ScriptRunner::Fail("the province is covered");
            HeadlessBackend& backend = runner.Backend();
            backend.Inject({InputEvent::MouseMove, screen});
            backend.Inject({InputEvent::ButtonDown, screen, button});
            backend.Inject({InputEvent::ButtonUp, screen, button});
            return ScriptRunner::Done();
        },
        true);
    runner.Add("fail-step", [](ScriptRunner::Call&) {
        FailNextGameStep();
        return ScriptRunner::Done();
    });
}
