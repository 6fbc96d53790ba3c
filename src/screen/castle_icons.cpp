/*
 * Works out how a castle should look from its record and draws that icon, or a mark over it, into
 * a picture. GetCastleIconStyle turns the record into flags, size class and column, SheetSquare
 * turns those into a place on the icon sheet, and DrawCastleIcon copies the square or paints a
 * two-tone version of it. The castle records are read and not changed here.
 */
#include "screen/castle_icons.h"

#include "data/game_records.h"
#include "media/zm_bitmap.h"
#include "rules/castle_garrison.h"

namespace {

constexpr int kBaseBlack = 0, kBaseWhite = 7;
constexpr int kFlagGarrison = 4, kFlagAttacked = 8;
// Sheet rows at normal scale, counted in icons: three per allegiance block, the attack mark
// after the four blocks.
constexpr int kRowsPerBlock = 3, kAttackMarkRow = 12;
constexpr int kSilhouetteBrightness = 384;

// Within an allegiance block the largest size class comes first, hence the 2 - sizeClass. Flags 6
// (allegiance 2 with a garrison), size class 1 and column 3 at size 24 give x = 72 and y = 24 * (6
// + 2 - 1) = 168.
TPoint SheetSquare(const CastleIconStyle& s, int size) {
    const int column = (s.flags & kFlagGarrison) ? s.column : 0;
    return {column * size, size * (kRowsPerBlock * (s.flags & 3) + 2 - s.sizeClass)};
}

}  // namespace

CastleIconStyle GetCastleIconStyle(uint16_t castle) {
    const SiroData& s = Siro[castle];
    CastleIconStyle style{};
    // An attack replaces allegiance and garrison, so the icon falls back to block 0, column 0,
    // whatever the garrison count.
    if (s.attackers[0] != kNoCorps)
        style.flags = kFlagAttacked;
    else
        style.flags = (s.allegiance & 3) | (s.garrison[0] != kNoCorps ? kFlagGarrison : 0);
    style.sizeClass = s.level < 10 ? 0 : s.level < 15 ? 1 : 2;
    style.column = CountCastleCorps(castle);
    return style;
}

void DrawCastleIcon(ZmBitMap& picture, const BitMap8& sheet, int size, uint16_t castle, TPoint at,
                    uint8_t pickMark) {
    const CastleIconStyle style = GetCastleIconStyle(castle);
    const TPoint from = SheetSquare(style, size);
    if (pickMark == PickSilhouette) {
        for (int y = 0; y < size; ++y) {
            if (from.y + y >= sheet.Rows()) break;
            const uint8_t* row = sheet.Row(from.y + y);
            for (int x = 0; x < size && from.x + x < sheet.Width(); ++x) {
                const TColor c = picture.GetColor(row[from.x + x]);
                // The sum runs from 0 to 765, so 384 splits it near the middle into white and
                // black.
                const int light = c.r + c.g + c.b;
                picture.SetBaseColorPixel(at.x + x, at.y + y,
                                          light >= kSilhouetteBrightness ? kBaseWhite : kBaseBlack);
            }
        }
        return;
    }
    picture.Blit(at.x, at.y, sheet, from.x, from.y, size, size);
    if (pickMark == PickNormal) {
        if (style.flags & kFlagAttacked)
            picture.Blit(at.x, at.y, sheet, 0, kAttackMarkRow * size, size, size);
        return;
    }
    // A crossed-out castle under attack gets no attack mark, since that is drawn for PickNormal
    // alone.
    const int last = size - 1;
    picture.DrawBaseColorLine(at.x, at.y, at.x + last, at.y + last, kBaseWhite);
    picture.DrawBaseColorLine(at.x + last, at.y, at.x, at.y + last, kBaseWhite);
}

void DrawCastleMarkFrame(ZmBitMap& picture, int size, TPoint at) {
    picture.DrawBaseColorFrame(at.x + 2, at.y + 2, at.x + size - 2, at.y + size - 2, kBaseWhite);
    picture.DrawBaseColorFrame(at.x + 4, at.y + 4, at.x + size - 4, at.y + size - 4, kBaseWhite);
}
