#pragma once

#include "platform/gfx/dib.h"

// Bitmap resources are files in the program directory: bitmap <id> is
// RES\<id>.BMP, icon <id> RES\ICON<id>.BMP, cursor <id> RES\CURSOR<id>.BMP.
BmpStatus LoadBitmapResource(int id, TDib& out);
BmpStatus LoadIconResource(int id, TDib& out);
BmpStatus LoadCursorResource(int id, TDib& out);
