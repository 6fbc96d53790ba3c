#pragma once

#include <memory>

#include "platform/ui/mdi.h"
#include "turn/main_command.h"

class BitMap8;
class TFont;
class TPalette;

// The client window of the main frame and the centre of the program: it owns
// the main step sequencer and the shared drawing resources, and its idle hook
// runs one step of the game per idle pass.
class TZmMDIClient : public TMDIClient {
  public:
    TZmMDIClient();
    ~TZmMDIClient() override;

    ::MainCommand MainCommand;

    bool PreProcessMsg(Message& msg) override;
    bool Create() override;
    void Destroy(int retVal = 0) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    bool CanClose() override;
    bool IdleAction(long idleCount) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvCommandEnable(TCommandEnabler& ce) override;
    bool EvQueryNewPalette() override;
    void EvPaletteChanged(WindowId changer) override;

    // The program closes itself: no question is asked when ConfirmQuit is 0.
    // On the fatal roads (a failed step, quitting from the start dialog, a
    // failed file command) the program ends even if a window would refuse.
    void CloseSelf(bool fatal);
    bool IsCreated() const { return created; }
    // Wallpaper resource 78 + pattern, or the plain background for -1.
    void SetWallpaper(int pattern);

  private:
    bool AskQuit();

    std::unique_ptr<TFont> fontLarge, fontNormal, fontSmall;
    std::unique_ptr<TPalette> palette;
    std::unique_ptr<BitMap8> wallpaper;
    std::unique_ptr<BitMap8> commonBackground;
    bool created = false;
};
