#include "app/window_settings.h"

WindowSettings Settings;
TWindow* WindowSlots[kWindowSlotCount] = {};
