#pragma once

#include <cstdint>
#include <string>

#include "app/window_settings.h"

class TMDIClient;

// The layout of a new game: horizontal palettes, the small castle map, every rectangle and
// position but the message palette's cleared, the five standing palettes marked open.
void SetDefaultWindowLayout();
// SYSCFG.SCF of a game directory (GameDirectories): orientations, castle-map size, event picture
// place, the three rectangles and all palette positions. Only the intelligence, message,
// province, house and year palettes keep their open flags across a load.
void ReadWindowLayout(int slot);
// The same from the file's 193 bytes already read and checked (WindowLayoutInRange).
void ApplyWindowLayout(const uint8_t* file);
void WriteWindowLayout(int slot);
// The same into any file (a save writes it under a temporary name first); false when it failed.
bool WriteWindowLayoutTo(const std::string& path);
// Passes a show command (SW_HIDE, SW_SHOW) to the maps and every open palette but the province
// report, the second list and the daimyo information palette.
void ShowAllPalettes(int showCommand);
// Deletes the castle map window and every open palette but the national map,
// the province report, the second list, the daimyo information palette, the
// organisation window and the battle window.
void CloseAllPalettes();
// After a load: places the frame and the maps from the layout and builds the open standing
// palettes.
void ReopenWindows();

// Builds, creates and returns the window of a slot over the MDI client; the castle map's builder
// (SlotSubMapFrame) also stores its client in SlotSubMap. Set by each window's own code.
using WindowBuilder = TWindow* (*)(TMDIClient& client);
void SetWindowBuilder(WindowSlot slot, WindowBuilder build);
// The window of a slot built anew; null when the slot has no builder.
TWindow* BuildWindowInSlot(WindowSlot slot, TMDIClient& client);
