/*
 * Fills the cells of the daimyo list and decides which houses can be picked. BuildDaimyoSelection
 * runs RefusalFor on the other houses that have a head and stores the outcome in Game.ListBuffer;
 * FormatDaimyoRow turns those entries into text, and TryPickDaimyoRow answers a pick from the same
 * entries. The buffer must therefore be built before those two run, and again when the command or
 * the records change. FillDaimyoListRows takes a separate path: it writes cells straight from the
 * records and leaves the buffer alone.
 */
#include "screen/daimyo_rows.h"

#include <string>

#include "data/castle_relations.h"
#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "rules/house_cost_tables.h"
#include "rules/reason_texts.h"
#include "screen/daim_list.h"
#include "screen/message_line.h"

namespace {

constexpr size_t kCellBytes = 160;
// The bit lies above the row types 125-127, so a marked row cannot be mistaken for one of them.
constexpr uint8_t kMarked = 0x80;
enum : uint8_t {
    RowSubordinate = 125,
    RowDestroyed = 126,
    RowOwnHouse = 127,
};
enum : uint8_t { CellRed = 2, CellYellow = 6, CellWhite = 7 };

const char* const kRelationNames[6] = {"－－", "絶交", "険悪", "平常", "親密", "盟友"};
const char* const kStandingNames[4] = {"－", "同", "従", "主"};

bool HasHead(int h) {
    return Daim[h].head < kBusyoCount;
}

// The first 6 bytes of the house head's name.
std::string FamilyName(int h) {
    if (h < 0 || h >= kDaimCount || !HasHead(h)) return std::string(6, ' ');
    return std::string(Busyo[Daim[h].head].name, 6);
}

std::string WideFamilyName(int h) {
    std::string name = FamilyName(h);
    FormatBusyoName(name);
    return name;
}

// Turns a relation of 1-100 into a class of 1-5 in steps of 20: 20 gives 1, 21 gives 2, 100 gives
// 5. Relation 0 also gives 1, as the division rounds toward zero.
int RelationClass(int relation) {
    return (relation - 1) / 20 + 1;
}

// The neighbours of the player's house get scratchMark.
void MarkNeighbourHouses(uint8_t player) {
    // Marks from an earlier run are cleared first; a house that is no longer adjacent would
    // otherwise still count as a neighbour.
    for (DaimData& d : Daim) d.scratchMark = 0;
    for (const SiroData& s : Siro) {
        if (s.owner != player) continue;
        for (uint16_t link : s.links) {
            const uint16_t c = GetLinkedCastle(link);
            if (c < kSiroCount && Siro[c].owner < kDaimCount) Daim[Siro[c].owner].scratchMark = 1;
        }
    }
}

// The first failing test of the running command for house h; 0 when it passes all.
uint8_t RefusalFor(uint8_t player, int h) {
    const DaimData& me = Daim[player];
    const DaimData& d = Daim[h];
    // The cap keeps gold above 0x7FFFFFFF from turning negative in the int comparisons with the
    // costs.
    const int gold = int(me.gold > 0x7FFFFFFF ? 0x7FFFFFFF : me.gold);
    const auto costSum = [&](const HouseCostTable& t) {
        return CostForLevel(t, me.level) + CostForLevel(t, d.level);
    };
    const bool neighbour = d.scratchMark != 0;
    const bool done = d.diplomacyDone != 0;
    // The first failure wins, so the order of the tests decides which message a house with several
    // obstacles gets.
    switch (Game.commandNumber) {
        case CommandReinforcementRequest:
            if (!neighbour) return ReasonCastleNotAdjacent;
            if (d.overlord != player) return ReasonNotOurSubordinate;
            return done ? ReasonAlreadyNegotiated : 0;
        case CommandEnvoy:
            if (costSum(EnvoyCostTable) > gold) return ReasonNoGold;
            return done ? ReasonAlreadyNegotiated : 0;
        case CommandSubordination:
            if (!neighbour) return ReasonCastleNotAdjacent;
            if (d.overlord == player) return ReasonSubordinateHouse;
            // A house that is its own overlord is independent; a different overlord here is a
            // third house, as the player was ruled out one line above.
            if (d.overlord != h) return RowSubordinate;
            // The limit is rounded down: with 901 for the player, a house of 450 passes and one of
            // 451 is refused. Vassalage below allows only a third, here 300.
            if (d.kokudaka > me.kokudaka / 2) return ReasonKokudakaTooLow;
            if (costSum(SubordinationCostTable) > gold) return ReasonNoGold;
            if (done) return ReasonAlreadyNegotiated;
            // A new relation needs a treaty slot: either the one this house already holds or a
            // free one, which is stored as kNoHouse.
            if (FindAllySlot(player, uint8_t(h)) == kNotFound &&
                FindAllySlot(player, kNoHouse) == kNotFound)
                return ReasonEightRelations;
            return 0;
        case CommandVassalage:
            if (!neighbour) return ReasonCastleNotAdjacent;
            if (d.overlord != player) return ReasonNotOurSubordinate;
            if (d.kokudaka > me.kokudaka / 3) return ReasonKokudakaTooLow;
            // The corps of both houses are counted together; a sum of exactly 64 still passes.
            if (CountDaimyoCorps(player) + CountDaimyoCorps(uint8_t(h)) > 64)
                return ReasonTooManyCorps;
            if (costSum(VassalageCostTable) > gold) return ReasonNoGold;
            return done ? ReasonAlreadyNegotiated : 0;
        case CommandAllianceBreak:
            if (GetAllianceKind(uint8_t(h)) == 0) return ReasonNotAllied;
            // The price depends on the player's level alone, unlike the costs above, which add the
            // amounts for both houses' levels.
            if (gold < CostForLevel(AllianceBreakCostTable, me.level)) return ReasonNoGold;
            return done ? ReasonAlreadyNegotiated : 0;
        default:
            return 0;
    }
}

void PutCell(int h, const std::string& text, uint8_t colour) {
    if (DaimListClient* list = DaimyoListClient()) list->SetDaimListCell(h, text, colour);
}

}  // namespace

