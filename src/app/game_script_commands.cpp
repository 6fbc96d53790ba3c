#include "app/game_script_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/widgets/inform.h"
#include "app/widgets/mc_select_yn.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_manager.h"
#include "screen/main_map.h"
#include "turn/command_control.h"
#include "turn/command_labels.h"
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

std::string StateLine() {
    const uint8_t player = SysDat.playerHouse;
    const DaimData* house = player < kDaimCount ? &Daim[player] : nullptr;
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "state year=%u season=%u phase=%u step=%s player=%u house=%u command=%d gold=%u "
                  "cp=%u\n",
                  unsigned(SysDat.year), unsigned(SysDat.season), unsigned(SysDat.phase),
                  Hex(uint32_t(Settings.TheMdiClient->MainCommand.Code())).c_str(),
                  unsigned(player), unsigned(Game.currentHouse), int(Settings.CurrentCommand),
                  house ? unsigned(uint32_t(house->gold)) : 0u, house ? unsigned(house->cp) : 0u);
    return buf;
}

// The player's polling entry of a house phase holds while no command runs.
bool PlayerMayEndPhase() {
    const uint32_t code = uint32_t(Settings.TheMdiClient->MainCommand.Code());
    const uint32_t phase = code & 0xFF000000u;
    const bool housePhase =
        phase == StepMilitary || phase == StepPolitical || phase == StepOperations;
    return housePhase && (code & 0x00FFFFFFu) == PlayerTurnPoll && Game.playerActing == 1 &&
           Settings.CurrentCommand == -1;
}

// Answers the modal question that takes input: 中止 for a confirmation, the default otherwise;
// a pause runs out by itself.
bool AnswerQuestion(HeadlessBackend& backend) {
    TWindowManager& wm = Platform::Get().Windows();
    if (wm.ModalStack().empty()) return false;
    TWindow* target = wm.InputTarget();
    if (auto* question = dynamic_cast<McSelectYN*>(target)) {
        question->EndModal(2);
    } else if (!dynamic_cast<WaitWindow*>(target)) {
        backend.Inject({InputEvent::KeyDown, {}, 0, VK_RETURN});
        backend.Inject({InputEvent::KeyUp, {}, 0, VK_RETURN});
    }
    return true;
}

int64_t SeasonKey() {
    return int64_t(SysDat.year) * 4 + SysDat.season;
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
    runner.Add("state", [&runner](ScriptRunner::Call&) {
        if (!Settings.TheMdiClient) return ScriptRunner::Fail("the game is not running");
        runner.Out() << StateLine();
        return ScriptRunner::Done();
    });
    runner.Add("command", [](ScriptRunner::Call& c) {
        char* end = nullptr;
        const long n = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        if (!end || *end || n < 0 || n >= kCommandCount) return ScriptRunner::Fail("command N");
        if (!Settings.TheMdiClient) return ScriptRunner::Fail("the game is not running");
        SelectCommand(uint8_t(n));
        return ScriptRunner::Done();
    });
    // state: the seasons played in the low 32 bits, the last season seen above.
    runner.Add("autoplay", [&runner](ScriptRunner::Call& c) {
        char* end = nullptr;
        const long seasons = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        if (!end || *end || seasons < 1) return ScriptRunner::Fail("autoplay SEASONS");
        if (c.programEnded || !Settings.TheMdiClient || Game.gameRunning == 0)
            return ScriptRunner::Done();
        if (c.first) c.state = SeasonKey() << 32;
        if (AnswerQuestion(runner.Backend())) return ScriptRunner::Wait();
        if (SeasonKey() != c.state >> 32) {
            const int64_t played = (c.state & 0xFFFFFFFF) + 1;
            c.state = (SeasonKey() << 32) | played;
            runner.Out() << StateLine();
            if (played >= seasons) return ScriptRunner::Done();
        }
        if (PlayerMayEndPhase()) SelectCommand(CommandEndPhase);
        return ScriptRunner::Wait();
    });
    // The data check reports through boxes: a long autoplay shows none when the records hold.
    runner.Add("expect-no-box", [](ScriptRunner::Call& c) {
        if (c.args.size() != 1) return ScriptRunner::Fail("expect-no-box CAPTION");
        const std::string caption = Utf8ToCp932(c.args[0]);
        for (const MessageBoxRecord& b : MessageBoxLog())
            if (b.caption == caption)
                return ScriptRunner::Fail("box shown: " + Cp932ToUtf8(b.text));
        return ScriptRunner::Done();
    });
}
