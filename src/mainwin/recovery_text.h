// The texts of the recovery window's lists, the text of a selection in them and its lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

class UndoStore;
class OverwriteStore;

// The undo list: the records held in memory, newest first, then those of the backup files from the
// newest file to the oldest. A backup file that is gone or cannot be read shows as one line saying
// so. The files are read again only when they changed (BackupRevision).
class UndoListText {
public:
  // The text for store, lines joined by "\n".
  const std::string& Of(const UndoStore& store);
  // The backup files are read again next time, as something else may have touched them.
  void Forget() { BackupRevision = Revision = UINT64_MAX; }

private:
  std::string Backups; // the backup files' part, each line ending in "\n"
  uint64_t BackupRevision = UINT64_MAX;
  std::string Text;
  uint64_t Revision = UINT64_MAX;
};

// The overwritten-text list, lines joined by "\n".
std::string OverwriteListText(const OverwriteStore& store);

// The text of selection in text (lines split at "\n"), with "\r\n" between its lines; empty for
// an empty selection.
std::string SelectedText(std::string_view text, const TextSelection& selection);

// Text split at its line breaks (carriage return, line feed or both), each line cut to 255
// characters.
std::vector<std::string> RecoveredLines(std::string_view text);
