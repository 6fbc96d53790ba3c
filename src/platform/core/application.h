#pragma once

#include <cstdint>
#include <string>

#include "platform/core/message.h"

class TWindow;

// The application object: owns the main window and runs the message loop.
// Every loop pass handles one pending message (queued or input, then a due
// timer); a pass that finds none is an idle pass, which calls the idle hooks
// (the main window's tree, and each running modal window) and asks again at
// once while a hook answers "more". Windows are painted only when the desktop
// is composed (shown, or read back), never for their own sake.
class TApplication {
  public:
    explicit TApplication(const std::string& name);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* Current();
    const std::string& GetName() const { return name; }

    // Creates the main window, shows it with nCmdShow and runs the loop until
    // the main window is gone; returns the exit status.
    virtual int Run();
    virtual void InitMainWindow();
    virtual bool CanClose();
    // Sees every message before its window does; true = handled.
    virtual bool ProcessAppMsg(Message& msg);
    virtual bool IdleAction(long idleCount);
    virtual void EvActivateApp(bool active) { (void)active; }

    void SetMainWindow(TWindow* w) { mainWindow = w; }
    TWindow* GetMainWindow() const { return mainWindow; }
    int nCmdShow = 1;

    // A nested loop that runs until `w` ends its modal run (or the program quits).
    int RunModal(TWindow& w);
    // Handles what is pending and returns, never idling: for waits inside a step.
    void Pump();
    void PostQuit(int exitCode);
    bool QuitRequested() const { return quitRequested; }

    // Idle passes taken so far, by any loop or pump.
    uint64_t IdlePasses() const { return idlePasses; }

  protected:
    TWindow* mainWindow = nullptr;

  private:
    enum class Handled { Nothing, Message, Timer };
    void PollInput();
    Handled DispatchOne();
    void Dispatch(Message& m);
    bool RunIdleHooks();
    void Pass();
    void AfterPass(Handled handled, bool moreIdle);

    std::string name;
    bool quitRequested = false;
    int exitCode = 0;
    long idleCount = 0;
    uint64_t idlePasses = 0;
    uint64_t passStart = 0;   // real time the current pass's idle hooks began, in µs
    double hookMicros = 0;    // running average of the idle hooks' time
    bool napped = false;      // the last pass ended with a nap
    uint64_t quietSince = 0;  // start of the run of passes that did next to nothing, in µs
    uint64_t lastPresent = 0;
};
