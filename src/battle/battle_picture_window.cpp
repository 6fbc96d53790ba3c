/*
 * Supplies the base window and the frame for the modal choosers of the field battle. The window
 * loads its picture on construction, copies the picture's colours into the shared game palette and
 * paints with that palette. Buttons are registered with their picture numbers, which are looked up
 * by id when Windows asks for a button to be drawn. The frame sizes and places itself around its
 * client just before creation.
 */
#include "battle/battle_picture_window.h"

#include "app/widgets/game_palette_window.h"
#include "app/widgets/mbutton.h"
#include "battle/battle_dialog.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"

BattlePictureWindow::BattlePictureWindow(TWindow* parent, const PictureFile& file, int clientWidth,
                                         int clientHeight)
    : TWindow(parent, "") {
    Attr.W = clientWidth;
    Attr.H = clientHeight;
    picture = LoadPictureOrSay(file.path, {.text = file.boxText, .caption = file.boxCaption});
    // Without a picture the game palette keeps its current colours.
    if (picture && Display.GamePalette)
        BitMap8::CopyPalette(*picture, 0, *Display.GamePalette, 0, TPalette::kEntries);
}

// Defined here because the header only declares BitMap8, and the unique_ptr needs the full type to
// delete it.
BattlePictureWindow::~BattlePictureWindow() = default;

int BattlePictureWindow::Execute() {
    // -1 means the window could not be created, so it should not double as a chooser's own result.
    if (!Create()) return -1;
    Show(SW_SHOW);
    const int result = BeginModal();
    Destroy();
    return result;
}

MButton* BattlePictureWindow::AddFaceButton(int id, int x, int y, int w, int h, int normal,
                                            int disabled, int pressed) {
    auto* button = new MButton(this, id, "", x, y, w, h);
    // The owner-draw style makes Windows send the draw requests that EvDrawItem answers from the
    // faces list.
    button->Attr.Style |= BS_OWNERDRAW;
    faces.push_back({id, normal, disabled, pressed});
    return button;
}

void BattlePictureWindow::Paint(TDC& dc, bool, TRect&) {
    if (Display.GamePalette) {
        // Selected and realized before drawing, so that the picture's colour indexes map to the
        // game's colours.
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    if (picture) picture->Draw(dc);
    // Lets text drawn in PaintOver show the picture behind it.
    dc.SetBkMode(TRANSPARENT);
    PaintOver(dc);
}

// The picture covers the client.
bool BattlePictureWindow::EvEraseBkgnd(TDC&) {
    return true;
}

bool BattlePictureWindow::EvQueryNewPalette() {
    return RealizeGamePalette(*this);
}

void BattlePictureWindow::EvPaletteChanged(WindowId changer) {
    FollowGamePalette(*this, changer);
}

void BattlePictureWindow::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    // The order differs from Faces: pressed comes before disabled here. An id that was not
    // registered draws nothing.
    for (const Faces& f : faces)
        if (f.id == int(ctrlId)) return DrawBitmapButton(draw, f.normal, f.pressed, f.disabled);
}

void BattlePictureWindow::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    // Keeping F4 from the base class stops Alt+F4 from closing the window without an answer; other
    // system keys work as usual.
    if (key != VK_F4) TWindow::EvSysKeyDown(key, repeatCount, flags);
}

void BattlePictureWindow::EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TWindow::EvSysKeyUp(key, repeatCount, flags);
}

BattleChooserFrame::BattleChooserFrame(TWindow* parent, const std::string& title, TWindow* client,
                                       ChooserPlace place, bool caption)
    : TFloatingFrame(parent, title, client), place(place) {
    Attr.Style = WS_POPUP | (caption ? WS_CAPTION | WS_SYSMENU : WS_DLGFRAME);
    Attr.ExStyle |= WS_EX_TOOLWINDOW;
}

int BattleChooserFrame::Execute() {
    if (!Create()) return -1;
    Show(SW_SHOW);
    const int result = BeginModal();
    Destroy();
    return result;
}

// The insets depend on the style set in the constructor, and the size on the client's Attr, so
// both must be set before this call. A 200 wide client with insets of 3 and 3 makes a frame of
// 206, which starts 297 from the left of an 800 wide area.
bool BattleChooserFrame::Create() {
    const TRect in = NonClientInsets();
    TWindow* client = GetClientWindow();
    Attr.W = client->Attr.W + in.left + in.right;
    Attr.H = client->Attr.H + in.top + in.bottom;
    const TRect over = PlacementRect(parent);
    Attr.X = over.left + (over.Width() - Attr.W) / 2;
    Attr.Y = place == PlaceCentred ? over.top + (over.Height() - Attr.H) / 2 : over.top;
    // Replaces both coordinates computed above.
    if (place == PlaceBelowRightOfCentre) {
        Attr.X = over.left + over.Width() / 2 + 80;
        Attr.Y = over.top + over.Height() / 2 + 80;
    }
    return TFloatingFrame::Create();
}

void BattleChooserFrame::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TFloatingFrame::EvSysKeyDown(key, repeatCount, flags);
}

void BattleChooserFrame::EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TFloatingFrame::EvSysKeyUp(key, repeatCount, flags);
}
