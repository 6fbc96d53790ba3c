/*
 * Runs the player's part of a house phase: which command is current, which windows belong to it,
 * and when the turn may move on. SelectCommand closes the running command's windows, records the
 * new number in Settings and Game and calls its start function; LeaveCommand returns to the idle
 * state, where CurrentCommand is -1. BeginCommandPhase, the repeated PollCommandPhase and
 * EndCommandPhase frame this, and ending the phase only clears Game.playerActing, which the next
 * poll answers by releasing the step table. Palettes are reached by phase through WindowSlots,
 * with Settings.CmdPaletteOpen as the shared sign that one is open.
 */
#include "turn/command_control.h"

#include <cstring>
#include <iterator>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_labels.h"
#include "data/command_numbers.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "platform/core/platform.h"
#include "platform/ui/message_box.h"
#include "rules/agitation_command.h"
#include "rules/command_availability.h"
#include "rules/court_envoy_command.h"
#include "rules/diplomacy_commands.h"
#include "rules/domain_move_command.h"
#include "rules/domestic_commands.h"
#include "rules/military_commands.h"
#include "rules/operation_commands.h"
#include "rules/poaching_command.h"
#include "screen/daimyo_info.h"
#include "screen/intel_commands.h"
#include "screen/list_palette.h"
#include "screen/main_map.h"
#include "screen/message_line.h"
#include "screen/province_colouring.h"
#include "screen/sub_cmd_palette.h"
#include "screen/sub_map.h"
#include "turn/command_palette_factory.h"

namespace {

void SetMapClickModes(int32_t left, int32_t right) {
    if (McMainMapClient* map = MainMapClient()) {
        map->leftClickMode = left;
        map->rightClickMode = right;
    }
}

// Closes the window in a slot when it is open; its destructor leaves the command.
void CloseSlot(WindowSlot slot) {
    if (TWindow* w = OpenWindowAt(slot)) {
        // Emptied before the delete: closing the second list puts the command list back into this
        // slot, and clearing it afterwards would lose that window.
        WindowSlots[slot] = nullptr;
        delete w;
    }
}

// Does not move the step table itself; PollCommandPhase finds playerActing at 0 on its next pass
// and releases the held step.
void EndPlayerPhase() {
    Game.playerActing = 0;
    // Each palette phase has its own autosave slot: phase 3 saves to kAutoSaveMilitary + 3 - 2,
    // the one after the military slot. Outside these phases nothing is saved.
    if (SysDat.phase >= PhaseGunbi && SysDat.phase <= PhaseSakusen)
        SaveGameToSlot(kAutoSaveMilitary + SysDat.phase - PhaseGunbi);
    LeaveCommand();
}

struct PhasePalette {
    WindowSlot slot;
    const char* title;
};

const PhasePalette* PaletteOf(int phase) {
    // Indexed by phase - PhaseGunbi, so the rows must keep the order of CommandPhase: phase 4
    // takes row 2.
    static const PhasePalette kPalettes[] = {
        {SlotGunbiCmd, "軍備ｺﾏﾝﾄﾞ"},
        {SlotSeiryakuCmd, "政略ｺﾏﾝﾄﾞ"},
        {SlotSakusenCmd, "作戦ｺﾏﾝﾄﾞ"},
    };
    if (phase < PhaseGunbi || phase > PhaseSakusen) return nullptr;
    return &kPalettes[phase - PhaseGunbi];
}

// The start functions of the palettes' commands, by number.
struct CommandStart {
    uint8_t command;
    void (*start)();
};
// The row order is free, since the table is searched by number. A command added here also needs a
// case in CloseCommandWindows unless it has left by the time its start function returns; otherwise
// SelectCommand beeps and refuses every other command while it is current.
const CommandStart kCommandStarts[] = {
    {CommandDaimyoInfo, BeginDaimyoInfo},
    {CommandCountryInfo, BeginCountryInfo},
    {CommandCorpsList, BeginCorpsList},
    {CommandGeneralList, BeginGeneralList},
    {CommandRecruit, BeginRecruit},
    {CommandGunPurchase, BeginGunPurchase},
    {CommandCorpsFormation, BeginCorpsFormation},
    {CommandStipendRaise, BeginStipendRaise},
    {CommandBanishment, BeginBanishment},
    {CommandRetirement, BeginRetirement},
    {CommandMobilizationRaise, RunMobilizationRaise},
    {CommandMobilizationCut, RunMobilizationCut},
    {CommandCastleWorks, BeginCastleWorks},
    {CommandProvisionIncrease, BeginProvisionIncrease},
    {CommandFloodControl, BeginFloodControl},
    {CommandFreeMarket, BeginFreeMarket},
    {CommandMineDevelopment, BeginMineDevelopment},
    {CommandDomainMove, BeginDomainMove},
    {CommandReinforcementRequest, BeginReinforcementRequest},
    {CommandEnvoy, BeginEnvoy},
    {CommandSubordination, BeginSubordination},
    {CommandVassalage, BeginVassalage},
    {CommandAllianceBreak, BeginAllianceBreak},
    {CommandPoaching, BeginPoaching},
    {CommandAgitation, BeginAgitation},
    {CommandCourtEnvoy, BeginCourtEnvoy},
    {CommandCampaign, BeginCampaign},
    {CommandGeneralMobilization, RunGeneralMobilization},
    {CommandSabotage, BeginSabotage},
    {CommandProvisionBurning, BeginProvisionBurning},
    {CommandEnemyConfusion, BeginEnemyConfusion},
    {CommandOwnProvinces, ShowOwnProvinces},
    {CommandAlliedProvinces, ShowAlliedProvinces},
    {CommandVassalProvinces, ShowVassalProvinces},
    {CommandGunProvinces, ShowGunProvinces},
};

void StartPaletteCommand(uint8_t n) {
    if (!Settings.TheMdiClient) return;
    // A number without a row starts nothing and reports nothing.
    for (const CommandStart& c : kCommandStarts)
        if (c.command == n) c.start();
}

}  // namespace

