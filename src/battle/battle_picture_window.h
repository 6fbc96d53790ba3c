#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/frame_window.h"

class BitMap8;
class MButton;

// The choosers and order panels of the field battle: a background picture of their own drawn
// 1:1 (a box names a missing file and the window goes on without it), owner-drawn picture
// buttons and Alt+F4 swallowed.
class BattlePictureWindow : public TWindow {
  public:
    struct PictureFile {
        const char* path;
        const char* boxText;
        const char* boxCaption;
    };
    BattlePictureWindow(TWindow* parent, const PictureFile& file, int clientWidth,
                        int clientHeight);
    ~BattlePictureWindow() override;

    // Runs the window modally and closes it; the value given to EndModal.
    int Execute();
    const BitMap8* Picture() const { return picture.get(); }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    bool EvQueryNewPalette() override;
    void EvPaletteChanged(WindowId changer) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  protected:
    // Picture 0 draws nothing.
    MButton* AddFaceButton(int id, int x, int y, int w, int h, int normal, int disabled,
                           int pressed);
    // Drawn over the picture.
    virtual void PaintOver(TDC&) {}

  private:
    struct Faces {
        int id, normal, disabled, pressed;
    };
    std::unique_ptr<BitMap8> picture;
    std::vector<Faces> faces;
};

// Where a chooser frame stands over its parent window.
enum ChooserPlace {
    PlaceCentred,
    PlaceTopCentred,          // centred across, at the parent's top
    PlaceBelowRightOfCentre,  // its corner at the parent's centre + (80, 80)
};

// The floating frame of a chooser, sized to its client and run modally; created on the heap.
class BattleChooserFrame : public TFloatingFrame {
  public:
    BattleChooserFrame(TWindow* parent, const std::string& title, TWindow* client,
                       ChooserPlace place, bool caption);

    // As BattlePictureWindow::Execute.
    int Execute();
    bool Create() override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  private:
    ChooserPlace place;
};
