#pragma once

#include <string>

// Every button face among the bitmap resources (RES\<id>.BMP).
void WriteButtonFaces(const std::string& gameDir);
