/*
 * Hides or closes the game's windows around the full-screen endings, asks whether to go on, and
 * offers a wait that keeps messages flowing.
 */
#include "screen/ending_check_windows.h"

#include "app/widgets/mc_select_yn.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "screen/ending_win.h"

namespace {

TWindow* MainFrame() {
    return Settings.TheMdiClient ? Settings.TheMdiClient->GetParent() : nullptr;
}

void ShowMainFrame(int command) {
    if (TWindow* frame = MainFrame()) frame->Show(command);
}

}  // namespace

void CloseGameWindows() {
    CloseAllPalettes();
    ShowMainFrame(SW_HIDE);
}

void RunEnding(int type) {
    TEndingWin ending(nullptr, "Ending");
    ending.StartEndingSequence(type);
    ending.Execute();
}

int AskContinueAfterKampaku() {
    ShowAllPalettes(SW_HIDE);
    ShowMainFrame(SW_HIDE);
    RunEnding(EndingKampaku);
    ShowAllPalettes(SW_SHOW);
    ShowMainFrame(SW_SHOW);
    McSelectYN question(Settings.TheMdiClient, "確認");
    question.SetText("全国統一の野望を達成するため\nさらに続けますか？", 433, 434, 435, 436);
    // An answer of 1 means going on and becomes 0; any other result counts as stopping.
    return question.Execute() == 1 ? 0 : 1;
}

void WaitMilliseconds(uint32_t ms) {
    const uint32_t start = GetTickCount();
    uint32_t now = start;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (now - start < ms) {
        if (TApplication* app = TApplication::Current()) app->Pump();
        now = GetTickCount();
    }
}
