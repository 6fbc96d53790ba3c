/*
 * Plays one sound file through an MCI device. Play only opens the device; Replay starts it and
 * names the hidden window as receiver of the completion notice. That window hands the notice to
 * MciNotify, which stops and closes the device. Replay, Stop and Close return 0 when isOpen says
 * that nothing is open.
 */
#include "media/sound.h"

#include "platform/ui/window.h"

class Sound::NotifyWindow : public TWindow {
  public:
    explicit NotifyWindow(Sound& s) : TWindow(nullptr), owner(s) {
        Attr.Style = WS_POPUP;  // never shown
        Create();
    }
    int64_t WindowProc(const Message& m) override {
        if (m.code == MM_MCINOTIFY) return owner.MciNotify(m.wParam, m.lParam);
        return TWindow::WindowProc(m);
    }

  private:
    Sound& owner;
};

Sound::Sound() : window(std::make_unique<NotifyWindow>(*this)) {}

Sound::~Sound() {
    // Closes directly: during destruction a virtual ReportError would no longer reach an override.
    if (isOpen) MciClose(device);
}

MCIERROR Sound::Play(const std::string& fileName) {
    if (isOpen) Close();
    const MCIERROR r = MciOpen(fileName, device);
    if (r == 0) {
        notifyDevice = int32_t(device);
        isOpen = 1;
    }
    return ReportError(r);
}

MCIERROR Sound::Replay() {
    return isOpen ? ReportError(MciPlay(device, window->GetHandle())) : 0;
}

MCIERROR Sound::Stop() {
    return isOpen ? ReportError(MciStop(device)) : 0;
}

MCIERROR Sound::Close() {
    if (!isOpen) return 0;
    const MCIERROR r = MciClose(device);
    isOpen = 0;
    return ReportError(r);
}

int64_t Sound::MciNotify(uint64_t, int64_t lParam) {
    // notifyDevice holds the id of the last successful open, so a notice for another device is
    // ignored.
    if (int32_t(lParam) == notifyDevice) {
        Stop();
        Close();
    }
    return 0;
}

MCIERROR Sound::ReportError(MCIERROR result) {
    // The text is fetched and dropped: sound failures are never shown.
    if (result) {
        std::string text;
        MciGetErrorString(result, text);
    }
    return result;
}
