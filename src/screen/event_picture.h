#pragma once

#include <memory>
#include <string>

#include "app/widgets/zm_palette.h"
#include "platform/ui/frame_window.h"

class BitMap8;

inline constexpr int kEventPictureCount = 26;
inline constexpr int kEventPictureWidth = 471;
inline constexpr int kEventPictureHeight = 268;
// Game palette entries the event pictures take their 64 colours into.
inline constexpr int kEventPaletteFirst = 160;
inline constexpr int kEventPaletteCount = 64;

struct EventPictureRow {
    const char* path;
    const char* title;  // shown only when the picture cannot be read
};
extern const EventPictureRow EventPictureTable[kEventPictureCount];

// The picture of one event; loads it once its window exists.
class EvClient : public ZmClient {
  public:
    EvClient(TWindow* parent, int eventNumber);
    ~EvClient() override;

    bool Create() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    int EventNumber() const { return eventNumber; }
    const std::string& Text() const { return text; }
    const BitMap8* Picture() const { return picture.get(); }

  private:
    void LoadPicture();

    int eventNumber;
    std::string text;  // the fallback title line, empty while the picture shows
    std::unique_ptr<BitMap8> picture;
};

// The borderless frame beside the message line; its creator shows and deletes it.
class EvPalette : public TFrameWindow {
  public:
    EvPalette(TWindow* parent, int eventNumber, const std::string& title,
              EvClient* client = nullptr);
    EvClient* Client() const { return client; }

  private:
    EvClient* client;
};
