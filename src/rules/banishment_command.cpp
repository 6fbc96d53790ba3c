/*
 * Lets the player banish generals from a list, one choice after another. A pick marks rows in
 * Game.ListBuffer and raises the running CP cost; ExecuteBanishment finds the choice again through
 * those marks, asks, and pays one CP. It then looks for an empty castle and a free independent
 * corps, draws for rebellion, and passes both to the helper for a corps or for a single general.
 * The castle and corps must be found before the helpers start changing records.
 */
#include <cstring>

#include "data/castle_relations.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "data/succession.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"
#include "rules/season_announcement.h"

// 武将追放: a banished general (or corps) rebels in an empty castle of the province or
// becomes ronin.

namespace {

constexpr char kPrompt[] = "追放する武将を選択して下さい(CP 1)";
// Keeps the stipend within the uint8_t field it is stored in.
constexpr int kMostStipend = 250;

// For a whole corps this has to be its leader, since ExecuteBanishment compares the result with
// members[0]. Marking starts at the leader's row, so his mark comes first.
uint16_t FirstMarkedGeneral() {
    for (const ListEntry& e : Game.ListBuffer)
        if (e.id != -1 && (e.type & kRowMarked)) return uint16_t(e.id);
    return kNoGeneral;
}

void ClearMarks() {
    for (ListEntry& e : Game.ListBuffer) e.type &= uint8_t(~kRowMarked);
}

// The first castle of the province that the player holds with no corps in it.
uint16_t EmptyCastleOfProvince() {
    const KuniData& k = Kuni[Display.CurrentProvince];
    // lastCastle is included. Only garrison slot 0 is tested, which counts on garrison lists
    // without gaps.
    for (unsigned c = k.firstCastle; c <= k.lastCastle && c < unsigned(kSiroCount); ++c)
        if (Siro[c].owner == SysDat.playerHouse && Siro[c].garrison[0] == kNoCorps)
            return uint16_t(c);
    return kNoCastle;
}

void Announce(const char* format, uint16_t general) {
    View().PlaySoundEffect(0);
    View().ShowMessage(Printed(format, BusyoNameText(general).c_str()));
}

// The rebels hold the castle as independent corps n.
void SeizeCastle(uint16_t n, uint16_t castle, uint8_t morale) {
    GunData& corps = Gun[n];
    corps.castle = castle;
    corps.fatigue = 0;
    corps.morale = morale;
    corps.flags = 0;
    SiroData& s = Siro[castle];
    s.garrison[0] = n;
    CompactCastleCorpsLists(castle);
    s.owner = kNoHouse;
    s.independentId = uint8_t(n - kIndependentCorpsFirst);
}

// A general leaving the house's service: his troops go to the house's other corps.
void MakeRonin(uint16_t general) {
    BusyoData& b = Busyo[general];
    b.corps = kNoCorps;
    // The troops are handed out before the general's own counts are reset, or they would be lost.
    DistributeTroops(SysDat.playerHouse, b.soldiers, b.guns);
    b.soldiers = 1;
    b.guns = 0;
    b.debutHouse = kNoHouse;
    // Abilities of 80, 70 and 60 give 211 / 20, a stipend of 10.
    const int stipend = (b.military + b.intellect + b.politics + 1) / 20;
    b.stipend = uint8_t(stipend > kMostStipend ? kMostStipend : stipend);
    LowerLoyaltyAfterBanishment(SysDat.playerHouse, b.loyalty);
}

void LeaveHouse(uint16_t corps) {
    // Read before disbanding, because the castle's list is compacted after the corps has gone.
    const uint16_t castle = Gun[corps].castle;
    DisbandCorps(SysDat.playerHouse, corps, castle);
    if (castle < kSiroCount) CompactCastleCorpsLists(castle);
}

void BanishCorps(uint16_t general, uint16_t k, uint16_t castle, uint16_t n, bool rebels) {
    LeaveHouse(k);
    if (rebels) {
        Announce("%12s軍団は、叛乱を起こしました", general);
        // The whole record moves to the independent number n, members included, so each member's
        // corps must be renumbered below.
        std::swap(Gun[k], Gun[n]);
        SeizeCastle(n, castle, Kuni[GetCastleProvince(castle)].recruitMorale);
        for (uint16_t m : Gun[n].members) {
            if (m >= kBusyoCount) continue;
            Busyo[m].corps = n;
            Busyo[m].stipend = 0;
            LowerLoyaltyAfterBanishment(SysDat.playerHouse, Busyo[m].loyalty);
        }
        return;
    }
    Announce("%12s軍団は、牢人になりました", general);
    for (int i = 0; i < 4; ++i) {
        // The members are read after LeaveHouse, so disbanding must leave them in the record. Each
        // one made ronin lowers the house's loyalty again.
        const uint16_t m = Gun[k].members[i];
        if (m >= kBusyoCount) continue;
        Gun[k].members[i] = kNoGeneral;
        MakeRonin(m);
    }
}

void BanishGeneral(uint16_t general, uint16_t k, uint16_t castle, uint16_t n, bool rebels) {
    const uint16_t slot = FindCorpsMemberSlot(general);
    if (slot != kNotFound) Gun[k].members[slot] = kNoGeneral;
    if (rebels) {
        Announce("%12sは、叛乱を起こしました", general);
        // The old corps is put in order after its slot was emptied above; the rebel starts alone
        // in slot 0 of corps n.
        ReorderCorpsMembers(k);
        GunData& corps = Gun[n];
        corps.members[0] = general;
        for (int i = 1; i < 4; ++i) corps.members[i] = kNoGeneral;
        SeizeCastle(n, castle, Kuni[Display.CurrentProvince].recruitMorale);
        BusyoData& b = Busyo[general];
        b.corps = n;
        b.stipend = 0;
        LowerLoyaltyAfterBanishment(SysDat.playerHouse, b.loyalty);
        return;
    }
    Announce("%12sは、牢人になりました", general);
    MakeRonin(general);
    ReorderCorpsMembers(k);
}

}  // namespace

