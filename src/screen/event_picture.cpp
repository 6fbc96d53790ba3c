/*
 * Shows the picture of one event in a popup frame. EvPalette makes or adopts an EvClient and works
 * out where the frame goes from the saved message-line settings. Once its window exists, the
 * client reads its BMP, keeps a copy and puts that copy's colours into the shared game palette,
 * which Paint then realizes before drawing. If the file cannot be read, a title line is drawn
 * instead.
 */
#include "screen/event_picture.h"

#include <cstdio>

#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"

// The index is the event number, which is not the number in the file name: index 11 is E13.BMP,
// and E14.BMP comes last at 25. Inserting a row would shift the events after it.
const EventPictureRow EventPictureTable[kEventPictureCount] = {
    {".\\EVENT\\E1.BMP", "大地震発生！！"},
    {".\\EVENT\\E2.BMP", "大雨"},
    {".\\EVENT\\E3.BMP", "旱魃"},
    {".\\EVENT\\E4.BMP", "台風"},
    {".\\EVENT\\E5.BMP", "大雪"},
    {".\\EVENT\\E6.BMP", "凶作"},
    {".\\EVENT\\E7.BMP", "豊作"},
    {".\\EVENT\\E8.BMP", "飢饉"},
    {".\\EVENT\\E9.BMP", "疫病"},
    {".\\EVENT\\E10.BMP", "百姓一揆"},
    {".\\EVENT\\E11.BMP", "一向一揆"},
    {".\\EVENT\\E13.BMP", "鉱山発見"},
    {".\\EVENT\\E16.BMP", "南蛮貿易"},
    {".\\EVENT\\E17.BMP", "築城法の改善"},
    {".\\EVENT\\E18.BMP", "朝廷からの使者"},
    {".\\EVENT\\E19.BMP", "将軍の御動座"},
    {".\\EVENT\\E20.BMP", "武将の謀反"},
    {".\\EVENT\\E20_1.BMP", "名医の来訪"},
    {".\\EVENT\\E23.BMP", "臣従大名の離反"},
    {".\\EVENT\\E24.BMP", "従属大名の独立"},
    {".\\EVENT\\E25.BMP", "御家再興"},
    {".\\EVENT\\E25_1.BMP", "御家騒動"},
    {".\\EVENT\\E26.BMP", "剣豪の来訪"},
    {".\\EVENT\\E27.BMP", "兵法の講義"},
    {".\\EVENT\\E28.BMP", "明・南蛮の新知識"},
    {".\\EVENT\\E14.BMP", "廃鉱"},
};

EvClient::EvClient(TWindow* parent, int eventNumber_)
    : ZmClient(parent, kEventPictureWidth, kEventPictureHeight, nullptr),
      eventNumber(eventNumber_) {}

EvClient::~EvClient() = default;

bool EvClient::Create() {
    // Loading waits for the window to exist. A picture that cannot be read does not make Create
    // fail.
    if (!ZmClient::Create()) return false;
    LoadPicture();
    return true;
}

void EvClient::LoadPicture() {
    // A number outside the table leaves both picture and text empty, so Paint adds nothing.
    if (eventNumber < 0 || eventNumber >= kEventPictureCount) return;
    const EventPictureRow& row = EventPictureTable[eventNumber];
    try {
        const BitMap8 file(row.path);
        picture = std::make_unique<BitMap8>(kEventPictureWidth, kEventPictureHeight);
        picture->Blit(0, 0, file, 0, 0, 0, 0);
        picture->CopyDibColors(0, file, 0, kEventPaletteCount);
    } catch (const BitmapError&) {
        // Whichever step threw, no half-filled picture may stay, since Paint would draw it under
        // the text.
        picture.reset();
        char line[160];
        std::snprintf(line, sizeof line, "ｲﾍﾞﾝﾄ [%s]", row.title);
        text = line;
        return;
    }
    if (!Display.GamePalette) return;
    PALETTEENTRY entries[kEventPaletteCount];
    // Picture colours 0-63 become game palette entries 160-223. PC_NOCOLLAPSE asks for an own
    // system palette slot instead of a match to an existing colour.
    for (int i = 0; i < kEventPaletteCount; ++i) {
        const TColor c = picture->GetColor(i);
        entries[i] = {c.r, c.g, c.b, PC_NOCOLLAPSE};
    }
    Display.GamePalette->SetPaletteEntries(kEventPaletteFirst, kEventPaletteCount, entries);
}

void EvClient::Paint(TDC& dc, bool, TRect&) {
    if (Display.GamePalette) {
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    if (picture) picture->Draw(dc);
    if (!text.empty()) dc.TextOut(0, 0, text);
}

EvPalette::EvPalette(TWindow* parent, int eventNumber, const std::string& title, EvClient* client_)
    : TFrameWindow(parent, title, client_ ? client_ : new EvClient(nullptr, eventNumber), true),
      client(static_cast<EvClient*>(GetClientWindow())) {
    Attr.Style = WS_POPUP | WS_DLGFRAME | WS_VISIBLE;
    SetFlag(wfKeepOnDesktop);
    const TRect in = NonClientInsets();
    const int height = kEventPictureHeight + in.top + in.bottom;

    TPoint base;
    int offset = 0;
    const WindowPos& msg = Settings.PalettePos[PosMessage];
    // A saved position of 0, 0 counts as none, and the parent's corner is used.
    if (msg.x == 0 && msg.y == 0) {
        if (parent) base = parent->GetWindowRect().TopLeft();
    } else {
        base = {msg.x, msg.y};
        TWindow* palette = WindowSlots[SlotMessage];
        if (Settings.MsgPaletteOpen && palette) offset = palette->GetWindowRect().Height();
    }
    // 0 puts the frame at the message line, below its palette if that is open; 1 puts it above.
    // With the line at y 400 and a palette 40 high, 0 gives y 440.
    if (Settings.EventPicturePos == 0) {
        Attr.X = base.x;
        Attr.Y = base.y + offset;
    } else if (Settings.EventPicturePos == 1) {
        Attr.X = base.x;
        Attr.Y = base.y - height;
    }
}
