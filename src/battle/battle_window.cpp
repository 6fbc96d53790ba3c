/*
 * Shows the battle and turns the player's clicks into battle state. The client's idle action runs
 * the battle steps, which call back into it to set captions, buttons and views; the button
 * commands store their result in Battle or siegeOrder for those steps to read, or carry out a unit
 * order at once. Painting depends on viewMode: the field is composed in an off-screen picture and
 * the texts are written over it. The frame, BattlePalette, holds the client, follows its size and
 * remembers its position.
 */
#include "battle/battle_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_field_orders.h"
#include "battle/battle_field_rounds.h"
#include "battle/battle_popups.h"
#include "battle/battle_sequence.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/force_palette.h"
#include "battle/mc_afp.h"
#include "battle/sel_unit.h"
#include "battle/siege_costs.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"
#include "media/zm_bitmap.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 440;
constexpr size_t kCaptionBytes = 50;
constexpr size_t kMessageLineBytes = 160;

struct ButtonSpec {
    int x, y, w, h;
    // Picture numbers in the table's order. The constructor passes pressed before disabled, so the
    // two must not be mixed up when a row is added.
    int normal, disabled, pressed;
};
// In id order from IdAllAdvance.
constexpr ButtonSpec kButtons[kBattleButtonCount] = {
    {443, 285, 94, 27, 347, 348, 349}, {443, 313, 94, 27, 350, 351, 352},
    {443, 341, 94, 27, 356, 357, 358}, {538, 285, 94, 27, 359, 360, 361},
    {538, 313, 94, 27, 362, 363, 364}, {538, 341, 94, 27, 353, 354, 355},
    {374, 215, 71, 35, 383, 384, 385}, {446, 215, 71, 35, 389, 390, 391},
    {518, 215, 71, 35, 386, 387, 388}, {590, 215, 44, 35, 392, 393, 394},
};
// What each siege button stores in siegeOrder, from IdSiegeStorm.
constexpr int32_t kSiegeOrders[4] = {0, 2, 1, 3};
// Panel pictures: side 0, side 0 on the board, side 0 acted, side 1, none, side 1 acted.
constexpr int kPanelPictureIds[6] = {67, 68, 69, 70, 0, 71};

}  // namespace

BattleClient::BattleClient(TWindow* parent)
    : ZmClient(parent, kClientWidth, kClientHeight, nullptr) {
    // A button's id is IdAllAdvance plus its table row. The ids, the rows and the split at
    // kFieldButtonCount have to stay in step, or a click runs another button's command.
    for (int i = 0; i < kBattleButtonCount; ++i) {
        const ButtonSpec& b = kButtons[i];
        buttons[i] =
            AddBitmapButton(IdAllAdvance + i, b.x, b.y, b.w, b.h, b.normal, b.pressed, b.disabled);
    }
}

BattleClient::~BattleClient() = default;

void BattleClient::SetupWindow() {
    ZmClient::SetupWindow();
    // No button may show before a field battle or a siege has been chosen.
    ShowBattleButtonGroup(ButtonsHidden);
}

bool BattleClient::IdleAction(long idleCount) {
    const bool more = ZmClient::IdleAction(idleCount);
    // The battle step stands on the left so that it runs on every idle pass. With the operands
    // swapped, it would be skipped whenever the base class still had work.
    return RunBattleStep(this) || more;
}

void BattleClient::SetBattleViewMode(int32_t mode) {
    viewMode = mode;
    // The cast holds only while the parent is a BattlePalette, whose constructor creates the
    // client. Modes other than the two below keep the present size.
    auto* frame = static_cast<BattlePalette*>(GetParent());
    if (mode == ViewSiegeSummary) frame->ResizeClient(640, 395);
    if (mode == ViewBoardOnly) frame->ResizeClient(635, 438);
}

