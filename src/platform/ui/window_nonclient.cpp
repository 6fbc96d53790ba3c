// The parts of a window outside its client area, from its styles: border,
// caption with system-menu icon and close box, window scroll bars; their
// picture and the mouse on them (dragging the caption moves the window,
// dragging a sizing border sizes it).
#include <algorithm>

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_popup.h"
#include "platform/ui/ui_colors.h"
#include "platform/ui/window.h"

namespace {
constexpr int kCaptionHeight = 19;
constexpr int kSmallCaptionHeight = 11;  // 58 % of a caption
// Default least width while a border is dragged; the height has no such constant, since TrackMouse
// takes it from the frame and the scroll bar strip.
constexpr int kMinTrack = 40;

TWindowManager& Wm() {
    return Platform::Get().Windows();
}

// The styles are tested from widest to narrowest and the first match wins, so a window with both
// WS_THICKFRAME and WS_BORDER gets 4 pixels. Insets, caption, hit test and painting take the width
// from here, which keeps them aligned.
int BorderWidth(uint32_t style, uint32_t exStyle) {
    if (style & WS_THICKFRAME) return 4;
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return 3;
    return (style & WS_BORDER) ? 1 : 0;
}

// The font is built on first use and then kept, so the returned reference stays valid and small
// captions share one font.
const TFont& SmallCaptionFont() {
    static TFont f("ＭＳ Ｐゴシック", 10);
    return f;
}

// A close box's cross.
void DrawCross(TDC& dc, const TRect& r, TColor ink) {
    // Leaves a margin of 3 pixels at the sides: a box of 17 by 17 gives 11 rows, with strokes 2
    // pixels wide starting at left + 3 and right - 5. A box of 6 pixels or less gets no cross.
    const int n = std::min(r.Width(), r.Height()) - 6;
    for (int i = 0; i < n; ++i) {
        dc.FillRect(TRect::FromSize(r.left + 3 + i, r.top + 3 + i, 2, 1), ink);
        dc.FillRect(TRect::FromSize(r.right - 5 - i, r.top + 3 + i, 2, 1), ink);
    }
}

uint32_t ScrollMessage(int bar) {
    return bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
}
// The code takes the low 16 bits and the position the 32 above them: code 5 at position 3 gives
// 0x30005. The cast through uint32_t keeps a negative position from setting the bits above its
// own. Callers must drop a negative code first.
uint64_t ScrollParam(int code, int pos) {
    return uint64_t(code) | (uint64_t(uint32_t(pos)) << 16);
}
}  // namespace

// The rectangle holds four thicknesses, not coordinates: a sizing border with a full caption gives
// {4, 23, 4, 4}.
TRect TWindow::FrameInsets() const {
    const int b = BorderWidth(Attr.Style, Attr.ExStyle);
    // WS_CAPTION is made of several bits, WS_BORDER among them, so all must be present; a plain
    // nonzero test would give a merely bordered window a caption.
    const int cap = (Attr.Style & WS_CAPTION) == WS_CAPTION
                        ? (HasSmallCaption() ? kSmallCaptionHeight : kCaptionHeight)
                        : 0;
    return {b, b + cap, b, b};
}

// The style alone reserves the room, so a bar with nothing to scroll still takes its strip from
// the client area.
TRect TWindow::NonClientInsets() const {
    TRect in = FrameInsets();
    if (Attr.Style & WS_VSCROLL) in.right += ScrollBarModel::kThickness;
    if (Attr.Style & WS_HSCROLL) in.bottom += ScrollBarModel::kThickness;
    return in;
}

TRect TWindow::CaptionRect() const {
    if ((Attr.Style & WS_CAPTION) != WS_CAPTION) return {};
    const int b = BorderWidth(Attr.Style, Attr.ExStyle);
    return {b, b, Attr.W - b, b + (HasSmallCaption() ? kSmallCaptionHeight : kCaptionHeight)};
}

// A square one pixel inside the caption: in a window 200 wide with a 3 pixel border and a full
// caption, {179, 4, 196, 21}. Without a caption or WS_SYSMENU the rectangle is empty, which
// painting takes as no box.
TRect TWindow::CloseBoxRect() const {
    const TRect c = CaptionRect();
    if (c.IsEmpty() || !(Attr.Style & WS_SYSMENU)) return {};
    const int side = c.Height() - 2;
    return {c.right - 1 - side, c.top + 1, c.right - 1, c.bottom - 1};
}

TRect TWindow::SysMenuRect() const {
    const TRect c = CaptionRect();
    if (c.IsEmpty() || !(Attr.Style & WS_SYSMENU) || HasSmallCaption()) return {};
    return {c.left + 1, c.top + 1, c.left + c.Height() - 1, c.bottom - 1};
}

