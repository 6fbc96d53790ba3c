/*
 * Paints two unit card grids over the common background, side 1 at the top and side 0 below, in a
 * client window that fills the palette's frame.
 */
#include "battle/force_palette.h"

#include "app/window_settings.h"
#include "battle/battle_unit_cards.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"

ForceClient::ForceClient(TWindow* parent) : TWindow(parent, "") {
    Attr.W = 540;
    Attr.H = 480;
}

void ForceClient::Paint(TDC& dc, bool, TRect&) {
    // The background goes first because the cards are painted over it.
    if (Settings.CommonBackground) Settings.CommonBackground->Draw(dc);
    DrawUnitCardGrid(dc, 16, 28, 1, 1);
    DrawUnitCardGrid(dc, 16, 256, 0, 1);
}

ForcePalette::ForcePalette(TWindow* parent, const std::string& title)
    : BattleChooserFrame(parent, title, nullptr, PlaceCentred, true) {
    SetClientWindow(new ForceClient(this));
}
