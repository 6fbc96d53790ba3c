#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/backend/sdl/area_shrink.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/core/message.h"

namespace {

// Letters, digits and F1 to F12 run in order in both numberings, so an offset is enough: SDLK_c
// gives 'A' + 2, which is 'C'. Left and right Shift, Ctrl and Alt become one key each. A key
// without a counterpart gives 0, and Translate drops it.
uint32_t VirtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_END:
            return VK_END;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        default:
            return 0;
    }
}

// The signal that asked the program to end, taken at the next loop pass.
volatile std::sig_atomic_t pendingSignal = 0;

void NoteSignal(int sig) {
    pendingSignal = sig;
}

// A signal ends a wait within this long.
constexpr uint64_t kSignalCheckMs = 100;

int WakeWaiter(void* sem, SDL_Event*) {
    SDL_SemPost(static_cast<SDL_sem*>(sem));
    return 1;
}

class SdlBackend : public Backend {
  public:
    SdlBackend(const std::string& title, TSize desktop) : size(desktop) {
        // SDL would turn Ctrl+C and SIGTERM into a close request, which the game may refuse.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        // The largest whole scale that fits the screen.
        int scale = 1;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            scale = std::max(1, std::min(usable.w / desktop.cx, (usable.h - 40) / desktop.cy));
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  desktop.cx * scale, desktop.cy * scale, SDL_WINDOW_RESIZABLE);
        if (!window)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    desktop.cx, desktop.cy);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // Without a display connection the only events are those our threads push, and SDL's
        // own wait would look for them every millisecond.
        const std::string driver = SDL_GetCurrentVideoDriver();
        if (driver == "dummy" || driver == "offscreen") {
            pushed = SDL_CreateSemaphore(0);
            SDL_AddEventWatch(WakeWaiter, pushed);
        }
        HandleSignals(NoteSignal);
    }
    ~SdlBackend() override {
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool IsHeadless() const override { return false; }
    Clock& GetClock() override { return clock; }

    void Poll(std::vector<InputEvent>& out) override {
        if (pendingSignal) EndOnSignal();
        // Asking the display server costs more than a short game step; once a
        // millisecond is soon enough for input.
        const uint64_t now = MonotonicNs();
        if (now - lastPoll < 1000000) return;
        lastPoll = now;
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) Translate(ev, out);
        audio.PostFinished();
    }

    void Wait(uint64_t ms) override {
        const uint64_t start = clock.Now();
        uint64_t until = ms > UINT64_MAX - start ? UINT64_MAX : start + ms;
        if (uint64_t end; audio.NextSilentEnd(end) && end < until) until = end;
        if (pushed)
            while (SDL_SemTryWait(pushed) == 0) {
            }  // posts of events already taken
        // Slices, since a signal does not end SDL's wait.
        for (uint64_t now = clock.Now(); now < until && !pendingSignal; now = clock.Now()) {
            const int slice = int(std::min(until - now, kSignalCheckMs));
            if (pushed ? SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ||
                             SDL_SemWaitTimeout(pushed, uint32_t(slice)) == 0
                       : SDL_WaitEventTimeout(nullptr, slice))
                break;
        }
        lastPoll = 0;  // whatever woke us is taken at once
    }

    void Present(const Surface& desktop) override {
        shown = desktop;  // kept to draw again when the window is resized or uncovered
        SDL_UpdateTexture(texture, nullptr, shown.Row(0), shown.Width() * 4);
        Draw();
    }

    AudioOutput& Audio() override { return audio; }

    Surface ReadWindow() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        Surface s(w, h);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s.Row(0), w * 4);
        return s;
    }

    void Resize(TSize to) {
        SDL_SetWindowSize(window, to.cx, to.cy);
        lastPoll = 0;
    }

  private:
    void Draw() {
        if (shown.Width() == 0) return;
        const SDL_Rect dst = Viewport();
        SDL_Texture* source = texture;
        if (dst.w < size.cx) {
            // Below 1 : 1 every desktop pixel is averaged in; the renderer's own filters drop some.
            if (shrunk.Width() != dst.w || shrunk.Height() != dst.h) {
                if (shrunkTexture) SDL_DestroyTexture(shrunkTexture);
                shrunk.Resize(dst.w, dst.h);
                shrunkTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STREAMING, dst.w, dst.h);
            }
            ShrinkByArea(shown, shrunk);
            SDL_UpdateTexture(shrunkTexture, nullptr, shrunk.Row(0), dst.w * 4);
            source = shrunkTexture;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, source, nullptr, &dst);
        SDL_RenderPresent(renderer);
    }

    // Where the desktop is shown in the window: a whole scale when it fits, else fitted.
    SDL_Rect Viewport() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // For a desktop of 640 by 480, a window of 1500 by 1000 gives 2, so the picture is 1280 by
        // 960 at (110, 20).
        const int whole = std::min(w / size.cx, h / size.cy);
        int dw, dh;
        if (whole >= 1) {
            dw = size.cx * whole;
            dh = size.cy * whole;
        } else {
            // Reached when the window is smaller than the desktop in some direction: 500 by 480
            // gives a factor of 0.78125 and a picture of 500 by 375 at (0, 52).
            const double f = std::min(double(w) / size.cx, double(h) / size.cy);
            // At least one pixel each way, because ToDesktop divides by these sizes.
            dw = std::max(1, int(size.cx * f));
            dh = std::max(1, int(size.cy * f));
        }
        return {(w - dw) / 2, (h - dh) / 2, dw, dh};
    }

    // Goes from window points to renderer pixels and then back through the viewport. With a
    // picture of 1280 by 960 at (110, 20) and one pixel per point, (430, 260) becomes (160, 120)
    // on a 640 by 480 desktop. The result is not clamped, so a mouse over the bars can give
    // coordinates outside the desktop.
    TPoint ToDesktop(int x, int y) const {
        // Mouse coordinates are in window points; the renderer may have more pixels.
        int ww = 1, wh = 1, rw = 1, rh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &rw, &rh);
        const double px = double(x) * rw / ww, py = double(y) * rh / wh;
        const SDL_Rect v = Viewport();
        return {int((px - v.x) * size.cx / v.w), int((py - v.y) * size.cy / v.h)};
    }

    static void HandleSignals(void (*handler)(int)) {
        struct sigaction sa {};
        sa.sa_handler = handler;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, nullptr);
        sigaction(SIGTERM, &sa, nullptr);
    }

    void Close() {
        HandleSignals(SIG_DFL);
        if (pushed) {
            SDL_DelEventWatch(WakeWaiter, pushed);
            SDL_DestroySemaphore(pushed);
            pushed = nullptr;
        }
        if (shrunkTexture) SDL_DestroyTexture(shrunkTexture);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        shrunkTexture = texture = nullptr;
        renderer = nullptr;
        window = nullptr;
    }

    // At the top of a loop pass, so no file is half written: the window goes, then the
    // program ends as the signal's default would have ended it.
    [[noreturn]] void EndOnSignal() {
        const int sig = pendingSignal;
        Close();
        SDL_Quit();
        std::fflush(nullptr);
        std::raise(sig);
        std::_Exit(128 + sig);
    }

    void Translate(const SDL_Event& ev, std::vector<InputEvent>& out) {
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT:
                e.kind = InputEvent::QuitRequest;
                break;
            case SDL_MOUSEMOTION:
                e.kind = InputEvent::MouseMove;
                e.pt = ToDesktop(ev.motion.x, ev.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.kind =
                    ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown : InputEvent::ButtonUp;
                e.pt = ToDesktop(ev.button.x, ev.button.y);
                e.button = ev.button.button == SDL_BUTTON_RIGHT    ? 1
                           : ev.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                   : 0;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                e.kind = ev.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
                e.vk = VirtualKey(ev.key.keysym.sym);
                e.alt = (ev.key.keysym.mod & KMOD_ALT) != 0 && e.vk != VK_MENU;
                if (!e.vk) return;
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        e.kind = InputEvent::Activate;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        e.kind = InputEvent::Deactivate;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_EXPOSED:
                        Draw();  // the last frame again, fitted to the window as it is now
                        return;
                    default:
                        return;
                }
                break;
            default:
                return;
        }
        out.push_back(e);
    }

    TSize size;
    RealClock clock;
    uint64_t lastPoll = 0;
    SdlAudio audio{clock};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Surface shown;  // the desktop as last presented
    Surface shrunk;
    SDL_Texture* shrunkTexture = nullptr;
    SDL_sem* pushed = nullptr;  // posted for every event, where nothing else can wake a wait
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(const std::string& title, TSize desktop) {
    return std::make_unique<SdlBackend>(title, desktop);
}

Surface ReadSdlWindow(Backend& sdl) {
    return dynamic_cast<SdlBackend&>(sdl).ReadWindow();
}

void ResizeSdlWindow(Backend& sdl, TSize to) {
    dynamic_cast<SdlBackend&>(sdl).Resize(to);
}
