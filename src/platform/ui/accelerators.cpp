/*
 * Finds the command for a key press; modifiers must match exactly, so Ctrl+Shift+S misses a Ctrl+S
 * entry.
 */
#include "platform/ui/accelerators.h"

#include "platform/core/platform.h"

uint32_t TAccelTable::Translate(const Message& m) const {
    if (m.code != WM_KEYDOWN && m.code != WM_SYSKEYDOWN) return 0;
    uint8_t mods = 0;
    if (IsKeyHeld(VK_SHIFT)) mods |= FSHIFT;
    if (IsKeyHeld(VK_CONTROL)) mods |= FCONTROL;
    // Bit 29 of a key message's lParam is set while Alt is down.
    if (m.lParam & (int64_t(1) << 29)) mods |= FALT;
    for (const TAccelRes& a : entries)
        if (a.vk == m.wParam && a.mods == mods) return a.id;
    return 0;
}