void SelectCommand(uint8_t n) {
    const int32_t running = Settings.CurrentCommand;
    // The switch lock counts only while a command runs; with -1 there is nothing to leave.
    if (running != -1 && Settings.CommandSwitchAllowed == 0) return;
    if (Settings.SaveInProgress == 1 || running == n) return;
    Settings.RequestedCommand = n;
    // When the running command cannot be closed it stays current, and the beep is the player's
    // only sign of the refusal.
    if (running != -1 && !CloseCommandWindows(running)) {
        MessageBeep(MB_OK);
        return;
    }
    // Set after the close, because LeaveCommand resets CurrentCommand to -1 and turns map
    // selection back on. Set before the dispatch, because branches below call LeaveCommand too,
    // and a later assignment would mark a finished command as running.
    Settings.CurrentCommand = n;
    Game.commandNumber = n;
    SetMapClickModes(MapClickNone, MapClickNone);
    switch (n) {
        case CommandLoad:
        case CommandSave:
        case CommandQuit:
            LeaveCommand();
            break;
        case CommandEndPhase:
            EndPlayerPhase();
            break;
        default:
            StartPaletteCommand(n);
            break;
    }
}

// Commands with no window to close here answer true at once. A number without a case, such as
// CommandGeneralMobilization, answers false and so blocks the switch in SelectCommand.
bool CloseCommandWindows(int32_t n) {
    switch (n) {
        case CommandLoad:
        case CommandSave:
        case CommandOptions:
        case CommandQuit:
        case CommandStrategicMap:
        case CommandEndPhase:
            return true;
        case CommandDaimyoInfo:
            CloseSlot(SlotDaimList);
            return true;
        case CommandCorpsList:
            CloseSlot(SlotGunList);
            return true;
        case CommandGeneralList:
            CloseSlot(SlotBList);
            return true;
        case CommandRecruit:
        case CommandGunPurchase:
        case CommandCorpsFormation:
        case CommandStipendRaise:
        case CommandBanishment:
        case CommandRetirement:
        case CommandCastleWorks:
        case CommandProvisionIncrease:
        case CommandFloodControl:
        case CommandFreeMarket:
        case CommandMineDevelopment:
        case CommandDomainMove:
        case CommandReinforcementRequest:
        case CommandEnvoy:
        case CommandSubordination:
        case CommandVassalage:
        case CommandAllianceBreak:
        case CommandCourtEnvoy:
        case CommandCampaign:
            // These commands share one list slot, so the flag decides whether there is a list to
            // close at all.
            if (Settings.ListPaletteOpen) CloseSlot(SlotCommandList);
            return true;
        case CommandPoaching:
        case CommandAgitation:
        case CommandSabotage:
        case CommandProvisionBurning:
        case CommandEnemyConfusion:
            // The second list holds the command list's slot; closing it hands the slot back.
            if (Settings.SecondListOpen) CloseSlot(SlotCommandList);
            // Tested again after the first close: with both lists open, the slot now holds the
            // command list and this closes it too.
            if (Settings.ListPaletteOpen) CloseSlot(SlotCommandList);
            return true;
        case CommandCountryInfo:
            EndCountryInfo();
            return true;
        case CommandOwnProvinces:
            EndOwnProvinces();
            return true;
        case CommandAlliedProvinces:
            EndAlliedProvinces();
            return true;
        case CommandVassalProvinces:
            EndVassalProvinces();
            return true;
        case CommandGunProvinces:
            EndGunProvinces();
            return true;
        default:
            return false;
    }
}

