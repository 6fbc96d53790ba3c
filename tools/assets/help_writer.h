#pragma once

#include <string>

// VARNETA.HLP: help.txt in Shift-JIS.
void WriteHelpFile(const std::string& helpSource, const std::string& gameDir);
