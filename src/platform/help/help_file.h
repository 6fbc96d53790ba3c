#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The help file: CP932 text in sections, each opened by a header line
//   @@<context number> <title>
// and running to the next header. The first section is the contents page.
// Lines before the first header are ignored.
struct HelpSection {
    uint32_t context = 0;
    std::string title;
    std::vector<std::string> lines;
};

std::vector<HelpSection> ParseHelpFile(const std::string& text);
