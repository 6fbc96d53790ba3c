// A small program of test windows for the script runner: a main window with
// two coloured squares; clicking the first opens a modal window whose square
// (id 1) ends the run, clicking the second shows a message box.
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/script/script_main.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace {

class Square : public TWindow {
  public:
    Square(TWindow* parent, int id, int x, int y, TColor c) : TWindow(parent) {
        Attr.Id = id;
        Attr.X = x;
        Attr.Y = y;
        Attr.W = 60;
        Attr.H = 40;
        BkgndColor = c;
    }
    void EvLButtonUp(uint32_t, TPoint) override {
        GetParent()->SendMessage(WM_COMMAND, uint64_t(GetId()), int64_t(GetHandle()));
    }
};

class ModalWindow : public TWindow {
  public:
    explicit ModalWindow(TWindow* owner) : TWindow(owner, "Modal") {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.X = 300;
        Attr.Y = 200;
        Attr.W = 200;
        Attr.H = 120;
        BkgndColor = TColor(200, 200, 240);
        new Square(this, 1, 70, 40, TColor(0, 0, 192));
    }
    bool EvCommand(uint32_t id, WindowId, uint32_t) override {
        if (id == 1) EndModal(7);
        return true;
    }
};

class DemoWindow : public TWindow {
  public:
    DemoWindow() : TWindow(nullptr, "Demo") {
        Attr.Style = WS_OVERLAPPED | WS_VISIBLE;
        Attr.X = 100;
        Attr.Y = 100;
        Attr.W = 400;
        Attr.H = 300;
        BkgndColor = TColor(64, 128, 64);
        new Square(this, 100, 20, 20, TColor(208, 80, 80));
        new Square(this, 101, 100, 20, TColor(208, 208, 0));
    }
    bool EvCommand(uint32_t id, WindowId, uint32_t) override {
        if (id == 100) {
            ModalWindow modal(this);
            modal.Create();
            const int result = modal.BeginModal();
            modal.Destroy();
            SetCaption(result == 7 ? "Demo after modal" : "Demo");
        } else if (id == 101) {
            MessageBox(this, "こんにちは", "挨拶", MB_YESNO);
        }
        return true;
    }
};

class DemoApp : public TApplication {
  public:
    DemoApp() : TApplication("Demo") {}
    void InitMainWindow() override { SetMainWindow(new DemoWindow); }
};

}  // namespace

int main(int argc, char** argv) {
    return RunScriptMain(
        argc, argv, [](ScriptRunner&) {},
        [](int, char**) {
            DemoApp app;
            return app.Run();
        });
}
