#pragma once

#include <string>

// MAP\: the national map Map000, its 4 x 68 province overlays, and the castle map at full
// (SubMap) and half (SubMapS) scale, all drawn from the map generator's province rasters.
// Province names come from the map sources (tools/mapsrc/provinces.txt).
void WriteMapPictures(const std::string& mapSources, const std::string& generatedDir,
                      const std::string& gameDir);
