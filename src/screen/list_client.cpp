/*
 * Shows ten rows of the shared list buffer and turns mouse input into picks of buffer entries. A
 * row stands for entry Display.ListTopIndex + row, so scrolling changes what a row means and
 * RefreshRows must refill the texts. Ordinary lists pick on release; with autoRepeat a pick fires
 * on the press and RepeatHeldPick, called once per tick, repeats it. Subclasses give picks and
 * buttons their meaning through the On... hooks. Texts and counts may be set before the window
 * exists; SetupWindow then applies the scroll range.
 */
#include "screen/list_client.h"

#include <iterator>

#include "app/widgets/mbutton.h"
#include "data/game_records.h"
#include "platform/gfx/dc.h"
#include "platform/ui/message_box.h"
#include "screen/sub_map.h"

int32_t HoveredListRow = -1;

namespace {
constexpr int kClientHeight = 276;
constexpr int kButtonY = 248;
constexpr int kButtonW = 144;
constexpr int kButtonH = 24;
// Both text limits are exclusive: 159 bytes fit a row, 160 do not.
constexpr size_t kRowTextBytes = 160;
constexpr size_t kNoteTextBytes = 120;
constexpr int kNoteBoxW = 80;
constexpr int kNoteBoxH = 20;
enum : int { IdScrollBar = 100, IdDecide = 102, IdCancel = 103, IdEnd = 104 };
}  // namespace

TColor ListTextColour(uint8_t code) {
    switch (code) {
        case 2:
            return TColor(255, 0, 0);
        case 6:
            return TColor(255, 255, 0);
        case 7:
            return TColor(255, 255, 255);
        default:
            return TColor(0, 255, 255);
    }
}

// The client keeps a reference to the layout and passes on a pointer to its background, so the
// layout must outlive the client.
ListClient::ListClient(TWindow* parent, const ListLayout& layout)
    : ZmClient(parent, layout.width, kClientHeight, &layout.background),
      layout(layout),
      scrollBar(new MScrollBar(this, IdScrollBar, layout.scrollX, 24, 20, 200, false)),
      decideButton(
          AddBitmapButton(IdDecide, layout.decideX, kButtonY, kButtonW, kButtonH, 287, 288)),
      cancelButton(
          AddBitmapButton(IdCancel, layout.cancelX, kButtonY, kButtonW, kButtonH, 289, 290)),
      endButton(AddBitmapButton(IdEnd, layout.endX, kButtonY, kButtonW, kButtonH, 291, 292)) {
    decideButton->SetCaption("決定");
    cancelButton->SetCaption("中止");
    endButton->SetCaption("終了");
    HoveredListRow = -1;  // the last list's row is not one of these
    noteLeft.x = layout.noteLeftX;
    noteRight.x = layout.noteRightX;
}

ListClient::~ListClient() = default;

void ListClient::SetListKind(int32_t kind) {
    // The castle map's click mode for generals, castles, corps, a castle awaited, nothing.
    static const int32_t kClickModes[] = {SubMapFindGeneral, SubMapFindCastle, SubMapFindCorps,
                                          SubMapPickForList, SubMapClickOff};
    // A kind outside the table is recorded but leaves the castle map's click mode as it was.
    listKind = kind;
    if (kind >= 0 && kind < int32_t(std::size(kClickModes))) SetSubMapClickMode(kClickModes[kind]);
}

void ListClient::SetListMapLink(bool on) {
    mapLink = on;
    // Switching the link off removes the mark at once; switching it on takes effect at the next
    // hover.
    if (McSubMapClient* map = SubMapClient(); map && !on) map->ClearListMark();
}

void ListClient::SetListHeader(const std::string& text) {
    // A text that is too long is dropped and the old header stays.
    if (text.size() < kNoteTextBytes) header = text;
}

void ListClient::Item(int row, const std::string& text, uint8_t colourCode) {
    // Bad input is reported in a box and the row keeps its old text.
    if (row < 0 || row >= kListRows || text.size() >= kRowTextBytes) {
        MessageBox(nullptr, "Error : ListClient::Item()", "", MB_OK);
        return;
    }
    rows[row].text = text;
    rows[row].colour = ListTextColour(colourCode);
    // Before SetupWindow there is no window to repaint, so only the data is stored.
    if (created) InvalidateRect(GetItemRect(row), false);
}

