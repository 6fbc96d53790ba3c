/*
 * Keeps text, colour and a hover flag for 61 house cells and paints them as a grid. Cells are
 * filled from outside through SetDaimListCell, and the class buttons have the rows refilled by way
 * of EvCommand and PressClassButton. A click is matched to a cell and passed to the virtual
 * OnPickHouse, where derived lists put their action. The palette holds the open flag and the slot,
 * and its destructor decides whether closing the list also leaves the command.
 */
#include "screen/daim_list.h"

#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/ui/message_box.h"
#include "screen/daimyo_rows.h"
#include "screen/list_client.h"
#include "turn/command_control.h"

int32_t HotDaimListCell = -1;

namespace {

constexpr int kClientW = 626, kClientH = 360;
constexpr size_t kCellTextBytes = 160;
constexpr int kFirstClassButton = 100;

struct ClassButtonFace {
    const char* text;
    int x, normal, pressed;
};
const ClassButtonFace kClassButtons[6] = {
    {"国人", 4, 237, 238},       {"豪族", 108, 239, 240}, {"小大名", 212, 241, 242},
    {"戦国大名", 316, 243, 244}, {"覇者", 420, 245, 246}, {"天下人", 524, 247, 248},
};

}  // namespace

DaimListClient::DaimListClient(TWindow* parent) : ZmClient(parent, kClientW, kClientH, nullptr) {
    HotDaimListCell = -1;  // the last list's cell is not one of these
    for (int k = 0; k < 6; ++k) {
        const ClassButtonFace& b = kClassButtons[k];
        classButtons[k] =
            AddBitmapButton(kFirstClassButton + k, b.x, 330, 100, 24, b.normal, b.pressed);
        classButtons[k]->SetCaption(b.text);
    }
    hotPicture = LoadPictureOrSay(".\\Gf\\DListC.bmp", {.text = ".GF\\DListC.bmp",
                                                        .caption = "No file find!!",
                                                        .type = MB_OK | MB_ICONINFORMATION});
}

DaimListClient::~DaimListClient() = default;

// A cell out of range or a text of 160 bytes or more is ignored without a message, and the cell
// keeps what it had.
void DaimListClient::SetDaimListCell(int cell, const std::string& text, uint8_t colourCode) {
    if (cell < 0 || cell >= kDaimListCells || text.size() >= kCellTextBytes) return;
    cells[cell].text = text;
    cells[cell].colour = ListTextColour(colourCode);
    if (created) InvalidateRect(GetDaimListCellRect(cell), false);
}

int DaimListClient::HitTestDaimListCell(TPoint p) const {
    for (int i = 0; i < kDaimListCells; ++i) {
        const TRect r = GetDaimListCellRect(i);
        if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) return i;
    }
    return -1;
}

TRect DaimListClient::GetDaimListCellRect(int cell) {
    if (cell < 0) return {14, 0, 616, 318};
    if (cell >= kDaimListCells) cell = kDaimListCells - 1;
    // Cell 6 is column 2 of row 1, so its left is 14 + 304 = 318 and its top 20. Cell 60 stands
    // alone in the sixteenth row, from 300 to 318, just above the buttons at 330. Cells leave gaps
    // of 6 pixels across and 2 down, so the inclusive hit test cannot match two of them.
    return TRect::FromSize(14 + 152 * (cell % 4), 20 * (cell / 4), 146, 18);
}

void DaimListClient::SetupWindow() {
    ZmClient::SetupWindow();
    created = true;
    // The lock is read only here, so setting it after the window exists hides nothing.
    if (filterLocked)
        for (MButton* b : classButtons) b->Show(SW_HIDE);
}

bool DaimListClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    if (id >= kFirstClassButton && id < kFirstClassButton + 6) {
        // Ids 100 to 105 become classes 1 to 6, since class 0 means no filter.
        PressClassButton(int(id) - kFirstClassButton + 1);
        return true;
    }
    return ZmClient::EvCommand(id, control, notifyCode);
}

// Pressing the active class again turns the filter off: with class 3 active, 3 sets filterClass
// back to 0, while 5 switches to 5. The fill with 0, 0 comes first in both cases, so a new class
// starts from unfiltered rows.
void DaimListClient::PressClassButton(int k) {
    if (!Settings.TheMdiClient) return;
    FillDaimyoListRows(0, 0);
    if (filterClass == k) {
        filterClass = 0;
        return;
    }
    FillDaimyoListRows(1, k);
    filterClass = k;
}

void DaimListClient::EvMouseMove(uint32_t modKeys, TPoint p) {
    ZmClient::EvMouseMove(modKeys, p);
    if (modKeys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return;
    const int cell = HitTestDaimListCell(p);
    // Moves within one cell stop here and cause no repaint.
    if (cell == HotDaimListCell) return;
    if (cell != -1) {
        cells[cell].hovered = true;
        InvalidateRect(GetDaimListCellRect(cell), false);
    }
    // The index is -1 when no cell was hovered, so it is checked before it is used.
    if (HotDaimListCell >= 0 && HotDaimListCell < kDaimListCells) {
        cells[HotDaimListCell].hovered = false;
        InvalidateRect(GetDaimListCellRect(HotDaimListCell), false);
    }
    HotDaimListCell = cell;
}

void DaimListClient::EvLButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvLButtonUp(modKeys, p);
    const int cell = HitTestDaimListCell(p);
    // A pick's confirmation runs a nested loop, which may hand over the next click of the poll.
    if (cell == -1 || pickGuard) return;
    pickGuard = true;
    OnPickHouse(cell);
    pickGuard = false;
}

void DaimListClient::Paint(TDC& dc, bool erase, TRect& rect) {
    ZmClient::Paint(dc, erase, rect);
    if (const BitMap8* bg = Settings.CommonBackground) bg->DrawRect(dc, GetClientRect());
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < kDaimListCells; ++i) {
        const TRect r = GetDaimListCellRect(i);
        // A hovered cell gives up its own colour for black on the picture; if the picture failed
        // to load, the black text alone marks it.
        if (cells[i].hovered) {
            dc.SetTextColor(TColor::Black());
            if (hotPicture)
                hotPicture->DrawStretched(dc, 0, 0, hotPicture->Width() - 1, hotPicture->Rows() - 1,
                                          r.left, r.top, r.right - 1, r.bottom - 1);
        } else {
            dc.SetTextColor(cells[i].colour);
        }
        dc.TextOut(r.left, r.top, cells[i].text);
    }
}

DaimListPalette::DaimListPalette(TWindow* parent, const std::string& title, DaimListClient* c)
    : ZmPalette(parent, title, c ? c : new DaimListClient(nullptr), Settings.DaimListPaletteOpen,
                Settings.PalettePos[PosDaimList]),
      client(static_cast<DaimListClient*>(GetClientWindow())) {
    Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

DaimListPalette::~DaimListPalette() {
    Settings.DaimListPaletteOpen = 0;
    WindowSlots[SlotDaimList] = nullptr;
    // A pick still pending while the command list is open means that control goes back to that
    // list, so the command must not end here.
    if (Settings.PickResultCell != 0 && Settings.ListPaletteOpen) return;
    LeaveCommand();
}

DaimListClient* DaimyoListClient() {
    auto* palette = dynamic_cast<DaimListPalette*>(OpenWindowAt(SlotDaimList));
    return palette ? palette->Client() : nullptr;
}
