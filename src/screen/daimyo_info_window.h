#pragma once

#include <string>

#include "app/widgets/zm_palette.h"

// The three-line report of one house with the buttons that colour the national map by its
// own, allied and vassal (or overlord) castles; line 3 is the caption for the message line.
class DaimInfoClient : public ZmClient {
  public:
    explicit DaimInfoClient(TWindow* parent);

    // Lines 0-3 under 160 bytes; anything else is ignored.
    void SetDaimInfoLine(int line, const std::string& text);
    void SetDaimInfoVassalFlag(bool flag) { vassal = flag; }
    const std::string& InfoLine(int line) const { return lines[line]; }
    // Button 100-103 as if pressed.
    void PressButton(int id);

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    std::string lines[4];
    bool created = false;
    bool vassal = false;
};

// The frame 大名情報, run modally over the daimyo list.
class DaimInfoPalette : public ZmPalette {
  public:
    explicit DaimInfoPalette(TWindow* parent);
    ~DaimInfoPalette() override;
    DaimInfoClient* Client() const { return client; }

  private:
    DaimInfoClient* client;
};
