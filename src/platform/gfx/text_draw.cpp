#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

// Text drawing until glyph rendering lands: every character is a box of its cell.
struct TFont::Impl {};

TFont::TFont(const std::string& faceName, int h, int w, bool fixedPitch)
    : face(faceName), height(h), weight(w), fixed(fixedPitch) {}
TFont::~TFont() = default;

const TFont& TFont::Default() {
    static TFont f("ＭＳ Ｐゴシック", 12);
    return f;
}

const TFont& TDC::GetFont() const {
    return font ? *font : TFont::Default();
}

TSize TDC::GetTextExtent(std::string_view s) const {
    const int h = GetFont().Height();
    return {int(s.size()) * h / 2, h};
}

void TDC::TextOut(int x, int y, std::string_view s) {
    const TSize e = GetTextExtent(s);
    if (bkMode == OPAQUE) FillRect(TRect::FromSize(x, y, e.cx, e.cy), bkColor);
    FrameRect(TRect::FromSize(x, y, e.cx, e.cy), textColor);
}
