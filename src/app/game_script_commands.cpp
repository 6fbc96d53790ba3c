#include "app/game_script_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/start_dialogs.h"
#include "app/widgets/inform.h"
#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/force_palette.h"
#include "battle/mc_com_win.h"
#include "battle/phase840_win.h"
#include "battle/phase850_win.h"
#include "battle/post_b_palette.h"
#include "battle/retreat_choice.h"
#include "battle/sel_b_palette.h"
#include "battle/sel_unit.h"
#include "battle/sel_zin.h"
#include "data/command_labels.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "data/record_digest.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_manager.h"
#include "screen/command_palette.h"
#include "screen/ending_win.h"
#include "screen/main_map.h"
#include "screen/sub_map.h"
#include "turn/command_control.h"
#include "turn/game_step.h"

namespace {

// Pads to eight digits, so 0x1F prints as 0x0000001F; the ten characters and the terminator fit
// the buffer.
std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

// When it returns false, code is left unset, so callers must test the result before they read it.
bool CurrentStep(uint32_t& code) {
    if (!Settings.TheMdiClient) return false;
    code = uint32_t(Settings.TheMdiClient->MainCommand.Code());
    return true;
}

// Scrolls the national map so that the picture point shows, if it does not, and returns the
// point on the desktop.
// Scrolls a map so that the picture point shows, centred when it did not; its screen point.
template <class Map>
TPoint ShowOnMap(Map& map, TPoint at, TSize picture) {
    const TRect c = map.GetClientRect();
    // The range is half open: with pos 100 and extent 400 the values 100 to 499 show and 500 does
    // not.
    const auto showing = [](int v, int pos, int extent) { return v >= pos && v < pos + extent; };
    // One axis out of view is enough to centre both.
    if (!showing(at.x, map.scrollX, c.Width()) || !showing(at.y, map.scrollY, c.Height())) {
        const auto centred = [](int v, int extent, int size) {
            // Keeps the view inside the picture. With extent 400 and size 1000, v 50 gives -150
            // and so 0, and v 950 gives 750 and so 600. A picture smaller than the window makes
            // size - extent negative, and the outer max then yields 0.
            return std::max(0, std::min(v - extent / 2, size - extent));
        };
        map.scrollX = centred(at.x, c.Width(), picture.cx);
        map.scrollY = centred(at.y, c.Height(), picture.cy);
        map.ApplyScroll();
    }
    // Uses the scroll offsets as they stand after the centring above, so the result fits what is
    // now on the screen.
    return map.ClientToScreen({at.x - map.scrollX, at.y - map.scrollY});
}

// The move comes before the press, so the pointer is already at the point when the button goes
// down. Button 0 is left and 1 is right.
void InjectClick(HeadlessBackend& backend, TPoint screen, int button) {
    backend.Inject({InputEvent::MouseMove, screen});
    backend.Inject({InputEvent::ButtonDown, screen, button});
    backend.Inject({InputEvent::ButtonUp, screen, button});
}

std::string StateLine() {
    const uint8_t player = SysDat.playerHouse;
    const DaimData* house = player < kDaimCount ? &Daim[player] : nullptr;
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "state year=%u season=%u phase=%u step=%s player=%u house=%u command=%d gold=%u "
                  "cp=%u seed=%u digest=%08X\n",
                  unsigned(SysDat.year), unsigned(SysDat.season), unsigned(SysDat.phase),
                  Hex(uint32_t(Settings.TheMdiClient->MainCommand.Code())).c_str(),
                  unsigned(player), unsigned(Game.currentHouse), int(Settings.CurrentCommand),
                  house ? unsigned(uint32_t(house->gold)) : 0u, house ? unsigned(house->cp) : 0u,
                  unsigned(RunningGameSeed()), unsigned(RecordDigest(SysDat)));
    return buf;
}

// The player's polling entry of a house phase holds while no command runs.
bool PlayerMayEndPhase() {
    // The client must exist here; autoplay and wait-turn both test for it before they call.
    const uint32_t code = uint32_t(Settings.TheMdiClient->MainCommand.Code());
    // The top byte tells the phase and the low 24 bits the place within it: 0x12000034 splits into
    // 0x12000000 and 0x34.
    const uint32_t phase = code & 0xFF000000u;
    const bool housePhase =
        phase == StepMilitary || phase == StepPolitical || phase == StepOperations;
    // The polling entry alone is not enough: the player must be the one acting, and a
    // CurrentCommand other than -1 means that a command still runs.
    return housePhase && (code & 0x00FFFFFFu) == PlayerTurnPoll && Game.playerActing == 1 &&
           Settings.CurrentCommand == -1;
}

