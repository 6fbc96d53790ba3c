/*
 * Runs the generals table: the client turns entries of the shared list buffer into 15 text rows
 * and paints them over row pictures. Header clicks sort the buffer or flip its direction, and
 * scrolling moves Display.ListTopIndex; both then format the page again. The direction lives in
 * bit 7 of GeneralListSortKey, so formatting and clicking must map rows to entries in the same
 * way. A row click shows the castle of the general's corps and closes the window.
 */
#include "screen/general_list_window.h"

#include <cstring>

#include "app/widgets/mbutton.h"
#include "data/game_records.h"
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

int32_t HoveredGeneralRow = -1;

namespace {

constexpr int kClientW = 640;
constexpr int kClientH = 413;
constexpr size_t kRowBytes = 160;
constexpr int kScrollBarId = 100;
constexpr uint8_t kReversed = 0x80;
// The dashes follow the column widths of the format in GeneralRow; change both together.
const char kEmptyRow[] =
    "---- -------------- -- -- -- -- -- ---- ---- ----  ----   ----   ----  ----";

struct HeaderButton {
    int id;
    const char* caption;
    int x, w;
    int key;  // -1 none
    int normalFace, pressedFace;
};
// The keys are positions in the table of SortGeneralsByKey, not the column order: 俸禄 has 7 but
// stands before 兵士 with 5. 番号 has no key, so a click on it sorts nothing.
constexpr HeaderButton kHeaders[] = {
    {101, "番号", 8, 32, -1, 257, 0},     {102, "武将名", 48, 112, 11, 259, 260},
    {103, "年齢", 164, 24, 0, 261, 262},  {104, "忠誠", 188, 24, 1, 263, 264},
    {105, "軍事", 212, 24, 2, 265, 266},  {106, "知謀", 236, 24, 3, 267, 268},
    {107, "政治", 260, 24, 4, 269, 270},  {108, "俸禄", 288, 32, 7, 271, 272},
    {109, "兵士", 328, 32, 5, 273, 274},  {110, "鉄砲", 368, 32, 6, 275, 276},
    {111, "国", 408, 48, 8, 277, 278},    {112, "城", 464, 48, 9, 279, 280},
    {113, "軍団", 520, 48, 12, 281, 282}, {114, "身上", 576, 32, 13, 283, 284},
};

template <size_t N>
std::string Field(const char (&field)[N]) {
    // Stops at the NUL or one byte before the field's end, so a field without a NUL is not read
    // past.
    return std::string(field, strnlen(field, N - 1));
}

std::string GeneralRow(int number, const ListEntry& e) {
    const uint16_t g = uint16_t(e.id);
    const BusyoData& b = Busyo[g];
    std::string name = Field(b.name);
    FormatBusyoName(name);
    const uint16_t corps = b.corps;
    // A general's place comes from his corps' castle. If the corps, castle or province is out of
    // range, the name columns stay blank.
    const uint16_t castle = corps < kGunCount ? uint16_t(Gun[corps].castle) : kNoCastle;
    const uint8_t province = castle < kSiroCount ? GetCastleProvince(castle) : kNoProvince;
    const std::string castleName = castle < kSiroCount ? Field(Siro[castle].name) : "";
    const std::string provinceName = province < kKuniCount ? Field(Kuni[province].name) : "";
    const char* mark = e.value == 0 ? "軍団長" : " ---- ";
    std::string loyalty, stipend, status;
    // Family members have no loyalty or stipend shown. All of them except the head are listed as
    // 世継.
    if (b.status == kStatusFamily) {
        loyalty = "--";
        stipend = "----";
        status = GeneralStatusRank(g) == 0 ? "当主" : "世継";
    } else {
        loyalty = FormatFieldLine(8, "%2d", b.loyalty / 10);
        stipend = FormatFieldLine(8, "%4d", b.stipend);
        status = corps < kGunCount && (Gun[corps].flags & kCorpsVassal) ? "臣従" : "----";
    }
    // Abilities are stored times ten and shown without the last digit, while soldiers and guns are
    // stored in tens: military 874 shows as 87, and 120 soldiers as 1200.
    return FormatFieldLine(kRowBytes, "%4d %14s %2d %2s %2d %2d %2d %4s %4d %4d %6s %6s %6s %4s",
                           number, name.c_str(), b.age, loyalty.c_str(), b.military / 10,
                           b.intellect / 10, b.politics / 10, stipend.c_str(),
                           int(uint16_t(b.soldiers)) * 10, int(uint16_t(b.guns)) * 10,
                           provinceName.c_str(), castleName.c_str(), mark, status.c_str());
}

// Null stands for any position without an entry: negative, past the buffer or at the end mark. The
// reversed page relies on the negative case.
const ListEntry* EntryAt(int p) {
    if (p < 0 || p >= kListBufferSize || Game.ListBuffer[p].id == -1) return nullptr;
    return &Game.ListBuffer[p];
}

}  // namespace

