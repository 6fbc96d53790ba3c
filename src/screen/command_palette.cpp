/*
 * Builds the button palette of a phase from a table and turns its clicks into commands.
 * McCmdClient does the work for the three phases; the derived clients supply their table, and one
 * adds clean-up at the end of its phase. A click goes through EvCommand to SelectCommand, while
 * RefreshCommandButtons brings buttons and tooltips in line with what the rules currently allow.
 * The palette frame around the client holds the window slot and closes once the phase has ended.
 */
#include "screen/command_palette.h"

#include "app/widgets/mbutton.h"
#include "data/command_labels.h"
#include "data/game_records.h"
#include "platform/ui/tooltip.h"
#include "screen/sub_cmd_palette.h"
#include "turn/command_control.h"

namespace {

// Ids follow the table order, then come the two fixed buttons. With the ten buttons of kGunbi the
// commands take 100 to 109, the end button 110 and the intelligence button 111.
constexpr int kFirstButtonId = 100;
constexpr int kButtonSize = 32;
constexpr int kTooltipDelayMs = 200;
// The client has to hold the fixed buttons: the last one ends at y = 304 + 21 = 325 in the
// vertical palette and at x = 313 + 22 = 335 in the horizontal one.
constexpr TSize kVerticalClient{91, 327};
constexpr TSize kHorizontalClient{337, 87};
constexpr char kMissingCaption[] = "構築ｴﾗｰ(ﾌｧｲﾙ)";

// The last two buttons: place and size in each orientation, faces (normal, pressed) of the wide
// (vertical palette) and the tall button.
struct FixedButton {
    TRect vertical, horizontal;
    int wideNormal, widePressed, tallNormal, tallPressed;
    const char* tip;
};
const FixedButton kEndOfPhase{
    TRect::FromSize(1, 281, 89, 21), TRect::FromSize(289, 1, 22, 85), 183, 184, 181, 182, "終了"};
const FixedButton kIntelligence{TRect::FromSize(1, 304, 89, 21),
                                TRect::FromSize(313, 1, 22, 85),
                                187,
                                188,
                                185,
                                186,
                                "諜報･状況"};

// A row holds the command, its place in the vertical palette and its place in the horizontal one.
// Row order also picks the faces, three to a button from the first face on, so these ten use 100
// to 129. Moving a row changes its picture.
const PhasePaletteKind kGunbi{
    {".\\GF\\P2VBG.bmp", "GF\\P2XBg.bmp", kMissingCaption},
    {".\\GF\\P2HBG.bmp", "GF\\P2XBg.bmp", kMissingCaption},
    100,
    {
        {12, {21, 23}, {25, 18}},
        {13, {54, 23}, {25, 51}},
        {16, {21, 63}, {67, 18}},
        {17, {54, 63}, {100, 18}},
        {18, {21, 96}, {67, 51}},
        {19, {54, 96}, {100, 51}},
        {20, {21, 136}, {142, 18}},
        {21, {54, 136}, {142, 51}},
        {24, {21, 176}, {184, 18}},
        {25, {54, 176}, {184, 51}},
    },
};

// Twelve buttons from face 130 take the numbers up to 165, directly below the first face of
// kSakusen.
const PhasePaletteKind kSeiryaku{
    {".\\GF\\P3VBG.bmp", "GF\\P3XBg.bmp", kMissingCaption},
    {".\\GF\\P3HBG.bmp", "GF\\P3XBg.bmp", kMissingCaption},
    130,
    {
        {28, {21, 23}, {25, 18}},
        {29, {54, 23}, {58, 18}},
        {30, {21, 56}, {25, 51}},
        {32, {21, 96}, {100, 18}},
        {33, {54, 96}, {100, 51}},
        {36, {21, 136}, {142, 18}},
        {37, {54, 136}, {175, 18}},
        {38, {21, 169}, {142, 51}},
        {39, {54, 169}, {175, 51}},
        {40, {21, 209}, {217, 18}},
        {41, {54, 209}, {250, 18}},
        {42, {21, 242}, {217, 51}},
    },
};

// Five buttons from face 166 end at 180; the fixed buttons start at 181. An extra row here would
// run into their faces.
const PhasePaletteKind kSakusen{
    {".\\GF\\P4VBG.bmp", "GF\\P4XBg.bmp", kMissingCaption},
    {".\\GF\\P4HBG.bmp", "GF\\P4XBg.bmp", kMissingCaption},
    166,
    {
        {44, {21, 23}, {25, 18}},
        {48, {21, 63}, {67, 18}},
        {52, {21, 103}, {109, 18}},
        {53, {54, 103}, {142, 18}},
        {54, {21, 136}, {109, 51}},
    },
};

TSize ClientSize(bool vertical) {
    return vertical ? kVerticalClient : kHorizontalClient;
}

// The same button is wide in one palette and tall in the other, so both its rectangle and its pair
// of faces depend on the orientation.
MButton* AddFixedButton(ZmClient& client, int id, bool vertical, const FixedButton& b) {
    const TRect r = vertical ? b.vertical : b.horizontal;
    // The faces follow the button's shape: wide buttons in the vertical palette.
    const bool wide = r.Width() > r.Height();
    return client.AddBitmapButton(id, r.left, r.top, r.Width(), r.Height(),
                                  wide ? b.wideNormal : b.tallNormal,
                                  wide ? b.widePressed : b.tallPressed);
}

}  // namespace

