#pragma once

#include <string>

// The bitmap resources that are not button faces or battle sprites: the palette carrier,
// the castle icon sheets, the unit panels, the wallpapers, the icons and the cursor.
void WriteResourcePictures(const std::string& gameDir);
