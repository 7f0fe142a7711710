// Reading ahead: files the session is about to open, read on a helper thread meanwhile.
#pragma once

#include <string>
#include <vector>

#include "core/text_file.h"

// The files are read one after the other on a helper thread while the rest of the start-up goes
// on. ReadFile takes a file's lines from here when they were read with the tab width it would
// use and the file has not changed on disk since; otherwise it reads the file itself, as always.
void StartReadAhead(std::vector<std::string> names, int tabWidth);
// The lines read ahead for name, once the helper has finished; false when there are none or they
// are out of date (then they are let go).
bool TakeReadAhead(const std::string& name, int tabWidth, DetachedLines& lines);
// Waits for the helper and lets go of whatever was not taken.
void DropReadAhead();
