#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound/mci.h"

class TWindow;

// One sound file on its own device, with a hidden window that takes the
// device's completion notices. The ending's music derives from it; a class
// that wants a loop overrides MciNotify.
class Sound {
  public:
    Sound();
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Opens the file (closing an open one first); playback starts with Replay.
    MCIERROR Play(const std::string& fileName);
    MCIERROR Replay();
    MCIERROR Stop();
    MCIERROR Close();
    virtual int64_t MciNotify(uint64_t wParam, int64_t lParam);
    virtual MCIERROR ReportError(MCIERROR result);

    int32_t notifyDevice = 0;
    int32_t isOpen = 0;

  private:
    class NotifyWindow;
    uint32_t device = 0;
    std::unique_ptr<NotifyWindow> window;
};