void BattleClient::ShowBattleButtonGroup(int32_t group) {
    buttonGroup = group;
    // Everything is hidden and disabled first, so switching groups leaves none of the old one
    // behind. The new group appears disabled; UpdateBattleButtons enables the field buttons, and
    // the siege ones are enabled separately.
    for (MButton* b : buttons) {
        b->EnableWindow(false);
        b->Show(SW_HIDE);
    }
    if (group == ButtonsField)
        for (int i = 0; i < kFieldButtonCount; ++i) buttons[i]->Show(SW_SHOW);
    if (group == ButtonsSiege)
        for (int i = kFieldButtonCount; i < kBattleButtonCount; ++i) buttons[i]->Show(SW_SHOW);
}

// A reserve unit can be sent when side 0 has one that is fit and has not acted, and it has
// somewhere to go: a free front position no enemy in column 6 stands next to, or the detached
// position when it is free and there is no fog.
bool BattleClient::CanSendReserve() const {
    bool reserveReady = false;
    for (const BattleUnit& u : Battle.units[0])
        if (u.general != -1 && u.position == kUnitReserve && u.morale > 0 && !u.acted)
            reserveReady = true;
    if (!reserveReady) return false;
    for (int p = 0; p < 5; ++p) {
        // 0xFF in the first entry marks a position as empty.
        if (Battle.positions[0][p][0] != 0xFF) continue;
        bool blocked = false;
        // For position 2 the enemy positions 1, 2 and 3 are checked; at the ends of the line the
        // missing neighbour is skipped.
        for (int e = p - 1; e <= p + 1; ++e)
            if (e >= 0 && e < 5 && Battle.positions[1][e][0] != 0xFF &&
                Battle.positions[1][e][2] == 6)
                blocked = true;
        if (!blocked) return true;
    }
    return Battle.positions[0][5][0] == 0xFF && Battle.weatherClass != 2;
}

void BattleClient::UpdateBattleButtons() {
    bool advance = false, pullBack = false;
    for (int p = 0; p < 6; ++p) {
        if (!UnitAt(0, p)) continue;
        // Each call refills Battle.orderEnabled for one unit, so the entries are read before the
        // next call. Despite the name, 0 means that the order is allowed; one unit able to move is
        // enough to enable the button for all.
        GetUnitOrderOptions(UnitCode(0, p));
        advance |= Battle.orderEnabled[OrderAdvance] == 0;
        pullBack |= Battle.orderEnabled[OrderPullBack] == 0;
    }
    Button(IdAllAdvance)->EnableWindow(advance);
    Button(IdAllPullBack)->EnableWindow(pullBack);
    for (uint8_t& f : Battle.siegeFlags) f = 0;
    const bool reserve = CanSendReserve();
    // In siegeFlags 1 stands for unavailable, so entry 2 is set when no reserve can be sent.
    if (!reserve) Battle.siegeFlags[2] = 1;
    Button(IdReserveSortie)->EnableWindow(reserve);
    Button(IdAllRetreat)->EnableWindow(true);
    Button(IdForceList)->EnableWindow(true);
    Button(IdEndOrders)->EnableWindow(true);
}

void BattleClient::DisableBattleButtons() {
    for (int i = 0; i < kFieldButtonCount; ++i) buttons[i]->EnableWindow(false);
}

void BattleClient::SetUnitCaption(int panel, const std::string& text1, const std::string& text2,
                                  const std::string& text3, TColor colour) {
    // A bad panel number or a text of 50 bytes or more drops the whole call, and the panel keeps
    // its previous caption.
    if (panel < 0 || panel >= 10) return;
    if (text1.size() >= kCaptionBytes || text2.size() >= kCaptionBytes ||
        text3.size() >= kCaptionBytes)
        return;
    unitCaptions[panel] = {{text1, text2, text3}, colour};
}

void BattleClient::SetSideCaption(int panel, const std::string& text1, const std::string& text2,
                                  const std::string& text3) {
    // The same limits as for the unit captions apply here: one text too long and none of the three
    // is stored.
    if (panel < 0 || panel >= 2) return;
    if (text1.size() >= kCaptionBytes || text2.size() >= kCaptionBytes ||
        text3.size() >= kCaptionBytes)
        return;
    sideCaptions[panel] = {{text1, text2, text3}, TColor::Black()};
}

void BattleClient::SetBattleMessageLine(int line, const std::string& text) {
    // A rejected line leaves the old one in place. An empty text is accepted and clears the line.
    if (line < 0 || line >= 2 || text.size() >= kMessageLineBytes) return;
    messageLines[line] = text;
}

