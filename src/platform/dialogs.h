// Modal boxes, questions and prompts, as the windowing system shows them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_metrics.h"
#include "platform/screen_point.h"

class Form;

enum class BoxKind { Warning, Information, Error, Confirmation };
enum class BoxButtons { Ok, YesNoCancel, OkCancel, YesNo };
enum class BoxAnswer { Ok, Yes, No, Cancel };

// One entry of a file picker's type list: its caption and its masks ("*.txt;*.asc").
struct FileFilterEntry {
  std::string Caption;
  std::string Mask;
};

// What a file picker shows, and how it decides whether a chosen path closes it.
struct FilePickRequest {
  std::string Caption;
  std::string Folder; // the folder shown, ending in "/"
  std::string Name;   // the name field: a file name or a mask
  std::vector<FileFilterEntry> Filters;
  int FilterIndex = 0;
  bool MultiSelect = false;
  // The picker's OK with the chosen full path: true closes the picker with that path; false keeps
  // it open (the check may ask its own questions). None accepts every path.
  std::function<bool(const std::string& path)> Accept;
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // A modal box. index is the message-table entry it shows, or -1 for a box of fixed wording.
  virtual BoxAnswer Box(BoxKind kind, BoxButtons buttons, std::string_view text,
                        int index = -1) = 0;
  // A box of fixed wording as Box shows it, with its top-left corner at a point of the screen.
  virtual BoxAnswer BoxAt(ScreenPoint at, BoxKind kind, BoxButtons buttons,
                          std::string_view text) = 0;
  // The one-line input dialog that every prompt for a single value goes through: its caption is
  // InputCaption(caption), prompt (often empty) a line above the entry, and the entry starts as
  // initial, focused and wholly selected. The entered text on OK, nothing on Cancel.
  virtual std::optional<std::string> Prompt(std::string_view caption, std::string_view prompt,
                                            std::string_view initial) = 0;
  // A file picker: the accepted full path, nothing on Cancel.
  virtual std::optional<std::string> PickFile(const FilePickRequest& request) = 0;
  // The font dialog starting on current, offering fixed-pitch fonts only or every installed font:
  // the chosen font, nothing on Cancel. The logical names "Terminal" and "MS LineDraw" come back
  // as they went in. With apply the dialog has an Apply button that hands it the font shown
  // while the dialog stays open.
  virtual std::optional<FontSpec> PickFont(const FontSpec& current, bool fixedPitchOnly,
                                           const std::function<void(const FontSpec&)>& apply) = 0;
  // Runs a form shown modally (Form::ShowModal) until it is hidden or made modeless.
  virtual void RunModal(Form& form) = 0;
};

// The caption the input dialog shows for a caller's caption: "Enter " before it.
std::string InputCaption(std::string_view caption);

// The dialogs in use: the headless ones until a front end installs its own.
Dialogs& TheDialogs();
void InstallDialogs(Dialogs* dialogs);
