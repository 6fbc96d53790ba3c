/*
 * Shared helpers for the player's military list commands. StartListCommand loads the running tally
 * and cost into Game and opens the list; picks then change those counters and the entries of
 * Game.ListBuffer, and the redraw helpers bring the screen up to date. An entry with id -1 ends
 * the list.
 */
#include "rules/military_command_common.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/game_records.h"
#include "rules/game_view.h"
#include "rules/military_command_lists.h"

DaimData& PlayerDaim() {
    return Daim[SysDat.playerHouse];
}

ListEntry* PickedEntry(int index) {
    if (index < 0 || index >= kListBufferSize || Game.ListBuffer[index].id == -1) return nullptr;
    return &Game.ListBuffer[index];
}

void StartListCommand(const ListCommandStart& start) {
    Game.commandNumber = start.command;
    std::snprintf(Game.messagePrefix, sizeof Game.messagePrefix, "%s", start.title);
    Game.cmdTally = start.tally;
    Game.cmdTallyStep = start.tallyStep;
    Game.cmdCost = start.cost;
    Game.cmdCostStep = start.costStep;
    Display.ListAltColumns = start.altColumns;
    Display.MapRecolourHold = 2;
    View().RefreshDaimPalette();
    View().RefreshKuniPalette();
    // The command's functions are bound before its list window opens.
    BindMilitaryList(start.command);
    View().OpenCommandList();
    if (start.prompt) View().ShowMessage(start.prompt);
}

namespace {

template <void (GameView::*Format)(int), void (GameView::*Footer)()>
void RedrawPick(int index) {
    // Ten rows are visible. With the top at 20, entry 25 is row 5 and entry 31 is off screen, but
    // the footer is redrawn in both cases.
    const int row = index - Display.ListTopIndex;
    if (row >= 0 && row < 10) (View().*Format)(row);
    (View().*Footer)();
}

}  // namespace

void RedrawGeneralPick(int index) {
    RedrawPick<&GameView::FormatGeneralRow, &GameView::ShowGeneralListFooter>(index);
}

void RedrawCastlePick(int index) {
    RedrawPick<&GameView::FormatCastleRow, &GameView::ShowCastleListFooter>(index);
}

int UnpickAllottedGeneral(int index, const char* prompt) {
    View().ShowMessage(prompt);
    ListEntry* e = PickedEntry(index);
    // Refused for an empty entry, in the alternative columns, or when nothing was allotted.
    if (!e || Display.ListAltColumns || e->amount <= 0) {
        View().PlaySoundEffect(0);
        return 1;
    }
    e->amount = int16_t(e->amount - 1);
    if (e->amount == 0) e->type &= uint8_t(~kRowMarked);
    // Reverses one pick: with steps 1 and 10, a tally of 7 and a cost of 30 become 8 and 20. The
    // row mark goes when its amount reaches 0.
    Game.cmdTally = int16_t(Game.cmdTally + Game.cmdTallyStep);
    Game.cmdCost = int16_t(Game.cmdCost - Game.cmdCostStep);
    RedrawGeneralPick(index);
    return 0;
}

void RebuildGeneralList() {
    int top = Display.ListTopIndex;
    View().BuildGeneralSelection();
    int count = 0;
    while (count < kListBufferSize && Game.ListBuffer[count].id != -1) ++count;
    // Keeps the last page full after the list shrinks: 14 entries allow a top of at most 4, and
    // ten or fewer start at 0.
    if (top > count - 10) top = count > 10 ? count - 10 : 0;
    View().ScrollListTo(top);
    Display.ListTopIndex = int16_t(top);
    View().ShowGeneralList();
}

void RefreshAfterAction() {
    Display.MapRecolourHold = 1;
    View().RefreshDaimPalette();
    View().RefreshKuniPalette();
    View().RedrawMainMap();
}

std::string Printed(const char* format, ...) {
    // Longer texts are cut to 159 bytes plus the terminator.
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}
