/*
 * Picks the castles that independent corps attack and places the corps in a castle bordering the
 * target, for one corps or for forces of up to three. Both ways first call MarkConnectedCastles,
 * which writes its result into Siro[].actionFlag; the target searches and the staging choice then
 * read those marks, so a later marking replaces the earlier one. The outcome is left in each
 * corps's flags and targetCastle. The joint way also uses actionCount to note castles already
 * taken by a force.
 */
#include "rules/independent_targets.h"

#include <algorithm>
#include <vector>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "rules/independent_regroup.h"
#include "rules/mission_rules.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t kAttackOrdered = 0x01;
constexpr uint8_t kJoinsJoint = 0x02;
// Least strength for an attack: the whole garrison of the castle for a single corps, the sum of
// the movers for a joint force.
constexpr int kSoldiersToAttack = 150;
constexpr int kJointCorpsMax = 30;
constexpr int kForceSize = 3;

// The commander in members[0] decides. An empty garrison slot or a missing commander gives false,
// so callers may pass a raw slot value.
bool LedByDormantMonto(uint16_t corps) {
    if (corps >= kGunCount) return false;
    const uint16_t g = Gun[corps].members[0];
    return g < kBusyoCount && Busyo[g].status == kStatusDormantMonto;
}

bool Independent(uint16_t castle) {
    return Siro[castle].owner == kNoHouse;
}

// aiScratch is set per province by BeginIndependentsPhase. The range check also covers castles
// without a province, and RunJointOperation relies on it before it indexes Kuni.
bool MayActThisSeason(uint16_t castle) {
    const uint8_t province = GetCastleProvince(castle);
    return province < kKuniCount && Kuni[province].aiScratch != 0;
}

int LevelAndTerrain(uint16_t castle) {
    return Siro[castle].level + Siro[castle].terrain;
}

template <typename Fn>
void ForEachLink(uint16_t castle, Fn fn) {
    for (uint16_t link : Siro[castle].links) {
        const uint16_t t = GetLinkedCastle(link);
        if (t < kSiroCount) fn(t, link);
    }
}

// The castle marked attackable with the smallest value by `value`, skipping zero values.
template <typename Value>
uint16_t SmallestAttackable(Value value) {
    // Strict comparison keeps the lowest castle number on ties. A value function returns 0 to
    // leave a castle out.
    uint16_t best = kNoCastle;
    int bestValue = 0;
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].actionFlag != ConnectedAttackable) continue;
        const int v = value(uint16_t(c));
        if (v > 0 && (best == kNoCastle || v < bestValue)) {
            best = uint16_t(c);
            bestValue = v;
        }
    }
    return best;
}

// The attackable castle with the largest non-zero value below `limit`.
template <typename Value>
uint16_t LargestAttackableBelow(int limit, Value value) {
    uint16_t best = kNoCastle;
    int bestValue = 0;
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].actionFlag != ConnectedAttackable) continue;
        const int v = value(uint16_t(c));
        if (v > 0 && v < limit && v > bestValue) {
            best = uint16_t(c);
            bestValue = v;
        }
    }
    return best;
}

// Independent castles count half as much again, so 120 independent soldiers weigh 180 and a castle
// of 200 may attack them, while one of 170 must win the draw in SingleTarget.
int SingleValue(uint16_t castle) {
    const int soldiers = SumCastleSoldiers(castle);
    return Independent(castle) ? soldiers * 3 / 2 : soldiers;
}

// Prefers the strongest garrison it can beat, then a risk on the weakest one, then an unmanned
// castle. The caller must pass own above zero because it divides the ratio below.
uint16_t SingleTarget(int own) {
    uint16_t target = LargestAttackableBelow(own, SingleValue);
    if (target != kNoCastle) return target;
    target = SmallestAttackable(SingleValue);
    if (target != kNoCastle) {
        const int value = SingleValue(target);
        // The first search wants a value strictly below own, so this catches an equal one.
        if (own >= value) return target;
        // The chance falls as the ratio rises: 200 soldiers against a value of 240 give ratio 120,
        // and the attack goes ahead on a draw below 30. At 150 no draw is low enough.
        const int ratio = value * 100 / own;
        if (ratio <= 150 && RandomUpTo(100) < 150 - ratio) return target;
    }
    // Reached when no attackable castle has soldiers or the draw failed. Manned castles return 0
    // and drop out, and so does an empty castle whose level and terrain sum to 0.
    return SmallestAttackable([](uint16_t c) {
        if (SumCastleSoldiers(c) > 0) return 0;
        const int v = LevelAndTerrain(c);
        return Independent(c) ? v * 3 / 2 : v;
    });
}

