/*
 * Draws window background pictures in code and stores them under GF/ of the given directory. The
 * writer at the end runs down a fixed list: a builder fills a Canvas and returns it by value, then
 * Write saves it under its file name. Families of similar pictures are driven by small layout
 * tables, while single windows have a builder with their coordinates written in. No state is kept
 * here between pictures, but order matters inside a builder, since later drawing covers earlier:
 * texture first, then bands and wells, with captions after the band they stand on.
 */
#include "window_backgrounds.h"

#include <vector>

#include "canvas.h"
#include "game_palette.h"
#include "panel_style.h"
#include "platform/gfx/font.h"

namespace {

// Top left corner in canvas pixels. The text reaches Caption as CP932 bytes, so a kanji takes two
// bytes and 16 pixels, which is what makes the Col arithmetic hold.
struct Label {
    int x, y;
    const char* text;
};

void Captions(Canvas& c, const std::vector<Label>& labels, Look look) {
    for (const Label& l : labels) Caption(c, l.x, l.y, l.text, look);
}

void Write(const std::string& dir, const std::string& name, const Canvas& c) {
    WritePicture(dir, "GF/" + name, c);
}

// The waves start on rows 24 apart, in runs of 24 pixels that swap sides from row to row: at y = 0
// they cover x 0-23, at y = 24 x 24-47. The hash keeps about one pixel in four, and x / 6 moves
// alternate groups of six columns down by one pixel for the ripple.
Canvas CommonBackground() {
    Canvas c(640, 480, Pal::Black);
    c.Grain(c.Bounds(), Pal::Indigo, Pal::IndigoCount, 1, 1, 11);
    // Faint wave rows keep the large areas from looking flat.
    for (int y = 0; y < 480; y += 24)
        for (int x = 0; x < 640; ++x)
            if ((x + y) % 48 < 24 && Hash(uint32_t(x), uint32_t(y)) % 4 == 0)
                c.Set(x, y + ((x / 6) % 2), Pal::Indigo + 2);
    return c;
}

// A dialog background at its client size: paper with a caption in the free strip.
Canvas DialogBackground(int w, int h, const char* caption, int captionY, uint32_t seed) {
    Canvas c = Panel(w, h, Look::Light, seed);
    // An empty caption leaves plain paper, and captionY is then not read.
    if (*caption) {
        const TFont& f = Gothic(20, true);
        // Right-aligned: the width is measured in the same font that draws the text, so it ends 10
        // pixels from the right edge. A caption 60 pixels wide on a 376-pixel dialog starts at x =
        // 306.
        c.TextShadow(w - c.TextWidth(caption, f) - 10, captionY, caption, f, Pal::Red + 3,
                     Pal::Paper + 6);
    }
    return c;
}

Canvas MessageStrip() {
    Canvas c(634, 20, Pal::Black);
    c.Grain(c.Bounds(), Pal::Grey, Pal::GreyCount, 0, 1, 20);
    c.Frame(c.Bounds(), Pal::Wood + 4);
    return c;
}

// Columns count bytes from x = 4, so Col(32) is x = 260. 石高 at column 0 fills columns 0-3 and 万石
// starts at column 8, which leaves columns 4-7 blank between them. The three text rows are 20
// pixels apart.
Canvas HousePalette() {
    Canvas c = Panel(368, 60, Look::Light, 21);
    Captions(c,
             {{Col(32), 2, "威信"},
              {Col(0), 22, "石高"},
              {Col(8), 22, "万石"},
              {Col(13), 22, "CP"},
              {Col(20), 22, "金"},
              {Col(36), 22, "鉱山"},
              {Col(0), 42, "動員"},
              {Col(8), 42, "%"},
              {Col(10), 42, "軍団"},
              {Col(19), 42, "兵士"},
              {Col(34), 42, "鉄砲"}},
             Look::Light);
    return c;
}

Canvas ProvincePalette() {
    Canvas c = Panel(272, 60, Look::Light, 22);
    Captions(c,
             {{Col(23), 2, "石高"},
              {Col(0), 22, "支配"},
              {Col(8), 22, "%"},
              {Col(12), 22, "収穫"},
              {Col(23), 22, "鉱山"},
              {Col(0), 42, "民心"},
              {Col(11), 42, "士気"},
              {Col(25), 42, "城"}},
             Look::Light);
    return c;
}

Canvas YearPalette() {
    Canvas c = Panel(104, 60, Look::Light, 23);
    Caption(c, 40, 2, "年", Look::Light);
    return c;
}

// Rectangles are left, top, right, bottom with the last two exclusive, so the fill from y 18 to 19
// is a rule one pixel high between the first two caption rows.
Canvas CastleInfo() {
    Canvas c = Panel(260, 131, Look::Dark, 24);
    c.Fill({2, 18, 258, 19}, Pal::Indigo + 4);
    Captions(c,
             {{188, 2, "地形"},
              {4, 20, "Lv"},
              {116, 20, "兵糧"},
              {186, 20, "町"},
              {56, 38, "兵士"},
              {176, 38, "鉄砲"}},
             Look::Dark);
    Well(c, {2, 58, 258, 130}, Look::Dark);
    return c;
}

Canvas CorpsInfo() {
    Canvas c = Panel(392, 128, Look::Dark, 25);
    // The header band has to come before the captions at y = 5, which it would otherwise paint
    // over.
    c.Fill({2, 2, 390, 24}, Pal::Indigo + 2);
    Captions(c,
             {{Col(0), 5, "武将名"},
              {Col(15), 5, "齢"},
              {Col(18), 5, "忠"},
              {Col(21), 5, "軍"},
              {Col(24), 5, "知"},
              {Col(27), 5, "政"},
              {Col(30), 5, "俸禄"},
              {Col(35), 5, "兵士"},
              {Col(42), 5, "鉄砲"},
              {Col(5), 106, "士気"},
              {Col(14), 106, "疲労"}},
             Look::Dark);
    c.Fill({2, 104, 390, 105}, Pal::Indigo + 4);
    return c;
}

// Three equal blocks 120 pixels apart. For the middle one the well spans y 148-228, the captions
// stand at y = 130, and the rules fall at y 168, 188 and 208.
Canvas Organisation() {
    Canvas c = Panel(376, 384, Look::Dark, 26);
    const int blocks[3] = {28, 148, 268};
    for (int b = 0; b < 3; ++b) {
        Well(c, {8, blocks[b], 368, blocks[b] + 80}, Look::Dark);
        // Three rules split the 80-pixel well into four rows of 20. They are drawn after the well
        // so that they lie on its surface.
        for (int r = 1; r < 4; ++r)
            c.Fill({8, blocks[b] + 20 * r, 368, blocks[b] + 20 * r + 1}, Pal::Indigo + 2);
        const int y = blocks[b] - 18;
        // The column origin is 12 instead of the default 4, because the well itself starts at x =
        // 8 and the text keeps 4 pixels inside it.
        Captions(c,
                 {{Col(0, 12), y, "武将名"},
                  {Col(15, 12), y, "齢"},
                  {Col(18, 12), y, "忠"},
                  {Col(21, 12), y, "軍"},
                  {Col(24, 12), y, "知"},
                  {Col(27, 12), y, "政"},
                  {Col(30, 12), y, "俸禄"},
                  {Col(35, 12), y, "兵士"},
                  {Col(40, 12), y, "鉄砲"}},
                 Look::Dark);
    }
    Well(c, {36, 356, 180, 380}, Look::Dark);
    Well(c, {196, 356, 340, 380}, Look::Dark);
    return c;
}

struct ListLayout {
    const char* name;
    int width;
    const char* header;
    // Right edge of the list well and left edge of the 16-pixel scroll well. The table keeps
    // scrollX at listRight + 12 and width at scrollX + 24, so a wider list needs all three numbers
    // moved together.
    int listRight, scrollX;
};

Canvas ListBackground(const ListLayout& l) {
    // The width doubles as the texture seed, so lists of different widths get different seeds.
    Canvas c = Panel(l.width, 276, Look::Dark, uint32_t(l.width));
    c.Fill({2, 2, l.width - 2, 22}, Pal::Indigo + 2);
    // Column positions come from the spaces inside the header string: byte n lands at x = 8 + 8n,
    // so four leading spaces put the first title at x = 40.
    Caption(c, 8, 4, l.header, Look::Dark);
    Well(c, {4, 24, l.listRight, 222}, Look::Dark);
    Well(c, {l.scrollX, 24, l.scrollX + 16, 224}, Look::Dark);
    c.Fill({2, 244, l.width - 2, 245}, Pal::Indigo + 4);
    return c;
}

// A stretched row picture: light or dark, with a thin rule at its foot.
Canvas Row(int w, int h, bool dark, bool empty) {
    // The empty flag only changes the paper gradient. A dark row ignores it, so GListC2 and
    // GListC4 are drawn by the same calls.
    Canvas c(w, h, Pal::Black);
    if (dark)
        c.Gradient(c.Bounds(), Pal::Indigo, 4, 2);
    else
        c.Gradient(c.Bounds(), Pal::Paper, empty ? 8 : 11, empty ? 7 : 9);
    c.Fill({0, h - 1, w, h}, dark ? Pal::Indigo + 6 : Pal::Paper + 5);
    return c;
}

// Here the columns count from x = 0, so Col(11, 0) is x = 88. The four wells are 100 wide with
// gaps of 4 and reach the bottom edge of the panel.
Canvas HouseDetail() {
    Canvas c = Panel(624, 88, Look::Light, 27);
    Captions(c,
             {{Col(11, 0), 0, "当主"},
              {Col(32, 0), 0, "石高"},
              {Col(43, 0), 0, "支配国"},
              {Col(56, 0), 0, "城"},
              {Col(67, 0), 0, "動員率"},
              {Col(13, 0), 20, "官位"},
              {Col(33, 0), 20, "鉱山"},
              {Col(46, 0), 20, "同盟"},
              {Col(56, 0), 20, "軍団"},
              {Col(66, 0), 20, "兵士"},
              {Col(3, 0), 40, "威信"},
              {Col(13, 0), 40, "CP"},
              {Col(21, 0), 40, "金"},
              {Col(33, 0), 40, "町"},
              {Col(46, 0), 40, "従属"},
              {Col(56, 0), 40, "武将"},
              {Col(66, 0), 40, "鉄砲"}},
             Look::Light);
    for (int x : {116, 220, 324, 428}) Well(c, {x, 64, x + 100, 88}, Look::Light);
    return c;
}

// Command palettes: a phase-coloured board with a well under every button.
struct PaletteLayout {
    const char* name;
    int width, height;
    // First palette index of the board's colours. Indices up to ramp + 6 are used, so the block
    // must hold at least seven colours from here: Pal::Snow, with six, would run into Pal::Tint.
    uint8_t ramp;
    std::vector<TRect> buttons;
};

Canvas CommandPalette(const PaletteLayout& p) {
    Canvas c(p.width, p.height, Pal::Black);
    // Mixing the ramp into the seed separates boards of equal size: P2VBG gets 637 + 327 + 66 =
    // 1030, P3VBG 1002.
    c.Grain(c.Bounds(), p.ramp, 6, 2, 1, uint32_t(p.width * 7 + p.height + p.ramp));
    c.Frame(c.Bounds(), Pal::Black);
    c.Frame({1, 1, p.width - 1, p.height - 1}, uint8_t(p.ramp + 6));
    // The bevel runs one pixel outside the button, leaving the button's own area alone. Buttons 32
    // wide at x 21 and 54 are one pixel apart, so both bevels use column 53 and the later one
    // wins. Bars at x = 1 likewise put their bevel over the outer frame, which is why the frames
    // come first.
    for (const TRect& r : p.buttons)
        c.Bevel({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, Pal::Black,
                uint8_t(p.ramp + 6));
    return c;
}

// Gives every point the same size and keeps the order. The size need not be square: the SCmd
// boards pass 65 x 22 and 22 x 68.
std::vector<TRect> Squares(const std::vector<TPoint>& at, int w, int h) {
    std::vector<TRect> r;
    for (TPoint p : at) r.push_back(TRect::FromSize(p.x, p.y, w, h));
    return r;
}

// Adds two long bars after the 32 x 32 buttons. Their places are fixed for boards of 91 x 327
// (vertical) and 337 x 87 (horizontal): the last bar ends at y = 325 or x = 335, leaving room for
// its bevel and the frame. Another board size needs new numbers here.
std::vector<TRect> PhaseButtons(const std::vector<TPoint>& at, bool vertical) {
    std::vector<TRect> r = Squares(at, 32, 32);
    if (vertical) {
        r.push_back(TRect::FromSize(1, 281, 89, 21));
        r.push_back(TRect::FromSize(1, 304, 89, 21));
    } else {
        r.push_back(TRect::FromSize(289, 1, 22, 85));
        r.push_back(TRect::FromSize(313, 1, 22, 85));
    }
    return r;
}

}  // namespace

void WriteWindowBackgrounds(const std::string& dir) {
    Write(dir, "CmnBg.bmp", CommonBackground());
    Write(dir, "NewBg.bmp", DialogBackground(376, 132, "", 0, 31));
    Write(dir, "SaveBg.bmp", DialogBackground(376, 228, "セーブ", 203, 32));
    Write(dir, "LoadBg.bmp", DialogBackground(376, 228, "ロード", 203, 33));
    Write(dir, "SelLvBg.bmp", DialogBackground(294, 72, "難易度を選んで下さい", 46, 34));
    Write(dir, "SelDBg.bmp", DialogBackground(328, 152, "大名家の選択", 2, 35));
    Write(dir, "MsgBg.bmp", MessageStrip());
    Write(dir, "DaimBg.bmp", HousePalette());
    Write(dir, "KuniBg.bmp", ProvincePalette());
    Write(dir, "YearBg.bmp", YearPalette());
    Write(dir, "SDataBg.bmp", CastleInfo());
    Write(dir, "GDataBg.bmp", CorpsInfo());
    Write(dir, "OrgBg.bmp", Organisation());
    const ListLayout lists[] = {
        {"CBListBg.bmp", 456, "    武将名     軍 知 政 兵士 鉄砲 齢 忠 俸禄", 420, 432},
        {"CGListBg.bmp", 432, "    軍団名     武 軍 知 政 行動 士気 疲労 所在城", 396, 408},
        {"CSListBg.bmp", 360, "  城   レベル 地形 兵糧 城下町  軍  将", 324, 336},
        {"CKListBg.bmp", 296, "  国   石高 支配 支配状況 感情", 260, 272},
    };
    for (const ListLayout& l : lists) Write(dir, l.name, ListBackground(l));
    Write(dir, "DListC.bmp", Row(146, 18, false, false));
    Write(dir, "BListC1.bmp", Row(608, 21, false, false));
    Write(dir, "BListC2.bmp", Row(608, 21, true, false));
    Write(dir, "GListC1.bmp", Row(640, 45, false, true));
    Write(dir, "GListC2.bmp", Row(640, 45, true, true));
    Write(dir, "GListC3.bmp", Row(640, 45, false, false));
    Write(dir, "GListC4.bmp", Row(640, 45, true, false));
    Write(dir, "DInfoBg.bmp", HouseDetail());
    // Boards come in tall (V) and wide (H) pairs that share a ramp and a button count, for example
    // twelve squares in both P3 boards, so a button added to one layout needs a place in its
    // partner too.
    const PaletteLayout palettes[] = {
        {"P2VBG.bmp", 91, 327, Pal::Red,
         PhaseButtons({{21, 23},
                       {54, 23},
                       {21, 63},
                       {54, 63},
                       {21, 96},
                       {54, 96},
                       {21, 136},
                       {54, 136},
                       {21, 176},
                       {54, 176}},
                      true)},
        {"P2HBG.bmp", 337, 87, Pal::Red,
         PhaseButtons({{25, 18},
                       {25, 51},
                       {67, 18},
                       {100, 18},
                       {67, 51},
                       {100, 51},
                       {142, 18},
                       {142, 51},
                       {184, 18},
                       {184, 51}},
                      false)},
        {"P3VBG.bmp", 91, 327, Pal::Green + 1,
         PhaseButtons({{21, 23},
                       {54, 23},
                       {21, 56},
                       {21, 96},
                       {54, 96},
                       {21, 136},
                       {54, 136},
                       {21, 169},
                       {54, 169},
                       {21, 209},
                       {54, 209},
                       {21, 242}},
                      true)},
        {"P3HBG.bmp", 337, 87, Pal::Green + 1,
         PhaseButtons({{25, 18},
                       {58, 18},
                       {25, 51},
                       {100, 18},
                       {100, 51},
                       {142, 18},
                       {175, 18},
                       {142, 51},
                       {175, 51},
                       {217, 18},
                       {250, 18},
                       {217, 51}},
                      false)},
        {"P4VBG.bmp", 91, 327, Pal::Indigo,
         PhaseButtons({{21, 23}, {21, 63}, {21, 103}, {54, 103}, {21, 136}}, true)},
        {"P4HBG.bmp", 337, 87, Pal::Indigo,
         PhaseButtons({{25, 18}, {67, 18}, {109, 18}, {142, 18}, {109, 51}}, false)},
        {"SCmdVBG.bmp", 91, 200, Pal::Wood + 1,
         Squares(
             {{22, 5}, {22, 28}, {22, 51}, {22, 74}, {22, 104}, {22, 127}, {22, 150}, {22, 173}},
             65, 22)},
        {"SCmdHBG.bmp", 196, 87, Pal::Wood + 1,
         Squares(
             {{4, 16}, {27, 16}, {50, 16}, {73, 16}, {101, 16}, {124, 16}, {147, 16}, {170, 16}},
             22, 68)},
    };
    for (const PaletteLayout& p : palettes) Write(dir, p.name, CommandPalette(p));
}
