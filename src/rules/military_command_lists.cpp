#include "rules/military_command_lists.h"

#include "rules/command_list_functions.h"
#include "rules/military_commands.h"

namespace {

template <int (*F)(int)>
int Row(TZmMDIClient&, int index) {
    return F(index);
}
template <void (*F)()>
void Step(TZmMDIClient&) {
    F();
}
template <int (*F)()>
int Act(TZmMDIClient&) {
    return F();
}

CommandListFunctions ListFunctions(int command) {
    CommandListFunctions f;
    switch (command) {
        case 12:
            f.pick = Row<PickRecruitGeneral>;
            f.unpick = Row<UnpickRecruitGeneral>;
            f.decide = Step<ExecuteRecruit>;
            break;
        case 13:
            f.pick = Row<PickGunPurchaseGeneral>;
            f.unpick = Row<UnpickGunPurchaseGeneral>;
            f.decide = Step<ExecuteGunPurchase>;
            break;
        case 16:
            f.pick = Row<PickCorpsFormationCastle>;
            f.unpick = Row<UnpickCorpsFormationCastle>;
            f.follow = Step<OpenCorpsFormationPalette>;
            break;
        case 17:
            f.pick = Row<PickStipendRaiseGeneral>;
            f.unpick = Row<UnpickStipendRaiseGeneral>;
            f.follow = Step<RedrawStipendRaise>;
            break;
        case 18:
            f.pick = Row<PickBanishmentGeneral>;
            f.unpick = Row<UnpickBanishmentGeneral>;
            f.action = Act<ExecuteBanishment>;
            break;
        case 19:
            f.pick = Row<PickRetirementGeneral>;
            f.unpick = Row<UnpickRetirementGeneral>;
            f.action = Act<ExecuteRetirement>;
            break;
        case 24:
            f.pick = Row<PickCastleWorksCastle>;
            f.unpick = Row<UnpickCastleWorksCastle>;
            f.decide = Step<ExecuteCastleWorks>;
            break;
        case 25:
            f.pick = Row<PickProvisionIncreaseCastle>;
            f.unpick = Row<UnpickProvisionIncreaseCastle>;
            f.decide = Step<ExecuteProvisionIncrease>;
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