// Same order of preference as SingleTarget, but with plain soldier counts and no extra weight for
// independent castles.
uint16_t JointTarget(int force) {
    if (force < kSoldiersToAttack) return kNoCastle;
    auto soldiers = [](uint16_t c) { return int{SumCastleSoldiers(c)}; };
    uint16_t target = LargestAttackableBelow(force, soldiers);
    if (target != kNoCastle) return target;
    target = SmallestAttackable(soldiers);
    if (target != kNoCastle) {
        // A draw of 0 or 1 only: a joint force turns back just above 148 %.
        const int ratio = soldiers(target) * 100 / force;
        if (ratio < 151 && RandomUpTo(1) < 150 - ratio) return target;
    }
    target = kNoCastle;
    for (int c = 0; c < kSiroCount; ++c)
        if (Siro[c].actionFlag == ConnectedAttackable && SumCastleSoldiers(uint16_t(c)) == 0 &&
            (target == kNoCastle || LevelAndTerrain(uint16_t(c)) < LevelAndTerrain(target)))
            target = uint16_t(c);
    return target;
}

// Takes the mover into the slot of the staging castle; whoever held it takes the mover's place.
void ExchangeInto(uint16_t mover, uint16_t staging, int slot) {
    const uint16_t from = Gun[mover].castle;
    // The slot is looked up afresh for each mover, since an earlier exchange may have shifted the
    // corps or compacted its castle's list.
    const uint16_t fromSlot = FindCorpsGarrisonSlot(mover);
    if (from >= kSiroCount || fromSlot == kNotFound) return;
    const uint16_t held = Siro[staging].garrison[slot];
    Siro[from].garrison[fromSlot] = held;
    Siro[staging].garrison[slot] = mover;
    Gun[mover].castle = staging;
    // The displaced corps may itself be waiting in the joint list. Its castle must be right when
    // its own turn to move comes.
    if (held < kGunCount) Gun[held].castle = from;
    if (from != staging) CompactCastleCorpsLists(from);
}

// Group castles of the province not yet used as staging castles this operation.
bool FreeGroupCastle(uint16_t castle) {
    return Siro[castle].actionFlag == ConnectedGroup && Siro[castle].actionCount == 0;
}

}  // namespace

void MarkConnectedCastles(uint16_t castle, int mode) {
    if (castle >= kSiroCount) return;
    const uint8_t province = GetCastleProvince(castle);
    // Every mark is rewritten, so nothing survives from an earlier call. The walk below changes
    // castles marked ConnectedProvince alone, which confines it to the province and queues each
    // castle at most once.
    for (int c = 0; c < kSiroCount; ++c)
        Siro[c].actionFlag = GetCastleProvince(uint16_t(c)) == province && province != kNoProvince
                                 ? ConnectedProvince
                                 : ConnectedElsewhere;
    const SiroData& origin = Siro[castle];
    const bool typhoon = (SysDat.weatherFlags & kWeatherTyphoon) != 0;
    std::vector<uint16_t> queue{castle};
    Siro[castle].actionFlag = ConnectedGroup;
    // Breadth-first walk by index, because the queue grows inside the loop.
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint16_t from = queue[head];
        // A castle whose first corps has a dormant monto commander still extends the group but
        // opens no attack on its neighbours; another group castle may still mark them.
        const bool dormantGate = LedByDormantMonto(Siro[from].garrison[0]);
        ForEachLink(from, [&](uint16_t t, uint16_t link) {
            // A typhoon closes the sea routes, both for joining the group and for attacking.
            if (typhoon && (link & kLinkSeaRoute)) return;
            SiroData& siro = Siro[t];
            if (siro.actionFlag != ConnectedProvince) return;
            const bool same = siro.owner == origin.owner &&
                              (mode == 1 || siro.independentId == origin.independentId);
            if (same) {
                siro.actionFlag = ConnectedGroup;
                queue.push_back(t);
            } else if (!dormantGate) {
                siro.actionFlag = ConnectedAttackable;
            }
        });
    }
}

