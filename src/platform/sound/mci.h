#pragma once

#include <cstdint>
#include <string>

#include "platform/core/message.h"

// Sound devices opened by file name, in the manner of the system's MCI: the
// extension picks the device (.MID sequencer, .WAV wave), play starts from
// the beginning and may notify a window with MM_MCINOTIFY (wParam one of the
// codes below, lParam the device id). Device ids are never reused, so a late
// notice cannot be taken for a newer device's.
enum : uint32_t {
    MCI_NOTIFY_SUCCESSFUL = 1,
    MCI_NOTIFY_SUPERSEDED = 2,
    MCI_NOTIFY_ABORTED = 4,
    MCI_NOTIFY_FAILURE = 8,
};

using MCIERROR = uint32_t;
enum : MCIERROR {
    MCIERR_INVALID_DEVICE_ID = 257,
    MCIERR_FILE_NOT_FOUND = 275,
    MCIERR_EXTENSION_NOT_FOUND = 281,
    MCIERR_INVALID_FILE = 296,
};

// `path` is a game path, e.g. the program directory + "SOUND\KOUSHIN.MID".
MCIERROR MciOpen(const std::string& path, uint32_t& device);
// Plays from position 0; `notify` 0 asks for no notice. A notice still
// pending on the device is superseded.
MCIERROR MciPlay(uint32_t device, WindowId notify);
// A pending notice is aborted.
MCIERROR MciStop(uint32_t device);
MCIERROR MciClose(uint32_t device);
// The error's text (CP932); false for an unknown code.
bool MciGetErrorString(MCIERROR error, std::string& text);
