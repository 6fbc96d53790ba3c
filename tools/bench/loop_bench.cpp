// What the message loop costs on the real backend (SDL; SDL_VIDEODRIVER=dummy
// runs it without a display):
//   wait  - the game spins its idle hook while the player thinks: CPU share of one core;
//   turns - idle passes doing a computer house's work: wall time against the work alone.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/platform.h"
#include "platform/ui/window.h"

namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

volatile uint64_t sink = 0;

// Busy work of roughly `micros` microseconds, calibrated once.
void Work(double micros) {
    static double itersPerMicro = [] {
        const uint64_t t0 = MonotonicNs();
        uint64_t x = 1;
        for (int i = 0; i < 20000000; ++i) x = x * 6364136223846793005u + 1442695040888963407u;
        sink = x;
        return 20000000.0 / ((MonotonicNs() - t0) / 1000.0);
    }();
    uint64_t x = sink;
    for (long i = 0, n = long(micros * itersPerMicro); i < n; ++i)
        x = x * 6364136223846793005u + 1442695040888963407u;
    sink = x;
}

class Spinner : public TWindow {
  public:
    Spinner(std::function<bool()> step) : TWindow(nullptr, "bench"), onIdle(std::move(step)) {
        Attr.Style = WS_OVERLAPPED | WS_VISIBLE;
        Attr.W = 640;
        Attr.H = 480;
    }
    bool IdleAction(long) override {
        if (!onIdle()) TApplication::Current()->PostQuit(0);
        return true;  // like the game: always more
    }
    std::function<bool()> onIdle;
};

class BenchApp : public TApplication {
  public:
    explicit BenchApp(std::function<bool()> step)
        : TApplication("bench"), onIdle(std::move(step)) {}
    void InitMainWindow() override { SetMainWindow(new Spinner(onIdle)); }
    std::function<bool()> onIdle;
};

void Wait(double seconds) {
    // Measured from the second second on, once start-up is over.
    const uint64_t from = MonotonicNs() + 1000000000u;
    const uint64_t end = from + uint64_t(seconds * 1e9);
    double cpu0 = -1;
    uint64_t passes0 = 0;
    BenchApp app([&] {
        const uint64_t now = MonotonicNs();
        if (cpu0 < 0 && now >= from) {
            cpu0 = CpuSeconds();
            passes0 = TApplication::Current()->IdlePasses();
        }
        return now < end;
    });
    app.Run();
    std::printf("wait: %.1f s waiting, %.2f%% of a core, %llu idle passes\n", seconds,
                100.0 * (CpuSeconds() - cpu0) / seconds,
                (unsigned long long)(app.IdlePasses() - passes0));
}

void Turns(double stepMicros, int steps) {
    const uint64_t w0 = MonotonicNs();
    for (int i = 0; i < steps; ++i) Work(stepMicros);
    const double alone = (MonotonicNs() - w0) / 1e9;
    int done = 0;
    const uint64_t t0 = MonotonicNs();
    BenchApp app([&] {
        Work(stepMicros);
        return ++done < steps;
    });
    app.Run();
    const double looped = (MonotonicNs() - t0) / 1e9;
    std::printf("turns: %d steps of %.0f us: %.3f s alone, %.3f s in the loop (%+.1f%%)\n", steps,
                stepMicros, alone, looped, 100.0 * (looped / alone - 1));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "all";
    if (what == "wait" || what == "all") Wait(5.0);
    if (what == "turns" || what == "all") {
        Turns(20, 50000);
        Turns(100, 10000);
        Turns(500, 2000);
    }
    return 0;
}
