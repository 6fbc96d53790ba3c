#include "rules/campaign_resolution.h"

#include <algorithm>

#include "battle/battle_retreat.h"
#include "battle/battle_sequence.h"
#include "data/castle_relations.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "media/sound_cues.h"
#include "rules/game_view.h"
#include "rules/reinforcement_return.h"

namespace {

constexpr uint8_t kAttackOrdered = 0x01;
constexpr int kFatigueMax = 100;

// Into the last attacking slot of the target, both castles' lists compacted. A full attacking
// list would lose the corps written over: the corps stays at home instead.
bool JoinAttackers(uint16_t corps, uint16_t from, uint16_t target) {
    if (FindAttackerSlot(target, kNoCorps) == kNotFound) return false;
    const uint16_t slot = FindCorpsGarrisonSlot(corps);
    if (slot != kNotFound) Siro[from].garrison[slot] = kNoCorps;
    CompactCastleCorpsLists(target);
    Siro[target].attackers[2] = corps;
    CompactCastleCorpsLists(from);
    CompactCastleCorpsLists(target);
    return true;
}

// A battle that ended with neither side giving way leaves its attackers at the castle: they go
// home, or next to it when home has filled meanwhile, so that every corps stands in a garrison.
void SendHomeUndecidedAttackers(uint16_t castle) {
    for (uint16_t& slot : Siro[castle].attackers) {
        const uint16_t corps = slot;
        if (corps >= kGunCount) continue;
        const uint16_t home = Gun[corps].castle;
        if (PlaceInGarrison(corps, home) ||
            (home < kSiroCount && PlaceInGarrison(corps, FindRetreatCastle(home))))
            slot = kNoCorps;
    }
    CompactCastleCorpsLists(castle);
}

void Fight(TWindow* parent, uint16_t castle) {
    StartBattle(parent, castle);
    SendHomeUndecidedAttackers(castle);
}

bool Fatigued(uint16_t corps, int cost) {
    return Gun[corps].fatigue + cost > kFatigueMax;
}

// Every corps of the castle that shares the order marches, in garrison order.
void AdvanceJointAttack(TWindow* parent, uint16_t from, uint16_t target) {
    for (int i = 0; i < 3; ++i) {
        const uint16_t corps = Siro[from].garrison[i];
        if (corps >= kGunCount) continue;
        GunData& gun = Gun[corps];
        if (!(gun.flags & kAttackOrdered) || gun.targetCastle != target) continue;
        gun.flags &= uint8_t(~kAttackOrdered);
        gun.targetCastle = kNoCastle;
        const int cost = GetMarchCost(from, target, kNoHouse);
        if (Fatigued(corps, cost) || FindAttackerSlot(target, kNoCorps) == kNotFound) continue;
        gun.fatigue = uint8_t(gun.fatigue + cost);
        Siro[from].garrison[i] = kNoCorps;
        Siro[target].attackers[2] = corps;
        CompactCastleCorpsLists(target);
    }
    CompactCastleCorpsLists(from);
    if (Siro[target].attackers[0] != kNoCorps) Fight(parent, target);
}

void AdvanceSingleAttack(TWindow* parent, uint16_t corps, uint16_t from, uint16_t target) {
    GunData& gun = Gun[corps];
    gun.flags &= uint8_t(~kAttackOrdered);
    gun.targetCastle = kNoCastle;
    const int cost = GetMarchCost(from, target, kNoHouse);
    if (Fatigued(corps, cost) || !JoinAttackers(corps, from, target)) return;
    gun.fatigue = uint8_t(gun.fatigue + cost);
    Fight(parent, target);
}

}  // namespace

void AdvanceIndependentAttack(TWindow* parent, uint16_t corps) {
    if (corps >= kGunCount) return;
    const uint16_t from = Gun[corps].castle, target = Gun[corps].targetCastle;
    if (target >= kSiroCount || from >= kSiroCount) return;
    const uint8_t province = GetCastleProvince(from);
    if (province < kKuniCount && Kuni[province].independentFlag)
        AdvanceJointAttack(parent, from, target);
    else
        AdvanceSingleAttack(parent, corps, from, target);
}

void AdvanceHouseAttacks(TWindow* parent, uint8_t house) {
    MarkCastleRelations(house);
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = Daim[house].corpsList[i];
        if (corps >= kGunCount) continue;
        GunData& gun = Gun[corps];
        const uint16_t from = gun.castle, target = gun.targetCastle;
        if (gun.members[0] == kNoGeneral || target >= kSiroCount) continue;
        // An order against a castle that has become the house's own, an ally's or one of
        // its camp is dropped.
        if (Siro[target].allegiance != kAllegianceOther || from >= kSiroCount ||
            !JoinAttackers(corps, from, target)) {
            gun.targetCastle = kNoCastle;
            continue;
        }
        gun.fatigue =
            uint8_t(std::min(kFatigueMax, gun.fatigue + GetMarchCost(from, target, house)));
    }
    const uint8_t player = SysDat.playerHouse;
    for (uint16_t castle = 0; castle < kSiroCount; ++castle) {
        if (Siro[castle].attackers[0] == kNoCorps) continue;
        // The player's castle is fought with the relations seen from the player's side.
        const bool players = Siro[castle].owner == player;
        if (players) MarkCastleRelations(player);
        Fight(parent, castle);
        if (players) MarkCastleRelations(house);
    }
}

void ResolveCampaigns(TWindow* parent) {
    if (Game.turnEnabled != 1) return;
    View().PlayMusicTrack(MusicCampaign);
    SysDat.phase = 6;
    Display.MapRecolourHold = 0;
    View().RefreshYearPalette();
    Game.messagePrefix[0] = '\0';
    const uint8_t player = SysDat.playerHouse;
    Game.currentHouse = player;
    MarkCastleRelations(player);

    for (uint16_t corps : SysDat.independentOrder)
        if (corps < kGunCount && (Gun[corps].flags & kAttackOrdered))
            AdvanceIndependentAttack(parent, corps);
    // Every house fights before any lent corps goes home.
    for (uint8_t house : SysDat.houseOrder)
        if (house < kDaimCount && Daim[house].head != kNoGeneral)
            AdvanceHouseAttacks(parent, house);
    for (uint8_t house : SysDat.houseOrder)
        if (house < kDaimCount && Daim[house].head != kNoGeneral) ReturnReinforcements(house);
    for (GunData& gun : Gun)
        if (gun.members[0] == kNoGeneral) gun.lentBy = kNoHouse;

    MarkCastleRelations(player);
    View().ShowMessage("");
}
