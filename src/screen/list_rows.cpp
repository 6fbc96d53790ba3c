/*
 * Turns the entries of the shared list buffer into fixed-width text rows for the open command
 * list, together with its header and two notes. A Show function writes the header, then all the
 * rows, then the notes. Each row is looked up by its position below the list's top index,
 * formatted from the game record its id points to, and sent to the list client with a colour code.
 * The buffer, top index and command counters are only read here, so a Build function has to fill
 * the buffer first. With no command list open, the output is dropped.
 */
#include "screen/list_rows.h"

#include <cstring>
#include <string>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "rules/castle_garrison.h"
#include "screen/list_palette.h"

namespace {

constexpr size_t kRowBytes = 160;
constexpr uint8_t kMarked = 0x80;
constexpr uint8_t kEmptyRowCode = 7;

// The entry shown in a row of the open list; null for an empty row.
const ListEntry* EntryAt(int row) {
    // The top index moves with scrolling: with top 20, row 3 shows entry 23. Both ends are checked
    // because a short list or a late scroll can put the row past the buffer.
    const int index = Display.ListTopIndex + row;
    if (index < 0 || index >= kListBufferSize || Game.ListBuffer[index].id == -1) return nullptr;
    return &Game.ListBuffer[index];
}

// A marked entry takes map slot 7 whatever its other bits say, so the mark hides the refused
// colour: type 0x81 gives slot 7, type 0x01 gives slot 1. An empty row skips the map and gets its
// code directly.
uint8_t RowColourCode(const ListEntry* e) {
    if (!e) return kEmptyRowCode;
    const int type = e->type & kMarked ? 7 : e->type & 0x7F;
    // Row types above 7 belong to the house list, which has colours of its own.
    return type < 8 ? Game.listColourMap[type] : 0;
}

void PutRow(int row, const std::string& text, const ListEntry* e) {
    if (ListClient* list = CommandListClient()) list->Item(row, text, RowColourCode(e));
}

std::string GeneralName(uint16_t g) {
    if (g >= kBusyoCount) return {};
    // strnlen stops at 12 because a name may fill all 12 bytes with no terminator. At most 12
    // bytes also means the %12s columns below keep their width.
    return std::string(Busyo[g].name, strnlen(Busyo[g].name, 12));
}

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N - 1));
}

std::string CastleName(uint16_t c) {
    return c < kSiroCount ? FieldText(Siro[c].name) : std::string();
}

// The head of the house owning the castle his corps stands in.
bool IsHouseHead(uint16_t g) {
    // Follows general to corps to castle to owning house, checking each index before it is used. A
    // general without a corps, or a corps without a castle in the table, is not a head here.
    const uint16_t corps = Busyo[g].corps;
    if (corps >= kGunCount || Gun[corps].castle >= kSiroCount) return false;
    const uint8_t owner = Siro[Gun[corps].castle].owner;
    return owner < kDaimCount && Daim[owner].head == g;
}

template <class F>
void FillRows(F format) {
    // Runs over every visible row, not just the filled ones, so rows left over from a longer list
    // are overwritten with dashes.
    for (int row = 0; row < kListRows; ++row) format(row);
}

void Header(const char* text) {
    if (ListClient* list = CommandListClient()) list->SetListHeader(text);
}

void Notes(const std::string& left, const std::string& right) {
    ListClient* list = CommandListClient();
    if (!list) return;
    list->SetListNoteLeft(left);
    list->SetListNoteRight(right);
}

std::string Count(const char* format, int value) {
    return FormatFieldLine(kRowBytes, format, value);
}

bool CommandIn(std::initializer_list<int> commands) {
    for (int c : commands)
        if (c == Game.commandNumber) return true;
    return false;
}

// The castle, corps and province lists note the cost and the tally alike.
void PlainCountNotes() {
    Notes(Count("      %4d", Game.cmdCost), Count("      %4d", Game.cmdTally));
}

}  // namespace

