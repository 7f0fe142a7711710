// Tree-trim mode: folding a file to its outer levels, and the panel and box that go with it.
#include "structure/tree_trim_mode.h"

#include <string>

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/row_rec.h"
#include "core/session_options.h"
#include "mainwin/message_table.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim.h"
#include "structure/tree_window_state.h"

namespace {

constexpr int kMessageReferenceLocked = 38;
constexpr uint8_t kRepaintAll = 54;
constexpr int kInfoBoxOffset = 6;
constexpr int kInfoBoxNarrow = 200;
constexpr int kInfoBoxWide = 450;

void ShowTrimPanels(TreeWindowState& window, bool on) {
  window.TrimMenuChecked = on;
  window.TreePanelGreen = on;
  window.LineSpacePanelShown = !on;
  window.InsertPanelShown = !on;
  window.TrimPanelShown = on;
  window.TrimButtonDown = on;
  if (!on) window.InfoBox.Visible = false;
}

} // namespace

void EnterTreeTrim(FileRec& file, TreeWindowState& window) {
  if (file.TrimLevel != 0 || LanguageAt(window.LanguageIndex) == nullptr) return;
  window.SpacersShown = true;
  ShowTrimPanels(window, true);
  file.TreedBeforeTrim = file.Treed;
  TreeFile(file, window, 's');
  RepositionInTrim(file, window);
}

bool LeaveTreeTrim(FileRec& file, TreeWindowState& window) {
  if (file.TrimLevel == 0) return true;
  if (file.FileKind == kFileKindReference) {
    ShowWarning(kMessageReferenceLocked, file.FileName);
    return false;
  }
  TreeFile(file, window, 'X');
  file.TrimLevel = 0;
  // The level pass overwrote Treed with the level count; what the text carries is as before.
  file.Treed = file.TreedBeforeTrim;
  ShowTrimPanels(window, false);
  RepositionInTrim(file, window);
  return true;
}

void ShowTrimLevels(FileRec& file, TreeWindowState& window, int levels) {
  if (file.TrimLevel == 0) return;
  file.TrimLevel = static_cast<uint8_t>(levels <= 0 || levels > file.Treed ? file.Treed : levels);
  RepositionInTrim(file, window);
}

void ShowOneLevelMore(FileRec& file, TreeWindowState& window) {
  if (file.TrimLevel == 0 || file.TrimLevel >= file.Treed) return;
  ++file.TrimLevel;
  RepositionInTrim(file, window);
}

void ShowOneLevelLess(FileRec& file, TreeWindowState& window) {
  if (file.TrimLevel <= 1) return;
  --file.TrimLevel;
  RepositionInTrim(file, window);
}

void SetSpacersShown(FileRec& file, TreeWindowState& window, bool shown) {
  window.SpacersShown = shown;
  Session.RepaintFlags = kRepaintAll;
  // Hiding spacers may hide the cursor line itself; the cursor must stay on a shown row.
  if (file.TrimLevel != 0 && file.CurLine != nullptr && !LineShownInTrim(file, file.CurLine, shown))
    RepositionInTrim(file, window);
}

void RepositionInTrim(FileRec& file, TreeWindowState& window) {
  if (file.CurLine == nullptr) return;
  if (file.TrimLevel != 0) {
    window.LevelLabel = std::to_string(file.TrimLevel);
    LineRec* line = file.CurLine;
    int lineNo = file.CurLineNo;
    while (!LineShownInTrim(file, line, window.SpacersShown) && line->Prev != nullptr) {
      line = line->Prev;
      --lineNo;
    }
    while (line != nullptr && !LineShownInTrim(file, line, window.SpacersShown)) {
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
    file.CurLine = line;
    file.CurLineNo = static_cast<uint16_t>(lineNo);
  }
  file.TopLine = file.CurLine;
  file.CursorRow = 1;
  Session.RepaintFlags = kRepaintAll;
}

void OpenTrimInfoBox(const FileRec& file, TreeWindowState& window, const RowRec& row, int y) {
  if (file.TrimLevel == 0 || row.Line == nullptr) return;
  const int hidden = row.TrimBelow > file.TrimLevel ? row.TrimBelow - file.TrimLevel : 0;
  TreeInfoBox& box = window.InfoBox;
  box.Text = "Line " + std::to_string(row.LineNo) + " :  " + std::to_string(hidden) +
             " Hidden lower levels";
  box.Width = kInfoBoxNarrow;
  if (!window.SpacersShown) {
    box.Text +=
        "  &  " + std::to_string(SpacerLinesAbove(row.Line)) + " Comment/Blank spacer lines above";
    box.Width = kInfoBoxWide;
  }
  box.X = file.TextLeft - kInfoBoxOffset;
  box.Y = y;
  box.Visible = true;
}

void CloseTrimInfoBox(TreeWindowState& window) {
  window.InfoBox.Visible = false;
}
