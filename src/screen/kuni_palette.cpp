/*
 * Shows three lines of figures about Display.CurrentProvince, in the province palette and in the
 * intelligence report. Both clients build their lines on construction, so the province must be
 * chosen before a palette is made. RefreshKuniPalette rebuilds only the province palette, found
 * through its window slot; the report keeps its first lines.
 */
#include "screen/kuni_palette.h"

#include <cstring>

#include "data/game_records.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "platform/ui/mdi.h"

namespace {
constexpr size_t kLineBytes = 40;
constexpr uint8_t kMixedRule = 0xFF;
const BackgroundFile kBackground{".\\GF\\KuniBg.bmp", "GF\\KuniBg.bmp no find!!",
                                 "構築ｴﾗｰ(KuniClient)"};

// Without a parent the offsets themselves become the position.
TPoint ParentTopLeft(const TWindow* parent, int dx, int dy) {
    const TPoint p = parent ? parent->GetWindowRect().TopLeft() : TPoint{};
    return {p.x + dx, p.y + dy};
}
}  // namespace

KuniClient::KuniClient(TWindow* parent) : InfoLinesClient(parent, 272, 60, &kBackground) {
    // During construction this call reaches KuniClient's own BuildLines, even when a derived class
    // overrides it.
    BuildLines();
}

// Not a pure read: it updates the province's ruler and stores viewedShare in the record.
void KuniClient::BuildLines() {
    const unsigned p = Display.CurrentProvince;
    if (p >= unsigned(kKuniCount)) return;
    KuniData& k = Kuni[p];
    int ownCastles = 0;
    for (unsigned c = k.firstCastle; c <= k.lastCastle && c < unsigned(kSiroCount); ++c)
        if (Siro[c].owner == SysDat.playerHouse) ++ownCastles;
    // Both ends count: castles 10 to 14 make 5.
    const int castles = k.lastCastle - k.firstCastle + 1;
    // Must run before k.ruler is read below.
    UpdateProvinceRuler(uint8_t(p));
    const std::string ruler =
        k.ruler == kMixedRule
            ? std::string("勢力混在")
            : FormatFieldLine(kLineBytes, "%8s家", HouseHeadName(k.ruler).c_str());
    k.viewedShare = uint8_t(GetProvinceShare(uint8_t(p), uint8_t(Game.currentHouse)));
    const std::string name(k.name, strnlen(k.name, sizeof k.name));
    // Amounts are shown in tens, rounded down: 125 prints as 12.
    lines[0] = FormatFieldLine(kLineBytes, "%6s国  %10s        %2d/%2d", name.c_str(),
                               ruler.c_str(), k.kokudaka / 10, k.kokudakaMax / 10);
    lines[1] = FormatFieldLine(kLineBytes, "     %3d        %3d         %2d/%2d", k.viewedShare,
                               k.harvestRate, k.mine / 10, k.mineMax / 10);
    lines[2] = FormatFieldLine(kLineBytes, "     %3d        %3d         %2d/%2d", k.sentiment,
                               k.recruitMorale, ownCastles, castles);
}

KuniPalette::KuniPalette(TWindow* parent)
    : ZmPalette(parent, "国内情報", nullptr, Settings.KuniPaletteOpen,
                Settings.PalettePos[PosKuni]),
      client(new KuniClient(nullptr)) {
    SetClientWindow(client);
}

TPoint KuniPalette::DefaultPosition() const {
    return ParentTopLeft(GetParent(), 374, 0);
}

KuniInfoPalette::KuniInfoPalette(TWindow* parent)
    : ZmPalette(parent, "国情報(諜報)", nullptr, Settings.KuniInfoPaletteOpen,
                Settings.PalettePos[PosKuniInfo]),
      client(new KuniInfoClient(nullptr)) {
    // Changed in the constructor, before Create makes the window with this style.
    Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SetClientWindow(client);
}

TPoint KuniInfoPalette::DefaultPosition() const {
    return ParentTopLeft(GetParent(), 50, 50);
}

void RefreshKuniPalette() {
    // A closed palette or a window of another type casts to null, and nothing happens.
    if (auto* palette = dynamic_cast<KuniPalette*>(OpenWindowAt(SlotKuni)))
        palette->Client()->Refresh();
}
