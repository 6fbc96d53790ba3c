#pragma once

#include <string>

// Exact-size reads and whole-file writes of the game's files (names such as ".\D3\SYSCFG.SCF").
// While one runs the main sequencer is suspended and player input is off. A failed read shows its
// box and throws the integer 0, leaving both so; a failed write only warns.
void ReadDataFile(const std::string& name, void* buffer, long bytes);
void WriteDataFile(const std::string& name, const void* buffer, long bytes);
