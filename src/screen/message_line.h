#pragma once

#include <string>

#include "app/widgets/zm_palette.h"
#include "platform/gfx/color.h"

class TMDIClient;

// The last message, kept while the palette is closed: label and text of at
// most 159 bytes each, and its colour.
extern std::string MessageLabel;
extern std::string MessageText;
extern TColor MessageColour;

// The running command's label and the text, in white.
void ShowMessage(const std::string& text);
void ShowMessageFrom(const std::string& label, const std::string& text);
// A refusal: the text in red with the error sound, the palette open or not.
void ShowErrorMessage(const std::string& text);
void ClearMessage();

// The line of the message palette over its background.
class MsgClient : public ZmClient {
  public:
    explicit MsgClient(TWindow* parent);

    void SetLine(const std::string& label, const std::string& text, TColor colour);
    // A label and text of 160 bytes or more together are not shown, a notice is.
    void StoreLine(const std::string& label, const std::string& text, TColor colour);
    void Redraw();
    const std::string& Line() const { return line; }
    TColor Colour() const { return colour; }

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    std::string line;
    TColor colour;
};

// The message palette メッセージ.
class MsgPalette : public ZmPalette {
  public:
    explicit MsgPalette(TWindow* parent);
    MsgClient* Client() const { return client; }

  private:
    MsgClient* client;
};
