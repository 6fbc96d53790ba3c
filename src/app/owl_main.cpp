#include "app/owl_main.h"

#include <string>
#include <vector>

#include "app/app_hooks.h"
#include "app/program_dir.h"
#include "app/window_settings.h"
#include "app/zm_app.h"
#include "data/game_files.h"
#include "data/slot_save.h"
#include "platform/files/process.h"
#include "platform/ui/message_box.h"

int OwlMain(int argc, char** argv) {
    InstallAppHooks();
    InitProgramDir();
    // A save cut short by a crash is finished or undone before any slot is looked at.
    RecoverInterruptedSaves();
    MakeEmptySlots();
    RunProgramAndWait(".\\OP.EXE", std::vector<std::string>(argv, argv + argc));
    try {
        TZmApp app;
        Settings.TheApp = &app;
        const int status = app.Run();
        Settings.TheApp = nullptr;
        return status;
    } catch (...) {
        // The program's last stop: whatever ends it early, the player is told.
        Settings.TheApp = nullptr;
        MessageBox(nullptr, "アプリケーションを終了します", "アプリケーションエラー", MB_OK);
        return 0;
    }
}