BListClient::BListClient(TWindow* parent)
    : ZmClient(parent, kClientW, kClientH, nullptr),
      scrollBar(new MScrollBar(this, kScrollBarId, 616, 52, 20, 357, false)) {
    HoveredGeneralRow = -1;  // the last list's row is not one of these
    for (const HeaderButton& h : kHeaders)
        AddBitmapButton(h.id, h.x, 4, h.w, 44, h.normalFace, h.pressedFace)->SetCaption(h.caption);
    // One box for the pair; a list without one of them draws neither.
    const MissingPictureBox box{
        .text = "GF\\BListCX.bmp", .caption = "No file find!!", .type = MB_OK | MB_ICONINFORMATION};
    rowPicture = LoadPictureOrSay(".\\Gf\\BListC1.bmp", box);
    if (rowPicture) hoverPicture = LoadPictureOrSay(".\\Gf\\BListC2.bmp", box);
    // With no hover picture the row picture goes too, so hovered and plain rows look alike except
    // for the text colour.
    if (!hoverPicture) rowPicture.reset();
}

BListClient::~BListClient() = default;

// Refuses a bad row or a text of 160 bytes or more with a message box and leaves the row as it
// was.
void BListClient::SetItem(int row, const std::string& text) {
    if (row < 0 || row >= kGeneralListRows || text.size() >= kRowBytes) {
        MessageBox(nullptr, "Error : BListClient::SetItem()", "", MB_OK);
        return;
    }
    rows[row].text = text;
    // Before SetupWindow has run there is no window to repaint, so the text is just stored.
    if (created) InvalidateRect(GetGeneralListRowRect(row), false);
}

void BListClient::SetGeneralListCount(int count) {
    // Holds the last index, not the count: 40 entries give 39, and the count is read back as
    // scrollMax + 1. The scroll bar takes it in SetupWindow, so a count set later does not change
    // the bar's range.
    scrollMax = count > 1 ? count - 1 : 0;
}

TRect BListClient::GetGeneralListRowRect(int row) {
    if (row > kGeneralListRows - 1) row = kGeneralListRows - 1;
    // Rows are 24 apart and 21 high: row 0 spans y 52 to 73 and row 14 spans 388 to 409. Larger
    // rows are clamped to 14, negative ones are not.
    return {4, 52 + 24 * row, 612, 73 + 24 * row};
}

int BListClient::HitTestGeneralListRow(int x, int y) {
    return HitTestRows(kGeneralListRows, x, y, GetGeneralListRowRect);
}

void BListClient::RedrawGeneralList(bool reversed) {
    FormatGeneralListPage(scrollMax + 1, reversed);
}

void BListClient::FormatGeneralListPage(int count, bool reversed) {
    bool ended = false;
    for (int i = 0; i < kGeneralListRows; ++i) {
        int p = Display.ListTopIndex + i;
        // With 40 entries and the top at 0, row 0 shows entry 39 and row 14 entry 25.
        if (reversed) p = count - p - 1;
        const ListEntry* e = ended ? nullptr : EntryAt(p);
        // After the first position without an entry, the rest of the page is filled with empty
        // rows.
        ended = !e;
        // The number is the place in the shown order, so a reversed list also starts at 1.
        SetItem(i, e ? GeneralRow(i + Display.ListTopIndex + 1, *e) : kEmptyRow);
    }
}

// The first press on a column sorts the buffer and shows it from the start. Further presses only
// flip bit 7, without sorting again: for key 2 the value goes 2, 0x82, 2.
void BListClient::PressHeader(int key) {
    if ((GeneralListSortKey & 0x0F) != key) {
        SortGeneralsByKey(key);
        RedrawGeneralList(false);
        GeneralListSortKey = uint8_t(key);
    } else if (GeneralListSortKey & kReversed) {
        GeneralListSortKey = uint8_t(key);
        RedrawGeneralList(false);
    } else {
        GeneralListSortKey = uint8_t(key | kReversed);
        RedrawGeneralList(true);
    }
}

