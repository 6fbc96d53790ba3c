/*
 * Shows a one-line popup in its own modal loop and closes it from a 100 ms timer. The client
 * measures its text, and the frame is sized around it and centred. Mouse releases only leave a
 * request; the timer tick decides when to end the modal loop of the frame, and Execute then
 * destroys the window. Countdown and click behaviour are plain fields of the client, set through
 * the frame.
 */
#include "app/widgets/inform.h"

#include "data/name_text.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/ui/window_manager.h"

namespace {
constexpr uint32_t kTickTimer = 1;
constexpr uint32_t kTickMs = 100;
constexpr size_t kTextBytes = 160;
// The first two ticks never close the popup.
constexpr int32_t kGraceTicks = 2;

// Measures on a 1 x 1 scratch surface, since the size is needed in the constructor, before the
// window exists.
TSize TextExtent(const std::string& text) {
    if (text.empty()) return {};
    Surface scratch(1, 1);
    TDC dc(scratch, {0, 0}, scratch.Bounds());
    return dc.GetTextExtent(text);
}
}  // namespace

InformClient::InformClient(TWindow* parent, const std::string& text, TColor textColour,
                           TColor backColour)
    : TWindow(parent, text), textColour(textColour), backColour(backColour) {
    BkgndColor = backColour;
    const TSize size = TextExtent(text);
    Attr.W = size.cx;
    Attr.H = size.cy;
}

void InformClient::SetupWindow() {
    TWindow::SetupWindow();
    // The timer runs even without a countdown: it is what acts on a release.
    SetTimer(kTickTimer, kTickMs);
    SetCapture();
}

void InformClient::CleanupWindow() {
    ReleaseCapture();
    KillTimer(kTickTimer);
}

void InformClient::Paint(TDC& dc, bool, TRect&) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(backColour);
    dc.SetTextColor(textColour);
    dc.TextOut(0, 0, CutToBytes(GetCaption(), kTextBytes));
}

// Only notes the release, so one that comes during the first two ticks is kept and closes the
// popup on the third.
void InformClient::EvLButtonUp(uint32_t, TPoint) {
    if (closeOnClick) closeRequested = 1;
}

void InformClient::EvRButtonUp(uint32_t, TPoint) {
    if (closeOnClick) closeRequested = 1;
}

// The countdown starts falling on the third tick: the default of 10 closes the popup on tick 12,
// after about 1.2 seconds. A noted release is tested first and ends it sooner.
void InformClient::EvTimer(uint32_t timerId) {
    if (timerId != kTickTimer) return;
    if (tickCount >= kGraceTicks) {
        if (closeRequested)
            Close();
        else if (timerActive && --countdown <= 0)
            Close();
    }
    ++tickCount;
}

// The modal loop belongs to the frame, so the client ends it there and not on itself.
void InformClient::Close() {
    if (parent) parent->EndModal(0);
}

Inform::Inform(TWindow* parent, const std::string& text, TColor textColour, TColor backColour,
               InformClient* given)
    : TFloatingFrame(parent, {}), client(given) {
    if (!client) client = new InformClient(this, text, textColour, backColour);
    SetClientWindow(client);
    Attr.Style = WS_POPUP | WS_DLGFRAME | WS_VISIBLE;
}

bool Inform::Create() {
    // Centred on the parent window (the desktop without one).
    const TRect in = FrameInsets();
    Attr.W = client->Attr.W + in.left + in.right;
    Attr.H = client->Attr.H + in.top + in.bottom;
    const TSize desk = Platform::Get().Windows().DesktopSize();
    const TRect over = parent ? parent->GetWindowRect() : TRect{0, 0, desk.cx, desk.cy};
    // For a parent 640 wide at x 100 and a popup 200 wide this gives 100 + 220 = 320.
    Attr.X = over.left + (over.Width() - Attr.W) / 2;
    Attr.Y = over.top + (over.Height() - Attr.H) / 2;
    return TFloatingFrame::Create();
}

int Inform::Execute() {
    if (!Create()) return -1;
    const int result = BeginModal();
    Destroy(result);
    return result;
}

// Ticks of 0 do not close at once: the popup still goes on the third tick, as with 1.
void SetInformCountdown(Inform* frame, int32_t ticks) {
    frame->Client()->countdown = ticks;
    frame->Client()->timerActive = ticks != -1;
}

void SetInformCloseOnClick(Inform* frame, uint8_t flag) {
    frame->Client()->closeOnClick = flag;
}

WaitWindow::WaitWindow(TWindow* parent) : Inform(parent, {}, TColor::White(), TColor(0, 0, 128)) {
    Attr.Style &= ~WS_VISIBLE;
}
