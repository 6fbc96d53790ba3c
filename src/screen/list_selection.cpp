/*
 * Builds the choices for the running command: it picks generals, castles, corps or provinces
 * around the current province and writes them from the start of the shared list buffer. Each
 * builder clears the buffer, fills entries in order, sets the colour map and finishes by resetting
 * the top index and giving the open list its count. Candidates that the command refuses usually
 * stay in the list with a nonzero type, which changes their colour, rather than being left out.
 * The row text is produced separately from the same buffer, so a builder has to run before the
 * rows are shown.
 */
#include "screen/list_selection.h"

#include <initializer_list>
#include <utility>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "rules/castle_garrison.h"
#include "screen/list_palette.h"

namespace {

constexpr uint8_t kAllegianceOther = 1;

// The castle index is not checked here; callers pass indices that have already been limited to the
// castle table.
bool IsPlayers(uint16_t castle) {
    return Siro[castle].owner == SysDat.playerHouse;
}

// Castles first..last of the current province, clipped to the castle table.
template <class F>
void ForProvinceCastles(F&& f) {
    if (Display.CurrentProvince >= kKuniCount) return;
    const KuniData& k = Kuni[Display.CurrentProvince];
    // Both ends are included, so castles 5 to 8 give four calls. A return inside the callback
    // skips just that castle; the loop goes on.
    for (unsigned c = k.firstCastle; c <= k.lastCastle && c < unsigned(kSiroCount); ++c)
        f(uint16_t(c));
}

template <class F>
void ForLinkedCastles(uint16_t castle, F&& f) {
    if (castle >= kSiroCount) return;
    for (uint16_t link : Siro[castle].links) {
        // The stored link is not used as a castle index directly; GetLinkedCastle turns it into
        // one, and results outside the table are skipped.
        const uint16_t to = GetLinkedCastle(link);
        if (to < kSiroCount) f(to);
    }
}

// The entries filled from index 0; anything past the buffer's end is dropped.
class Filler {
  public:
    // Callers must test for null: once the buffer is full the count stays at its size, so Finish
    // does not report entries that were dropped.
    ListEntry* Next() { return count < kListBufferSize ? &Game.ListBuffer[count++] : nullptr; }
    // The list starts at its top with the filled entries.
    void Finish() const {
        Display.ListTopIndex = 0;
        if (ListClient* list = CommandListClient()) list->SetListItemCount(count);
    }

  private:
    int count = 0;
};

// Every entry empty; the builders differ in which other fields they reset.
void ClearEntries(bool value, bool amount) {
    for (ListEntry& e : Game.ListBuffer) {
        e.id = -1;
        e.type = 0;
        if (value) e.value = 0;
        if (amount) e.amount = 0;
    }
}

void SetColours(std::initializer_list<std::pair<int, uint8_t>> codes) {
    // Only the listed types are written; the other map slots keep what an earlier list put there.
    // Slot 7 is the one marked rows use, so each builder sets it.
    for (auto [type, code] : codes) Game.listColourMap[type] = code;
}

// Returns 1 when the command cannot be used on this general and 0 when it can. Both indices must
// be valid, as no check is made here.
uint8_t GeneralType(uint8_t command, uint16_t general, uint16_t corps) {
    const BusyoData& b = Busyo[general];
    const GunData& d = Gun[corps];
    const bool personal = command == CommandStipendRaise || command == CommandBanishment ||
                          command == CommandRetirement || command == CommandPoaching;
    if (personal && b.status != 0) return 1;
    if (command == CommandPoaching && d.lentBy != kNoHouse) return 1;
    // The limit is inclusive for the age: 44 is refused and 45 accepted.
    if (command == CommandRetirement && b.age < 45) return 1;
    if (command == CommandRecruit && b.soldiers >= SysDat.soldierCap) return 1;
    // Guns may not exceed the general's soldiers, so 30 guns with 30 soldiers is already refused,
    // as is anyone holding 250 stored units.
    if (command == CommandGunPurchase && (b.guns >= b.soldiers || b.guns >= 250)) return 1;
    if ((command == CommandBanishment || command == CommandRetirement) && (d.flags & kCorpsVassal))
        return 1;
    return 0;
}

uint8_t CorpsType(uint8_t command, uint16_t corps, uint16_t castle) {
    const SiroData& s = Siro[castle];
    const uint16_t commander = Gun[corps].members[0];
    const bool ledByHead = commander != kNoGeneral && commander == Daim[SysDat.playerHouse].head;
    // Later tests overwrite earlier ones, so their order is the priority. A full town gives 2, but
    // a castle with a nonzero action count turns that into 1, and the acted flag at the end wins
    // over every case.
    uint8_t type = 0;
    switch (command) {
        case CommandFreeMarket:
            if (s.town == s.townMax) type = 2;
            if (s.actionCount != 0) type = 1;
            break;
        case CommandPoaching:
            // The third garrison slot being taken refuses the corps for poaching, whoever leads
            // it.
            if (s.garrison[2] != kNoCorps) type = 1;
            if (ledByHead) type = 1;
            break;
        case CommandReinforcementRequest:
        case CommandEnvoy:
        case CommandSubordination:
        case CommandVassalage:
        case CommandAllianceBreak:
        case CommandAgitation:
        case CommandCourtEnvoy:
            if (ledByHead) type = 1;
            break;
        case CommandCampaign:
            if (CorpsHasNoEnemyNeighbour(corps)) type = 1;
            break;
        case CommandSabotage:
        case CommandProvisionBurning:
        case CommandEnemyConfusion:
            if (CorpsHasNoPlotTarget(corps)) type = 2;
            break;
        default:
            break;
    }
    if (Gun[corps].flags & kCorpsActed) type = 1;
    return type;
}

}  // namespace