// Measured from the frame alone, because NonClientInsets already includes the bars. With both bars
// present each stops one thickness short, leaving a corner square that PaintNonClient fills.
TRect TWindow::ScrollBarRect(int bar) const {
    const bool h = (Attr.Style & WS_HSCROLL) != 0, v = (Attr.Style & WS_VSCROLL) != 0;
    const TRect f = FrameInsets();
    const TRect inner{f.left, f.top, Attr.W - f.right, Attr.H - f.bottom};
    const int t = ScrollBarModel::kThickness;
    if (bar == SB_VERT && v)
        return {inner.right - t, inner.top, inner.right, inner.bottom - (h ? t : 0)};
    if (bar == SB_HORZ && h)
        return {inner.left, inner.bottom - t, inner.right - (v ? t : 0), inner.bottom};
    return {};
}

NcPart TWindow::NcHitTest(TPoint p) const {
    const TRect in = NonClientInsets();
    if (!TRect{0, 0, Attr.W, Attr.H}.Contains(p)) return NcPart::Nowhere;
    if (TRect{in.left, in.top, Attr.W - in.right, Attr.H - in.bottom}.Contains(p))
        return NcPart::Client;
    // Both boxes lie inside the caption, so they must be tested before it, or a click on them
    // would start a move.
    if (CloseBoxRect().Contains(p)) return NcPart::CloseBox;
    if (SysMenuRect().Contains(p)) return NcPart::SysMenu;
    if (CaptionRect().Contains(p)) return NcPart::Caption;
    if (ScrollBarRect(SB_VERT).Contains(p)) return NcPart::VScroll;
    if (ScrollBarRect(SB_HORZ).Contains(p)) return NcPart::HScroll;
    const TRect f = FrameInsets();
    if (p.y >= CaptionRect().bottom && p.y < f.top && p.x >= f.left && p.x < Attr.W - f.right)
        return NcPart::MenuBar;
    if (Attr.Style & WS_THICKFRAME) {
        const int b = BorderWidth(Attr.Style, Attr.ExStyle);
        // Twice the border width lengthens the corner: with 4 pixels, a point on the bottom border
        // within 8 of the right edge is SizeCorner. Client area and bars were ruled out above, so
        // they lose nothing to it. No part sizes from the left or top, which lets TrackMouse size
        // without moving.
        const bool right = p.x >= Attr.W - b * 2, bottom = p.y >= Attr.H - b * 2;
        if (right && bottom) return NcPart::SizeCorner;
        if (right) return NcPart::SizeRight;
        if (bottom) return NcPart::SizeBottom;
    }
    return NcPart::Border;
}

void TWindow::PaintNonClient(TDC& dc) {
    const TRect whole{0, 0, Attr.W, Attr.H};
    const int b = BorderWidth(Attr.Style, Attr.ExStyle);
    if (b == 1)
        dc.FrameRect(whole, kUiDark);
    else if (b > 1)
        DrawRaisedBox(dc, whole);
    const TRect cap = CaptionRect();
    if (!cap.IsEmpty()) {
        bool active = Wm().Active() == this;
        if (IsChild() && parent) {
            // Among child frames the topmost one is the active one.
            active = false;
            // Later children are higher, so the walk starts at the end and stops at the first
            // shown one with a caption. Hidden or captionless children above it do not take the
            // active colour away.
            for (auto it = parent->children.rbegin(); it != parent->children.rend(); ++it)
                if ((*it)->IsChild() && (*it)->IsWindow() && (*it)->IsShown() &&
                    ((*it)->Attr.Style & WS_CAPTION) == WS_CAPTION) {
                    active = *it == this;
                    break;
                }
        }
        dc.FillRect(cap, active ? kUiActiveCaption : kUiInactiveCaption);
        const TRect icon = SysMenuRect(), close = CloseBoxRect();
        const int textLeft = icon.IsEmpty() ? cap.left + 3 : icon.right + 3;
        const int textRight = close.IsEmpty() ? cap.right : close.left - 2;
        // The clip keeps a long title off the close box. It must be put back before the boxes are
        // drawn, as both lie outside it.
        const TRect saved = dc.SaveClip();
        dc.IntersectClip({textLeft, cap.top, textRight, cap.bottom});
        const TFont& font = HasSmallCaption() ? SmallCaptionFont() : TFont::Default();
        dc.SelectFont(font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kUiCaptionText);
        dc.TextOut(textLeft, cap.top + (cap.Height() - font.Height()) / 2, title);
        dc.RestoreClip(saved);
        if (!icon.IsEmpty()) {
            DrawRaisedBox(dc, icon);
            const int y = (icon.top + icon.bottom) / 2;
            dc.FillRect({icon.left + 3, y - 1, icon.right - 3, y + 1}, kUiText);
        }
        if (!close.IsEmpty()) {
            // The system menu is created on demand, so a window that has none yet counts as
            // closable.
            const bool enabled = !systemMenu || !systemMenu->IsGrayed(SC_CLOSE);
            // trackPoint follows the pointer during the drag, so the box looks pressed only while
            // the pointer is over it.
            const bool pressed = tracking == Tracking::CloseBox && close.Contains(trackPoint);
            if (pressed)
                DrawSunkenBox(dc, close);
            else
                DrawRaisedBox(dc, close);
            DrawCross(dc, close, enabled ? kUiText : kUiGrayText);
        }
    }
    const bool enabled = IsWindowEnabled();
    hScroll.Draw(dc, ScrollBarRect(SB_HORZ), enabled);
    vScroll.Draw(dc, ScrollBarRect(SB_VERT), enabled);
    if ((Attr.Style & WS_HSCROLL) && (Attr.Style & WS_VSCROLL)) {
        const TRect v = ScrollBarRect(SB_VERT), h = ScrollBarRect(SB_HORZ);
        dc.FillRect({v.left, h.top, v.right, h.bottom}, kUiFace);
    }
}

