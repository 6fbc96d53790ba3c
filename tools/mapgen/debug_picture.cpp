/*
 * Paints the provinces, links, castles and seeds into an RGB buffer in memory and then writes it
 * as a PNG through libpng. Line and Dot take map coordinates, scale them by Zoom and go through
 * Put, which clips. Later layers cover earlier ones, so the painting order matters: seeds end up
 * on top.
 */
#include <png.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "map_output.h"

namespace mapgen {
namespace {

constexpr int Zoom = 2;

struct Picture {
    int width, height;
    std::vector<uint8_t> rgb;

    void Put(int x, int y, uint32_t colour) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        // The narrowing to a byte keeps the low eight bits: 0x3060a0 becomes 0x30, 0x60, 0xa0.
        p[0] = colour >> 16, p[1] = colour >> 8, p[2] = colour;
    }
    void Line(PointF a, PointF b, uint32_t colour) {
        // The + 1 keeps steps above zero for coinciding ends and the spacing below one output
        // pixel: a length of 10 spans 20 pixels in 21 steps.
        int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) * Zoom) + 1;
        for (int i = 0; i <= steps; ++i) {
            double t = double(i) / steps;
            Put(static_cast<int>((a.x + (b.x - a.x) * t) * Zoom),
                static_cast<int>((a.y + (b.y - a.y) * t) * Zoom), colour);
        }
    }
    // The radius counts output pixels, not map pixels; r = 2 paints 13 of them.
    void Dot(PointF c, int r, uint32_t colour) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r)
                    Put(static_cast<int>(c.x * Zoom) + dx, static_cast<int>(c.y * Zoom) + dy,
                        colour);
    }
};

// Pale colours scattered by a hash so that neighbours rarely look alike.
uint32_t ProvinceColour(int p) {
    // The channels stay within 120-239, lighter than the border and link colours drawn over them,
    // except white. p + 1 keeps province 0 from hashing to 0; it gets 169, 183, 158.
    uint32_t h = static_cast<uint32_t>(p + 1) * 2654435761u;
    uint32_t r = 120 + (h >> 8) % 120, g = 120 + (h >> 16) % 120, b = 120 + (h >> 24) % 120;
    return r << 16 | g << 8 | b;
}

}  // namespace

void WriteDebugPicture(const std::string& path, const Raster& provinces, const MapSource& source,
                       const std::vector<CastleIcon>& icons, const MapGraph& graph,
                       double iconScaleX, double iconScaleY) {
    Picture pic{provinces.width * Zoom, provinces.height * Zoom, {}};
    pic.rgb.resize(static_cast<size_t>(pic.width) * pic.height * 3);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            int px = x / Zoom, py = y / Zoom;
            uint8_t p = provinces.At(px, py);
            // Looking only right and down keeps a border one map pixel wide, drawn on the left or
            // upper province.
            bool border =
                p != Sea && ((px + 1 < provinces.width && provinces.At(px + 1, py) != p) ||
                             (py + 1 < provinces.height && provinces.At(px, py + 1) != p));
            pic.Put(x, y, p == Sea ? 0x3060a0 : border ? 0x404040 : ProvinceColour(p));
        }
    // Icons are placed on the large raster, so their centres are scaled back to map coordinates.
    auto centre = [&](int c) {
        return PointF{(icons[c].x + IconSize / 2) / iconScaleX,
                      (icons[c].y + IconSize / 2) / iconScaleY};
    };
    for (size_t c = 0; c < icons.size(); ++c)
        for (const CastleLink& l : graph.links[c])
            if (l.to > static_cast<int>(c))
                pic.Line(centre(c), centre(l.to), l.sea ? 0xffffff : 0x806020);
    for (size_t c = 0; c < icons.size(); ++c) pic.Dot(centre(c), 2, 0x000000);
    for (const ProvinceSeed& p : source.provinces)
        for (PointF s : p.seeds) pic.Dot(s, 2, 0xff0000);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back to this setjmp, which then returns non-zero, so
    // it must precede the writing calls.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, pic.width, pic.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pic.height; ++y)
        png_write_row(png, &pic.rgb[static_cast<size_t>(y) * pic.width * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

}  // namespace mapgen
