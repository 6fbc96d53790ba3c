/*
 * Runs the three plot commands as a dialogue in two lists: first the corps that acts, then the
 * castle it works against. BeginPlot registers the handlers in CommandListTable. Both lists use
 * Game.ListBuffer, so the chosen corps is handed on through the view's acting corps. ConfirmPlot
 * passes the choices to ResolvePlot and shows the lines it returns.
 */
#include <cstdio>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "media/sound_cues.h"
#include "rules/command_list_functions.h"
#include "rules/game_view.h"
#include "rules/operation_command_common.h"
#include "rules/operation_commands.h"
#include "rules/plot_rules.h"
#include "rules/season_announcement.h"

namespace {

constexpr int kEffectSuccess = 1;
constexpr int kEffectFailure = 2;

void SetPlotCounters() {
    // The gold stored here is the amount ConfirmPlot later hands to ResolvePlot, so the counters
    // and the payment agree.
    Game.cmdTally = int16_t(PlotGoldCost(SysDat.playerHouse));
    Game.cmdCost = kPlotCp;
    Display.ListAltColumns = 0;
}

void BeginPlot(uint8_t number, const char* title, const char* caption) {
    // A second start while a list is open would replace the handlers and rows in use.
    if (View().CommandListOpen()) return;
    CommandListFunctions& f = CommandListTable[number];
    f.pick = PickPlotCorps;
    f.unpick = IgnorePlotAltPick;
    f.follow = OpenPlotCastleList;
    f.secondPick = PickPlotCastle;
    f.secondUnpick = IgnorePlotAltPick;
    f.confirm = ConfirmPlot;
    View().OpenCorpsCommandList(number, caption);
    SetOperationCommand(number, title);
    View().BuildCorpsSelection();
    SetPlotCounters();
    View().CreateCommandList();
    View().ShowCorpsList();
    View().ShowMessage("どの軍団に実行させますか");
    View().RefreshPalettes();
}

}  // namespace

void BeginSabotage() {
    BeginPlot(CommandSabotage, "［作戦：城の破壊］", "軍団一覧(城の破壊)");
}

void BeginProvisionBurning() {
    BeginPlot(CommandProvisionBurning, "［作戦：兵糧減少］", "軍団一覧(兵糧減少)");
}

void BeginEnemyConfusion() {
    BeginPlot(CommandEnemyConfusion, "［作戦：敵の混乱］", "軍団一覧(敵の混乱)");
}

int PickPlotCorps(int index) {
    ListEntry& row = Game.ListBuffer[index];
    // The mark shares the type field with the row type and has to be masked out before the refusal
    // rules compare it.
    const std::string refusal = PlotCorpsRefusal(uint16_t(row.id), row.type & ~kListRowMarked);
    if (!refusal.empty()) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    // A pick returns 0 once the row is marked and 1 when it was refused.
    row.type |= kListRowMarked;
    View().FillCorpsRows();
    return 0;
}

void OpenPlotCastleList() {
    const int marked = FirstMarkedListEntry();
    if (marked < 0) return;
    // Read before the castle selection is built, because that refills the same buffer and the
    // marked row is gone afterwards.
    const uint16_t corps = uint16_t(Game.ListBuffer[marked].id);
    View().BuildNeighbourCastleSelection(Gun[corps].castle);
    SetPlotCounters();
    View().ShowCastleList();
    char text[80];
    std::snprintf(text, sizeof text, "%12s軍団に、どの城を工作させますか",
                  BusyoNameText(Gun[corps].members[0]).c_str());
    View().ShowMessage(text);
    // ConfirmPlot gets the corps back from here, as by then the list ids are castles.
    View().SetActingCorps(corps);
}

int PickPlotCastle(int index) {
    ListEntry& row = Game.ListBuffer[index];
    const std::string refusal =
        PlotCastleRefusal(Game.commandNumber, uint16_t(row.id), row.type & ~kListRowMarked);
    if (!refusal.empty()) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    row.type |= kListRowMarked;
    View().FillCastleRows();
    return 0;
}

int ConfirmPlot() {
    const int marked = FirstMarkedListEntry();
    if (marked < 0) return 1;
    const uint16_t castle = uint16_t(Game.ListBuffer[marked].id);
    char text[80];
    std::snprintf(text, sizeof text, "%6s城に工作します", CastleText(castle).c_str());
    if (View().ConfirmDeclined(text, "決定", "中止") != 0) {
        // Declining takes back the castle's mark alone; nothing has been paid yet and the acting
        // corps stays set.
        Game.ListBuffer[marked].type &= uint8_t(~kListRowMarked);
        View().FillCastleRows();
        return 1;
    }
    // From here the plot is paid for and carried out, so the messages below report changes already
    // made to the records.
    const PlotOutcome out = ResolvePlot(Game.commandNumber, uint16_t(View().GetActingCorps()),
                                        castle, SysDat.playerHouse, Game.cmdTally);
    View().ShowMessage(out.lines[0]);
    View().FillCastleRows();
    View().PlaySoundEffect(out.success ? kEffectSuccess : kEffectFailure);
    View().ShowPause(20);
    for (size_t i = 1; i < out.lines.size(); ++i) {
        View().ShowMessage(out.lines[i]);
        View().ShowPause(20);
    }
    View().RefreshPalettes();
    return 0;
}

int IgnorePlotAltPick(int) {
    return 1;
}
