/*
 * Lets the player rearrange the generals in one castle's corps, then keeps or undoes the result.
 * The constructor snapshots the records; each accepted pair of clicks changes them at once through
 * the organize_moves functions, and the rows are then read again from the records. Only IdFinish
 * sets committed, otherwise the destructor restores the snapshot. The rows live in
 * Game.ListBuffer, which the command list uses too. SetCastle must be called before SetupWindow
 * runs, because that loads the rows.
 */
#include "screen/organize_palette.h"

#include <cstring>

#include "app/window_settings.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "data/record_backup.h"
#include "platform/gfx/dc.h"
#include "screen/command_list_factory.h"
#include "screen/daim_palette.h"
#include "screen/kuni_palette.h"
#include "screen/list_client.h"
#include "screen/message_line.h"
#include "screen/organize_moves.h"
#include "turn/view_refresh.h"

namespace {

const BackgroundFile kBackground{".\\GF\\OrgBg.bmp", "GF\\OrgBg.bmp", "No file find!!"};
constexpr char kChoosePrompt[] = "どの武将を移動させますか？";
constexpr int kClientWidth = 376;
constexpr int kClientHeight = 384;
constexpr size_t kTextBytes = 160;

// The values index Game.listColourMap as LoadCastleCorps fills it: normal rows get 7, picked and
// destination rows 2, vassal rows 6.
enum RowType : uint8_t { RowNormal = 0, RowPicked = 1, RowDestination = 2, RowVassal = 3 };

ListEntry& Entry(int row) {
    return Game.ListBuffer[row];
}

uint16_t GeneralAt(int row) {
    return uint16_t(Entry(row).id);
}

// An empty row has id -1, which GeneralAt turns into 65535, so it fails the bound test.
bool HoldsGeneral(int row) {
    return GeneralAt(row) < kBusyoCount;
}

std::string GeneralRowText(uint16_t g) {
    const BusyoData& b = Busyo[g];
    std::string loyalty, stipend;
    // Generals of status 1 show no loyalty, and a title in place of the stipend: one for the head
    // of the player's house, another for the rest.
    if (b.status == 1) {
        loyalty = "--";
        stipend = Daim[SysDat.playerHouse].head == g ? "当主" : "世継";
    } else {
        loyalty = FormatFieldLine(kTextBytes, "%2d", b.loyalty / 10);
        stipend = FormatFieldLine(kTextBytes, "%4d", b.stipend);
    }
    // The stored name may fill all 12 bytes without a terminator, hence the bounded length.
    const std::string name(b.name, strnlen(b.name, 12));
    // Abilities and loyalty are shown in tenths, 87 as 8, while soldiers and guns are stored in
    // tens, 25 showing as 250.
    std::string text =
        FormatFieldLine(kTextBytes, "%12s %2d %2s %2d %2d %2d %4s %4d %4d", name.c_str(), b.age,
                        loyalty.c_str(), b.military / 10, b.intellect / 10, b.politics / 10,
                        stipend.c_str(), b.soldiers * 10, b.guns * 10);
    FormatBusyoName(text);
    return text;
}

}  // namespace

OrganizeClient::OrganizeClient(TWindow* parent)
    : ZmClient(parent, kClientWidth, kClientHeight, &kBackground) {
    AddBitmapButton(IdFinish, 36, 356, 144, 24, 287, 288);
    AddBitmapButton(IdAbort, 196, 356, 144, 24, 289, 290);
    // Taken before any click can change a record, so that leaving without finishing can undo every
    // move.
    SnapshotRecords();
}

// Runs however the window is closed. The records are restored before the palettes and the map are
// refreshed, so these show the final state.
OrganizeClient::~OrganizeClient() {
    ShowMessage("編成を行なう城を選んで下さい(CP 1)");
    if (!committed) RestoreRecords();
    Game.cmdCost = 0;
    // The window used the list buffer.
    if (Settings.ListPaletteOpen) OpenCommandList();
    Display.MapRecolourHold = 1;
    RefreshDaimPalette();
    RefreshKuniPalette();
    RedrawMainMap();
}

