/*
 * Draws button pictures from a fixed table and writes them as numbered bitmaps under the game
 * directory. Each table row describes a run of faces that share label, size and theme and differ
 * only in state. The writer walks the rows and their state letters, has each face drawn on a fresh
 * canvas and saves it under the row's first id plus the letter's position. Drawing turns the theme
 * into palette indexes, adjusts them for the state, then paints gradient, bevel and label in that
 * order, since each covers part of the one before. Nothing is shared between faces except the
 * constant table.
 */
#include "button_faces.h"

#include <algorithm>
#include <string_view>

#include "canvas.h"
#include "game_palette.h"
#include "platform/gfx/font.h"

namespace {

// Selects the colours only; size and text direction come from the run. The two blank themes are
// used by the rows with an empty label.
enum class Theme { Wood, Military, Political, Operations, Battle, Paper, DarkBlank, LightBlank };

// A run of faces with consecutive ids: one per state in `states` (n normal, d disabled,
// p pressed), drawn at the button's size in pixels, so it is shown unscaled.
struct FaceRun {
    // Id of the first letter in `states`; later letters take the following ids. A run of three
    // starting at 100 occupies 100 to 102, so the next free id is 103.
    int firstId;
    // Handed unconverted to the canvas, whose text calls take CP932. An empty string, not a null
    // pointer, marks a face without text, because the drawing code dereferences it.
    const char* label;
    int width, height;
    Theme theme;
    // The order fixes the ids: in "ndp" the pressed face is firstId + 2, but in "np" it is firstId
    // + 1. Reordering or inserting a letter therefore renumbers the files.
    const char* states;
    // Picks the downward font and makes the label's length count against the height instead of the
    // width.
    bool vertical;
};

// Ids are written out by hand and nothing here checks them: two rows whose ranges overlap would
// write to the same file name, the later row last. When adding a state to a row, make sure the id
// after its old range is free.
constexpr FaceRun Faces[] = {
    // Phase command palettes: one kanji each.
    {100, "兵", 32, 32, Theme::Military, "ndp", false},
    {103, "砲", 32, 32, Theme::Military, "ndp", false},
    {106, "編", 32, 32, Theme::Military, "ndp", false},
    {109, "俸", 32, 32, Theme::Military, "ndp", false},
    {112, "追", 32, 32, Theme::Military, "ndp", false},
    {115, "隠", 32, 32, Theme::Military, "ndp", false},
    {118, "離", 32, 32, Theme::Military, "ndp", false},
    {121, "郷", 32, 32, Theme::Military, "ndp", false},
    {124, "城", 32, 32, Theme::Military, "ndp", false},
    {127, "糧", 32, 32, Theme::Military, "ndp", false},
    {130, "治", 32, 32, Theme::Political, "ndp", false},
    {133, "市", 32, 32, Theme::Political, "ndp", false},
    {136, "鉱", 32, 32, Theme::Political, "ndp", false},
    {139, "移", 32, 32, Theme::Political, "ndp", false},
    {142, "援", 32, 32, Theme::Political, "ndp", false},
    {145, "使", 32, 32, Theme::Political, "ndp", false},
    {148, "従", 32, 32, Theme::Political, "ndp", false},
    {151, "臣", 32, 32, Theme::Political, "ndp", false},
    {154, "棄", 32, 32, Theme::Political, "ndp", false},
    {157, "抜", 32, 32, Theme::Political, "ndp", false},
    {160, "隣", 32, 32, Theme::Political, "ndp", false},
    {163, "朝", 32, 32, Theme::Political, "ndp", false},
    {166, "行", 32, 32, Theme::Operations, "ndp", false},
    {169, "総", 32, 32, Theme::Operations, "ndp", false},
    {172, "壊", 32, 32, Theme::Operations, "ndp", false},
    {175, "滅", 32, 32, Theme::Operations, "ndp", false},
    {178, "混", 32, 32, Theme::Operations, "ndp", false},
    {181, "終了", 22, 85, Theme::Wood, "np", true},
    {183, "終了", 89, 21, Theme::Wood, "np", false},
    {185, "諜報･状況", 22, 85, Theme::Wood, "np", true},
    {187, "諜報･状況", 89, 21, Theme::Wood, "np", false},
    // Intelligence palette: tall faces for the horizontal palette, wide ones for the vertical.
    {189, "大名情報", 22, 68, Theme::Wood, "ndp", true},
    {192, "大名情報", 65, 22, Theme::Wood, "ndp", false},
    {195, "国情報", 22, 68, Theme::Wood, "ndp", true},
    {198, "国情報", 65, 22, Theme::Wood, "ndp", false},
    {201, "軍団情報", 22, 68, Theme::Wood, "ndp", true},
    {204, "軍団情報", 65, 22, Theme::Wood, "ndp", false},
    {207, "武将情報", 22, 68, Theme::Wood, "ndp", true},
    {210, "武将情報", 65, 22, Theme::Wood, "ndp", false},
    {213, "自国領", 22, 68, Theme::Wood, "ndp", true},
    {216, "自国領", 65, 22, Theme::Wood, "ndp", false},
    {219, "同盟国", 22, 68, Theme::Wood, "ndp", true},
    {222, "同盟国", 65, 22, Theme::Wood, "ndp", false},
    {225, "従属国", 22, 68, Theme::Wood, "ndp", true},
    {228, "従属国", 65, 22, Theme::Wood, "ndp", false},
    {231, "鉄砲国", 22, 68, Theme::Wood, "ndp", true},
    {234, "鉄砲国", 65, 22, Theme::Wood, "ndp", false},
    {439, "主家国", 22, 68, Theme::Wood, "ndp", true},
    {442, "主家国", 65, 22, Theme::Wood, "ndp", false},
    // Daimyo list filters and the daimyo information buttons.
    {237, "国人", 100, 24, Theme::Wood, "np", false},
    {239, "豪族", 100, 24, Theme::Wood, "np", false},
    {241, "小大名", 100, 24, Theme::Wood, "np", false},
    {243, "戦国大名", 100, 24, Theme::Wood, "np", false},
    {245, "覇者", 100, 24, Theme::Wood, "np", false},
    {247, "天下人", 100, 24, Theme::Wood, "np", false},
    {249, "終了", 100, 24, Theme::Wood, "np", false},
    {251, "自国領", 100, 24, Theme::Wood, "np", false},
    {253, "同盟国", 100, 24, Theme::Wood, "np", false},
    {255, "従属国", 100, 24, Theme::Wood, "np", false},
    {445, "主家国", 100, 24, Theme::Wood, "np", false},
    // Generals list column headers.
    {257, "番号", 32, 44, Theme::Paper, "np", false},
    {259, "武将名", 112, 44, Theme::Paper, "np", false},
    {261, "年齢", 24, 44, Theme::Paper, "np", true},
    {263, "忠誠", 24, 44, Theme::Paper, "np", true},
    {265, "軍事", 24, 44, Theme::Paper, "np", true},
    {267, "知謀", 24, 44, Theme::Paper, "np", true},
    {269, "政治", 24, 44, Theme::Paper, "np", true},
    {271, "俸禄", 32, 44, Theme::Paper, "np", false},
    {273, "兵士", 32, 44, Theme::Paper, "np", false},
    {275, "鉄砲", 32, 44, Theme::Paper, "np", false},
    {277, "国", 48, 44, Theme::Paper, "np", false},
    {279, "城", 48, 44, Theme::Paper, "np", false},
    {281, "軍団", 48, 44, Theme::Paper, "np", false},
    {283, "身上", 32, 44, Theme::Paper, "np", false},
    // Castle palette corps buttons (the program writes the label) and the list buttons.
    {285, "", 256, 24, Theme::DarkBlank, "np", false},
    {287, "決定", 144, 24, Theme::Wood, "np", false},
    {289, "中止", 144, 24, Theme::Wood, "np", false},
    {291, "終了", 144, 24, Theme::Wood, "np", false},
    // Start and shell dialogs, at their controls' sizes: the dialog font's base units are
    // 8 x 16 in FixedSys, 10 x 16 in the start dialog's 12 pt P Gothic and 7 x 12 in the
    // difficulty dialog's 9 pt.
    {293, "新規ゲームの開始", 300, 28, Theme::Wood, "np", false},
    {295, "保存シナリオの継続", 300, 28, Theme::Wood, "np", false},
    {297, "終了", 300, 28, Theme::Wood, "np", false},
    {299, "", 368, 24, Theme::LightBlank, "np", false},
    {301, "", 320, 24, Theme::LightBlank, "np", false},
    {303, "初級", 84, 36, Theme::Wood, "np", false},
    {305, "中級", 84, 36, Theme::Wood, "np", false},
    {307, "上級", 84, 36, Theme::Wood, "np", false},
    {309, "決定", 88, 24, Theme::Wood, "np", false},
    {311, "中止", 88, 24, Theme::Wood, "np", false},
    {313, "ｷｬﾝｾﾙ", 96, 24, Theme::Wood, "np", false},
    // Battle: formations, orders, field buttons, reserve sortie, siege.
    {315, "横陣", 112, 35, Theme::Battle, "np", false},
    {317, "鶴翼の陣", 112, 35, Theme::Battle, "np", false},
    {319, "魚鱗の陣", 112, 35, Theme::Battle, "np", false},
    {321, "右斜の陣", 112, 35, Theme::Battle, "np", false},
    {323, "左斜の陣", 112, 35, Theme::Battle, "np", false},
    {325, "決定", 112, 35, Theme::Battle, "np", false},
    {327, "攻撃", 44, 28, Theme::Battle, "ndp", false},
    {330, "突撃", 44, 28, Theme::Battle, "ndp", false},
    {333, "鉄砲", 44, 28, Theme::Battle, "ndp", false},
    {336, "前進", 44, 28, Theme::Battle, "ndp", false},
    {339, "後退", 44, 28, Theme::Battle, "ndp", false},
    {342, "交替", 44, 28, Theme::Battle, "ndp", false},
    {345, "終了", 134, 27, Theme::Battle, "np", false},
    {347, "全軍進撃", 94, 27, Theme::Battle, "ndp", false},
    {350, "全軍後退", 94, 27, Theme::Battle, "ndp", false},
    {353, "命令終了", 94, 27, Theme::Battle, "ndp", false},
    {356, "全軍退却", 94, 27, Theme::Battle, "ndp", false},
    {359, "予備出陣", 94, 27, Theme::Battle, "ndp", false},
    {362, "戦力一覧", 94, 27, Theme::Battle, "ndp", false},
    {365, "第壱部隊", 83, 27, Theme::Battle, "ndp", false},
    {368, "第弐部隊", 83, 27, Theme::Battle, "ndp", false},
    {371, "第参部隊", 83, 27, Theme::Battle, "ndp", false},
    {374, "第四部隊", 83, 27, Theme::Battle, "ndp", false},
    {377, "第五部隊", 83, 27, Theme::Battle, "ndp", false},
    {380, "別動隊", 83, 27, Theme::Battle, "ndp", false},
    {383, "強襲", 71, 35, Theme::Battle, "ndp", false},
    {386, "包囲", 71, 35, Theme::Battle, "ndp", false},
    {389, "内応", 71, 35, Theme::Battle, "ndp", false},
    {392, "退却", 44, 35, Theme::Battle, "ndp", false},
    // Answers of the battle questions.
    {395, "受諾", 88, 24, Theme::Wood, "np", false},
    {397, "拒否", 88, 24, Theme::Wood, "np", false},
    {423, "交渉する", 88, 24, Theme::Wood, "np", false},
    {425, "籠城する", 88, 24, Theme::Wood, "np", false},
    {427, "家臣にする", 88, 24, Theme::Wood, "np", false},
    {429, "追放する", 88, 24, Theme::Wood, "np", false},
    {431, "", 200, 24, Theme::LightBlank, "np", false},
    {433, "はい", 88, 24, Theme::Wood, "np", false},
    {435, "いいえ", 88, 24, Theme::Wood, "np", false},
    {437, "確認", 88, 24, Theme::Wood, "np", false},
};

struct ThemeLook {
    // Palette index of the ramp's first colour; `dark` and `light` are offsets from it.
    uint8_t ramp;
    // Number of colours in the ramp, needed to stop the bevel's highlight from running into the
    // next one.
    int count;
    int dark, light;  // face gradient range within the ramp
    // Complete palette indexes, unlike the gradient offsets, so they may come from a different
    // ramp than the face.
    uint8_t ink, shadow;
};

ThemeLook LookOf(Theme t) {
    switch (t) {
        case Theme::Military:
            return {Pal::Red, Pal::RedCount, 3, 6, Pal::Snow + 5, Pal::Black};
        case Theme::Political:
            return {Pal::Green, Pal::GreenCount, 4, 8, Pal::Snow + 5, Pal::Black};
        case Theme::Operations:
            return {Pal::Indigo, Pal::IndigoCount, 2, 5, Pal::Snow + 5, Pal::Black};
        case Theme::Battle:
            return {Pal::Wood, Pal::WoodCount, 1, 3, Pal::Gold + 10, Pal::Black};
        case Theme::Paper:
            return {Pal::Paper, Pal::PaperCount, 7, 10, Pal::Wood, Pal::Paper + 11};
        case Theme::DarkBlank:
            return {Pal::Indigo, Pal::IndigoCount, 1, 3, Pal::Snow + 5, Pal::Black};
        case Theme::LightBlank:
            return {Pal::Paper, Pal::PaperCount, 8, 10, Pal::Black, Pal::Paper + 11};
        // Wood leaves the switch for the return below it, which also gives the function a result
        // on every path.
        case Theme::Wood:
            break;
    }
    return {Pal::Wood, Pal::WoodCount, 4, 7, Pal::Snow + 5, Pal::Wood};
}

// Tries sizes from large to small and returns the first that leaves 6 pixels spare along the text
// and 4 across it; sizes from 16 up are bold. A vertical face 22 wide allows at most 18 across, so
// 24 and 20 are refused and 16 is taken if the label's length also fits.
const TFont& LabelFont(Canvas& c, std::string_view label, int w, int h, bool vertical) {
    for (int size : {24, 20, 16, 12}) {
        const TFont& f = vertical ? VerticalGothic(size, size >= 16) : Gothic(size, size >= 16);
        const int len = c.TextWidth(label, f);
        if (vertical ? (len <= h - 6 && size <= w - 4) : (len <= w - 6 && size <= h - 4)) return f;
    }
    // Reached when even 12 is too big: that font is returned anyway, so a label too long for its
    // button is not shrunk further.
    return vertical ? VerticalGothic(12) : Gothic(12);
}

Canvas DrawFace(const FaceRun& run, char state) {
    const ThemeLook look = LookOf(run.theme);
    const int w = run.width, h = run.height;
    Canvas c(w, h, Pal::Black);
    // Leaves a rim of one pixel in the canvas's black fill around the face.
    const TRect inner{1, 1, w - 1, h - 1};
    uint8_t ramp = look.ramp;
    int dark = look.dark, light = look.light;
    // Disabled faces ignore the theme's colours, so they look alike in every theme. The ramp's
    // length must change with it, which `count` below takes care of.
    if (state == 'd') ramp = Pal::Grey, dark = 4, light = 6;
    // Pressed faces are darker, with the offsets held at 0 so they stay inside the ramp: Battle's
    // 1 and 3 become 0 and 1.
    if (state == 'p') dark = std::max(0, dark - 1), light = std::max(0, light - 2);
    // Lit from above; pressed faces are lit from below.
    if (state == 'p')
        c.Gradient(inner, ramp, dark, light);
    else
        c.Gradient(inner, ramp, light, dark);
    // Must match the ramp actually in use, or the clamp for `hi` would be measured against the
    // wrong length.
    const int count = state == 'd' ? Pal::GreyCount : look.count;
    // The edges go three steps beyond the gradient, clamped to the ramp's ends. A normal Military
    // face runs from 3 to 6, giving offset 0 for `lo` and 9 for `hi`, or the last colour if the
    // ramp is shorter.
    const uint8_t hi = uint8_t(ramp + std::min(count - 1, light + 3));
    const uint8_t lo = uint8_t(ramp + std::max(0, dark - 3));
    // The smaller side decides: a 44 x 28 button gets a two pixel edge, a 94 x 27 one a single
    // pixel.
    const int edge = std::min(w, h) >= 28 ? 2 : 1;
    if (state == 'p')
        c.Bevel(inner, lo, hi, edge);
    else
        c.Bevel(inner, hi, lo, edge);
    // Blank faces skip this and keep just the gradient and edge.
    if (*run.label) {
        const TFont& f = LabelFont(c, run.label, w, h, run.vertical);
        // Moves the label one pixel right and down with the pressed face.
        const int shift = state == 'p' ? 1 : 0;
        const TRect r = inner.Offset(shift, shift);
        if (state == 'd')
            c.TextCentered(r, run.label, f, Pal::Grey + 3, Pal::Grey + 9);
        else
            c.TextCentered(r, run.label, f, look.ink, look.shadow);
    }
    return c;
}

}  // namespace

// The state letter is passed on to the drawing, while its position alone sets the file number.
void WriteButtonFaces(const std::string& gameDir) {
    // The inner loop stops at the string's terminating zero, so runs of two and three states need
    // no stored count. The row starting at 181 with "np" writes RES/181.BMP normal and RES/182.BMP
    // pressed.
    for (const FaceRun& run : Faces)
        for (int i = 0; run.states[i]; ++i)
            WritePicture(gameDir, "RES/" + std::to_string(run.firstId + i) + ".BMP",
                         DrawFace(run, run.states[i]));
}