void BeginBanishment() {
    StartListCommand({18, "［軍備：武将追放］", 0, 0, 0, 1, 0, kPrompt});
}

int PickBanishmentGeneral(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e) return 1;
    const uint16_t general = uint16_t(e->id);
    const BusyoData& b = Busyo[general];
    // Only the first reason that applies is shown, and a refusal leaves cost and marks untouched.
    const char* refusal = nullptr;
    // The CP of earlier banishments is paid already: one more needs one more CP.
    if (PlayerDaim().cp < Game.cmdCostStep)
        refusal = "ＣＰが、足りません";
    else if (b.corps < kGunCount && (Gun[b.corps].flags & kCorpsVassal))
        refusal = "臣従武将は、追放できません";
    else if (b.status != 0)
        refusal = "当主・世継武将は、追放できません";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    Game.cmdCost = int16_t(Game.cmdCost + 1);
    if (b.corps < kGunCount && Gun[b.corps].members[0] == general) {
        // A corps has at most four members, so four rows from the leader's are enough. The corps
        // is compared on each, so with three members the fourth row stays unmarked.
        for (int i = index; i < index + 4 && i < kListBufferSize; ++i) {
            ListEntry& row = Game.ListBuffer[i];
            if (row.id != -1 && Busyo[uint16_t(row.id)].corps == b.corps) row.type |= kRowMarked;
        }
        View().FillGeneralRows();
        View().ShowGeneralListFooter();
    } else {
        e->type |= kRowMarked;
        RedrawGeneralPick(index);
    }
    return 0;
}

int UnpickBanishmentGeneral(int) {
    return 1;
}

int ExecuteBanishment() {
    const uint16_t general = FirstMarkedGeneral();
    if (general == kNoGeneral) return 1;
    const uint16_t k = Busyo[general].corps;
    const bool wholeCorps = k < kGunCount && Gun[k].members[0] == general;
    const std::string name = BusyoNameText(general);
    const std::string ask =
        Printed(wholeCorps ? "%12s軍団を追放しますか" : "%12sを追放しますか", name.c_str());
    // Declining drops the running cost and all marks, and no CP is paid.
    if (View().ConfirmDeclinedOn(View().CommandListWindow(), ask) != 0) {
        Game.cmdCost = 0;
        ClearMarks();
        View().FillGeneralRows();
        View().ShowGeneralListFooter();
        return 1;
    }
    DaimData& d = PlayerDaim();
    if (d.cp > 0) d.cp = uint8_t(d.cp - 1);
    View().RefreshDaimPalette();
    // Looked up while the banished corps still stands in its own castle, so the castle it leaves
    // does not count as empty.
    const uint16_t castle = EmptyCastleOfProvince();
    const uint16_t n = AllocateCorps(kNoHouse);
    // Low loyalty makes rebellion likelier: at loyalty 50 a draw up to 148 rebels, at loyalty 100
    // only up to 98. Without a castle or a free corps there is no draw.
    const bool rebels = castle != kNoCastle && n != kNotFound &&
                        RandomUpTo(1999) + 1 < 200 - Busyo[general].loyalty;
    // A general in no corps becomes ronin whatever the draw said.
    if (k >= kGunCount) {
        MakeRonin(general);
    } else if (wholeCorps) {
        BanishCorps(general, k, castle, n, rebels);
    } else {
        BanishGeneral(general, k, castle, n, rebels);
    }
    // A rebellion costs a point of prestige without a further draw; otherwise a draw of 49 or less
    // does. Prestige is not taken below 1.
    if ((rebels || RandomUpTo(99) <= 49) && d.prestige > 1) d.prestige = uint8_t(d.prestige - 1);
    MarkCastleRelations(SysDat.playerHouse);
    // The list is rebuilt, not just repainted, since its generals have changed; the prompt then
    // returns for the next pick.
    RebuildGeneralList();
    View().ShowPause(20);
    View().ShowMessage(kPrompt);
    RefreshAfterAction();
    return 0;
}

// Each general in the house's corps loses a tenth of the banished one's loyalty: 85 costs 8, so 60
// becomes 52. Anyone at 8 or less ends at 1, which also keeps the unsigned value from wrapping.
void LowerLoyaltyAfterBanishment(uint8_t house, int loyalty) {
    if (house >= kDaimCount) return;
    const int loss = loyalty / 10;
    for (uint16_t corps : Daim[house].corpsList) {
        if (corps >= kGunCount) continue;
        for (uint16_t m : Gun[corps].members) {
            if (m >= kBusyoCount) continue;
            BusyoData& b = Busyo[m];
            b.loyalty = b.loyalty <= loss ? 1 : uint8_t(b.loyalty - loss);
        }
    }
}