void LeaveCommand() {
    Game.messagePrefix[0] = '\0';
    ClearMessage();
    Settings.CurrentCommand = -1;
    Settings.RequestedCommand = -1;
    Settings.CommandSwitchAllowed = 1;
    // The palette keeps the requested command's button off: refresh once none is requested.
    OpenCommandPalette(SysDat.phase);
    EnableSubCmdPaletteButtons(true);
    SetMapClickModes(MapClickSelect, MapClickNone);
    RefreshSubMap();
}

void BeginCommandPhase() {
    Settings.CurrentCommand = -1;
    // Cleared before the palette opens, because a palette keeps the button of a requested command
    // off.
    Settings.RequestedCommand = -1;
    ColourProvincesByMode(SysDat.playerHouse, 0);
    McMainMapClient* map = MainMapClient();
    // An index of kKuniCount or more names no province, so no overlay is drawn for it.
    if (map && Display.CurrentProvince < kKuniCount)
        DrawProvinceOverlay(map, Display.CurrentProvince, ProvinceHeld);
    OpenPhaseCommandPalette();
    SetMapClickModes(MapClickSelect, MapClickNone);
    SetSubMapClickMode(SubMapShowCastle);
    RefreshSubMap();
    EnableSubCmdPaletteButtons(true);
}

void PollCommandPhase() {
    ::MainCommand& command = Settings.TheMdiClient->MainCommand;
    // Holding comes first on each pass, so that a release in the same pass has the last word and
    // the table can go on.
    command.HoldStep();
    // playerActing must be non-zero before the first poll, or the player's turn ends at once.
    if (Game.playerActing == 0) command.ReleaseStep();
    const uint32_t now = GetTickCount();
    // A held list pick repeats at most once per 100 ms. The unsigned difference survives the tick
    // counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32, not a huge gap.
    if (now - Settings.ListRepeatTick > 100) {
        if (Settings.ListPaletteOpen)
            if (ListClient* list = CommandListClient()) list->RepeatHeldPick();
        Settings.ListRepeatTick = now;
    }
}

// Shuts off map clicks and the sub-command buttons but leaves the phase's palette window open;
// CloseCommandPalette is a separate call.
void EndCommandPhase() {
    SetMapClickModes(MapClickNone, MapClickNone);
    SetSubMapClickMode(SubMapClickOff);
    ClearMessage();
    EnableSubCmdPaletteButtons(false);
}

void EvaluatePhaseCommands() {
    // Guards the Daim index below: without a valid player house there is nothing to evaluate.
    if (SysDat.playerHouse >= kDaimCount) return;
    switch (SysDat.phase) {
        case PhaseGunbi:
            EvaluateMilitaryCommands();
            break;
        case PhaseSeiryaku:
            EvaluatePoliticalCommands();
            break;
        case PhaseSakusen:
            EvaluateOperationCommands();
            break;
        default:
            break;
    }
    const DaimData& player = Daim[SysDat.playerHouse];
    // An independent house is its own overlord: house 7 with overlord 7 gets the vassal label, and
    // with overlord 3 the label for its overlord.
    const char* label = player.overlord == SysDat.playerHouse ? " 従属国  0" : " 主家国  0";
    // strcpy checks no length, so a changed label must still fit its table row with the
    // terminator.
    std::strcpy(CommandLabelTable[CommandVassalProvinces], label);
}

// Doubles as the refresh: LeaveCommand calls it to update an open palette's buttons, and it
// creates the palette if none is open.
void OpenCommandPalette(int phase) {
    const PhasePalette* palette = PaletteOf(phase);
    if (!palette) return;
    // The flag is shared by the three phases. While another phase's palette is open, this phase's
    // slot is empty and nothing is refreshed or created.
    if (Settings.CmdPaletteOpen == 1) {
        if (TWindow* w = WindowSlots[palette->slot]) RefreshCommandPaletteButtons(w);
        return;
    }
    if (WindowSlots[palette->slot]) return;
    WindowSlots[palette->slot] =
        MakeCommandPalette(phase, palette->title, Settings.CmdPaletteVertical != 0);
    // The factory may return null, which leaves the slot empty. Otherwise the slot is filled
    // before Create, so code running during creation already finds the palette there.
    if (WindowSlots[palette->slot]) WindowSlots[palette->slot]->Create();
}

void CloseCommandPalette(int phase) {
    const PhasePalette* palette = PaletteOf(phase);
    if (!palette || Settings.CmdPaletteOpen != 1) return;
    // The slot may be empty when the open palette belongs to another phase; deleting null does
    // nothing.
    delete WindowSlots[palette->slot];
    WindowSlots[palette->slot] = nullptr;
}

void ShowCommandPalette(int phase, int showCommand) {
    const PhasePalette* palette = PaletteOf(phase);
    if (!palette || Settings.CmdPaletteOpen != 1) return;
    if (TWindow* w = WindowSlots[palette->slot]) w->Show(showCommand);
}

void OpenPhaseCommandPalette() {
    OpenCommandPalette(SysDat.phase);
}
