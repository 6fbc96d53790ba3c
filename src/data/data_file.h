#pragma once

#include <cstddef>
#include <string>

// Whole-file reads and writes of the game files. Each keeps the game still
// while it runs (the main sequencer suspended, player input off), warns in
// its own boxes, and turns a failed read into FileLayerError, which ends
// whatever game operation was under way. Writes only warn.
struct FileLayerError {};

// Exactly `bytes` bytes from the start; bytes -1 reads the whole file, at
// most `capacity` bytes of it. Returns the bytes read.
long ReadDataFile(const std::string& name, void* buffer, long bytes, size_t capacity);
// Creates (or truncates) the file; false when it failed (a box said so).
bool WriteDataFile(const std::string& name, const void* buffer, long bytes);
// Appends to an existing file; a missing file is left alone silently.
bool AppendDataFile(const std::string& name, const void* buffer, long bytes);
void CheckFileExists(const std::string& name);
long GetDataFileSize(const std::string& name);
// Used for the chronicle file only, hence its box; false when the write failed.
bool CopyDataFile(const std::string& source, const std::string& destination);
