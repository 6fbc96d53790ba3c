#include "platform/gfx/glyph_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string_view>
#include <tuple>

struct GlyphFace::Font {
    // Null until the font opens. If the GlyphFace constructor throws, this destructor still runs
    // and closes only what was opened.
    TTF_Font* ttf = nullptr;
    ~Font() {
        if (ttf) TTF_CloseFont(ttf);
    }
};

GlyphFace& GlyphFace::Get(const std::string& file, int em, int cellHeight, bool bold) {
    static std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<GlyphFace>> faces;
    auto& slot = faces[{file, em, cellHeight, bold}];
    if (!slot) slot.reset(new GlyphFace(file, em, cellHeight, bold));
    return *slot;
}

GlyphFace::GlyphFace(const std::string& path, int em, int h, bool bold)
    : font(std::make_unique<Font>()), file(path), cellHeight(h > 0 ? h : 1) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    // At 72 dpi the point size is the em in pixels: a full-width glyph is an em square.
    font->ttf = TTF_OpenFont(path.c_str(), em > 0 ? em : 1);
    if (!font->ttf) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font->ttf, TTF_HINTING_MONO);
    if (bold) {
        TTF_SetFontStyle(font->ttf, TTF_STYLE_BOLD);
        boldOverhang = (em > 0 ? em : 1) / 10;
    }
    // Rendered lines are ascent + descent high with the baseline at the ascent,
    // centred on the cell. The fonts' descenders and brackets reach below their
    // declared descent, past the cell's bottom: the baseline goes up by that
    // much, as far as the tallest glyphs leave room above.
    const int ascent = TTF_FontAscent(font->ttf);
    int deepest = 0, headroom = cellHeight;
    auto measure = [&](char32_t c) {
        int minx, maxx, miny, maxy, adv;
        if (TTF_GlyphMetrics32(font->ttf, c, &minx, &maxx, &miny, &maxy, &adv) != 0) return;
        deepest = std::max(deepest, -miny);
        headroom = std::min(headroom, ascent - maxy);
    };
    for (char32_t c = U'!'; c <= U'~'; ++c) measure(c);
    for (char32_t c : std::u32string_view(U"国（）「」")) measure(c);
    lineTop = (cellHeight - TTF_FontHeight(font->ttf)) / 2 -
              std::clamp(deepest + TTF_FontDescent(font->ttf), 0, std::max(0, headroom));
}

// Defined here because destroying the unique_ptr needs the complete Font type.
GlyphFace::~GlyphFace() = default;

int GlyphFace::Advance(char32_t c) {
    // One lookup both finds and reserves the entry. A character whose metrics fail is stored with
    // half the cell height, so the failure is not retried.
    auto [it, added] = advances.try_emplace(c, 0);
    if (added) {
        int minx, maxx, miny, maxy, adv;
        it->second = TTF_GlyphMetrics32(font->ttf, c, &minx, &maxx, &miny, &maxy, &adv) == 0
                         ? adv
                         : cellHeight / 2;
    }
    return it->second;
}

const GlyphMask& GlyphFace::Glyph(char32_t c, int cellWidth) {
    auto [it, added] = glyphs.try_emplace({c, cellWidth});
    GlyphMask& g = it->second;
    if (!added) return g;
    g.width = cellWidth;
    g.height = cellHeight;
    g.ink.assign(size_t(cellWidth) * cellHeight, 0);
    SDL_Surface* s = nullptr;
    if (TTF_GlyphIsProvided32(font->ttf, c))
        s = TTF_RenderGlyph32_Solid(font->ttf, c, SDL_Color{255, 255, 255, 255});
    if (!s) {
        // Said once per character, and drawn as a box so the gap shows.
        static std::set<std::pair<std::string, char32_t>> told;
        if (told.insert({file, c}).second)
            std::fprintf(stderr, "orvanti: no glyph for U+%04X in %s\n", unsigned(c), file.c_str());
        g.missing = true;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.ink[size_t(y) * g.width + x] =
                    x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1;
        return g;
    }
    SDL_LockSurface(s);
    auto pixel = [s](int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x] != 0;
    };
    // The renderer emboldens a glyph by a tenth of the em to the right: half of
    // that goes back left, so bold glyphs stay centred in their cells. Ink that
    // still reaches past the cell is centred on it.
    int dx = -boldOverhang / 2;
    int left = s->w, right = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (pixel(x, y)) left = std::min(left, x), right = std::max(right, x);
    if (right + dx >= g.width || left + dx < 0) dx = (g.width - (right + 1 - left)) / 2 - left;
    for (int y = 0; y < s->h; ++y) {
        const int ty = y + lineTop;
        if (ty < 0 || ty >= g.height) continue;
        for (int x = 0; x < s->w; ++x) {
            const int tx = x + dx;
            if (tx >= 0 && tx < g.width && pixel(x, y)) g.ink[size_t(ty) * g.width + tx] = 1;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return g;
}
