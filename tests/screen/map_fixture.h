#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_screen_fixture.h"
#include "media/bitmap8.h"
#include "screen/main_map.h"
#include "screen/map_tables.h"

// The main screen over a handful of map pieces: provinces a < b whose rectangles overlap, d apart
// from both with a piece smaller than its rectangle, c without land. Every other piece of sets 0-2
// is all sea, set 3 is missing. Land indices: a 10, b 11, d 12; a's highlight 30; the base
// picture 1.
class MapScreenTest : public GameScreenTest {
  protected:
    void SetUp() override {
        ChooseProvinces();
        WritePicture("MAP/Map000.bmp", Fill(640, 475, 1));
        TDib pa = Fill(ra.Width(), ra.Height(), 10);
        TDib pb = Fill(rb.Width(), rb.Height(), 11);
        // In the overlap: a's land, then b's land under a's sea, then sea in both.
        pa.Row(onBoth.y - ra.top)[onBoth.x + 1 - ra.left] = kOverlayTransparent;
        pa.Row(onBoth.y - ra.top)[onBoth.x + 2 - ra.left] = kOverlayTransparent;
        pb.Row(onBoth.y - rb.top)[onBoth.x + 2 - rb.left] = kOverlayTransparent;
        WritePicture(PiecePath(0, a), pa);
        WritePicture(PiecePath(0, b), pb);
        WritePicture(PiecePath(2, a), Fill(ra.Width(), ra.Height(), 30));
        WritePicture(PiecePath(0, d), Fill(4, 4, 12));
        // Loading stops at the first missing piece.
        for (int set = 0; set < 3; ++set)
            for (int p = 0; p < kKuniCount; ++p)
                if (!std::filesystem::exists(PiecePath(set, p)))
                    WritePicture(PiecePath(set, p), Fill(4, 4, kOverlayTransparent));
        GameScreenTest::SetUp();
        map = MainMapClient();
        ASSERT_NE(map, nullptr);
    }

    static TDib Fill(int w, int h, uint8_t index) {
        TDib dib(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) dib.Row(y)[x] = index;
        return dib;
    }
    static std::string PiecePath(int set, int province) {
        char path[32];
        std::snprintf(path, sizeof path, "MAP/MAP%d_%02d.BMP", set, province);
        return path;
    }

    void ChooseProvinces() {
        for (int i = 0; i < kKuniCount && a < 0; ++i)
            for (int j = i + 1; j < kKuniCount; ++j) {
                const TRect o = ProvinceRect(i).Intersect(ProvinceRect(j));
                if (o.Width() >= 3) {
                    a = i;
                    b = j;
                    onBoth = {o.left, o.top + o.Height() / 3};
                    break;
                }
            }
        ASSERT_GE(a, 0) << "no two province rectangles overlap";
        ra = ProvinceRect(a);
        rb = ProvinceRect(b);
        const auto apart = [&](int p) {
            const TRect r = ProvinceRect(p);
            return p != a && p != b && !r.Intersects(ra) && !r.Intersects(rb);
        };
        for (int p = 0; p < kKuniCount && d < 0; ++p)
            if (apart(p) && ProvinceRect(p).Width() > 5 && ProvinceRect(p).Height() > 5) d = p;
        for (int p = 0; p < kKuniCount && c < 0; ++p)
            if (p != d && apart(p) && !ProvinceRect(p).Intersects(ProvinceRect(d))) c = p;
        ASSERT_GE(d, 0);
        ASSERT_GE(c, 0);
    }

    int a = -1, b = -1, c = -1, d = -1;
    TRect ra{}, rb{};
    TPoint onBoth{};
    McMainMapClient* map = nullptr;
};