void FormatGeneralRow(int row) {
    const ListEntry* e = EntryAt(row);
    // The cast to unsigned lets one comparison reject negative ids as well as those past the
    // table: -2 becomes 65534.
    if (!e || uint16_t(e->id) >= kBusyoCount) {
        PutRow(row, "-------------- -- -- -- ---- ---- -- -- ---- ------", nullptr);
        return;
    }
    const uint16_t g = uint16_t(e->id);
    const BusyoData& b = Busyo[g];
    const std::string name = GeneralName(g);
    const uint8_t command = Game.commandNumber;
    // For recruiting and gun purchase the amount still being chosen is added, so the row shows the
    // result before the command is carried out. Counts are stored in tens: 50 soldiers with an
    // amount of 5 print as 550.
    const int soldiers = (b.soldiers + (command == CommandRecruit ? e->amount : 0)) * 10;
    const int guns = (b.guns + (command == CommandGunPurchase ? e->amount : 0)) * 10;
    std::string text =
        FormatFieldLine(kRowBytes, "%12s %2d %2d %2d %4d %4d", name.c_str(), b.military / 10,
                        b.intellect / 10, b.politics / 10, soldiers, guns);
    std::string loyalty, stipend;
    // Status 1 shows a title in place of a stipend and has no loyalty figure; the title depends on
    // whether he heads the house that owns his castle.
    if (b.status == 1) {
        loyalty = "--";
        stipend = IsHouseHead(g) ? "当主" : "世継";
    } else {
        loyalty = FormatFieldLine(kRowBytes, "%2d", b.loyalty / 10);
        stipend = FormatFieldLine(kRowBytes, "%4d", b.stipend);
    }
    const std::string age = b.status > 1 ? "--" : FormatFieldLine(kRowBytes, "%2d", b.age);
    const std::string tail =
        FormatFieldLine(kRowBytes, "%12s %2s %2s %4s %6s", name.c_str(), age.c_str(),
                        loyalty.c_str(), stipend.c_str(), e->value == 1 ? "軍団長" : "------");
    // The tail was formatted with the same 12-column name in front, which is cut off here so that
    // the two halves join without repeating it. The name width and this 12 must change together.
    text += tail.substr(12);
    FormatBusyoName(text);
    PutRow(row, text, e);
}

void FormatCastleRow(int row) {
    const ListEntry* e = EntryAt(row);
    if (!e || uint16_t(e->id) >= kSiroCount) {
        PutRow(row, "------  -----  ---  ---  -----  --  --", nullptr);
        return;
    }
    const uint16_t c = uint16_t(e->id);
    const SiroData& s = Siro[c];
    const std::string name = CastleName(c);
    const uint8_t command = Game.commandNumber;
    // The value of the entry is the pending gain, counted only for the command it belongs to.
    // BuildCastleSelection resets it to 0, so a fresh list shows the stored level and provisions.
    const int level = s.level + (command == CommandCastleWorks ? e->value : 0);
    const int provisions = s.provisions + (command == CommandProvisionIncrease ? e->value : 0);
    std::string text = FormatFieldLine(kRowBytes, "%6s  %2d/%2d  +%2d %3d%% %3d/%-3d", name.c_str(),
                                       level, s.levelMax, s.terrain, provisions, s.town, s.townMax);
    const std::string tail = FormatFieldLine(
        kRowBytes, "%6s  %2d/%2d  +%2d %3d%%  %2d  %2d", name.c_str(), s.level, s.levelMax,
        s.terrain, s.provisions, CountCastleCorps(c), CountCastleGenerals(c));
    // The name, level, terrain and provisions fields with their gaps take 24 columns
    // (6+2+5+2+3+1+4+1), so the cut leaves one space and the corps and general counts. Altering a
    // width in either format string shifts this cut.
    if (tail.size() > 24) text += tail.substr(24);
    PutRow(row, text, e);
}

void FormatCorpsRow(int row) {
    const ListEntry* e = EntryAt(row);
    if (!e || uint16_t(e->id) >= kGunCount) {
        PutRow(row, "-------------- -- -- -- -- ---- ---- ---- ------", nullptr);
        return;
    }
    const GunData& d = Gun[uint16_t(e->id)];
    const std::string name = GeneralName(d.members[0]);
    // Value, amount, aux1 and aux2 are the member count, military, intellect and politics that
    // BuildCorpsSelection stored, so they are as old as the last build. The acted flag, morale and
    // fatigue are read live from the corps record.
    std::string text =
        FormatFieldLine(kRowBytes, "%12s %2d %2d %2d %2d %4s", name.c_str(), e->value, e->amount,
                        e->aux1, e->aux2, d.flags & kCorpsActed ? "済み" : "待機");
    const std::string tail = FormatFieldLine(kRowBytes, "%12s %4d %4d %6s", name.c_str(), d.morale,
                                             d.fatigue, CastleName(d.castle).c_str());
    text += tail.substr(12);
    FormatBusyoName(text);
    PutRow(row, text, e);
}

