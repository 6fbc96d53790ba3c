#include "screen/sub_map.h"

#include "app/window_settings.h"
#include "platform/ui/window.h"

void RedrawSubMapCastles() {
    if (TWindow* map = WindowSlots[SlotSubMap]) map->Invalidate(false);
}
