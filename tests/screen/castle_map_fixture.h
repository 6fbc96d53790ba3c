#pragma once

#include <cstdlib>
#include <cstring>

#include "app/game_screen_fixture.h"
#include "data/record_fixture.h"
#include "media/zm_bitmap.h"
#include "screen/map_tables.h"
#include "screen/sub_map.h"

// The main screen with a castle map over a test picture and icon sheets whose squares can be
// told apart: the left half of the square of block b, row r, column k holds index
// kFirstSquare + 4 (3b + r) + k in a light colour, its right half that index + kDarkShift in a
// dark one; the attack mark is kAttackIndex. The picture is index kLand; 0 is black, 255 white.
class CastleMapTest : public GameScreenTest {
  protected:
    static constexpr uint8_t kLand = 1, kFirstSquare = 10, kDarkShift = 64, kAttackIndex = 200;
    static constexpr uint8_t kWhite = 255, kBlack = 0;
    // The pictures at their real sizes, since the icon positions fill the whole map.
    static constexpr TSize kPictureSize[2] = {{4738, 3522}, {2369, 1761}};

    void SetUp() override {
        WriteSheet("RES/9.BMP", 24);
        WriteSheet("RES/8.BMP", 12);
        GameScreenTest::SetUp();
        struct Clear : RecordFixture {
            using RecordFixture::ClearRecords;
        };
        Clear::ClearRecords();
        frame->MoveWindow(0, 0, 1100, 900);
        Settle();
    }
    void TearDown() override {
        delete WindowSlots[SlotSubMapFrame];
        GameScreenTest::TearDown();
    }

    static void Colour(TDib& d) {
        for (int i = 0; i < 256; ++i) d.SetColor(i, TColor(30, 60, 120));
        d.SetColor(kBlack, TColor::Black());
        d.SetColor(kWhite, TColor::White());
        for (int i = 0; i < 48; ++i) {
            d.SetColor(kFirstSquare + i, TColor(200, 200, 190));
            d.SetColor(kFirstSquare + kDarkShift + i, TColor(60, 50, 40));
        }
        d.SetColor(kAttackIndex, TColor(250, 20, 20));
    }
    static void WriteSheet(const char* path, int s) {
        TDib sheet(4 * s, 13 * s);
        Colour(sheet);
        for (int y = 0; y < 13 * s; ++y)
            for (int x = 0; x < 4 * s; ++x) {
                const int code = kFirstSquare + 4 * (y / s) + x / s;
                sheet.Row(y)[x] = y >= 12 * s       ? kAttackIndex
                                  : (x % s) < s / 2 ? uint8_t(code)
                                                    : uint8_t(code + kDarkShift);
            }
        WritePicture(path, sheet);
    }
    static uint8_t Square(int block, int row, int column) {
        return uint8_t(kFirstSquare + 4 * (3 * block + row) + column);
    }

    static void WriteMapPicture(int sizeOption) {
        const TSize size = kPictureSize[sizeOption];
        TDib picture(size.cx, size.cy);
        Colour(picture);
        for (int y = 0; y < size.cy; ++y) std::memset(picture.Row(y), kLand, size_t(size.cx));
        WritePicture(sizeOption == 0 ? "MAP/SubMap.bmp" : "MAP/SubMapS.bmp", picture);
    }
    // A fresh castle map at the scale, 600 x 500 at the MDI client's corner.
    McSubMapClient* OpenMap(int sizeOption) {
        delete WindowSlots[SlotSubMapFrame];
        if (!written[sizeOption]) WriteMapPicture(sizeOption);
        written[sizeOption] = true;
        Settings.SubMapSmall = sizeOption;
        TWindow* w = OpenSubMap(*client);
        w->MoveWindow(0, 0, 600, 500);
        Settle();
        return SubMapClient();
    }
    // A castle whose icon no other icon touches at the scale.
    static int LoneCastle(int sizeOption, int skip = 0) {
        const int div = sizeOption == 0 ? 1 : 2, s = 24 / div;
        for (int c = 0; c < kSiroCount; ++c) {
            const int x = CastleIconPos[c][0] / div, y = CastleIconPos[c][1] / div;
            bool alone = true;
            for (int o = 0; o < kSiroCount && alone; ++o)
                alone = o == c || std::abs(CastleIconPos[o][0] / div - x) >= s ||
                        std::abs(CastleIconPos[o][1] / div - y) >= s;
            if (alone && skip-- == 0) return c;
        }
        return -1;
    }
    // Scrolls the map to the castle through a province of its own (province 0).
    TPoint OnScreen(McSubMapClient* map, int castle) {
        Kuni[0].firstCastle = Kuni[0].lastCastle = uint16_t(castle);
        map->ShowProvinceOnSubMap(0);
        Settle();
        TPoint at;
        map->GetCastleIconPos(castle, at);
        const int half = map->IconSize() / 2;
        return map->ClientToScreen({at.x + half - map->scrollX, at.y + half - map->scrollY});
    }
    static uint8_t PixelAt(const McSubMapClient* map, TPoint at) {
        return map->Picture()->Row(at.y)[at.x];
    }

    bool written[2] = {};
};