void FormatProvinceRow(int row) {
    const ListEntry* e = EntryAt(row);
    if (!e || uint16_t(e->id) >= kKuniCount) {
        PutRow(row, "------ ---- ---- -------- ----", nullptr);
        return;
    }
    const uint8_t p = uint8_t(e->id);
    const KuniData& k = Kuni[p];
    std::string ruler = "勢力混在";
    // A province without a single ruling house keeps the mixed-powers text. Otherwise the first
    // six bytes of the head's name stand for the family, and a head outside the general table
    // leaves that part blank.
    if (k.ruler != kNoHouse) {
        const uint16_t head = k.ruler < kDaimCount ? Daim[k.ruler].head : kNoGeneral;
        const std::string family = head < kBusyoCount ? std::string(Busyo[head].name, 6) : "";
        ruler = FormatFieldLine(kRowBytes, "%6s家", family.c_str());
    }
    PutRow(row,
           FormatFieldLine(kRowBytes, "%6s %4d %3d%% %8s %4d", FieldText(k.name).c_str(),
                           k.kokudaka / 10, GetProvinceShare(p, SysDat.playerHouse), ruler.c_str(),
                           k.sentiment),
           e);
}

void FillGeneralRows() {
    FillRows(FormatGeneralRow);
}
void FillCastleRows() {
    FillRows(FormatCastleRow);
}
void FillCorpsRows() {
    FillRows(FormatCorpsRow);
}
void FillProvinceRows() {
    FillRows(FormatProvinceRow);
}

void ShowGeneralListFooter() {
    const int tally = Game.cmdTally, cost = Game.cmdCost;
    // The counters change meaning with the command. Recruiting and gun purchase put the cost on
    // the left and the remaining stock, in tens, on the right; a recruiting cost of 100 prints as
    // 5. For the four personal commands cmdCost is the ＣＰ figure and cmdTally the money. Other
    // commands leave the notes as they were.
    switch (Game.commandNumber) {
        case CommandRecruit:
            Notes(Count(" 費用 %4d", cost / 20), Count("残兵数%4d", tally * 10));
            break;
        case CommandGunPurchase:
            Notes(Count(" 費用 %4d", cost), Count("残鉄砲%4d", tally * 10));
            break;
        case CommandStipendRaise:
        case CommandBanishment:
        case CommandRetirement:
        case CommandPoaching:
            Notes(Count(" ＣＰ %4d", cost), Count(" 費用 %4d", tally));
            break;
        default:
            break;
    }
}

void ShowCastleListFooter() {
    // A command missing from this set leaves the notes untouched, so a new castle command that
    // uses the counters has to be added here.
    if (CommandIn({CommandCorpsFormation, CommandCastleWorks, CommandProvisionIncrease,
                   CommandSabotage, CommandProvisionBurning, CommandEnemyConfusion}))
        PlainCountNotes();
}

void ShowCorpsListFooter() {
    if (CommandIn({CommandFloodControl, CommandFreeMarket, CommandMineDevelopment,
                   CommandDomainMove, CommandReinforcementRequest, CommandEnvoy,
                   CommandSubordination, CommandVassalage, CommandAllianceBreak, CommandPoaching,
                   CommandAgitation, CommandCourtEnvoy, CommandCampaign, CommandSabotage,
                   CommandProvisionBurning, CommandEnemyConfusion}))
        PlainCountNotes();
}

void ShowProvinceListFooter() {
    PlainCountNotes();
}

// The spacing of the header is matched by hand to the column widths in the row format, so the two
// have to be edited together. The same holds for the other three Show functions.
void ShowGeneralList() {
    Header("    武将名     軍 知 政 兵士 鉄砲 齢 忠 俸禄");
    FillGeneralRows();
    ShowGeneralListFooter();
}

void ShowCastleList() {
    Header("  城   レベル 地形 兵糧 城下町  軍  将");
    FillCastleRows();
    ShowCastleListFooter();
}

void ShowCorpsList() {
    Header("    軍団名     武 軍 知 政 行動 士気 疲労 所在城");
    FillCorpsRows();
    ShowCorpsListFooter();
}

void ShowProvinceList() {
    Header("  国   石高 支配 支配状況 感情");
    FillProvinceRows();
    ShowProvinceListFooter();
}
