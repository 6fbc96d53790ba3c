/*
 * Runs the independents' part of a season in steps: a start that draws which provinces may act,
 * growth of every corps, joint attacks, and a clean-up. Growth either gives a corps its own target
 * at once or marks it with kJoinsJoint, and the joint step later reads that mark, so it must
 * follow growth. Per-castle counters in Siro keep a castle with several corps from growing more
 * than once.
 */
#include "rules/independents_phase.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/game_steps.h"
#include "rules/game_view.h"
#include "rules/independent_targets.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t kAttackOrdered = 0x01;
constexpr uint8_t kJoinsJoint = 0x02;
constexpr int kSoldiersMax = 500;
constexpr int kProvisionsMax = 100;
constexpr int kJointShareMax = 40;
constexpr uint8_t kIntermediate = 1, kAdvanced = 2;

bool MayAct() {
    if (SysDat.season >= 2) return true;  // autumn and winter
    if (SysDat.difficulty == kAdvanced) return true;
    // The draw runs from 0 to 99, so intermediate difficulty passes half the time. It is made once
    // per province, and all corps there share the result.
    return SysDat.difficulty == kIntermediate && RandomUpTo(99) < 50;
}

void GrowGeneral(BusyoData& b, const KuniData& province) {
    // With kokudaka 300 in 1560 the limit is 300 * 50 / 100 = 150 soldiers.
    const int limit = province.kokudaka * (SysDat.year - 1510) / 100;
    int threshold = 6;
    if (b.status != 0) {
        // The outer max keeps a general already above 500 from being cut down: 495 becomes 500,
        // while 600 stays 600.
        b.soldiers = uint16_t(std::max<int>(b.soldiers, std::min(b.soldiers + 20, kSoldiersMax)));
        threshold = 3;
    } else {
        // Growth goes on while either bound is unmet, so a poor province still reaches half the
        // soldier cap.
        if (b.soldiers < limit || b.soldiers < SysDat.soldierCap / 2)
            b.soldiers =
                uint16_t(std::max<int>(b.soldiers, std::min(b.soldiers + 10, kSoldiersMax)));
        if (province.gunLevel > 2 && b.guns == 0) b.guns = 1;
    }
    // Guns rise one at a time towards a fifth of the soldiers, counted after this season's growth:
    // 100 soldiers allow 20 guns.
    if (province.gunLevel >= threshold && b.guns < b.soldiers * 2 / 10) ++b.guns;
}

void GrowCastle(SiroData& siro, bool montoCommander) {
    // The year caps the level as a percentage of levelMax. In 1560 it must be below 64, so level 3
    // of 5 (60) rises and level 4 (80) does not. Testing level < levelMax first avoids dividing by
    // a zero levelMax.
    if (siro.level < siro.levelMax && siro.level * 100 / siro.levelMax < SysDat.year - 1496 &&
        siro.actionCount == 0) {
        ++siro.level;
        siro.actionCount = 1;
    }
    // Provisions rise once per phase, at the rate of the first corps handled in the castle.
    if (siro.marchScratch != 0) return;
    siro.marchScratch = 1;
    const int rise = siro.provisions <= 50 ? (montoCommander ? 10 : 5) : (montoCommander ? 5 : 3);
    siro.provisions =
        uint8_t(std::max<int>(siro.provisions, std::min(siro.provisions + rise, kProvisionsMax)));
}

void GrowAll() {
    View().ShowMessage("独立勢力思考中");
    for (uint16_t corps : SysDat.independentOrder) {
        if (corps >= kGunCount) continue;
        Gun[corps].flags &= uint8_t(~(kAttackOrdered | kJoinsJoint));
        if (Gun[corps].members[0] != kNoGeneral) GrowIndependentCorps(corps);
    }
}

void JoinAll() {
    View().ShowMessage("独立勢力思考中（共同作戦）");
    // The flag is read anew for each corps, because one operation clears it for the other corps it
    // moves.
    for (uint16_t corps : SysDat.independentOrder)
        if (corps < kGunCount && (Gun[corps].flags & kJoinsJoint)) RunJointOperation(corps);
}

void EndPhase() {
    for (SiroData& siro : Siro) siro.marchScratch = 0;
    View().ShowMessage("");
}

}  // namespace

void BeginIndependentsPhase() {
    SysDat.phase = 5;
    Display.MapRecolourHold = 0;
    View().RefreshYearPalette();
    Game.messagePrefix[0] = '\0';
    for (int p = 0; p < kKuniCount; ++p) {
        KuniData& kuni = Kuni[p];
        const int share = GetProvinceShare(uint8_t(p), kNoHouse);
        // A share of 41 to 99 percent leaves the flag as it was; otherwise the province's corps
        // act jointly.
        if (share <= kJointShareMax || share == 100) kuni.independentFlag = 1;
        kuni.aiScratch = MayAct() ? 1 : 0;
    }
    for (SiroData& siro : Siro) siro.actionCount = siro.marchScratch = 0;
}

void GrowIndependentCorps(uint16_t corps) {
    if (corps >= kGunCount || Gun[corps].castle >= kSiroCount) return;
    GunData& gun = Gun[corps];
    const uint16_t castle = gun.castle;
    const uint8_t province = GetCastleProvince(castle);
    if (province >= kKuniCount) return;
    HighlightProvince(province, 3);
    for (uint16_t g : gun.members)
        if (g < kBusyoCount) GrowGeneral(Busyo[g], Kuni[province]);
    const uint16_t commander = gun.members[0];
    const uint8_t status = commander < kBusyoCount ? Busyo[commander].status : 0;
    GrowCastle(Siro[castle], status != 0);
    // Corps under a dormant monto commander grow but get neither a target nor the joint mark.
    if (status != kStatusDormantMonto) {
        if (Kuni[province].independentFlag)
            gun.flags |= kJoinsJoint;
        else
            ChooseIndependentTarget(corps);
    }
    HighlightProvince(province, 4);
}

void RunIndependentsStep(uint32_t step) {
    switch (step) {
        case StepIndependents + 0x010000:
            return GrowAll();
        case StepIndependents + 0x020000:
            return JoinAll();
        case StepIndependents + 0x030000:
            return EndPhase();
    }
}

void RunIndependentsPhase(GameSteps& command) {
    const uint32_t step = command.Step();
    if (step != StepIndependents) return RunIndependentsStep(step);
    // When the turn is not enabled, the phase is skipped before any mark is set.
    if (Game.turnEnabled != 1) return command.SeekTo(StepCheckData);
    BeginIndependentsPhase();
}