void BListClient::SetupWindow() {
    ZmClient::SetupWindow();
    created = true;
    scrollBar->LineMagnitude = 1;
    scrollBar->PageMagnitude = kGeneralListRows;
    scrollBar->SetRange(0, scrollMax);
}

bool BListClient::EvEraseBkgnd(TDC& dc) {
    if (Settings.CommonBackground) Settings.CommonBackground->Draw(dc);
    return true;
}

bool BListClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    for (const HeaderButton& h : kHeaders)
        if (uint32_t(h.id) == id) {
            // Header ids count as handled for other notifications too, and do not reach the base
            // class.
            if (notifyCode == BN_CLICKED && h.key >= 0) PressHeader(h.key);
            return true;
        }
    return ZmClient::EvCommand(id, control, notifyCode);
}

void BListClient::EvMouseMove(uint32_t modKeys, TPoint p) {
    ZmClient::EvMouseMove(modKeys, p);
    // While a mouse button is held, the hover stays where it was.
    if (modKeys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return;
    const int row = HitTestGeneralListRow(p.x, p.y);
    MoveRowHover(*this, rows, HoveredGeneralRow, row, GetGeneralListRowRect);
}

void BListClient::EvLButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvLButtonUp(modKeys, p);
    const int row = HitTestGeneralListRow(p.x, p.y);
    if (row < 0) return;
    const int count = scrollMax + 1;
    // Must match the mapping in FormatGeneralListPage. With 40 entries, the top at 5 and row 2,
    // the index is 7, or 32 when reversed.
    const int index = GeneralListSortKey & kReversed ? count - 1 - row - Display.ListTopIndex
                                                     : Display.ListTopIndex + row;
    if (const ListEntry* e = EntryAt(index)) {
        const uint16_t corps = Busyo[uint16_t(e->id)].corps;
        const uint16_t castle = corps < kGunCount ? uint16_t(Gun[corps].castle) : kNoCastle;
        if (castle < kSiroCount) ShowPickedCastle(parent, castle);
    }
    // A click on an empty row, or on a general without a valid castle, closes the list as well.
    CloseWindow();
}

void BListClient::EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) {
    ZmClient::EvVScroll(scrollCode, thumbPos, bar);
    // Read after the base class has handled the scroll; the page is then formatted from this index
    // in the current direction.
    Display.ListTopIndex = int16_t(scrollBar->GetPosition());
    RedrawGeneralList(GeneralListSortKey & kReversed);
}

void BListClient::PaintTexts(TDC& dc) {
    for (int r = 0; r < kGeneralListRows; ++r) {
        const TRect rect = GetGeneralListRowRect(r);
        const BitMap8* picture = rows[r].hovered ? hoverPicture.get() : rowPicture.get();
        if (picture)
            picture->DrawStretched(dc, 0, 0, picture->Width() - 1, picture->Height() - 1, rect.left,
                                   rect.top, rect.right - 1, rect.bottom - 1);
        dc.FrameRect(rect, TColor(0, 0, 0));
        dc.SetTextColor(rows[r].hovered ? TColor(255, 255, 255) : TColor(0, 0, 0));
        dc.TextOut(rect.left + 4, rect.top + 2, rows[r].text);
    }
}

BListPalette::BListPalette(TWindow* parent, const std::string& title)
    : ZmPalette(parent, title, nullptr, Settings.BListPaletteOpen, Settings.PalettePos[PosBList]),
      client(new BListClient(nullptr)) {
    Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SetClientWindow(client);
}

BListPalette::~BListPalette() {
    // The slot is cleared so that GeneralListClient no longer finds this palette, and the setting
    // records it as closed before the command ends.
    WindowSlots[SlotBList] = nullptr;
    Settings.BListPaletteOpen = 0;
    LeaveCommand();
}

BListClient* GeneralListClient() {
    // The cast gives null for an empty slot as well as for a window of another type.
    auto* palette = dynamic_cast<BListPalette*>(OpenWindowAt(SlotBList));
    return palette ? palette->Client() : nullptr;
}
