#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/color.h"
#include "platform/ui/frame_window.h"

// The one-line text of a timed popup. It counts 100 ms ticks from its
// creation and holds the mouse, so a release anywhere can close it.
class InformClient : public TWindow {
  public:
    InformClient(TWindow* parent, const std::string& text, TColor textColour, TColor backColour);

    void SetupWindow() override;
    void CleanupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvRButtonUp(uint32_t modKeys, TPoint p) override;
    void EvTimer(uint32_t timerId) override;

    TColor textColour, backColour;
    uint8_t closeRequested = 0;
    int32_t countdown = 10;
    uint8_t closeOnClick = 1;
    uint8_t timerActive = 1;  // the countdown runs
    int32_t tickCount = 0;

  private:
    void Close();
};

// A popup of one line that closes after its countdown or at a mouse release.
class Inform : public TFloatingFrame {
  public:
    // Without a client an InformClient with the text and colours is made.
    Inform(TWindow* parent, const std::string& text, TColor textColour, TColor backColour,
           InformClient* client = nullptr);

    bool Create() override;
    // Runs modally until the popup closes; returns 0.
    int Execute();
    InformClient* Client() const { return client; }

  private:
    InformClient* client;
};

// -1 stops the countdown (the popup then closes only at a release).
void SetInformCountdown(Inform* frame, int32_t ticks);
void SetInformCloseOnClick(Inform* frame, uint8_t flag);

// An invisible popup without text: the game's timed pause. With n ticks it
// lasts n + 2 ticks of 100 ms, or ends at a mouse release.
class WaitWindow : public Inform {
  public:
    explicit WaitWindow(TWindow* parent);
};