void OrganizeClient::SetupWindow() {
    ZmClient::SetupWindow();
    LoadCastleCorps(castle);
    ShowMessage(kChoosePrompt);
}

// Garrison slot i and place j give row 4 * i + j, so slot 2, place 1 is row 9. The whole buffer is
// cleared first; a castle number out of range leaves every row empty.
void OrganizeClient::LoadCastleCorps(uint16_t c) {
    for (ListEntry& e : Game.ListBuffer) {
        e.id = -1;
        e.type = RowNormal;
    }
    if (c < kSiroCount)
        for (int i = 0; i < 3; ++i) {
            const uint16_t corps = Siro[c].garrison[i];
            if (corps >= kGunCount) continue;
            for (int j = 0; j < 4; ++j) {
                ListEntry& e = Entry(4 * i + j);
                // Set for empty places too, so that nobody can be moved into a vassal corps:
                // PickDestination accepts normal rows only.
                if (Gun[corps].flags & kCorpsVassal) e.type = RowVassal;
                if (Gun[corps].members[j] != kNoGeneral) e.id = int16_t(Gun[corps].members[j]);
            }
        }
    Display.ListTopIndex = 0;
    const uint8_t colours[5] = {7, 2, 2, 6, 6};
    std::memcpy(Game.listColourMap, colours, sizeof colours);
}

// Rows are 20 high and each corps starts 120 below the previous one. Row 5 is the second row of
// the second corps: 28 + 120 + 20 = 168.
TRect OrganizeClient::GetRowRect(int row) {
    const int top = 28 + (row / 4) * 120 + (row % 4) * 20;
    return {8, top, 368, top + 20};
}

int OrganizeClient::HitTestRow(TPoint p) {
    for (int r = 0; r < kRows; ++r)
        if (GetRowRect(r).Contains(p)) return r;
    // The gaps between the corps belong to no row.
    return -1;
}

std::string OrganizeClient::RowText(int row) const {
    if (!HoldsGeneral(row)) return "-------------- -- -- -- -- -- ---- ---- ----";
    return GeneralRowText(GeneralAt(row));
}

void OrganizeClient::PaintTexts(TDC& dc) {
    for (int r = 0; r < kRows; ++r) {
        // The top bit is not part of the type, and types from 8 on would read past the colours
        // used here, so they take colour 0.
        const uint8_t type = Entry(r).type & 0x7F;
        dc.SetTextColor(ListTextColour(type < 8 ? Game.listColourMap[type] : 0));
        const TRect rect = GetRowRect(r);
        dc.TextOut(rect.left + 4, rect.top + 2, RowText(r));
    }
    if (hoverRow >= 0) dc.FrameRect(GetRowRect(hoverRow), TColor(255, 255, 255));
}

bool OrganizeClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    switch (id) {
        case IdFinish:
            // The cost is taken once, on finishing, however many moves were made, and not at all
            // when none succeeded.
            if (changed) {
                DaimData& d = Daim[SysDat.playerHouse];
                d.cp = uint8_t(d.cp - uint8_t(Game.cmdCost));
                ShowMessage("ＣＰ 1を、使いました");
                RefreshDaimPalette();
            }
            Game.cmdCost = 0;
            // Must be set before the window closes, since the destructor reads it to decide
            // whether to restore.
            committed = 1;
            CloseWindow();
            return true;
        case IdAbort:
            CloseWindow();
            return true;
        default:
            return ZmClient::EvCommand(id, control, notifyCode);
    }
}

void OrganizeClient::EvMouseMove(uint32_t modKeys, TPoint p) {
    ZmClient::EvMouseMove(modKeys, p);
    const int row = HitTestRow(p);
    if (row < 0 || row == hoverRow) return;
    // Before a pick, rows with a general light up; after it, normal rows do, empty ones included.
    // The last highlight stays when the pointer moves to an ineligible row.
    const bool eligible = pickState == 0 ? HoldsGeneral(row) : Entry(row).type == RowNormal;
    if (!eligible) return;
    if (hoverRow >= 0) InvalidateRect(GetRowRect(hoverRow), false);
    previousHoverRow = hoverRow;
    hoverRow = row;
    InvalidateRect(GetRowRect(row), false);
}