// The battle window runs its steps by itself; a key sent to it would only keep the loop busy.
bool IsBattleWindow(TWindow* w) {
    // A null window fails both casts and gives false.
    return dynamic_cast<BattlePalette*>(w) || dynamic_cast<BattleClient*>(w);
}

// The battle's own questions: the garrison stays in the castle and holds, notices are confirmed.
MButton* BattleDialogAnswer(TWindow* w) {
    // The button that is visible at this moment decides the answer, so the same window may get a
    // different one on a later pass.
    if (auto* q = dynamic_cast<Phase840Win*>(w))
        return q->confirmButton->IsWindowVisible() ? q->confirmButton : q->noButton;
    if (auto* notice = dynamic_cast<Phase850Win*>(w)) return notice->confirmButton;
    if (auto* retreat = dynamic_cast<Retreat*>(w))
        return retreat->decideButton->IsWindowVisible() ? retreat->decideButton
                                                        : retreat->confirmButton;
    return nullptr;
}

// The field battle's choosers: the first formation, the reserve cards in order for its rows;
// the other choosers and panels are closed without a pick.
bool AnswerBattleChooser(HeadlessBackend& backend, TWindow* w) {
    if (auto* formation = dynamic_cast<SelZin*>(w)) {
        // Takes two passes: 100 is sent while no formation is set, and 105 once Formation() is no
        // longer negative.
        formation->PostMessage(WM_COMMAND, formation->Formation() < 0 ? 100 : 105);
    } else if (auto* placement = dynamic_cast<PostBPalette*>(w)) {
        // Units are taken in slot order, and k also picks the card's rectangle.
        for (int k = 0; k < kUnitSlots; ++k) {
            const BattleUnit& u = Battle.units[0][k];
            // Skips empty slots and units that have already left the reserve, so the scan moves on
            // to the next card by itself.
            if (u.general == -1 || u.position != kUnitReserve) continue;
            PostBClient* client = placement->Client();
            const TPoint card = PostBClient::GetPlacementCardRect(k).TopLeft();
            // Aims ten pixels inside the card's corner, so that the click falls on the card and
            // not on its edge.
            InjectClick(backend, client->ClientToScreen({card.x + 10, card.y + 10}), 0);
            // One card per call: the next pass looks at the units again after this click has been
            // handled.
            return true;
        }
        // Reached only when no unit is left in the reserve.
        placement->CloseWindow(0);
    } else if (auto* panel = dynamic_cast<McComWin*>(w)) {
        panel->PostMessage(WM_COMMAND, 106);
    } else if (dynamic_cast<SelBPalette*>(w) || dynamic_cast<SelUnit*>(w) ||
               dynamic_cast<ForcePalette*>(w)) {
        w->PostMessage(WM_CLOSE);
    } else {
        // Tells AnswerQuestion that nothing was done here, so that it goes on to the parent window
        // or to the other kinds of question.
        return false;
    }
    return true;
}

// Answers the modal question that takes input: 中止 for a confirmation, the default otherwise;
// a pause or a timed popup runs out by itself, so while it is the one taking input (`runningOut`)
// it is not looked at again.
bool AnswerQuestion(HeadlessBackend& backend, WindowId& runningOut) {
    TWindowManager& wm = Platform::Get().Windows();
    if (wm.ModalStack().empty()) return false;
    TWindow* target = wm.InputTarget();
    if (target && target->GetHandle() == runningOut) return true;
    runningOut = 0;
    // The player's field turn: 命令終了; his siege order: the attackers give up.
    if (BattleClient* battle = BattleWindow(); battle && target == battle->GetParent()) {
        if (Battle.playerTurn == 1) {
            battle->EvCommand(IdEndOrders, 0, 0);
            return true;
        }
        if (battle->siegeOrder == -1 && battle->Button(IdSiegeRetreat)->IsWindowEnabled()) {
            battle->EvCommand(IdSiegeRetreat, 0, 0);
            return true;
        }
    }
    if (AnswerBattleChooser(backend, target) ||
        (target && target->GetParent() && AnswerBattleChooser(backend, target->GetParent()))) {
    } else if (auto* question = dynamic_cast<McSelectYN*>(target)) {
        question->EndModal(2);
    } else if (MButton* button = BattleDialogAnswer(target)) {
        target->PostMessage(WM_COMMAND, uint64_t(button->GetId()));
    } else if (dynamic_cast<Inform*>(target)) {
        runningOut = target->GetHandle();
    } else if (!IsBattleWindow(target)) {
        backend.Inject({InputEvent::KeyDown, {}, 0, VK_RETURN});
        backend.Inject({InputEvent::KeyUp, {}, 0, VK_RETURN});
    }
    return true;
}