McCmdClient::McCmdClient(TWindow* parent, bool vertical, const PhasePaletteKind& kind)
    : ZmClient(parent, ClientSize(vertical).cx, ClientSize(vertical).cy,
               vertical ? &kind.vertical : &kind.horizontal),
      tooltip(new TTooltip(this, true)) {
    int id = kFirstButtonId;
    for (size_t k = 0; k < kind.buttons.size(); ++k, ++id) {
        const CmdButtonPlace& place = kind.buttons[k];
        const TPoint at = vertical ? place.vertical : place.horizontal;
        // The third button of kSeiryaku (k = 2) gets 130 + 6 = 136 as its normal face, 138 as the
        // pressed one and 137 as the last.
        const int face = kind.firstFace + 3 * int(k);
        MButton* b =
            AddBitmapButton(id, at.x, at.y, kButtonSize, kButtonSize, face, face + 2, face + 1);
        buttons.push_back({b, place.command, true});
    }
    // The loop leaves id one past the last command button; the end button takes that number and
    // the intelligence button the next.
    endButton = AddFixedButton(*this, id++, vertical, kEndOfPhase);
    intelButton = AddFixedButton(*this, id, vertical, kIntelligence);
}

void McCmdClient::SetupWindow() {
    // The base class sets up the window first, as the tools below refer to this window and its
    // buttons. The command buttons get their tips from the refresh at the end.
    ZmClient::SetupWindow();
    tooltip->SetDelayTime(TTDT_AUTOMATIC, kTooltipDelayMs);
    tooltip->AddTool(TToolInfo(*this, *endButton, kEndOfPhase.tip));
    tooltip->AddTool(TToolInfo(*this, *intelButton, kIntelligence.tip));
    RefreshCommandButtons();
}

// Gives null for a command that has no button in this phase.
MButton* McCmdClient::CommandButton(uint8_t command) const {
    for (const Button& b : buttons)
        if (b.command == command) return b.window;
    return nullptr;
}

void McCmdClient::RefreshCommandButtons() {
    // This has to come first, since the loop reads CommandAvailability; 0 there means the command
    // can be given.
    EvaluatePhaseCommands();
    for (Button& b : buttons) {
        // The button of the requested command is skipped, so it stays disabled as EvCommand left
        // it, even if the command counts as available.
        if (b.command == Settings.RequestedCommand) continue;
        b.window->EnableWindow(Game.CommandAvailability[b.command] == 0);
    }
    // Tools can be exchanged only once the tooltip has a window of its own.
    if (tooltip->IsWindow()) RebuildTooltips();
}

// A disabled button hears no mouse, so its tip is bound to its place in the client instead.
void McCmdClient::RebuildTooltips() {
    for (Button& b : buttons) {
        MButton& w = *b.window;
        // A tool must be removed in the form in which it was added, by window or by id, or the old
        // tip would remain. toolOnWindow remembers that form, so it is read here before it is
        // updated below.
        if (b.toolOnWindow)
            tooltip->DeleteTool(TToolInfo(*this, w, {}));
        else
            tooltip->DeleteTool(TToolInfo(*this, uint32_t(w.Attr.Id), {}, {}));
        const std::string label = CommandLabelTable[b.command];
        // Taken from the button's present state, so RefreshCommandButtons has to enable or disable
        // the buttons before it calls this.
        b.toolOnWindow = w.IsWindowEnabled();
        if (b.toolOnWindow)
            tooltip->AddTool(TToolInfo(*this, w, label));
        else
            tooltip->AddTool(TToolInfo(*this, uint32_t(w.Attr.Id),
                                       TRect::FromSize(w.Attr.X, w.Attr.Y, w.Attr.W, w.Attr.H),
                                       label));
    }
}

