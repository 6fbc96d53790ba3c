#pragma once

#include <string>

// ENDING\: the sliding doors, the court, the great castle and the fallen castle.
void WriteEndingPictures(const std::string& gameDir);