void BattleClient::BeginFieldOperations() {
    if (Battle.watchMode == WatchNone) return;
    const bool field = Battle.outcome == OutcomeFieldBattle;
    try {
        // The off-screen picture is made for sieges as well as field battles. It takes the game
        // palette before its base colours are set.
        picture = std::make_unique<ZmBitMap>(kClientWidth, kClientHeight);
        if (Display.GamePalette)
            BitMap8::CopyPalette(*picture, 0, *Display.GamePalette, 0, TPalette::kEntries);
        picture->InitBaseColors();
    } catch (const std::bad_alloc&) {
        // Without the picture Paint writes the texts alone, and no board is created below.
        picture.reset();
        MessageBox(nullptr, "BeginFieldOperations() No1", "構築ｴﾗｰ", MB_OK);
    }
    // A siege needs none of the panel pictures or the board.
    if (!field) return;
    try {
        for (int i = 0; i < 6; ++i)
            if (kPanelPictureIds[i])
                panelPictures[i] = std::make_unique<BitMap8>(kPanelPictureIds[i]);
        // The board is built on the picture, which must therefore exist first and stay alive as
        // long as the board does.
        if (picture) board = std::make_unique<McAfp>(*picture);
        combatantPanel = std::make_unique<BitMap8>(std::string(".\\GF\\BattleBd.bmp"));
    } catch (const BitmapError&) {
        MessageBox(nullptr, "BeginFieldOperations() No2", "構築ｴﾗｰ", MB_OK);
    }
    SetBattleViewMode(ViewBoardOnly);
    ShowBattleButtonGroup(ButtonsHidden);
}

bool BattleClient::LoadFieldBackground(const std::string& file) {
    // The old background goes before the new one is read, so after a failed load there is none and
    // Paint leaves that step out.
    fieldBackground.reset();
    try {
        fieldBackground = std::make_unique<BitMap8>(file);
    } catch (const BitmapError&) {
        return false;
    }
    return true;
}

void BattleClient::FreeBattleBoard() {
    if (Battle.watchMode == WatchNone) return;
    // Just the background and the board are dropped; the picture stays, since Paint still uses it
    // for the siege view.
    fieldBackground.reset();
    board.reset();
}

void BattleClient::ShowSiegeView() {
    if (Battle.watchMode == WatchNone) return;
    // The siege view fits a siege, a defender who withdrew and a fallen castle. After any other
    // outcome the window keeps its present view.
    if (Battle.outcome != OutcomeSiege && Battle.outcome != OutcomeDefenderWithdrew &&
        Battle.outcome != OutcomeCastleFell)
        return;
    SetBattleViewMode(ViewSiegeSummary);
    ShowBattleButtonGroup(ButtonsSiege);
}

// The picture covers the client.
bool BattleClient::EvEraseBkgnd(TDC&) {
    return true;
}

