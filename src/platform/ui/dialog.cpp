/*
 * Builds a dialog from a resource, runs it modally and routes every way of closing it to one
 * result. The constructor measures the font first, because each position and size is mapped
 * through those base units. Esc and the close box send the cancel command, which EvCommand turns
 * into CloseWindow; that ends the modal loop, and Execute then destroys the window and returns the
 * result.
 */
#include "platform/ui/dialog.h"

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/ui/button.h"
#include "platform/ui/message_box.h"

namespace {
// The dialog font's cell height: FixedSys is a raster face of one size, 8 x 16
// cells whatever the size asked; outline faces take their points on a 96-dpi
// screen.
int FontPixels(const std::string& face, int points) {
    if (face == "FixedSys") return 16;
    // Adding 36, half of 72, rounds to the nearest pixel: 10 points give 996 / 72 = 13.
    return (points * 96 + 36) / 72;
}

TSize FontBaseUnits(const TFont& f) {
    static Surface scratch(1, 1);
    TDC dc(scratch, {}, scratch.Bounds());
    dc.SelectFont(f);
    const char* kSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const TSize e = dc.GetTextExtent(kSample);
    // The sample has 52 letters, so dividing by 26 and halving gives a rounded average: a width of
    // 416 gives 16, then 17 / 2 = 8. The floor of 1 keeps units from becoming zero.
    return {std::max(1, (e.cx / 26 + 1) / 2), std::max(1, e.cy)};
}
}  // namespace

TDialog::TDialog(TWindow* parent, const TDialogRes& res)
    : TWindow(parent, res.caption ? res.caption : ""),
      font(std::make_unique<TFont>(res.fontFace ? res.fontFace : "",
                                   FontPixels(res.fontFace ? res.fontFace : "", res.pointSize))) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    if (res.sysMenu) Attr.Style |= WS_SYSMENU;
    Attr.ExStyle = WS_EX_DLGMODALFRAME;
    // Must come before any MapDialogRect call; until then the units are zero and everything maps
    // to an empty rectangle.
    baseUnits = FontBaseUnits(*font);
    const TRect client = MapDialogRect({0, 0, res.cx, res.cy});
    const TRect in = NonClientInsets();
    // The resource size is the client area, so the frame is added around it.
    Attr.W = client.Width() + in.left + in.right;
    Attr.H = client.Height() + in.top + in.bottom;
    // Centred over the owner, or on the desktop.
    const TRect over = parent && parent->IsWindow()
                           ? parent->GetWindowRect()
                           : TRect{{},
                                   {},
                                   Platform::Get().Windows().DesktopSize().cx,
                                   Platform::Get().Windows().DesktopSize().cy};
    Attr.X = over.left + (over.Width() - Attr.W) / 2;
    Attr.Y = over.top + (over.Height() - Attr.H) / 2;
    for (const TDialogItemRes& item : res.items) {
        const TRect r = MapDialogRect(TRect::FromSize(item.x, item.y, item.cx, item.cy));
        auto* b = new TButton(this, item.id, item.text ? item.text : "", r.left, r.top, r.Width(),
                              r.Height());
        // Only the button type and WS_DISABLED come from the resource; other style bits stay as
        // the button's constructor set them.
        b->Attr.Style = (b->Attr.Style & ~uint32_t(BS_TYPEMASK)) |
                        (item.style & (uint32_t(BS_TYPEMASK) | WS_DISABLED));
    }
}

// With 8 x 16 base units, a 50 x 14 item becomes 100 x 28 pixels. Edges are mapped, not sizes, so
// items that touch in dialog units still touch in pixels.
TRect TDialog::MapDialogRect(const TRect& r) const {
    auto x = [this](int v) { return v * baseUnits.cx / 4; };
    auto y = [this](int v) { return v * baseUnits.cy / 8; };
    return {x(r.left), y(r.top), x(r.right), y(r.bottom)};
}

void TDialog::SetupWindow() {
    TWindow::SetupWindow();
    // The first enabled control takes the focus; a dialog may move it in its own set-up.
    for (TWindow* c : GetChildren())
        if (c->IsChild() && c->IsWindow() && c->IsWindowEnabled()) {
            c->SetFocus();
            break;
        }
}

int TDialog::Execute() {
    // A result of -1 means the window could not be created and no modal loop ran.
    if (!Create()) return -1;
    Platform::Get().Windows().Activate(this);
    const int result = BeginModal();
    Destroy(result);
    return result;
}

void TDialog::CloseWindow(int retVal) {
    if (!CanClose()) return;
    // While modal, only the loop is ended here; Execute does the destroying.
    if (IsModalRunning())
        EndModal(retVal);
    else
        TWindow::CloseWindow(retVal);
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}
void TDialog::CmCancel() {
    CloseWindow(IDCANCEL);
}

bool TDialog::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id == IDOK)
        CmOk();
    else if (id == IDCANCEL)
        CmCancel();
    else
        return false;
    return true;
}

void TDialog::EvClose() {
    SendMessage(WM_COMMAND, IDCANCEL);
}

bool TDialog::PreProcessMsg(Message& m) {
    if (m.code != WM_KEYDOWN || (m.wParam != VK_ESCAPE && m.wParam != VK_RETURN))
        return TWindow::PreProcessMsg(m);
    if (m.wParam == VK_ESCAPE) {
        SendMessage(WM_COMMAND, IDCANCEL);
    } else {
        TButton* target = dynamic_cast<TButton*>(Platform::Get().Windows().Focus());
        if (!target || target->GetParent() != this)
            for (TWindow* c : GetChildren())
                if (auto* b = dynamic_cast<TButton*>(c); b && b->IsDefault()) target = b;
        // A disabled target is not clicked, yet the key is still consumed.
        if (target && target->IsWindowEnabled()) target->Click();
    }
    return true;
}
