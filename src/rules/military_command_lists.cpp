#include "rules/military_command_lists.h"

#include "data/command_numbers.h"
#include "rules/command_list_functions.h"
#include "rules/military_commands.h"

namespace {

CommandListFunctions ListFunctions(int command) {
    CommandListFunctions f;
    switch (command) {
        case CommandRecruit:
            f.pick = PickRecruitGeneral;
            f.unpick = UnpickRecruitGeneral;
            f.decide = ExecuteRecruit;
            break;
        case CommandGunPurchase:
            f.pick = PickGunPurchaseGeneral;
            f.unpick = UnpickGunPurchaseGeneral;
            f.decide = ExecuteGunPurchase;
            break;
        case CommandCorpsFormation:
            f.pick = PickCorpsFormationCastle;
            f.unpick = UnpickCorpsFormationCastle;
            f.follow = OpenCorpsFormationPalette;
            break;
        case CommandStipendRaise:
            f.pick = PickStipendRaiseGeneral;
            f.unpick = UnpickStipendRaiseGeneral;
            f.follow = RedrawStipendRaise;
            break;
        case CommandBanishment:
            f.pick = PickBanishmentGeneral;
            f.unpick = UnpickBanishmentGeneral;
            f.action = ExecuteBanishment;
            break;
        case CommandRetirement:
            f.pick = PickRetirementGeneral;
            f.unpick = UnpickRetirementGeneral;
            f.action = ExecuteRetirement;
            break;
        case CommandCastleWorks:
            f.pick = PickCastleWorksCastle;
            f.unpick = UnpickCastleWorksCastle;
            f.decide = ExecuteCastleWorks;
            break;
        case CommandProvisionIncrease:
            f.pick = PickProvisionIncreaseCastle;
            f.unpick = UnpickProvisionIncreaseCastle;
            f.decide = ExecuteProvisionIncrease;
            break;
        default:
            break;
    }
    return f;
}

}  // namespace

void BindMilitaryList(int command) {
    CommandListTable[command] = ListFunctions(command);
}
