#include "turn/view_refresh.h"

#include "app/window_settings.h"
#include "data/game_records.h"
#include "platform/ui/window.h"

void RedrawMainMap() {
    if (Display.MapRecolourHold) return;
    if (TWindow* map = WindowSlots[SlotMainMap]) map->Invalidate(false);
}