bool CorpsHasNoEnemyNeighbour(uint16_t corps) {
    // An invalid corps counts as having no enemy neighbour, which makes CorpsType refuse a
    // campaign. A castle with no usable links gives the same answer.
    if (corps >= kGunCount) return true;
    bool none = true;
    ForLinkedCastles(Gun[corps].castle, [&](uint16_t c) {
        if (!IsPlayers(c)) none = false;
    });
    return none;
}

bool CorpsHasNoPlotTarget(uint16_t corps) {
    if (corps >= kGunCount) return true;
    bool none = true;
    ForLinkedCastles(Gun[corps].castle, [&](uint16_t c) {
        const SiroData& s = Siro[c];
        // One linked castle that passes all three tests is enough. BuildNeighbourCastleSelection
        // applies the same action flag and allegiance tests, so a change to one belongs in both.
        if (!IsPlayers(c) && s.actionFlag == 0 && s.allegiance == kAllegianceOther) none = false;
    });
    return none;
}

void BuildGeneralSelection() {
    const uint8_t command = Game.commandNumber;
    // Castles are marked first and collected afterwards because several links can lead to the same
    // castle; the mark makes its generals appear once. Old marks must be cleared or earlier
    // choices would leak in.
    for (SiroData& s : Siro) s.tempMark = 0;
    ForProvinceCastles([&](uint16_t c) {
        if (command != CommandPoaching) {
            if (IsPlayers(c)) Siro[c].tempMark = 1;
            return;
        }
        // Poaching looks the other way: castles of other owners in the province, plus those linked
        // to any castle of the province, whoever holds that one.
        if (!IsPlayers(c)) Siro[c].tempMark = 1;
        ForLinkedCastles(c, [](uint16_t to) {
            if (!IsPlayers(to)) Siro[to].tempMark = 1;
        });
    });
    ClearEntries(true, true);
    Filler filler;
    for (uint16_t c = 0; c < kSiroCount; ++c) {
        if (!Siro[c].tempMark) continue;
        for (uint16_t corps : Siro[c].garrison) {
            if (corps >= kGunCount) continue;
            for (int slot = 0; slot < 4; ++slot) {
                const uint16_t g = Gun[corps].members[slot];
                if (g >= kBusyoCount) continue;
                ListEntry* e = filler.Next();
                if (!e) continue;
                e->id = int16_t(g);
                // Slot 0 is the corps commander; FormatGeneralRow prints the commander title when
                // it finds this 1.
                e->value = slot == 0 ? 1 : 0;
                e->type = GeneralType(command, g, corps);
            }
        }
    }
    SetColours({{0, 7}, {1, 6}, {7, 2}});
    filler.Finish();
}

