#include "platform/core/application.h"

#include <vector>

#include "platform/core/platform.h"
#include "platform/ui/window.h"

namespace {
// Application objects in the order they were made; the newest alive is the current one, even
// when an older one goes first.
std::vector<TApplication*> live;

uint64_t MicrosNow() {
    return MonotonicNs() / 1000;
}

// The game's idle hook always asks for more, so the loop would spin a core
// while the player thinks. Idle hooks that take this little on average do no
// real work; once they have done none for a while, the real backend naps
// between passes (waking at once for input or a timer). Computer turns do
// real work in their passes and are never made to wait. The average smooths
// over the odd pass the system preempts.
constexpr double kQuietHookMicros = 10;
constexpr uint64_t kQuietStreakMicros = 50000;
constexpr uint64_t kNapMs = 10;
constexpr uint64_t kPresentIntervalMs = 16;
}  // namespace

TApplication::TApplication(const std::string& name_) : name(name_) {
    live.push_back(this);
}

TApplication::~TApplication() {
    delete mainWindow;
    std::erase(live, this);
}

TApplication* TApplication::Current() {
    return live.empty() ? nullptr : live.back();
}

void TApplication::InitMainWindow() {}

int TApplication::Run() {
    InitMainWindow();
    if (!mainWindow) return 0;
    if (!mainWindow->Create()) return 0;
    mainWindow->Show(nCmdShow);
    while (!quitRequested) Pass();
    return exitCode;
}

bool TApplication::CanClose() {
    return !mainWindow || !mainWindow->IsWindow() || mainWindow->CanClose();
}

bool TApplication::ProcessAppMsg(Message& m) {
    // Each window from the target up to its top-level may take the message first.
    for (TWindow* w = Platform::Get().Windows().Find(m.target); w;
         w = w->IsChild() ? w->GetParent() : nullptr)
        if (w->PreProcessMsg(m)) return true;
    return false;
}

bool TApplication::IdleAction(long count) {
    return mainWindow && mainWindow->IsWindow() && mainWindow->IdleAction(count);
}

void TApplication::PostQuit(int code) {
    quitRequested = true;
    exitCode = code;
}

void TApplication::PollInput() {
    std::vector<InputEvent> events;
    Platform::Get().GetBackend().Poll(events);
    for (const InputEvent& e : events) Platform::Get().Windows().HandleInput(e);
}

void TApplication::Dispatch(Message& m) {
    TWindowManager& wm = Platform::Get().Windows();
    wm.EnterDispatch();
    if (wm.RouteInput(m)) {
        wm.NoteKey(m);
        if (!ProcessAppMsg(m))
            if (TWindow* w = wm.Find(m.target)) w->WindowProc(m);
    }
    wm.LeaveDispatch();  // windows closed by this message are deleted now
}

TApplication::Handled TApplication::DispatchOne() {
    Platform& p = Platform::Get();
    Message m;
    if (p.Queue().Take(m)) {
        Dispatch(m);
        return Handled::Message;
    }
    if (auto t = p.Timers().TakeDue(p.Now())) {
        Dispatch(*t);
        return Handled::Timer;
    }
    return Handled::Nothing;
}

bool TApplication::RunIdleHooks() {
    bool more = IdleAction(idleCount);
    // A modal window outside the main window's tree gets its own call.
    TWindowManager& wm = Platform::Get().Windows();
    const std::vector<WindowId> modal = wm.ModalStack();
    for (WindowId id : modal) {
        TWindow* w = wm.Find(id);
        if (!w) continue;
        bool inMainTree = false;
        for (TWindow* x = w; x; x = x->GetParent())
            if (x == mainWindow) inMainTree = true;
        if (!inMainTree && w->IdleAction(idleCount)) more = true;
    }
    ++idleCount;
    ++idlePasses;
    return more;
}

void TApplication::Pass() {
    PollInput();
    if (const Handled h = DispatchOne(); h != Handled::Nothing) {
        idleCount = 0;
        AfterPass(h, true);
        return;
    }
    passStart = MicrosNow();  // measure the idle hooks only
    AfterPass(Handled::Nothing, RunIdleHooks());
}

void TApplication::Pump() {
    passStart = MicrosNow();
    PollInput();
    Handled any = Handled::Nothing;
    while (!quitRequested) {
        const Handled h = DispatchOne();
        if (h == Handled::Nothing) break;
        if (any != Handled::Message) any = h;
    }
    if (any == Handled::Nothing) ++idlePasses;
    AfterPass(any, true);
}

void TApplication::AfterPass(Handled handled, bool moreIdle) {
    const bool dispatched = handled != Handled::Nothing;
    Platform& p = Platform::Get();
    Backend& b = p.GetBackend();
    const auto deadline = p.Timers().NextDeadline();
    const uint64_t now = p.Now();
    const uint64_t untilTimer = deadline ? (*deadline > now ? *deadline - now : 0) : UINT64_MAX;
    if (b.IsHeadless()) {
        // Virtual time: a busy pass costs a millisecond; with nothing left to
        // do, time jumps to the next timer.
        if (!dispatched) b.Wait(moreIdle ? 1 : (deadline ? untilTimer : 1));
        return;
    }
    // The desktop is composed (and so painted) at most once a display frame, however many
    // passes change it: computer turns are not bound by painting. No wait lasts longer than a
    // frame, so a change shows within one.
    TWindowManager& wm = p.Windows();
    if (now - lastPresent >= kPresentIntervalMs && wm.TakeDesktopChanged()) {
        wm.Compose();
        b.Present(wm.Desktop());
        lastPresent = now;
    }
    // A timer's tick (a popup's countdown) is no sign of work: it does not end a quiet streak.
    if (handled == Handled::Message) quietSince = 0;
    if (dispatched) return;
    if (!moreIdle) {
        b.Wait(std::min<uint64_t>(untilTimer, kPresentIntervalMs));
        return;
    }
    const uint64_t end = MicrosNow();
    // The pass after a nap runs on cold caches; it says nothing about the work.
    if (!napped) hookMicros = 0.9 * hookMicros + 0.1 * double(end - passStart);
    napped = false;
    if (hookMicros >= kQuietHookMicros) {
        quietSince = 0;
        return;
    }
    if (!quietSince) quietSince = end;
    if (end - quietSince >= kQuietStreakMicros) {
        b.Wait(std::min(untilTimer, kNapMs));
        napped = true;
    }
}

int TApplication::RunModal(TWindow& w) {
    TWindowManager& wm = Platform::Get().Windows();
    const WindowId id = w.GetHandle();
    w.modalRunning = true;
    w.modalEnded = false;
    wm.PushModal(&w);
    while (!quitRequested && wm.Find(id) == &w && !w.modalEnded) Pass();
    wm.PopModal();
    // The window may be destroyed by now (Destroy ends its run), but not deleted.
    w.modalRunning = false;
    return w.modalEnded ? w.modalResult : -1;
}