void ListClient::SetNote(ListNote& note, const std::string& text) {
    if (text.size() >= kNoteTextBytes) return;
    note.text = text;
    if (created) InvalidateRect(TRect::FromSize(note.x, note.y, kNoteBoxW, kNoteBoxH), false);
}

void ListClient::SetListNoteLeft(const std::string& text) {
    SetNote(noteLeft, text);
}

void ListClient::SetListNoteRight(const std::string& text) {
    SetNote(noteRight, text);
}

void ListClient::SetListItemCount(int count) {
    // The range ends at the last entry, which can thus be scrolled to the top row: 25 entries give
    // 0 to 24, while none or one give 0.
    scrollMax = count > 1 ? count - 1 : 0;
    if (!created) return;
    scrollBar->SetPosition(0);
    scrollBar->SetRange(0, scrollMax);
}

void ListClient::ScrollListTo(int index) {
    scrollBar->SetPosition(index);
    // Forced because row 0 may already be hovered while the entry behind it has changed.
    HoverListRow(0, true);
}

TRect ListClient::GetItemRect(int row) const {
    if (row < 0) return {4, 22, layout.rowWidth, 222};
    if (row >= kListRows) row = kListRows - 1;
    // Row 0 spans 22 to 42 and row 9 spans 202 to 222, so neighbours share an edge.
    const int top = 20 * (row + 1) + 2;
    return {4, top, layout.rowWidth, top + 20};
}

int ListClient::HitTestListRow(TPoint p) const {
    // Searching from the top gives a shared edge to the upper row: y = 42 is row 0.
    for (int r = 0; r < kListRows; ++r) {
        const TRect rect = GetItemRect(r);
        if (p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom)
            return r;
    }
    return -1;
}

// The row must be -1 or 0 to 9, as it indexes rows unchecked. HoveredListRow changes last because
// the old row is still needed to remove its frame.
void ListClient::HoverListRow(int row, bool force) {
    if (row == HoveredListRow && !force) return;
    if (row != -1) {
        rows[row].hovered = true;
        InvalidateRect(GetItemRect(row), false);
        if (McSubMapClient* map = SubMapClient()) {
            if (mapLink)
                map->MarkListCastleOnSubMap(row);
            else
                map->ClearListMark();
        }
    }
    if (HoveredListRow != -1 && HoveredListRow != row) {
        rows[HoveredListRow].hovered = false;
        InvalidateRect(GetItemRect(HoveredListRow), false);
    }
    HoveredListRow = row;
}

bool ListClient::PressedEntryEmpty() const {
    if (pressedRow < 0) return true;
    // With ListTopIndex 20, row 7 is entry 27. Entries past the buffer count as empty, so they are
    // never picked.
    const int index = Display.ListTopIndex + pressedRow;
    return index < 0 || index >= kListBufferSize || Game.ListBuffer[index].id == -1;
}

bool ListClient::Fire(int (ListClient::*pick)(int)) {
    // A hook may lead back here before it returns, for instance by opening a dialog; such a nested
    // pick is refused and counts as not accepted.
    if (pickGuard) return false;
    pickGuard = true;
    const int result = (this->*pick)(Display.ListTopIndex + pressedRow);
    pickGuard = false;
    return result == 0;
}

bool ListClient::FireListPick() {
    return Fire(&ListClient::OnPick);
}

bool ListClient::FireListAltPick() {
    return Fire(&ListClient::OnAltPick);
}

void ListClient::RepeatHeldPick() {
    if (!autoRepeat || repeatDelay == -1) return;
    // PressRow sets the delay to 4, so four ticks only count down and the fifth picks. The delay
    // then stays 0, giving a pick on each tick until one is refused or the button is released.
    if (repeatDelay > 0) {
        --repeatDelay;
        return;
    }
    bool accepted = true;
    if (heldButton == 1)
        accepted = FireListPick();
    else if (heldButton == 2)
        accepted = FireListAltPick();
    if (!accepted) heldButton = 0;
}

