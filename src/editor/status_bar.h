// The edit window's status bar panels as data: captions, colours and visibility.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class EditWindow;

// Colours are palette indices (0 black .. 15 white).
struct StatusPanel {
  explicit StatusPanel(std::string caption = {}, uint8_t fg = 0, uint8_t bg = 7,
                       bool visible = true, std::string hint = {})
      : Caption(std::move(caption)), Fg(fg), Bg(bg), Visible(visible), Hint(std::move(hint)) {}
  std::string Caption;
  uint8_t Fg;
  uint8_t Bg;
  bool Visible;
  std::string Hint;
};

struct StatusBar {
  StatusPanel LineNo{"1"}; // lblLineNo, under "L"; silver, other while a pan runs
  StatusPanel ColNo{"1"};  // lblColNo, under "C"
  StatusPanel LineSpace{"LineSpace", 0, 7, true,
                        "Increase/decrease current line spacing (by pixel)"};
  StatusPanel InsOvr{"Insert"}; // pnlINInsOvr
  StatusPanel Tree{"UnTreed"};  // pnlFDTree
  StatusPanel Undo{"Undo"};     // cmdCZUndo
  StatusPanel TabLine{"TabLine"};
  bool TabLineChecked = false;
  StatusPanel Timeout{"Saved"};           // pnlFBTimeout
  StatusPanel Encoding{"UTF-8"};          // pnlECEncoding: "UTF-8" or "437"
  StatusPanel TreeTrim{"", 0, 10, false}; // pnlTTrim, lime, shown in tree-trim mode
  bool TrimSpacersChecked = true;         // its "Spacers" box
};

// Sets the captions and colours that follow from the window's state: insert or overwrite mode,
// tree-trim mode, whether the file has unsaved changes and its encoding. The treed-status caption
// is not among them: loading and the treeing commands set it, since only they know the level count
// it shows; only a file that has lost its treeing (untreed on saving) goes back to "UnTreed" here.
void UpdateStatusBar(EditWindow& window);
// The timeout panel's caption for minutes since the first unsaved change: "12 min".
void ShowUnsavedMinutes(EditWindow& window, int minutes);
// The click on the timeout panel: saves, except in tree-trim mode, where saving is refused.
void TimeoutPanelClick(EditWindow& window);
