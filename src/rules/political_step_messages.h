#pragma once

#include <cstdint>
#include <string>

// How the computer's political steps show themselves while the player watches.

// Lights the provinces where the house has a share.
void LightHouseProvinces(uint8_t house);
// Shows the text for two seconds.
void ShowPoliticalNews(const std::string& text);
// The acting house's colouring and its thinking line come back.
void ResumePoliticalThinking(uint8_t house);

// printf into a std::string.
std::string FormatText(const char* format, ...);
