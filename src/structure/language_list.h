// The shared, reference-counted language definitions of the file types in use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "structure/language_def.h"

// One record per file type in use, in the order the types were first opened.
std::vector<std::unique_ptr<LanguageDef>>& LanguageDefList();
// The record at index, or none for an index outside the list.
LanguageDef* LanguageAt(int index);

// The index of the record for the file's type, or -1 while no window of that type has one.
int FindLanguage(std::string_view fileName);
// The key of a file name: its extension without the dot, cut to 3 characters; "nil" for none,
// but "mak" for a makefile ("Makefile", "makefile", "GNUmakefile").
std::string LanguageKeyOf(std::string_view fileName);

// Gives the window (through its stored index) the record of its file's type, loading a new one
// when no window of that type is open. Returns true when a new record was made, after which the
// Alt-bar must be refilled.
bool AssignLanguage(int& languageIndex, std::string_view fileName);
// Reads <key>.sct or def.sct, then <key>.slf or def.slf, from the program folder.
void LoadLanguage(LanguageDef& def);
// A closing window gives its record back; the last user frees it, and the indexes of the other
// windows at or above the freed one move down by one.
void ReleaseLanguage(int& languageIndex, const std::vector<int*>& otherIndexes);

// Both replace the file of the record's key in the program folder; false when it cannot be
// written. Writing the definition shows information message 27 with the language name.
bool WriteTemplateFile(const LanguageDef& def);
bool WriteDefinitionFile(const LanguageDef& def);