void BuildCastleSelection() {
    const uint8_t command = Game.commandNumber;
    ClearEntries(true, false);
    Filler filler;
    ForProvinceCastles([&](uint16_t c) {
        if (!IsPlayers(c)) return;
        const SiroData& s = Siro[c];
        bool refused = false;
        if (command == CommandCorpsFormation)
            refused = s.garrison[0] == kNoCorps || CountCastleGenerals(c) < 2;
        else if (command == CommandCastleWorks)
            refused = s.actionCount != 0 || s.level >= s.levelMax;
        else if (command == CommandProvisionIncrease)
            refused = s.actionFlag != 0 || s.provisions > 99;
        // Refused castles are listed too, with type 1.
        if (ListEntry* e = filler.Next()) {
            e->id = int16_t(c);
            e->type = refused ? 1 : 0;
        }
    });
    SetColours({{0, 7}, {1, 6}, {2, 2}, {7, 2}});
    filler.Finish();
}

void BuildNeighbourCastleSelection(uint16_t castle) {
    const uint8_t command = Game.commandNumber;
    ClearEntries(true, false);
    Filler filler;
    ForLinkedCastles(castle, [&](uint16_t c) {
        if (IsPlayers(c)) return;
        const SiroData& s = Siro[c];
        const bool refused = s.actionFlag != 0 || s.allegiance != kAllegianceOther ||
                             (command == CommandEnemyConfusion && s.garrison[0] == kNoCorps);
        if (ListEntry* e = filler.Next()) {
            e->id = int16_t(c);
            e->type = refused ? 1 : 0;
        }
    });
    SetColours({{0, 7}, {1, 6}, {2, 6}, {7, 2}});
    filler.Finish();
}

void BuildCorpsSelection() {
    const uint8_t command = Game.commandNumber;
    // Value and amount need no reset, since every entry filled below gets them anew and entries
    // with id -1 are shown as empty rows.
    ClearEntries(false, false);
    Filler filler;
    ForProvinceCastles([&](uint16_t c) {
        if (!IsPlayers(c)) return;
        for (uint16_t corps : Siro[c].garrison) {
            if (corps >= kGunCount) continue;
            ListEntry* e = filler.Next();
            if (!e) return;
            e->id = int16_t(corps);
            e->value = uint8_t(CountCorpsMembers(corps));
            e->amount = int16_t(GetCorpsMilitary(corps));
            e->aux1 = uint8_t(GetCorpsIntellect(corps));
            e->aux2 = uint8_t(GetCorpsPolitics(corps));
            e->type = CorpsType(command, corps, c);
        }
    });
    SetColours({{0, 7}, {1, 6}, {2, 6}, {7, 2}});
    filler.Finish();
}

void BuildProvinceSelection() {
    // The scratch field serves as the mark for linked provinces, so whatever it held before is
    // lost. Commands other than agitation mark nothing and end with an empty list.
    for (KuniData& k : Kuni) k.aiScratch = 0;
    if (Game.commandNumber == CommandAgitation) {
        ForProvinceCastles([](uint16_t c) {
            ForLinkedCastles(c, [](uint16_t to) {
                const uint8_t p = GetCastleProvince(to);
                if (p < kKuniCount) Kuni[p].aiScratch = 1;
            });
        });
    }
    ClearEntries(false, false);
    Filler filler;
    for (uint8_t p = 0; p < kKuniCount; ++p) {
        if (!Kuni[p].aiScratch) continue;
        // Links can lead back into the current province, so it may be listed, but refused.
        // Sentiment must be above 30: 30 is refused and 31 accepted, unless the player already
        // holds the full share.
        const bool refused = p == Display.CurrentProvince || Kuni[p].sentiment <= 30 ||
                             GetProvinceShare(p, SysDat.playerHouse) == 100;
        if (ListEntry* e = filler.Next()) {
            e->id = p;
            e->type = refused ? 1 : 0;
        }
    }
    SetColours({{0, 7}, {1, 6}, {7, 2}});
    filler.Finish();
}
