/*
 * Gives dialogs picture buttons, a background and numbered results. The constructor loads a
 * stretched background once, and the erase handler paints that or the shared picture from
 * Settings. A missing picture leaves the background unpainted without stopping the dialog.
 */
#include "app/zm_dialog.h"

#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/message_box.h"

ZmDialog::ZmDialog(TWindow* parent, const TDialogRes& res, std::vector<Face> f, Background k,
                   const char* backgroundFile, int focus)
    : TDialog(parent, res), faces(std::move(f)), kind(k), firstFocus(focus) {
    // The other kinds ignore backgroundFile, so it may be null for them; a stretched one needs a
    // real string.
    if (kind != Background::Stretched) return;
    // The box names the file without its leading ".\".
    std::string name = backgroundFile;
    if (name.rfind(".\\", 0) == 0) name = name.substr(2);
    background = LoadPictureOrSay(
        backgroundFile, {.text = name, .caption = "ﾌｧｲﾙｴﾗｰ", .type = MB_OK | MB_ICONINFORMATION});
    // Gives the picture the game palette's colours, matching the palette that EvEraseBkgnd selects
    // before drawing.
    if (background && Display.GamePalette)
        BitMap8::CopyPalette(*background, 0, *Display.GamePalette, 0, 256);
}

ZmDialog::~ZmDialog() = default;

void ZmDialog::SetupWindow() {
    TDialog::SetupWindow();
    // The base call has to come first, as the controls must exist to be found. An unknown id
    // leaves the focus alone.
    if (TWindow* w = ChildWithId(firstFocus)) w->SetFocus();
}

bool ZmDialog::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    // Lower ids, among them IDOK and IDCANCEL, stay with TDialog. From 101 up there is no limit
    // and the notification code is ignored: 103 closes the dialog with 1002.
    if (id < 101) return TDialog::EvCommand(id, control, notifyCode);
    CloseWindow(1000 + int(id) - 101);
    return true;
}

bool ZmDialog::EvEraseBkgnd(TDC& dc) {
    const TRect client = GetClientRect();
    BitMap8* picture =
        kind == Background::CommonTopLeft ? Settings.CommonBackground : background.get();
    // True tells Windows that the background is done, so nothing else fills it.
    if (!picture) return true;
    if (Display.GamePalette) {
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    if (kind == Background::CommonTopLeft)
        picture->DrawRect(dc, client);
    else
        dc.StretchDIBits(0, 0, client.Width(), client.Height(), 0, 0, picture->Width(),
                         picture->Height(), *picture);
    return true;
}

void ZmDialog::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    for (const Face& f : faces) {
        if (uint32_t(f.id) != ctrlId) continue;
        DrawBitmapButton(draw, f.normal, f.pressed, f.normal);
        const std::string text = ButtonText(ctrlId);
        if (text.empty() || !draw.hDC) return;
        TDC& dc = *draw.hDC;
        dc.SelectFont(GetDialogFont());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(TColor::Black());
        const TRect& r = draw.rcItem;
        // Centres by average character width times the byte count: 10 bytes at width 8 on a
        // 120-wide button start 20 in from its left edge. Text wider than the button starts left
        // of it.
        const int x = r.left + (r.Width() - dc.GetAverageCharWidth() * int(text.size())) / 2;
        const int y = r.top + (r.Height() - GetDialogFont().Height()) / 2;
        dc.TextOut(x, y, text);
        return;
    }
}

bool ZmDialog::EvQueryNewPalette() {
    // Realising the game palette changes nothing on a true-colour desktop.
    return false;
}

void ZmDialog::EvPaletteChanged(WindowId changer) {
    // Its own change is skipped, because repainting realises the palette again and could keep the
    // messages going.
    if (changer != GetHandle()) Invalidate();
}