// Created at the first call and owned by the window; later calls find the same menu, so an entry
// greyed by a caller stays grey. Greying SC_CLOSE also turns off the close box, in its picture and
// for clicks.
TMenu* TWindow::GetSystemMenu() {
    if (!systemMenu) {
        systemMenu = std::make_unique<TMenu>();
        systemMenu->Append(SC_RESTORE, "元のサイズに戻す(&R)");
        systemMenu->Append(SC_MOVE, "移動(&M)");
        systemMenu->Append(SC_SIZE, "サイズ変更(&S)");
        systemMenu->Append(SC_MINIMIZE, "最小化(&N)");
        systemMenu->Append(SC_MAXIMIZE, "最大化(&X)");
        systemMenu->AppendSeparator();
        systemMenu->Append(SC_CLOSE, "閉じる(&C)\tAlt+F4");
        // Windows that cannot be sized or moved by the menu show those entries grey.
        for (uint32_t sc : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
            systemMenu->EnableMenuItem(sc, MF_GRAYED);
    }
    return systemMenu.get();
}

// True means the press was used up here, even when nothing starts, as on a greyed close box or an
// empty scroll bar. Draggable parts set `tracking` and take the capture, and TrackMouse carries on
// from there.
bool TWindow::EvNcLButtonDown(NcPart part, TPoint screen) {
    const TRect wr = GetWindowRect();
    const TPoint p{screen.x - wr.left, screen.y - wr.top};
    trackStart = screen;
    trackPoint = p;
    // The geometry at the press stays fixed during the drag. Each move is worked out from it, so a
    // clamped step leaves no error behind in the next one.
    trackRect = TRect::FromSize(Attr.X, Attr.Y, Attr.W, Attr.H);
    switch (part) {
        case NcPart::Caption:
            tracking = Tracking::Move;
            break;
        case NcPart::SizeRight:
        case NcPart::SizeBottom:
        case NcPart::SizeCorner:
            tracking = Tracking::Size;
            sizingEdge = part;
            break;
        case NcPart::CloseBox:
            if (systemMenu && systemMenu->IsGrayed(SC_CLOSE)) return true;
            tracking = Tracking::CloseBox;
            Wm().InvalidateArea(this, CloseBoxRect());
            break;
        case NcPart::SysMenu: {
            const TRect icon = SysMenuRect();
            TrackPopupMenu(*GetSystemMenu(), *this, {wr.left + icon.left, wr.top + icon.bottom + 1},
                           true);
            return true;
        }
        case NcPart::HScroll:
        case NcPart::VScroll: {
            const int bar = part == NcPart::HScroll ? SB_HORZ : SB_VERT;
            if (Bar(bar).Empty()) return true;
            tracking = bar == SB_HORZ ? Tracking::HScroll : Tracking::VScroll;
            // A scroll bar can answer at the press itself, so this case captures and returns on
            // its own. The send comes last because its handler may destroy the window.
            SetCapture();
            const ScrollBarModel::Notice n = Bar(bar).Press(ScrollBarRect(bar), p);
            Wm().InvalidateArea(this, ScrollBarRect(bar));
            if (n.code >= 0) SendMessage(ScrollMessage(bar), ScrollParam(n.code, n.pos));
            return true;
        }
        default:
            return false;
    }
    SetCapture();
    return true;
}

bool TWindow::TrackMouse(const Message& m) {
    if (tracking == Tracking::None || (m.code != WM_MOUSEMOVE && m.code != WM_LBUTTONUP))
        return false;
    const TPoint d = m.pt - trackStart;
    const TRect wr = GetWindowRect();
    const TPoint p{m.pt.x - wr.left, m.pt.y - wr.top};
    const bool up = m.code == WM_LBUTTONUP;
    const Tracking was = tracking;
    // Tracking ends before the action below runs, so handlers called from it find no drag in
    // progress; `was` keeps the kind of drag for the switch.
    if (up) {
        tracking = Tracking::None;
        ReleaseCapture();
    }
    switch (was) {
        case Tracking::Move:
            // Start plus the whole displacement: a window at x 40, pressed at 100 with the pointer
            // now at 130, goes to 70. Only the difference of two screen points is used, so Attr.X
            // need not be in screen coordinates.
            SetWindowPos(HWND_TOP, trackRect.left + d.x, trackRect.top + d.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
            break;
        case Tracking::Size: {
            MINMAXINFO mm;
            mm.ptMinTrackSize = {kMinTrack, NonClientInsets().top + NonClientInsets().bottom};
            const TSize desk = Wm().DesktopSize();
            mm.ptMaxTrackSize = {desk.cx, desk.cy};
            // The defaults go in before the send so that the window can change them in place. `mm`
            // lives on the stack, so a handler must not keep the pointer.
            SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<int64_t>(&mm));
            int w = trackRect.Width(), h = trackRect.Height();
            if (sizingEdge != NcPart::SizeBottom) w += d.x;
            if (sizingEdge != NcPart::SizeRight) h += d.y;
            // std::clamp needs an upper bound not below the lower one, and a handler may set them
            // the other way round. The minimum then wins: a minimum of 300 and a maximum of 200
            // give 300.
            w = std::clamp(w, mm.ptMinTrackSize.x,
                           std::max(mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x));
            h = std::clamp(h, mm.ptMinTrackSize.y,
                           std::max(mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y));
            SetWindowPos(HWND_TOP, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
            break;
        }
        case Tracking::CloseBox:
            trackPoint = p;
            Wm().InvalidateArea(this, CloseBoxRect());
            // A release away from the box cancels the close; the redraw above has already put the
            // box back up.
            if (up && CloseBoxRect().Contains(p))
                SendMessage(WM_SYSCOMMAND, SC_CLOSE, MakePointParam(m.pt));
            break;
        case Tracking::HScroll:
        case Tracking::VScroll: {
            const int bar = was == Tracking::HScroll ? SB_HORZ : SB_VERT;
            // Copied before the first send, for the lookup after it.
            const WindowId self = handle;
            const ScrollBarModel::Notice n =
                up ? Bar(bar).Release() : Bar(bar).Drag(ScrollBarRect(bar), p);
            Wm().InvalidateArea(this, ScrollBarRect(bar));
            if (n.code >= 0) SendMessage(ScrollMessage(bar), ScrollParam(n.code, n.pos));
            // The scroll handler may have destroyed the window, so it is looked up by handle,
            // without reading a member, before SB_ENDSCROLL follows.
            if (up && Wm().Find(self) == this)
                SendMessage(ScrollMessage(bar), ScrollParam(SB_ENDSCROLL, 0));
            break;
        }
        case Tracking::None:
            break;
    }
    return true;
}

// Can be called before the window exists: the bar's values change and only the redraw is left out.
void TWindow::SetScrollRange(int bar, int min, int max, bool redraw) {
    Bar(bar).SetRange(min, max);
    if (redraw && IsWindow()) Wm().InvalidateArea(this, ScrollBarRect(bar));
}

void TWindow::GetScrollRange(int bar, int& min, int& max) const {
    min = Bar(bar).Min();
    max = Bar(bar).Max();
}

// No scroll message is sent from here, so a WM_VSCROLL handler can store its new position through
// this without being called again.
int TWindow::SetScrollPos(int bar, int pos, bool redraw) {
    const int old = Bar(bar).Pos();
    Bar(bar).SetPos(pos);
    if (redraw && IsWindow()) Wm().InvalidateArea(this, ScrollBarRect(bar));
    return old;
}

int TWindow::GetScrollPos(int bar) const {
    return Bar(bar).Pos();
}

void TWindow::SetScrollPage(int bar, int page, bool redraw) {
    Bar(bar).SetPage(page);
    if (redraw && IsWindow()) Wm().InvalidateArea(this, ScrollBarRect(bar));
}

int TWindow::GetScrollPage(int bar) const {
    return Bar(bar).Page();
}
