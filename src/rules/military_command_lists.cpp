#include "rules/military_command_lists.h"

#include "rules/command_list_functions.h"
#include "rules/military_commands.h"

namespace {

CommandListFunctions ListFunctions(int command) {
    CommandListFunctions f;
    switch (command) {
        case 12:
            f.pick = PickRecruitGeneral;
            f.unpick = UnpickRecruitGeneral;
            f.decide = ExecuteRecruit;
            break;
        case 13:
            f.pick = PickGunPurchaseGeneral;
            f.unpick = UnpickGunPurchaseGeneral;
            f.decide = ExecuteGunPurchase;
            break;
        case 16:
            f.pick = PickCorpsFormationCastle;
            f.unpick = UnpickCorpsFormationCastle;
            f.follow = OpenCorpsFormationPalette;
            break;
        case 17:
            f.pick = PickStipendRaiseGeneral;
            f.unpick = UnpickStipendRaiseGeneral;
            f.follow = RedrawStipendRaise;
            break;
        case 18:
            f.pick = PickBanishmentGeneral;
            f.unpick = UnpickBanishmentGeneral;
            f.action = ExecuteBanishment;
            break;
        case 19:
            f.pick = PickRetirementGeneral;
            f.unpick = UnpickRetirementGeneral;
            f.action = ExecuteRetirement;
            break;
        case 24:
            f.pick = PickCastleWorksCastle;
            f.unpick = UnpickCastleWorksCastle;
            f.decide = ExecuteCastleWorks;
            break;
        case 25:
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
