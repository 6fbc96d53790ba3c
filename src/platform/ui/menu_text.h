#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/gfx/color.h"

class TDC;

// A menu text's label (with & before the mnemonic) and its key text (after a tab).
struct MenuText {
    std::string label;
    std::string key;
};
MenuText SplitMenuText(const std::string& cp932);
// The key that picks a label from the keyboard: the letter or digit after its &
// (upper case), or 0.
uint32_t MenuMnemonic(std::string_view label);
// Width in the default font of a label as drawn (without its &).
int MenuTextWidth(std::string_view label);
// Draws a label without its &, its mnemonic underlined, transparent, in the default font.
void DrawMenuText(TDC& dc, int x, int y, std::string_view label, TColor ink);
void DrawCheckMark(TDC& dc, TPoint topLeft, TColor ink);
void DrawSubmenuArrow(TDC& dc, TPoint tip, TColor ink);
