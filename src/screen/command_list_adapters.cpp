/*
 * Carries the player's picks in a command's list to that command's functions and decides when the
 * list stays, waits or closes. A pick function that returns 0 has accepted the row, and most
 * clients go on to the next step only then. Lists that need a castle switch the list kind to pass
 * control to the map and take it back in OnMapPick. The destructors undo what was not decided,
 * tidy the map or dependent windows, and end with LeaveCommand.
 */
#include "screen/command_list_adapters.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "data/record_backup.h"
#include "screen/castle_pick_marks.h"
#include "screen/command_list_factory.h"
#include "screen/list_rows.h"
#include "screen/main_map.h"
#include "screen/message_line.h"
#include "turn/command_control.h"
#include "turn/view_refresh.h"

namespace {

// Undoes the picks of a list closed without 決定.
void RestoreAndRedraw() {
    // The records come back first, so that the refreshed palettes show the restored values.
    RestoreRecords();
    RefreshPalettes();
}

void DeleteSlot(WindowSlot slot) {
    // The slot is emptied before the delete, so code that runs during destruction does not find
    // the dying window there.
    if (TWindow* w = OpenWindowAt(slot)) {
        WindowSlots[slot] = nullptr;
        delete w;
    }
}

}  // namespace

template <class Kind>
void ComListClient<Kind>::EnablePalette(bool on) {
    if (TWindow* palette = this->GetParent()) palette->EnableWindow(on);
}

// The template bodies live in this source file, so each list kind in use has to be instantiated
// here or the linker will not find them.
template class ComListClient<CBListClient>;
template class ComListClient<CGListClient>;
template class ComListClient<CSListClient>;
template class ComListClient<CKListClient>;

template <class Kind>
AllocationListClient<Kind>::AllocationListClient(int command, void (*fillRows)(),
                                                 bool restoreUnlessDecided)
    : ComListClient<Kind>(command, fillRows), restoreUnlessDecided(restoreUnlessDecided) {
    this->autoRepeat = true;
}

template <class Kind>
AllocationListClient<Kind>::~AllocationListClient() {
    // The undo comes before LeaveCommand, while the command is still running.
    if (restoreUnlessDecided && !decided) RestoreAndRedraw();
    LeaveCommand();
}

template <class Kind>
int AllocationListClient<Kind>::OnPick(int index) {
    return this->Functions().pick(index);
}

template <class Kind>
int AllocationListClient<Kind>::OnAltPick(int index) {
    return this->Functions().unpick(index);
}

template <class Kind>
void AllocationListClient<Kind>::OnDecide() {
    // The destructor reads the flag later; without it a decided recruitment would be rolled back
    // on closing.
    this->Functions().decide();
    decided = true;
}

template class AllocationListClient<CBListClient>;
template class AllocationListClient<CSListClient>;

Com12ListClient::Com12ListClient() : AllocationListClient(12, FillGeneralRows, true) {}
Com13ListClient::Com13ListClient() : AllocationListClient(13, FillGeneralRows, true) {}
// Commands 24 and 25 pass false, so closing them undoes nothing here.
Com24ListClient::Com24ListClient() : AllocationListClient(24, FillCastleRows, false) {}
Com25ListClient::Com25ListClient() : AllocationListClient(25, FillCastleRows, false) {}

Com16ListClient::Com16ListClient() : ComListClient(16, FillCastleRows) {
    SetPickMode(true);
}

Com16ListClient::~Com16ListClient() {
    DeleteSlot(SlotOrganize);
    LeaveCommand();
}

int Com16ListClient::OnPick(int index) {
    if (OpenWindowAt(SlotOrganize)) return 1;
    // The slot is looked at again after the pick, so follow is skipped if the window has been
    // opened in the meantime.
    if (Functions().pick(index) == 0 && !OpenWindowAt(SlotOrganize)) Functions().follow();
    return 1;
}

Com17ListClient::Com17ListClient() : ComListClient(17, FillGeneralRows) {}

Com17ListClient::~Com17ListClient() {
    // The cost is cleared on both ways out, decided or not, and before the refresh that an undo
    // brings.
    Game.cmdCost = 0;
    if (!decided) RestoreAndRedraw();
    LeaveCommand();
}

int Com17ListClient::OnPick(int index) {
    // The result of the pick is ignored: follow runs for refused rows too.
    Functions().pick(index);
    Functions().follow();
    return 1;
}

PickThenActListClient::PickThenActListClient(int command)
    : ComListClient(command, FillGeneralRows) {
    SetPickMode(true);
}

