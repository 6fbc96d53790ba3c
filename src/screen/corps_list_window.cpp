/*
 * Shows the corps of Game.ListBuffer eight at a time, starting at Display.ListTopIndex. Scrolling
 * moves that index and reformats the page: FormatCorpsListRow turns a corps record into two lines,
 * Item stores them in rows and invalidates the row, and PaintTexts draws from rows without going
 * back to the records. The count must be set before the window is created, because SetupWindow
 * hands the scroll range to the bar. The palette clears its slot and open flag when it is
 * destroyed, then leaves the command.
 */
#include "screen/corps_list_window.h"

#include <cstring>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/ui/message_box.h"
#include "rules/house_corps.h"
#include "screen/intel_rows.h"
#include "turn/command_control.h"

int32_t HoveredCorpsRow = -1;

namespace {

constexpr int kClientW = 672;
constexpr int kClientH = 389;
constexpr size_t kLineBytes = 180;
constexpr int kScrollBarId = 100;
constexpr int kActedColour = 6;
constexpr int kPlainColour = 7;
const char* const kPictureFiles[4] = {".\\Gf\\GListC1.bmp", ".\\Gf\\GListC2.bmp",
                                      ".\\Gf\\GListC3.bmp", ".\\Gf\\GListC4.bmp"};

TColor ColourOfType(int type) {
    switch (type) {
        case 2:
            return TColor(128, 0, 0);
        case 6:
            return TColor(128, 128, 0);
        case 7:
            return TColor(0, 0, 0);
        default:
            return TColor(0, 128, 128);
    }
}

// Reads at most N - 1 bytes, so a field with no terminator still gives a bounded string.
template <size_t N>
std::string Field(const char (&field)[N]) {
    return std::string(field, strnlen(field, N - 1));
}

std::string MemberName(uint16_t g) {
    if (g >= kBusyoCount) return "--------------";
    std::string name = Field(Busyo[g].name);
    FormatBusyoName(name);
    return name;
}

std::string CastleName(uint16_t c) {
    return c < kSiroCount ? Field(Siro[c].name) : "------";
}

// Both numbers are checked: the castle before it is looked up, and the province that comes back
// before it indexes Kuni. A missing castle and a castle without a province therefore both read as
// dashes.
std::string ProvinceName(uint16_t c) {
    const uint8_t p = c < kSiroCount ? GetCastleProvince(c) : kNoProvince;
    return p < kKuniCount ? Field(Kuni[p].name) : "------";
}

// Turns a visible row into its list entry: with ListTopIndex 5, row 2 is entry 7. Null means that
// the index lies outside the buffer or the entry's id is -1, so callers test the result before
// using the id.
const ListEntry* EntryAt(int row) {
    const int index = Display.ListTopIndex + row;
    if (index < 0 || index >= kListBufferSize || Game.ListBuffer[index].id == -1) return nullptr;
    return &Game.ListBuffer[index];
}

}  // namespace

GunListClient::GunListClient(TWindow* parent)
    : ZmClient(parent, kClientW, kClientH, nullptr),
      scrollBar(new MScrollBar(this, kScrollBarId, 648, 4, 20, 381, false)) {
    HoveredCorpsRow = -1;  // the last list's row is not one of these
    // One box for the set; a list without one of its pictures draws none.
    for (int i = 0; i < 4; ++i) {
        pictures[i] = LoadPictureOrSay(kPictureFiles[i], {.text = "GF\\GListCX.bmp",
                                                          .caption = "No file find!!",
                                                          .type = MB_OK | MB_ICONINFORMATION});
        if (!pictures[i]) {
            for (auto& p : pictures) p.reset();
            break;
        }
    }
}

GunListClient::~GunListClient() = default;

