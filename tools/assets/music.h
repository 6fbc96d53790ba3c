#pragma once

#include <string>

// SOUND\*.MID: the twelve tunes of tunes.txt as General MIDI files that loop at their end.
void WriteMusic(const std::string& tunesFile, const std::string& gameDir);