void OrganizeClient::EvLButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvLButtonUp(modKeys, p);
    const int row = HitTestRow(p);
    if (row < 0) return;
    if (pickState == 0)
        PickGeneral(row);
    else
        PickDestination(row);
}

// Drops a pick. Reloading the rows also removes the picked mark; with nothing picked, the rows are
// simply loaded again.
void OrganizeClient::EvRButtonUp(uint32_t modKeys, TPoint p) {
    ZmClient::EvRButtonUp(modKeys, p);
    if (pickState > 0) --pickState;
    if (pickState == 0) BackToChoosing();
}

void OrganizeClient::PickGeneral(int row) {
    if (!HoldsGeneral(row)) return;
    if (Entry(row).type == RowVassal) {
        ShowErrorMessage("臣従軍団の編成はできません");
        return;
    }
    // The mark also keeps the general's own row from being accepted as his destination.
    Entry(row).type = RowPicked;
    pickedGeneral = GeneralAt(row);
    sourceRow = row;
    std::string name(Busyo[pickedGeneral].name, strnlen(Busyo[pickedGeneral].name, 12));
    std::string text = FormatFieldLine(kTextBytes, "%12sをどこに移動させますか？", name.c_str());
    FormatBusyoName(text);
    ShowMessage(text);
    pickState = 1;
    InvalidateRect(GetRowRect(row), false);
}

// An occupied row means a swap, a row of an absent corps founds one, and an empty place in an
// existing corps takes the general. Row 6, for instance, is slot 1, place 2.
void OrganizeClient::PickDestination(int row) {
    if (Entry(row).type != RowNormal) return;
    Entry(row).type = RowDestination;
    InvalidateRect(GetRowRect(row), false);
    const uint16_t general = GeneralAt(row);
    const int slot = row / 4;
    const uint16_t corps = Siro[castle].garrison[slot];
    const char* refusal = nullptr;
    if (general < kBusyoCount)
        refusal = SwapGenerals(pickedGeneral, general);
    else if (corps >= kGunCount)
        refusal = FoundCorpsWith(castle, pickedGeneral, slot);
    else
        MoveGeneralTo(castle, pickedGeneral, corps, row % 4);
    if (!refusal) changed = 1;
    // Done after a refusal as well, because it clears the picked and destination marks.
    LoadCastleCorps(castle);
    Invalidate();
    RefreshDaimPalette();
    // A refusal stays on the line until the next pick, or it would look like nothing happened.
    if (refusal)
        ShowErrorMessage(refusal);
    else
        ShowMessage(kChoosePrompt);
    pickState = 0;
}

void OrganizeClient::BackToChoosing() {
    ShowMessage(kChoosePrompt);
    LoadCastleCorps(castle);
    Invalidate();
    RefreshDaimPalette();
}

OrganizePalette::OrganizePalette(TWindow* parent, const std::string& title)
    : TFloatingFrame(parent, title), client(new OrganizeClient(this)) {
    SetClientWindow(client);
    Attr.Style &= ~WS_THICKFRAME;
    SetFlag(wfDeleteOnClose);
}

OrganizePalette::~OrganizePalette() {
    // The slot is cleared only if it still points here, so a newer palette stored there is kept.
    if (WindowSlots[SlotOrganize] == this) WindowSlots[SlotOrganize] = nullptr;
}

// The size has to be known before centring: over a parent at left 100 and 1000 wide, a palette 400
// wide goes to 100 + 300 = 400.
bool OrganizePalette::Create() {
    const TRect in = FrameInsets();
    Attr.W = client->Attr.W + in.left + in.right;
    Attr.H = client->Attr.H + in.top + in.bottom;
    if (parent) {
        const TRect over = parent->GetWindowRect();
        Attr.X = over.left + (over.Width() - Attr.W) / 2;
        Attr.Y = over.top + (over.Height() - Attr.H) / 2;
    }
    return TFloatingFrame::Create();
}
