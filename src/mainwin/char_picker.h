// The character picker TfrmChar as a model: any of the 256 characters, as text or HTML codes.
#pragma once

#include <optional>
#include <string>

#include "platform/form.h"

class EditWindow;

class CharPicker {
public:
  CharPicker();

  Form Window{"TfrmChar", ""};
  Control& FontList;  // cboFont
  Control& Chars;     // lstChars: row N holds the character with code N
  Control& Selected;  // txtSelected, "Characters selected"
  Control& Used;      // txtUsed: the selection as it will be used
  Control& HtmlCodes; // chkHTML
  Control& Ok;        // OKBtn: left click to the clipboard, right click into the text
  Control& Cancel;    // CancelBtn

  // Runs the picker for window's file.
  void Run(EditWindow& window);
  // Runs it in HTML mode for a look-up: the first character clicked closes it at once; nothing
  // when it was cancelled.
  std::optional<char> PickOne();

private:
  void Open(const std::string& editFont);
  void ShowUsed();
  void Finish(bool toClipboard);

  EditWindow* Target = nullptr;
  std::string Picked;
  std::string EditFont;
  bool PickingOne = false;
};

// The session's one picker, made at start-up.
void CreateCharPicker();
CharPicker& TheCharPicker();

// "aC": runs the picker and puts its choice on the clipboard or at the cursor.
void CharPickerCommand(EditWindow& window, bool plain);
