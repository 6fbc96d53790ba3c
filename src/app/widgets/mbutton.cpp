/*
 * Paints picture buttons, choosing the face from the action and state of the draw request.
 */
#include "app/widgets/mbutton.h"

#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"

MButton::MButton(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h,
                 bool isDefault)
    : TButton(parent, id, text, x, y, w, h, isDefault) {}

void DrawBitmapButton(const DRAWITEMSTRUCT& draw, int normalId, int pressedId, int disabledId) {
    int id = normalId;
    // A full redraw is tested first and knows only the disabled and normal faces; the pressed face
    // comes with a selection change alone. Any other action, such as a focus change, draws the
    // normal face.
    if (draw.itemAction & ODA_DRAWENTIRE)
        id = (draw.itemState & ODS_DISABLED) ? disabledId : normalId;
    else if (draw.itemAction & ODA_SELECT)
        id = (draw.itemState & ODS_SELECTED) ? pressedId : normalId;
    // Face 0 returns before any drawing, leaving the item's pixels as they are.
    if (!id || !draw.hDC) return;
    try {
        BitMap8 face(id);
        TDC& dc = *draw.hDC;
        if (Display.GamePalette) {
            dc.SelectPalette(*Display.GamePalette);
            dc.RealizePalette();
        }
        const TRect& r = draw.rcItem;
        dc.StretchDIBits(r.left, r.top, r.Width(), r.Height(), 0, 0, face.Width(), face.Height(),
                         face);
    } catch (const BitmapError&) {
        // A missing face leaves the button blank, as a state without a face does.
    }
}