void BattleClient::Paint(TDC& dc, bool, TRect&) {
    if (viewMode == ViewNothing) return;
    if (Display.GamePalette) {
        // The palette is selected and realised before any drawing, so that the picture's colours
        // map to the right entries.
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    if (picture) {
        // With panels showing, the field is limited to the band between them: it starts at 68 and
        // is 302 high, ending at 370, where the lower row begins.
        if (fieldBackground && viewMode == ViewFieldWithPanels)
            picture->BlitKeyed(0, 68, *fieldBackground, 0, 68, 634, 302, 0);
        if (fieldBackground && viewMode == ViewBoardOnly)
            picture->Blit(0, 0, *fieldBackground, 0, 0, 0, 0);
        // The board is drawn after the background, which would otherwise cover the units.
        if (board && (viewMode == ViewFieldWithPanels || viewMode == ViewBoardOnly))
            board->DrawBattleBoard();
        // The composed picture reaches the screen in one go. Texts follow on the device itself, so
        // they lie on top and are not kept in the picture.
        picture->Draw(dc);
    }
    dc.SetBkMode(TRANSPARENT);
    if (viewMode == ViewFieldWithPanels) PaintPanels(dc);
    if (viewMode == ViewSiegeSummary) PaintSiegeSummary(dc);
}

void BattleClient::PaintPanels(TDC& dc) {
    if (Display.FontSmall) dc.SelectFont(*Display.FontSmall);
    for (int i = 0; i < 10; ++i) {
        // Panels 0 to 4 form the upper row and 5 to 9 the lower one: panel 7 is at x = 254, y =
        // 370.
        const int x = (i % 5) * 127, y = i < 5 ? 0 : 370;
        const Caption& c = unitCaptions[i];
        dc.SetTextColor(c.colour);
        dc.TextOut(x + 8, y + 7, c.text[0]);
        dc.SetTextColor(TColor::Black());
        dc.TextOut(x + 8, y + 36, c.text[1]);
        dc.TextOut(x + 8, y + 50, c.text[2]);
    }
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetTextColor(TColor::Black());
    for (int i = 0; i < 2; ++i) {
        const int y = i == 0 ? 0 : 370;
        dc.TextOut(8, y + 24, sideCaptions[i].text[0]);
        dc.TextOut(130, y + 16, sideCaptions[i].text[1]);
        dc.TextOut(130, y + 38, sideCaptions[i].text[2]);
    }
}

void BattleClient::PaintSiegeSummary(TDC& dc) {
    for (int k = 0; k < 3; ++k) {
        // Defenders fill the three boxes at the upper right, attackers those at the lower left,
        // each 60 below the last.
        PaintCorpsSummary(dc, Battle.defenderSide, k, 275, 5 + 60 * k);
        PaintCorpsSummary(dc, Battle.attackerSide, k, 10, 217 + 60 * k);
    }
    PaintCastleSummary(dc);
    PaintMessageLines(dc);
    // Gold and siege costs appear only for an attacking player. The range test guards the Daim
    // lookup.
    if (AttackerSide().house == SysDat.playerHouse && SysDat.playerHouse < kDaimCount) {
        char text[16];
        std::snprintf(text, sizeof text, "%6ld", long(Daim[SysDat.playerHouse].gold));
        if (Display.FontLarge) dc.SelectFont(*Display.FontLarge);
        dc.SetTextColor(TColor::White());
        dc.TextOut(128, 154, text);
        if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
        dc.TextOut(462, 250, std::to_string(SiegeTableValue()));
        dc.TextOut(534, 250, std::to_string(SiegeCost(Battle.attackerSide)));
    }
}

void BattleClient::PaintCorpsSummary(TDC& dc, int side, int group, int x, int y) {
    const BattleUnit* units = &Battle.units[side][4 * group];
    // A group without a leader leaves its box blank, even if another slot were filled.
    if (units[0].general == -1) return;
    const uint16_t corps = Busyo[units[0].general].corps;
    char line[96];
    std::snprintf(line, sizeof line, "%12s 軍団 戦意 %3d 軍事 %2d 知謀 %2d",
                  BattleGeneralName(units[0].general).c_str(), units[0].morale,
                  GetCorpsMilitary(corps), GetCorpsIntellect(corps));
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    // Red marks a commander whose morale is gone; further down it marks a killed general.
    dc.SetTextColor(units[0].morale == 0 ? TColor(255, 0, 0) : TColor::White());
    dc.TextOut(x + 2, y + 1, line);
    if (Display.FontSmall) dc.SelectFont(*Display.FontSmall);
    for (int m = 0; m < 4; ++m) {
        const BattleUnit& u = units[m];
        if (u.general == -1) continue;
        std::snprintf(line, sizeof line, "%12s %4d", BattleGeneralName(u.general).c_str(),
                      u.soldiers * 10);
        dc.SetTextColor(u.fate == 2 ? TColor(255, 0, 0) : TColor::White());
        // Members run down first and then across: member 1 is below member 0, and member 3 lies at
        // x + 192, y + 38.
        dc.TextOut(x + 48 + 144 * (m / 2), y + 24 + 14 * (m % 2), line);
    }
}

void BattleClient::PaintCastleSummary(TDC& dc) {
    const SiroData& siro = Siro[Battle.castle];
    const std::string house = BattleSideHouseText(Battle.defenderSide);
    char text[48];
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetTextColor(TColor::White());
    // The name is cut at 7 bytes because the field need not end in a zero.
    std::snprintf(text, sizeof text, "%6s城 %s家",
                  std::string(siro.name, strnlen(siro.name, 7)).c_str(), house.c_str());
    dc.TextOut(12, 104, text);
    std::snprintf(text, sizeof text, "+%2d", siro.terrain);
    dc.TextOut(232, 104, text);
    std::snprintf(text, sizeof text, "%2d", siro.level);
    dc.TextOut(40, 121, text);
    std::snprintf(text, sizeof text, "%3d", siro.provisions);
    dc.TextOut(160, 121, text);
    std::snprintf(text, sizeof text, "%3d", siro.town);
    dc.TextOut(224, 121, text);
}

void BattleClient::PaintMessageLines(TDC& dc) {
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetTextColor(TColor::White());
    const bool both = !messageLines[0].empty() && !messageLines[1].empty();
    for (int i = 0; i < 2; ++i) {
        const std::string& line = messageLines[i];
        if (line.empty()) continue;
        // Two lines stand side by side at fixed places. A single one is centred on 321, counting 8
        // pixels a byte: 20 bytes start at 241.
        const int x = both ? (i == 0 ? 60 : 300) : 321 - 4 * int(line.size());
        dc.TextOut(x, 190, line);
    }
}

bool BattleClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    if (id == IdAllAdvance || id == IdAllPullBack) {
        OrderAllMove(id == IdAllAdvance ? OrderAdvance : OrderPullBack);
        return true;
    }
    if (id == IdAllRetreat) {
        OrderAllRetreat();
        return true;
    }
    if (id == IdReserveSortie) {
        SendReserveSortie();
        return true;
    }
    if (id == IdForceList) {
        ShowForceList();
        return true;
    }
    if (id == IdEndOrders) {
        // Ending the orders just clears the flag; the battle step that waits on it goes on from
        // there.
        Battle.playerTurn = 0;
        return true;
    }
    if (id >= IdSiegeStorm && id <= IdSiegeRetreat) {
        // The button order differs from the order numbers, hence the table: the second siege
        // button stores 2. The id range must not outgrow its four entries.
        siegeOrder = kSiegeOrders[id - IdSiegeStorm];
        return true;
    }
    return ZmClient::EvCommand(id, control, notifyCode);
}

