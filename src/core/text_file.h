// Moving text between disk files and the line store of one file.
#pragma once

#include <string>
#include <string_view>

#include "core/file_rec.h"

// What a save needs to know of the window around the file.
struct SaveContext {
  int WindowKind = 5;            // above 5: a language or HTML file, asked about untreeing
  bool TrimShowsSpacers = false; // the tree-trim "Spacers" box
  void (*Untree)(FileRec& file) = nullptr; // treeing mode "u"; installed by the structure layer
};

bool CanOpenForReading(const std::string& name);
// Loads (insert = false, into a FileRec prepared by InitFileRec) or inserts after the cursor line.
// Returns false, with the file left as it was, when the file cannot be read or has too many lines.
bool ReadFile(FileRec& file, const std::string& name, bool insert);
bool MakeBackup(const std::string& name);
bool WriteFile(FileRec& file, const std::string& target, bool trimIndex, bool backup,
               bool lineNumbers, bool asHtml, const SaveContext& context = {});
std::string ConvertLineToHtml(std::string_view text);
