/*
 * Sells and shows a report on one house. BeginDaimyoInfo opens the daimyo list and installs a
 * handler in CommandListTable; the handler calls BuyDaimyoInfo, which checks, confirms and
 * charges, then hands over to ShowDaimyoInfo. There TotalsOf gathers the figures, DaimyoInfoLines
 * formats them, and the report runs modally while castle marks and map colours are switched to the
 * chosen house. Those are shared state, so they are set back to the player's once the window has
 * closed.
 */
#include "screen/daimyo_info.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/castle_relations.h"
#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "rules/command_list_functions.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "screen/daim_list_commands.h"
#include "screen/daim_palette.h"
#include "screen/daimyo_info_window.h"
#include "screen/daimyo_rows.h"
#include "screen/intel_commands.h"
#include "screen/message_line.h"
#include "turn/confirm.h"
#include "turn/view_refresh.h"

namespace {

constexpr size_t kLineBytes = 160;
const char kPrompt[] = "情報を見たい大名を選択して下さい";

struct HouseTotals {
    long kokudaka = 0, mine = 0;
    int ruled = 0, castles = 0;
    long towns = 0;
    int corps = 0, generals = 0;
    unsigned long soldiers = 0, guns = 0;
    int alliances = 0, subordinations = 0;
};

// Kokudaka and mine count by the house's percentage share, so several houses can have a part of
// one province; ruled provinces and castles count whole.
HouseTotals TotalsOf(uint8_t house) {
    HouseTotals t;
    for (int p = 0; p < kKuniCount; ++p) {
        const int s = GetProvinceShare(uint8_t(p), house);
        // The inner cast reads the field as unsigned before the share is taken: 45000 at 30
        // percent adds 13500, rounded down per province.
        t.kokudaka += uint16_t(uint16_t(Kuni[p].kokudaka) * s / 100);
        t.mine += uint16_t(Kuni[p].mine * s / 100);
        if (Kuni[p].ruler == house) ++t.ruled;
    }
    for (int c = 0; c < kSiroCount; ++c)
        if (Siro[c].owner == house) {
            ++t.castles;
            t.towns += Siro[c].town;
        }
    ForEachHouseCorps(house, [&](uint16_t corps) {
        ++t.corps;
        for (uint16_t g : Gun[corps].members) {
            if (g >= kBusyoCount) continue;
            ++t.generals;
            t.soldiers += uint16_t(Busyo[g].soldiers);
            t.guns += uint16_t(Busyo[g].guns);
        }
    });
    const DaimData& d = Daim[house];
    for (int i = 0; i < 8; ++i) {
        // A slot without a valid house number is passed over before its kind is read, or an empty
        // slot could be counted as a treaty.
        if (d.treatyHouses[i] >= kDaimCount) continue;
        if (d.treatyKinds[i] == 0) ++t.alliances;
        if (d.treatyKinds[i] == 1) ++t.subordinations;
    }
    return t;
}

// The player's own house shows its exact CP. For another house the AI pools are added and four
// fifths of the sum is shown: CP 3 and pools of 12 in all give 15 * 4 / 5 = 12.
int ShownCp(uint8_t house) {
    const DaimData& d = Daim[house];
    if (house == SysDat.playerHouse) return d.cp;
    int sum = d.cp;
    for (uint8_t pool : d.aiCpPools) sum += pool;
    return sum * 4 / 5;
}

}  // namespace

std::array<std::string, 4> DaimyoInfoLines(uint8_t house) {
    const DaimData& d = Daim[house];
    const HouseTotals t = TotalsOf(house);
    const std::string houseName = HouseHeadName(house);
    std::string headName;
    if (uint16_t(d.head) < kBusyoCount) {
        headName.assign(Busyo[d.head].name, 12);
        FormatBusyoName(headName);
    }
    const char* levelName = d.level < std::size(HouseLevelNames) ? HouseLevelNames[d.level] : "";
    return {
        FormatFieldLine(kLineBytes,
                        "%8s家     :%14s       %4ld         %2d        %3d           %3d%%",
                        houseName.c_str(), headName.c_str(), t.kokudaka / 10, t.ruled, t.castles,
                        d.mobilisation),
        FormatFieldLine(kLineBytes,
                        "    %8s     :%-12s       %4ld          %1d         %2d        %7lu",
                        levelName, HouseOfficeText(d).c_str(), t.mine / 10, t.alliances, t.corps,
                        t.soldiers * 10),
        FormatFieldLine(
            kLineBytes,
            "        %2d      %2d      %6ld      %5ld          %1d        %3d        %7lu",
            d.prestige, ShownCp(house), long(uint32_t(d.gold)), t.towns, t.subordinations,
            t.generals, t.guns * 10),
        FormatFieldLine(kLineBytes, "%s家の支配状況", houseName.c_str()),
    };
}

