/*
 * Builds the text of the house palette from the live records. BuildLines adds up mine and guns for
 * the house in Game.currentHouse, refreshes derived totals in the records and then formats three
 * fixed-width lines. RefreshDaimPalette finds the open palette through its window slot and
 * refreshes its client, so it belongs after a change to the figures the lines show.
 */
#include "screen/daim_palette.h"

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/naming_tables.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "platform/ui/mdi.h"

namespace {
constexpr size_t kLineBytes = 80;
constexpr uint8_t kPlayerWatching = 0xFE;
const BackgroundFile kBackground{".\\GF\\DaimBg.bmp", "GF\\DaimBg.bmp no find!!",
                                 "構築ｴﾗｰ(DaimClient)"};

}  // namespace

DaimClient::DaimClient(TWindow* parent) : InfoLinesClient(parent, 368, 60, &kBackground) {
    BuildLines();
}

void DaimClient::BuildLines() {
    const unsigned h = Game.currentHouse;
    if (h >= unsigned(kDaimCount)) return;
    long heldMine = 0;
    // Each province's part is rounded down before it is added: a mine of 250 at a share of 50 adds
    // 125. The total is divided by 10 only at the end.
    for (int p = 0; p < kKuniCount; ++p) heldMine += Kuni[p].mine * GetProvinceShare(p, h) / 100;
    heldMine /= 10;
    unsigned long totalGuns = 0;
    DaimData& d = Daim[h];
    for (uint16_t corps : d.corpsList) {
        if (corps >= kGunCount) continue;
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount) totalGuns += Busyo[g].guns;
    }
    // While watching, the lines keep what they held, as the code below uses playerHouse as a house
    // number.
    if (SysDat.playerHouse == kPlayerWatching) return;
    d.soldierTotal = SumDaimyoSoldiers(h);
    const std::string houseName = HouseHeadName(h);
    const std::string office = HouseOfficeText(d);
    const int mobilisation = d.fullMobilised == 1 ? 100 : d.mobilisation;
    UpdateDaimyoKokudaka(SysDat.playerHouse);
    lines[0] = FormatFieldLine(kLineBytes, "%8s家 %8s %-12s      %2d", houseName.c_str(),
                               NameOrBlank(HouseLevelNames, d.level), office.c_str(), d.prestige);
    lines[1] = FormatFieldLine(kLineBytes, "    %4d       %2d      %7lu           %4ld",
                               d.kokudaka / 10, d.cp, (unsigned long)d.gold, heldMine);
    // Soldiers get their last digit from the literal 0 in the format, guns from the
    // multiplication: 1234 is shown as 12340 in both cases.
    lines[2] = FormatFieldLine(kLineBytes, "     %3d      %3d      %6lu0        %7lu", mobilisation,
                               CountDaimyoCorps(h), (unsigned long)d.soldierTotal, totalGuns * 10);
}

DaimPalette::DaimPalette(TWindow* parent)
    : ZmPalette(parent, "大名情報", nullptr, Settings.DaimPaletteOpen,
                Settings.PalettePos[PosDaim]),
      client(new DaimClient(nullptr)) {
    SetClientWindow(client);
}

void RefreshDaimPalette() {
    if (auto* palette = dynamic_cast<DaimPalette*>(OpenWindowAt(SlotDaim)))
        palette->Client()->Refresh();
}