void ChooseIndependentTarget(uint16_t corps) {
    if (corps >= kGunCount) return;
    GunData& gun = Gun[corps];
    // Old orders are cleared before any check, so a corps that stops early below is left without a
    // target.
    gun.flags &= uint8_t(~(kAttackOrdered | kJoinsJoint));
    gun.targetCastle = kNoCastle;
    const uint16_t base = gun.castle;
    if (base >= kSiroCount || !MayActThisSeason(base)) return;
    const int own = SumCastleSoldiers(base);
    if (own < kSoldiersToAttack) return;

    MarkConnectedCastles(base, 0);
    const uint16_t target = SingleTarget(own);
    if (target == kNoCastle) return;
    // The first group castle next to the target, passing over full ones: a mover never
    // displaces a corps.
    uint16_t staging = kNoCastle;
    ForEachLink(target, [&](uint16_t t, uint16_t) {
        if (staging == kNoCastle && Siro[t].actionFlag == ConnectedGroup &&
            (t == base || HasFreeGarrisonSlot(t)))
            staging = t;
    });
    if (staging == kNoCastle) return;
    if (staging != base) MoveCorpsBetweenCastles(corps, base, staging);
    gun.targetCastle = target;
    gun.flags |= kAttackOrdered;
}

void RunJointOperation(uint16_t corps) {
    if (corps >= kGunCount || Gun[corps].castle >= kSiroCount) return;
    const uint16_t base = Gun[corps].castle;
    const uint8_t province = GetCastleProvince(base);
    // Also rejects an invalid province before Kuni[province] is read below.
    if (!MayActThisSeason(base)) return;
    HighlightProvince(province, 3);

    MarkConnectedCastles(base, 1);
    std::vector<uint16_t> listed;
    for (int c = Kuni[province].firstCastle; c <= Kuni[province].lastCastle && c < kSiroCount;
         ++c) {
        // Cleared before the group test, so marks of an earlier joint operation in this province
        // are gone for all its castles. GrowCastle uses the same counter, which is free again once
        // growth is over.
        Siro[c].actionCount = 0;
        if (Siro[c].actionFlag != ConnectedGroup) continue;
        for (uint16_t g : Siro[c].garrison)
            if (g < kGunCount && Gun[g].members[0] != kNoGeneral && !LedByDormantMonto(g) &&
                int(listed.size()) < kJointCorpsMax)
                listed.push_back(g);
    }
    // The strongest corps go first and ties keep castle and slot order. Corps of 200, 150, 100 and
    // 80 make one force of 450 and a second of 80, which is too weak for a target.
    std::stable_sort(listed.begin(), listed.end(), [](uint16_t a, uint16_t b) {
        return SumCorpsSoldiers(a) > SumCorpsSoldiers(b);
    });

    while (!listed.empty()) {
        const size_t movers = std::min<size_t>(kForceSize, listed.size());
        int force = 0;
        for (size_t i = 0; i < movers; ++i) force += SumCorpsSoldiers(listed[i]);
        const uint16_t target = JointTarget(force);
        uint16_t staging = kNoCastle;
        if (target == kNoCastle) {
            // Without a target the force gathers in the unused group castle with the lowest level
            // plus terrain.
            for (int c = 0; c < kSiroCount; ++c)
                if (FreeGroupCastle(uint16_t(c)) &&
                    (staging == kNoCastle ||
                     LevelAndTerrain(uint16_t(c)) < LevelAndTerrain(staging)))
                    staging = uint16_t(c);
            if (staging == kNoCastle) return;  // the rest keep their marks and the highlight
        } else {
            ForEachLink(target, [&](uint16_t t, uint16_t) {
                // The last free group castle among the target's links wins, whereas
                // ChooseIndependentTarget takes the first.
                if (FreeGroupCastle(t)) staging = t;
            });
            if (staging == kNoCastle) break;
            Siro[target].actionCount = 1;
            // Takes the target out of the attackable castles, so the next force has to choose
            // another.
            Siro[target].actionFlag = ConnectedProvince;
        }
        Siro[staging].actionCount = 1;
        for (size_t i = 0; i < movers; ++i) {
            // Movers fill slots 0 to 2 in order of strength.
            ExchangeInto(listed[i], staging, int(i));
            GunData& gun = Gun[listed[i]];
            // Dropping kJoinsJoint keeps JoinAll from starting another operation for this corps.
            gun.flags = uint8_t((gun.flags | kAttackOrdered) & ~kJoinsJoint);
            gun.targetCastle = target;
        }
        RegroupIndependentCorps(staging);
        RegroupMontoCorps(staging);
        listed.erase(listed.begin(), listed.begin() + movers);
        // A listed corps left in the staging castle may have been regrouped away.
        std::erase_if(listed, [](uint16_t c) { return Gun[c].members[0] == kNoGeneral; });
    }
    for (uint16_t c : listed) {
        Gun[c].flags = 0;
        Gun[c].targetCastle = kNoCastle;
    }
    HighlightProvince(province, 4);
}
