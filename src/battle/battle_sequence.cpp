/*
 * Runs a battle from opening to close as a table of steps inside a modal window. StartBattle opens
 * the window and waits; RunBattleStep takes the next code from the window's command and runs the
 * matching entry, and the closing step ends the modal loop. A failing step leaves its mark in
 * Display, which StartBattle turns into an exception once the loop has ended.
 */
#include "battle/battle_sequence.h"

#include <cstring>
#include <stdexcept>

#include "app/window_settings.h"
#include "battle/battle_field_rounds.h"
#include "battle/battle_history.h"
#include "battle/battle_muster.h"
#include "battle/battle_outcome.h"
#include "battle/battle_sides.h"
#include "battle/battle_sortie.h"
#include "battle/battle_state.h"
#include "battle/battle_survivors.h"
#include "battle/battle_window.h"
#include "battle/siege.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "rules/game_view.h"

namespace {

constexpr char kStepFailure[] = "error in Battle timer message";

void OpenBattle(BattleClient* window) {
    // Set first, because later steps such as the weather choice read the province from Battle.
    Battle.province = GetCastleProvince(Battle.castle);
    MarkBattleProvince(ProvinceHeld);
    SetUpBattleSides(window);
    AnnounceBattle(window);
}

// The battle's views of the main screen are left out when it is not there.
void Muster(BattleClient* window) {
    if (Settings.TheMdiClient) ShowBattleOpening(window);
    MusterBattleArmies(window);
}

void Field(BattleClient* window) {
    window->BeginFieldOperations();
    RunFieldBattle(window);
    window->FreeBattleBoard();
}

void Siege(BattleClient* window) {
    window->ShowSiegeView();
    RunSiegeBattle(window);
}

void CloseBattle(BattleClient* window) {
    if (Settings.TheMdiClient) RefreshAfterBattle(window);
    AppendBattleHistory(window);
    MarkBattleProvince(ProvinceNeutral);
    // Ends the modal loop of the frame that StartBattle is waiting in.
    window->GetParent()->EndModal(0);
}

// The table order matters as well as the codes: an unwatched battle goes through the entries by
// index.
struct BattleEntry {
    uint32_t code;
    void (*run)(BattleClient*);
};
// In the order of the battle step table.
constexpr BattleEntry kEntries[] = {
    {BattleStepOpen, OpenBattle},
    {BattleStepMuster, Muster},
    {BattleStepSortie, [](BattleClient* w) { DecideSortie(w); }},
    {BattleStepFieldCheck, [](BattleClient* w) { CheckFieldBattleRefusal(w); }},
    {BattleStepField, Field},
    {BattleStepSiege, Siege},
    {BattleStepSurvivors, [](BattleClient* w) { ReturnBattleSurvivors(w); }},
    {BattleStepOutcome, [](BattleClient* w) { ResolveBattleOutcome(w); }},
    {BattleStepClose, CloseBattle},
};

int EntryIndex(uint32_t code) {
    for (int i = 0; i < int(std::size(kEntries)); ++i)
        if (kEntries[i].code == code) return i;
    return -1;
}

}  // namespace

void StartBattle(TWindow* parent, uint16_t castle) {
    Settings.InputEnabled = 0;
    Battle.castle = castle;
    // Cleared beforehand, so that an error of an earlier battle is not reported again.
    Display.pendingErrorFlag = 0;
    Display.pendingErrorText[0] = 0;
    try {
        BattlePalette frame(parent, "合戦");
        // Points to a local object, so the slot has to be reset on both ways out.
        WindowSlots[SlotBattle] = &frame;
        if (frame.Create()) frame.BeginModal();
        WindowSlots[SlotBattle] = nullptr;
    } catch (...) {
        // Only tidies up: whatever it was goes on to the caller.
        WindowSlots[SlotBattle] = nullptr;
        Settings.InputEnabled = 1;
        throw;
    }
    Settings.InputEnabled = 1;
    if (Display.pendingErrorFlag) throw std::runtime_error(Display.pendingErrorText);
}

bool RunBattleStep(BattleClient* window) {
    BattleCommand& command = window->Command;
    // Taken before Next, which may change the command's state.
    const bool nested = command.IsState(1);
    const uint32_t code = command.Next();
    // Held while the step runs and released only after it succeeds; an unknown code or a failure
    // leaves the command suspended.
    command.Suspend();
    int entry = EntryIndex(code);
    if (entry < 0) {
        command.OnUnknownStep(code);
        return !nested;
    }
    // The watch mode is tested after each entry, so the first one runs in any case. Unwatched, the
    // loop goes on through CloseBattle and stops at the end of the table.
    try {
        // Without the player's house the battle runs to its end in this one pass.
        do kEntries[entry].run(window);
        while (Battle.watchMode == WatchNone && ++entry < int(std::size(kEntries)));
    } catch (...) {
        // Any failure of a step ends the battle's modal loop; StartBattle reports it.
        Display.pendingErrorFlag = 1;
        // The exception's own text is not kept; StartBattle throws this fixed one.
        std::strncpy(Display.pendingErrorText, kStepFailure, sizeof Display.pendingErrorText - 1);
        window->GetParent()->EndModal(0);
        return true;
    }
    command.Resume();
    return true;
}
