// Tree-trim mode: folding a file to its outer levels.
#include "structure/tree_trim_mode.h"

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim.h"

namespace {

constexpr int kMessageReferenceLocked = 38;
constexpr uint8_t kRepaintAll = 54;

} // namespace

bool EnterTreeTrim(FileRec& file, int languageIndex) {
  // Running the pass twice would push a second level note on each line and save the level count as
  // TreedBeforeTrim.
  if (file.TrimLevel != 0) return true;
  if (LanguageAt(languageIndex) == nullptr) return false;
  file.TreedBeforeTrim = file.Treed;
  // The pass sets Treed and TrimLevel to the deepest level, so the mode starts with nothing
  // folded.
  TreeFile(file, languageIndex, {}, 's');
  RepositionInTrim(file, true);
  return true;
}

bool LeaveTreeTrim(FileRec& file) {
  if (file.TrimLevel == 0) return true;
  if (file.FileKind == kFileKindReference) {
    ShowWarning(kMessageReferenceLocked, file.FileName);
    return false;
  }
  // Mode 'X' returns before the language is looked up, so -1 will do; it leaves TrimLevel alone,
  // which is why that is cleared here.
  TreeFile(file, -1, {}, 'X');
  file.TrimLevel = 0;
  // The level pass overwrote Treed with the level count; what the text carries is as before.
  file.Treed = file.TreedBeforeTrim;
  RepositionInTrim(file, true);
  return true;
}

void ShowTrimLevels(FileRec& file, bool spacersShown, int levels) {
  if (file.TrimLevel == 0) return;
  // While the mode is on, Treed is the deepest level. With Treed at 5, a request for 0 or 9 shows
  // 5 levels and a request for 3 shows 3.
  file.TrimLevel = static_cast<uint8_t>(levels <= 0 || levels > file.Treed ? file.Treed : levels);
  RepositionInTrim(file, spacersShown);
}

void ShowOneLevelMore(FileRec& file, bool spacersShown) {
  if (file.TrimLevel == 0 || file.TrimLevel >= file.Treed) return;
  ++file.TrimLevel;
  RepositionInTrim(file, spacersShown);
}

void ShowOneLevelLess(FileRec& file, bool spacersShown) {
  // Level 1 is the floor because a TrimLevel of 0 means the mode is off.
  if (file.TrimLevel <= 1) return;
  --file.TrimLevel;
  RepositionInTrim(file, spacersShown);
}

void RepositionInTrim(FileRec& file, bool spacersShown) {
  if (file.CurLine == nullptr) return;
  if (file.TrimLevel != 0) {
    LineRec* line = file.CurLine;
    int lineNo = file.CurLineNo;
    // Going up first lands on the nearest shown line above: at TrimLevel 1, from a level 3 line
    // under lines of level 2 and 1, the cursor moves up two lines to the level 1 line.
    while (!LineShownInTrim(file, line, spacersShown) && line->Prev != nullptr) {
      line = line->Prev;
      --lineNo;
    }
    // This moves only when the upward walk reached the first line and found it hidden too, as with
    // spacers at the top of the file.
    while (line != nullptr && !LineShownInTrim(file, line, spacersShown)) {
      line = line->Next;
      ++lineNo;
    }
    // With every line hidden the cursor stays at the first line.
    if (line == nullptr) {
      line = file.CurLine;
      lineNo = file.CurLineNo;
      while (line->Prev != nullptr) {
        line = line->Prev;
        --lineNo;
      }
    }
    SetCursorLine(file, line, lineNo);
  }
  file.TopLine = file.CurLine;
  file.CursorRow = 1;
  Session.RepaintFlags = kRepaintAll;
}
