/*
 * Splits help text into sections line by line, accepting both LF and CRLF endings. A header starts
 * a new section, and other lines are added to the latest one.
 */
#include "platform/help/help_file.h"

#include <cstdlib>

std::vector<HelpSection> ParseHelpFile(const std::string& text) {
    std::vector<HelpSection> sections;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("@@")) {
            char* rest = nullptr;
            const unsigned long ctx = std::strtoul(line.c_str() + 2, &rest, 10);
            // Without a number after the marks, the line is ordinary text. For "@@12 Usage", rest
            // stops at the space, giving context 12 and title "Usage"; just one space is dropped.
            if (rest != line.c_str() + 2) {
                HelpSection s;
                s.context = uint32_t(ctx);
                s.title = *rest == ' ' ? rest + 1 : rest;
                sections.push_back(std::move(s));
                continue;
            }
        }
        if (!sections.empty()) sections.back().lines.push_back(std::move(line));
    }
    return sections;
}
