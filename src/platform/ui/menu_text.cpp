/*
 * Reads the markup in menu texts, where & marks the mnemonic and a tab starts the key text, and
 * measures and draws them for the bar and the popups. Measuring and drawing strip the ampersands
 * the same way, so layout and underline agree. The bytewise scans suit CP932, whose trail bytes
 * are never & or a tab.
 */
#include "platform/ui/menu_text.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

namespace {
// Where the & before the mnemonic stands, or npos ("&&" is a literal &).
size_t MnemonicAt(std::string_view s) {
    // In "A&&B&C" the pair at 1 is skipped whole and the result is 4.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&') continue;
        if (s[i + 1] != '&') return i;
        ++i;
    }
    return std::string_view::npos;
}

std::string WithoutAmpersands(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A single & is dropped and the character after it kept: "&Open" gives "Open", and "R&&D"
        // gives "R&D".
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

// Letters come back in upper case, since virtual-key codes for letters and digits equal their
// ASCII capitals and digits: "E&xit" gives 'X'. Other characters give 0.
uint32_t MenuMnemonic(std::string_view label) {
    const size_t at = MnemonicAt(label);
    if (at == std::string_view::npos) return 0;
    const unsigned char c = static_cast<unsigned char>(label[at + 1]);
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
}

int MenuTextWidth(std::string_view label) {
    // Text extents need a device context, so a one-pixel surface kept between calls stands in for
    // a real target.
    static Surface scratch(1, 1);
    TDC dc(scratch, {}, scratch.Bounds());
    return dc.GetTextExtent(WithoutAmpersands(label)).cx;
}

void DrawMenuText(TDC& dc, int x, int y, std::string_view label, TColor ink) {
    dc.SelectFont(TFont::Default());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    dc.TextOut(x, y, WithoutAmpersands(label));
    const size_t at = MnemonicAt(label);
    if (!MenuMnemonic(label)) return;
    // The underline starts after the text before the &: for "E&xit" it begins one "E" to the right
    // and is as wide as the "x".
    const int left = x + MenuTextWidth(label.substr(0, at));
    const int w = dc.GetTextExtent(std::string(1, label[at + 1])).cx;
    const int base = y + TFont::Default().Height() - 1;
    dc.FillRect({left, base, left + w, base + 1}, ink);
}

void DrawCheckMark(TDC& dc, TPoint o, TColor ink) {
    // A tick: down-right for three pixels, then up-right for five.
    for (int i = 0; i < 3; ++i) dc.FillRect({o.x + i, o.y + 3 + i, o.x + i + 1, o.y + 6 + i}, ink);
    // Each column is 3 pixels tall, and the whole tick fills 8 by 8 pixels from o.
    for (int i = 0; i < 5; ++i)
        dc.FillRect({o.x + 3 + i, o.y + 4 - i, o.x + 4 + i, o.y + 7 - i}, ink);
}

void DrawSubmenuArrow(TDC& dc, TPoint tip, TColor ink) {
    // Columns grow leftwards from the tip, 1, 3, 5 and 7 pixels tall, giving a triangle that
    // points right.
    for (int i = 0; i < 4; ++i)
        dc.FillRect({tip.x - i, tip.y - i, tip.x - i + 1, tip.y + i + 1}, ink);
}
