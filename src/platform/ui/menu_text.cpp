/*
 * Splits, measures and draws menu texts; measuring and drawing strip the & marks with the same
 * function, so a width fits the text as drawn.
 */
#include "platform/ui/menu_text.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

namespace {
std::string WithoutAmpersands(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // The mark goes and the letter after it stays: "E&xit" gives "Exit", and "A&&B" gives
        // "A&B".
        if (s[i] == '&' && i + 1 < s.size() && s[i + 1] != '&') continue;
        if (s[i] == '&') ++i;  // "&&" is a literal &
        out += s[i];
    }
    return out;
}
}  // namespace

MenuText SplitMenuText(const std::string& s) {
    const size_t tab = s.find('\t');
    if (tab == std::string::npos) return {s, {}};
    return {s.substr(0, tab), s.substr(tab + 1)};
}

int MenuTextWidth(std::string_view label) {
    // Measuring needs a TDC, so one tiny surface is kept for all calls and nothing is drawn on it.
    static Surface scratch(1, 1);
    TDC dc(scratch, {}, scratch.Bounds());
    return dc.GetTextExtent(WithoutAmpersands(label)).cx;
}

void DrawMenuText(TDC& dc, int x, int y, std::string_view label, TColor ink) {
    dc.SelectFont(TFont::Default());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    dc.TextOut(x, y, WithoutAmpersands(label));
}

void DrawCheckMark(TDC& dc, TPoint o, TColor ink) {
    // A tick: down-right for three pixels, then up-right for five.
    for (int i = 0; i < 3; ++i) dc.FillRect({o.x + i, o.y + 3 + i, o.x + i + 1, o.y + 6 + i}, ink);
    for (int i = 0; i < 5; ++i)
        dc.FillRect({o.x + 3 + i, o.y + 4 - i, o.x + 4 + i, o.y + 7 - i}, ink);
}

void DrawSubmenuArrow(TDC& dc, TPoint tip, TColor ink) {
    // Columns grow leftwards from the tip with heights of 1, 3, 5 and 7 pixels, making a triangle
    // that points right.
    for (int i = 0; i < 4; ++i)
        dc.FillRect({tip.x - i, tip.y - i, tip.x - i + 1, tip.y + i + 1}, ink);
}
