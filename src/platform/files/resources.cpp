/*
 * Turns a resource number into a game path and leaves loading to LoadBmpFile: icon 12 is read from
 * .\RES\ICON12.BMP.
 */
#include "platform/files/resources.h"

#include <string>

BmpStatus LoadBitmapResource(int id, TDib& out) {
    return LoadBmpFile(".\\RES\\" + std::to_string(id) + ".BMP", out);
}

BmpStatus LoadIconResource(int id, TDib& out) {
    return LoadBmpFile(".\\RES\\ICON" + std::to_string(id) + ".BMP", out);
}

BmpStatus LoadCursorResource(int id, TDib& out) {
    return LoadBmpFile(".\\RES\\CURSOR" + std::to_string(id) + ".BMP", out);
}