// A bad row or line, or a text of 180 bytes or more, is refused with a message box; nothing is cut
// to fit and the row keeps its old text.
void GunListClient::Item(int row, int line, const std::string& text, int colourType) {
    if (row < 0 || row >= kCorpsListRows || line < 0 || line > 1 || text.size() >= kLineBytes) {
        MessageBox(nullptr, "Error : GundanListWindow::Item()", "", MB_OK);
        return;
    }
    rows[row].line[line] = text;
    rows[row].colour = ColourOfType(colourType);
    // Until SetupWindow has run the text is only stored; the first paint shows it.
    if (created) InvalidateRect(GetCorpsListRowRect(row), false);
}

// Scroll positions are list indexes, so 20 corps give the range 0 to 19 and the last corps can be
// scrolled up to the top row. With one corps or none the range is 0 to 0.
void GunListClient::SetCorpsListCount(int count) {
    scrollMax = count > 1 ? count - 1 : 0;
}

// Rows start 48 pixels apart and are 45 high: row 0 spans 4 to 49 and row 7 spans 340 to 385,
// inside the client height of 389. A row past the last counts as the last.
TRect GunListClient::GetCorpsListRowRect(int row) {
    if (row > kCorpsListRows - 1) row = kCorpsListRows - 1;
    return {4, 4 + 48 * row, 644, 49 + 48 * row};
}

int GunListClient::HitTestCorpsListRow(int x, int y) {
    return HitTestRows(kCorpsListRows, x, y, GetCorpsListRowRect);
}

void GunListClient::RefreshCorpsListPage() {
    for (int row = 0; row < kCorpsListRows; ++row)
        if (const ListEntry* e = EntryAt(row)) {
            // A corps that has acted shows in colour type 6, olive; the others show in type 7,
            // black.
            FormatCorpsListRow(
                row, Gun[uint16_t(e->id)].flags & kCorpsActed ? kActedColour : kPlainColour);
        } else if (!rows[row].line[0].empty()) {
            // Scrolled past the last corps: the row must not keep the texts it had.
            for (std::string& line : rows[row].line) line.clear();
            if (created) InvalidateRect(GetCorpsListRowRect(row), false);
        }
}

// Does nothing for a row without an entry; clearing such a row is left to RefreshCorpsListPage.
void GunListClient::FormatCorpsListRow(int row, int colourType) {
    const ListEntry* e = EntryAt(row);
    if (!e) return;
    const uint16_t c = uint16_t(e->id);
    const GunData& corps = Gun[c];
    int soldiers = 0, guns = 0;
    for (int m = 0; m < 4; ++m) {
        const uint16_t g = corps.members[m];
        // Member places that hold no valid officer add nothing to the sums. The totals are
        // multiplied by 10 for display, so members with 120 and 80 soldiers show as 2000.
        if (g >= kBusyoCount) continue;
        soldiers += uint16_t(Busyo[g].soldiers);
        guns += uint16_t(Busyo[g].guns);
    }
    // Member 0 is the commander, whose name appears twice on the first line: as the name of the
    // corps and as the first of its four members.
    const std::string commander = MemberName(corps.members[0]);
    const uint16_t castle = corps.castle, target = corps.targetCastle;
    Item(row, 0,
         FormatFieldLine(kLineBytes, "%14s軍団   %2d   %5d     %6s %6s %14s %14s",
                         commander.c_str(), GetCorpsPolitics(c), soldiers * 10,
                         ProvinceName(castle).c_str(), CastleName(castle).c_str(),
                         commander.c_str(), MemberName(corps.members[1]).c_str()),
         colourType);
    Item(
        row, 1,
        FormatFieldLine(kLineBytes, "    %3d   %3d   %2d   %2d   %5d     %6s %6s %14s %14s",
                        corps.morale, corps.fatigue, GetCorpsMilitary(c), GetCorpsIntellect(c),
                        guns * 10, ProvinceName(target).c_str(), CastleName(target).c_str(),
                        MemberName(corps.members[2]).c_str(), MemberName(corps.members[3]).c_str()),
        colourType);
}

