#pragma once

#include <cstdint>

#include "platform/core/geometry.h"

class TWindow;
class TZmApp;
class TZmMDIClient;
class BitMap8;

// Saved top-left corners of the palettes, by kind.
enum PalettePosIndex {
    PosMessage = 0,
    PosKuni = 1,
    PosDaim = 2,
    PosYear = 3,
    PosKuniInfo = 4,
    PosCommandList = 5,
    PosDaimList = 6,
    PosDaimInfo = 7,
    PosGunList = 8,
    PosBList = 9,
    PosSiroData = 10,
    PosGunData = 11,
    PosBattle = 12,
    PosCommandPalette = 13,
    PosSubCommand = 14,
    kPalettePosCount = 15,
};

struct WindowPos {
    int32_t x = 0;
    int32_t y = 0;
};

// The settings block: input and command flags, an open flag and a saved
// position per palette, the saved rectangles of the frame and the maps, and
// the shared objects. Cleared before the program starts.
struct WindowSettings {
    uint8_t InputEnabled = 1;
    uint8_t AppActive = 1;
    uint8_t ConfirmQuit = 1;
    int32_t RequestedCommand = -1;
    int32_t CurrentCommand = -1;
    uint8_t SaveInProgress = 0;
    uint8_t CommandSwitchAllowed = 1;
    BitMap8* CommonBackground = nullptr;
    int32_t PickResultCell = 0;
    int32_t EventPicturePos = 0;

    uint8_t MsgPaletteOpen = 0;
    uint8_t KuniPaletteOpen = 0;
    uint8_t DaimPaletteOpen = 0;
    uint8_t YearPaletteOpen = 0;
    uint8_t KuniInfoPaletteOpen = 0;
    uint8_t ListPaletteOpen = 0;
    uint8_t SecondListOpen = 0;
    uint8_t DaimListPaletteOpen = 0;
    uint8_t DaimInfoPaletteOpen = 0;
    uint8_t GunListPaletteOpen = 0;
    uint8_t BListPaletteOpen = 0;
    uint8_t SiroDataPaletteOpen = 0;
    uint8_t GunDataPaletteOpen = 0;
    uint8_t CmdPaletteOpen = 0;
    uint8_t SubCmdPaletteOpen = 0;

    uint8_t CmdPaletteVertical = 0;
    uint8_t SubCmdPaletteVertical = 0;
    int32_t SubMapSmall = 1;
    WindowPos PalettePos[kPalettePosCount]{};
    TRect MainFrameRect{};
    TRect MainMapRect{};
    TSize MainMapFrameSize{};
    TRect SubMapRect{};

    TZmApp* TheApp = nullptr;
    TZmMDIClient* TheMdiClient = nullptr;
    TWindow* MainMapFrame = nullptr;

    // Command lists: tick count of the last auto-repeat of a held pick.
    uint32_t ListRepeatTick = 0;
    // Two-step command lists: the first list's window rectangle while the second is open.
    TRect FirstListRect{};
};

// Every open palette or window by fixed slot; null when not open.
enum WindowSlot {
    SlotMainMap,
    SlotSubMapFrame,
    SlotSubMap,
    SlotCastleInfo,
    SlotCorpsInfo,
    SlotGunbiCmd,
    SlotSeiryakuCmd,
    SlotSakusenCmd,
    SlotSubCmd,
    SlotMessage,
    SlotKuni,
    SlotDaim,
    SlotYear,
    SlotCommandList,
    SlotFirstStepList,
    SlotDaimList,
    SlotDaimInfo,
    SlotGunList,
    SlotBList,
    SlotOrganize,
    SlotBattle,
    SlotKuniInfo,
    kWindowSlotCount,
};

extern WindowSettings Settings;
extern TWindow* WindowSlots[kWindowSlotCount];

// The window in a slot while its open flag says it exists (slots without a flag: while set),
// else null. A palette destroyed by the framework leaves its slot behind.
TWindow* OpenWindowAt(WindowSlot slot);
