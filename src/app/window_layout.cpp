/*
 * Converts the window arrangement in Settings to the bytes of SYSCFG.SCF and back, and carries it
 * over to the live windows. Writing first refreshes the three rectangles from the windows that
 * exist; applying only fills Settings, and ReopenWindows moves and builds the windows from it
 * afterwards. Both directions walk kLayoutRecords, so that table fixes the order of the records.
 * CloseAllPalettes has to run before a new layout is applied, since it finds windows through the
 * open flags that applying overwrites. Windows are built through a table of functions registered
 * at run time.
 */
#include "app/window_layout.h"

#include <algorithm>
#include <cstring>

#include "app/zm_mdi_client.h"
#include "data/data_file.h"
#include "data/game_records.h"
#include "data/slot_directory.h"
#include "data/slot_image.h"
#include "data/window_layout_file.h"
#include "platform/core/platform.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"

namespace {

using OpenFlag = uint8_t WindowSettings::*;

// The read and write loops run to kPalettePosCount and index both the file's records and
// kLayoutRecords, so the two counts must agree.
static_assert(kPalettePosCount == kLayoutRecordCount);

// SYSCFG.SCF palette records in file order: the position they hold and the open flag they carry
// (null: the byte is reserved).
struct LayoutRecord {
    PalettePosIndex pos;
    OpenFlag open;
};
// Each position index appears once, in an order unlike the enum's: record 0 fills PalettePos[13],
// record 2 fills PalettePos[0]. Moving a row changes the meaning of files already saved.
const LayoutRecord kLayoutRecords[kPalettePosCount] = {
    {PosCommandPalette, nullptr},
    {PosSubCommand, &WindowSettings::SubCmdPaletteOpen},
    {PosMessage, &WindowSettings::MsgPaletteOpen},
    {PosKuni, &WindowSettings::KuniPaletteOpen},
    {PosDaim, &WindowSettings::DaimPaletteOpen},
    {PosYear, &WindowSettings::YearPaletteOpen},
    {PosKuniInfo, nullptr},
    {PosCommandList, nullptr},
    {PosDaimList, nullptr},
    {PosDaimInfo, nullptr},
    {PosGunList, nullptr},
    {PosBList, nullptr},
    {PosSiroData, nullptr},
    {PosGunData, nullptr},
    {PosBattle, nullptr},
};

// The palettes a new game or a load leaves closed.
const OpenFlag kClosedOnLoad[] = {
    &WindowSettings::CmdPaletteOpen,      &WindowSettings::KuniInfoPaletteOpen,
    &WindowSettings::ListPaletteOpen,     &WindowSettings::DaimListPaletteOpen,
    &WindowSettings::DaimInfoPaletteOpen, &WindowSettings::GunListPaletteOpen,
    &WindowSettings::BListPaletteOpen,    &WindowSettings::SiroDataPaletteOpen,
    &WindowSettings::GunDataPaletteOpen,
};

// Shown and hidden together; closed together, also the castle map.
const WindowSlot kShownPalettes[] = {
    SlotSubCmd,   SlotMessage, SlotKuni,  SlotDaim,       SlotYear,      SlotCommandList,
    SlotDaimList, SlotGunList, SlotBList, SlotCastleInfo, SlotCorpsInfo,
};

// Rebuilt after a load when marked open, in this order.
struct ReopenedPalette {
    WindowSlot slot;
    OpenFlag open;
};
const ReopenedPalette kReopenedPalettes[] = {
    {SlotSubCmd, &WindowSettings::SubCmdPaletteOpen}, {SlotKuni, &WindowSettings::KuniPaletteOpen},
    {SlotDaim, &WindowSettings::DaimPaletteOpen},     {SlotYear, &WindowSettings::YearPaletteOpen},
    {SlotMessage, &WindowSettings::MsgPaletteOpen},
};

// Null until SetWindowBuilder fills an entry; callers test for that before calling through it.
WindowBuilder Builders[kWindowSlotCount] = {};

// The command palette of the phase the counter names (2 military, 3 political, 4 operations).
WindowSlot CommandPaletteSlot(int phase) {
    // Any other phase value falls back to the military palette's slot.
    return phase == 3 ? SlotSeiryakuCmd : phase == 4 ? SlotSakusenCmd : SlotGunbiCmd;
}

// Clears the slot so that no later lookup finds the freed window. An empty slot is harmless, as
// deleting null does nothing.
void DeleteSlot(WindowSlot slot) {
    delete WindowSlots[slot];
    WindowSlots[slot] = nullptr;
}

// Stores the low byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01. The
// unsigned copy keeps the shifts well defined for negative coordinates, so -1 becomes four FF
// bytes.
void Put32(uint8_t* at, int32_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(u >> (8 * i));
}

// Takes 16 bytes and stores edges, not a size; GetRect reads them in the same order.
void PutRect(uint8_t* at, const TRect& r) {
    Put32(at, r.left);
    Put32(at + 4, r.top);
    Put32(at + 8, r.right);
    Put32(at + 12, r.bottom);
}

TRect GetRect(const uint8_t* at) {
    return {Get32(at), Get32(at + 4), Get32(at + 8), Get32(at + 12)};
}

// The frame's rectangle from another desktop (or a damaged file) is pulled back onto this one, so
// the frame can always be reached; an empty one keeps meaning "leave the frame where it is". The
// maps and palettes keep themselves on the desktop as they are placed.
TRect GetRectOnDesktop(const uint8_t* at) {
    const TRect r = GetRect(at);
    if (r.IsEmpty()) return r;
    const TSize desk = Platform::Get().Windows().DesktopSize();
    // The size is cut to the desktop first, so the upper bounds below cannot drop under 0, which
    // std::clamp requires. On a 1920 by 1080 desktop, an 800 by 600 frame saved at (2000, 100)
    // comes back at (1120, 100).
    const int w = std::min(r.Width(), desk.cx), h = std::min(r.Height(), desk.cy);
    const int x = std::clamp(r.left, 0, desk.cx - w), y = std::clamp(r.top, 0, desk.cy - h);
    return TRect::FromSize(x, y, w, h);
}

// A window's rectangle in its parent's coordinates, as its layout keeps it.
TRect PlacedRect(const TWindow& w) {
    return TRect::FromSize(w.Attr.X, w.Attr.Y, w.Attr.W, w.Attr.H);
}

void Place(TWindow& w, const TRect& r) {
    // SWP_NOZORDER makes Windows ignore HWND_TOP, so placing a window changes neither the stacking
    // order nor the active window.
    w.SetWindowPos(HWND_TOP, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

TWindow* MainFrame() {
    return Settings.TheMdiClient ? Settings.TheMdiClient->GetParent() : nullptr;
}

std::string LayoutFile(int slot) {
    // No separator is added between the two parts, so the directory entry has to end in one.
    return std::string(GameDirectories[slot]) + "SYSCFG.SCF";
}

}  // namespace

void SetWindowBuilder(WindowSlot slot, WindowBuilder build) {
    // A second call for the same slot replaces the earlier builder.
    Builders[slot] = build;
}

// Does not touch WindowSlots itself: the caller stores the result and sees to any window already
// in the slot.
TWindow* BuildWindowInSlot(WindowSlot slot, TMDIClient& client) {
    return Builders[slot] ? Builders[slot](client) : nullptr;
}

void SetDefaultWindowLayout() {
    Settings.CmdPaletteVertical = 0;
    Settings.SubCmdPaletteVertical = 0;
    Settings.SubMapSmall = 1;
    Settings.EventPicturePos = 0;
    Settings.MainFrameRect = Settings.MainMapRect = Settings.SubMapRect = TRect{};
    // Starts at PosKuni (1), which leaves the message palette's position at index 0 as it was.
    for (int i = PosKuni; i < kPalettePosCount; ++i) Settings.PalettePos[i] = {};
    for (const LayoutRecord& r : kLayoutRecords)
        if (r.open) Settings.*r.open = 1;
    for (OpenFlag f : kClosedOnLoad) Settings.*f = 0;
}

bool WriteWindowLayoutTo(const std::string& path) {
    // A window that does not exist leaves its last known rectangle in Settings, and that one is
    // written. The frame is saved in screen coordinates, the maps relative to their parent.
    if (TWindow* frame = MainFrame()) Settings.MainFrameRect = frame->GetWindowRect();
    if (Settings.MainMapFrame) Settings.MainMapRect = PlacedRect(*Settings.MainMapFrame);
    if (TWindow* sub = WindowSlots[SlotSubMapFrame]) Settings.SubMapRect = PlacedRect(*sub);

    uint8_t file[kWindowLayoutBytes] = {};
    file[0] = Settings.CmdPaletteVertical;
    file[1] = Settings.SubCmdPaletteVertical;
    Put32(file + 2, Settings.SubMapSmall);
    Put32(file + 6, Settings.EventPicturePos);
    PutRect(file + 10, Settings.MainFrameRect);
    PutRect(file + 26, Settings.MainMapRect);
    PutRect(file + 42, Settings.SubMapRect);
    // Each record is one flag byte and two 32-bit coordinates, 9 bytes. The 58 bytes of fixed
    // fields and 15 records make the 193 bytes of the file.
    for (int k = 0; k < kPalettePosCount; ++k) {
        uint8_t* at = file + kLayoutRecordsAt + kLayoutRecordBytes * k;
        const LayoutRecord& r = kLayoutRecords[k];
        // Reserved flag bytes are written as 0, and ApplyWindowLayout skips them.
        at[0] = r.open ? Settings.*r.open : 0;
        Put32(at + 1, Settings.PalettePos[r.pos].x);
        Put32(at + 5, Settings.PalettePos[r.pos].y);
    }
    return WriteDataFile(path, file, kWindowLayoutBytes);
}

void WriteWindowLayout(int slot) {
    WriteWindowLayoutTo(LayoutFile(slot));
}

void ReadWindowLayout(int slot) {
    uint8_t file[kWindowLayoutBytes];
    ReadDataFile(LayoutFile(slot), file, kWindowLayoutBytes, sizeof file);
    ApplyWindowLayout(file);
}

// Changes Settings only, and no window moves until ReopenWindows runs. It checks neither length
// nor values, apart from fitting the frame onto the desktop.
void ApplyWindowLayout(const uint8_t* file) {
    Settings.CmdPaletteVertical = file[0];
    Settings.SubCmdPaletteVertical = file[1];
    Settings.SubMapSmall = Get32(file + 2);
    Settings.EventPicturePos = Get32(file + 6);
    Settings.MainFrameRect = GetRectOnDesktop(file + 10);
    Settings.MainMapRect = GetRect(file + 26);
    Settings.SubMapRect = GetRect(file + 42);
    for (int k = 0; k < kPalettePosCount; ++k) {
        const uint8_t* at = file + kLayoutRecordsAt + kLayoutRecordBytes * k;
        const LayoutRecord& r = kLayoutRecords[k];
        if (r.open) Settings.*r.open = at[0];
        Settings.PalettePos[r.pos] = {Get32(at + 1), Get32(at + 5)};
    }
    // Clearing these flags also hides any window still in their slots from OpenWindowAt, so
    // CloseAllPalettes could no longer find it.
    for (OpenFlag f : kClosedOnLoad) Settings.*f = 0;
}

void ShowAllPalettes(int showCommand) {
    if (Settings.MainMapFrame) Settings.MainMapFrame->Show(showCommand);
    if (TWindow* sub = WindowSlots[SlotSubMapFrame]) sub->Show(showCommand);
    // OpenWindowAt is used instead of the bare slot because a palette destroyed by the framework
    // leaves a stale pointer there; only its cleared flag shows that it is gone.
    if (TWindow* cmd = OpenWindowAt(CommandPaletteSlot(SysDat.phase))) cmd->Show(showCommand);
    for (WindowSlot s : kShownPalettes)
        if (TWindow* w = OpenWindowAt(s)) w->Show(showCommand);
}

void CloseAllPalettes() {
    if (WindowSlots[SlotSubMapFrame]) {
        DeleteSlot(SlotSubMapFrame);
        // This slot points to the client inside the frame just deleted, so it is cleared without a
        // delete of its own.
        WindowSlots[SlotSubMap] = nullptr;
    }
    for (WindowSlot s : kShownPalettes)
        if (OpenWindowAt(s)) DeleteSlot(s);
    // The three command palettes share one open flag, and the phase alone tells which slot is
    // meant. The phase must therefore still be the one the palette was opened in.
    if (OpenWindowAt(CommandPaletteSlot(SysDat.phase)))
        DeleteSlot(CommandPaletteSlot(SysDat.phase));
}

// Expects the standing palettes to be closed already, because the last loop overwrites their slots
// without deleting what they held.
void ReopenWindows() {
    TZmMDIClient* client = Settings.TheMdiClient;
    TWindow* frame = MainFrame();
    // Hidden while the maps are moved, so the rearranging does not show on screen.
    if (frame) frame->Show(SW_HIDE);
    if (TWindow* map = Settings.MainMapFrame) {
        if (!Settings.MainMapRect.IsEmpty()) Place(*map, Settings.MainMapRect);
        map->Show(SW_SHOW);
    }
    // An existing castle map is kept and only moved; a new one needs both a client and a
    // registered builder.
    if (!WindowSlots[SlotSubMapFrame] && client && Builders[SlotSubMapFrame])
        WindowSlots[SlotSubMapFrame] = Builders[SlotSubMapFrame](*client);
    if (TWindow* sub = WindowSlots[SlotSubMapFrame]) {
        // With no saved place the map keeps its own size at (16, 16): a 200 by 150 window gets the
        // rectangle (16, 16) to (216, 166). It is stored in Settings, so the next load of the same
        // Settings starts from it.
        if (Settings.SubMapRect.IsEmpty())
            Settings.SubMapRect = TRect::FromSize(16, 16, sub->Attr.W, sub->Attr.H);
        Place(*sub, Settings.SubMapRect);
    }
    if (frame) {
        // An empty rectangle leaves the frame where it stands, but it is shown either way.
        if (!Settings.MainFrameRect.IsEmpty()) Place(*frame, Settings.MainFrameRect);
        frame->Show(SW_SHOW);
    }
    // The maps live in the MDI client, which the frame has just placed.
    for (TWindow* map : {Settings.MainMapFrame, WindowSlots[SlotSubMapFrame]})
        if (map) map->KeepOnDesktop();
    if (!client) return;
    for (const ReopenedPalette& p : kReopenedPalettes)
        if (Settings.*p.open) WindowSlots[p.slot] = BuildWindowInSlot(p.slot, *client);
}
