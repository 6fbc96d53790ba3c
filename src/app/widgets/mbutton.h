#pragma once

#include "platform/ui/button.h"

// A push button that never takes the keyboard focus: every button of the
// game's own windows is one.
class MButton : public TButton {
  public:
    MButton(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h,
            bool isDefault = false);
    void EvSetFocus(WindowId) override {}
    void EvKillFocus(WindowId) override {}
};

// Draws an owner-drawn bitmap button: the bitmap resource for its state,
// stretched over the item in the game palette. 0 = nothing for that state.
void DrawBitmapButton(const DRAWITEMSTRUCT& draw, int normalId, int pressedId, int disabledId = 0);
