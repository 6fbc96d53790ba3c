#include <optional>
#include <unordered_map>

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_files.h"
#include "platform/gfx/glyph_raster.h"
#include "platform/gfx/vertical_forms.h"
#include "platform/text/cp932.h"
#include "platform/text/long_family_names.h"

// Defined here so that the header needs no glyph types. The face is only pointed to, so destroying
// a font does not destroy it.
struct TFont::Impl {
    GlyphFace* face = nullptr;  // opened on first use
};

TFont::TFont(const std::string& faceName, int h, int w, bool fixedPitch)
    : face(faceName), height(h), weight(w), fixed(fixedPitch), impl(std::make_unique<Impl>()) {}
// Defaulted in this file because unique_ptr needs the complete Impl to delete it.
TFont::~TFont() = default;

const TFont& TFont::Default() {
    static TFont f("ＭＳ Ｐゴシック", 12);
    return f;
}

const TFont& TDC::GetFont() const {
    return font ? *font : TFont::Default();
}

namespace {

// One character of a CP932 string.
struct Char {
    char32_t code;
    bool halfWidth;  // a one-byte character
};

// Decodes one character of one or two bytes, converting each distinct key only once. The key holds
// the first byte on top: 0x82 0xA0 gives 0x82A0, and a lone 0x41 gives 0x4100. Anything that does
// not convert to exactly one code point stays U+FFFD. The bytes must not be empty.
char32_t Decode(std::string_view bytes) {
    static std::unordered_map<uint16_t, char32_t> cache;
    const uint16_t key =
        uint16_t(uint8_t(bytes[0]) << 8 | (bytes.size() > 1 ? uint8_t(bytes[1]) : 0));
    auto [it, added] = cache.try_emplace(key, U'\uFFFD');
    if (added) {
        const std::u32string s = Cp932ToUtf32(bytes);
        if (s.size() == 1) it->second = s[0];
    }
    return it->second;
}

// A long-name code stands for a character of its name: the codes show the
// first three characters of the name in their 6-byte cell. The two names share
// their last two codes, which belong to the name whose first code came last.
std::optional<char32_t> LongNameChar(std::string_view c, int& name) {
    for (int n : {name, 1 - name})
        for (int k = 0; k < 3; ++k)
            if (c == std::string_view(kLongFamilyCode[n] + 2 * k, 2)) {
                name = n;
                return Decode(std::string_view(kLongFamilyName[n] + 2 * k, 2));
            }
    return std::nullopt;
}

std::vector<Char> Split(std::string_view s) {
    std::vector<Char> out;
    int longName = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t n = IsCp932LeadByte(uint8_t(s[i])) && i + 1 < s.size() ? 2 : 1;
        const std::string_view c = s.substr(i, n);
        const std::optional<char32_t> game = n == 2 ? LongNameChar(c, longName) : std::nullopt;
        out.push_back({game ? *game : Decode(c), n == 1});
        i += n;
    }
    return out;
}

bool FixedLayout(const TFont& f) {
    return IsFixedPitchFace(f.FaceName(), f.FixedPitch());
}

// Fixed-pitch faces lay text out in half cells of half the height, a
// full-width character in two, so the columns of fixed-width formats line up;
// their glyphs are drawn at the em of two half cells.
int HalfCell(const TFont& f) {
    return f.Height() / 2;
}

GlyphFace& FaceOf(const TFont& f) {
    TFont::Impl* impl = f.GetImpl();
    if (!impl->face) {
        const int em = FixedLayout(f) ? 2 * HalfCell(f) : f.Height();
        impl->face = &GlyphFace::Get(FontFileFor(f.FaceName(), f.FixedPitch()), em, f.Height(),
                                     f.Weight() >= 600);
    }
    return *impl->face;
}

// A character's advance along the line.
int AdvanceOf(const TFont& f, const Char& c) {
    if (FixedLayout(f)) return c.halfWidth ? HalfCell(f) : 2 * HalfCell(f);
    return FaceOf(f).Advance(c.code);
}

// The offset that moves a glyph's ink from where it sits to the mirrored place
// across the cell's centre (lower left to upper right), keeping its margins.
TPoint MirroredPlace(const GlyphMask& g) {
    int left = g.width, right = -1, top = g.height, bottom = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.ink[size_t(y) * g.width + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {g.width - 1 - right - left, g.height - 1 - bottom - top};
}

}  // namespace

// Example: at height 16 in a fixed-pitch face, one half-width and one full-width character measure
// 8 + 16 = 24. The height is the font's, even for an empty string. For vertical faces cx is the
// length down the line.
TSize TDC::GetTextExtent(std::string_view s) const {
    const TFont& f = GetFont();
    int w = 0;
    for (const Char& c : Split(s)) w += AdvanceOf(f, c);
    return {w, f.Height()};
}

int TDC::GetAverageCharWidth() const {
    const TFont& f = GetFont();
    return FixedLayout(f) ? HalfCell(f) : FaceOf(f).Advance(U'x');
}

void TDC::TextOut(int x, int y, std::string_view s) {
    const TFont& f = GetFont();
    GlyphFace& face = FaceOf(f);
    const int h = f.Height();
    const std::vector<Char> chars = Split(s);
    auto draw = [&](const GlyphMask& g, auto plot) {
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                if (g.ink[size_t(gy) * g.width + gx]) plot(gx, gy);
    };
    if (!f.Vertical()) {
        if (bkMode == OPAQUE) FillRect(TRect::FromSize(x, y, GetTextExtent(s).cx, h), bkColor);
        for (const Char& c : chars) {
            const int adv = AdvanceOf(f, c);
            draw(face.Glyph(c.code, adv),
                 [&](int gx, int gy) { PlotLogical(x + gx, y + gy, textColor); });
            x += adv;
        }
        return;
    }
    // Vertical faces: the line runs down from (x, y) and its cells lie to the
    // left of x, as rotated text does; full-width characters stand upright in
    // their vertical forms, half-width ones are turned a quarter clockwise.
    if (bkMode == OPAQUE) FillRect(TRect::FromSize(x - h, y, h, GetTextExtent(s).cx), bkColor);
    for (const Char& c : chars) {
        const int adv = AdvanceOf(f, c);
        const GlyphMask& g = face.Glyph(c.code, adv);
        const VerticalForm form = c.halfWidth ? VerticalForm::Turned : VerticalFormOf(c.code);
        if (form == VerticalForm::Turned) {
            draw(g, [&](int gx, int gy) { PlotLogical(x - 1 - gy, y + gx, textColor); });
        } else {
            const TPoint at = form == VerticalForm::UpperRight ? MirroredPlace(g) : TPoint{};
            draw(g, [&](int gx, int gy) {
                PlotLogical(x - h + gx + at.x, y + gy + at.y, textColor);
            });
        }
        y += adv;
    }
}