// Every unit of the player's side that may move does, with one sound for all.
void BattleClient::OrderAllMove(int order) {
    // The buttons stay off until the end, so no second order can start while the units move.
    DisableBattleButtons();
    // Effects of the single units are switched off for the loop and must be switched on again
    // after it, or later single orders would stay without them.
    PerUnitEffects = 0;
    for (int p = 0; p < 6; ++p) {
        BattleUnit* u = UnitAt(0, p);
        if (!u) continue;
        // Asked afresh for each unit right before it moves, because the units moved earlier in the
        // loop have changed the board.
        GetUnitOrderOptions(UnitCode(0, p));
        if (Battle.orderEnabled[order]) continue;
        ExecuteUnitOrder(this, UnitCode(0, p), order);
        // The detached unit carries out the order but gains no morale.
        if (p == 5) continue;
        // Advancing with military 65 gains 3. Pulling back with a random part of 50 and moraleGain
        // 40 gives 100 * 40 / 200 + 1 = 21; the added 1 means that pulling back gains at least a
        // point. Either way maxMorale is the ceiling.
        const int gain = order == OrderAdvance ? Busyo[u->general].military / 20
                                               : (50 + RandomUpTo(100)) * u->moraleGain / 200 + 1;
        u->morale = int16_t(std::min<int>(u->maxMorale, u->morale + gain));
        UpdateUnitPanel(0, p);
    }
    PerUnitEffects = 1;
    RedrawBattleBoard(true);
    PlayBattleSound(6);
    // Tested after all units have moved, and only while the player's turn is still running.
    if (Battle.playerTurn == 1) CheckFieldBattleEnd(this);
    UpdateBattleButtons();
}

