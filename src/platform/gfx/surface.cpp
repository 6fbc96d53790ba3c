/*
 * Holds 32-bit pixels in one row-by-row array and fills, copies, saves and loads them. Resize sets
 * the size and the array together, and Row relies on the two agreeing. Fill and Blit clip to the
 * bounds before they touch a row, and the PNG methods convert between these pixels and files.
 */
#include "platform/gfx/surface.h"

#include <png.h>

#include <cstdio>
#include <cstring>

Surface::Surface(int w, int h, TColor fill) {
    Resize(w, h, fill);
}

void Surface::Resize(int w, int h, TColor fill) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    // Old pixels are not kept: the whole array is refilled. Widening to size_t first keeps the
    // product out of int range limits.
    pixels.assign(size_t(width) * height, fill.Pixel());
}

void Surface::Fill(const TRect& r, TColor c) {
    const TRect a = r.Intersect(Bounds());
    const uint32_t p = c.Pixel();
    for (int y = a.top; y < a.bottom; ++y) std::fill(Row(y) + a.left, Row(y) + a.right, p);
}

void Surface::Blit(const Surface& src, const TRect& from, TPoint to) {
    // Example: with from.left = -3 and to.x = 10, s.left becomes 0 and d.x 13, so the remaining
    // pixels still land where they would have without clipping.
    TRect s = from.Intersect(src.Bounds());
    // Shift the destination by what clipping the source cut away.
    TPoint d{to.x + (s.left - from.left), to.y + (s.top - from.top)};
    TRect dst = TRect::FromSize(d.x, d.y, s.Width(), s.Height()).Intersect(Bounds());
    if (dst.IsEmpty()) return;
    // What the target's edge cuts off is skipped in the source too: d.x = -5 gives dst.left = 0
    // and starts five pixels further into the row.
    const int sx = s.left + (dst.left - d.x);
    const int sy = s.top + (dst.top - d.y);
    for (int y = 0; y < dst.Height(); ++y)
        std::memcpy(Row(dst.top + y) + dst.left, src.Row(sy + y) + sx, size_t(dst.Width()) * 4);
}

bool Surface::SavePng(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The null tests come first because setjmp needs the jump buffer inside png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> line(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width; ++x) {
            // Alpha is dropped: 0xFF102030 is written as the bytes 10 20 30.
            line[x * 3] = uint8_t(row[x] >> 16);
            line[x * 3 + 1] = uint8_t(row[x] >> 8);
            line[x * 3 + 2] = uint8_t(row[x]);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may only reach the disk on closing, so a failed close counts as a failed save.
    return std::fclose(f) == 0;
}

bool Surface::LoadPng(const std::string& path) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // On a little-endian machine the bytes B, G, R, A read back as 0xAARRGGBB, the layout SavePng
    // unpacks.
    img.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> px(size_t(img.width) * img.height);
    if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    // Members change only after decoding has succeeded, which leaves the old picture intact on
    // failure.
    width = int(img.width);
    height = int(img.height);
    // Transparency in the file is discarded: 0x00102030 becomes 0xFF102030.
    for (uint32_t& p : px) p |= 0xFF000000u;
    pixels = std::move(px);
    return true;
}
