// A small program of test windows for the script runner: a main window with
// coloured squares; clicking the first opens a modal window whose square
// (id 1) ends the run, the second shows a message box, the third opens a
// palette whose button 200 closes it, the fourth runs a dialog.
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/script/script_main.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace {

// A coloured child window that acts as a button: a left-button release reaches the parent as
// WM_COMMAND, so the parent handles it in EvCommand like the command of a real button.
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
        // The id goes in the first parameter and the sender's handle in the second, the order in
        // which a control reports itself with WM_COMMAND. SendMessage is synchronous, so whatever
        // the parent opens in response runs inside this call.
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
        // 7 becomes the result of BeginModal in DemoWindow, which shows it by changing its
        // caption. Other ids are swallowed and leave the window open.
        if (id == 1) EndModal(7);
        return true;
    }
};

// A palette's client: its button closes it, and the palette goes with it.
class PaletteClient : public TWindow {
  public:
    PaletteClient() : TWindow(nullptr) {
        Attr.W = 120;
        Attr.H = 50;
        new TButton(this, 200, "閉じる", 20, 12, 80, 24);
    }
    bool EvCommand(uint32_t id, WindowId, uint32_t) override {
        if (id == 200) CloseWindow();
        return true;
    }
};

// Id 101 is answered by AskDialog itself; id 2, the usual cancel id, is left to TDialog.
const TDialogItemRes kDialogItems[] = {
    {101, "はい", 4, 4, 48, 14, BS_PUSHBUTTON},
    {2, "ｷｬﾝｾﾙ", 60, 4, 48, 14, BS_PUSHBUTTON},
};
const TDialogRes kDialog{112, 24, "問い", "ＭＳ Ｐゴシック", 9, true, kDialogItems};

class AskDialog : public TDialog {
  public:
    explicit AskDialog(TWindow* parent) : TDialog(parent, kDialog) {}
    bool EvCommand(uint32_t id, WindowId control, uint32_t code) override {
        // Only 101 is taken over here. Passing the rest on keeps the base class's handling of the
        // cancel button.
        if (id != 101) return TDialog::EvCommand(id, control, code);
        // 1000 is the value that Execute hands back, and DemoWindow compares with it to choose
        // between "Demo asked" and "Demo cancelled".
        CloseWindow(1000);
        return true;
    }
};

// Each square's id picks one kind of window in EvCommand. The modal window and the dialog leave
// their result in the caption, where a script can see which way they ended.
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
        new Square(this, 102, 180, 20, TColor(0, 208, 208));
        new Square(this, 103, 260, 20, TColor(240, 160, 192));
    }
    bool EvCommand(uint32_t id, WindowId, uint32_t) override {
        if (id == 100) {
            // The modal window lives on the stack, so it is created, run and destroyed within this
            // branch, before its scope ends.
            ModalWindow modal(this);
            modal.Create();
            const int result = modal.BeginModal();
            modal.Destroy();
            SetCaption(result == 7 ? "Demo after modal" : "Demo");
        } else if (id == 101) {
            MessageBox(this, "こんにちは", "挨拶", MB_YESNO);
        } else if (id == 102) {
            // The palette is not modal and outlives this handler, so it is allocated on the heap
            // and wfDeleteOnClose disposes of it when it closes. Style, position and flag are set
            // before Create makes the window.
            auto* palette = new TFloatingFrame(this, "Palette", new PaletteClient);
            palette->Attr.Style &= ~WS_THICKFRAME;
            palette->Attr.X = 600;
            palette->Attr.Y = 100;
            palette->SetFlag(wfDeleteOnClose);
            palette->Create();
        } else if (id == 103) {
            AskDialog ask(this);
            SetCaption(ask.Execute() == 1000 ? "Demo asked" : "Demo cancelled");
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
            // The application object exists only for the run: it is built when the runner calls
            // this function and destroyed on return.
            DemoApp app;
            return app.Run();
        });
}