// Numbers the seasons without gaps, so a change of year is a step of one like any other: season 3
// of 1560 gives 6243 and season 0 of 1561 gives 6244.
int64_t SeasonKey() {
    return int64_t(SysDat.year) * 4 + SysDat.season;
}

// Ends the player's phase as the player does, with a click on the palette's end-of-phase button;
// without the palette (or with the button covered) the command itself.
void EndPlayerPhase(HeadlessBackend& backend) {
    // Indexed by phase - PhaseGunbi, so the order must follow the phases from PhaseGunbi to
    // PhaseSakusen.
    static const WindowSlot kPaletteSlots[] = {SlotGunbiCmd, SlotSeiryakuCmd, SlotSakusenCmd};
    const int phase = SysDat.phase;
    // Null when the phase lies outside that range or when the slot holds no palette of this type;
    // the command at the end then does the work.
    auto* palette =
        phase >= PhaseGunbi && phase <= PhaseSakusen
            ? dynamic_cast<McCmdPalette*>(OpenWindowAt(kPaletteSlots[phase - PhaseGunbi]))
            : nullptr;
    MButton* button = palette ? palette->Client()->EndOfPhaseButton() : nullptr;
    if (button && button->IsWindowVisible()) {
        const TRect r = button->GetWindowRect();
        const TPoint p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // Clicks only if the button itself lies topmost at its centre. Otherwise the click would
        // reach the covering window and the phase would not end.
        if (Platform::Get().Windows().WindowFromPoint(p) == button) {
            backend.Inject({InputEvent::MouseMove, p});
            backend.Inject({InputEvent::ButtonDown, p, 0});
            backend.Inject({InputEvent::ButtonUp, p, 0});
            return;
        }
    }
    SelectCommand(CommandEndPhase);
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
            const TPoint screen = ShowOnMap(*map, land, MainMapSize);
            if (Platform::Get().Windows().WindowFromPoint(screen) != map)
                return ScriptRunner::Fail("the province is covered");
            InjectClick(runner.Backend(), screen, button);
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
    // seed N: the seed of the next new game, as ORVANTI_SEED gives it, so that a script that
    // plays seasons plays the same game every run.
    runner.Add("seed", [](ScriptRunner::Call& c) {
        char* end = nullptr;
        const long n = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        if (!end || *end || n < 0 || n > 0xFFFF) return ScriptRunner::Fail("seed N (0-65535)");
        setenv("ORVANTI_SEED", std::to_string(n).c_str(), 1);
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
    // autoplay SEASONS ends the player's turns for that many seasons, or until an ending shows
    // (printed "ending TYPE") or the game is left.
    // state: the seasons played in the low 32 bits, the last season seen above.
    runner.Add("autoplay", [&runner, runningOut = WindowId(0)](ScriptRunner::Call& c) mutable {
        char* end = nullptr;
        const long seasons = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        if (!end || *end || seasons < 1) return ScriptRunner::Fail("autoplay SEASONS");
        if (c.programEnded || !Settings.TheMdiClient || Game.gameRunning == 0)
            return ScriptRunner::Done();
        if (c.first) c.state = SeasonKey() << 32;
        if (auto* ending = dynamic_cast<TEndingWin*>(Platform::Get().Windows().InputTarget())) {
            runner.Out() << "ending " << ending->type << "\n";
            return ScriptRunner::Done();
        }
        if (AnswerQuestion(runner.Backend(), runningOut)) return ScriptRunner::Wait();
        if (SeasonKey() != c.state >> 32) {
            const int64_t played = (c.state & 0xFFFFFFFF) + 1;
            c.state = (SeasonKey() << 32) | played;
            runner.Out() << StateLine();
            if (played >= seasons) return ScriptRunner::Done();
        }
        if (PlayerMayEndPhase()) EndPlayerPhase(runner.Backend());
        return ScriptRunner::Wait();
    });
    // final-year YEAR: brings the time limit near, so that a script reaches it.
    runner.Add("final-year", [](ScriptRunner::Call& c) {
        char* end = nullptr;
        const long year = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        if (!end || *end || year < 1 || year > 0xFFFF) return ScriptRunner::Fail("final-year YEAR");
        SysDat.finalYear = uint16_t(year);
        return ScriptRunner::Done();
    });

    runner.Add("wait-turn", [](ScriptRunner::Call& c) {
        if (!c.args.empty()) return ScriptRunner::Fail("wait-turn");
        if (Settings.TheMdiClient && PlayerMayEndPhase()) return ScriptRunner::Done();
        if (++c.state > 100000) return ScriptRunner::Fail("no player's turn after 100000 passes");
        return ScriptRunner::Wait();
    });
    runner.Add(
        "click-castle",
        [&runner](ScriptRunner::Call& c) {
            char* end = nullptr;
            const long n = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
            if (!end || *end || n < 0 || n >= kSiroCount)
                return ScriptRunner::Fail("click-castle N");
            McSubMapClient* map = SubMapClient();
            if (!map || !map->IsWindowVisible())
                return ScriptRunner::Fail("the castle map is not shown");
            TPoint at;
            map->GetCastleIconPos(int(n), at);
            const int half = map->IconSize() / 2;
            const TPoint screen = ShowOnMap(*map, {at.x + half, at.y + half}, SubMapPictureSize);
            if (Platform::Get().Windows().WindowFromPoint(screen) != map)
                return ScriptRunner::Fail("the castle is covered");
            InjectClick(runner.Backend(), screen, 0);
            return ScriptRunner::Done();
        },
        true);
    // pick-slot N: in the open slot dialog, clicks slot N (1-8) when it is offered, else cancels.
    runner.Add(
        "pick-slot",
        [&runner](ScriptRunner::Call& c) {
            char* end = nullptr;
            const long n = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
            if (!end || *end || n < 1 || n > 8) return ScriptRunner::Fail("pick-slot N");
            auto* dialog = dynamic_cast<LoadDlg*>(Platform::Get().Windows().InputTarget());
            if (!dialog) return ScriptRunner::Fail("the slot dialog is not open");
            TWindow* row = dialog->ChildWithId(int(100 + n));
            TWindow* button = row && row->IsWindowEnabled() ? row : dialog->ChildWithId(IDCANCEL);
            if (!button) return ScriptRunner::Fail("the slot dialog has no cancel button");
            const TRect r = button->GetWindowRect();
            InjectClick(runner.Backend(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0);
            return ScriptRunner::Done();
        },
        true);
    // wait-game: after a load or its refusal, waits for the game to go on, at the player's turn
    // or back in the start dialog; prints which.
    runner.Add("wait-game", [&runner, runningOut = WindowId(0)](ScriptRunner::Call& c) mutable {
        if (!c.args.empty()) return ScriptRunner::Fail("wait-game");
        if (Settings.TheMdiClient && PlayerMayEndPhase()) {
            runner.Out() << "game at the player's turn\n";
            return ScriptRunner::Done();
        }
        if (dynamic_cast<StartDlg*>(Platform::Get().Windows().InputTarget())) {
            runner.Out() << "game at the start dialog\n";
            return ScriptRunner::Done();
        }
        if (AnswerQuestion(runner.Backend(), runningOut)) return ScriptRunner::Wait();
        if (++c.state > 100000) return ScriptRunner::Fail("the game did not go on");
        return ScriptRunner::Wait();
    });
    // menu ID: chooses a menu item of the main frame, as a click on it would; a greyed item fails.
    runner.Add("menu", [](ScriptRunner::Call& c) {
        char* end = nullptr;
        const long id = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        if (!end || *end || id < 1 || id > 0xFFFF) return ScriptRunner::Fail("menu ID");
        TWindow* frame = Settings.TheMdiClient ? Settings.TheMdiClient->GetParent() : nullptr;
        if (!frame || !frame->IsWindowVisible())
            return ScriptRunner::Fail("the main frame is not shown");
        TCommandEnabler ce{uint32_t(id)};
        frame->EvCommandEnable(ce);
        if (ce.GetHandled() && !ce.IsEnabled()) return ScriptRunner::Fail("the item is greyed");
        frame->PostMessage(WM_COMMAND, uint64_t(id));
        return ScriptRunner::Done();
    });
}
