#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"

class BitMap8;

// The glue the game's resource dialogs share: owner-drawn picture buttons
// (normal and pressed faces, an optional text line drawn over them), a
// background picture in the game palette, the game palette on palette
// messages, and the control that takes the focus first.
class ZmDialog : public TDialog {
  public:
    struct Face {
        int id;      // control id
        int normal;  // bitmap resources
        int pressed;
    };
    enum class Background { None, CommonTopLeft, Stretched };

    ZmDialog(TWindow* parent, const TDialogRes& res, std::vector<Face> faces, Background kind,
             const char* backgroundFile, int firstFocus);
    ~ZmDialog() override;

    void SetupWindow() override;
    // Buttons 101, 102, ... close the dialog with 1000, 1001, ...
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    bool EvEraseBkgnd(TDC& dc) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    bool EvQueryNewPalette() override;
    void EvPaletteChanged(WindowId changer) override;

  protected:
    // The text line drawn over a button's picture; empty for none.
    virtual std::string ButtonText(uint32_t) const { return {}; }

  private:
    std::vector<Face> faces;
    Background kind;
    std::unique_ptr<BitMap8> background;
    int firstFocus;
};

// A row of a line-carrying dialog: its text (under 160 bytes) and whether it may be chosen.
struct DialogRow {
    std::string text;
    bool enabled = true;
};
