/*
 * Shows a house report as three painted lines and lets four buttons recolour the map or close the
 * window. The fourth line is never painted; it goes to the message line with the name of the
 * current colouring added. Lines and the vassal flag are expected before the window is created,
 * because SetupWindow uses both.
 */
#include "screen/daimyo_info_window.h"

#include "app/widgets/mbutton.h"
#include "data/castle_relations.h"
#include "platform/gfx/dc.h"
#include "platform/ui/button.h"
#include "screen/intel_commands.h"
#include "screen/message_line.h"

namespace {

constexpr size_t kLineBytes = 160;
const BackgroundFile kBackground{".\\Gf\\DInfoBg.bmp", "Gf\\DInfoBg.bmp", "No file find!!"};
enum : int { IdOwn = 100, IdAllied = 101, IdVassals = 102, IdEnd = 103 };
// These faces replace 255 and 256 on the IdVassals button when the house has an overlord.
constexpr int kOverlordNormalFace = 445;
constexpr int kOverlordPressedFace = 446;

}  // namespace

DaimInfoClient::DaimInfoClient(TWindow* parent) : ZmClient(parent, 624, 88, &kBackground) {
    AddBitmapButton(IdOwn, 220, 64, 100, 24, 251, 252)->SetCaption("自国領");
    AddBitmapButton(IdAllied, 324, 64, 100, 24, 253, 254)->SetCaption("同盟国");
    AddBitmapButton(IdVassals, 428, 64, 100, 24, 255, 256)->SetCaption("従属国");
    AddBitmapButton(IdEnd, 116, 64, 100, 24, 249, 250)->SetCaption("終了");
}

void DaimInfoClient::SetDaimInfoLine(int line, const std::string& text) {
    if (line < 0 || line > 3 || text.size() >= kLineBytes) return;
    lines[line] = text;
    if (created) Invalidate(false);
}

void DaimInfoClient::SetupWindow() {
    ZmClient::SetupWindow();
    created = true;
    ShowMessage(lines[3] + "   [自国領]");
    // The constructor gave the button the vassal caption because the flag was not known yet; here
    // it is changed for a house with an overlord.
    if (TWindow* b = ChildWithId(IdVassals))
        static_cast<TButton*>(b)->SetCaption(vassal ? "主家国" : "従属国");
}

void DaimInfoClient::PressButton(int id) {
    switch (id) {
        case IdOwn:
            ColourProvincesByShare(kAllegianceOwn);
            ShowMessage(lines[3] + "   [自国領]");
            break;
        case IdAllied:
            ColourProvincesByShare(kAllegianceAllied);
            ShowMessage(lines[3] + "   [同盟国]");
            break;
        case IdVassals:
            // The same colouring serves vassals and overlord; only the caption differs.
            ColourProvincesByShare(kAllegianceSameCamp);
            ShowMessage(lines[3] + (vassal ? "   [主家国]" : "   [従属国]"));
            break;
        case IdEnd:
            CloseWindow();
            break;
        default:
            break;
    }
}

bool DaimInfoClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    if (id < uint32_t(IdOwn) || id > uint32_t(IdEnd))
        return ZmClient::EvCommand(id, control, notifyCode);
    // Other notifications of these four buttons are swallowed without effect.
    if (notifyCode == BN_CLICKED) PressButton(int(id));
    return true;
}

void DaimInfoClient::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    if (ctrlId == uint32_t(IdVassals) && vassal)
        DrawBitmapButton(draw, kOverlordNormalFace, kOverlordPressedFace);
    else
        ZmClient::EvDrawItem(ctrlId, draw);
}

void DaimInfoClient::PaintTexts(TDC& dc) {
    dc.SetTextColor(TColor(0, 0, 0));
    for (int i = 0; i < 3; ++i) dc.TextOut(0, 20 * i, lines[i]);
}

DaimInfoPalette::DaimInfoPalette(TWindow* parent)
    : ZmPalette(parent, "大名情報", nullptr, Settings.DaimInfoPaletteOpen,
                Settings.PalettePos[PosDaimInfo]),
      client(new DaimInfoClient(nullptr)) {
    Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    // The base is built without a client, because the client member is initialised only after it;
    // the two are joined here.
    SetClientWindow(client);
}

DaimInfoPalette::~DaimInfoPalette() {
    WindowSlots[SlotDaimInfo] = nullptr;
}
