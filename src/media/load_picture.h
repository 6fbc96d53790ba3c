#pragma once

#include <memory>
#include <string>

#include "media/bitmap8.h"
#include "platform/ui/message_box.h"

class TWindow;

// The box that says a picture could not be read.
struct MissingPictureBox {
    std::string text;
    std::string caption;
    unsigned type = MB_OK;
    TWindow* owner = nullptr;
};

// The picture in a file (a game path) or bitmap resource, as a BitMap8 or a
// kind built like one; one that cannot be read shows `box` and gives null.
template <class Picture = BitMap8, class Source>
std::unique_ptr<Picture> LoadPictureOrSay(const Source& source, const MissingPictureBox& box) {
    try {
        return std::make_unique<Picture>(source);
    } catch (const BitmapError&) {
        MessageBox(box.owner, box.text, box.caption, box.type);
        return nullptr;
    }
}
