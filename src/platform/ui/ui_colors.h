#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/color.h"

class TDC;

// The desktop's own colours: grey faces with light and dark edges.
constexpr TColor kUiFace(192, 192, 192);
constexpr TColor kUiLight(255, 255, 255);
constexpr TColor kUiShadow(128, 128, 128);
constexpr TColor kUiDark(0, 0, 0);
constexpr TColor kUiText(0, 0, 0);
constexpr TColor kUiGrayText(128, 128, 128);
constexpr TColor kUiTrack(224, 224, 224);
constexpr TColor kUiActiveCaption(0, 0, 128);
constexpr TColor kUiInactiveCaption(128, 128, 128);
constexpr TColor kUiCaptionText(255, 255, 255);
constexpr TColor kUiHighlight(0, 0, 128);
constexpr TColor kUiHighlightText(255, 255, 255);
constexpr TColor kUiTipBack(255, 255, 225);

// A face with a light top-left and a dark bottom-right edge.
void DrawRaisedBox(TDC& dc, const TRect& r);
// The same, pressed in.
void DrawSunkenBox(TDC& dc, const TRect& r);
