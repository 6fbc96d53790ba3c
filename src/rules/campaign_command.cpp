/*
 * Drives the player's attack order as a dialogue in two steps: a corps is marked in the list, then
 * a castle is picked on the map. BeginCampaign hooks the four handlers into the command table. The
 * marked row carries the corps from the first step to the second, and Game.campaignPick carries
 * origin and corps on to the map handler. The gold is only held in Game.cmdTally until the target
 * is confirmed, when RecordCampaignOrder charges it. The pick handlers return 0 for an accepted
 * pick and 1 for a refused one.
 */
#include <cstdio>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "rules/campaign_orders.h"
#include "rules/command_list_functions.h"
#include "rules/game_view.h"
#include "rules/operation_command_common.h"
#include "rules/operation_commands.h"
#include "rules/season_announcement.h"

namespace {

std::string CommanderText(uint16_t corps) {
    char text[40];
    std::snprintf(text, sizeof text, "%12s", BusyoNameText(Gun[corps].members[0]).c_str());
    return text;
}

void AskForTarget(uint16_t corps) {
    View().ShowMessage(CommanderText(corps) + "軍団に、どの城を攻めさせますか");
}

}  // namespace

void BeginCampaign() {
    CommandListFunctions& f = CommandListTable[CommandCampaign];
    f.pick = PickCampaignCorps;
    f.unpick = UnpickCampaignCorps;
    f.follow = AskCampaignTarget;
    f.mapPick = PickCampaignTarget;
    SetOperationCommand(44, "［作戦：作戦行動］");
    Display.ListAltColumns = 0;
    Display.MapRecolourHold = 2;
    // Cleared before the list opens, because PickCampaignCorps counts the tally as gold already
    // spoken for.
    Game.cmdTally = Game.cmdTallyStep = Game.cmdCost = Game.cmdCostStep = 0;
    View().OpenCommandList();
    View().ShowMessage("どの軍団に命令しますか");
    View().RefreshPalettes();
}

int PickCampaignCorps(int index) {
    ListEntry& row = Game.ListBuffer[index];
    const uint16_t corps = uint16_t(row.id);
    const uint8_t house = SysDat.playerHouse;
    const int cost = CampaignOrderCost(corps, house);
    Game.cmdTallyStep = int16_t(cost);
    const std::string refusal =
        CampaignCorpsRefusal(corps, house, Game.cmdTally, cost, row.type & ~kListRowMarked);
    if (!refusal.empty()) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    // Assigned rather than added: an order covers one corps, so the tally is that corps' cost
    // alone.
    Game.cmdTally = int16_t(cost);
    row.type |= kListRowMarked;
    View().FillCorpsRows();
    View().ShowCorpsListFooter();
    return 0;
}

// The index is ignored: the first marked row is released, and the tally falls to zero with it.
int UnpickCampaignCorps(int) {
    const int marked = FirstMarkedListEntry();
    if (marked >= 0) Game.ListBuffer[marked].type &= uint8_t(~kListRowMarked);
    Game.cmdTally = 0;
    return 0;
}

void AskCampaignTarget() {
    const int marked = FirstMarkedListEntry();
    if (marked < 0) return;
    const uint16_t corps = uint16_t(Game.ListBuffer[marked].id);
    const uint16_t origin = Gun[corps].castle;
    MarkCampaignTargets(origin, SysDat.playerHouse);
    View().DrawAllCastleIcons();
    AskForTarget(corps);
    // PickCampaignTarget reads origin and corps from here, not from the list.
    Game.campaignPick[0] = origin;
    Game.campaignPick[1] = corps;
}

int PickCampaignTarget(int castle) {
    if (castle < 0 || castle >= kSiroCount) return 1;
    const uint16_t origin = Game.campaignPick[0], corps = Game.campaignPick[1];
    const uint16_t target = uint16_t(castle);
    const uint8_t house = SysDat.playerHouse;
    const CampaignMarch march = CheckCampaignTarget(origin, corps, target, house);
    if (!march.refusal.empty()) {
        View().ShowErrorMessage(march.refusal);
        return 1;
    }
    char text[160];
    std::snprintf(text, sizeof text, "作戦行動時に、%3d疲労します", march.fatigue);
    View().ShowMessage(text);
    std::snprintf(text, sizeof text, "%s軍団に、\n%6s城を攻めさせます",
                  CommanderText(corps).c_str(), CastleText(target).c_str());
    // Declining leaves the mark and the tally alone, so another castle can be picked for the same
    // corps.
    if (View().ConfirmDeclined(text, "決定", "中止") != 0) {
        AskForTarget(corps);
        return 1;
    }
    RecordCampaignOrder(corps, target, house, Game.cmdTally);
    // Paid: the next corps' gold test starts from nothing pending.
    Game.cmdTally = 0;
    View().RefreshPalettes();
    return 0;
}
