#pragma once

#include <cstdint>
#include <string>

#include "platform/core/message.h"

// What stays of the running game while a file operation holds it, for the release to restore.
struct FileHold {
    uint8_t input = 1;
    bool sequencerSuspended = false;
};

// What the file layer, the game files and the sound cues ask of the program above them. The
// program installs its own at start-up; until then nothing is held, no window layout goes with
// a slot (a save then fails), a scenario starts without its new-game steps and sounds play from
// the current directory.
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
};

// Null puts the stand-in back.
void InstallProgramHooks(ProgramHooks* hooks);
ProgramHooks& InstalledHooks();