void BattleClient::SendReserveSortie() {
    DisableBattleButtons();
    // Reset before the chooser opens, so that a value other than -1 afterwards can only come from
    // this choice. Without one the board is not redrawn.
    Settings.PickResultCell = -1;
    auto* chooser = new SelUnit(this, "予備出陣");
    chooser->Execute();
    delete chooser;
    if (Settings.PickResultCell != -1) RedrawBattleBoard(true);
    UpdateBattleButtons();
}

void BattleClient::ShowForceList() {
    // Field orders are blocked while the list is open; afterwards the buttons are worked out again
    // from the current state.
    DisableBattleButtons();
    auto* list = new ForcePalette(this, "戦力一覧");
    list->Execute();
    delete list;
    UpdateBattleButtons();
}

void BattleClient::OrderAllRetreat() {
    DisableBattleButtons();
    McSelectYN question(this, "確認");
    question.SetText("全軍退却します", 309, 310, 311, 312);
    const int answer = question.Execute();
    question.Destroy();
    if (answer == 1) {
        // Clearing the turn flag ends the player's orders, and the outcome tells the battle steps
        // who left. Side 0 is the player's, so attackerSide 0 means that the attackers withdrew.
        // Any other answer changes nothing.
        Battle.playerTurn = 0;
        Battle.outcome =
            Battle.attackerSide == 0 ? OutcomeAttackerWithdrew : OutcomeDefenderWithdrew;
    }
    UpdateBattleButtons();
}

void BattleClient::EvLButtonUp(uint32_t, TPoint p) {
    // The release of the button counts, not the press, and one that arrives without a capture is
    // dropped. The right button works the same way.
    if (leftCapture) leftPoint = p;
}

void BattleClient::EvRButtonUp(uint32_t, TPoint p) {
    if (rightCapture) rightPoint = p;
}

void BattleClient::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    // F4 is held back so that Alt+F4 cannot close the window in the middle of a battle. The frame
    // filters it too, since either window may receive the key.
    if (key != VK_F4) ZmClient::EvSysKeyDown(key, repeatCount, flags);
}

BattlePalette::BattlePalette(TWindow* parent, const std::string& caption)
    : TFloatingFrame(parent, caption), client(new BattleClient(this)) {
    SetClientWindow(client);
    // The style is replaced, not extended: without a system menu the caption has no close box, and
    // the window lasts until the battle ends it.
    Attr.Style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
    Attr.ExStyle |= WS_EX_TOOLWINDOW;
    SetFlag(wfKeepOnDesktop);
}

bool BattlePalette::Create() {
    WindowPos& saved = Settings.PalettePos[PosBattle];
    // A stored position of 0, 0 counts as none, and the window then opens at the parent's top left
    // corner. As saved is a reference, that corner goes into the settings at once.
    if (saved.x == 0 && saved.y == 0 && parent) {
        const TPoint p = parent->GetWindowRect().TopLeft();
        saved = {p.x, p.y};
    }
    Attr.X = saved.x;
    Attr.Y = saved.y;
    return TFloatingFrame::Create();
}

void BattlePalette::EvMove(TPoint clientOrigin) {
    TFloatingFrame::EvMove(clientOrigin);
    // The outer corner is stored rather than the client origin passed in, because Create uses the
    // value as the frame's position. Storing the origin would shift the window at each opening.
    const TRect r = GetWindowRect();
    Settings.PalettePos[PosBattle] = {r.left, r.top};
}

void BattlePalette::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TFloatingFrame::EvSysKeyDown(key, repeatCount, flags);
}

void BattlePalette::ResizeClient(int width, int height) {
    const TRect r = GetWindowRect();
    const TRect in = FrameInsets();
    // The size asked for is the client's, so the frame's borders and caption are added; the top
    // left corner stays where it is.
    MoveWindow(r.left, r.top, width + in.left + in.right, height + in.top + in.bottom);
}

BattleClient* BattleWindow() {
    auto* frame = static_cast<BattlePalette*>(WindowSlots[SlotBattle]);
    // Null while no battle window exists, so callers have to test the result as DrawUnitCard does.
    return frame ? frame->Client() : nullptr;
}
