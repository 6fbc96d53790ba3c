/*
 * Answers the hooks of ProgramHooks from the settings block, the MDI client and the app's free
 * functions. A file operation is bracketed by a hold and a release: the hold's record carries the
 * earlier input setting and whether the sequencer was stopped, and the release puts back just
 * that. The one static instance holds no state.
 */
#include "app/app_hooks.h"

#include "app/new_game.h"
#include "app/program_dir.h"
#include "app/slot_menu.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/program_hooks.h"

namespace {

class AppHooks : public ProgramHooks {
  public:
    FileHold HoldForFile() override {
        FileHold held{Settings.InputEnabled, false};
        if (Settings.TheMdiClient && Settings.TheMdiClient->MainCommand.IsState(2)) {
            Settings.TheMdiClient->MainCommand.Suspend();
            held.sequencerSuspended = true;
        }
        Settings.InputEnabled = 0;
        return held;
    }
    void ReleaseAfterFile(const FileHold& held) override {
        Settings.InputEnabled = held.input;
        // The flag is set only where the client existed, so that client must outlive the hold.
        if (held.sequencerSuspended) Settings.TheMdiClient->MainCommand.Resume();
    }
    // The leading :: matters: without it the member would call itself.
    void ApplyWindowLayout(const uint8_t* file) override { ::ApplyWindowLayout(file); }
    bool WriteWindowLayoutTo(const std::string& path) override {
        return ::WriteWindowLayoutTo(path);
    }
    void StartScenarioGame() override { ::StartScenarioGame(); }
    bool AppActive() override { return Settings.AppActive; }
    std::string ProgramPath(const std::string& name) override { return PrefixProgramDir(name); }
    WindowId SoundNotifyWindow() override {
        return Settings.TheMdiClient ? Settings.TheMdiClient->GetHandle() : 0;
    }
    int AskStartChoice() override { return ::AskStartChoice(Settings.TheMdiClient); }
    int NewOrOpenGame(int choice) override {
        return ::NewOrOpenGame(Settings.TheMdiClient, choice);
    }
};

AppHooks hooks;

}  // namespace

void InstallAppHooks() {
    InstallProgramHooks(&hooks);
}
