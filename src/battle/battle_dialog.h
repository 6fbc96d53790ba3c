#pragma once

#include <string>

#include "platform/ui/window.h"

class MButton;

// What a battle window is placed over: its parent's rectangle, or the desktop without one.
TRect PlacementRect(TWindow* parent);

// The small modal windows of the battle: a captioned popup centred over its parent, the common
// background under its client, white FontNormal texts and owner-drawn picture buttons.
class BattleDialog : public TWindow {
  public:
    BattleDialog(TWindow* parent, const std::string& title, int clientWidth, int clientHeight);

    // Runs the window modally; the value given to CloseWindow.
    int Execute();

    bool EvEraseBkgnd(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvQueryNewPalette() override;
    void EvPaletteChanged(WindowId changer) override;

  protected:
    MButton* AddPictureButton(int id, int x, int y, int w, int h);
    // The texts, with FontNormal selected, white and transparent.
    virtual void PaintTexts(TDC&) {}
    // At x = W/2 - (bytes x 8)/2.
    void TextCentred(TDC& dc, int y, const std::string& text) const;

    const int clientWidth;
};