void ListClient::CmDecide() {
    // The hook runs before the window closes, so it can still use the list's state.
    OnDecide();
    CloseWindow(0);
}

void ListClient::CmCancel() {
    OnCancel();
    CloseWindow();
}

void ListClient::CmEnd() {
    OnEnd();
    CloseWindow();
}

void ListClient::SetupWindow() {
    ZmClient::SetupWindow();
    created = true;
    scrollBar->LineMagnitude = 1;
    scrollBar->PageMagnitude = 10;
    scrollBar->SetPosition(0);
    scrollBar->SetRange(0, scrollMax);
    // Pick mode shows only the end button, other lists only decide and cancel. Pick mode and
    // closeCaption are read here, so set them before the window is created.
    decideButton->Show(pickMode ? SW_HIDE : SW_SHOW);
    cancelButton->Show(pickMode ? SW_HIDE : SW_SHOW);
    endButton->Show(pickMode ? SW_SHOW : SW_HIDE);
    if (pickMode) endButton->SetCaption(closeCaption);
}

bool ListClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    switch (id) {
        case IdDecide:
            CmDecide();
            return true;
        case IdCancel:
            CmCancel();
            return true;
        case IdEnd:
            CmEnd();
            return true;
        default:
            return ZmClient::EvCommand(id, control, notifyCode);
    }
}

void ListClient::EvMouseMove(uint32_t modKeys, TPoint p) {
    ZmClient::EvMouseMove(modKeys, p);
    const int row = HitTestListRow(p);
    if (modKeys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) {
        // Dragging off the rows ends the repeat, and coming back does not restart it. Hovering
        // stands still while a button is down.
        if (heldButton != 0 && row == -1) heldButton = 0;
        return;
    }
    HoverListRow(row, false);
}

// Allocation lists pick on the press and hold it for repeating.
void ListClient::PressRow(TPoint p, bool (ListClient::*fire)(), int32_t button) {
    if (!autoRepeat) return;
    pressedRow = HitTestListRow(p);
    // The hold starts only after a first pick that was accepted; an empty entry never reaches the
    // hook.
    if (PressedEntryEmpty() || !(this->*fire)()) return;
    heldButton = button;
    repeatDelay = 4;
}

// The other lists pick on the release.
void ListClient::ReleaseRow(TPoint p, bool (ListClient::*fire)()) {
    if (!autoRepeat) {
        // The row is taken where the button is released, not where it went down.
        pressedRow = HitTestListRow(p);
        if (!PressedEntryEmpty()) (this->*fire)();
    }
    heldButton = 0;
}

void ListClient::EvLButtonDown(uint32_t modKeys, TPoint p) {
    ZmClient::EvLButtonDown(modKeys, p);
    PressRow(p, &ListClient::FireListPick, 1);
}

void ListClient::EvRButtonDown(uint32_t modKeys, TPoint p) {
    ZmClient::EvRButtonDown(modKeys, p);
    PressRow(p, &ListClient::FireListAltPick, 2);
}

void ListClient::EvLButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvLButtonUp(modKeys, p);
    ReleaseRow(p, &ListClient::FireListPick);
}

void ListClient::EvRButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvRButtonUp(modKeys, p);
    ReleaseRow(p, &ListClient::FireListAltPick);
}

void ListClient::EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) {
    ZmClient::EvVScroll(scrollCode, thumbPos, bar);
    // The new top index must be stored before RefreshRows, which fills the rows from it.
    Display.ListTopIndex = int16_t(scrollBar->GetPosition());
    RefreshRows();
}

void ListClient::PaintTexts(TDC& dc) {
    dc.SetTextColor(TColor(255, 255, 255));
    dc.TextOut(noteLeft.x, noteLeft.y, noteLeft.text);
    dc.TextOut(noteRight.x, noteRight.y, noteRight.text);
    for (int r = 0; r < kListRows; ++r) {
        dc.SetTextColor(rows[r].colour);
        if (rows[r].hovered) dc.FrameRect(GetItemRect(r), TColor(255, 255, 255));
        // The text starts two pixels below the top of its row's rectangle: 24 against 22 for row
        // 0.
        dc.TextOut(8, 24 + 20 * r, rows[r].text);
    }
}
