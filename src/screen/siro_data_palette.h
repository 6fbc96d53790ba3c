#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/widgets/zm_palette.h"

class BitMap8;

// The castle information 城情報: the castle's picture over the background with seven lines of
// figures, and a button per garrison slot that opens the corps information.
class SiroDataClient : public ZmClient {
  public:
    static constexpr int kLines = 7, kButtons = 3, kFirstButtonId = 100;

    explicit SiroDataClient(TWindow* parent);
    ~SiroDataClient() override;

    int32_t castle = -1;
    // Loads the castle's picture and fills the lines and buttons from the records as they are.
    void SetCastle(int castle);
    // Texts of 160 bytes or more and indices out of range are ignored.
    void SetLine(int index, const std::string& text);
    void SetCorpsButton(int index, const std::string& text, bool enabled);

    const std::string& Line(int index) const { return lines[size_t(index)]; }
    const std::string& ButtonLabel(int index) const { return buttons[size_t(index)].label; }
    bool ButtonEnabled(int index) const { return buttons[size_t(index)].enabled; }
    const BitMap8& Picture() const { return *picture; }

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    struct CorpsButton {
        bool enabled = true;
        std::string label;
    };
    void OpenCorpsInfo(int slot);

    std::unique_ptr<BitMap8> picture;
    std::array<std::string, kLines> lines;
    std::array<CorpsButton, kButtons> buttons;
};

class SiroDataPalette : public ZmPalette {
  public:
    SiroDataPalette(TWindow* parent, const std::string& title);
    SiroDataClient* Client() const { return client; }

  protected:
    // Over the intelligence province report while it is open.
    TPoint DefaultPosition() const override;

  private:
    SiroDataClient* client;
};
