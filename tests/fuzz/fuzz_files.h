// The files a command-sequence run edits: one shape of text per entry, written on demand.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

struct FileShape {
  std::string_view Name; // the file name the shape is written under (its extension counts)
  std::string (*Bytes)(std::mt19937_64& rng);
};

// Empty, one line, a 255-character line, tree characters, 65,535 lines, mixed text, an HTML page,
// UTF-8 text good and bad.
const FileShape* FileShapes(size_t& count);
// The index of the 65,535-line shape, which a run picks seldom: loading it is slow.
size_t LargestShape();
// Writes bytes to path; false when it could not be written.
bool WriteBytes(const std::string& path, std::string_view bytes);
