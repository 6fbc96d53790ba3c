#include "app/window_layout.h"

#include "app/window_settings.h"
#include "data/game_records.h"
#include "platform/ui/window.h"

namespace {

struct PaletteSlot {
    uint8_t WindowSettings::*open;
    WindowSlot slot;
};

const PaletteSlot kClosedPalettes[] = {
    {&WindowSettings::MsgPaletteOpen, SlotMessage},
    {&WindowSettings::KuniPaletteOpen, SlotKuni},
    {&WindowSettings::DaimPaletteOpen, SlotDaim},
    {&WindowSettings::YearPaletteOpen, SlotYear},
    {&WindowSettings::ListPaletteOpen, SlotCommandList},
    {&WindowSettings::DaimListPaletteOpen, SlotDaimList},
    {&WindowSettings::GunListPaletteOpen, SlotGunList},
    {&WindowSettings::BListPaletteOpen, SlotBList},
    {&WindowSettings::SiroDataPaletteOpen, SlotCastleInfo},
    {&WindowSettings::GunDataPaletteOpen, SlotCorpsInfo},
    {&WindowSettings::SubCmdPaletteOpen, SlotSubCmd},
};

// The command palette of the phase the counter names (2 military, 3 political, 4 operations).
WindowSlot CommandPaletteSlot(int phase) {
    return phase == 3 ? SlotSeiryakuCmd : phase == 4 ? SlotSakusenCmd : SlotGunbiCmd;
}

void DeleteSlot(WindowSlot slot) {
    delete WindowSlots[slot];
    WindowSlots[slot] = nullptr;
}

}  // namespace

void CloseAllPalettes() {
    if (WindowSlots[SlotSubMapFrame]) {
        DeleteSlot(SlotSubMapFrame);
        WindowSlots[SlotSubMap] = nullptr;
    }
    // A palette reached through its slot is used only while its open flag says it exists.
    for (const PaletteSlot& p : kClosedPalettes)
        if (Settings.*p.open && WindowSlots[p.slot]) DeleteSlot(p.slot);
    if (Settings.CmdPaletteOpen && WindowSlots[CommandPaletteSlot(SysDat.phase)])
        DeleteSlot(CommandPaletteSlot(SysDat.phase));
}
