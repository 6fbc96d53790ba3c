/*
 * Runs the player's agitation command in two list steps, first a corps and then a target province.
 * BeginAgitation hands the pick, follow and confirm functions to StartTwoStepCommand, which drives
 * them. The first choice passes from the list mark to the view's acting corps, and
 * ConfirmAgitation reads it back there. ExecuteAgitation then pays, draws and applies the result,
 * while the corps' own costs are settled in ConfirmAgitation.
 */
#include "rules/agitation_command.h"

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/command_list_marks.h"
#include "rules/event_news.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/political_step_messages.h"
#include "rules/two_step_start.h"

namespace {

constexpr int kAgitationCp = 2;
constexpr int kSentimentFloor = 30;

// The range is checked before narrowing, since an id such as 256 would otherwise wrap to province
// 0.
uint8_t PickedProvince(int index) {
    const int id = ListEntryId(index);
    return id >= 0 && id < kKuniCount ? uint8_t(id) : kNoProvince;
}

}  // namespace

// Grows with the square of the level: level 0 costs 10, level 2 costs 90. Without a valid player
// house the price is that of level 0.
int AgitationGold() {
    const int level = SysDat.playerHouse < kDaimCount ? Daim[SysDat.playerHouse].level : 0;
    return (level + 1) * (level + 1) * 10;
}

void BeginAgitation() {
    StartTwoStepCommand({CommandAgitation, "［政略：隣国工作］", "軍団一覧(隣国工作)",
                         AgitationGold(), kAgitationCp, "どの軍団に実行させますか"},
                        {.pick = PickAgitationCorps,
                         .unpick = UnpickAgitationCorps,
                         .follow = OpenAgitationProvinceList,
                         .secondPick = PickAgitationProvince,
                         .secondUnpick = UnpickAgitationProvince,
                         .confirm = ConfirmAgitation});
}

int PickAgitationCorps(int index) {
    const int id = ListEntryId(index);
    if (id < 0 || id >= kGunCount) return 1;
    if (Gun[id].flags & kCorpsActed) {
        View().ShowErrorMessage("行動済みです");
        return 1;
    }
    if (Gun[id].members[0] == Daim[SysDat.playerHouse].head) {
        View().ShowErrorMessage("当主のいる軍団です");
        return 1;
    }
    MarkListEntry(index);
    RedrawCorpsList();
    return 0;
}

int UnpickAgitationCorps(int) {
    return 1;
}

// The marked corps is read before the province selection is built, because both steps use the same
// list entries. It is stored at the end for ConfirmAgitation.
void OpenAgitationProvinceList() {
    const uint16_t acting = MarkedActingCorps();
    View().BuildProvinceSelection();
    Game.cmdTally = int16_t(AgitationGold());
    Game.cmdCost = kAgitationCp;
    Display.ListAltColumns = 0;
    View().ShowProvinceList();
    View().ShowMessage("どの国に工作しますか");
    View().SetActingCorps(acting);
}

int PickAgitationProvince(int index) {
    const uint8_t p = PickedProvince(index);
    if (p == kNoProvince) return 1;
    if (p == Display.CurrentProvince || GetProvinceShare(p, SysDat.playerHouse) == 100) {
        View().ShowErrorMessage("この国には工作できません");
        return 1;
    }
    // The limit itself is refused: 30 is too low, 31 can be picked.
    if (Kuni[p].sentiment <= kSentimentFloor) {
        View().ShowErrorMessage("住民感情３０以下の国には工作できません");
        return 1;
    }
    MarkListEntry(index);
    View().FillProvinceRows();
    return 0;
}

int UnpickAgitationProvince(int) {
    return 1;
}

int ConfirmAgitation() {
    const int index = FirstMarkedListEntry();
    const uint8_t p = PickedProvince(index);
    if (p == kNoProvince) return 1;
    const uint16_t acting = uint16_t(View().GetActingCorps());
    if (acting >= kGunCount) return 1;
    // Declining comes before any payment; the province is unmarked so that another can be picked.
    if (View().ConfirmDeclined(FormatText("%6s国に工作します", ProvinceText(p).c_str()), "決定",
                               "中止")) {
        UnmarkListEntry(index);
        View().FillProvinceRows();
        return 1;
    }
    // The result is not looked at: a failed attempt also trains the corps, lowers loyalty and uses
    // up its action.
    ExecuteAgitation(acting, p);
    GrowCorpsAbilities(acting, MissionIntellect, 50);
    LowerLoyaltyAfterMission(acting, MissionLoyalty);
    Gun[acting].flags |= kCorpsActed;
    return 0;
}

bool ExecuteAgitation(uint16_t actingCorps, uint8_t province) {
    const uint16_t castle = Gun[actingCorps].castle;
    const uint8_t house = castle < kSiroCount ? Siro[castle].owner : kNoHouse;
    if (house >= kDaimCount || province >= kKuniCount) return false;
    // Paid before the draw, so failure costs as much as success. A false from the check above
    // costs nothing.
    PayHouse(house, kAgitationCp, AgitationGold());
    // Unlike the computer's agitation, a low intellect value succeeds more often here.
    const bool success = RandomUpTo(30) >= GetCorpsIntellect(actingCorps);
    const std::string name = ProvinceText(province);
    View().ShowMessage(
        FormatText("%6s国への工作は%4sしました", name.c_str(), success ? "成功" : "失敗"));
    View().FillProvinceRows();
    View().PlaySoundEffect(success ? 1 : 2);
    View().ShowPause(20);
    if (!success) return false;
    // Applied before the message, which shows the new sentiment.
    ApplyAgitation(actingCorps, province);
    View().ShowMessage(
        FormatText("%6s国の住民感情は、%3dになりました", name.c_str(), Kuni[province].sentiment));
    View().ShowPause(20);
    return true;
}
