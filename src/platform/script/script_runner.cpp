/*
 * Plays a script against the running program from inside the backend's passes. Loading turns the
 * file into a list of checked command lines; each pass then runs commands from the current
 * position until one has to wait, and the next pass resumes there. Commands that inject input also
 * hold back their successor until the program has had another idle pass. When the program returns,
 * the remaining lines run without waiting. Success and failure both end the process directly, with
 * status 0 or 1.
 */
#include "platform/script/script_runner.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/script/script_keys.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"

namespace {

// Base 0 accepts prefixes: "16", "0x10" and "020" all give 16. The whole string must be used up,
// so "12px" is refused. The output is written even when the result is false.
bool ParseInt(const std::string& s, int64_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtoll(s.c_str(), &end, 0);
    return end && *end == 0;
}

std::string ClassName(const TWindow* w) {
    int status = 0;
    // The demangler allocates the name with malloc, hence std::free as the deleter. When
    // demangling fails the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*w).name();
}

// The title words joined, as CP932.
std::string TitleArg(const std::vector<std::string>& args, size_t count) {
    std::string t;
    for (size_t i = 0; i < count; ++i) t += (i ? " " : "") + args[i];
    return Utf8ToCp932(t);
}

// A window with that title, shown (or hidden when `visible` is false).
bool WindowTitled(const std::string& cp932, bool visible, const TWindow* w = nullptr) {
    const auto& list = w ? w->GetChildren() : Platform::Get().Windows().TopLevels();
    for (const TWindow* c : list) {
        if (c->IsWindow() && c->IsWindowVisible() == visible && c->GetCaption() == cp932)
            return true;
        if (c->IsWindow() && WindowTitled(cp932, visible, c)) return true;
    }
    return false;
}

bool VisibleWindowTitled(const std::string& cp932) {
    return WindowTitled(cp932, true);
}

void ListWindow(std::ostream& out, const TWindow* w, int depth) {
    if (!w->IsWindow()) return;
    const TRect r = w->GetWindowRect();
    const auto& modal = Platform::Get().Windows().ModalStack();
    const bool isModal = std::find(modal.begin(), modal.end(), w->GetHandle()) != modal.end();
    out << std::string(depth * 2, ' ') << '"' << Cp932ToUtf8(w->GetCaption()) << "\" "
        << ClassName(w);
    if (w->GetId()) out << " id=" << w->GetId();
    out << " (" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")"
        << (w->IsWindowVisible() ? " visible" : " hidden")
        << (w->IsWindowEnabled() ? " enabled" : " disabled") << (isModal ? " modal" : "") << "\n";
    // Children are indented two spaces deeper than their parent. Entries of the child list that
    // are not real child windows are skipped.
    for (const TWindow* c : w->GetChildren())
        if (c->IsChild()) ListWindow(out, c, depth + 1);
}

const char* ButtonName(int code) {
    switch (code) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "CANCEL";
        case IDYES:
            return "YES";
        case IDNO:
            return "NO";
        default:
            return "?";
    }
}

}  // namespace

// Quotes count only at the start of a word: print "a b" c gives three words, while a"b keeps its
// quote. A pair of quotes with nothing between them gives an empty word, and a missing closing
// quote takes the rest of the line.
std::vector<std::string> SplitScriptWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            w = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        words.push_back(w);
    }
    return words;
}

ScriptRunner::ScriptRunner(HeadlessBackend& b, std::ostream& o) : backend(b), out(o) {
    AddBuiltins();
}

// Adding a name again replaces its handler. `settles` makes the following command wait for an idle
// pass after this one is done.
void ScriptRunner::Add(const std::string& name, Handler handler, bool settles) {
    commands[name] = {std::move(handler), settles};
}

