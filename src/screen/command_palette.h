#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets/zm_palette.h"

class MButton;
class TTooltip;

// One command button of a phase palette: its command and its place in either orientation.
struct CmdButtonPlace {
    uint8_t command;
    TPoint vertical, horizontal;
};

// What tells the three phase palettes apart.
struct PhasePaletteKind {
    BackgroundFile vertical, horizontal;
    int firstFace;  // button k has the faces firstFace + 3k (normal, disabled, pressed)
    std::vector<CmdButtonPlace> buttons;
};

// The client of a phase's command palette: a picture button per command of the phase, then
// the end-of-phase and intelligence buttons. A button only hands its command to the command
// control; the availability codes decide which buttons are enabled.
class McCmdClient : public ZmClient {
  public:
    McCmdClient(TWindow* parent, bool vertical, const PhasePaletteKind& kind);

    // Enables exactly the buttons whose command has code 0, but leaves the requested command's.
    void RefreshCommandButtons();

    MButton* CommandButton(uint8_t command) const;
    MButton* EndOfPhaseButton() const { return endButton; }
    MButton* IntelligenceButton() const { return intelButton; }
    TTooltip* Tooltip() const { return tooltip; }

    void SetupWindow() override;
    bool PreProcessMsg(Message& msg) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  protected:
    // Runs after the phase has ended, before the palette closes.
    virtual void PhaseEnded() {}

  private:
    struct Button {
        MButton* window;
        uint8_t command;
        bool toolOnWindow;
    };
    void EndPhase();
    void RebuildTooltips();

    std::vector<Button> buttons;
    MButton* endButton;
    MButton* intelButton;
    TTooltip* tooltip;
};

class McGunbiCmdClient : public McCmdClient {
  public:
    McGunbiCmdClient(TWindow* parent, bool vertical);
};

class McSeiryakuCmdClient : public McCmdClient {
  public:
    McSeiryakuCmdClient(TWindow* parent, bool vertical);
};

class McSakusenCmdClient : public McCmdClient {
  public:
    McSakusenCmdClient(TWindow* parent, bool vertical);

  protected:
    void PhaseEnded() override;
};

// The floating frame of a phase palette; the three share one open flag and one saved place,
// since only one of them exists at a time.
class McCmdPalette : public ZmPalette {
  public:
    McCmdPalette(TWindow* parent, const std::string& title, McCmdClient* client, WindowSlot slot);
    ~McCmdPalette() override;
    McCmdClient* Client() const { return client; }

  private:
    McCmdClient* client;
    WindowSlot slot;
};

class McGunbiCmdPalette : public McCmdPalette {
  public:
    McGunbiCmdPalette(TWindow* parent, bool vertical, const std::string& title);
};

class McSeiryakuCmdPalette : public McCmdPalette {
  public:
    McSeiryakuCmdPalette(TWindow* parent, bool vertical, const std::string& title);
};

class McSakusenCmdPalette : public McCmdPalette {
  public:
    McSakusenCmdPalette(TWindow* parent, bool vertical, const std::string& title);
};
