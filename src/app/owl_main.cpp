#include "app/owl_main.h"

#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/ui/window.h"

namespace {

class TZmApp : public TApplication {
  public:
    TZmApp() : TApplication("Orvanti ～Zemlora～") {}
    void InitMainWindow() override {
        auto* frame = new TWindow(nullptr, GetName());
        const TSize d = Platform::Get().Windows().DesktopSize();
        frame->Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
        frame->Attr.W = 800;
        frame->Attr.H = 600;
        frame->Attr.X = (d.cx - frame->Attr.W) / 2;
        frame->Attr.Y = (d.cy - frame->Attr.H) / 2;
        frame->BkgndColor = TColor(64, 96, 64);
        SetMainWindow(frame);
    }
};

}  // namespace

int OwlMain(int, char**) {
    TZmApp app;
    return app.Run();
}
