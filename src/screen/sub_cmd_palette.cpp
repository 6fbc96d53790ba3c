/*
 * Lays out eight command buttons in a column or a row and passes a click on one to SelectCommand.
 * The constructor ties each button to a command number, and the later lookups, tooltips and
 * enabling go through that list. A clicked button is disabled at once, and EnableSubCmdButtons
 * leaves the requested command's button alone, so it keeps that state while the others change. The
 * palette is reached through WindowSlots[SlotSubCmd], which OpenSubCmdPalette fills and the
 * destructor clears.
 */
#include "screen/sub_cmd_palette.h"

#include "app/widgets/mbutton.h"
#include "app/zm_mdi_client.h"
#include "data/command_labels.h"
#include "data/game_records.h"
#include "platform/ui/tooltip.h"
#include "turn/command_control.h"

namespace {

constexpr int kFirstButtonId = 100;
constexpr int kTooltipDelayMs = 200;
const BackgroundFile kVertical{".\\GF\\SCmdVBG.bmp", "GF\\SCmdXBg.bmp", "構築ｴﾗｰ(ﾌｧｲﾙ)"};
const BackgroundFile kHorizontal{".\\GF\\SCmdHBG.bmp", "GF\\SCmdXBg.bmp", "構築ｴﾗｰ(ﾌｧｲﾙ)"};

// The buttons in id order: command, y in the vertical palette, x in the horizontal one.
struct SubButtonPlace {
    uint8_t command;
    int y, x;
};
// Buttons stand 23 pixels apart, with a wider step between commands 11 and 56: 30 pixels in the
// column and 28 in the row.
constexpr SubButtonPlace kButtons[] = {
    {8, 5, 4},      {9, 28, 27},    {10, 51, 50},   {11, 74, 73},
    {56, 104, 101}, {57, 127, 124}, {58, 150, 147}, {59, 173, 170},
};
// An index into kButtons, not a command number: entry 6 is command 58.
constexpr int kVassalsButton = 6;
// Button k's wide faces (vertical palette) and tall ones; the overlord's in place of the vassals'.
constexpr int kFirstWideFace = 192;
// Each button owns six bitmaps in a row, three tall and then three wide. Button 1 therefore has
// tall faces 195 to 197 and wide ones 198 to 200.
constexpr int kFirstTallFace = 189;
constexpr int kOverlordWideFace = 442;
constexpr int kOverlordTallFace = 439;

// A house without an overlord is recorded as its own. The range check keeps a player house number
// outside the table from being used as an index.
bool PlayerHasOverlord() {
    const uint8_t h = SysDat.playerHouse;
    return h < kDaimCount && Daim[h].overlord != h;
}

}  // namespace

McSubCmdClient::McSubCmdClient(TWindow* parent, bool vertical)
    : ZmClient(parent, vertical ? 91 : 196, vertical ? 200 : 87,
               vertical ? &kVertical : &kHorizontal),
      tooltip(new TTooltip(this, true)) {
    // Read once, while the buttons are built: a change of overlord shows only in a palette built
    // afterwards.
    const bool overlord = PlayerHasOverlord();
    for (int k = 0; k < int(std::size(kButtons)); ++k) {
        const SubButtonPlace& place = kButtons[k];
        int face = (vertical ? kFirstWideFace : kFirstTallFace) + 6 * k;
        if (k == kVassalsButton && overlord)
            face = vertical ? kOverlordWideFace : kOverlordTallFace;
        MButton* b = vertical ? AddBitmapButton(kFirstButtonId + k, 22, place.y, 65, 22, face,
                                                face + 2, face + 1)
                              : AddBitmapButton(kFirstButtonId + k, place.x, 16, 22, 68, face,
                                                face + 2, face + 1);
        buttons.push_back({b, place.command});
    }
}

void McSubCmdClient::SetupWindow() {
    ZmClient::SetupWindow();
    tooltip->SetDelayTime(TTDT_AUTOMATIC, kTooltipDelayMs);
    EvaluatePhaseCommands();
    // The tools are added after the base class has set up the window, because they refer to the
    // button windows.
    for (const Button& b : buttons)
        tooltip->AddTool(TToolInfo(*this, *b.window, CommandLabelTable[b.command]));
}

// Null means that the palette has no button for this command.
MButton* McSubCmdClient::CommandButton(uint8_t command) const {
    for (const Button& b : buttons)
        if (b.command == command) return b.window;
    return nullptr;
}

void McSubCmdClient::EnableSubCmdButtons(bool enable) {
    for (const Button& b : buttons)
        if (b.command != Settings.RequestedCommand) b.window->EnableWindow(enable);
}

bool McSubCmdClient::PreProcessMsg(Message& msg) {
    // A tooltip control learns of mouse moves only through messages relayed to it, so it gets them
    // before normal processing.
    tooltip->RelayEvent(msg);
    return ZmClient::PreProcessMsg(msg);
}

bool McSubCmdClient::EvCommand(uint32_t id, WindowId, uint32_t notifyCode) {
    if (notifyCode != BN_CLICKED) return false;
    for (const Button& b : buttons)
        if (id == uint32_t(b.window->Attr.Id)) {
            // Disabling comes before SelectCommand, so whatever that call does to the buttons is
            // not overwritten here.
            b.window->EnableWindow(false);
            SelectCommand(b.command);
            return true;
        }
    return false;
}

McSubCmdPalette::McSubCmdPalette(TWindow* parent)
    : ZmPalette(parent, "諜報･状況", nullptr, Settings.SubCmdPaletteOpen,
                Settings.PalettePos[PosSubCommand]),
      client(new McSubCmdClient(nullptr, Settings.SubCmdPaletteVertical != 0)) {
    // These bits must go before the window is created from Attr; without a system menu the caption
    // has no close box.
    Attr.Style &= ~(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SetClientWindow(client);
}

McSubCmdPalette::~McSubCmdPalette() {
    // The comparison keeps a palette from clearing a slot that already holds another window.
    if (WindowSlots[SlotSubCmd] == this) WindowSlots[SlotSubCmd] = nullptr;
}

TPoint McSubCmdPalette::DefaultPosition() const {
    const TPoint p = ZmPalette::DefaultPosition();
    return {p.x + 500, p.y + 86};
}

void OpenSubCmdPalette() {
    if (OpenWindowAt(SlotSubCmd) || !Settings.TheMdiClient) return;
    WindowSlots[SlotSubCmd] = OpenPalette<McSubCmdPalette>(*Settings.TheMdiClient);
}

void EnableSubCmdPaletteButtons(bool enable) {
    // The cast gives null for an empty slot, so the call does nothing while the palette is closed.
    if (auto* palette = dynamic_cast<McSubCmdPalette*>(OpenWindowAt(SlotSubCmd)))
        palette->Client()->EnableSubCmdButtons(enable);
}