PickThenActListClient::~PickThenActListClient() {
    LeaveCommand();
}

int PickThenActListClient::OnPick(int index) {
    if (Functions().pick(index) == 0) Functions().action();
    return 1;
}

CorpsActionListClient::CorpsActionListClient(int command, bool closeByDecide)
    : ComListClient(command, FillCorpsRows), closeByDecide(closeByDecide) {
    SetPickMode(true);
}

CorpsActionListClient::~CorpsActionListClient() {
    LeaveCommand();
}

int CorpsActionListClient::OnPick(int index) {
    if (Functions().pick(index) != 0) return 1;
    EnablePalette(false);
    // A non-zero result means the action was not carried out, so the palette takes input again and
    // another corps can be picked.
    if (Functions().action() != 0) {
        EnablePalette(true);
        return 1;
    }
    // The qualified calls run the ListClient versions directly, past any override further down.
    if (closeByDecide)
        ListClient::CmDecide();
    else
        ListClient::CmCancel();
    return 1;
}

Com32ListClient::Com32ListClient() : ComListClient(32, FillCorpsRows) {
    SetPickMode(true);
}

Com32ListClient::~Com32ListClient() {
    // The map may already be gone, but when it is there its left click must return to plain
    // selection.
    if (McMainMapClient* map = MainMapClient()) map->leftClickMode = MapClickSelect;
    // The marks are reset before closing() and the icons drawn after it, so one redraw shows both
    // results.
    ClearCastlePickMarks();
    Functions().closing();
    DrawAllCastleIcons();
    LeaveCommand();
}

int Com32ListClient::OnPick(int index) {
    // While a castle is awaited, further corps picks are swallowed until AwaitCorps sets the flag
    // again.
    if (!readyForCorps || Functions().pick(index) != 0) return 1;
    SetListKind(ListKindAwaitCastle);
    readyForCorps = false;
    return 1;
}

int Com32ListClient::OnAltPick(int index) {
    Functions().unpick(index);
    AwaitCorps();
    return 1;
}

void Com32ListClient::OnMapPick(int castle) {
    SetListKind(ListKindMapIdle);
    // The result is not looked at: after one castle the list returns to the corps choice either
    // way.
    Functions().mapPick(castle);
    AwaitCorps();
}

void Com32ListClient::AwaitCorps() {
    Functions().restoreFocus();
    Functions().reset();
    readyForCorps = true;
    SetListMapLink(true);
}

Com44ListClient::Com44ListClient() : ComListClient(44, FillCorpsRows) {
    SetPickMode(true);
}

Com44ListClient::~Com44ListClient() {
    ClearCastlePickMarks();
    DrawAllCastleIcons();
    LeaveCommand();
}

int Com44ListClient::OnPick(int index) {
    if (!readyForCorps || Functions().pick(index) != 0) return 1;
    Functions().follow();
    readyForCorps = false;
    SetListKind(ListKindAwaitCastle);
    return 1;
}

int Com44ListClient::OnAltPick(int index) {
    Functions().unpick(index);
    readyForCorps = true;
    AskForCorpsAgain();
    return 1;
}

void Com44ListClient::OnMapPick(int castle) {
    SetListKind(ListKindMapIdle);
    // A refused castle keeps the chosen corps and goes on waiting for another castle, unlike
    // command 32, which starts over.
    if (Functions().mapPick(castle) != 0) {
        SetListKind(ListKindAwaitCastle);
        return;
    }
    AskForCorpsAgain();
    readyForCorps = true;
}

// The list is already open, so OpenCommandList refills it and sets its kind back to ListKindCorps,
// which ends the wait for a castle.
void Com44ListClient::AskForCorpsAgain() {
    OpenCommandList();
    ShowMessage("どの軍団に命令しますか");
    ClearCastlePickMarks();
    DrawAllCastleIcons();
}

HouseCorpsListClient::HouseCorpsListClient(int command) : ComListClient(command, FillCorpsRows) {
    SetPickMode(true);
}

HouseCorpsListClient::~HouseCorpsListClient() {
    DeleteSlot(SlotDaimList);
    LeaveCommand();
}

int HouseCorpsListClient::OnPick(int index) {
    // An open daimyo list blocks a second pick. The palette stays disabled on return, as the
    // choice goes on in that other list.
    if (Settings.DaimListPaletteOpen || Functions().pick(index) != 0) return 1;
    EnablePalette(false);
    Functions().follow();
    return 1;
}
