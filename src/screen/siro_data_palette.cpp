/*
 * Composes the castle's picture, text lines and button labels from the game records, keeps them in
 * the client, and paints from that stored state. SetCastle does the reading and must come before
 * the window is created, because SetupWindow is where labels and enabled flags reach the child
 * buttons. A click goes the other way: the button id becomes a garrison slot, the slot is looked
 * up again in the castle's record, and the corps window opens. That window sits in
 * WindowSlots[SlotCorpsInfo], is replaced on each opening and is closed when this client is
 * destroyed.
 */
#include "screen/siro_data_palette.h"

#include <cstdio>
#include <cstring>

#include "app/widgets/mbutton.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/ui/message_box.h"
#include "screen/gun_data_palette.h"

namespace {

constexpr size_t kTextBytes = 160;
// The buttons have to fit these sizes: three of 24 rows from y 156 end at 228 of 229, and 2 + 256
// leaves two pixels at the right.
constexpr int kWidth = 260, kHeight = 229, kBackgroundTop = 98;
constexpr int kButtonX = 2, kFirstButtonY = 156, kButtonW = 256, kButtonH = 24;
constexpr int kButtonFace = 285, kPressedFace = 286;
const char kBackgroundPath[] = ".\\Gf\\SDataBg.bmp";
const char kEmptySlot[] = "------------------ --- --   ";
// The order is that of the SetLine calls in SetCastle: name and owner, level, terrain, town,
// provisions, soldiers, guns.
const TPoint kLineAt[SiroDataClient::kLines] = {{4, 100},   {30, 118}, {220, 100}, {202, 118},
                                                {148, 118}, {90, 136}, {210, 136}};

// The first member counts as the commander. An index outside the table gives an empty name, and
// strnlen stops at 12 bytes because a full name field may have no terminator.
std::string CommanderName(const GunData& corps) {
    const uint16_t g = corps.members[0];
    if (g >= kBusyoCount) return {};
    return std::string(Busyo[g].name, strnlen(Busyo[g].name, 12));
}

// The vassal flag is tested first, so a corps that is both vassal and lent shows the vassal mark.
const char* CorpsMark(const GunData& corps) {
    if (corps.flags & kCorpsVassal) return "臣";
    if (corps.lentBy != kNoHouse) return "援";
    return "  ";
}

// The slot is emptied before the delete, so nothing that runs during destruction can find the
// dying window there.
void CloseCorpsInfo() {
    if (TWindow* w = OpenWindowAt(SlotCorpsInfo)) {
        WindowSlots[SlotCorpsInfo] = nullptr;
        delete w;
    }
}

}  // namespace

SiroDataClient::SiroDataClient(TWindow* parent)
    : ZmClient(parent, kWidth, kHeight, nullptr),
      picture(std::make_unique<BitMap8>(kWidth, kHeight)) {
    // Ids and rows rise together: ids 100, 101 and 102 lie at y 156, 180 and 204, and the handlers
    // subtract kFirstButtonId to get the slot back.
    for (int i = 0; i < kButtons; ++i)
        AddBitmapButton(kFirstButtonId + i, kButtonX, kFirstButtonY + kButtonH * i, kButtonW,
                        kButtonH, kButtonFace, kPressedFace, kButtonFace);
    if (const auto background =
            LoadPictureOrSay(kBackgroundPath, {.text = "Gf\\SDataBg.bmp no find!!",
                                               .caption = "構築ｴﾗｰ(SiroDataClient)",
                                               .type = MB_OK | MB_ICONINFORMATION})) {
        picture->Blit(0, kBackgroundTop, *background, 0, 0, 0, 0);
        // The bitmap's colour table comes from the background; SetCastle copies no colours from a
        // castle's picture.
        picture->CopyDibColors(0, *background, 0, 256);
    }
}

SiroDataClient::~SiroDataClient() {
    CloseCorpsInfo();
}

