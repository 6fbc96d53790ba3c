/*
 * Carries a siege from the end of the field battle to the castle's fate, working on the shared
 * Battle, Busyo, Gun and Siro tables. RunSiegeBattle fixes the order: corps strengths, hold or
 * retreat, the rounds, experience, then terms or a last sortie. The fallen are taken out of their
 * corps' member lists along the way and put back at the very end. The view both shows results and
 * supplies the player's decisions, while computer sides decide through the helper functions here.
 */
#include "battle/siege.h"

#include <algorithm>
#include <functional>

#include "battle/battle_history.h"
#include "battle/battle_retreat.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "battle/siege_groups.h"
#include "battle/siege_layout.h"
#include "battle/siege_rounds.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/palette_text.h"
#include "data/random.h"
#include "data/slot_lookups.h"

// Indexed by the values in Battle.holdOrRetreat, so the order must match kHold, kRetreat and
// kNoCorpsThere.
const char* const HoldStateWords[3] = {"篭城", "退却", "－－"};

namespace {

constexpr uint8_t kFateKilled = 2;
constexpr int16_t kHold = 0, kRetreat = 1, kNoCorpsThere = 2;

// A general of -1 marks an empty slot, and it must be ruled out before the number is used as an
// index into Busyo. Any fate other than killed still counts as alive.
bool Alive(const BattleUnit& u) {
    return u.general != -1 && u.fate != kFateKilled;
}

// Accepts status 2 as well as 9, whereas the retreat and negotiation rules below test for 9 alone.
bool IsMonto(int general) {
    return Busyo[general].status == 2 || Busyo[general].status == 9;
}

int CorpsRating(uint16_t corps) {
    return GetCorpsMilitary(corps) + GetCorpsIntellect(corps);
}

// How hard the attack looks to a computer defender: 1 overwhelming, 2 strong, 3 bearable.
int DefenderStance() {
    const int att = Battle.attackerSide;
    int64_t p = 0;
    for (int k = 0; k < 3; ++k) {
        if (!GroupPresent(att, k)) continue;
        const uint16_t corps = GroupCorps(att, k);
        p += int64_t(GroupSoldiers(att, k)) * Gun[corps].morale * CorpsRating(corps);
    }
    const SiroData& siro = Siro[Battle.castle];
    const int64_t scale =
        int64_t(siro.level + siro.terrain) * Kuni[Battle.province].recruitMorale * 600;
    const int64_t r = p / std::max<int64_t>(scale, 1);
    int stance = r < 2 ? 3 : r < 4 ? 2 : 1;
    if (siro.provisions < 50) --stance;
    return std::max(stance, 1);
}

// The computer defender's marks: the head's corps, the family's, then the strongest.
void MarkComputerRetreats(int limit) {
    const int def = Battle.defenderSide;
    const uint8_t house = DefenderSide().house;
    // Checks limit and state itself, so the passes below may call it freely without marking a
    // corps twice or exceeding the limit.
    auto mark = [&](int k) {
        if (limit > 0 && Battle.holdOrRetreat[k] == kHold) {
            Battle.holdOrRetreat[k] = kRetreat;
            --limit;
        }
    };
    // Houses numbered kDaimCount or above have no entry in Daim, so they go straight to the choice
    // by strength.
    if (house < kDaimCount) {
        for (int k = 0; k < 3; ++k)
            if (Battle.holdOrRetreat[k] == kHold && Alive(Group(def, k)[0]) &&
                Group(def, k)[0].general == int(Daim[house].head))
                mark(k);
        for (int k = 0; k < 3; ++k) {
            if (Battle.holdOrRetreat[k] != kHold) continue;
            for (int m = 0; m < 4; ++m)
                if (Alive(Group(def, k)[m]) && Busyo[Group(def, k)[m].general].status == 1) {
                    mark(k);
                    break;
                }
        }
    }
    // Each turn either marks a corps, which lowers the limit, or finds no candidate and stops, so
    // the loop ends. On equal ratings the lower index wins: 150, 170, 170 marks corps 1 before
    // corps 2. Corps led by a general of status 9 are passed over.
    while (limit > 0) {
        int best = -1, bestRating = -1;
        for (int k = 0; k < 3; ++k) {
            if (Battle.holdOrRetreat[k] != kHold || Busyo[Group(def, k)[0].general].status == 9)
                continue;
            const int rating = CorpsRating(GroupCorps(def, k));
            if (rating > bestRating) best = k, bestRating = rating;
        }
        if (best < 0) break;
        mark(best);
    }
}

// The corps leaves for the first open linked castle with its troops; without one it stays.
void WithdrawGroup(int k) {
    const int def = Battle.defenderSide;
    const uint16_t to = FindRetreatCastle(Battle.castle);
    if (to == kNoCastle) return;
    const uint16_t corps = GroupCorps(def, k);
    const uint16_t slot = FindGarrisonSlot(Battle.castle, corps);
    if (!PlaceInGarrison(corps, to)) return;
    if (slot != kNotFound) Siro[Battle.castle].garrison[slot] = kNoCorps;
    bool lostMember = false;
    for (int m = 0; m < 4; ++m) {
        BattleUnit& u = Group(def, k)[m];
        if (u.general == -1) continue;
        // One killed in the field is out of the member list: he goes as the casualty step
        // would have taken him, since his unit leaves the battle here.
        if (u.fate == kFateKilled) {
            // PrepareSiegeStrengths had taken him out of the list, so his entry is written back
            // first and the removal starts from a corps that names him.
            Gun[corps].members[m] = uint16_t(u.general);
            RemoveGeneralFromCorps(uint16_t(u.general));
            lostMember = true;
        } else {
            // The unit's troops are counted apart from the general's own and must be added before
            // the unit is cleared, or they would vanish: 200 with the general and 150 in the unit
            // make 350.
            Busyo[u.general].soldiers = uint16_t(Busyo[u.general].soldiers + u.soldiers);
            Busyo[u.general].guns = uint16_t(Busyo[u.general].guns + u.guns);
        }
        // With general at -1 the later steps treat the slot as empty, so a withdrawn corps gains
        // no experience and takes no part in the sortie.
        u = {-1, 0, 0, 0, 0, kNoPosition, 0, 0, 0, 0, 0};
    }
    if (lostMember) ReorderCorpsMembers(corps);
    // Closes the gap that the cleared garrison slot left in the castle's list.
    CompactCastleCorpsLists(Battle.castle);
}

}  // namespace

