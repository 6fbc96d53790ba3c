/*
 * Holds the current message in three globals and shows it in the message palette. Text is
 * shortened first, then stored, then handed to the client of the palette that OpenClient asks for.
 * Storing has to come before opening, because a newly built MsgClient takes its first line from
 * the globals. If no palette results, the message simply stays stored.
 */
#include "screen/message_line.h"

#include <cstring>

#include "app/window_settings.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "media/sound_cues.h"
#include "platform/gfx/dc.h"
#include "platform/ui/mdi.h"

std::string MessageLabel;
std::string MessageText;
TColor MessageColour = TColor::White();

namespace {
constexpr size_t kPartBytes = 159;
constexpr size_t kLineBytes = 160;
constexpr int kClientWidth = 634;
constexpr int kClientHeight = 20;
const TColor kErrorColour(255, 0, 0);
const BackgroundFile kBackground{".\\GF\\MsgBg.bmp", "GF\\MsgBg.bmp", "No file find!!"};

// A message that begins with one of the two long family names' codes shows the long name.
std::string Bounded(const std::string& s) {
    std::string shown = s;
    if (IsLongFamilyName(shown)) FormatBusyoName(shown);
    // The cut follows the name change, so a text that grew there still ends within 159 bytes.
    return std::string(CutToBytes(shown, kPartBytes));
}

std::string CommandLabel() {
    return Bounded(
        std::string(Game.messagePrefix, strnlen(Game.messagePrefix, sizeof Game.messagePrefix)));
}

MsgClient* OpenClient() {
    auto* palette = dynamic_cast<MsgPalette*>(OpenWindowAt(SlotMessage));
    return palette ? palette->Client() : nullptr;
}
}  // namespace

void ShowMessage(const std::string& text) {
    ShowMessageFrom(CommandLabel(), text);
}

void ShowMessageFrom(const std::string& label, const std::string& text) {
    MessageLabel = Bounded(label);
    MessageText = Bounded(text);
    MessageColour = TColor::White();
    if (MsgClient* c = OpenClient()) c->SetLine(MessageLabel, MessageText, MessageColour);
}

void ShowErrorMessage(const std::string& text) {
    MessageLabel.clear();
    MessageText = Bounded(text);
    MessageColour = kErrorColour;
    PlaySoundEffect(kEffectError);
    if (MsgClient* c = OpenClient()) c->SetLine(CommandLabel(), MessageText, kErrorColour);
}

void ClearMessage() {
    ShowMessageFrom("", "");
}

MsgClient::MsgClient(TWindow* parent)
    : ZmClient(parent, kClientWidth, kClientHeight, &kBackground) {
    // Stores without Redraw, as the window does not exist yet during construction.
    StoreLine(MessageLabel, MessageText, MessageColour);
}

void MsgClient::SetLine(const std::string& label, const std::string& text, TColor c) {
    StoreLine(label, text, c);
    Redraw();
}

void MsgClient::StoreLine(const std::string& label, const std::string& text, TColor c) {
    // Each part may hold 159 bytes, so together they can pass the limit: 100 + 59 is shown, 100 +
    // 60 gives the notice.
    line = label.size() + text.size() >= kLineBytes ? "表示する文字列が長いようです" : label + text;
    colour = c;
}

void MsgClient::Redraw() {
    Invalidate(true);
}

void MsgClient::PaintTexts(TDC& dc) {
    dc.SetTextColor(colour);
    dc.TextOut(0, 2, line);
}

MsgPalette::MsgPalette(TWindow* parent)
    : ZmPalette(parent, "メッセージ", nullptr, Settings.MsgPaletteOpen,
                Settings.PalettePos[PosMessage]),
      client(new MsgClient(nullptr)) {
    // The client was made without a parent and gets its frame here.
    SetClientWindow(client);
}