bool ScriptRunner::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // A # starts a comment wherever it stands, inside quotes too.
        const size_t hash = text.find('#');
        const std::string code = hash == std::string::npos ? text : text.substr(0, hash);
        std::vector<std::string> words = SplitScriptWords(code);
        if (words.empty()) continue;
        // The full text and the number, counted from 1 with blank lines included, are kept for the
        // failure message.
        Line line{number, text, words[0], {words.begin() + 1, words.end()}};
        // Names are checked here so that a misspelt command stops the run before the program
        // starts, and so that the lookup at run time always finds its entry.
        if (!commands.count(line.name)) {
            error = "line " + std::to_string(number) + ": unknown command " + line.name;
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

void ScriptRunner::Attach() {
    backend.SetPassHook([this] { OnPass(); });
}

void ScriptRunner::OnPass() {
    if (inPass) return;  // a command that pumps must not re-enter the script
    inPass = true;
    // True means that the last line is done. Exit does not return, so the flag needs no reset on
    // that path.
    if (RunCommands(false)) {
        out << "script finished\n";
        Exit(0);
    }
    inPass = false;
}

bool ScriptRunner::RunCommands(bool programEnded) {
    TApplication* app = TApplication::Current();
    while (next < lines.size()) {
        if (settling) {
            // With the count at 7 when a click was injected, the next command runs once it reaches
            // 8. Without this the command could look at the program before it had handled the
            // input. After the program's end no idle pass will come, so the wait is dropped.
            if (!programEnded && app && app->IdlePasses() <= settleAfter) return false;
            settling = false;
        }
        const Line& line = lines[next];
        // A waiting command is called again with the same state, and `first` is true only on its
        // first call.
        Call call{line.args, state, !started, programEnded};
        started = true;
        const Command& cmd = commands.at(line.name);
        Result r = cmd.handler(call);
        // Waiting leaves the position, the state and the started mark as they are, so the next
        // pass calls the same handler again. After the program's end there is no next pass, and
        // waiting becomes a failure.
        if (r.status == Status::Wait) {
            if (programEnded)
                r = Fail("the program has ended");
            else
                return false;
        }
        if (r.status == Status::Fail) {
            out << "FAILED at line " << line.number << ": " << line.text << "\n  " << r.message
                << "\n";
            // Does not return, so a failed line is never stepped over.
            Exit(1);
        }
        // The next command starts with a zero state and a fresh first call. The loop then goes on,
        // so several commands can run within one pass.
        ++next;
        started = false;
        state = 0;
        if (cmd.settles && app) {
            settling = true;
            settleAfter = app->IdlePasses();
        }
    }
    return true;
}

// Called once the program has returned. The remaining commands can still check what is left
// behind, such as the message box log, and RunCommands(true) comes back only when all of them have
// succeeded.
void ScriptRunner::FinishAfterExit() {
    settling = false;
    RunCommands(true);
    out << "script finished\n";
    Exit(0);
}

void ScriptRunner::Exit(int status) {
    // _exit flushes no streams and runs no destructors, so output still buffered would be lost.
    // The runner may write to a stream other than std::cout, hence both.
    out.flush();
    std::cout.flush();
    // The program may be deep inside nested loops; leave without unwinding them.
    _exit(status);
}

// Handlers that wait fix their goal on the first call or count their calls in `state`; the others
// finish at once. The flag after a handler marks commands that inject input.
void ScriptRunner::AddBuiltins() {
    Add("idle", [](Call& c) {
        int64_t n = 1;
        if (!c.args.empty() && !ParseInt(c.args[0], n)) return Fail("idle N");
        TApplication* app = TApplication::Current();
        if (!app) return Fail("no program is running");
        // The goal is absolute: at pass 12, "idle 3" is done once the count reaches 15. Zero or a
        // negative number is done at once.
        if (c.first) c.state = int64_t(app->IdlePasses()) + n;
        return int64_t(app->IdlePasses()) >= c.state ? Done() : Wait();
    });
    Add("advance", [this](Call& c) {
        int64_t ms = 0;
        if (c.args.size() != 1 || !ParseInt(c.args[0], ms) || ms < 0) return Fail("advance MS");
        VirtualClock& clock = backend.Virtual();
        // The goal is fixed once: at clock 500, "advance 200" waits for 700. The same value is
        // given to the backend as its wait limit and set back to 0 on completion, so it does not
        // carry over to later commands.
        if (c.first) {
            c.state = int64_t(clock.Now()) + ms;
            backend.SetWaitLimit(uint64_t(c.state));
        }
        if (int64_t(clock.Now()) < c.state) return Wait();
        backend.SetWaitLimit(0);
        return Done();
    });
    Add("wait-window", [](Call& c) {
        if (c.args.empty()) return Fail("wait-window TITLE [MAXPASSES]");
        int64_t max = 100000;
        size_t words = c.args.size();
        // A number is taken as the pass limit only when another word stands before it, so a title
        // that is one number can still be waited for.
        if (words > 1 && ParseInt(c.args.back(), max)) --words;
        if (VisibleWindowTitled(TitleArg(c.args, words))) return Done();
        // The state counts unsuccessful looks: with a limit of 3, three passes wait and the fourth
        // fails.
        if (++c.state > max)
            return Fail("no visible window with that title after " + std::to_string(max) +
                        " passes");
        return Wait();
    });
    Add("expect-window", [](Call& c) {
        if (c.args.empty()) return Fail("expect-window TITLE");
        return VisibleWindowTitled(TitleArg(c.args, c.args.size()))
                   ? Done()
                   : Fail("no such visible window");
    });
    // The window must exist and be hidden; one that is gone fails.
    Add("expect-hidden-window", [](Call& c) {
        if (c.args.empty()) return Fail("expect-hidden-window TITLE");
        return WindowTitled(TitleArg(c.args, c.args.size()), false) ? Done()
                                                                    : Fail("no such hidden window");
    });
    // A hidden window with the title passes, since only visible ones are searched.
    Add("expect-no-window", [](Call& c) {
        if (c.args.empty()) return Fail("expect-no-window TITLE");
        return VisibleWindowTitled(TitleArg(c.args, c.args.size())) ? Fail("the window is there")
                                                                    : Done();
    });
    // Waits through every pass while the program runs, so the lines after it are reached only once
    // the program has returned.
    Add("expect-exit", [](Call& c) { return c.programEnded ? Done() : Wait(); });

    // Shared by the four mouse commands, which each keep a copy because their handlers outlive
    // this function. Separate press, move and release commands make a drag.
    auto mouse = [this](Call& c, bool down, bool up, bool move) -> Result {
        int64_t x = 0, y = 0;
        if (c.args.size() < 2 || !ParseInt(c.args[0], x) || !ParseInt(c.args[1], y))
            return Fail("X Y [left|right]");
        int button = 0;
        if (c.args.size() > 2) {
            if (c.args[2] == "right")
                button = 1;
            else if (c.args[2] == "middle")
                button = 2;
            else if (c.args[2] != "left")
                return Fail("button is left, right or middle");
        }
        const TPoint p{int(x), int(y)};
        // The pointer is moved first so that the button events happen where it already is.
        backend.Inject({InputEvent::MouseMove, p});
        if (!move) {
            if (down) backend.Inject({InputEvent::ButtonDown, p, button});
            if (up) backend.Inject({InputEvent::ButtonUp, p, button});
        }
        return Done();
    };
    Add(
        "click", [mouse](Call& c) { return mouse(c, true, true, false); }, true);
    Add(
        "press", [mouse](Call& c) { return mouse(c, true, false, false); }, true);
    Add(
        "release", [mouse](Call& c) { return mouse(c, false, true, false); }, true);
    Add(
        "move", [mouse](Call& c) { return mouse(c, false, false, true); }, true);
    Add(
        "click-button",
        [this](Call& c) {
            int64_t id = 0;
            if (c.args.size() != 1 || !ParseInt(c.args[0], id)) return Fail("click-button ID");
            TWindowManager& wm = Platform::Get().Windows();
            // The window that takes input, else (outside a modal run) any shown window, top first.
            std::vector<TWindow*> tops;
            if (TWindow* t = wm.InputTarget()) tops.push_back(t);
            // In a modal run only the input target is searched, so a button behind the dialog is
            // not found.
            if (wm.ModalStack().empty())
                tops.insert(tops.end(), wm.TopLevels().rbegin(), wm.TopLevels().rend());
            TWindow* b = nullptr;
            for (TWindow* t : tops) {
                TWindow* c = t->ChildWithId(int(id));
                // A hidden or disabled match does not end the search; the next window is tried.
                if (c && c->IsWindowVisible() && c->IsWindowEnabled()) {
                    b = c;
                    break;
                }
            }
            if (!b) return Fail("no enabled button with that id in the window that takes input");
            const TRect r = b->GetWindowRect();
            // The click goes to the middle: a button at (100,40)-(180,64) is clicked at (140,52).
            const TPoint p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            const TSize desk = wm.DesktopSize();
            if (!TRect{0, 0, desk.cx, desk.cy}.Contains(p))
                return Fail("the button is off the desktop");  // the player cannot reach it
            // Events carry a point and no window, so a click on a covered button would land on
            // whatever lies over it.
            if (wm.WindowFromPoint(p) != b) return Fail("the button is covered");
            backend.Inject({InputEvent::MouseMove, p});
            backend.Inject({InputEvent::ButtonDown, p, 0});
            backend.Inject({InputEvent::ButtonUp, p, 0});
            return Done();
        },
        true);
    Add(
        "key",
        [this](Call& c) {
            if (c.args.size() != 1) return Fail("key NAME");
            std::vector<InputEvent> events;
            // The name is resolved completely before anything is injected, so an unknown key sends
            // no events.
            if (!KeyStrokeEvents(c.args[0], events)) return Fail("unknown key " + c.args[0]);
            for (const InputEvent& e : events) backend.Inject(e);
            return Done();
        },
        true);
    Add("shot", [](Call& c) {
        if (c.args.size() != 1) return Fail("shot FILE.png");
        std::filesystem::path path(c.args[0]);
        // The directory from the environment applies to relative paths only; an absolute path is
        // used as written.
        if (const char* dir = std::getenv("ORVANTI_SHOT_DIR"); dir && path.is_relative())
            path = dir / path;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        TWindowManager& wm = Platform::Get().Windows();
        // Composed first so that the saved picture shows the windows as they are now.
        wm.Compose();
        return wm.Desktop().SavePng(path.string()) ? Done() : Fail("cannot write " + path.string());
    });
    Add("windows", [this](Call&) {
        for (const TWindow* w : Platform::Get().Windows().TopLevels()) ListWindow(out, w, 0);
        return Done();
    });
    Add("boxes", [this](Call&) {
        for (const MessageBoxRecord& b : MessageBoxLog())
            out << "box \"" << Cp932ToUtf8(b.caption) << "\" \"" << Cp932ToUtf8(b.text) << "\" -> "
                << ButtonName(b.result) << "\n";
        return Done();
    });
    Add("answer", [this](Call& c) {
        static const std::map<std::string, int> kCodes{
            {"OK", IDOK}, {"CANCEL", IDCANCEL}, {"YES", IDYES}, {"NO", IDNO}};
        if (c.args.size() != 1 || !kCodes.count(c.args[0])) return Fail("answer OK|CANCEL|YES|NO");
        // Hands the backend the result for its next answer, so this line belongs before the
        // command that opens the box.
        backend.SetNextAnswer(kCodes.at(c.args[0]));
        return Done();
    });
    Add("expect-box", [](Call& c) {
        if (c.args.size() != 2) return Fail("expect-box CAPTION TEXT");
        // The script's words are converted once to CP932, the encoding of the log, and compared
        // exactly. Caption and text must match in the same record, which may be any in the log.
        const std::string caption = Utf8ToCp932(c.args[0]), text = Utf8ToCp932(c.args[1]);
        for (const MessageBoxRecord& b : MessageBoxLog())
            if (b.caption == caption && b.text == text) return Done();
        return Fail("no such box was shown");
    });
    Add("expect-no-box", [](Call& c) {
        if (c.args.size() != 1) return Fail("expect-no-box CAPTION");
        const std::string caption = Utf8ToCp932(c.args[0]);
        // Compares the caption alone, over the whole log: a box shown long before this line fails
        // it too.
        for (const MessageBoxRecord& b : MessageBoxLog())
            if (b.caption == caption) return Fail("a box was shown: " + Cp932ToUtf8(b.text));
        return Done();
    });
    Add("print", [this](Call& c) {
        // Words are joined by one space, so wider gaps survive only inside quotes.
        for (size_t i = 0; i < c.args.size(); ++i) out << (i ? " " : "") << c.args[i];
        out << "\n";
        return Done();
    });
}
