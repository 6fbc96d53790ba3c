#include "app/window_settings.h"

WindowSettings Settings;
TWindow* WindowSlots[kWindowSlotCount] = {};

namespace {
using OpenFlag = uint8_t WindowSettings::*;
// By slot; null for the windows that clear their slot themselves.
const OpenFlag kSlotOpenFlags[kWindowSlotCount] = {
    nullptr,                               // SlotMainMap
    nullptr,                               // SlotSubMapFrame
    nullptr,                               // SlotSubMap
    &WindowSettings::SiroDataPaletteOpen,  // SlotCastleInfo
    &WindowSettings::GunDataPaletteOpen,   // SlotCorpsInfo
    &WindowSettings::CmdPaletteOpen,       // SlotGunbiCmd
    &WindowSettings::CmdPaletteOpen,       // SlotSeiryakuCmd
    &WindowSettings::CmdPaletteOpen,       // SlotSakusenCmd
    &WindowSettings::SubCmdPaletteOpen,    // SlotSubCmd
    &WindowSettings::MsgPaletteOpen,       // SlotMessage
    &WindowSettings::KuniPaletteOpen,      // SlotKuni
    &WindowSettings::DaimPaletteOpen,      // SlotDaim
    &WindowSettings::YearPaletteOpen,      // SlotYear
    &WindowSettings::ListPaletteOpen,      // SlotCommandList
    nullptr,                               // SlotFirstStepList
    &WindowSettings::DaimListPaletteOpen,  // SlotDaimList
    &WindowSettings::DaimInfoPaletteOpen,  // SlotDaimInfo
    &WindowSettings::GunListPaletteOpen,   // SlotGunList
    &WindowSettings::BListPaletteOpen,     // SlotBList
    nullptr,                               // SlotOrganize
    nullptr,                               // SlotBattle
    &WindowSettings::KuniInfoPaletteOpen,  // SlotKuniInfo
};
}  // namespace

TWindow* OpenWindowAt(WindowSlot slot) {
    const OpenFlag flag = kSlotOpenFlags[slot];
    if (flag && !(Settings.*flag)) return nullptr;
    return WindowSlots[slot];
}