void GunListClient::SetupWindow() {
    ZmClient::SetupWindow();
    created = true;
    scrollBar->LineMagnitude = 1;
    scrollBar->PageMagnitude = kCorpsListRows;
    scrollBar->SetRange(0, scrollMax);
}

bool GunListClient::EvEraseBkgnd(TDC& dc) {
    const BitMap8* bg = Settings.CommonBackground;
    const TRect c = GetClientRect();
    if (bg && !c.IsEmpty())
        bg->DrawStretched(dc, 0, 0, bg->Width() - 1, bg->Height() - 1, 0, 0, c.Width() - 1,
                          c.Height() - 1);
    return true;
}

void GunListClient::EvMouseMove(uint32_t modKeys, TPoint p) {
    ZmClient::EvMouseMove(modKeys, p);
    // While a mouse button is held the highlight stays where it is.
    if (modKeys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return;
    const int row = HitTestCorpsListRow(p.x, p.y);
    MoveRowHover(*this, rows, HoveredCorpsRow, row, GetCorpsListRowRect);
}

// A click on any row closes the list, even an empty one; the castle is shown first only if the row
// has a corps with a valid castle number. A click outside the rows leaves the list open.
void GunListClient::EvLButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvLButtonUp(modKeys, p);
    const int row = HitTestCorpsListRow(p.x, p.y);
    if (row < 0) return;
    if (const ListEntry* e = EntryAt(row)) {
        const uint16_t castle = Gun[uint16_t(e->id)].castle;
        if (castle < kSiroCount) ShowPickedCastle(parent, castle);
    }
    CloseWindow();
}

void GunListClient::EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) {
    ZmClient::EvVScroll(scrollCode, thumbPos, bar);
    // The index is read back from the bar after the base class has had the message, not taken from
    // thumbPos, so line, page and thumb scrolling need no separate cases.
    Display.ListTopIndex = int16_t(scrollBar->GetPosition());
    RefreshCorpsListPageOnScroll();
}

void GunListClient::PaintTexts(TDC& dc) {
    for (int r = 0; r < kCorpsListRows; ++r) {
        const TRect rect = GetCorpsListRowRect(r);
        const Row& row = rows[r];
        // Text adds 2 and hovering adds 1, so a hovered row with a corps uses picture 3 and an
        // empty one at rest uses picture 0. The picture goes down first because it covers the
        // whole row.
        const BitMap8* picture =
            pictures[(row.line[0].empty() ? 0 : 2) + (row.hovered ? 1 : 0)].get();
        if (picture)
            picture->DrawStretched(dc, 0, 0, picture->Width() - 1, picture->Height() - 1, rect.left,
                                   rect.top, rect.right - 1, rect.bottom - 1);
        dc.SetTextColor(row.hovered ? TColor(255, 255, 255) : row.colour);
        dc.FrameRect(rect, TColor(255, 255, 255));
        dc.TextOut(rect.left + 4, rect.top + 4, row.line[0]);
        dc.TextOut(rect.left + 4, rect.top + 24, row.line[1]);
    }
}

GunListPalette::GunListPalette(TWindow* parent, const std::string& title)
    : ZmPalette(parent, title, nullptr, Settings.GunListPaletteOpen,
                Settings.PalettePos[PosGunList]),
      client(new GunListClient(nullptr)) {
    Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SetClientWindow(client);
}

GunListPalette::~GunListPalette() {
    // Slot and flag are cleared before LeaveCommand, so whatever it runs already finds the list
    // closed.
    WindowSlots[SlotGunList] = nullptr;
    Settings.GunListPaletteOpen = 0;
    LeaveCommand();
}

// The cast also gives null when the slot holds another kind of window.
GunListClient* CorpsListClient() {
    auto* palette = dynamic_cast<GunListPalette*>(OpenWindowAt(SlotGunList));
    return palette ? palette->Client() : nullptr;
}
