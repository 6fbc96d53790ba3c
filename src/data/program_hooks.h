#pragma once

#include <cstdint>
#include <string>

#include "platform/core/message.h"

// What stays of the running game while a file operation holds it, for the release to restore.
struct FileHold {
    uint8_t input = 1;
    bool sequencerSuspended = false;
};

// What the file layer, the game files, the sound cues and the main step table ask of the program
// above them. The program installs its own at start-up; until then nothing is held, no window
// layout goes with a slot (a save then fails), a scenario starts without its new-game steps,
// sounds play from the current directory and no game starts: the start choice is to quit and
// opening a game is cancelled.
class ProgramHooks {
  public:
    virtual ~ProgramHooks() = default;
    // Keeps the game still around one file operation: the sequencer when it runs, and input.
    virtual FileHold HoldForFile() { return {}; }
    virtual void ReleaseAfterFile(const FileHold&) {}
    // The window layout a save slot carries (SYSCFG.SCF), already checked.
    virtual void ApplyWindowLayout(const uint8_t*) {}
    virtual bool WriteWindowLayoutTo(const std::string&) { return false; }
    // A scenario loaded without a chosen house: its houses, difficulty and default layout.
    virtual void StartScenarioGame() {}
    // Sounds play only while the program is active.
    virtual bool AppActive() { return true; }
    virtual std::string ProgramPath(const std::string& name) { return name; }
    // The window told when a sound ends.
    virtual WindowId SoundNotifyWindow() { return 0; }
    // The start of the step table: the start dialog (0 new game, 1 continue a saved game, 2 the
    // program quits) and the game it opens, 1 when the player cancelled (NewOrOpenGame).
    virtual int AskStartChoice() { return 2; }
    virtual int NewOrOpenGame(int) { return 1; }
};

// Null puts the stand-in back.
void InstallProgramHooks(ProgramHooks* hooks);
ProgramHooks& InstalledHooks();
