#pragma once

#include "platform/gfx/font.h"
#include "platform/help/help_file.h"
#include "platform/ui/window.h"

// The help window: a title line and the section's text, scrolled with the
// arrow and page keys, closed with Esc.
class THelpViewer : public TWindow {
  public:
    explicit THelpViewer(TWindow* owner);
    ~THelpViewer() override;

    // The one that is open, if any.
    static THelpViewer* Current();
    void ShowSection(const HelpSection& section);
    const HelpSection& Section() const { return section; }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  private:
    int VisibleLines() const;

    HelpSection section;
    int firstLine = 0;
    TFont font;
};
