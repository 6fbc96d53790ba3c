/*
 * Sends a corps to the court, where success raises its house's prestige by one and may change its
 * title. After the corps is marked in the list, ConfirmCourtEnvoy asks the player, lets
 * ExecuteCourtEnvoy pay and draw the answer, and then settles what the journey did to the corps
 * itself.
 */
#include "rules/court_envoy_command.h"

#include <cstring>
#include <string>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/naming_tables.h"
#include "rules/command_list_functions.h"
#include "rules/command_list_marks.h"
#include "rules/diplomacy_commands.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/player_diplomacy.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"
#include "rules/two_step_start.h"

namespace {

constexpr int kPause = 20;
constexpr int kPrestigeMax = 25;

// The tribute grows with the square of prestige: 12 costs 1440 gold, and the cap of 25 costs 6250.
int TributeFor(uint8_t house) {
    const int prestige = Daim[house].prestige;
    return prestige * prestige * 10;
}

void RefillCorpsRows() {
    View().BuildCorpsSelection();
    View().ShowCorpsList();
}

void Say(const std::string& text) {
    View().ShowMessage(text);
    View().ShowPause(kPause);
}

}  // namespace

void BeginCourtEnvoy() {
    StartTwoStepCommand({CommandCourtEnvoy, "［政略：朝廷使者］", "軍団一覧(朝廷使者)",
                         TributeFor(SysDat.playerHouse), 1, "どの軍団に実行させますか"},
                        {.pick = PickCourtEnvoyCorps,
                         .unpick = UnpickCourtEnvoyCorps,
                         .action = ConfirmCourtEnvoy});
}

int PickCourtEnvoyCorps(int index) {
    return PickEnvoyCorpsRow(index);
}

int UnpickCourtEnvoyCorps(int) {
    return 1;
}

int ConfirmCourtEnvoy() {
    const uint16_t envoy = MarkedListCorps();
    if (envoy == kNoCorps) return 1;
    if (View().ConfirmDeclined(FormatText("%12s軍団に、実行させます",
                                          BusyoNameText(Gun[envoy].members[0]).c_str())) != 0) {
        UnmarkListEntry(FirstMarkedListEntry());
        RefillCorpsRows();
        return 1;
    }
    // The envoy gains ability, may lose loyalty and counts as acted whether or not the court
    // agreed, since no result comes back from this call.
    ExecuteCourtEnvoy(envoy);
    GrowCorpsAbilities(envoy, MissionIntellect, 50);
    LowerLoyaltyAfterMission(envoy, MissionLoyalty);
    Gun[envoy].flags |= kCorpsActed;
    return 0;
}

void ExecuteCourtEnvoy(uint16_t envoy) {
    const uint16_t castle = Gun[envoy].castle;
    if (castle >= kSiroCount || Siro[castle].owner >= kDaimCount) return;
    // The paying house is the owner of the envoy's castle, not SysDat.playerHouse, so the function
    // does not depend on whose turn it is.
    const uint8_t house = Siro[castle].owner;
    DaimData& d = Daim[house];
    // The tribute is paid before the outcome is known, so a failed mission costs the same gold and
    // CP.
    PayHouse(house, 1, TributeFor(house));
    const bool success = CourtEnvoySucceeds(envoy);
    View().ShowMessage(FormatText("朝廷への工作は%4sしました", success ? "成功" : "失敗"));
    RefillCorpsRows();
    View().PlaySoundEffect(success ? 1 : 2);
    View().ShowPause(kPause);
    if (!success) return;
    if (d.prestige < kPrestigeMax) ++d.prestige;
    const uint8_t old = d.courtTitle;
    // The title is worked out again from the prestige just raised; an unchanged title ends the
    // step without the second message.
    d.courtTitle = CourtTitleAfter(house, d.prestige);
    const std::string name = HouseNameText(house);
    Say(FormatText("%8s家の威信は、%2dになりました", name.c_str(), int(d.prestige)));
    if (d.courtTitle == old) return;
    const char* title = CourtTitleNames[d.courtTitle < 41 ? d.courtTitle : 0];
    // The length is bounded by the table's row size, so a title filling its whole row without a
    // terminator is still read correctly.
    Say(FormatText("%8s家は朝廷から %s の官位を与えられました", name.c_str(),
                   std::string(title, strnlen(title, sizeof CourtTitleNames[0])).c_str()));
}