// Does nothing unless the battle ended in one of three siege outcomes. The outcome is then reset
// to OutcomeSiege, so a withdrawal or fall recorded earlier does not carry over into the steps
// that follow.
void RunSiegeBattle(BattleView* view) {
    if (Battle.outcome != OutcomeSiege && Battle.outcome != OutcomeDefenderWithdrew &&
        Battle.outcome != OutcomeCastleFell)
        return;
    Battle.outcome = OutcomeSiege;
    PrepareSiegeStrengths(view);
    view->DrawSiegeBoard();
    ChooseHoldOrRetreat(view);
    RunSiegeRounds(view);
    AwardSiegeExperience(view);
    NegotiateOrSortie(view);
    RestoreFallenMembers(view);
}

// The strength of the whole corps is kept in the morale fields of the group's first unit. With
// fatigue 20, rating 150 and morale 100 it is 80 * 250 / 100 = 200; it is 0 when nobody in the
// group still stands. The dead are taken out of the member list before the rating is computed.
void PrepareSiegeStrengths(BattleView*) {
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k) {
            if (!GroupPresent(side, k)) continue;
            const uint16_t corps = GroupCorps(side, k);
            bool standing = false;
            for (int m = 0; m < 4; ++m) {
                const BattleUnit& u = Group(side, k)[m];
                if (u.general == -1) continue;
                if (u.fate == kFateKilled)
                    TakeOutOfMembers(u.general);
                else
                    standing = true;
            }
            int16_t strength = 0;
            if (standing && corps < kGunCount)
                strength = int16_t((100 - Gun[corps].fatigue) *
                                   (CorpsRating(corps) + Gun[corps].morale) / 100);
            Group(side, k)[0].morale = Group(side, k)[0].maxMorale = strength;
        }
}

