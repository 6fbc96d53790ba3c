#pragma once

#include <string>

// SOUND\*.WAV: the fourteen effects, synthesised as 8-bit mono PCM.
void WriteEffects(const std::string& gameDir);
