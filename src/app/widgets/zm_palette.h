#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/window_settings.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/mdi.h"

class BitMap8;
class MButton;

// A palette of the game: a floating frame with the small caption around a
// fixed-size client, not resizable, deleted when closed. It exists while its
// open flag is 1, takes its first place from its saved position (or its
// default, which it then saves), kept on the desktop, and saves every move.
class ZmPalette : public TFloatingFrame {
  public:
    ZmPalette(TWindow* parent, const std::string& title, TWindow* client, uint8_t& openFlag,
              WindowPos& savedPos);
    ~ZmPalette() override;

    bool Create() override;
    void EvMove(TPoint clientOrigin) override;

  protected:
    // Where a palette without a saved position goes: the parent window's top-left.
    virtual TPoint DefaultPosition() const;

  private:
    uint8_t& openFlag;
    WindowPos& savedPos;
};

// A background picture of a client and the box shown when it is missing.
struct BackgroundFile {
    const char* path;
    const char* missingText;
    const char* missingCaption;
};

// The client of a palette or picture window: its background picture drawn
// 1:1 in the game palette, texts in FontNormal over it, owner-drawn bitmap
// buttons, and the palette messages.
class ZmClient : public TWindow {
  public:
    // background may be null: the client then paints its texts on its plain background.
    ZmClient(TWindow* parent, int width, int height, const BackgroundFile* background);
    ~ZmClient() override;

    // A focus-less owner-drawn button with its faces (0: nothing drawn in that state).
    MButton* AddBitmapButton(int id, int x, int y, int w, int h, int normalFace, int pressedFace,
                             int disabledFace = 0);

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    bool EvQueryNewPalette() override;
    void EvPaletteChanged(WindowId changer) override;

  protected:
    // The window's texts, with FontNormal selected and transparent text mode.
    virtual void PaintTexts(TDC&) {}
    const BitMap8* Background() const { return background.get(); }

  private:
    struct ButtonFaces {
        int id, normal, pressed, disabled;
    };
    std::unique_ptr<BitMap8> background;
    std::vector<ButtonFaces> faces;
};

// Builds a palette of kind P over the MDI client and creates its window: the
// window builder of its slot.
template <class P>
TWindow* OpenPalette(TMDIClient& client) {
    auto* palette = new P(&client);
    palette->Create();
    return palette;
}