void ChooseHoldOrRetreat(BattleView* view) {
    const int def = Battle.defenderSide;
    int present = 0, monto = 0;
    for (int k = 0; k < 3; ++k) {
        Battle.holdOrRetreat[k] = kNoCorpsThere;
        if (!GroupWilling(def, k)) continue;
        Battle.holdOrRetreat[k] = kHold;
        ++present;
        if (Busyo[Group(def, k)[0].general].status == 9) ++monto;
    }
    // With no willing corps, or with all of them led by status 9, everyone present holds and no
    // question is asked.
    if (present == 0 || present == monto) return;
    int limit = std::min(CountRetreatSlots(Battle.castle), present - monto);
    if (DefenderSide().house == SysDat.playerHouse) {
        view->ChooseSiegeRetreats(limit);
    } else {
        if (limit == 0) return;
        // Stance 1 leaves the limit alone, 2 keeps back at least one corps not led by status 9,
        // and 3 forbids retreat. With three willing corps, one of them led by status 9, and two
        // retreat slots, the limit is 2, and stance 2 lowers it to 1.
        const int stance = DefenderStance();
        if (stance == 2) limit = std::min(limit, present - monto - 1);
        if (stance == 3) limit = 0;
        if (limit <= 0) return;
        MarkComputerRetreats(limit);
    }
    for (int k = 0; k < 3; ++k) {
        const int16_t state = Battle.holdOrRetreat[k];
        if (state != kHold && state != kRetreat) continue;
        // The message must come before WithdrawGroup, which clears the unit whose general is named
        // here. The box is painted after it, to show what is left.
        view->ShowBattleSideMessage(
            def, FormatFieldLine(kSiegeLineBytes, "%12s軍団は%4sしました",
                                 BattleGeneralName(Group(def, k)[0].general).c_str(),
                                 HoldStateWords[state]));
        if (state == kRetreat) WithdrawGroup(k);
        view->PaintCorpsBoxBand(CorpsBoxX(def), CorpsBoxY(def, k), def);
    }
}

// Rewards survivors of both sides, with military and intellect rising no further than 200. Morale
// is raised at the first slot of each group of four, so a corps gains once and not per general, up
// to 150: 149 becomes 150. The castle's town is halved with the fraction dropped, 7 to 3, whoever
// did better.
void AwardSiegeExperience(BattleView*) {
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < kUnitSlots; ++slot) {
            const BattleUnit& u = Battle.units[side][slot];
            if (!Alive(u)) continue;
            BusyoData& b = Busyo[u.general];
            if (RandomUpTo(100) < 25 && b.military < 200) ++b.military;
            if (RandomUpTo(100) < 50 && b.intellect < 200) ++b.intellect;
            if (RandomUpTo(100) < 50 && b.status == 0 && b.loyalty > 0) --b.loyalty;
            if (slot % 4 == 0 && b.corps < kGunCount)
                Gun[b.corps].morale = uint8_t(std::min(Gun[b.corps].morale + 2, 150));
        }
    Siro[Battle.castle].town /= 2;
}

// Returns 1 to refuse and 0 to accept. An attacker above his soldier limit accepts, as does one
// facing a strong castle. The limit is raised to at least 0 before the cast, because a negative
// value would turn into a huge unsigned one.
int AttackerRejectsTerms() {
    const uint8_t house = AttackerSide().house;
    if (SumDaimyoSoldiers(house) > uint32_t(std::max(ComputeDaimyoSoldierLimit(house), 0)))
        return 0;
    const SiroData& siro = Siro[Battle.castle];
    if (siro.levelMax >= 20 || siro.level > 9) return 0;
    int16_t soldiers[kUnitSlots];
    for (int i = 0; i < kUnitSlots; ++i)
        soldiers[i] = Battle.units[Battle.defenderSide][i].soldiers;
    std::sort(soldiers, soldiers + kUnitSlots, std::greater<>());
    int sum = 0, counted = 0;
    // Averages the three largest defending units, leaving out empty ones: 300, 150 and 0 give 225.
    for (int i = 0; i < 3; ++i) {
        sum += soldiers[i];
        if (soldiers[i] != 0) ++counted;
    }
    const int strongest = counted ? sum / counted : 0;
    int weakest = 500;
    for (const BattleUnit& u : Battle.units[Battle.attackerSide]) {
        if (u.general == -1) continue;
        const BusyoData& b = Busyo[u.general];
        if (b.status == 1 || b.military + b.intellect + b.politics / 2 >= 130)
            weakest = std::min<int>(weakest, u.soldiers);
    }
    // A sortie costs its target about a third of the striker's soldiers, so terms are refused when
    // the weakest notable unit would survive that. For an average of 225 the blow is 75: a weakest
    // unit of 80 refuses, one of 75 accepts. Without any notable general the 500 set above stands.
    return strongest / 3 < weakest ? 1 : 0;
}

