#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/backend.h"

// How long a sound file plays, from its own header and events; false when the
// file is not a wave or standard MIDI file.
bool SoundLengthMs(const std::vector<uint8_t>& file, SoundKind kind, uint64_t& ms);
