#pragma once

#include <cstdint>
#include <vector>

#include "app/widgets/zm_palette.h"

class MButton;
class TTooltip;

// The client of the intelligence and status palette 諜報･状況: one button per information
// command or map overlay.
class McSubCmdClient : public ZmClient {
  public:
    McSubCmdClient(TWindow* parent, bool vertical);

    // Every button but the requested command's.
    void EnableSubCmdButtons(bool enable);

    MButton* CommandButton(uint8_t command) const;
    TTooltip* Tooltip() const { return tooltip; }

    void SetupWindow() override;
    bool PreProcessMsg(Message& msg) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;

  private:
    struct Button {
        MButton* window;
        uint8_t command;
    };
    std::vector<Button> buttons;
    TTooltip* tooltip;
};

class McSubCmdPalette : public ZmPalette {
  public:
    explicit McSubCmdPalette(TWindow* parent);
    ~McSubCmdPalette() override;
    McSubCmdClient* Client() const { return client; }

  protected:
    TPoint DefaultPosition() const override;

  private:
    McSubCmdClient* client;
};

// Creates the intelligence palette over the MDI client unless it exists.
void OpenSubCmdPalette();
// Enables or disables the open intelligence palette's buttons.
void EnableSubCmdPaletteButtons(bool enable);
