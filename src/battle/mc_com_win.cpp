/*
 * Puts six order buttons and a closing button on a picture and leaves the picked order in
 * Settings.PickResultCell. EnableCommand must be called before the window is set up, because
 * SetupWindow passes the flags to the buttons. The two derived panels choose the picture and
 * height, and the second also paints a unit card.
 */
#include "battle/mc_com_win.h"

#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "battle/battle_state.h"
#include "battle/battle_unit_cards.h"

namespace {

constexpr int kWidth = 144;
constexpr int kFirstId = 100, kEndId = 106;
struct ButtonSpec {
    int x, y, w, h, normal, disabled, pressed;
};
// The seventh entry has 0 for its disabled picture; SetupWindow only ever disables the first six.
constexpr ButtonSpec kButtons[7] = {
    {5, 5, 44, 28, 327, 328, 329},   {50, 5, 44, 28, 330, 331, 332},
    {95, 5, 44, 28, 333, 334, 335},  {5, 34, 44, 28, 336, 337, 338},
    {50, 34, 44, 28, 339, 340, 341}, {95, 34, 44, 28, 342, 343, 344},
    {5, 63, 134, 27, 345, 0, 346},
};

}  // namespace

McComWin::McComWin(TWindow* parent, const PictureFile& file, int clientHeight)
    : BattlePictureWindow(parent, file, kWidth, clientHeight) {
    Attr.Style = WS_POPUP | WS_DLGFRAME;
    for (int i = 0; i < 7; ++i) {
        const ButtonSpec& b = kButtons[i];
        buttons[i] =
            AddFaceButton(kFirstId + i, b.x, b.y, b.w, b.h, b.normal, b.disabled, b.pressed);
    }
}

void McComWin::EnableCommand(int k, bool flag) {
    if (k >= 0 && k < 6) enabled[k] = flag;
}

// Attr.W and Attr.H hold the client size until the frame is added.
bool McComWin::Create() {
    // An existing window already has the frame in its size, so adding it again would enlarge the
    // panel.
    if (!IsWindow()) {
        const TRect in = NonClientInsets();
        Attr.W += in.left + in.right;
        Attr.H += in.top + in.bottom;
    }
    return BattlePictureWindow::Create();
}

void McComWin::SetupWindow() {
    BattlePictureWindow::SetupWindow();
    for (int k = 0; k < 6; ++k) buttons[k]->EnableWindow(enabled[k] != 0);
}

bool McComWin::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id < kFirstId || id > kEndId) return false;
    // Id 103 stores order 3. The modal result is 0 either way, so a caller can tell a pick from a
    // plain close only by this cell.
    if (id != kEndId) Settings.PickResultCell = int32_t(id) - kFirstId;
    EndModal(0);
    return true;
}

McComWinT1::McComWinT1(TWindow* parent)
    : McComWin(parent, {".\\GF\\FComBg1.bmp", "GF\\FComBg1.bmp", "No file find!!"}, 95) {}

McComWinT2::McComWinT2(TWindow* parent)
    : McComWin(parent, {".\\GF\\FComBg2.bmp", "GF\\FComBg2.bmp", "No file find!!"}, 164) {}

void McComWinT2::PaintOver(TDC& dc) {
    // The card starts at y = 94, just under the last button, which ends at 63 + 27 = 90.
    DrawUnitCard(dc, 8, 94, 0, Battle.positions[0][5][0], 1);
}
