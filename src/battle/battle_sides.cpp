/*
 * Settles which house fights on which side and shows the texts and map views around a battle.
 * SetUpBattleSides fills the side indexes, houses, names and watch mode from the castle's records,
 * so it has to run before the message and map functions, which read those values from Battle. The
 * two map functions change shared Display state for the length of a refresh and put the current
 * province back before they return.
 */
#include "battle/battle_sides.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "data/castle_relations.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "rules/game_view.h"

namespace {

// The owner of the castle the first attacking corps set out from.
uint8_t AttackingHouse() {
    // The chain runs from the castle's first attacking corps to that corps' own castle and then to
    // its owner. A number out of range at either step gives kNoHouse, so the tables are not read
    // past their ends.
    const uint16_t corps = Siro[Battle.castle].attackers[0];
    if (corps >= kGunCount || Gun[corps].castle >= kSiroCount) return kNoHouse;
    return Siro[Gun[corps].castle].owner;
}

}  // namespace

const char* BattleCastleName() {
    static char name[8];
    std::memcpy(name, Siro[Battle.castle].name, 7);
    name[7] = 0;
    return name;
}

std::string BattleGeneralName(int general) {
    std::string name(Busyo[general].name, strnlen(Busyo[general].name, 12));
    FormatBusyoName(name);
    return name;
}

void SetBattleSideName(int side, uint8_t house) {
    BattleSide& s = Battle.sides[side];
    const std::string text =
        house == kNoHouse ? std::string("独立勢力")
                          : FormatFieldLine(sizeof s.name, "%8s軍", HouseHeadName(house).c_str());
    // Clearing all of the field and then copying at most one byte less than its size keeps the
    // name terminated, even when the text is cut.
    std::memset(s.name, 0, sizeof s.name);
    std::memcpy(s.name, text.data(), std::min(text.size(), sizeof s.name - 1));
}

std::string BattleSideHouseText(int side) {
    const BattleSide& s = Battle.sides[side];
    std::string name(s.name, strnlen(s.name, sizeof s.name));
    static const std::string kArmy = "軍";
    // Just the ending is compared, so the independents' name, which has no such ending, comes back
    // whole.
    if (name.size() >= kArmy.size() &&
        name.compare(name.size() - kArmy.size(), kArmy.size(), kArmy) == 0)
        name.resize(name.size() - kArmy.size());
    return name;
}

void SetUpBattleSides(BattleView*) {
    const uint8_t defender = Siro[Battle.castle].owner;
    const uint8_t attacker = AttackingHouse();
    const uint8_t player = SysDat.playerHouse;
    // The player's house lands on side 0 whether it attacks or defends, which the field orders in
    // the window rely on. With no player involved, the attacker gets side 0.
    Battle.defenderSide = defender == player ? 0 : 1;
    Battle.attackerSide = uint8_t(1 - Battle.defenderSide);
    Battle.sides[Battle.attackerSide].house = attacker;
    Battle.sides[Battle.defenderSide].house = defender;
    SetBattleSideName(Battle.attackerSide, attacker);
    SetBattleSideName(Battle.defenderSide, defender);
    Battle.watchMode = attacker == player   ? WatchAttacking
                       : defender == player ? WatchDefending
                                            : WatchNone;
}

void AnnounceBattle(BattleView* view) {
    char text[160];
    std::snprintf(text, sizeof text, "%8sが、%6s城に攻め込みました", AttackerSide().name,
                  BattleCastleName());
    View().ShowMessage(text);
    view->ShowBattlePause();
}

void MarkBattleProvince(int displayState) {
    View().DrawProvinceOverlay(Battle.province, displayState);
}

void ShowBattleOpening(BattleView* view) {
    if (Battle.watchMode == WatchNone) return;
    // The palettes and sub map are refreshed with the battle's province as the current one, then
    // the old one returns. MapRecolourHold stays at 1 until RefreshAfterBattle drops it.
    const uint8_t current = Display.CurrentProvince;
    Display.CurrentProvince = uint8_t(Battle.province);
    Display.MapRecolourHold = 1;
    View().RefreshPalettes();
    View().ShowProvinceOnSubMap(Battle.province);
    char text[160];
    std::snprintf(
        text, sizeof text,
        Battle.watchMode == WatchAttacking ? "%6s城に攻め込みました" : "%6s城に攻め込まれました",
        BattleCastleName());
    View().ShowMessage(text);
    view->ShowBattlePause();
    Display.CurrentProvince = current;
}

void RefreshAfterBattle(BattleView* view) {
    if (Battle.watchMode == WatchNone) return;
    // The hold is lifted for the full refresh and the marks, then set again before the palettes
    // are refreshed for the battle's province.
    Display.MapRecolourHold = 0;
    View().RefreshAllViews();
    MarkBattleProvince(ProvinceHeld);
    MarkCastleRelations(SysDat.playerHouse);
    Display.MapRecolourHold = 1;
    const uint8_t current = Display.CurrentProvince;
    Display.CurrentProvince = uint8_t(Battle.province);
    View().RefreshPalettes();
    View().ShowProvinceOnSubMap(Battle.province);
    view->ShowBattlePause();
    Display.CurrentProvince = current;
}
