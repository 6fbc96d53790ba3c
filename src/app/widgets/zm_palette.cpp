/*
 * Gives the floating palettes their remembered place and their clients a common way to paint. The
 * frame writes its open flag and position straight into storage owned by the caller. The client
 * loads its picture once, puts that picture's colours into the shared game palette, and draws the
 * picture, texts and button faces with it.
 */
#include "app/widgets/zm_palette.h"

#include "app/widgets/game_palette_window.h"
#include "app/widgets/mbutton.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/message_box.h"

// Both references are kept for the window's whole life, so the flag and position must outlive it.
// The flag is already 1 before Create runs.
ZmPalette::ZmPalette(TWindow* parent, const std::string& title, TWindow* client, uint8_t& openFlag,
                     WindowPos& savedPos)
    : TFloatingFrame(parent, title, client), openFlag(openFlag), savedPos(savedPos) {
    Attr.Style &= ~WS_THICKFRAME;
    SetFlag(wfDeleteOnClose | wfKeepOnDesktop);
    openFlag = 1;
}

ZmPalette::~ZmPalette() {
    openFlag = 0;
}

bool ZmPalette::Create() {
    // Position 0,0 stands for "none saved yet" and is replaced by the default.
    if (savedPos.x == 0 && savedPos.y == 0) {
        const TPoint p = DefaultPosition();
        savedPos = {p.x, p.y};
    }
    Attr.X = savedPos.x;
    Attr.Y = savedPos.y;
    if (!TFloatingFrame::Create()) return false;
    savedPos = {Attr.X, Attr.Y};  // where keeping it on the desktop put it
    return true;
}

// The saved place is the outer frame's corner, which Create puts into Attr.X and Attr.Y. The
// client origin passed in lies inside the border and caption, so saving it would shift the palette
// at each reopening.
void ZmPalette::EvMove(TPoint clientOrigin) {
    TFloatingFrame::EvMove(clientOrigin);
    const TRect r = GetWindowRect();
    savedPos = {r.left, r.top};
}

TPoint ZmPalette::DefaultPosition() const {
    return parent ? parent->GetWindowRect().TopLeft() : TPoint{};
}

ZmClient::ZmClient(TWindow* parent, int width, int height, const BackgroundFile* file)
    : TWindow(parent) {
    Attr.W = width;
    Attr.H = height;
    if (!file) return;
    background = LoadPictureOrSay(file->path, {.text = file->missingText,
                                               .caption = file->missingCaption,
                                               .type = MB_OK | MB_ICONINFORMATION});
    // All entries of the shared palette are overwritten, so opening a client with a picture
    // changes the colours the other windows draw with.
    if (background && Display.GamePalette)
        BitMap8::CopyPalette(*background, 0, *Display.GamePalette, 0, TPalette::kEntries);
}

// Defined here because the header only forward-declares BitMap8, and unique_ptr needs the full
// type to delete it.
ZmClient::~ZmClient() = default;

MButton* ZmClient::AddBitmapButton(int id, int x, int y, int w, int h, int normalFace,
                                   int pressedFace, int disabledFace) {
    auto* b = new MButton(this, id, "", x, y, w, h);
    // The owner-draw style brings the button's painting to EvDrawItem, which finds the faces by
    // id; ids must therefore be unique within the client.
    b->Attr.Style |= BS_OWNERDRAW;
    faces.push_back({id, normalFace, pressedFace, disabledFace});
    return b;
}

void ZmClient::Paint(TDC& dc, bool, TRect&) {
    if (Display.GamePalette) {
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    // The picture goes down before the texts, which it would otherwise cover.
    if (background) background->Draw(dc);
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    PaintTexts(dc);
}

// Paint covers the client whenever there is a background; without one the plain colour shows.
bool ZmClient::EvEraseBkgnd(TDC& dc) {
    return background ? false : TWindow::EvEraseBkgnd(dc);
}

void ZmClient::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    for (const ButtonFaces& f : faces)
        if (uint32_t(f.id) == ctrlId) DrawBitmapButton(draw, f.normal, f.pressed, f.disabled);
}

bool ZmClient::EvQueryNewPalette() {
    return RealizeGamePalette(*this);
}

void ZmClient::EvPaletteChanged(WindowId changer) {
    FollowGamePalette(*this, changer);
}
