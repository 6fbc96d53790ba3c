#pragma once

#include <string>

// EVENT\E*.BMP: 471 x 268 scenes of the season's events in a 64-colour table.
void WriteEventPictures(const std::string& gameDir);
