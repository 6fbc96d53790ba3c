/*
 * Lets a corps of the player try to win over a general, through a corps list and then a general
 * list. The pick handlers refuse unsuitable rows and mark the others. The acting corps is kept in
 * the view between the lists, since the second one replaces the rows. ConfirmPoaching asks, calls
 * ExecutePoaching for payment and outcome, and then books the effects on the acting corps.
 */
#include "rules/poaching_command.h"

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "rules/command_list_marks.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"
#include "rules/two_step_start.h"

namespace {

constexpr int kPoachingCp = 3;

uint16_t PickedGeneral(int index) {
    const int id = ListEntryId(index);
    // Ids outside the general table become kNoGeneral, so callers have one value to test before
    // they index Busyo.
    return id >= 0 && id < kBusyoCount ? uint16_t(id) : kNoGeneral;
}

}  // namespace

void BeginPoaching() {
    // Nothing is paid here; this registers the handlers and sets the titles and the cost shown.
    StartTwoStepCommand({CommandPoaching, "［政略：武将引抜］", "軍団一覧(武将引抜)", 0,
                         kPoachingCp, "どの軍団に実行させますか"},
                        {.pick = PickPoachingCorps,
                         .unpick = UnpickPoachingCorps,
                         .follow = OpenPoachingGeneralList,
                         .secondPick = PickPoachingGeneral,
                         .secondUnpick = UnpickPoachingGeneral,
                         .confirm = ConfirmPoaching});
}

int PickPoachingCorps(int index) {
    const int id = ListEntryId(index);
    // A row without a corps is refused silently, as there is no record to examine.
    if (id < 0 || id >= kGunCount) return 1;
    const GunData& corps = Gun[id];
    if (corps.flags & kCorpsActed) {
        View().ShowErrorMessage("行動済みです");
        return 1;
    }
    // A commander won over brings his corps into the acting corps' castle.
    if (corps.castle < kSiroCount && Siro[corps.castle].garrison[2] != kNoCorps) {
        View().ShowErrorMessage("城に３軍団います");
        return 1;
    }
    // The corps led by the head of the house is barred from this errand.
    if (corps.members[0] == Daim[SysDat.playerHouse].head) {
        View().ShowErrorMessage("当主のいる軍団です");
        return 1;
    }
    MarkListEntry(index);
    RedrawCorpsList();
    return 0;
}

int UnpickPoachingCorps(int) {
    return 1;
}

void OpenPoachingGeneralList() {
    // Must be read while the corps rows and their mark are still in the list.
    const uint16_t acting = MarkedActingCorps();
    View().BuildGeneralSelection();
    Display.ListAltColumns = 0;
    Game.cmdTally = 0;
    Game.cmdCost = kPoachingCp;
    View().ShowGeneralList();
    View().ShowMessage("どの武将を引抜きますか");
    // ConfirmPoaching takes the acting corps from here.
    View().SetActingCorps(acting);
}

int PickPoachingGeneral(int index) {
    const uint16_t g = PickedGeneral(index);
    if (g == kNoGeneral) return 1;
    const BusyoData& b = Busyo[g];
    // The checks go by the general's present status, and the lent corps test applies only if he
    // belongs to a corps.
    if (b.status == kStatusFamily) {
        View().ShowErrorMessage("当主・世継は引抜けません");
        return 1;
    }
    if (b.status == kStatusMonto || b.status == kStatusDormantMonto) {
        View().ShowErrorMessage("特殊な独立勢力は引抜けません");
        return 1;
    }
    if (b.corps < kGunCount && Gun[b.corps].lentBy != kNoHouse) {
        View().ShowErrorMessage("援軍は引抜けません");
        return 1;
    }
    MarkListEntry(index);
    View().FillGeneralRows();
    return 0;
}

int UnpickPoachingGeneral(int) {
    return 1;
}

int ConfirmPoaching() {
    const int index = FirstMarkedListEntry();
    const uint16_t g = PickedGeneral(index);
    if (g == kNoGeneral) return 1;
    const uint16_t acting = uint16_t(View().GetActingCorps());
    if (acting >= kGunCount) return 1;
    if (View().ConfirmDeclined(FormatText("%12sを引抜きます", BusyoNameText(g).c_str()), "決定",
                               "中止")) {
        // Taking the mark back lets another general be chosen; no CP has been spent at this point.
        UnmarkListEntry(index);
        View().FillGeneralRows();
        return 1;
    }
    // The result is not used: growth, loyalty loss and the acted flag below apply whether he was
    // won or not.
    ExecutePoaching(acting, g);
    // One chance to grow per general of the corps he belongs to now.
    const int members = CountCorpsMembers(Busyo[g].corps);
    // Counted after the attempt, because a general who changed sides may be in another corps. With
    // 4 members there, the acting corps gets 4 chances.
    for (int i = 0; i < members; ++i) GrowCorpsAbilities(acting, MissionIntellect, 50);
    LowerLoyaltyAfterMission(acting, MissionLoyalty);
    Gun[acting].flags |= kCorpsActed;
    return 0;
}

bool ExecutePoaching(uint16_t actingCorps, uint16_t general) {
    const uint16_t castle = Gun[actingCorps].castle;
    // The payer is the owner of the acting corps' castle, not SysDat.playerHouse, so the function
    // is not tied to the player. Poaching costs CP and no gold.
    PayHouse(castle < kSiroCount ? Siro[castle].owner : kNoHouse, kPoachingCp, 0);
    // The callback below holds this string by reference, so it has to live until ResolvePoaching
    // returns.
    const std::string name = BusyoNameText(general);
    // The outcome is told before a won general changes sides.
    auto tell = [&](bool won) {
        View().ShowMessage(
            FormatText("%12sの引き抜きに %4s しました", name.c_str(), won ? "成功" : "失敗"));
        View().FillGeneralRows();
        View().PlaySoundEffect(won ? 1 : 2);
        View().ShowPause(20);
    };
    // ResolvePoaching decides the outcome and receives the callback that announces it; its result
    // is passed on unchanged.
    return ResolvePoaching(actingCorps, general, {{}, tell});
}