void ShowDaimyoInfo(uint8_t house) {
    auto* palette = new DaimInfoPalette(OpenWindowAt(SlotDaimList));
    WindowSlots[SlotDaimInfo] = palette;
    DaimInfoClient* client = palette->Client();
    const std::array<std::string, 4> lines = DaimyoInfoLines(house);
    for (int i = 0; i < 4; ++i) client->SetDaimInfoLine(i, lines[i]);
    // A house that is its own overlord is independent; a different overlord sets the flag.
    client->SetDaimInfoVassalFlag(Daim[house].overlord != house);
    MarkCastleRelations(house);
    ColourProvincesByShare(kAllegianceOwn);
    // The modal run ends before the palette is deleted here, so nothing may keep the palette or
    // client pointer past this point.
    if (palette->Create()) palette->BeginModal();
    delete palette;
    MarkCastleRelations(SysDat.playerHouse);
    RefreshPalettes();
    RestorePlayerMapColours();
}

void BeginDaimyoInfo() {
    if (Settings.DaimListPaletteOpen || !Settings.TheMdiClient) return;
    Game.commandNumber = CommandDaimyoInfo;
    SetIntelPrefix("［%4s：大名情報］");
    CommandListTable[CommandDaimyoInfo].houseInfo = [](int house) {
        BuyDaimyoInfo(uint8_t(house));
    };
    auto* palette =
        new Com08DaimListPalette(Settings.TheMdiClient, "大名一覧(諜報)", new Com08DaimListClient);
    // The slot is set before the rows are filled, as the row writer looks the list up itself and
    // drops the cells when it finds none.
    WindowSlots[SlotDaimList] = palette;
    FillDaimyoListRows(0, 0);
    ShowMessage(kPrompt);
    palette->Create();
}

// Each path that returns 1 leaves CP and gold untouched, because payment comes after the last
// question.
int BuyDaimyoInfo(uint8_t house) {
    const uint8_t player = SysDat.playerHouse;
    if (house >= kDaimCount || player >= kDaimCount || uint16_t(Daim[house].head) == kNoGeneral)
        return 1;
    TWindow* list = OpenWindowAt(SlotDaimList);
    DaimData& me = Daim[player];
    if (house == player) {
        if (ConfirmDeclinedOn(list, "よろしいですか？", "決定", "中止")) return 1;
    } else {
        if (me.cp == 0) {
            ShowErrorMessage("ＣＰが足りません（必要ＣＰ  1）");
            return 1;
        }
        const int fee = CostForLevel(InfoCostTable, me.level);
        // The comparison is unsigned, and together with the CP test above it keeps the two
        // subtractions below from wrapping under zero.
        if (uint32_t(me.gold) < uint32_t(fee)) {
            ShowErrorMessage(FormatFieldLine(kLineBytes, "費用が足りません（必要費用 %3d）", fee));
            return 1;
        }
        const std::string question = FormatFieldLine(
            kLineBytes, "%8s家の情報を見るには、\nＣＰ(1)、費用(%3d)\nが必要です。よろしいですか？",
            HouseHeadName(house).c_str(), fee);
        if (ConfirmDeclinedOn(list, question, "決定", "中止")) return 1;
        me.cp = uint8_t(me.cp - 1);
        me.gold = uint32_t(me.gold) - uint32_t(fee);
        RefreshDaimPalette();
    }
    TSize size{};
    // The list is shrunk to nothing instead of being closed, so it can still be the report's
    // parent; its size is kept for the way back.
    if (list) {
        const TRect r = list->GetWindowRect();
        size = {r.Width(), r.Height()};
        list->SetWindowPos(0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    ShowDaimyoInfo(house);
    // The list is looked up again, since it may have gone while the modal report was handling
    // messages.
    if ((list = OpenWindowAt(SlotDaimList)))
        list->SetWindowPos(0, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    ShowMessage(kPrompt);
    return 0;
}
