/*
 * Shows one corps as a table: four member rows and a row of totals. SetCorps reads the corps, its
 * members and the house that owns its castle, and passes finished lines to SetRow, which stores
 * each with its colour for PaintTexts. The palette frame creates the client and picks a default
 * place from the other open windows.
 */
#include "screen/gun_data_palette.h"

#include <cstring>

#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "platform/gfx/dc.h"

namespace {

constexpr size_t kTextBytes = 160;
const BackgroundFile kBackground{".\\Gf\\GDataBg.bmp", "Gf\\GDataBg.bmp no find!!",
                                 "構築ｴﾗｰ(GunDataClient)"};
const char kEmptyMember[] = "-------------- -- -- -- -- -- ---- ------ ------";

// The head of the house holding the corps' castle; kNoGeneral for the independents.
uint16_t CastleHouseHead(const GunData& corps) {
    // Needs a valid castle and a valid owner; either one out of range gives kNoGeneral.
    if (corps.castle >= kSiroCount) return kNoGeneral;
    const uint8_t owner = Siro[corps.castle].owner;
    return owner < kDaimCount ? Daim[owner].head : kNoGeneral;
}

}  // namespace

GunDataClient::GunDataClient(TWindow* parent) : ZmClient(parent, 392, 128, &kBackground) {}

void GunDataClient::SetCorps(uint16_t g) {
    // A number out of range leaves the rows of the previous corps in place.
    if (g >= kGunCount) return;
    const GunData& corps = Gun[g];
    const uint16_t head = CastleHouseHead(corps);
    for (int k = 0; k < 4; ++k) {
        const uint16_t m = corps.members[k];
        // A member number out of range is an empty place and gets the dashed row, so that no old
        // text stays.
        if (m >= kBusyoCount) {
            SetRow(k + 1, kEmptyMember, 0);
            continue;
        }
        const BusyoData& b = Busyo[m];
        std::string age = "--", loyalty = "--", stipend = "----";
        // Age is shown for retainers and family, loyalty and stipend for retainers only. Any other
        // status keeps the dashes in all three.
        if (b.status == kStatusRetainer || b.status == kStatusFamily)
            age = FormatFieldLine(kTextBytes, "%2d", b.age);
        if (b.status == kStatusRetainer) {
            loyalty = FormatFieldLine(kTextBytes, "%2d", b.loyalty / 10);
            stipend = FormatFieldLine(kTextBytes, "%4d", b.stipend);
        }
        // Takes at most 12 bytes, NUL or not, which fits the %12s column and keeps the later
        // columns in line.
        const std::string name(b.name, strnlen(b.name, 12));
        std::string row =
            FormatFieldLine(kTextBytes, "%12s %2s %2s %2d %2d %2d %4s %6u %6u", name.c_str(),
                            age.c_str(), loyalty.c_str(), b.military / 10, b.intellect / 10,
                            b.politics / 10, stipend.c_str(), b.soldiers * 10u, b.guns * 10u);
        FormatBusyoName(row);
        // The head is tested first, so he gets his own colour even when his status is family.
        SetRow(k + 1, row, m == head ? RowHead : b.status == kStatusFamily ? RowFamily : 0);
    }
    // The totals row puts morale and fatigue where the names stand and has no stipend. Soldiers
    // and guns are stored in tens, so a sum of 120 shows as 1200.
    SetRow(5,
           FormatFieldLine(kTextBytes, "        %3u      %3u %2d %2d %2d ---- %6u %6u",
                           unsigned(corps.morale), unsigned(corps.fatigue), GetCorpsMilitary(g),
                           GetCorpsIntellect(g), GetCorpsPolitics(g), SumCorpsSoldiers(g) * 10u,
                           SumCorpsGuns(g) * 10u),
           0);
}

void GunDataClient::SetRow(int index, const std::string& text, int type) {
    // A bad index or a text of 160 bytes or more is dropped without a message, and the old row
    // stays.
    if (index < 0 || index >= kRows || text.size() >= kTextBytes) return;
    const TColor colour = type == RowHead     ? TColor(0, 255, 255)
                          : type == RowFamily ? TColor(255, 255, 0)
                                              : TColor::White();
    rows[size_t(index)] = {text, colour};
}

void GunDataClient::PaintTexts(TDC& dc) {
    // Painting starts at row 1, at y 26, and goes down 20 a row, which puts the totals at 106. Row
    // 0 is not painted.
    for (int k = 1; k < kRows; ++k) {
        dc.SetTextColor(rows[size_t(k)].colour);
        dc.TextOut(4, 26 + 20 * (k - 1), rows[size_t(k)].text);
    }
}

GunDataPalette::GunDataPalette(TWindow* parent, const std::string& title)
    : ZmPalette(parent, title, nullptr, Settings.GunDataPaletteOpen,
                Settings.PalettePos[PosGunData]),
      client(new GunDataClient(nullptr)) {
    SetClientWindow(client);
}

TPoint GunDataPalette::DefaultPosition() const {
    // Opens at the saved place of the castle data palette while that is open, otherwise at the
    // corner of the MDI client if there is one.
    if (Settings.SiroDataPaletteOpen) {
        const WindowPos& p = Settings.PalettePos[PosSiroData];
        return {p.x, p.y};
    }
    return Settings.TheMdiClient ? Settings.TheMdiClient->GetWindowRect().TopLeft() : TPoint{};
}
