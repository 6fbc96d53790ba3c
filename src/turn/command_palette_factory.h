#pragma once

#include <string>

class TWindow;

// The command palette of a phase, created over the MDI client; null while the game has no
// palette for it.
TWindow* MakeCommandPalette(int phase, const std::string& title, bool vertical);
// Re-reads the availability codes and enables the palette's buttons whose code is 0.
void RefreshCommandPaletteButtons(TWindow* palette);
