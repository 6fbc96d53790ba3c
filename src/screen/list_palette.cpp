/*
 * Frames a command list and gives its client one of four fixed layouts. ListPalette keeps the
 * client pointer it is built with, so that CommandListClient can reach the open list through the
 * SlotCommandList window slot. Closing the frame puts the castle map's click mode and list marks
 * back.
 */
#include "screen/list_palette.h"

#include "app/window_settings.h"
#include "screen/sub_map.h"

namespace {
const ListLayout kGeneralsLayout{
    456, 420, 76,
    236, 156, 432,
    88,  236, {".\\GF\\CBListBg.bmp", "GF\\CBListBg.bmp", "No file find!!"}};
const ListLayout kCorpsLayout{
    432, 396, 64,
    224, 144, 408,
    88,  264, {".\\GF\\CGListBg.bmp", "GF\\CGListBg.bmp", "No file find!!"}};
const ListLayout kCastlesLayout{
    360, 324, 28,
    188, 108, 336,
    88,  192, {".\\GF\\CSListBg.bmp", "GF\\CSListBg.bmp", "No file find!!"}};
const ListLayout kProvincesLayout{
    296, 260, -4,
    156, 76,  272,
    52,  158, {".\\GF\\CKListBg.bmp", "GF\\CKListBg.bmp", "No file find!!"}};
}  // namespace

ListPalette::ListPalette(TWindow* parent, const std::string& title, ListClient* client)
    : ZmPalette(parent, title, client, Settings.ListPaletteOpen,
                Settings.PalettePos[PosCommandList]),
      client(client) {
    Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

// Without a list the castle map's clicks show castle information again.
ListPalette::~ListPalette() {
    McSubMapClient* map = SubMapClient();
    // The castle map may not be open when the list closes; then there is no mode or mark to reset.
    if (!map) return;
    map->SetSubMapClickMode(SubMapShowCastle);
    map->ClearListMark();
    if (TWindow* frame = OpenWindowAt(SlotSubMapFrame)) frame->Invalidate(false);
}

// An offset from the parent's corner: a parent at (10, 20) gives (370, 70), no parent gives (360,
// 50).
TPoint ListPalette::DefaultPosition() const {
    const TPoint p = parent ? parent->GetWindowRect().TopLeft() : TPoint{};
    return {p.x + 360, p.y + 50};
}

CBListClient::CBListClient(TWindow* parent) : ListClient(parent, kGeneralsLayout) {}
CGListClient::CGListClient(TWindow* parent) : ListClient(parent, kCorpsLayout) {}
CSListClient::CSListClient(TWindow* parent) : ListClient(parent, kCastlesLayout) {}
CKListClient::CKListClient(TWindow* parent) : ListClient(parent, kProvincesLayout) {}

ListClient* CommandListClient() {
    // The cast yields null for an empty slot and for a window of another type alike, so callers
    // need one test.
    auto* palette = dynamic_cast<ListPalette*>(OpenWindowAt(SlotCommandList));
    return palette ? palette->Client() : nullptr;
}
