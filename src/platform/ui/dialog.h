#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/gfx/font.h"
#include "platform/ui/window.h"

// A control of a dialog resource; positions and sizes in dialog units.
struct TDialogItemRes {
    int id;
    const char* text;  // CP932
    int x, y, cx, cy;
    uint32_t style;  // button style (BS_OWNERDRAW, BS_DEFPUSHBUTTON), WS_DISABLED
};

// A dialog resource: size in dialog units, caption, font, controls (push buttons).
struct TDialogRes {
    int cx, cy;
    const char* caption;  // CP932
    const char* fontFace;
    int pointSize;
    bool sysMenu;  // a system menu and close box
    std::span<const TDialogItemRes> items;
};

// A modal dialog built from a resource. Dialog units come from the dialog's
// font: a horizontal unit is a quarter of its average character width, a
// vertical one an eighth of its height. Buttons 1 (OK) and 2 (cancel) close
// the dialog with their id; Esc and the close box give 2; Enter presses the
// button that has the focus, else the default button.
class TDialog : public TWindow {
  public:
    TDialog(TWindow* parent, const TDialogRes& res);

    // Creates the dialog, runs it modally and destroys it; returns its result.
    virtual int Execute();
    void CloseWindow(int retVal = 0) override;
    virtual void CmOk();
    virtual void CmCancel();

    const TFont& GetDialogFont() const { return *font; }
    TSize BaseUnits() const { return baseUnits; }
    TRect MapDialogRect(const TRect& dialogUnits) const;

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvClose() override;
    // Esc and Enter work the dialog whichever of its controls has the focus.
    bool PreProcessMsg(Message& msg) override;

  private:
    std::unique_ptr<TFont> font;
    TSize baseUnits{};
};
