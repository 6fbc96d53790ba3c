/*
 * Owns the fonts, palette and pictures that the rest of the program reaches through Display and
 * Settings, and drives the game from the framework's idle calls. The constructor registers the
 * window builders, loads the resources and creates the main map; the destructor takes the shared
 * pointers back. Game steps run only between Create and Destroy, tracked by one flag. Menu
 * commands and wallpaper painting are handled here first, with the framework as fallback. Closing
 * has two roads: a normal one that may ask or refuse, and a fatal one that cannot be refused.
 */
#include "app/zm_mdi_client.h"

#include <exception>
#include <stdexcept>

#include "app/menu_commands.h"
#include "app/quit_question.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_app.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "media/sound_cues.h"
#include "platform/files/resources.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/palette.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/message_box.h"
#include "screen/daim_palette.h"
#include "screen/kuni_palette.h"
#include "screen/main_map.h"
#include "screen/message_line.h"
#include "screen/sub_cmd_palette.h"
#include "screen/sub_map.h"
#include "screen/year_palette.h"
#include "turn/game_step.h"

namespace {

// The eight base colours the drawing primitives look up as colours 0-7.
const PALETTEENTRY kBaseColours[8] = {
    {0, 0, 0, PC_NOCOLLAPSE},       {0, 0, 192, PC_NOCOLLAPSE},     {208, 80, 80, PC_NOCOLLAPSE},
    {240, 160, 192, PC_NOCOLLAPSE}, {64, 144, 64, PC_NOCOLLAPSE},   {0, 208, 208, PC_NOCOLLAPSE},
    {208, 208, 0, PC_NOCOLLAPSE},   {255, 255, 255, PC_NOCOLLAPSE},
};
constexpr int kCarrierColours = 146;
// Bitmap resource of wallpaper pattern 0; pattern 3 is resource 81.
constexpr int kFirstWallpaper = 78;
constexpr const char* kCommonBackground = ".\\GF\\CmnBg.bmp";

// 256 entries: the carrier picture's 146 colours, the base colours, black.
std::unique_ptr<TPalette> BuildGamePalette() {
    TDib carrier;
    if (LoadBitmapResource(1, carrier) != BmpStatus::Ok)
        throw std::runtime_error("bitmap resource 1");
    PALETTEENTRY entries[TPalette::kEntries];
    // Black first, so entries 154 to 255, and any the carrier is too short to fill, have a defined
    // colour.
    for (auto& e : entries) e = {0, 0, 0, PC_NOCOLLAPSE};
    const auto& colours = carrier.Colors();
    for (int i = 0; i < kCarrierColours && i < int(colours.size()); ++i)
        entries[i] = {colours[i].r, colours[i].g, colours[i].b, PC_NOCOLLAPSE};
    // The base colours sit at 146 to 153 even if the carrier has fewer colours, so base colour 2
    // is entry 148.
    for (int i = 0; i < 8; ++i) entries[kCarrierColours + i] = kBaseColours[i];
    return std::make_unique<TPalette>(entries, TPalette::kEntries);
}

}  // namespace

TZmMDIClient::TZmMDIClient() {
    Settings.EventPicturePos = 0;
    // Registered here because BuildWindowInSlot returns null for a slot without a builder, and
    // ReopenWindows would then leave the palette out.
    SetWindowBuilder(SlotMessage, OpenPalette<MsgPalette>);
    SetWindowBuilder(SlotDaim, OpenPalette<DaimPalette>);
    SetWindowBuilder(SlotKuni, OpenPalette<KuniPalette>);
    SetWindowBuilder(SlotYear, OpenPalette<YearPalette>);
    SetWindowBuilder(SlotSubMapFrame, OpenSubMap);
    SetWindowBuilder(SlotSubCmd, OpenPalette<McSubCmdPalette>);
    try {
        fontLarge = std::make_unique<TFont>("ＭＳ ゴシック", 20, 400, true);
        fontNormal = std::make_unique<TFont>("ＭＳ ゴシック", 16, 400, true);
        fontSmall = std::make_unique<TFont>("ＭＳ ゴシック", 12, 400, true);
        palette = BuildGamePalette();
        Display.WallpaperPattern = 0;
        wallpaper = std::make_unique<BitMap8>(kFirstWallpaper);
        BitMap8::CopyPalette(*wallpaper, 0, *palette, 0, TPalette::kEntries);
        // The shared pointers in Display are filled only after this block, so the map's
        // constructor cannot count on this client's fonts or palette being there yet.
        auto* map = new McMainMap(*this, "全国地図");
        Settings.MainMapFrame = map;
        WindowSlots[SlotMainMap] = map->Client();
    } catch (const std::exception&) {
        // A font, the palette's carrier or a picture that cannot be read, or no memory.
        MessageBox(nullptr, "構築に失敗しました", "ZMMDICLIENTｺﾝｽﾄﾗｸﾀ", MB_OK);
        throw std::runtime_error("the MDI client could not be built");
    }
    // Display borrows these pointers; the client's members keep ownership, and the destructor sets
    // them to null before the members are freed.
    Display.FontLarge = fontLarge.get();
    Display.FontNormal = fontNormal.get();
    Display.FontSmall = fontSmall.get();
    Display.GamePalette = palette.get();
    commonBackground = LoadPictureOrSay(
        kCommonBackground, {.text = kCommonBackground, .caption = "Error!!(ZMMDICLIENTｺﾝｽﾄﾗｸﾀ)"});
    // Unlike the resources above, this picture may be missing: the client is still built, and
    // dialogs that wanted it skip their background.
    if (commonBackground) {
        BitMap8::CopyPalette(*commonBackground, 0, *palette, 0, TPalette::kEntries);
        Settings.CommonBackground = commonBackground.get();
    }
}

