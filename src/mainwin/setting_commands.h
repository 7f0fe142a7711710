// Options held as menu check marks and the settings asked through the one-line prompt.
#pragma once

#include <string>

class EditWindow;

// The Options menu captions the prompts rebuild (the check marks live in MainWindow).
struct OptionMenu {
  int AutoIndentTag = 100; // the Tag of AutoIndent1
  std::string TabSpacingCaption;
  std::string AutoIndentCaption;
  std::string SaveTimeCaption;
  std::string SetDateCaption;
};
extern OptionMenu Options;

// The menu as the main window starts, with the session's tab width, save time and date.
void ResetOptionMenu();
// The tab ruler for tab stops every width columns: 255 characters of "-" ending in "|", a "+" at
// each stop and the stop's column number after it where there is room.
std::string BuildTabLine(int width);
// Takes a new tab width as the prompt does, without re-aligning any file (the options file's
// value goes through here too, so that the caption and the ruler follow it).
void ApplyTabWidth(int width);
// Takes a new autosave time in minutes and shows it in the "&Save time" caption.
void ApplySaveTime(int minutes);

void AutoBackupCommand(EditWindow& window, bool plain);           // "aK"
void PromptBeforeAutosaveCommand(EditWindow& window, bool plain); // "cS"
void SaveOptionsOnCloseCommand(EditWindow& window, bool plain);   // "cJ"
void TabSizeCommand(EditWindow& window, bool plain);              // "aB"
void AutoIndentDepthCommand(EditWindow& window, bool plain);      // "aI"
void SaveTimeCommand(EditWindow& window, bool plain);             // "CS"
void SetDateCommand(EditWindow& window, bool plain);              // "CD"
