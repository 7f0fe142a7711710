// Test helpers: files built from text, and text shown with the tree characters as box drawing.
#pragma once

#include <string>
#include <string_view>

#include "core/file_rec.h"

// "│└├─" and the other box characters of UTF-8 text become their code page 437 bytes.
std::string ToCp437(std::string_view utf8);
std::string ToUtf8(std::string_view cp437);

// Replaces the file's lines by the lines of text (split at '\n', converted to code page 437).
void FillFile(FileRec& file, std::string_view text);
// The file's lines joined by '\n', converted to UTF-8.
std::string FileText(const FileRec& file);
// The file's line number n (1-based).
LineRec* LineAt(const FileRec& file, int n);