TZmMDIClient::~TZmMDIClient() {
    // Does nothing if the window is already gone, so an earlier Destroy, as on the fatal road,
    // does no harm. It runs while the fonts and pictures still exist.
    Destroy();
    Settings.CommonBackground = nullptr;
    Settings.MainMapFrame = nullptr;
    WindowSlots[SlotMainMap] = nullptr;
    Display.FontLarge = Display.FontNormal = Display.FontSmall = nullptr;
    Display.GamePalette = nullptr;
}

bool TZmMDIClient::PreProcessMsg(Message& msg) {
    // The notification is acted on here and still passed on to the framework.
    if (msg.code == MM_MCINOTIFY) OnMciNotify(msg.wParam, msg.lParam);
    return TMDIClient::PreProcessMsg(msg);
}

bool TZmMDIClient::Create() {
    if (!TMDIClient::Create()) return false;
    // Lets IdleAction run game steps; a failed creation leaves it unset.
    created = true;
    return true;
}

void TZmMDIClient::Destroy(int retVal) {
    if (!IsWindow()) return;
    // Sound is stopped while the window still exists, and the early return above keeps a second
    // call from repeating it.
    StopAllSound();
    TMDIClient::Destroy(retVal);
    created = false;
}

bool TZmMDIClient::IdleAction(long idleCount) {
    const bool more = TMDIClient::IdleAction(idleCount);
    if (!created) return more;
    // The game step stands on the left on purpose: with the operands swapped, the || would skip it
    // whenever the framework reports more work. Idle calls go on if either side wants them.
    return RunGameStep(this) || more;
}

bool TZmMDIClient::EvEraseBkgnd(TDC& dc) {
    // A wallpaper covers the whole area in Paint; only the plain pattern erases.
    return Display.WallpaperPattern == -1 ? TMDIClient::EvEraseBkgnd(dc) : false;
}

void TZmMDIClient::Paint(TDC& dc, bool erase, TRect& rect) {
    TMDIClient::Paint(dc, erase, rect);
    // The plain pattern has no picture, and its background was already erased by the framework.
    if (Display.WallpaperPattern == -1 || !wallpaper) return;
    dc.SelectPalette(*palette);
    dc.RealizePalette();
    const TRect client = GetClientRect();
    const int w = wallpaper->Width(), h = wallpaper->Height();
    // Guards the divisions below against a picture without a size.
    if (w <= 0 || h <= 0) return;
    // Rows and columns up to the quotient inclusive, so partial tiles fill the edges.
    for (int row = 0; row <= client.Height() / h; ++row)
        for (int col = 0; col <= client.Width() / w; ++col)
            dc.StretchDIBits(col * w, row * h, w, h, 0, 0, w, h, *wallpaper);
}

bool TZmMDIClient::EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) {
    // The framework sees only the commands that RunMenuCommand declines.
    return RunMenuCommand(*this, id) || TMDIClient::EvCommand(id, control, notifyCode);
}

void TZmMDIClient::EvCommandEnable(TCommandEnabler& ce) {
    if (!EnableMenuCommand(ce)) TMDIClient::EvCommandEnable(ce);
}

// Pattern -1 means no picture. Choosing the current pattern again returns early, without reloading
// or repainting.
void TZmMDIClient::SetWallpaper(int pattern) {
    if (Display.WallpaperPattern == pattern) return;
    wallpaper.reset();
    if (pattern != -1) {
        wallpaper = std::make_unique<BitMap8>(kFirstWallpaper + pattern);
        // A freshly loaded picture carries its own colours, so the game palette is copied in each
        // time, as in the constructor.
        BitMap8::CopyPalette(*wallpaper, 0, *palette, 0, TPalette::kEntries);
    }
    Display.WallpaperPattern = pattern;
    Invalidate(true);
}

bool TZmMDIClient::EvQueryNewPalette() {
    // Realising the game palette never changes an entry on a true-colour desktop.
    TClientDC dc(*this);
    dc.SelectPalette(*palette);
    // RealizePalette returns how many entries changed; zero means that what is on screen is still
    // right and no repaint is needed.
    if (dc.RealizePalette() == 0) return false;
    Invalidate();
    return true;
}

void TZmMDIClient::EvPaletteChanged(WindowId changer) {
    // Answering its own change would realise the palette again for nothing.
    if (changer != GetHandle()) EvQueryNewPalette();
}

// With ConfirmQuit off, the child windows alone decide. Otherwise the question comes up only when
// they agree, input is enabled, no command is running and the command palette is open; in every
// other state the close is refused.
bool TZmMDIClient::CanClose() {
    const bool children = TMDIClient::CanClose();
    if (!Settings.ConfirmQuit) return children;
    if (children && Settings.InputEnabled && Settings.CurrentCommand == -1 &&
        Settings.CmdPaletteOpen)
        return AskQuitQuestion(this);
    // The error sound marks just one refusal, that of a running command; the others are silent.
    if (Settings.CurrentCommand != -1) PlaySoundEffect(kEffectError);
    return false;
}

// The normal road goes through CloseWindow. The fatal one destroys the windows directly, so
// CanClose and its question are bypassed.
void TZmMDIClient::CloseSelf(bool fatal) {
    if (!fatal) {
        CloseWindow();
        return;
    }
    // Nothing may refuse here: the client goes, then the frame and the program.
    Destroy();
    // The application then closes help if needed and destroys the main frame.
    if (TZmApp* app = Settings.TheApp) app->EndWithoutAsking();
}
