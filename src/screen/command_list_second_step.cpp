/*
 * Runs commands that need two lists: a corps is picked in the first, then a general, province or
 * castle in the second. Picking the corps shrinks the first palette to nothing, parks it in
 * SlotFirstStepList and puts the second in SlotCommandList. The second client's destructor
 * reverses this and either shows the corps list again or deletes it too. The command itself ends
 * with the first list, whose destructor calls LeaveCommand.
 */
#include "screen/command_list_second_step.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_numbers.h"
#include "data/game_records.h"
#include "rules/agitation_command.h"
#include "rules/plot_rules.h"
#include "screen/list_rows.h"
#include "screen/list_selection.h"
#include "turn/command_control.h"

namespace {

// What a two-step command opens in its second step and what its corps list shows on return.
struct SecondStep {
    int command;
    const char* title;
    int32_t kind;
    ListPalette* (*make)(TWindow* parent, const char* title);
    // Tally and cost go into Game.cmdTally and Game.cmdCost when the corps list returns; they are
    // not used on the way into the second step.
    int (*tally)();
    int32_t cost;
};

template <class Client, class Palette>
ListPalette* MakeSecondList(TWindow* parent, const char* title) {
    // Pick mode and caption are set on the client before the palette is built around it.
    auto* client = new Client;
    client->SetPickMode(true);
    client->closeCaption = "閉じる";
    return new Palette(parent, title, client);
}

int NoTally() {
    return 0;
}
int PlotTally() {
    return PlotGoldCost(SysDat.playerHouse);
}

const SecondStep kSecondSteps[] = {
    {CommandPoaching, "武将一覧(武将引抜)", ListKindGenerals,
     MakeSecondList<Com40bListClient, Com40bListPalette>, NoTally, 3},
    {CommandAgitation, "国一覧(隣国工作)", ListKindMapIdle,
     MakeSecondList<Com41bListClient, Com41bListPalette>, AgitationGold, 2},
    {CommandSabotage, "城一覧(城の破壊)", ListKindCastles,
     MakeSecondList<Com52bListClient, Com52bListPalette>, PlotTally, 3},
    {CommandProvisionBurning, "城一覧(兵糧減少)", ListKindCastles,
     MakeSecondList<Com53bListClient, Com53bListPalette>, PlotTally, 3},
    {CommandEnemyConfusion, "城一覧(敵の混乱)", ListKindCastles,
     MakeSecondList<Com54bListClient, Com54bListPalette>, PlotTally, 3},
};

// Returns a reference, so a command without a row has to get something: it gets the first row, the
// one for poaching.
const SecondStep& SecondStepOf(int command) {
    for (const SecondStep& s : kSecondSteps)
        if (s.command == command) return s;
    return kSecondSteps[0];
}

TPoint SavedListPosition() {
    const WindowPos& p = Settings.PalettePos[PosCommandList];
    return {p.x, p.y};
}

}  // namespace

SecondStepCorpsListClient::SecondStepCorpsListClient(int command)
    : ComListClient(command, FillCorpsRows) {
    SetPickMode(true);
}

SecondStepCorpsListClient::~SecondStepCorpsListClient() {
    LeaveCommand();
}

int SecondStepCorpsListClient::OnPick(int index) {
    if (Settings.SecondListOpen || Functions().pick(index) != 0) return 1;
    TWindow* first = GetParent();
    // The size must be saved before the palette is shrunk to 0 by 0, because the second list's
    // destructor restores it from here.
    Settings.FirstListRect = first->GetWindowRect();
    const TPoint at = SavedListPosition();
    first->MoveWindow(at.x, at.y, 0, 0);
    HoverListRow(-1, false);
    // The first list is parked before its slot is overwritten; otherwise there would be no way
    // back to it.
    WindowSlots[SlotFirstStepList] = WindowSlots[SlotCommandList];
    const SecondStep& step = SecondStepOf(Command());
    ListPalette* second = step.make(Settings.TheMdiClient, step.title);
    second->Client()->SetListKind(step.kind);
    WindowSlots[SlotCommandList] = second;
    // By now the slot names the second list and its kind is set, but its window does not exist
    // until Create.
    Functions().follow();
    second->Create();
    return 1;
}

template <class Kind>
SecondStepListClient<Kind>::SecondStepListClient(int command, void (*fillRows)())
    : ComListClient<Kind>(command, fillRows) {}

template <class Kind>
SecondStepListClient<Kind>::~SecondStepListClient() {
    // The corps list gets its slot back first, so that the building and showing below apply to it
    // and not to the list being destroyed.
    WindowSlots[SlotCommandList] = WindowSlots[SlotFirstStepList];
    // The first list is still there.
    Settings.ListPaletteOpen = 1;
    BuildCorpsSelection();
    Display.ListAltColumns = 0;
    const SecondStep& step = SecondStepOf(this->Command());
    // The tally is worked out afresh, as the second step may have changed what it depends on.
    // Command 41 gets AgitationGold() and a cost of 2.
    Game.cmdTally = step.tally();
    Game.cmdCost = step.cost;
    ShowCorpsList();
    ListClient* first = CommandListClient();
    if (first) first->SetListKind(ListKindCorps);
    TWindow* palette = WindowSlots[SlotCommandList];
    if (!palette) return;
    // After a completed action the corps list goes as well; otherwise it gets back its saved place
    // and size.
    if (finished) {
        delete palette;
        return;
    }
    const TPoint at = SavedListPosition();
    palette->MoveWindow(at.x, at.y, Settings.FirstListRect.Width(),
                        Settings.FirstListRect.Height());
}

template <class Kind>
int SecondStepListClient<Kind>::OnPick(int index) {
    // Two refusals are possible: secondPick leaves the palette untouched, while a refused confirm
    // has to enable it again.
    if (this->Functions().secondPick(index) != 0) return 1;
    this->EnablePalette(false);
    if (this->Functions().confirm() != 0) {
        this->EnablePalette(true);
        return 1;
    }
    // Set before CmDecide, since closing leads to the destructor, which chooses by this flag
    // between deleting and restoring the corps list.
    finished = true;
    ListClient::CmDecide();
    return 1;
}

template <class Kind>
int SecondStepListClient<Kind>::OnAltPick(int index) {
    this->Functions().secondUnpick(index);
    return 1;
}

template class SecondStepListClient<CBListClient>;
template class SecondStepListClient<CKListClient>;
template class SecondStepListClient<CSListClient>;

Com40bListClient::Com40bListClient() : SecondStepListClient(40, FillGeneralRows) {}
Com41bListClient::Com41bListClient() : SecondStepListClient(41, FillProvinceRows) {}
Com52bListClient::Com52bListClient() : SecondStepListClient(52, FillCastleRows) {}
Com53bListClient::Com53bListClient() : SecondStepListClient(53, FillCastleRows) {}
Com54bListClient::Com54bListClient() : SecondStepListClient(54, FillCastleRows) {}
