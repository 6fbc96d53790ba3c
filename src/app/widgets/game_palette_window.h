#pragma once

#include "platform/ui/window.h"

// What every window of the game does with the game palette and the common background.

// The part of the common background under the client, unscaled; nothing without the picture.
void EraseWithCommonBackground(TWindow& window, TDC& dc);
// WM_QUERYNEWPALETTE: realises the game palette; true (and repainted) when anything changed.
bool RealizeGamePalette(TWindow& window);
// WM_PALETTECHANGED from another window: realises the game palette and repaints.
void FollowGamePalette(TWindow& window, WindowId changer);
