#pragma once

#include <string>

class TWindow;

// The command palette of a phase over the MDI client, its window not yet created; null for a
// phase without one or before the MDI client exists.
TWindow* MakeCommandPalette(int phase, const std::string& title, bool vertical);
// Re-reads the availability codes and enables the palette's buttons whose code is 0.
void RefreshCommandPaletteButtons(TWindow* palette);
