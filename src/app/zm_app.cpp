/*
 * Sets up the application's main window and filters messages for help before the framework sees
 * them. InitMainWindow builds the MDI client first and wraps the frame around it. Help mode starts
 * when F1 is held in a menu; the next command then opens its help topic instead of running, and
 * that ends the mode. Closing the program also closes the help window if the help command opened
 * it.
 */
#include "app/zm_app.h"

#include "app/main_menu.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "media/sound_cues.h"
#include "platform/core/platform.h"
#include "platform/help/help.h"
#include "platform/ui/cursor.h"
#include "platform/ui/mdi.h"
#include "screen/screen_view.h"

namespace {
const char kHelpFile[] = ".\\VARNETA.HLP";
constexpr uint64_t kMenuSource = 2;  // WM_ENTERIDLE from a menu
constexpr int kFrameIcon = 1001;
}  // namespace

TZmApp::TZmApp() : TApplication("Orvanti ～Zemlora～") {}

TZmApp::~TZmApp() = default;

void TZmApp::InitMainWindow() {
    client = new TZmMDIClient;
    // Published before InstallScreenView and the frame, so that code run from here on can reach
    // the client through Settings.
    Settings.TheMdiClient = client;
    InstallScreenView();
    auto* frame = new TDecoratedMDIFrame(GetName(), *client);
    // The frame fills the desktop until a saved layout places it.
    const TSize desktop = Platform::Get().Windows().DesktopSize();
    frame->Attr.X = frame->Attr.Y = 0;
    frame->Attr.W = desktop.cx;
    frame->Attr.H = desktop.cy;
    frame->SetIcon(kFrameIcon);
    frame->AssignMenu(TMenu::FromResource(MainMenuResource));
    frame->SetAcceleratorTable(TAccelTable(MainAcceleratorResource));
    SetMainWindow(frame);
    // Hidden whatever the system asked: the new-game and load roads show it.
    nCmdShow = SW_HIDE;
}

void TZmApp::OpenHelpContents() {
    WinHelp(GetMainWindow(), kHelpFile, HELP_FINDER, 0);
}

void TZmApp::EnterHelpMode() {
    helpMode = 1;
    // The mouse handlers show this cursor, so it must exist while help mode lasts.
    if (!helpCursor) helpCursor = std::make_unique<TCursor>(TCursor::HelpCursor());
}

void TZmApp::LeaveHelpMode() {
    helpCursor.reset();
    helpMode = 0;
    if (GetMainWindow()) GetMainWindow()->SetCursor(nullptr);
}

// Returning true swallows the message; whatever breaks out of the switch goes on to the framework.
// Shift+F1, for example, is not taken here.
bool TZmApp::ProcessAppMsg(Message& msg) {
    switch (msg.code) {
        case WM_KEYDOWN:
            if (msg.wParam == VK_F1 && !IsKeyHeld(VK_SHIFT)) {
                OpenHelpContents();
                return true;
            }
            if (msg.wParam == VK_ESCAPE && helpMode == 1) {
                LeaveHelpMode();
                return true;
            }
            break;
        case WM_ENTERIDLE:
            if (msg.wParam == kMenuSource && IsKeyHeld(VK_F1)) {
                // The posted Return picks the highlighted item, its WM_COMMAND arrives with
                // helpMode at 1, and the case below turns it into a help topic.
                EnterHelpMode();
                // Chooses the highlighted item, whose command then opens its help.
                if (GetMainWindow()) GetMainWindow()->PostMessage(WM_KEYDOWN, VK_RETURN);
                return true;
            }
            break;
        case WM_COMMAND:
            // Tested before CM_HELP, so in help mode the help command too shows its own topic.
            if (helpMode == 1 || IsKeyHeld(VK_F1)) {
                LeaveHelpMode();
                // The low word holds the command id and serves as the help context number; the
                // high word tells where the command came from. 0x0001D8F5 gives 0xD8F5, which is
                // 55541.
                WinHelp(GetMainWindow(), kHelpFile, HELP_CONTEXT, msg.wParam & 0xFFFF);
                return true;
            }
            if ((msg.wParam & 0xFFFF) == CM_HELP) {
                CmHelp();
                return true;
            }
            break;
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
        case WM_INITMENU:
            if (helpMode == 1) {
                if (TWindow* w = Platform::Get().Windows().Find(msg.target))
                    w->SetCursor(helpCursor.get());
                return true;
            }
            break;
        default:
            break;
    }
    return TApplication::ProcessAppMsg(msg);
}

void TZmApp::CmHelp() {
    // Keeps whether WinHelp succeeded, which decides if HELP_QUIT is sent at the end.
    helpUsed = WinHelp(GetMainWindow(), kHelpFile, HELP_FINDER, 0) ? 1 : 0;
}

bool TZmApp::CanClose() {
    // The windows are asked first, so a refused close leaves the help window open.
    const bool yes = TApplication::CanClose();
    if (yes && helpUsed == 1) WinHelp(GetMainWindow(), kHelpFile, HELP_QUIT, 0);
    return yes;
}

// Skips CanClose, so it has to send HELP_QUIT itself.
void TZmApp::EndWithoutAsking() {
    if (helpUsed == 1) WinHelp(GetMainWindow(), kHelpFile, HELP_QUIT, 0);
    if (GetMainWindow()) GetMainWindow()->Destroy();
}

void TZmApp::EvActivateApp(bool active) {
    if (active) {
        Settings.AppActive = 1;
        // Coming back restarts music only while the sound setting is on; going away stops it
        // regardless.
        if (SysDat.soundOn == 1) ReplayMusicTrack();
    } else {
        Settings.AppActive = 0;
        StopMusicIfPlaying();
    }
}