namespace {

// The starving garrison storms out: each of its generals strikes one attacker at random.
void LastSortie(BattleView* view) {
    SiroData& siro = Siro[Battle.castle];
    // Level is halved rounding up, the maximum drops by 1 to 3 but not below 1, and level is then
    // capped by it. Level 5 of 5 with a loss of 3 gives a maximum of 2, so the halved level 3
    // becomes 2.
    siro.level = uint8_t((siro.level + 1) / 2);
    siro.levelMax = uint8_t(std::max(siro.levelMax - (RandomUpTo(2) + 1), 1));
    siro.level = std::min(siro.level, siro.levelMax);
    view->TellSiege(
        PlayerAttacks()
            ? std::string(" 敵は城を開けて突撃してきました")
            : FormatFieldLine(kSiegeLineBytes, "%8sは城を開けて突撃しました", DefenderSide().name));
    const int att = Battle.attackerSide;
    int n = 0;
    for (const BattleUnit& u : Battle.units[att])
        if (Alive(u)) ++n;
    for (BattleUnit& striker : Battle.units[Battle.defenderSide]) {
        if (n <= 0) break;
        if (!Alive(striker)) continue;
        // Draws 1 to n and counts down over the living attackers, so a 3 strikes the third of
        // them. This finds a target as long as n equals the number still alive, which is why n
        // drops with each death below.
        int pick = RandomUpTo(uint16_t(n - 1)) + 1;
        BattleUnit* target = nullptr;
        for (BattleUnit& u : Battle.units[att])
            if (Alive(u) && --pick == 0) {
                target = &u;
                break;
            }
        const int former = striker.soldiers;
        striker.soldiers = int16_t(std::min(former, 1));
        striker.guns = int16_t(std::min<int>(striker.guns, 1));
        // A striker with 301 soldiers keeps 1 and costs the target 100, or all it has if fewer.
        // The message shows ten times the count, here 1000.
        const int loss = std::min<int>(std::max(former - 1, 0) / 3, target->soldiers);
        target->soldiers = int16_t(target->soldiers - loss);
        view->TellSiege(
            FormatFieldLine(kSiegeLineBytes,
                            PlayerAttacks() ? "%12sが突撃してきました" : "%12sが突撃しました",
                            BattleGeneralName(striker.general).c_str()),
            FormatFieldLine(kSiegeLineBytes, "%12sは兵%4dを失いました",
                            BattleGeneralName(target->general).c_str(), loss * 10));
        if (target->soldiers != 0) continue;
        target->fate = kFateKilled;
        TakeOutOfMembers(target->general);
        --n;
        const std::string name = BattleGeneralName(target->general);
        view->TellSiege(FormatFieldLine(
            kSiegeLineBytes, IsMonto(target->general) ? "%12sは退散しました" : "%12s様、討ち死に",
            name.c_str()));
        AddBattleReportName(att, target->general);
    }
}

}  // namespace

// Applies just when the castle still stands but its provisions are gone. Each early return leaves
// the outcome as the rounds set it, including the one where a defending player declines to
// negotiate.
void NegotiateOrSortie(BattleView* view) {
    const SiroData& siro = Siro[Battle.castle];
    if (siro.level == 0 || siro.provisions != 0) return;
    const int def = Battle.defenderSide;
    int groups = 0;
    for (int k = 0; k < 3; ++k)
        for (int m = 0; m < 4; ++m) {
            const BattleUnit& u = Group(def, k)[m];
            if (!Alive(u)) continue;
            // One status 9 general found as the first living member of a group rules out both
            // terms and sortie.
            if (Busyo[u.general].status == 9) return;
            ++groups;
            break;
        }
    // Each remaining group needs a retreat slot of its own, since accepted terms mean that all of
    // them leave.
    if (groups == 0 || CountRetreatSlots(Battle.castle) < groups) return;
    bool rejected;
    if (Battle.watchMode == WatchAttacking) {
        rejected = view->AskYesNo("敵は開城交渉をしてきました", 395, 396, 397, 398) != 1;
    } else if (Battle.watchMode == WatchDefending) {
        if (view->AskYesNo("開城交渉をしますか", 423, 424, 425, 426) != 1) return;
        rejected = AttackerRejectsTerms() != 0;
        view->TellSiege(rejected ? "敵は開城交渉を拒否しました" : "敵は開城交渉を受けました");
    } else {
        rejected = AttackerRejectsTerms() != 0;
    }
    if (!rejected) {
        Battle.outcome = OutcomeDefenderWithdrew;
        return;
    }
    LastSortie(view);
    Battle.outcome = OutcomeCastleFell;
}

// Must run last, because the steps before it count on the dead being out of the member lists. Each
// goes back to the index his unit has in the group, so unit order and member order must agree.
// Withdrawn units hold -1 and are skipped.
void RestoreFallenMembers(BattleView*) {
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k) {
            if (!GroupPresent(side, k)) continue;
            for (int m = 0; m < 4; ++m) {
                const BattleUnit& u = Group(side, k)[m];
                if (u.general == -1 || u.fate != kFateKilled) continue;
                const uint16_t corps = Busyo[u.general].corps;
                if (corps < kGunCount) Gun[corps].members[m] = uint16_t(u.general);
            }
        }
}
