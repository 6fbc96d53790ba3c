#pragma once

#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/help/help_file.h"
#include "platform/ui/window.h"

// The help window: a movable, sizable window with a caption and close box, the section's title
// above its text, the text wrapped to the window's width and scrolled with the scroll bar or the
// arrow, page, Home and End keys; Esc closes it too.
class THelpViewer : public TWindow {
  public:
    explicit THelpViewer(TWindow* owner);
    ~THelpViewer() override;

    // The one that is open, if any.
    static THelpViewer* Current();
    void ShowSection(const HelpSection& section);
    const HelpSection& Section() const { return section; }
    // The section's text as wrapped, and the first line shown.
    const std::vector<std::string>& Lines() const { return lines; }
    int FirstLine() const { return firstLine; }
    // Width of the text column.
    int TextWidth() const;
    int VisibleLines() const;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;
    void EvSize(uint32_t sizeType, TSize size) override;

  private:
    void Layout();
    void ScrollTo(int line);

    HelpSection section;
    std::vector<std::string> lines;
    int firstLine = 0;
    TFont font;
};
