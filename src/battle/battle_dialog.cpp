/*
 * Sizes and centres a captioned popup from the wanted client size, runs it modally and paints it.
 * The constructor just fills in Attr; Execute then creates the window, shows it and enters the
 * modal loop. Paint sets font, background mode and colour before it calls PaintTexts, so a derived
 * window has nothing but its texts to write.
 */
#include "battle/battle_dialog.h"

#include "app/widgets/game_palette_window.h"
#include "app/widgets/mbutton.h"
#include "data/game_records.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"

TRect PlacementRect(TWindow* parent) {
    if (parent && parent->IsWindow()) return parent->GetWindowRect();
    const TSize screen = Platform::Get().Windows().DesktopSize();
    return {0, 0, screen.cx, screen.cy};
}

BattleDialog::BattleDialog(TWindow* parent, const std::string& title, int width, int height)
    : TWindow(parent, title), clientWidth(width) {
    Attr.Style = WS_POPUP | WS_CAPTION;
    // Attr holds the outer size, so the frame is added to keep the client at width x height: 200
    // with 4 pixels on either side gives 208.
    const TRect in = FrameInsets();
    Attr.W = width + in.left + in.right;
    Attr.H = height + in.top + in.bottom;
    const TRect over = PlacementRect(parent);
    Attr.X = over.left + (over.Width() - Attr.W) / 2;
    Attr.Y = over.top + (over.Height() - Attr.H) / 2;
}

int BattleDialog::Execute() {
    // -1 tells the caller that the window could not be created and no modal loop ran.
    if (!Create()) return -1;
    Show(SW_SHOW);
    return BeginModal();
}

MButton* BattleDialog::AddPictureButton(int id, int x, int y, int w, int h) {
    auto* button = new MButton(this, id, "", x, y, w, h);
    button->Attr.Style |= BS_OWNERDRAW;
    return button;
}

bool BattleDialog::EvEraseBkgnd(TDC& dc) {
    EraseWithCommonBackground(*this, dc);
    return true;
}

void BattleDialog::Paint(TDC& dc, bool, TRect&) {
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White());
    PaintTexts(dc);
}

// In a client 320 wide, a text of 10 bytes starts at 160 - 40 = 120.
void BattleDialog::TextCentred(TDC& dc, int y, const std::string& text) const {
    dc.TextOut(clientWidth / 2 - int(text.size()) * 8 / 2, y, text);
}

bool BattleDialog::EvQueryNewPalette() {
    return RealizeGamePalette(*this);
}

void BattleDialog::EvPaletteChanged(WindowId changer) {
    FollowGamePalette(*this, changer);
}