void BuildDaimyoSelection() {
    const uint8_t player = SysDat.playerHouse;
    const uint8_t command = Game.commandNumber;
    // Only these commands test the neighbour mark, and two of them compare kokudaka, so both are
    // brought up to date before the first house is tested.
    if (command == CommandReinforcementRequest || command == CommandSubordination ||
        command == CommandVassalage) {
        for (int h = 0; h < kDaimCount; ++h) UpdateDaimyoKokudaka(uint8_t(h));
        MarkNeighbourHouses(player);
    }
    for (int h = 0; h < kDaimCount; ++h) {
        ListEntry& e = Game.ListBuffer[h];
        e = ListEntry{-1, 0, 0, 0, CellWhite, 0};
        if (!HasHead(h)) {
            e.type = RowDestroyed;
            e.aux1 = CellRed;
            continue;
        }
        e.id = int16_t(Daim[h].head);
        e.value = player < kDaimCount ? uint8_t(RelationClass(Daim[player].relations[h])) : 0;
        e.amount = int16_t(GetHouseStanding(uint8_t(h)));
        if (h == player) {
            e.type = RowOwnHouse;
            e.value = 0;
            e.aux1 = CellYellow;
            continue;
        }
        // Without a valid player house there is nothing to test against, and the row stays white
        // with type 0.
        if (player >= kDaimCount) continue;
        const uint8_t code = RefusalFor(player, h);
        if (code == 0) continue;
        e.type = code;
        e.aux1 = code == ReasonAlreadyNegotiated ? CellYellow : CellRed;
    }
}

void FormatDaimyoRow() {
    for (int h = 0; h < kDaimCount; ++h) {
        const ListEntry& e = Game.ListBuffer[h];
        std::string text;
        if (!HasHead(h)) {
            text = "-------- ---- --";
        } else if (h == SysDat.playerHouse) {
            text = FormatFieldLine(kCellBytes, "%8s家 ---- --", WideFamilyName(h).c_str());
        } else {
            text = FormatFieldLine(kCellBytes, "%8s家 %4s %2s", WideFamilyName(h).c_str(),
                                   kRelationNames[e.value < 6 ? e.value : 0],
                                   kStandingNames[e.amount >= 0 && e.amount < 4 ? e.amount : 0]);
        }
        PutCell(h, text, e.aux1);
    }
}

int TryPickDaimyoRow(int house) {
    if (house < 0 || house >= kDaimCount) return 1;
    ListEntry& e = Game.ListBuffer[house];
    switch (e.type) {
        case 0:
            // Marking turns type 0 into 0x80, so a second pick of the same row no longer matches
            // this case.
            e.type |= kMarked;
            return 0;
        case RowSubordinate:
            ShowErrorMessage(FormatFieldLine(kCellBytes, "%6s家は、%6s家に従属しています",
                                             FamilyName(house).c_str(),
                                             FamilyName(Daim[house].overlord).c_str()));
            return 1;
        case RowDestroyed:
            ShowErrorMessage("既に滅亡しています");
            return 1;
        case RowOwnHouse:
            ShowErrorMessage("当家です");
            return 1;
        default:
            ShowErrorMessage(e.type < kReasonCount ? ReasonTexts[e.type] : "");
            return 1;
    }
}

void FillDaimyoListRows(int mode, int levelFilter) {
    const uint8_t player = SysDat.playerHouse;
    for (int h = 0; h < kDaimCount; ++h) {
        if (!HasHead(h)) continue;
        // levelFilter is one above the level it selects: 3 colours the houses of level 2. In that
        // mode, other houses except the player's keep the cell they had.
        uint8_t colour;
        if (mode == 0)
            colour = h == player ? CellYellow : CellWhite;
        else if (Daim[h].level == levelFilter - 1)
            colour = CellRed;
        else if (h == player)
            colour = CellWhite;
        else
            continue;
        std::string text;
        const std::string standing = kStandingNames[GetHouseStanding(uint8_t(h)) & 3];
        if (h == player || player >= kDaimCount) {
            text = FormatFieldLine(kCellBytes, "%8s家 ---- %2s", WideFamilyName(h).c_str(),
                                   standing.c_str());
        } else {
            uint8_t& relation = Daim[player].relations[h];
            // The reference makes this a write to the record: a relation of 0 is stored as 1 from
            // here on.
            if (relation == 0) relation = 1;
            const int relationClass = RelationClass(relation);
            text = FormatFieldLine(kCellBytes, "%8s家 %4s %2s", WideFamilyName(h).c_str(),
                                   kRelationNames[relationClass <= 5 ? relationClass : 5],
                                   standing.c_str());
        }
        PutCell(h, text, colour);
    }
}
