/*
 * Moves one of the player's corps between two of his own castles, for gold, CP and fatigue.
 * BeginDomainMove records the starting province, PickDomainMoveCorps measures and lights the
 * reachable castles, and PickDomainMoveCastle checks the target, asks and carries out the move.
 * The choice lives in movePick between these calls, so a castle pick needs an accepted corps pick
 * before it. Focus may wander to other provinces meanwhile; the restore and closing functions
 * bring it back to the start.
 */
#include "rules/domain_move_command.h"

#include <algorithm>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/march_distances.h"
#include "data/province_rules.h"
#include "rules/command_list_functions.h"
#include "rules/command_list_marks.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t kPickSelectable = 0;

// The move being chosen: where the command started, and the corps and its castle.
struct MovePick {
    uint8_t startProvince = kNoProvince;
    uint16_t origin = kNoCastle;
    uint16_t corps = kNoCorps;
};
MovePick movePick;

void DrawProvince(uint8_t province, int state) {
    if (province < kKuniCount) View().DrawProvinceOverlay(province, state);
}

// The province becomes current: the old one back in its own look, the new one highlighted.
void MakeCurrent(uint8_t province) {
    const uint8_t old = Display.CurrentProvince;
    // The province being left is redrawn from its stored displayState, which is why highlighting
    // never writes ProvinceHeld into that field.
    if (old < kKuniCount) DrawProvince(old, Kuni[old].displayState);
    Display.CurrentProvince = province;
    DrawProvince(province, ProvinceHeld);
}

// A lit province other than the current one becomes current; the list frames its castles on
// the castle map only in the start province, where its rows are.
void FocusProvince(uint8_t province) {
    if (province >= kKuniCount || province == Display.CurrentProvince) return;
    // A neutral province holds no castle the corps can reach, so it cannot take the focus while a
    // target is being chosen.
    if (Kuni[province].displayState == ProvinceNeutral) return;
    View().SetListMapLink(province == movePick.startProvince);
    MakeCurrent(province);
    View().RefreshKuniPalette();
    View().ShowProvinceOnSubMap(province);
}

// Every refused castle pick ends here. An empty text refuses without a message, as when the player
// cancels the confirmation.
int RefuseCastle(const std::string& text) {
    if (!text.empty()) View().ShowErrorMessage(text);
    View().ClearCastlePickMarks();
    View().DrawAllCastleIcons();
    return 1;
}

}  // namespace

void BeginDomainMove() {
    CommandListTable[CommandDomainMove] = {.pick = PickDomainMoveCorps,
                                           .unpick = UnpickDomainMoveCorps,
                                           .mapPick = PickDomainMoveCastle,
                                           .restoreFocus = RestoreDomainMoveFocus,
                                           .reset = ResetDomainMove,
                                           .closing = RedrawDomainMove};
    Game.commandNumber = CommandDomainMove;
    SetCommandTitle("［政略：領内移動］");
    const int gold = CostForLevel(MoveCostTable, Daim[SysDat.playerHouse].level);
    // In this command cmdTally carries the gold and cmdCost the CP; PickDomainMoveCastle hands
    // both to PayPlayerCommand in that sense.
    Game.cmdTally = Game.cmdTallyStep = int16_t(gold);
    Game.cmdCost = Game.cmdCostStep = 1;
    Display.ListAltColumns = 0;
    // Only the province is given, so origin and corps return to their none values and a corps from
    // an earlier run cannot be moved by mistake.
    movePick = MovePick{Display.CurrentProvince};
    View().OpenCommandList();
    View().ShowMessage("どの軍団を移動させますか");
}

int PickDomainMoveCorps(int index) {
    const int id = ListEntryId(index);
    if (id < 0 || id >= kGunCount) return 1;
    const uint16_t corps = uint16_t(id);
    const DaimData& house = Daim[SysDat.playerHouse];
    if (Gun[corps].flags & kCorpsActed) {
        View().ShowErrorMessage("行動済みです");
        return 1;
    }
    if (house.cp < Game.cmdCost) {
        View().ShowErrorMessage("ＣＰが、足りません");
        return 1;
    }
    // The tally is signed. Without the clamp, -1 would turn into 4294967295 in the unsigned
    // comparison and no house could afford the move.
    if (uint32_t(house.gold) < uint32_t(std::max<int>(0, Game.cmdTally))) {
        View().ShowErrorMessage("残金が、足りません");
        return 1;
    }
    MarkListEntry(index);
    RedrawCorpsList();
    const uint16_t origin = Gun[corps].castle;
    View().RefreshPalettes();
    ComputeMarchDistances(origin, SysDat.playerHouse);
    // The marks have to be set before the provinces are coloured, because
    // ColourDomainMoveProvinces lights a province by the pickMark of its castles.
    MarkUnreachableCastles(origin);
    ColourDomainMoveProvinces();
    View().DrawAllCastleIcons();
    View().ShowMessage(
        FormatText("%12s軍団を、どこに移動させますか", CommanderText(corps).c_str()));
    movePick.origin = origin;
    movePick.corps = corps;
    View().SetDomainMoveMapClicks(true);
    return 0;
}