bool McCmdClient::PreProcessMsg(Message& msg) {
    // The tooltip learns of mouse movement only through these relayed messages; without them no
    // tip would appear.
    tooltip->RelayEvent(msg);
    return ZmClient::PreProcessMsg(msg);
}

bool McCmdClient::EvCommand(uint32_t id, WindowId, uint32_t notifyCode) {
    // Other notifications from the buttons are left unhandled.
    if (notifyCode != BN_CLICKED) return false;
    if (endButton && id == uint32_t(endButton->Attr.Id)) {
        EndPhase();
        return true;
    }
    if (intelButton && id == uint32_t(intelButton->Attr.Id)) {
        OpenSubCmdPalette();
        return true;
    }
    for (Button& b : buttons)
        if (id == uint32_t(b.window->Attr.Id)) {
            // Disabled before the command starts, so a second click cannot start it again while it
            // runs.
            b.window->EnableWindow(false);
            SelectCommand(b.command);
            return true;
        }
    return false;
}

// The palette goes only when the phase did end: a refused end leaves the player his buttons.
void McCmdClient::EndPhase() {
    // The end of the phase is an ordinary command; whether it was accepted shows afterwards in
    // Game.playerActing, where 0 means the player's turn to act is over.
    SelectCommand(CommandEndPhase);
    if (Game.playerActing != 0) return;
    // The hook runs before the frame is closed, while this client still exists.
    PhaseEnded();
    if (TWindow* frame = GetParent()) frame->CloseWindow();
}

// No Alt+F4: the palette lives as long as the phase.
void McCmdClient::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    // Dropping the key here keeps it from the default handling that would close the window; other
    // system keys pass through.
    if (key != VK_F4) ZmClient::EvSysKeyDown(key, repeatCount, flags);
}

void McCmdClient::EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) ZmClient::EvSysKeyUp(key, repeatCount, flags);
}

McGunbiCmdClient::McGunbiCmdClient(TWindow* parent, bool vertical)
    : McCmdClient(parent, vertical, kGunbi) {}

McSeiryakuCmdClient::McSeiryakuCmdClient(TWindow* parent, bool vertical)
    : McCmdClient(parent, vertical, kSeiryaku) {}

McSakusenCmdClient::McSakusenCmdClient(TWindow* parent, bool vertical)
    : McCmdClient(parent, vertical, kSakusen) {}

// The castle information window does not outlast this phase. Its slot is emptied before the
// delete, so nothing picks up the dying window from it.
void McSakusenCmdClient::PhaseEnded() {
    if (TWindow* info = OpenWindowAt(SlotCastleInfo)) {
        WindowSlots[SlotCastleInfo] = nullptr;
        delete info;
    }
}

McCmdPalette::McCmdPalette(TWindow* parent, const std::string& title, McCmdClient* client,
                           WindowSlot slot)
    : ZmPalette(parent, title, client, Settings.CmdPaletteOpen,
                Settings.PalettePos[PosCommandPalette]),
      client(client),
      slot(slot) {
    // Without the system menu the frame has no close box either, so the player cannot shut the
    // palette from its title bar.
    Attr.Style &= ~(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

McCmdPalette::~McCmdPalette() {
    // The slot is cleared only if it still names this palette; one that has since been given to
    // another window stays untouched.
    if (WindowSlots[slot] == this) WindowSlots[slot] = nullptr;
}

// The client is made without a parent and handed to the palette being built around it. The slot
// passed along is the one the base destructor checks.
McGunbiCmdPalette::McGunbiCmdPalette(TWindow* parent, bool vertical, const std::string& title)
    : McCmdPalette(parent, title, new McGunbiCmdClient(nullptr, vertical), SlotGunbiCmd) {}

McSeiryakuCmdPalette::McSeiryakuCmdPalette(TWindow* parent, bool vertical, const std::string& title)
    : McCmdPalette(parent, title, new McSeiryakuCmdClient(nullptr, vertical), SlotSeiryakuCmd) {}

McSakusenCmdPalette::McSakusenCmdPalette(TWindow* parent, bool vertical, const std::string& title)
    : McCmdPalette(parent, title, new McSakusenCmdClient(nullptr, vertical), SlotSakusenCmd) {}
