/*
 * Holds the list window functions of each military command and copies one set into
 * CommandListTable when that command starts.
 */
#include "rules/military_command_lists.h"

#include "data/command_numbers.h"
#include "rules/command_list_functions.h"
#include "rules/military_commands.h"

namespace {

struct MilitaryList {
    int command;
    CommandListFunctions functions;
};

// Functions not named in a row keep their defaults, so each command supplies just the hooks it
// uses. The designated names must follow the declaration order of CommandListFunctions.
const MilitaryList kMilitaryLists[] = {
    {CommandRecruit,
     {.pick = PickRecruitGeneral, .unpick = UnpickRecruitGeneral, .decide = ExecuteRecruit}},
    {CommandGunPurchase,
     {.pick = PickGunPurchaseGeneral,
      .unpick = UnpickGunPurchaseGeneral,
      .decide = ExecuteGunPurchase}},
    {CommandCorpsFormation,
     {.pick = PickCorpsFormationCastle,
      .unpick = UnpickCorpsFormationCastle,
      .follow = OpenCorpsFormationPalette}},
    {CommandStipendRaise,
     {.pick = PickStipendRaiseGeneral,
      .unpick = UnpickStipendRaiseGeneral,
      .follow = RedrawStipendRaise}},
    {CommandBanishment,
     {.pick = PickBanishmentGeneral,
      .unpick = UnpickBanishmentGeneral,
      .action = ExecuteBanishment}},
    {CommandRetirement,
     {.pick = PickRetirementGeneral,
      .unpick = UnpickRetirementGeneral,
      .action = ExecuteRetirement}},
    {CommandCastleWorks,
     {.pick = PickCastleWorksCastle,
      .unpick = UnpickCastleWorksCastle,
      .decide = ExecuteCastleWorks}},
    {CommandProvisionIncrease,
     {.pick = PickProvisionIncreaseCastle,
      .unpick = UnpickProvisionIncreaseCastle,
      .decide = ExecuteProvisionIncrease}},
};

}  // namespace

void BindMilitaryList(int command) {
    // The entry is emptied first, so a command without a row here ends up with default functions
    // and not with those of an earlier binding. The number indexes the table directly and must lie
    // within it.
    CommandListTable[command] = {};
    for (const MilitaryList& list : kMilitaryLists)
        if (list.command == command) CommandListTable[command] = list.functions;
}