void SiroDataClient::SetCastle(int c) {
    // The number is stored even when it is out of range. Texts and picture then stay as they were,
    // and OpenCorpsInfo makes its own check before using it.
    castle = c;
    if (c < 0 || c >= kSiroCount) return;
    const SiroData& s = Siro[c];
    // The longest int has 11 characters, which makes 28 bytes with the fixed parts and the
    // terminator, so 32 are enough.
    char path[32];
    std::snprintf(path, sizeof path, ".\\GF\\SIROPIC%d.BMP", s.picture);
    if (const auto view = LoadPictureOrSay(
            path, {.text = path, .caption = "ﾌｧｲﾙｴﾗｰ", .type = MB_OK | MB_ICONINFORMATION}))
        picture->Blit(0, 0, *view, 0, 0, 0, 0);

    const std::string owner =
        s.owner == kNoHouse ? std::string("独立勢力")
                            : FormatFieldLine(kTextBytes, "%6s家", HouseHeadName(s.owner).c_str());
    const std::string name(s.name, strnlen(s.name, sizeof s.name));
    SetLine(0, FormatFieldLine(kTextBytes, "%6s城 %8s", name.c_str(), owner.c_str()));
    SetLine(1, FormatFieldLine(kTextBytes, "%2d/%2d", s.level, s.levelMax));
    SetLine(2, FormatFieldLine(kTextBytes, "+%2d", s.terrain));
    SetLine(3, FormatFieldLine(kTextBytes, "%3d/%-3d", s.town, s.townMax));
    SetLine(4, FormatFieldLine(kTextBytes, "%3d", s.provisions));
    // Soldiers and guns are shown at ten times the sum: 120 reads as 1200.
    SetLine(5, FormatFieldLine(kTextBytes, "%5u", SumCastleSoldiers(uint16_t(c)) * 10u));
    SetLine(6, FormatFieldLine(kTextBytes, "%5u", SumCastleGuns(uint16_t(c)) * 10u));

    for (int i = 0; i < kButtons; ++i) {
        const uint16_t id = s.garrison[i];
        // An id outside the corps table marks an empty slot. It must be caught before Gun is
        // indexed, and its button is disabled.
        if (id >= kGunCount) {
            SetCorpsButton(i, kEmptySlot, false);
            continue;
        }
        const GunData& corps = Gun[id];
        const std::string commander = CommanderName(corps);
        // In a castle without a house the corps is labelled as a force and carries no mark;
        // otherwise the vassal or lent mark closes the line.
        std::string label =
            s.owner == kNoHouse
                ? FormatFieldLine(kTextBytes, "%12s勢力 %3d %2d", commander.c_str(), corps.morale,
                                  corps.fatigue)
                : FormatFieldLine(kTextBytes, "%12s軍団 %3d %2d %2s", commander.c_str(),
                                  corps.morale, corps.fatigue, CorpsMark(corps));
        FormatBusyoName(label);
        SetCorpsButton(i, label, true);
    }
}

void SiroDataClient::SetLine(int index, const std::string& text) {
    if (index < 0 || index >= kLines || text.size() >= kTextBytes) return;
    lines[size_t(index)] = text;
}

// Only the stored state changes here. EvDrawItem reads the label from it at the next drawing, but
// the child's caption and enabled flag are set in SetupWindow alone.
void SiroDataClient::SetCorpsButton(int index, const std::string& text, bool enabled) {
    if (index < 0 || index >= kButtons || text.size() >= kTextBytes) return;
    buttons[size_t(index)] = {enabled, text};
}

void SiroDataClient::SetupWindow() {
    ZmClient::SetupWindow();
    for (int i = 0; i < kButtons; ++i)
        if (TWindow* b = ChildWithId(kFirstButtonId + i)) {
            b->SetCaption(buttons[size_t(i)].label);
            b->EnableWindow(buttons[size_t(i)].enabled);
        }
}

void SiroDataClient::Paint(TDC& dc, bool erase, TRect& rect) {
    // The picture covers the whole client, so it goes down before the base class paints; the other
    // way round it would hide that work.
    picture->Draw(dc);
    ZmClient::Paint(dc, erase, rect);
}

// Erasing first would only flicker, since Paint fills the client with the picture.
bool SiroDataClient::EvEraseBkgnd(TDC&) {
    return false;
}

void SiroDataClient::PaintTexts(TDC& dc) {
    dc.SetTextColor(TColor::White());
    for (int i = 0; i < kLines; ++i) dc.TextOut(kLineAt[i].x, kLineAt[i].y, lines[size_t(i)]);
}

void SiroDataClient::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    // The base class draws the button first, and the label then goes over it, 16 pixels in and 4
    // down.
    ZmClient::EvDrawItem(ctrlId, draw);
    const int i = int(ctrlId) - kFirstButtonId;
    if (i < 0 || i >= kButtons || !draw.hDC) return;
    TDC& dc = *draw.hDC;
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White());
    dc.TextOut(draw.rcItem.left + 16, draw.rcItem.top + 4, buttons[size_t(i)].label);
}

bool SiroDataClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    const int i = int(id) - kFirstButtonId;
    if (i < 0 || i >= kButtons || notifyCode != BN_CLICKED)
        return ZmClient::EvCommand(id, control, notifyCode);
    OpenCorpsInfo(i);
    return true;
}

void SiroDataClient::OpenCorpsInfo(int slot) {
    if (castle < 0 || castle >= kSiroCount) return;
    // The slot is read from the record again, not from the label, so a corps that has left since
    // SetCastle is not opened. The caller has already limited slot to the button range.
    const uint16_t corps = Siro[castle].garrison[slot];
    if (corps >= kGunCount) return;
    CloseCorpsInfo();
    auto* palette = new GunDataPalette(this, "軍団情報");
    WindowSlots[SlotCorpsInfo] = palette;
    // The corps is set before Create, the same order SetCastle needs in this window.
    palette->Client()->SetCorps(corps);
    palette->Create();
}

SiroDataPalette::SiroDataPalette(TWindow* parent, const std::string& title)
    : ZmPalette(parent, title, nullptr, Settings.SiroDataPaletteOpen,
                Settings.PalettePos[PosSiroData]),
      client(new SiroDataClient(nullptr)) {
    SetClientWindow(client);
}

TPoint SiroDataPalette::DefaultPosition() const {
    // The stored position of the province report is used only while its open flag is set.
    if (Settings.KuniInfoPaletteOpen) {
        const WindowPos& p = Settings.PalettePos[PosKuniInfo];
        return {p.x, p.y};
    }
    return ZmPalette::DefaultPosition();
}
