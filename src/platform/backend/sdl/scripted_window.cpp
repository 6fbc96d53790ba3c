/*
 * Lets a script drive and check a real window: Poll adds the script's input to the window's, and
 * AddWindowCommands registers two commands that wait on the window's clock. Neither command
 * blocks; it answers Wait until a deadline has passed, and that deadline, set on the first call,
 * is kept in c.state between calls.
 */
#include "platform/backend/sdl/scripted_window.h"

#include <cstdlib>
#include <filesystem>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/platform.h"
#include "platform/script/script_runner.h"

namespace {
// Frames enough for the last change to have been presented.
constexpr int64_t kSettleMs = 250;
}  // namespace

void ScriptedWindowBackend::Poll(std::vector<InputEvent>& out) {
    window->Poll(out);
    // Passes take microseconds here: the script looks once a millisecond, so that the
    // pass counts of its waits last about as many milliseconds.
    const uint64_t now = GetClock().Now();
    // The window has been polled by now, so only the script's turn is skipped. lastLook starts at
    // UINT64_MAX, which lets the first poll through.
    if (now == lastLook) return;
    lastLook = now;
    HeadlessBackend::Poll(out);
}

void AddWindowCommands(ScriptRunner& runner, ScriptedWindowBackend& backend) {
    runner.Add("advance", [&backend](ScriptRunner::Call& c) {
        char* end = nullptr;
        const long ms = c.args.size() == 1 ? std::strtol(c.args[0].c_str(), &end, 10) : -1;
        // With a wrong argument count strtol is not run and end stays null; in "20x" it stops at
        // the x, so *end is not zero.
        if (!end || *end || ms < 0) return ScriptRunner::Fail("advance MS");
        const int64_t now = int64_t(backend.GetClock().Now());
        // With MS 200 and a first call at 1000 the deadline is 1200, and later calls wait until
        // the clock reads at least that.
        if (c.first) c.state = now + ms;
        return now < c.state ? ScriptRunner::Wait() : ScriptRunner::Done();
    });
    runner.Add("shot", [&backend](ScriptRunner::Call& c) {
        if (c.args.size() != 1) return ScriptRunner::Fail("shot FILE.png");
        const int64_t now = int64_t(backend.GetClock().Now());
        if (c.first) c.state = now + kSettleMs;
        if (now < c.state) return ScriptRunner::Wait();
        std::filesystem::path path(c.args[0]);
        if (const char* dir = std::getenv("ORVANTI_SHOT_DIR"); dir && path.is_relative())
            path = dir / path;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        const Surface shown = ReadSdlWindow(backend.Window());
        // Saved before the comparison, so a shot that fails it still leaves its picture to look
        // at.
        if (!shown.SavePng(path.string()))
            return ScriptRunner::Fail("cannot write " + path.string());
        TWindowManager& wm = Platform::Get().Windows();
        wm.Compose();
        const Surface& desktop = wm.Desktop();
        // The sizes must match first, since the loop reads both surfaces at the same coordinates.
        if (shown.Width() != desktop.Width() || shown.Height() != desktop.Height())
            return ScriptRunner::Fail("the window is not the desktop's size");
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                if (shown.At(x, y) != desktop.At(x, y))
                    return ScriptRunner::Fail("the window differs from the desktop at " +
                                              std::to_string(x) + "," + std::to_string(y));
        return ScriptRunner::Done();
    });
}
