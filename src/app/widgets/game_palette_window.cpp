/*
 * Selects and realises the shared game palette for a window, before drawing the common background
 * or in answer to palette messages.
 */
#include "app/widgets/game_palette_window.h"

#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/client_dc.h"

void EraseWithCommonBackground(TWindow& window, TDC& dc) {
    BitMap8* bg = Settings.CommonBackground;
    if (!bg) return;
    if (Display.GamePalette) {
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    bg->DrawRect(dc, window.GetClientRect());
}

bool RealizeGamePalette(TWindow& window) {
    if (!Display.GamePalette) return false;
    TClientDC dc(window);
    dc.SelectPalette(*Display.GamePalette);
    // Zero means that no palette entry changed, so a repaint would show nothing new.
    if (dc.RealizePalette() == 0) return false;
    window.Invalidate(false);
    return true;
}

void FollowGamePalette(TWindow& window, WindowId changer) {
    // A window that answered its own change would realise the palette again and could set off
    // endless messages.
    if (changer == window.GetHandle() || !Display.GamePalette) return;
    TClientDC dc(window);
    dc.SelectPalette(*Display.GamePalette);
    dc.RealizePalette();
    window.Invalidate(false);
}