int UnpickDomainMoveCorps(int) {
    return 1;
}

int PickDomainMoveCastle(int castle) {
    if (castle < 0 || castle >= kSiroCount || movePick.corps >= kGunCount) return RefuseCastle({});
    const uint16_t k = uint16_t(castle);
    const SiroData& s = Siro[k];
    // The focus moves before the checks below, so a selectable castle that is then refused may
    // still have changed the current province.
    if (s.pickMark == kPickSelectable) FocusProvince(GetCastleProvince(k));
    const std::string name = CastleText(k);
    if (s.owner != SysDat.playerHouse)
        return RefuseCastle(FormatText("%s城は、我家の城ではありません", name.c_str()));
    if (k == movePick.origin) return RefuseCastle(FormatText("%s城は、移動元です", name.c_str()));
    const int cost = s.marchScratch;
    // The closed sea route is a special value in the distance field, tested first so that it gets
    // its own message and is not treated as a fatigue cost.
    if (cost == kMarchTyphoonClosed) return RefuseCastle("台風のため海路が不通です");
    GunData& corps = Gun[movePick.corps];
    // The total must stay below 100. A corps at fatigue 40 can take a march of 59 and arrive at
    // 99, but 60 is refused; the sum stored below therefore fits its byte.
    if (cost >= 100 - corps.fatigue)
        return RefuseCastle(FormatText("%s城までの移動はできません", name.c_str()));
    if (!HasFreeGarrisonSlot(k))
        return RefuseCastle(FormatText("%s城には、すでに３軍団います", name.c_str()));
    if (View().ConfirmDeclined(FormatText("%s城に移動します(疲労%3d)", name.c_str(), cost), "決定",
                               "中止"))
        return RefuseCastle({});
    MoveCorpsBetweenCastles(movePick.corps, movePick.origin, k);
    corps.fatigue = uint8_t(corps.fatigue + cost);
    corps.flags |= kCorpsActed;
    PayPlayerCommand(Game.cmdCost, Game.cmdTally);
    return 0;
}

// A negative number means the pointer is over no province, and the focus then stays where it is.
void HoverDomainMoveProvince(int province) {
    if (province >= 0) FocusProvince(uint8_t(province));
}

void ResetDomainMove() {
    View().ClearCastlePickMarks();
    View().DrawAllCastleIcons();
    View().OpenCommandList();
    View().ShowMessage("どの軍団を移動させますか");
    View().SetDomainMoveMapClicks(false);
}

void RestoreDomainMoveFocus() {
    if (Display.CurrentProvince == movePick.startProvince) return;
    MakeCurrent(movePick.startProvince);
    View().ShowProvinceOnSubMap(movePick.startProvince);
    View().RefreshKuniPalette();
}

void RedrawDomainMove() {
    // The province is set directly, without MakeCurrent, because the whole map is recoloured next
    // and the highlight is drawn after that.
    if (movePick.startProvince < kKuniCount) Display.CurrentProvince = movePick.startProvince;
    View().ColourProvincesByMode(SysDat.playerHouse, 0);
    DrawProvince(Display.CurrentProvince, ProvinceHeld);
    View().RefreshPalettes();
    View().ShowProvinceOnSubMap(Display.CurrentProvince);
}

void ColourDomainMoveProvinces() {
    for (KuniData& k : Kuni) k.displayState = ProvinceNeutral;
    for (uint16_t c = 0; c < kSiroCount; ++c) {
        // One selectable castle is enough to light its province, even if the others there are out
        // of reach.
        if (Siro[c].pickMark != kPickSelectable) continue;
        const uint8_t p = GetCastleProvince(c);
        if (p < kKuniCount) Kuni[p].displayState = ProvinceMarked;
    }
    for (uint8_t p = 0; p < kKuniCount; ++p) DrawProvince(p, Kuni[p].displayState);
    // The highlight is drawn over the current province without touching its displayState, so
    // MakeCurrent can later give it back its marked or neutral look.
    DrawProvince(Display.CurrentProvince, ProvinceHeld);
}
